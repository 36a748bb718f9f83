#pragma once
// The child counts of the rooms' group objects that finish a group. Counts are compared for
// equality, so a group object must have no other children.

#include "platform/engine/object_ref.h"

namespace game {

inline constexpr int kBedroomItems = 17;  // "allitems"
inline constexpr int kBedroomWaste = 8;   // the dustbin
inline constexpr int kFridgeItems = 7;    // "allFridgeItems"
inline constexpr int kKitchenItems = 7;   // "allKitchenItems"
inline constexpr int kLivingToys = 7;     // the toy box
inline constexpr int kLivingDiscs = 9;    // "alldiscs"
inline constexpr int kStudyPencils = 7;   // "pencils-basket"
inline constexpr int kStudyBooks = 4;     // "allbooks"
inline constexpr int kStudyWaste = 9;     // the dustbin

// Whether `group` holds exactly `count` children; false when the group is gone (fault logged).
inline bool groupFull(sh::ObjectRef group, int count) {
    return group.childCount() == count;
}

}  // namespace game
