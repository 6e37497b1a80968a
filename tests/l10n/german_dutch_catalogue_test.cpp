// The German and Dutch catalogues and their Germany and Netherlands variants as
// the app reads them: the lookup that picks them, the texts that must match byte
// for byte, and for the texts whose wording is free, the pieces a screen relies
// on (the arguments in place, the plural form chosen, the spaces and marks
// around them). A variant answers its own keys and the base text for the rest.
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/catalogue_text_reads.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <string>
#include <vector>

namespace korvella::german_dutch_catalogue_test {
namespace {

using namespace Qt::StringLiterals;

const AppLocalizationsDe de;
const AppLocalizationsDeDe deDE;
const AppLocalizationsNl nl;
const AppLocalizationsNlNl nlNL;

using namespace catalogue_text_reads;

class GermanText : public ::testing::TestWithParam<TextCase> {};
TEST_P(GermanText, answersItsText) { expectText(GetParam()); }

INSTANTIATE_TEST_SUITE_P(German, GermanText, ::testing::Values(
    // Counted forms: an explicit 0 and 1 win, 2, 5, 21, 1000 and fractions take
    // the other form; the zero and one forms write their own digit.
    pieces("daysToNextMilestone_0", [] { return de.daysToNextMilestone(0, arg("null")); }, {u8"0 Tage (", u8"null", u8")", u8""}),
    pieces("daysToNextMilestone_1", [] { return de.daysToNextMilestone(1, arg("eins")); }, {u8"1 Tag (", u8"eins", u8")", u8""}),
    pieces("daysToNextMilestone_2", [] { return de.daysToNextMilestone(2, arg("zwei")); }, {u8"2 Tage (", u8"zwei", u8")", u8""}),
    pieces("daysToNextMilestone_5", [] { return de.daysToNextMilestone(5, arg("5")); }, {u8"5 Tage (5)", u8""}),
    exact("personal_records_broken_count_0", [] { return de.personal_records_broken_count(0, arg("x")); },
          u8"0 persönliche Rekorde gebrochen"),
    exact("personal_records_broken_count_1", [] { return de.personal_records_broken_count(1, arg("x")); },
          u8"1 persönlicher Rekord gebrochen"),
    exact("personal_records_broken_count_2", [] { return de.personal_records_broken_count(2, arg("2")); },
          u8"2 persönliche Rekorde gebrochen"),
    exact("personal_records_broken_count_1000_grouped_display", [] { return de.personal_records_broken_count(1000, arg("1.000")); },
          u8"1.000 persönliche Rekorde gebrochen"),
    exact("minuteCount_0_inserts_display", [] { return de.minuteCount(0, arg("0")); }, u8"0 Minuten"),
    exact("minuteCount_1", [] { return de.minuteCount(1, arg("eine")); }, u8"eine Minute"),
    exact("equipment_count_0_holds_no_number", [] { return de.equipment_count(0, arg("0")); }, u8"Keine Ausrüstung"),
    exact("number_selected_0", [] { return de.number_selected(0, arg("0")); }, u8"Keine ausgewählt"),
    exact("lapCount_0_0", [] { return de.lapCount(arg("0"), 0.0); }, u8"0 Runden"),
    exact("lapCount_1_0", [] { return de.lapCount(arg("1"), 1.0); }, u8"1 Runde"),
    exact("lapCount_1_5", [] { return de.lapCount(arg("1,5"), 1.5); }, u8"1,5 Runden"),
    exact("lapCount_2_0", [] { return de.lapCount(arg("2"), 2.0); }, u8"2 Runden"),
    exact("importPhotos_0_takes_other", [] { return de.importPhotos(0); }, u8"Importiere 0 Fotos"),
    exact("importPhotos_1", [] { return de.importPhotos(1); }, u8"Importiere 1 Foto"),
    exact("importPhotos_21", [] { return de.importPhotos(21); }, u8"Importiere 21 Fotos"),
    exact("years_old_1", [] { return de.years_old(1, arg("eins")); }, u8"1 Jahr alt"),
    exact("years_old_30", [] { return de.years_old(30, arg("30")); }, u8"30 Jahre alt"),
    exact("record_count_1", [] { return de.record_count(1, arg("x")); }, u8"1 Rekord"),
    exact("week_count_1_writes_its_digit", [] { return de.week_count(1, arg("x")); }, u8"1 Woche"),
    exact("days_left_1_plural_noun", [] { return de.days_left(1); }, u8"1 Tage übrig"),
    exact("days_left_12345_ungrouped", [] { return de.days_left(12345); }, u8"12345 Tage übrig"),
    // Fixed pieces keep their spaces; the unused argument changes nothing.
    exact("kcal_over_ignores_argument", [] { return de.kcal_over(arg("850")); }, u8" über"),
    exact("kcal_left_ignores_argument", [] { return de.kcal_left(arg("")); }, u8" übrig"),
    exact("badgeCounterOf", [] { return de.badgeCounterOf(2, 14); }, u8"2 von 14"),
    exact("challenge_day_of_total", [] { return de.challenge_day_of_total(3, 28); }, u8"Tag 3 von 28"),
    exact("challenge_ends_on", [] { return de.challenge_ends_on(arg("12. März")); }, u8"Endet 12. März"),
    exact("warmup_set_count", [] { return de.warmup_set_count(2); }, u8"Aufwärmen 2"),
    pieces("onboarding_live_activity_progress_text", [] { return de.onboarding_live_activity_progress_text(3, 8); },
           {u8"3 von 8 ", u8""}),
    pieces("plus_x_more", [] { return de.plus_x_more(arg("4")); }, {u8"+ 4 ", u8"..."}),
    exact("fromRank_opens_a_quote_it_leaves_open", [] { return de.fromRank(); }, u8"Von „"),
    exact("cardXpSummary_two_spaces_around_bullet", [] { return de.cardXpSummary(1200, 300); },
          u8"1200 XP gesamt  •  300 diese Woche"),
    exact("cardDaysLogged_no_break_space", [] { return de.cardDaysLogged(5); }, u8"5\u00a0Tage protokolliert"),
    exact("planPreviewNutrition_no_break_space_before_dash", [] { return de.planPreviewNutrition(2100, 160, 210, 70); },
          u8"2100 Kal./Tag\u00a0– E:160g K:210g F:70g"),
    pieces("setting_up_ellipsis_after_no_break_space", [] { return de.onboarding_live_activity_setting_up(); },
           {u8"", u8"\u00a0…"}),
    // Empty names leave the pieces around them as they are.
    exact("assistant_general_question_empty_name", [] { return de.assistant_general_question({}); },
          u8"Hey , kann ich Ihnen heute helfen?"),
    pieces("unauthenticated_chat_message_empty_name", [] { return de.unauthenticated_chat_message({}); },
           {u8"Damit ich Ihnen helfen kann, , ", u8"\n\n", u8"."}),
    exact("get_ready_for_workout_empty_name", [] { return de.get_ready_for_workout({}); },
          u8", bereiten Sie sich auf Ihr in 15 Minuten geplantes Training vor!"),
    pieces("assistant_app_reviews_message_empty_name", [] { return de.assistant_app_reviews_message({}); }, {u8"", u8" !", u8"!"}),
    pieces("body_metrics_inserts_the_name", [] { return de.onboarding_body_metrics_assurance(arg("Ana")); },
           {u8"", u8" Ana!", u8"\n\n", u8"\n\n", u8"!"}),
    pieces("nutrition_importance_ninety_percent", [] { return de.onboarding_nutrition_importance_display(arg("Ana")); },
           {u8"", u8" Ana!", u8"\n\n", u8"90 %", u8"\n\n", u8"!"}),
    pieces("success_visualization_four_paragraphs", [] { return de.success_visualization_message(arg("Ana")); },
           {u8"Perfekt Ana!", u8"...\n\n", u8"\n\n", u8"\n\n", u8"."}),
    pieces("external_workouts_prompt_names_the_product_then_the_apps", [] { return de.onboardingMsgExternalWorkoutsPrompt(); },
           {u8"Erfasst du Trainingseinheiten außerhalb von Korvella? Wenn du Apple Watch, ", u8", ",
            u8" oder andere Apps verwendest, kann ich diese auch für deine wöchentliche Serie zählen."}),
    exact("rankRookie_in_quotation_marks", [] { return de.rankRookie(); }, u8"„Neuling“")));

INSTANTIATE_TEST_SUITE_P(GermanGermany, GermanText, ::testing::Values(
    pieces("daysToNextMilestone_0", [] { return deDE.daysToNextMilestone(0, arg("null")); }, {u8"0 Tage (", u8"null", u8")", u8""}),
    pieces("daysToNextMilestone_1", [] { return deDE.daysToNextMilestone(1, arg("eins")); }, {u8"1 Tag (", u8"eins", u8")", u8""}),
    exact("record_count_1_counts_entries", [] { return deDE.record_count(1, arg("x")); }, u8"1 Eintrag"),
    exact("record_count_2", [] { return deDE.record_count(2, arg("2")); }, u8"2 Einträge"),
    exact("importPhotos_0_english_noun", [] { return deDE.importPhotos(0); }, u8"Importiere 0 Photos"),
    exact("importPhotos_1_english_noun", [] { return deDE.importPhotos(1); }, u8"Importiere 1 Photo"),
    exact("importPhotos_21", [] { return deDE.importPhotos(21); }, u8"Importiere 21 Photos"),
    exact("cardXpSummary_one_space_around_bullet", [] { return deDE.cardXpSummary(1200, 300); },
          u8"1200 XP gesamt • 300 diese Woche"),
    exact("challenge_section_title_non_breaking_hyphen", [] { return deDE.challenge_section_title(); }, u8"28\u2011Tage-Challenge"),
    exact("yourXp_says_EP", [] { return deDE.yourXp(); }, u8"DEINE EP"),
    exact("weight_lifted_count_capitalised", [] { return deDE.weight_lifted_count(arg("12.400 kg")); }, u8"12.400 kg Gehoben!"),
    pieces("unauthenticated_chat_message_name_inside_clause", [] { return deDE.unauthenticated_chat_message({}); },
           {u8"Um Ihnen, , helfen zu können, ", u8"\n\n", u8"."}),
    pieces("success_visualization_comma_and_spaced_ellipsis", [] { return deDE.success_visualization_message(arg("Ana")); },
           {u8"Perfekt, Ana!", u8" ...\n\n", u8"\n\n", u8"\n\n", u8"."}),
    exact("serving_weight_placeholder", [] { return deDE.serving_weight_placeholder(); }, u8"z.B. 100"),
    exact("rankRookie_without_marks", [] { return deDE.rankRookie(); }, u8"Neuling"),
    exact("unfiltered_in_quotation_marks", [] { return deDE.unfiltered(); }, u8"„Ungefiltert“")));

class DutchText : public ::testing::TestWithParam<TextCase> {};
TEST_P(DutchText, answersItsText) { expectText(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Dutch, DutchText, ::testing::Values(
    pieces("daysToNextMilestone_0", [] { return nl.daysToNextMilestone(0, arg("nul")); }, {u8"0 dagen (", u8"nul", u8")", u8""}),
    pieces("daysToNextMilestone_1", [] { return nl.daysToNextMilestone(1, arg("een")); }, {u8"1 dag (", u8"een", u8")", u8""}),
    pieces("daysToNextMilestone_2", [] { return nl.daysToNextMilestone(2, arg("twee")); }, {u8"2 dagen (", u8"twee", u8")", u8""}),
    pieces("daysToNextMilestone_5", [] { return nl.daysToNextMilestone(5, arg("5")); }, {u8"5 dagen (5)", u8""}),
    exact("stepCount_0", [] { return nl.stepCount(0, arg("0")); }, u8"0 stappen"),
    exact("stepCount_1", [] { return nl.stepCount(1, arg("1")); }, u8"1 stap"),
    exact("stepCount_2", [] { return nl.stepCount(2, arg("2")); }, u8"2 stappen"),
    exact("stepCount_21_other", [] { return nl.stepCount(21, arg("21")); }, u8"21 stappen"),
    exact("week_count_0", [] { return nl.week_count(0, arg("x")); }, u8"0 weken"),
    exact("week_count_1_ignores_display", [] { return nl.week_count(1, arg("x")); }, u8"1 week"),
    exact("week_count_2", [] { return nl.week_count(2, arg("twee")); }, u8"twee weken"),
    exact("years_old_0", [] { return nl.years_old(0, arg("x")); }, u8"0 jaar oud"),
    exact("years_old_1", [] { return nl.years_old(1, arg("x")); }, u8"1 jaar oud"),
    exact("years_old_30", [] { return nl.years_old(30, arg("30")); }, u8"30 jaar oud"),
    exact("number_selected_0", [] { return nl.number_selected(0, arg("0")); }, u8"Niets geselecteerd"),
    exact("equipment_count_0", [] { return nl.equipment_count(0, arg("0")); }, u8"Geen Apparatuur"),
    exact("equipment_count_3", [] { return nl.equipment_count(3, arg("3")); }, u8"3 Stuks Apparatuur"),
    exact("lapCount_0_0", [] { return nl.lapCount(arg("0"), 0.0); }, u8"0 ronden"),
    exact("lapCount_1_0", [] { return nl.lapCount(arg("1"), 1.0); }, u8"1 ronde"),
    exact("lapCount_1_5", [] { return nl.lapCount(arg("1,5"), 1.5); }, u8"1,5 ronden"),
    exact("floorCount_2_0", [] { return nl.floorCount(arg("2"), 2.0); }, u8"2 verdiepingen"),
    exact("continue_streak_one_inserts_display", [] { return nl.continue_streak_description_count(1, arg("één")); },
          u8"Voltooi één meer training deze week om je reeks voort te zetten!"),
    exact("importPhotos_0", [] { return nl.importPhotos(0); }, u8"Importeren 0 foto's"),
    exact("importPhotos_1", [] { return nl.importPhotos(1); }, u8"Importeren 1 foto"),
    exact("importPhotos_1000_ungrouped", [] { return nl.importPhotos(1000); }, u8"Importeren 1000 foto's"),
    exact("badgesUnlocked_1_plural_phrase", [] { return nl.badgesUnlocked(1); }, u8"1 badges ontgrendeld"),
    exact("days_left_1_plural_word", [] { return nl.days_left(1); }, u8"1 dagen over"),
    exact("kcal_left_ignores_argument", [] { return nl.kcal_left(arg("812")); }, u8" over"),
    pieces("kcal_over_leading_space", [] { return nl.kcal_over(arg("812")); }, {u8" ", u8""}),
    exact("xpToGo", [] { return nl.xpToGo(250); }, u8"250 XP TE GAAN"),
    exact("xpToNextRankLabel", [] { return nl.xpToNextRankLabel(arg("1,2K")); }, u8"1,2K XP TOT VOLGENDE RANG"),
    exact("warmup_set_count", [] { return nl.warmup_set_count(2); }, u8"Warming up 2"),
    exact("current_set_count", [] { return nl.current_set_count(3); }, u8"Set 3"),
    exact("badgeCounterOf", [] { return nl.badgeCounterOf(2, 14); }, u8"2 van 14"),
    exact("progress_text", [] { return nl.onboarding_live_activity_progress_text(3, 8); }, u8"3 van 8 stappen voltooid"),
    exact("fromRank_ends_with_apostrophe", [] { return nl.fromRank(); }, u8"Van '"),
    exact("avg", [] { return nl.avg(); }, u8"Gem."),
    pieces("problem_title_lead_in", [] { return nl.prev_gave_up_alone_problem(); }, {u8"Het probleem: a", u8""}),
    exact("cardMostTrained", [] { return nl.cardMostTrained(arg("Borst")); }, u8"Meest: Borst"),
    exact("goalReachDate", [] { return nl.goalReachDate(arg("12 maart")); }, u8"In dit tempo bereik je je doel tegen 12 maart"),
    exact("cardXpSummary_two_spaces_around_bullet", [] { return nl.cardXpSummary(1200, 300); },
          u8"1200 XP in totaal  •  300 deze week"),
    exact("planPreviewNutrition_ungrouped", [] { return nl.planPreviewNutrition(2100, 160, 210, 70); },
          u8"2100 cal/dag — E:160g K:210g V:70g"),
    exact("ready_for_workout_empty_name", [] { return nl.get_ready_for_workout({}); },
          u8", maak je klaar voor je geplande training over 15 minuten!"),
    exact("workout_plan_difficulty_empty_name", [] { return nl.workout_plan_difficulty_generation_message({}); },
          u8"Hé , ik ga je helpen een nieuw trainingsplan te maken. Wat voor moeilijkheidsgraad wil je dat je trainingsplan heeft?"),
    exact("assistant_app_intention_question_empty_name", [] { return nl.assistant_app_intention_question({}); },
          u8"Leuk je te ontmoeten, ! Wat brengt je naar de app?"),
    pieces("assistant_general_question_empty_name", [] { return nl.assistant_general_question({}); }, {u8"Hey , ", u8"?"}),
    pieces("unauthenticated_chat_message_empty_name", [] { return nl.unauthenticated_chat_message({}); },
           {u8"", u8" , ", u8"\n\n", u8"."}),
    pieces("success_visualization_four_paragraphs", [] { return nl.success_visualization_message(arg("Ana")); },
           {u8"", u8" Ana!", u8"...\n\n", u8"\n\n", u8"\n\n", u8"."}),
    pieces("nutrition_importance_ninety_percent", [] { return nl.onboarding_nutrition_importance_display(arg("Ana")); },
           {u8"", u8" Ana!", u8"\n\n", u8"90%", u8"\n\n", u8"!"}),
    exact("typeResetToConfirm", [] { return nl.typeResetToConfirm(); }, u8"Typ RESET om te bevestigen")));

INSTANTIATE_TEST_SUITE_P(DutchNetherlands, DutchText, ::testing::Values(
    exact("warmup_set_count", [] { return nlNL.warmup_set_count(2); }, u8"Opwarming 2"),
    exact("current_set_count", [] { return nlNL.current_set_count(3); }, u8"Stel 3"),
    exact("importPhotos_0_english_noun", [] { return nlNL.importPhotos(0); }, u8"Importeren 0 Photos"),
    exact("importPhotos_1_english_noun", [] { return nlNL.importPhotos(1); }, u8"Importeren 1 Photo"),
    exact("importPhotos_21", [] { return nlNL.importPhotos(21); }, u8"Importeren 21 Photos"),
    exact("equipment_count_3", [] { return nlNL.equipment_count(3, arg("3")); }, u8"3 Stukken van Apparatuur"),
    exact("equipment_count_0", [] { return nlNL.equipment_count(0, arg("0")); }, u8"Geen Apparatuur"),
    exact("number_selected_0_inherited", [] { return nlNL.number_selected(0, arg("0")); }, u8"Niets geselecteerd"),
    exact("cardXpSummary_one_space_around_bullet", [] { return nlNL.cardXpSummary(1200, 300); }, u8"1200 XP totaal • 300 deze week"),
    exact("ready_for_workout_empty_name", [] { return nlNL.get_ready_for_workout({}); },
          u8", maak je klaar voor je geplande workout over 15 minuten!"),
    exact("build_message_unfiltered_keeps_english", [] { return nlNL.onboardingMsgBuildMessageUnfiltered(arg("Ana")); },
          u8"Let's f***ing go, Ana. Tijd om je leven te veranderen."),
    exact("fromRank_ends_with_double_quote", [] { return nlNL.fromRank(); }, u8"Van \""),
    exact("takeout_over_100_in_euro", [] { return nlNL.takeout_over_100(); }, u8"€100+"),
    exact("takeout_80_100_in_euro", [] { return nlNL.takeout_80_100(); }, u8"€80–€100"),
    pieces("assistant_general_question_dutch_greeting", [] { return nlNL.assistant_general_question({}); }, {u8"Hoi , ", u8"?"}),
    pieces("assistant_app_reviews_message_empty_name", [] { return nlNL.assistant_app_reviews_message({}); }, {u8"", u8" !", u8"!"}),
    pieces("priming_q_strength_3_spaced_en_dash", [] { return nlNL.priming_q_strength_3(); }, {u8"", u8" – ", u8"."}),
    exact("afternoon_capitalised", [] { return nlNL.afternoon(); }, u8"Middag")));

// A variant answers a key outside its list with its language's text, byte for
// byte, plural choices included (its own locale name follows its language's
// rule); a key on its list answers the variant's own text.
TEST(GermanDutchVariants, unlistedKeysAnswerTheLanguageText) {
    EXPECT_EQ(deDE.cardDaysLogged(5), de.cardDaysLogged(5));
    EXPECT_EQ(deDE.kcal_left(u"1"_s), de.kcal_left(u"1"_s));
    EXPECT_EQ(deDE.badgeCounterOf(2, 14), de.badgeCounterOf(2, 14));
    EXPECT_EQ(deDE.priming_q_general_1(), de.priming_q_general_1());
    for (const int n : {0, 1, 2, 5}) {
        EXPECT_EQ(deDE.daysToNextMilestone(n, u"x"_s), de.daysToNextMilestone(n, u"x"_s)) << n;
        EXPECT_EQ(nlNL.daysToNextMilestone(n, u"x"_s), nl.daysToNextMilestone(n, u"x"_s)) << n;
    }
    EXPECT_EQ(nlNL.xpToGo(250), nl.xpToGo(250));
    EXPECT_EQ(nlNL.trendOnFire(), nl.trendOnFire());
    EXPECT_EQ(nlNL.cardMostTrained(u"Borst"_s), nl.cardMostTrained(u"Borst"_s));
    EXPECT_EQ(nlNL.goalReachDate(u"12 maart"_s), nl.goalReachDate(u"12 maart"_s));
    EXPECT_EQ(deDE.localeName(), u"de_DE");
    EXPECT_EQ(nlNL.localeName(), u"nl_NL");

    EXPECT_NE(deDE.weight_gain_count(u"+2 kg"_s), de.weight_gain_count(u"+2 kg"_s));
    EXPECT_NE(deDE.weight_lifted_count(u"10 kg"_s), de.weight_lifted_count(u"10 kg"_s));
    EXPECT_NE(deDE.record_count(1, u"1"_s), de.record_count(1, u"1"_s));
    EXPECT_NE(nlNL.warmup_set_count(1), nl.warmup_set_count(1));
}

// The watch builds its templates by passing marker texts as the duration
// arguments: every marker comes back once, in the argument order, with the
// language's unit letters (Std, Min, Sek; u, m, s) right after it.
TEST(GermanDutchDurations, watchMarkersComeBackOnceInOrder) {
    const QString h = u"REPLACE_H_STRING"_s, m = u"REPLACE_M_STRING"_s, s = u"REPLACE_S_STRING"_s;
    EXPECT_EQ(de.hoursMinutesSeconds(h, m, s), h + u"Std "_s + m + u"Min "_s + s + u"Sek"_s);
    EXPECT_EQ(de.hoursMinutes(h, m), h + u"Std "_s + m + u"Min"_s);
    EXPECT_EQ(de.minutesSeconds(m, s), m + u"Min "_s + s + u"Sek"_s);
    EXPECT_EQ(de.hours(h), h + u"Std"_s);
    EXPECT_EQ(de.minutes(m), m + u"Min"_s);
    EXPECT_EQ(de.seconds(s), s + u"Sek"_s);
    EXPECT_EQ(de.minutes(15), u"15Min");
    EXPECT_EQ(de.minutes(15), de.minutes(u"15"_s));  // an integer and its digits give the same text
    EXPECT_EQ(nl.hoursMinutesSeconds(h, m, s), h + u"u "_s + m + u"m "_s + s + u"s"_s);
    EXPECT_EQ(nl.hoursMinutes(h, m), h + u"u "_s + m + u"m"_s);
    EXPECT_EQ(nl.minutesSeconds(m, s), m + u"m "_s + s + u"s"_s);
    EXPECT_EQ(nl.hours(h), h + u"u"_s);
    EXPECT_EQ(nl.minutes(m), m + u"min"_s);
    EXPECT_EQ(nl.seconds(s), s + u"s"_s);
    EXPECT_EQ(nl.minutes(15), nl.minutes(u"15"_s));
    EXPECT_EQ(nlNL.hours(h), nl.hours(h));
}

TEST(GermanDutchLookup, countryPicksTheVariantOnlyForGermanyAndTheNetherlands) {
    const struct {
        AppLocale locale;
        const char16_t *expected;
    } cases[] = {
        {{u"de"_s, {}, u"DE"_s}, u"de_DE"}, {{u"de"_s, {}, u"DD"_s}, u"de_DE"}, {{u"de"_s, {}, u"AT"_s}, u"de"},
        {{u"de"_s, {}, u"CH"_s}, u"de"},    {{u"de"_s, {}, {}}, u"de"},         {{u"nl"_s, {}, u"NL"_s}, u"nl_NL"},
        {{u"nl"_s, {}, u"BE"_s}, u"nl"},    {{u"nl"_s, {}, {}}, u"nl"},
    };
    for (const auto &c : cases) {
        const AppLocalizations catalogue = lookupAppLocalizations(c.locale);
        EXPECT_EQ(catalogue.localeName(), QStringView(c.expected)) << c.locale.toString().toStdString();
        // The catalogue answers from its own data: the variant's own key, not the base's or English.
        const QStringView name(c.expected);
        const AppLocalizations &own = name == u"de"      ? static_cast<const AppLocalizations &>(de)
                                      : name == u"de_DE" ? static_cast<const AppLocalizations &>(deDE)
                                      : name == u"nl"    ? static_cast<const AppLocalizations &>(nl)
                                                         : static_cast<const AppLocalizations &>(nlNL);
        EXPECT_EQ(catalogue.record_count(1, u"1"_s), own.record_count(1, u"1"_s));
        EXPECT_EQ(catalogue.warmup_set_count(1), own.warmup_set_count(1));
        EXPECT_NE(catalogue.cancel(), lookupAppLocalizations({u"en"_s, {}, {}}).cancel());
    }
}

}  // namespace
}  // namespace korvella::german_dutch_catalogue_test
