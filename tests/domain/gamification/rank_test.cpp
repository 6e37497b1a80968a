#include "domain/gamification/rank_thresholds.h"
#include "domain/gamification/user_korvella.h"

#include <gtest/gtest.h>

namespace rank_test {

using namespace korvella;

namespace {
struct RankCase {
    int totalXp;
    UserRank rank;
    int xpToNext;
    double progress;
};
void PrintTo(const RankCase &c, std::ostream *os) { *os << c.totalXp << " xp"; }
class RankTable : public ::testing::TestWithParam<RankCase> {};
}  // namespace

TEST_P(RankTable, RankAndProgressAtAndAroundEachThreshold) {
    const auto &c = GetParam();
    UserKorvella record;
    record.totalXp = c.totalXp;
    EXPECT_EQ(record.currentRank(), c.rank);
    EXPECT_EQ(record.xpToNextRank(), c.xpToNext);
    EXPECT_NEAR(record.rankProgress(), c.progress, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RankTable,
    ::testing::Values(RankCase{0, UserRank::rookie, 251, 0}, RankCase{250, UserRank::rookie, 1, 250.0 / 251},
                      RankCase{251, UserRank::grinder, 500, 0}, RankCase{750, UserRank::grinder, 1, 499.0 / 500},
                      RankCase{751, UserRank::warrior, 750, 0}, RankCase{1126, UserRank::warrior, 375, 0.5},
                      RankCase{1501, UserRank::elite, 1500, 0}, RankCase{3001, UserRank::veteran, 2000, 0},
                      RankCase{5000, UserRank::veteran, 1, 1999.0 / 2000}, RankCase{5001, UserRank::pro, 3000, 0},
                      RankCase{8001, UserRank::cracked, 4000, 0}, RankCase{12001, UserRank::goated, 6000, 0},
                      RankCase{18001, UserRank::legend, 8000, 0}, RankCase{26001, UserRank::mythic, 14000, 0},
                      RankCase{40000, UserRank::mythic, 1, 13999.0 / 14000},
                      RankCase{40001, UserRank::immortal, 20000, 0}, RankCase{60000, UserRank::immortal, 1, 19999.0 / 20000},
                      RankCase{60001, UserRank::goat, 0, 1}, RankCase{1000000, UserRank::goat, 0, 1}));

TEST(RankThresholds, MinimaMaximaAndOrder) {
    EXPECT_EQ(RankThresholds::getMinXp(UserRank::elite), 1501);
    EXPECT_EQ(RankThresholds::getMaxXp(UserRank::rookie), 250);
    EXPECT_EQ(RankThresholds::getMaxXp(UserRank::immortal), 60000);
    EXPECT_EQ(RankThresholds::getMaxXp(UserRank::goat), -1);
    EXPECT_EQ(RankThresholds::getNextRank(UserRank::legend), UserRank::mythic);
    EXPECT_EQ(RankThresholds::getNextRank(UserRank::goat), std::nullopt);
    EXPECT_EQ(RankThresholds::rankForXp(-5), UserRank::rookie);
}

}  // namespace rank_test
