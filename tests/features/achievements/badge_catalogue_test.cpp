#include "features/achievements/domain/badge_catalogue.h"

#include "l10n/translations.h"
#include "services/gamification/badge_rules.h"

#include <gtest/gtest.h>

namespace korvella::test::badge_catalogue_test {

namespace {

std::vector<QString> unlockedIds(const BadgeCatalogue &c) {
    std::vector<QString> out;
    for (const auto &b : c.unlockedBadges()) out.push_back(b.id);
    return out;
}

class BadgeCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { setAppLocale(AppLocale::fromName(u"en_US")); }
    void TearDown() override { setAppLocale(AppLocale::fromName(u"en_US")); }
};

TEST_F(BadgeCatalogueTest, ANewUserHasTwelveLockedBadgesInTableOrder) {
    const BadgeCatalogue c({});
    const auto all = c.allBadges();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(c.unlockedCount(), 0);
    const std::vector<QString> order{"streak_3",  "streak_10",  "streak_52",  "workout_10",    "workout_50", "workout_100",
                                     "xp_1000",   "xp_5000",    "xp_10000",   "first_workout", "early_bird", "night_owl"};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].id, order[i]);
        EXPECT_FALSE(all[i].isUnlocked);
        EXPECT_EQ(int(all[i].category), int(i / 3));
    }
    EXPECT_EQ(all[0].name, QStringLiteral("Consistency"));
    EXPECT_EQ(all[0].description, QStringLiteral("Maintain a 3-week streak"));
    EXPECT_EQ(all[0].requirement, QStringLiteral("3 week streak"));
    EXPECT_EQ(all[0].imagePath, QStringLiteral("assets/achievements/badges/consistency.webp"));
    EXPECT_EQ(all[0].color, 0xFFFF9800u);
    EXPECT_EQ(all[0].xpReward, 50);
    EXPECT_EQ(all[9].imagePath, QStringLiteral("assets/achievements/badges/first_step.webp"));
    EXPECT_EQ(all[11].description, QStringLiteral("Complete a workout after 10 PM"));
    EXPECT_EQ(all[2].xpReward, 1000);
}

TEST_F(BadgeCatalogueTest, TheLiveNumbersDecideTenBadgesThresholdsIncluded) {
    struct Case {
        BadgeCatalogueInputs in;
        std::vector<QString> unlocked;
    };
    const Case cases[] = {
        {{.totalWorkouts = 1}, {"first_workout"}},
        {{.totalWorkouts = 9}, {"first_workout"}},
        {{.totalWorkouts = 10}, {"workout_10", "first_workout"}},
        {{.totalXp = 999}, {}},
        {{.totalXp = 1000}, {"xp_1000"}},
        {{.totalXp = 10000}, {"xp_1000", "xp_5000", "xp_10000"}},
        {{.currentStreak = 3}, {"streak_3"}},
        // A streak fallen from 12 to 2: the held streak badges show locked.
        {{.unlockedBadgeIds = {"streak_3", "streak_10"}, .currentStreak = 2}, {}},
        // The time badges by identifier only; unknown identifiers are ignored.
        {{.unlockedBadgeIds = {"night_owl", "mystery", "early_bird"}}, {"early_bird", "night_owl"}},
        {{.unlockedBadgeIds = {"workout_100", "xp_10000"}}, {}},
    };
    for (const Case &c : cases) {
        const BadgeCatalogue catalogue(c.in);
        EXPECT_EQ(unlockedIds(catalogue), c.unlocked);
        EXPECT_EQ(catalogue.unlockedCount(), int(c.unlocked.size()));
    }
}

TEST_F(BadgeCatalogueTest, ALanguageSwitchChangesTheTextsOnly) {
    const BadgeCatalogue c({.unlockedBadgeIds = {"early_bird"}, .totalWorkouts = 10});
    const auto english = c.allBadges();
    setAppLocale(AppLocale::fromName(u"de"));
    const auto german = c.allBadges();
    ASSERT_EQ(german.size(), english.size());
    for (std::size_t i = 0; i < german.size(); ++i) {
        EXPECT_NE(german[i].description, english[i].description) << english[i].id.toStdString();
        EXPECT_EQ(german[i].id, english[i].id);
        EXPECT_EQ(german[i].imagePath, english[i].imagePath);
        EXPECT_EQ(german[i].color, english[i].color);
        EXPECT_EQ(german[i].xpReward, english[i].xpReward);
        EXPECT_EQ(german[i].isUnlocked, english[i].isUnlocked);
        EXPECT_EQ(german[i].category, english[i].category);
    }
    EXPECT_EQ(german[0].name, Translations().badgeConsistency());
}

}  // namespace

}  // namespace korvella::test::badge_catalogue_test
