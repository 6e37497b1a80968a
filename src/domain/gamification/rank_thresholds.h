#pragma once

// The total experience points at which each rank starts.

#include "domain/domain_enums.h"

#include <optional>

namespace korvella::RankThresholds {

int getMinXp(UserRank rank);
// The next rank's minimum minus one; -1 for the last rank (no maximum).
int getMaxXp(UserRank rank);
// The rank that follows in rank order; none after the last.
std::optional<UserRank> getNextRank(UserRank rank);
// The highest rank whose minimum is at most `totalXp`; the first rank for a
// negative total.
UserRank rankForXp(long long totalXp);

}  // namespace korvella::RankThresholds
