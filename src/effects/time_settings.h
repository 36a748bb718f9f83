#pragma once
// Three time settings that scenes may carry; nothing reads them.

#include "platform/engine/component_type.h"

namespace game {

class TimeSettings : public sh::ComponentOf<TimeSettings> {
  public:
    static constexpr const char* kTypeName = "TimeHandler";
    template <class V>
    void fields(V& v) {
        v("f_Seconds", f_Seconds);
        v("f_Munites", f_Munites);
        v("f_Miliseconds", f_Miliseconds);
    }

    float f_Seconds = 50;
    float f_Munites = 0;
    float f_Miliseconds = 0;
};

}  // namespace game
