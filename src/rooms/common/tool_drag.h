#pragma once
// A tool that cleans where the child moves it: a sponge rubbing a ring away, a shower rinsing foam
// off. Each spot is a sprite that fades while the tool works over it. A tool works while rubbed
// (in drag frames in which it has moved, as a cloth) or while held (in every frame it is held over
// a spot, as water). While it works its sound loops and its particles play. Once every spot is
// clear it is finished: no more presses, drawn with the room again, and its `cleaned` step runs.
// Released before, it jumps back to where it rested. Work is counted in seconds of play, so the
// frame rate changes nothing.

#include <functional>
#include <vector>

#include "platform/engine/component_type.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "rooms/common/room_drag.h"

namespace game {

class ToolDrag : public RoomDrag<ToolDrag> {
  public:
    static constexpr const char* kTypeName = "ToolDrag";
    static void lookups(sh::Lookups& l);

    enum class Works { WhileRubbed, WhileHeld };
    struct Job {
        Works works = Works::WhileRubbed;
        std::vector<sh::ObjectRef> spots;  // sprites that fade to clear
        sh::Vec3 reach;                    // from the tool to where it works (a shower's water)
        double seconds = 1;                // of work that clears a spot
        sh::ObjectRef sound;               // loops while the tool works; none: silent
        sh::ObjectRef particles;           // plays while the tool works; none: nothing
        std::function<void()> cleaned;     // once, when every spot is clear
    };
    void setJob(Job job) { job_ = std::move(job); }

    bool working() const { return working_; }

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    // The first spot not yet clear under the point the tool works at; none otherwise.
    sh::ObjectRef spotUnder() const;
    bool allClear() const;
    void setWorking(bool on);
    void finish();

    Job job_;
    double unspent_ = 0;  // seconds held over a spot since the tool last worked
    bool working_ = false;
};

}  // namespace game
