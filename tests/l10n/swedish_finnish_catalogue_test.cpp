// The Swedish and Finnish catalogues as the app reads them: the lookup that
// picks them, texts that must match byte for byte, and for the texts whose
// wording is free, the pieces a screen relies on (the arguments in place, the
// plural form chosen, the spaces and marks around them).
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/catalogue_text_reads.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <string>
#include <vector>

namespace korvella::swedish_finnish_catalogue_test {
namespace {

using namespace Qt::StringLiterals;

const AppLocalizationsSv sv;
const AppLocalizationsFi fi;

using namespace catalogue_text_reads;

class CatalogueText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CatalogueText, answersItsText) { expectText(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Swedish, CatalogueText, ::testing::Values(
    // Counted forms: 0 takes zero, 1 one, 2, 5 and 21 other, a fraction other.
    pieces("daysToNextMilestone_0", [] { return sv.daysToNextMilestone(0, arg("0")); }, {u8"0 dagar (0) "}),
    pieces("daysToNextMilestone_1", [] { return sv.daysToNextMilestone(1, arg("1")); }, {u8"1 dag (1) "}),
    pieces("daysToNextMilestone_2", [] { return sv.daysToNextMilestone(2, arg("two")); }, {u8"2 dagar (two) "}),
    pieces("daysToNextMilestone_5", [] { return sv.daysToNextMilestone(5, arg("5")); }, {u8"5 dagar (5) "}),
    exact("importPhotos_0", [] { return sv.importPhotos(0); }, u8"Importera 0 Photos"),
    exact("importPhotos_1", [] { return sv.importPhotos(1); }, u8"Importera 1 Photo"),
    exact("importPhotos_2", [] { return sv.importPhotos(2); }, u8"Importera 2 Photos"),
    exact("importPhotos_1000_no_grouping", [] { return sv.importPhotos(1000); }, u8"Importera 1000 Photos"),
    exact("years_old_1", [] { return sv.years_old(1, arg("ignored")); }, u8"1 år gammal"),
    exact("years_old_30", [] { return sv.years_old(30, arg("30")); }, u8"30 år gammal"),
    exact("week_count_0", [] { return sv.week_count(0, arg("ignored")); }, u8"0 veckor"),
    exact("week_count_1", [] { return sv.week_count(1, arg("ignored")); }, u8"1 vecka"),
    exact("week_count_2", [] { return sv.week_count(2, arg("2")); }, u8"2 veckor"),
    exact("number_selected_0", [] { return sv.number_selected(0, arg("0")); }, u8"Ingen Vald"),
    exact("number_selected_1", [] { return sv.number_selected(1, arg("1")); }, u8"1 Vald"),
    exact("number_selected_3", [] { return sv.number_selected(3, arg("3")); }, u8"3 Valda"),
    exact("equipment_count_0", [] { return sv.equipment_count(0, arg("0")); }, u8"Ingen utrustning"),
    exact("dayCount_21_other", [] { return sv.dayCount(21, arg("21")); }, u8"21 dagar"),
    exact("lapCount_1", [] { return sv.lapCount(arg("1"), 1.0); }, u8"1 varv"),
    exact("lapCount_1_5", [] { return sv.lapCount(arg("1,5"), 1.5); }, u8"1,5 varv"),
    exact("floorCount_1", [] { return sv.floorCount(arg("1"), 1.0); }, u8"1 våning"),
    exact("floorCount_1_5_other", [] { return sv.floorCount(arg("1,5"), 1.5); }, u8"1,5 våningar"),
    exact("floorCount_2", [] { return sv.floorCount(arg("2"), 2.0); }, u8"2 våningar"),
    // An empty name leaves the pieces around its place as they are.
    pieces("assistant_general_question_empty_name", [] { return sv.assistant_general_question(arg("")); },
           {u8"Hej , ", u8"?"}),
    exact("get_ready_for_workout_empty_name", [] { return sv.get_ready_for_workout(arg("")); },
          u8", gör dig redo för ditt träningspass som är schemalagt om 15 minuter!"),
    exact("workout_plan_difficulty_generation_message_empty_name",
          [] { return sv.workout_plan_difficulty_generation_message(arg("")); },
          u8"Hej , jag ska hjälpa dig att skapa en ny träningsplan. Vilken svårighetsgrad vill du att din "
          u8"träningsplan ska ha?"),
    pieces("unauthenticated_chat_message", [] { return sv.unauthenticated_chat_message(arg("Ana")); },
           {u8"För att jag ska kunna hjälpa dig Ana, ", u8"\n\n", u8"."}),
    // The watch templates: each marker once, unchanged, in its place.
    exact("hoursMinutesSeconds_markers",
          [] { return sv.hoursMinutesSeconds(arg("REPLACE_H_STRING"), arg("REPLACE_M_STRING"), arg("REPLACE_S_STRING")); },
          u8"REPLACE_H_STRINGt REPLACE_M_STRINGm REPLACE_S_STRINGs"),
    exact("hoursMinutes_markers", [] { return sv.hoursMinutes(arg("REPLACE_H_STRING"), arg("REPLACE_M_STRING")); },
          u8"REPLACE_H_STRINGt REPLACE_M_STRINGm"),
    exact("hours_marker", [] { return sv.hours(u"REPLACE_H_STRING"); }, u8"REPLACE_H_STRINGt"),
    exact("minutes_marker", [] { return sv.minutes(u"REPLACE_M_STRING"); }, u8"REPLACE_M_STRINGmin"),
    exact("minutes_integer", [] { return sv.minutes(45); }, u8"45min"),
    exact("minutesSeconds_markers", [] { return sv.minutesSeconds(arg("REPLACE_M_STRING"), arg("REPLACE_S_STRING")); },
          u8"REPLACE_M_STRINGm REPLACE_S_STRINGs"),
    exact("seconds_marker", [] { return sv.seconds(u"REPLACE_S_STRING"); }, u8"REPLACE_S_STRINGs"),
    // Messages: texts inserted unchanged, integers never grouped.
    exact("savingCount", [] { return sv.savingCount(3, 10); }, u8"Sparar 3/10 ..."),
    exact("cardXpSummary_no_grouping", [] { return sv.cardXpSummary(1200, 150); }, u8"1200 XP totalt • 150 denna vecka"),
    exact("restDayLabel_sign_from_text", [] { return sv.restDayLabel(arg("-200")); }, u8"Vilodag -200"),
    exact("workoutDayLabel", [] { return sv.workoutDayLabel(arg("250")); }, u8"Träningsdag +250"),
    exact("fastingDayLabel", [] { return sv.fastingDayLabel(arg("500")); }, u8"Fastadag: 500 kcal"),
    exact("onboardingMsgTdeeRevealToughLove", [] { return sv.onboardingMsgTdeeRevealToughLove(2450, arg("Kör.")); },
          u8"Ditt TDEE är **2450 kalorier/dag**. Kör."),
    exact("current_set_count_1", [] { return sv.current_set_count(1); }, u8"Set 1"),
    pieces("warmup_set_count_12345", [] { return sv.warmup_set_count(12345); }, {u8"Uppvärmning ", u8"12345"}),
    pieces("badgeCounterOf", [] { return sv.badgeCounterOf(3, 12); }, {u8"3 av 12"}),
    pieces("onboarding_live_activity_progress_text", [] { return sv.onboarding_live_activity_progress_text(3, 21); },
           {u8"3 av 21 "}),
    pieces("plus_x_more", [] { return sv.plus_x_more(arg("4")); }, {u8"+ 4 ", u8"..."}),
    pieces("kcal_over_ignores_argument", [] { return sv.kcal_over(arg("350")); }, {u8" ", u8"över"}),
    pieces("kcal_left_ignores_argument", [] { return sv.kcal_left(arg("350")); }, {u8" ", u8"kvar"}),
    pieces("xpToGo", [] { return sv.xpToGo(250); }, {u8"250 XP ", u8"KVAR"}),
    // Plain texts whose bytes are easy to lose.
    exact("incline_bench_leading_space", [] { return sv.incline_bench(); }, u8" lutande bänk"),
    exact("korvella_nutrition_description", [] { return sv.korvella_nutrition_description(); },
          u8"I det här avsnittet kan du skapa en personlig kostplan som anpassas till din träning.\n\n Du kan också "
          u8"spåra dina kalorier, proteiner, kolhydrater och fetter."),
    exact("bodyweightOnlyLabel", [] { return sv.bodyweightOnlyLabel(); }, u8"Kroppsvikt\nEndast"),
    exact("typeResetToConfirm", [] { return sv.typeResetToConfirm(); }, u8"Skriv RESET för att bekräfta"),
    pieces("badgeAchieverReq_no_break_space", [] { return sv.badgeAchieverReq(); }, {u8"5\u00a0000 XP"}),
    pieces("verifiedRatingsDescription_no_break_space", [] { return sv.verifiedRatingsDescription(); },
           {u8"15,7\u00a0tusen ", u8"betyg"}),
    pieces("badgeNightOwlReq_clock", [] { return sv.badgeNightOwlReq(); }, {u8"Pass ", u8"kl. 22"}),
    pieces("health_permission_connect_description_ios", [] { return sv.health_permission_connect_description_ios(); },
           {u8"Synka ", u8"Apple Hälsa", u8"."})),
    caseName);

INSTANTIATE_TEST_SUITE_P(Finnish, CatalogueText, ::testing::Values(
    // Counted forms: the nominative after 1, the partitive after any other count.
    pieces("daysToNextMilestone_0", [] { return fi.daysToNextMilestone(0, arg("0")); }, {u8"0 päivää (0) "}),
    pieces("daysToNextMilestone_1", [] { return fi.daysToNextMilestone(1, arg("1")); }, {u8"1 päivä (1) "}),
    pieces("daysToNextMilestone_2", [] { return fi.daysToNextMilestone(2, arg("two")); }, {u8"2 päivää (two) "}),
    pieces("daysToNextMilestone_5", [] { return fi.daysToNextMilestone(5, arg("5")); }, {u8"5 päivää (5) "}),
    exact("importPhotos_0", [] { return fi.importPhotos(0); }, u8"Tuo 0 valokuvaa"),
    exact("importPhotos_1", [] { return fi.importPhotos(1); }, u8"Tuo 1 valokuva"),
    exact("importPhotos_2", [] { return fi.importPhotos(2); }, u8"Tuo 2 valokuvaa"),
    exact("years_old_0", [] { return fi.years_old(0, arg("ignored")); }, u8"0 vuotta vanha"),
    exact("years_old_1", [] { return fi.years_old(1, arg("ignored")); }, u8"1 vuosi vanha"),
    exact("years_old_30", [] { return fi.years_old(30, arg("30")); }, u8"30 vuotta vanha"),
    exact("record_count_0", [] { return fi.record_count(0, arg("ignored")); }, u8"0 ennätystä"),
    exact("record_count_1", [] { return fi.record_count(1, arg("ignored")); }, u8"1 ennätys"),
    exact("record_count_2", [] { return fi.record_count(2, arg("2")); }, u8"2 ennätystä"),
    exact("minuteCount_1_shows_text", [] { return fi.minuteCount(1, arg("yksi")); }, u8"yksi minuutti"),
    exact("minuteCount_0", [] { return fi.minuteCount(0, arg("0")); }, u8"0 minuuttia"),
    exact("equipment_count_0", [] { return fi.equipment_count(0, arg("0")); }, u8"Ei laitteita"),
    exact("number_selected_0", [] { return fi.number_selected(0, arg("0")); }, u8"Ei valittuja"),
    exact("continue_streak_1", [] { return fi.continue_streak_description_count(1, arg("1")); },
          u8"Suorita 1 lisätreeni tällä viikolla jatkaaksesi putkeasi!"),
    exact("continue_streak_2", [] { return fi.continue_streak_description_count(2, arg("2")); },
          u8"Suorita 2 lisää treenejä tällä viikolla jatkaaksesi putkeasi!"),
    exact("dayCount_21_other", [] { return fi.dayCount(21, arg("21")); }, u8"21 päivää"),
    exact("lapCount_1", [] { return fi.lapCount(arg("1"), 1.0); }, u8"1 kierros"),
    exact("lapCount_1_5_other", [] { return fi.lapCount(arg("1,5"), 1.5); }, u8"1,5 kierrosta"),
    exact("lapCount_0", [] { return fi.lapCount(arg("0"), 0.0); }, u8"0 kierrosta"),
    exact("floorCount_1", [] { return fi.floorCount(arg("1"), 1.0); }, u8"1 kerros"),
    exact("cardDaysLogged_1_keeps_partitive", [] { return fi.cardDaysLogged(1); }, u8"1 päivää kirjattu"),
    pieces("cardDaysCount_1", [] { return fi.cardDaysCount(1); }, {u8"1 "}),
    // An empty name leaves the pieces around its place as they are.
    pieces("assistant_general_question_empty_name", [] { return fi.assistant_general_question(arg("")); },
           {u8"Hei , ", u8"?"}),
    exact("get_ready_for_workout_empty_name", [] { return fi.get_ready_for_workout(arg("")); },
          u8", valmistaudu treeniisi, joka on suunniteltu 15 minuutin kuluttua!"),
    exact("workout_plan_difficulty_generation_message_empty_name",
          [] { return fi.workout_plan_difficulty_generation_message(arg("")); },
          u8"Hei , aion auttaa sinua luomaan uuden harjoitussuunnitelman. Kuinka vaikeaksi haluat "
          u8"harjoitussuunnitelmasi?"),
    exact("onboardingMsgNameResponse_empty_name", [] { return fi.onboardingMsgNameResponse(arg("")); },
          u8"Mukava tavata, ! Aion luoda sinulle täysin yksilöllisen suunnitelman.\n\nMikä on tärkein asia, jonka "
          u8"haluat saavuttaa?"),
    // The watch templates: each marker once, unchanged, with the unit letters
    // of the hours-minutes-seconds text.
    exact("hoursMinutesSeconds_markers",
          [] { return fi.hoursMinutesSeconds(arg("REPLACE_H_STRING"), arg("REPLACE_M_STRING"), arg("REPLACE_S_STRING")); },
          u8"REPLACE_H_STRINGt REPLACE_M_STRINGmin REPLACE_S_STRINGs"),
    pieces("hoursMinutes_markers", [] { return fi.hoursMinutes(arg("REPLACE_H_STRING"), arg("REPLACE_M_STRING")); },
           {u8"REPLACE_H_STRINGt", u8"REPLACE_M_STRINGmin"}),
    pieces("hours_marker", [] { return fi.hours(u"REPLACE_H_STRING"); }, {u8"REPLACE_H_STRINGt"}),
    pieces("minutes_marker", [] { return fi.minutes(u"REPLACE_M_STRING"); }, {u8"REPLACE_M_STRINGmin"}),
    pieces("minutesSeconds_markers", [] { return fi.minutesSeconds(arg("REPLACE_M_STRING"), arg("REPLACE_S_STRING")); },
           {u8"REPLACE_M_STRINGmin", u8"REPLACE_S_STRINGs"}),
    pieces("seconds_marker", [] { return fi.seconds(u"REPLACE_S_STRING"); }, {u8"REPLACE_S_STRINGs"}),
    // Messages: texts inserted unchanged, integers never grouped.
    exact("cardXpSummary_two_spaces_around_bullet", [] { return fi.cardXpSummary(1200, 150); },
          u8"1200 XP yhteensä  •  150 tällä viikolla"),
    exact("workoutDayLabel_plus_in_piece", [] { return fi.workoutDayLabel(arg("-5")); }, u8"Treenipäivä +-5"),
    exact("confirm_swap_exercise", [] { return fi.confirm_swap_exercise(arg("Kyykky"), arg("Askelkyykky")); },
          u8"Oletko varma, että haluat korvata Kyykky -harjoituksen Askelkyykky -harjoituksella?"),
    exact("targetWeightByDate", [] { return fi.targetWeightByDate(arg("70"), arg("kg"), arg("1.6.")); },
          u8"70 kg 1.6.-mennessä"),
    pieces("onboarding_live_activity_progress_text", [] { return fi.onboarding_live_activity_progress_text(3, 21); },
           {u8"3 / 21 "}),
    pieces("badgeCounterOf", [] { return fi.badgeCounterOf(3, 12); }, {u8"3", u8"12"}),
    pieces("current_set_count_12345", [] { return fi.current_set_count(12345); }, {u8"Sarja ", u8"12345"}),
    pieces("plus_x_more", [] { return fi.plus_x_more(arg("4")); }, {u8"+ 4 ", u8"..."}),
    pieces("kcal_over_ignores_argument", [] { return fi.kcal_over(arg("350")); }, {u8" ", u8"yli"}),
    pieces("kcal_left_ignores_argument", [] { return fi.kcal_left(arg("350")); }, {u8" ", u8"jäljellä"}),
    pieces("xpToGo_ending_in_lower_case", [] { return fi.xpToGo(250); }, {u8"250 XP:tä ", u8"JÄLJELLÄ"}),
    // Plain texts whose bytes are easy to lose.
    exact("lower_back_trailing_space", [] { return fi.lower_back(); }, u8"Alaselkä "),
    exact("korvella_nutrition_description", [] { return fi.korvella_nutrition_description(); },
          u8"Tässä osiossa voit luoda henkilökohtaisen ravintosuunnitelman, joka mukautuu harjoitteluusi.\n\n Voit "
          u8"myös seurata kaloreitasi, proteiineja, hiilihydraatteja ja rasvoja."),
    exact("typeResetToConfirm", [] { return fi.typeResetToConfirm(); }, u8"Kirjoita RESET vahvistaaksesi"),
    exact("of_connector", [] { return fi.of(); }, u8"/ -merkki"),
    exact("time12am", [] { return fi.time12am(); }, u8"klo 0.00"),
    pieces("badgeNightOwlReq_clock", [] { return fi.badgeNightOwlReq(); }, {u8"Treeni ", u8"klo 22", u8"jälkeen"}),
    pieces("onboardingMsgExternalWorkoutsPrompt", [] { return fi.onboardingMsgExternalWorkoutsPrompt(); },
           {u8"Seuraatko treenejä Korvellain ulkopuolella? ", u8"Apple Watch", u8"."}),
    exact("language_name_in_lower_case", [] { return fi.language_en(); }, u8"englanti")),
    caseName);

TEST(SwedishFinnishLookup, theLanguageAloneChoosesTheCatalogue) {
    const struct {
        AppLocale locale;
        const char16_t *expected;
    } cases[] = {
        {{u"sv"_s, {}, u"FI"_s}, u"sv"},
        {{u"sv"_s, {}, u"SE"_s}, u"sv"},
        {{u"sv"_s, {}, {}}, u"sv"},
        {{u"fi"_s, {}, u"FI"_s}, u"fi"},
        {{u"fi"_s, {}, {}}, u"fi"},
    };
    for (const auto &c : cases) {
        const AppLocalizations catalogue = lookupAppLocalizations(c.locale);
        EXPECT_EQ(catalogue.localeName(), QStringView(c.expected));
        // The catalogue answers in its own language, not from English.
        const AppLocalizations &own = QStringView(c.expected) == u"sv" ? static_cast<const AppLocalizations &>(sv)
                                                                        : static_cast<const AppLocalizations &>(fi);
        EXPECT_EQ(catalogue.cancel(), own.cancel());
        EXPECT_NE(catalogue.cancel(), lookupAppLocalizations({u"en"_s, {}, {}}).cancel());
    }
}

}  // namespace
}  // namespace korvella::swedish_finnish_catalogue_test
