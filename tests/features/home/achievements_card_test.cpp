#include "cards_fixture.h"

#include "domain/gamification/rank_presentation.h"
#include "features/home/cubit/cards/achievements_card_model.h"
#include "ui/xp_ring_geometry.h"
#include "support/locale_scopes.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace korvella::test::achievements_card_test {

using namespace cards_fixture;

namespace {

struct RankCase {
    const char *name;
    int xp;
    UserRank rank;
    double progress;
    const char *xpText;
    std::optional<UserRank> next;
};
void PrintTo(const RankCase &c, std::ostream *os) { *os << c.name; }

const RankCase kRanks[] = {
    {"NewUser", 0, UserRank::rookie, 0, "251 XP", UserRank::grinder},
    {"GrinderMinimum", 251, UserRank::grinder, 0, "500 XP", UserRank::warrior},
    {"TopRank", 60001, UserRank::goat, 1, "0 XP", std::nullopt},
};

class AchievementsRanks : public ::testing::TestWithParam<RankCase> {};

}  // namespace

TEST_P(AchievementsRanks, ReadsTheRecord) {
    const RankCase &c = GetParam();
    Gamification service;
    service.setXp(c.xp);
    AchievementsCardModel model(&service);
    EXPECT_EQ(model.values().rank, c.rank);
    EXPECT_DOUBLE_EQ(model.progress(), c.progress);
    EXPECT_EQ(model.xpText(), QString::fromLatin1(c.xpText));
    EXPECT_EQ(model.values().nextRank, c.next);
    EXPECT_EQ(model.atTopRank(), !c.next.has_value());
    EXPECT_EQ(model.hasEndDots(), c.progress > 0);
    EXPECT_EQ(model.primaryColour(), RankPresentation::colourOf(RankPresentation::rankGradient(c.rank).first));
    EXPECT_EQ(model.emblem(), RankPresentation::rankPictureUrl(c.rank));
    EXPECT_EQ(model.nextEmblem(), c.next ? RankPresentation::rankPictureUrl(*c.next) : QUrl());
}
INSTANTIATE_TEST_SUITE_P(Table, AchievementsRanks, ::testing::ValuesIn(kRanks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AchievementsCard, WithoutAServiceOrARecordShowsANewUser) {
    AchievementsCardModel none(nullptr);
    EXPECT_EQ(none.values(), AchievementsCardValues{});
    EXPECT_EQ(none.xpText(), QStringLiteral("251 XP"));
    EXPECT_EQ(none.values().nextRank, UserRank::grinder);

    Gamification notLoaded;  // currentKorvella throws
    AchievementsCardModel model(&notLoaded);
    EXPECT_EQ(model.values().rank, UserRank::rookie);
    EXPECT_EQ(model.rankName(), RankPresentation::rankDisplayNameUpper(UserRank::rookie));
}

TEST(AchievementsCard, ARankUpChangesRingEmblemAndColours) {
    Gamification service;
    service.setXp(700);
    AchievementsCardModel model(&service);
    QSignalSpy changed(&model, &AchievementsCardModel::valuesChanged);
    const QColor before = model.primaryColour();
    service.setXp(800);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.values().rank, UserRank::warrior);
    EXPECT_NE(model.primaryColour(), before);
    EXPECT_EQ(model.emblem(), RankPresentation::rankPictureUrl(UserRank::warrior));
    // The same record again: no repaint.
    Q_EMIT service.changed(QString());
    EXPECT_EQ(changed.count(), 1);
    model.close();
    service.setXp(5000);
    EXPECT_EQ(model.values().rank, UserRank::warrior);
}

TEST(AchievementsCard, TheRankNameFollowsTheLanguage) {
    Gamification service;
    service.setXp(800);
    AchievementsCardModel model(&service);
    QSignalSpy changed(&model, &AchievementsCardModel::valuesChanged);
    const QString english = model.rankName();
    AppLocaleScope arabic(QStringLiteral("ar"));
    EXPECT_GE(changed.count(), 1);
    EXPECT_NE(model.rankName(), english);
    EXPECT_EQ(model.rankName(), RankPresentation::rankDisplayNameUpper(UserRank::warrior));
}

TEST(IntFormatting, ShortTexts) {
    const std::pair<long long, const char *> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1.0K"}, {1260, "1.3K"}, {999999, "1000.0K"}, {2500000, "2.5M"}};
    for (const auto &[n, text] : cases) EXPECT_EQ(IntFormatting::formatted(n), QString::fromLatin1(text)) << n;
}

// The card's ring on the shared geometry: its 220-point square.
TEST(XpRingGeometry, TheCardsArcAndEndPoint) {
    const double side = 220, w = 14;
    EXPECT_DOUBLE_EQ(XpRingGeometry(side, w, 0).radius(), 103);
    EXPECT_DOUBLE_EQ(XpRingGeometry(side, w, 0).sweepDegrees(), 0);
    EXPECT_DOUBLE_EQ(XpRingGeometry(side, w, 0.25).sweepDegrees(), 90);
    EXPECT_DOUBLE_EQ(XpRingGeometry(side, w, 2).sweepDegrees(), 360);
    // The end starts and ends at the top; a quarter is at the right.
    const QPointF top = AchievementsCardModel::ringEndPoint(side, w, 0);
    EXPECT_NEAR(top.x(), 110, 1e-9);
    EXPECT_NEAR(top.y(), 7, 1e-9);
    const QPointF full = AchievementsCardModel::ringEndPoint(side, w, 1);
    EXPECT_NEAR(full.x(), 110, 1e-9);
    EXPECT_NEAR(full.y(), 7, 1e-9);
    const QPointF quarter = AchievementsCardModel::ringEndPoint(side, w, 0.25);
    EXPECT_NEAR(quarter.x(), 213, 1e-9);
    EXPECT_NEAR(quarter.y(), 110, 1e-9);
    EXPECT_DOUBLE_EQ(AchievementsCardModel::ringRadius(side, w), 103);
    EXPECT_FALSE(XpRingGeometry(side, w, 0).showsEndDots());
    EXPECT_TRUE(XpRingGeometry(side, w, 0.01).showsEndDots());
    EXPECT_DOUBLE_EQ(XpRingGeometry(side, w, 0.5).glowDotRadius(), 11.2);
    EXPECT_DOUBLE_EQ(XpRingGeometry(side, w, 0.5).whiteDotRadius(), 5.6);
}

TEST(AchievementsShimmer, StopsAtTheStartMiddleAndEnd) {
    using Stops = std::array<double, 5>;
    auto near = [](const Stops &a, const Stops &b) {
        for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << i;
    };
    near(RankPresentation::shineStops(0), Stops{0, 0, 0, 0, 0});
    near(RankPresentation::shineStops(0.5), Stops{0.1, 0.35, 0.5, 0.65, 0.9});
    near(RankPresentation::shineStops(1), Stops{1, 1, 1, 1, 1});
}

}  // namespace korvella::test::achievements_card_test
