#pragma once

// The five pages of the home carousel, one table for the carousel, the tab
// bar and the home route's initial page.

#include <array>

namespace korvella::home {

struct HomePageEntry {
    const char *titleKey;      // catalogue key of the card's title
    const char *sectionRoute;  // the route the card opens
    const char *pathFragment;  // how the section shows in the router path
};

inline constexpr int kPageCount = 5;
inline constexpr int kWorkoutPage = 0;
inline constexpr int kNutritionPage = 1;

inline constexpr std::array<HomePageEntry, kPageCount> kPages{{
    {"workout_plan", "TrainRoute", "train-route"},
    {"nutrition_plan", "NutritionRoute", "nutrition-route"},
    {"achievements", "AchievementsRoute", "achievements-route"},
    {"body", "BodyRoute", "body-route"},
    {"insights", "InsightsRoute", "insights-route"},
}};

inline constexpr const char *kSettingsRoute = "SettingsRoute";
inline constexpr const char *kHomeRoute = "HomeRoute";

}  // namespace korvella::home
