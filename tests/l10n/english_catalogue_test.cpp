// The English catalogue as the app reads it: texts that must match byte for byte,
// every message shape, the English plural choices and the regional overrides.
#include "l10n/app_localizations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <functional>
#include <string>

namespace korvella::english_catalogue_test {
namespace {

const AppLocalizationsEn en;
const AppLocalizationsEnAu enAu;
const AppLocalizationsEnCa enCa;
const AppLocalizationsEnGb enGb;
const AppLocalizationsEnUs enUs;

QString u(const char8_t *text) {
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}
QString arg(const char *text) { return QString::fromUtf8(text); }

struct TextCase {
    const char *name;
    std::function<QString()> read;
    QString expected;
};
void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }

class EnglishTextTest : public testing::TestWithParam<TextCase> {};

std::string caseName(const testing::TestParamInfo<TextCase> &info) { return info.param.name; }

TEST_P(EnglishTextTest, answersTheExactText) {
    EXPECT_EQ(GetParam().read(), GetParam().expected);
}

// Plain texts from every area, chosen for the bytes that are easy to lose:
// trailing spaces, dashes, curly quotes, non-breaking hyphens, line breaks and
// symbols.
INSTANTIATE_TEST_SUITE_P(PlainTexts, EnglishTextTest, testing::Values(
    TextCase{"error", [] { return en.error(); }, u(u8"Error")},
    TextCase{"raw_food_diet_description", [] { return en.raw_food_diet_description(); },
             u(u8"Primarily raw, unprocessed plant foods. Nothing heated above 48°C (118°F).")},
    TextCase{"onboardingMsgPersonalityPrompt", [] { return en.onboardingMsgPersonalityPrompt(); },
             u(u8"One thing that makes me different — you get to choose how I coach you. What kind of trainer vibe do you want?")},
    TextCase{"photoReminderBody", [] { return en.photoReminderBody(); },
             u(u8"Track your transformation — take a quick photo to see how far you've come")},
    TextCase{"dont_forget_to_complete_workout", [] { return en.dont_forget_to_complete_workout(); },
             u(u8"Don't forget to complete your workout!")},
    TextCase{"delete_account_warning", [] { return en.delete_account_warning(); },
             u(u8"Are you sure you want to delete your account and all your data? WARNING: This action is NOT reversable")},
    TextCase{"deleting_superset", [] { return en.deleting_superset(); },
             u(u8"Deleting this exercise will delete the entire superset as there will be less than 2 exercises in this superset.")},
    TextCase{"workout_target_muscles_change_warning", [] { return en.workout_target_muscles_change_warning(); },
             u(u8"Your current workout contains muscles that are excluded from your selection.\n\n Your workout will be updated to match your selection. \n\n Do you want to continue?")},
    TextCase{"example_log_weight", [] { return en.example_log_weight(); }, u(u8"Log my weight: 180 lbs")},
    TextCase{"q_warmup_cooldown", [] { return en.q_warmup_cooldown(); },
             u(u8"Would you commit to a 5\u2011min warm-up and cooldown?")},
    TextCase{"takeout_80_100", [] { return en.takeout_80_100(); }, u(u8"$80–$100")},
    TextCase{"onboardingMsgGreeting", [] { return en.onboardingMsgGreeting(); },
             u(u8"Hey! I'm your AI fitness coach — part personal trainer, part nutritionist, part accountability partner. I'll be with you every step of the way.\n\nFirst things first — what should I call you?")},
    TextCase{"ctaMessageHypeMan", [] { return en.ctaMessageHypeMan(); },
             u(u8"Everything’s locked in — let’s get after it!")},
    TextCase{"onboardingContinueImIn", [] { return en.onboardingContinueImIn(); }, u(u8"I’m in")},
    TextCase{"serving_label_placeholder", [] { return en.serving_label_placeholder(); }, u(u8"e.g. 1 cup")},
    TextCase{"myMeasurementsKorvella", [] { return en.myMeasurementsKorvella(); },
             u(u8"My Measurements — Korvella")},
    TextCase{"speedHalf", [] { return en.speedHalf(); }, u(u8"0.5x")},
    TextCase{"rankAndXpDialogContent", [] { return en.rankAndXpDialogContent(); },
             u(u8"Apple Health workouts are now excluded from rank calculations.\n\nRecalculate: Rebuild your rank using only Korvella workouts.\nReset: Clears rank, XP, streaks, and badges (cannot be undone).")},
    TextCase{"whatsNewExercisesTitle", [] { return en.whatsNewExercisesTitle(); }, u(u8"3,000+ New Exercises")},
    TextCase{"todays_target_label", [] { return en.todays_target_label(); }, u(u8"Today's target: ")},
    TextCase{"fromRank", [] { return en.fromRank(); }, u(u8"From ")},
    TextCase{"continueButton", [] { return en.continueButton(); }, u(u8"CONTINUE")},
    TextCase{"trainer_quote_unfiltered", [] { return en.trainer_quote_unfiltered(); },
             u(u8"Get your f**king ass to the gym. No more excuses.")}),
    caseName);

// Messages: no arguments, texts inserted unchanged, integers in plain decimal
// (no grouping), signs carried by the text and unused arguments.
INSTANTIATE_TEST_SUITE_P(Messages, EnglishTextTest, testing::Values(
    TextCase{"priming_q_bodybuilding_1", [] { return en.priming_q_bodybuilding_1(); },
             u(u8"I want to look strong even in a T\u2011shirt.")},
    TextCase{"minutesSeconds", [] { return en.minutesSeconds(arg("3"), arg("07")); }, u(u8"3m 07s")},
    TextCase{"get_ready_for_workout_empty_name", [] { return en.get_ready_for_workout(arg("")); },
             u(u8", get ready for your workout scheduled in 15 mins!")},
    TextCase{"onboarding_live_activity_progress_text", [] { return en.onboarding_live_activity_progress_text(3, 21); },
             u(u8"3 of 21 steps completed")},
    TextCase{"new_record_two", [] { return en.new_record_two(arg("weight"), arg("volume")); },
             u(u8"You have set a new weight and volume record on this exercise!")},
    TextCase{"current_set_count", [] { return en.current_set_count(2); }, u(u8"Set 2")},
    TextCase{"plus_x_more", [] { return en.plus_x_more(arg("3")); }, u(u8"+ 3 more...")},
    TextCase{"cardXpSummary_no_grouping", [] { return en.cardXpSummary(1200, 150); },
             u(u8"1200 XP total  •  150 this week")},
    TextCase{"cardGoalLabel", [] { return en.cardGoalLabel(arg("80"), arg("kg"), arg("5 kg")); }, u(u8"Goal: 80 kg (5 kg to go)")},
    TextCase{"unauthenticated_chat_message", [] { return en.unauthenticated_chat_message(arg("log your meals")); },
             u(u8"In order for me to help you log your meals, you will need to create an account or login first!\n\nThis helps me secure our communication and manage your logs.")},
    TextCase{"onboardingPersonalizedPlanReady", [] { return en.onboardingPersonalizedPlanReady(arg("Sam"), 4, arg("strength"), 45); },
             u(u8"Sam, your 4-day strength plan is ready — built around 45-minute sessions.")},
    TextCase{"onboardingPersonalizedPrescription", [] { return en.onboardingPersonalizedPrescription(arg("knee pain"), 3, 40); },
             u(u8"Based on what you shared — knee pain — I’m building your plan around 3 workouts a week, 40 minutes each.")},
    TextCase{"onboardingMsgTdeeRevealDataDriven", [] { return en.onboardingMsgTdeeRevealDataDriven(2450, arg("Next.")); },
             u(u8"Calculated TDEE: **2450 kcal/day** (Mifflin-St Jeor × activity multiplier). Next.")},
    TextCase{"planPreviewNutrition", [] { return en.planPreviewNutrition(2100, 160, 210, 70); },
             u(u8"2100 cal/day — P:160g C:210g F:70g")},
    TextCase{"targetWeightByDate", [] { return en.targetWeightByDate(arg("70"), arg("kg"), arg("1 June")); }, u(u8"70 kg by 1 June")},
    TextCase{"restDayLabel_sign_from_text", [] { return en.restDayLabel(arg("-200")); }, u(u8"Rest day -200")},
    TextCase{"fastingDayLabel", [] { return en.fastingDayLabel(arg("500")); }, u(u8"Fasting day: 500 kcal")},
    TextCase{"latest_date", [] { return en.latest_date(arg("3 May")); }, u(u8"Latest — 3 May")},
    TextCase{"savingCount", [] { return en.savingCount(3, 10); }, u(u8"Saving 3/10...")},
    TextCase{"distanceToGoal", [] { return en.distanceToGoal(arg("2.5"), arg("kg")); }, u(u8"2.5 kg")},
    TextCase{"insightSteadyProgressDesc", [] { return en.insightSteadyProgressDesc(arg("Waist"), arg("decreasing"), 4); },
             u(u8"Waist has been consistently decreasing for 4 entries in a row.")},
    TextCase{"badgeCounterOf", [] { return en.badgeCounterOf(3, 12); }, u(u8"3 of 12")},
    TextCase{"kcal_left_ignores_argument", [] { return en.kcal_left(arg("350")); }, u(u8" left")},
    TextCase{"kcal_over_ignores_argument", [] { return en.kcal_over(arg("350")); }, u(u8" over")}),
    caseName);

// The plurals: the forms of the shared count messages at 0, 1 and 3, the real
// counts, and the plurals whose zero and one forms carry fixed digits.
INSTANTIATE_TEST_SUITE_P(Plurals, EnglishTextTest, testing::Values(
    TextCase{"repCount_0", [] { return en.repCount(0, arg("0")); }, u(u8"0 reps")},
    TextCase{"repCount_1", [] { return en.repCount(1, arg("1")); }, u(u8"1 rep")},
    TextCase{"repCount_3", [] { return en.repCount(3, arg("3")); }, u(u8"3 reps")},
    TextCase{"stepCount_0", [] { return en.stepCount(0, arg("0")); }, u(u8"0 steps")},
    TextCase{"stepCount_1", [] { return en.stepCount(1, arg("1")); }, u(u8"1 step")},
    TextCase{"stepCount_3000_shows_text", [] { return en.stepCount(3000, arg("3,000")); }, u(u8"3,000 steps")},
    TextCase{"dayCount_0", [] { return en.dayCount(0, arg("0")); }, u(u8"0 days")},
    TextCase{"dayCount_1", [] { return en.dayCount(1, arg("1")); }, u(u8"1 day")},
    TextCase{"dayCount_3", [] { return en.dayCount(3, arg("3")); }, u(u8"3 days")},
    TextCase{"floorCount_0", [] { return en.floorCount(arg("0"), 0.0); }, u(u8"0 floors")},
    TextCase{"floorCount_1", [] { return en.floorCount(arg("1"), 1.0); }, u(u8"1 floor")},
    TextCase{"floorCount_3", [] { return en.floorCount(arg("3"), 3.0); }, u(u8"3 floors")},
    TextCase{"years_old_1", [] { return en.years_old(1, arg("ignored")); }, u(u8"1 year old")},
    TextCase{"years_old_30", [] { return en.years_old(30, arg("30")); }, u(u8"30 years old")},
    TextCase{"equipment_count_0", [] { return en.equipment_count(0, arg("0")); }, u(u8"No Equipment")},
    TextCase{"continue_streak_1", [] { return en.continue_streak_description_count(1, arg("1")); },
             u(u8"Complete 1 more workout this week to continue your streak!")},
    TextCase{"daysToNextMilestone_7", [] { return en.daysToNextMilestone(7, arg("7")); },
             u(u8"7 days (7) to next milestone")}),
    caseName);

// Regional catalogues: their overrides, and the base text for every key they
// do not override.
INSTANTIATE_TEST_SUITE_P(Regional, EnglishTextTest, testing::Values(
    TextCase{"en_GB_health_value_1000", [] { return enGb.health_value_1000(); }, u(u8"£1,000")},
    TextCase{"en_GB_takeout_80_100", [] { return enGb.takeout_80_100(); }, u(u8"£80–£100")},
    TextCase{"en_GB_fromRank", [] { return enGb.fromRank(); }, u(u8"From \"")},
    TextCase{"en_GB_message_override", [] { return enGb.onboardingMsgBuildMessageDataDriven(arg("Ana")); },
             u(u8"Initialising Ana's optimised protocol...")},
    TextCase{"en_CA_hours", [] { return enCa.hours(2); }, u(u8"2hr")},
    TextCase{"en_AU_hours_falls_back", [] { return enAu.hours(2); }, u(u8"2h")},
    TextCase{"en_AU_yes", [] { return enAu.yes(); }, u(u8"Yep")},
    TextCase{"en_AU_onboardingContinueLetsGo", [] { return enAu.onboardingContinueLetsGo(); }, u(u8"Let's go!")},
    TextCase{"en_AU_pushUps_falls_back", [] { return enAu.pushUps(); }, u(u8"Push-ups")},
    TextCase{"en_CA_speedHalf", [] { return enCa.speedHalf(); }, u(u8"0.  5x")},
    TextCase{"en_CA_laps", [] { return enCa.laps(); }, u(u8"laps")},
    TextCase{"en_US_lats", [] { return enUs.lats(); }, u(u8"Backs")},
    TextCase{"en_US_weight", [] { return enUs.weight(); }, u(u8"Weight.")},
    TextCase{"en_US_delete_account_warning", [] { return enUs.delete_account_warning(); },
             u(u8"Are you sure you want to delete your account and all your data? WARNING: This action is NOT reversible.")},
    TextCase{"en_base_millilitre", [] { return en.millilitre(); }, u(u8"millilitre")}),
    caseName);

TEST(RegionalEnglish, keysWithoutAnOverrideAnswerTheBaseText) {
    const AppLocalizations *regions[] = {&enAu, &enCa, &enGb, &enUs};
    for (const AppLocalizations *region : regions) {
        SCOPED_TRACE(region->localeName().toStdString());
        EXPECT_EQ(region->cancel(), en.cancel());
        EXPECT_EQ(region->onboardingMsgPersonalityPrompt(), en.onboardingMsgPersonalityPrompt());
        EXPECT_EQ(region->cardXpSummary(1200, 150), en.cardXpSummary(1200, 150));
        EXPECT_EQ(region->week_count(2, arg("2")), en.week_count(2, arg("2")));
        EXPECT_EQ(region->priming_q_general_1(), en.priming_q_general_1());
    }
}

}  // namespace
}  // namespace korvella::english_catalogue_test
