#include "platform/apple/live_activity_content.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvella::live_activity_content_test {
namespace {

// Answers with the key itself, so a test sees which message was asked for.
class KeyTexts : public OnboardingLiveActivityTexts {
public:
    QString text(std::string_view key) const override { return QStringLiteral("<%1>").arg(QString::fromUtf8(key.data(), qsizetype(key.size()))); }
    QString progressText(std::int64_t c, std::int64_t t) const override { return QStringLiteral("<progress %1 %2>").arg(c).arg(t); }
};

struct StepCase {
    const char *name;
    std::int64_t step, total;
    double progress;
    bool complete;
    const char *message;
};
void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }
const StepCase kSteps[] = {
    {"FirstStep", 0, 21, 0.0, false, "<onboarding_live_activity_setting_up>"},
    {"ThirdWay", 7, 21, 1.0 / 3.0, false, "<onboarding_live_activity_few_more_steps>"},
    {"MostOfTheWay", 15, 21, 15.0 / 21.0, false, "<onboarding_live_activity_almost_done>"},
    {"Reached", 21, 21, 1.0, true, "<onboarding_live_activity_welcome>"},
    {"Beyond", 22, 21, 22.0 / 21.0, true, "<onboarding_live_activity_welcome>"},
};
class OnboardingValues : public ::testing::TestWithParam<StepCase> {};

TEST_P(OnboardingValues, ProgressCompletionAndMessage) {
    const StepCase &c = GetParam();
    const Json v = onboardingLiveActivityValues(c.step, QStringLiteral("Goals"), QStringLiteral("Ana"), c.total,
                                                KeyTexts(), 1765000000000);
    EXPECT_DOUBLE_EQ(v.at("onboarding_progress").get<double>(), c.progress);
    EXPECT_TRUE(v.at("onboarding_progress").is_number_float());
    EXPECT_EQ(v.at("onboarding_is_complete").get<bool>(), c.complete);
    EXPECT_EQ(v.at("onboarding_motivational_message").get<std::string>(), c.message);
    EXPECT_EQ(v.at("onboarding_current_step").get<std::int64_t>(), c.step);
    EXPECT_EQ(v.at("onboarding_total_steps").get<std::int64_t>(), c.total);
}
INSTANTIATE_TEST_SUITE_P(Table, OnboardingValues, ::testing::ValuesIn(kSteps),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(OnboardingValuesMap, EveryKeyInOrderWithCatalogueTexts) {
    const Json v = onboardingLiveActivityValues(3, std::nullopt, QStringLiteral("Ana"), 21, KeyTexts(), 1765000000000);
    std::vector<std::string> keys;
    for (const auto &[k, _] : v.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "onboarding_first_name", "onboarding_total_steps", "onboarding_current_step",
                        "onboarding_progress", "onboarding_current_step_title", "onboarding_is_complete",
                        "onboarding_start_time", "onboarding_motivational_message", "onboarding_progress_text",
                        "onboarding_of_text", "onboarding_complete_text", "onboarding_setup_text",
                        "onboarding_current_step_text", "onboarding_tap_continue_text",
                        "onboarding_tap_continue_short_text", "onboarding_done_text", "onboarding_celebration_emoji",
                        "onboarding_fallback_first_name", "onboarding_fallback_step_title"}));
    EXPECT_TRUE(v.at("onboarding_current_step_title").is_null());  // absent title: left out when stored
    EXPECT_EQ(v.at("onboarding_first_name"), "Ana");
    EXPECT_EQ(v.at("onboarding_start_time"), 1765000000000);
    EXPECT_EQ(v.at("onboarding_progress_text"), "<progress 3 21>");
    EXPECT_EQ(v.at("onboarding_of_text"), "<onboarding_live_activity_of>");
    EXPECT_EQ(v.at("onboarding_tap_continue_short_text"), "<onboarding_live_activity_tap_to_continue_short>");
    EXPECT_EQ(v.at("onboarding_fallback_first_name"), "<onboarding_live_activity_fallback_name>");
    EXPECT_EQ(v.at("onboarding_fallback_step_title"), "<onboarding_live_activity_fallback_step_title>");
    EXPECT_EQ(v.at("onboarding_celebration_emoji"), "\U0001F389");
}

TEST(OnboardingValuesMap, NoStepsAtAllIsCompleteWithProgressNotANumber) {
    const Json v = onboardingLiveActivityValues(0, std::nullopt, QStringLiteral("Ana"), 0, KeyTexts(), 0);
    EXPECT_TRUE(v.at("onboarding_is_complete").get<bool>());
    EXPECT_TRUE(std::isnan(v.at("onboarding_progress").get<double>()));
}

TEST(WorkoutValues, KeysAndTypes) {
    WorkoutLiveActivityContent c;
    c.workoutStartDate = 1765000000000;
    c.workoutProgress = 1.0;
    c.currentExerciseTitleString = QStringLiteral("Current Exercise");
    c.currentExercise = QString();  // every set logged
    c.currentSet = QString();
    c.restString = QStringLiteral("Rest");
    c.restEndDate = 1765000090000;
    const Json v = c.toValues();
    EXPECT_TRUE(v.at("workout_start_date").is_number_integer());
    EXPECT_TRUE(v.at("rest_end_date").is_number_integer());
    EXPECT_TRUE(v.at("workout_progress").is_number_float());
    EXPECT_EQ(v.at("current_exercise"), "");
    EXPECT_EQ(v.at("current_set"), "");
    EXPECT_EQ(v.at("current_exercise_title_string"), "Current Exercise");
    EXPECT_EQ(v.at("rest_string"), "Rest");
    EXPECT_EQ(v.size(), 7u);
}

}  // namespace
}  // namespace korvella::live_activity_content_test
