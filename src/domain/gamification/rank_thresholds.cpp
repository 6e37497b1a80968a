#include "domain/gamification/rank_thresholds.h"

#include <array>

namespace korvella::RankThresholds {

namespace {
constexpr std::array<int, 12> kMinXp{0, 251, 751, 1501, 3001, 5001, 8001, 12001, 18001, 26001, 40001, 60001};
static_assert(kMinXp.size() == EnumTraits<UserRank>::values.size());
}  // namespace

int getMinXp(UserRank rank) { return kMinXp[enumIndex(rank)]; }

int getMaxXp(UserRank rank) {
    const auto next = getNextRank(rank);
    return next ? getMinXp(*next) - 1 : -1;
}

std::optional<UserRank> getNextRank(UserRank rank) {
    const std::size_t i = enumIndex(rank) + 1;
    if (i >= EnumTraits<UserRank>::values.size()) return std::nullopt;
    return EnumTraits<UserRank>::values[i];
}

UserRank rankForXp(long long totalXp) {
    const auto &ranks = EnumTraits<UserRank>::values;
    for (std::size_t i = ranks.size(); i-- > 0;) {
        if (kMinXp[i] <= totalXp) return ranks[i];
    }
    return ranks.front();
}

}  // namespace korvella::RankThresholds
