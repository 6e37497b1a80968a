#pragma once

// List helpers of the workout store.

#include <algorithm>
#include <vector>

namespace korvella::workout_lists {

// The entry that is `target` itself, else the first one equal to it.
template <typename Ptr, typename Target>
typename std::vector<Ptr>::iterator findEntry(std::vector<Ptr> &list, const Target &target) {
    const auto same = std::find_if(list.begin(), list.end(), [&](const Ptr &p) { return p == target; });
    if (same != list.end()) return same;
    return std::find_if(list.begin(), list.end(), [&](const Ptr &p) { return p && *p == *target; });
}

}  // namespace korvella::workout_lists
