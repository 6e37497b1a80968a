#include "domain/gamification/rank_presentation.h"

#include "l10n/translations.h"

#include <gtest/gtest.h>

namespace korvella::test::rank_presentation_test {

namespace {

using namespace RankPresentation;

TEST(RankPresentationTest, TheTopRanksPictureAndName) {
    setAppLocale(AppLocale::fromName(u"en_US"));
    EXPECT_EQ(rankPicture(UserRank::goat), QStringLiteral("assets/achievements/ranks/rank_goat.webp"));
    EXPECT_EQ(rankPicture(UserRank::rookie), QStringLiteral("assets/achievements/ranks/rank_rookie.webp"));
    EXPECT_EQ(rankPictureUrl(UserRank::goated), QUrl(QStringLiteral("qrc:/assets/achievements/ranks/rank_goated.webp")));
    EXPECT_EQ(rankDisplayName(UserRank::goat), QStringLiteral("G.O.A.T."));
    EXPECT_EQ(rankDisplayNameUpper(UserRank::goat), QStringLiteral("G.O.A.T."));
    EXPECT_EQ(rankDisplayNameUpper(UserRank::goated), QStringLiteral("GOATED"));
    EXPECT_EQ(RankStyle::displayName(11), QStringLiteral("G.O.A.T."));
    EXPECT_EQ(RankStyle::picture(99), rankPictureUrl(UserRank::goat));  // clamped
}

TEST(RankPresentationTest, TheThreeTablesStayApart) {
    // pro, goated and goat share the page's first colour and differ in the second.
    EXPECT_EQ(rankGradient(UserRank::pro).first, 0xFFF59E0Bu);
    EXPECT_EQ(rankGradient(UserRank::goated).first, 0xFFF59E0Bu);
    EXPECT_EQ(rankGradient(UserRank::goat).first, 0xFFF59E0Bu);
    EXPECT_EQ(rankGradient(UserRank::pro).second, 0xFFFBBF24u);
    EXPECT_EQ(rankGradient(UserRank::goated).second, 0xFF38BDF8u);
    EXPECT_EQ(rankGradient(UserRank::goat).second, 0xFFEC4899u);
    // The celebration gradient differs for every rank but rookie's first colour.
    for (UserRank r : EnumTraits<UserRank>::values) {
        if (r != UserRank::rookie) {
            EXPECT_NE(celebrationRankGradient(r), rankGradient(r)) << int(r);
        }
    }
    EXPECT_EQ(celebrationRankGradient(UserRank::goat), (RankColours{0xFFFFD700, 0xFFFFA500}));
    EXPECT_EQ(celebrationRankGradient(UserRank::warrior), (RankColours{0xFFEF4444, 0xFFDC2626}));
    // The welcome colours: immortal and goat share the gold.
    EXPECT_EQ(welcomeRankColour(UserRank::immortal), 0xFFFFD700u);
    EXPECT_EQ(welcomeRankColour(UserRank::goat), 0xFFFFD700u);
    EXPECT_EQ(welcomeRankColour(UserRank::grinder), 0xFF795548u);
}

TEST(RankPresentationTest, TheShineBand) {
    struct Case {
        double t;
        std::array<double, 5> stops;
    };
    const Case cases[] = {
        {0.0, {0, 0, 0, 0, 0}},              // s = -0.5: below the picture
        {1.0, {1, 1, 1, 1, 1}},              // s = 1.5: past it
        {0.5, {0.1, 0.35, 0.5, 0.65, 0.9}},  // s = 0.5: across the middle
        {0.3, {0, 0, 0.1, 0.25, 0.5}},       // s = 0.1: entering, the lower stops clamped
    };
    for (const Case &c : cases) {
        const auto stops = shineStops(c.t);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(stops[i], c.stops[i], 1e-9) << c.t << " stop " << i;
    }
    EXPECT_EQ(RankStyle::shineStops(0.5).size(), 5);
}

}  // namespace

}  // namespace korvella::test::rank_presentation_test
