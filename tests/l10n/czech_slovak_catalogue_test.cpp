// The Czech and Slovak catalogues as the app reads them: the lookup that picks
// them, texts that must match byte for byte, and for the texts whose wording
// is free, the pieces a screen relies on (the arguments in place, the plural
// form chosen, the spaces and marks around them).
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/catalogue_text_reads.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <string>
#include <vector>

namespace korvella::czech_slovak_catalogue_test {
namespace {

using namespace Qt::StringLiterals;

const AppLocalizationsCs cs;
const AppLocalizationsSk sk;

using namespace catalogue_text_reads;

class CzechSlovakText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CzechSlovakText, answersItsText) { expectText(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Czech, CzechSlovakText, ::testing::Values(
    // Counted forms: 0 takes zero, 1 one; 2 to 4 (few), fractions (many) and
    // 5 or 21 (other) all take the other form, except in years_old.
    exact("daysToNextMilestone_0", [] { return cs.daysToNextMilestone(0, arg("0")); }, u8"0 dní (0) do dalšího milníku"),
    exact("daysToNextMilestone_1", [] { return cs.daysToNextMilestone(1, arg("1")); }, u8"1 den (1) do dalšího milníku"),
    exact("daysToNextMilestone_2_few", [] { return cs.daysToNextMilestone(2, arg("two")); },
          u8"2 dny (two) do dalšího milníku"),
    exact("daysToNextMilestone_5", [] { return cs.daysToNextMilestone(5, arg("5")); }, u8"5 dní (5) do dalšího milníku"),
    exact("daysToNextMilestone_1500_no_grouping", [] { return cs.daysToNextMilestone(1500, arg("1 500")); },
          u8"1500 dní (1 500) do dalšího milníku"),
    exact("dayCount_0", [] { return cs.dayCount(0, arg("0")); }, u8"0 dní"),
    exact("dayCount_1", [] { return cs.dayCount(1, arg("1")); }, u8"1 den"),
    exact("dayCount_3_few", [] { return cs.dayCount(3, arg("3")); }, u8"3 dny"),
    exact("dayCount_5", [] { return cs.dayCount(5, arg("5")); }, u8"5 dní"),
    exact("dayCount_21", [] { return cs.dayCount(21, arg("21")); }, u8"21 dní"),
    exact("years_old_0", [] { return cs.years_old(0, arg("0")); }, u8"0 let starý"),
    exact("years_old_1", [] { return cs.years_old(1, arg("1")); }, u8"1 rok starý"),
    exact("years_old_3_few", [] { return cs.years_old(3, arg("3")); }, u8"3 roky starý"),
    exact("years_old_25_other", [] { return cs.years_old(25, arg("25")); }, u8"25 let starý"),
    exact("equipment_count_0", [] { return cs.equipment_count(0, arg("nula")); }, u8"Žádné vybavení"),
    exact("equipment_count_4", [] { return cs.equipment_count(4, arg("4")); }, u8"4 kusy vybavení"),
    exact("importPhotos_0", [] { return cs.importPhotos(0); }, u8"Importovat 0 Photos"),
    exact("importPhotos_1", [] { return cs.importPhotos(1); }, u8"Importovat 1 Photo"),
    exact("importPhotos_12", [] { return cs.importPhotos(12); }, u8"Importovat 12 Photos"),
    exact("lapCount_0", [] { return cs.lapCount(arg("0"), 0.0); }, u8"0 kol"),
    exact("lapCount_1", [] { return cs.lapCount(arg("1"), 1.0); }, u8"1 kolo"),
    exact("lapCount_1_5_many", [] { return cs.lapCount(arg("1,5"), 1.5); }, u8"1,5 kola"),
    exact("lapCount_2_5_many", [] { return cs.lapCount(arg("2,5"), 2.5); }, u8"2,5 kola"),
    exact("floorCount_0", [] { return cs.floorCount(arg("0"), 0.0); }, u8"0 podlaží"),
    exact("floorCount_1", [] { return cs.floorCount(arg("1"), 1.0); }, u8"1 podlaže"),
    exact("floorCount_1_5_many", [] { return cs.floorCount(arg("1,5"), 1.5); }, u8"1,5 podlaží"),
    exact("floorCount_2_5_many", [] { return cs.floorCount(arg("2,5"), 2.5); }, u8"2,5 podlaží"),
    exact("start_streak_0", [] { return cs.start_streak_description_count(0, arg("0")); },
          u8"Dokončete tento týden 0 cvičení a zahajte svou sérii!"),
    exact("start_streak_1", [] { return cs.start_streak_description_count(1, arg("1")); },
          u8"Dokončete tento týden 1 cvičení a zahajte svou sérii!"),
    exact("start_streak_3", [] { return cs.start_streak_description_count(3, arg("3")); },
          u8"Dokončete tento týden 3 cvičení a zahajte svou sérii!"),
    exact("number_selected_0", [] { return cs.number_selected(0, arg("0")); }, u8"Žádné vybrané"),
    exact("number_selected_2", [] { return cs.number_selected(2, arg("2")); }, u8"2 vybráno"),
    exact("badgesUnlocked_1_single_form", [] { return cs.badgesUnlocked(1); }, u8"1 odznaků odemčeno"),
    // The counted message written here: the count in every form chosen for more than one count.
    exact("minuteCount_1", [] { return cs.minuteCount(1, arg("1")); }, u8"1 minuta"),
    exact("minuteCount_3", [] { return cs.minuteCount(3, arg("3")); }, u8"3 minuty"),
    exact("minuteCount_2500_text", [] { return cs.minuteCount(2500, arg("2 500")); }, u8"2 500 minut"),
    // An empty name leaves the pieces around its place as they are.
    exact("assistant_general_question_empty_name", [] { return cs.assistant_general_question(arg("")); },
          u8"Ahoj , mohu vám dnes nějak pomoci?"),
    pieces("unauthenticated_chat_message_empty_name", [] { return cs.unauthenticated_chat_message(arg("")); },
           {u8"Abych ti mohl pomoci, , budeš", u8"\n\n", u8"protokoly."}),
    exact("get_ready_for_workout_empty_name", [] { return cs.get_ready_for_workout(arg("")); },
          u8", připravte se na váš trénink naplánovaný za 15 minut!"),
    exact("onboardingMsgNameResponse_empty_name", [] { return cs.onboardingMsgNameResponse(arg("")); },
          u8"Rád tě poznávám, ! Sestavím ti kompletně personalizovaný plán.\n\nCo je to nejdůležitější, čeho chceš "
          u8"dosáhnout?"),
    // Whole templates in Czech quotation marks.
    exact("insightNewRecordDesc_quoted", [] { return cs.insightNewRecordDesc(arg("Pas"), arg("minimu")); },
          u8"„Pas je na svém historickém minimu. Jen tak dál!“"),
    exact("poseSaved_quoted", [] { return cs.poseSaved(arg("Zepředu")); }, u8"„Zepředu uložena!“"),
    // Messages: texts inserted unchanged, integers never grouped.
    exact("cardXpSummary_two_blanks_around_bullet", [] { return cs.cardXpSummary(1200, 150); },
          u8"1200 XP celkem  •  150 tento týden"),
    exact("badgeCounterOf_past_total", [] { return cs.badgeCounterOf(13, 12); }, u8"13 z 12"),
    exact("onboarding_live_activity_progress_text", [] { return cs.onboarding_live_activity_progress_text(3, 21); },
          u8"3 z 21 kroků dokončeno"),
    exact("kcal_left_ignores_argument", [] { return cs.kcal_left(arg("350")); }, u8" zbývá"),
    pieces("kcal_over_ignores_argument", [] { return cs.kcal_over(arg("350")); }, {u8" ", u8"navíc"}),
    exact("onboardingMsgTdeeRevealToughLove", [] { return cs.onboardingMsgTdeeRevealToughLove(-3, arg("Jdeme.")); },
          u8"Váš TDEE je **-3 kalorií/den**. Jdeme."),
    exact("planPreviewNutrition_no_grouping", [] { return cs.planPreviewNutrition(2500, 180, 250, 70); },
          u8"2500 cal/den – B:180g S:250g T:70g"),
    pieces("targetWeightByDate", [] { return cs.targetWeightByDate(arg("70"), arg("kg"), arg("1. 6.")); },
           {u8"70 kg ", u8"1. 6."}),
    pieces("zoneNumber", [] { return cs.zoneNumber(5); }, {u8"Zóna ", u8"5"}),
    pieces("plateau_days_0", [] { return cs.plateau_days(0); }, {u8"Plato", u8"0", u8"d"}),
    pieces("cardDaysCount", [] { return cs.cardDaysCount(7); }, {u8"Dní", u8"7"}),
    pieces("cardPhotosCount", [] { return cs.cardPhotosCount(12); }, {u8"Fotek", u8"12"}),
    pieces("cardTrendPrefix", [] { return cs.cardTrendPrefix(arg("Stabilní")); }, {u8"Vývoj", u8"Stabilní"}),
    // Plain texts whose bytes are easy to lose.
    exact("korvella_nutrition_description_blank_after_break", [] { return cs.korvella_nutrition_description(); },
          u8"V této sekci si můžete vytvořit personalizovaný výživový plán, který se přizpůsobí vašemu tréninku.\n\n "
          u8"Můžete si také sledovat kalorie, bílkoviny, sacharidy a tuky."),
    exact("workout_target_muscles_change_warning", [] { return cs.workout_target_muscles_change_warning(); },
          u8"Váš aktuální trénink obsahuje svaly, které nejsou ve vašem výběru.\n\n Váš trénink bude aktualizován "
          u8"tak, aby odpovídal vašemu výběru. \n\n Chcete pokračovat?"),
    exact("bodyweightOnlyLabel", [] { return cs.bodyweightOnlyLabel(); }, u8"Vlastní váha\nPouze"),
    exact("typeResetToConfirm", [] { return cs.typeResetToConfirm(); }, u8"Pro potvrzení napište RESET"),
    exact("active_workout_session_keeps_english_noun", [] { return cs.active_workout_session(); },
          u8"Aktivní cvičební session"),
    pieces("onboardingMsgGreeting_two_paragraphs", [] { return cs.onboardingMsgGreeting(); },
           {u8"", u8"Budu s tebou na každém kroku.\n\nNejdřív to nejdůležitější", u8"?"}),
    pieces("rankAndXpDialogContent_lines", [] { return cs.rankAndXpDialogContent(); },
           {u8"", u8"\n\nPřepočítat:", u8"\nResetovat:", u8")."})),
    caseName);

INSTANTIATE_TEST_SUITE_P(Slovak, CzechSlovakText, ::testing::Values(
    // Counted forms: 0 takes zero, 1 one; 2 to 4 (few), fractions (many) and
    // 5 or 21 (other) all take the other form, except in years_old.
    exact("daysToNextMilestone_0", [] { return sk.daysToNextMilestone(0, arg("0")); }, u8"0 dní (0) do ďalšieho míľnika"),
    exact("daysToNextMilestone_1", [] { return sk.daysToNextMilestone(1, arg("1")); }, u8"1 deň (1) do ďalšieho míľnika"),
    exact("daysToNextMilestone_2_few", [] { return sk.daysToNextMilestone(2, arg("two")); },
          u8"2 dni (two) do ďalšieho míľnika"),
    exact("daysToNextMilestone_21", [] { return sk.daysToNextMilestone(21, arg("21")); },
          u8"21 dní (21) do ďalšieho míľnika"),
    exact("daysToNextMilestone_1500_no_grouping", [] { return sk.daysToNextMilestone(1500, arg("1 500")); },
          u8"1500 dní (1 500) do ďalšieho míľnika"),
    exact("dayCount_0", [] { return sk.dayCount(0, arg("0")); }, u8"0 dní"),
    exact("dayCount_1", [] { return sk.dayCount(1, arg("1")); }, u8"1 deň"),
    exact("dayCount_3_few", [] { return sk.dayCount(3, arg("3")); }, u8"3 dni"),
    exact("dayCount_5", [] { return sk.dayCount(5, arg("5")); }, u8"5 dní"),
    exact("dayCount_21", [] { return sk.dayCount(21, arg("21")); }, u8"21 dní"),
    exact("years_old_0", [] { return sk.years_old(0, arg("0")); }, u8"0 rokov starý"),
    exact("years_old_1", [] { return sk.years_old(1, arg("1")); }, u8"1 rok starý"),
    exact("years_old_2_few", [] { return sk.years_old(2, arg("2")); }, u8"2 roky starý"),
    exact("years_old_4_few", [] { return sk.years_old(4, arg("4")); }, u8"4 roky starý"),
    exact("years_old_11_other", [] { return sk.years_old(11, arg("11")); }, u8"11 rokov starý"),
    exact("years_old_22_other", [] { return sk.years_old(22, arg("22")); }, u8"22 rokov starý"),
    exact("equipment_count_0", [] { return sk.equipment_count(0, arg("nula")); }, u8"Žiadne vybavenie"),
    exact("number_selected_0", [] { return sk.number_selected(0, arg("0")); }, u8"Žiadny vybratý"),
    exact("number_selected_3", [] { return sk.number_selected(3, arg("3")); }, u8"3 vybraté"),
    exact("personal_records_1", [] { return sk.personal_records_broken_count(1, arg("one")); },
          u8"1 prekonaný osobný rekord"),
    exact("personal_records_21", [] { return sk.personal_records_broken_count(21, arg("21")); },
          u8"21 prekonaných osobných rekordov"),
    exact("importPhotos_0", [] { return sk.importPhotos(0); }, u8"Importovať 0 Fotiek"),
    exact("importPhotos_1", [] { return sk.importPhotos(1); }, u8"Importovať 1 Fotku"),
    exact("importPhotos_3", [] { return sk.importPhotos(3); }, u8"Importovať 3 Fotky"),
    exact("minuteCount_0", [] { return sk.minuteCount(0, arg("0")); }, u8"0 minút"),
    exact("minuteCount_2", [] { return sk.minuteCount(2, arg("2")); }, u8"2 minúty"),
    exact("minuteCount_5", [] { return sk.minuteCount(5, arg("5")); }, u8"5 minút"),
    exact("week_count_3", [] { return sk.week_count(3, arg("3")); }, u8"3 týždne"),
    exact("week_count_7", [] { return sk.week_count(7, arg("7")); }, u8"7 týždňov"),
    exact("lapCount_0", [] { return sk.lapCount(arg("0"), 0.0); }, u8"0 kôl"),
    exact("lapCount_1", [] { return sk.lapCount(arg("1"), 1.0); }, u8"1 kolo"),
    exact("lapCount_1_5_many", [] { return sk.lapCount(arg("1,5"), 1.5); }, u8"1,5 kola"),
    exact("lapCount_2_few", [] { return sk.lapCount(arg("2"), 2.0); }, u8"2 kolá"),
    exact("floorCount_0", [] { return sk.floorCount(arg("0"), 0.0); }, u8"0 poschodí"),
    exact("floorCount_1", [] { return sk.floorCount(arg("1"), 1.0); }, u8"1 poschodie"),
    exact("floorCount_2_5_many", [] { return sk.floorCount(arg("2,5"), 2.5); }, u8"2,5 poschodia"),
    exact("start_streak_1", [] { return sk.start_streak_description_count(1, arg("1")); },
          u8"Dokončite 1 tréning tento týždeň a začnite svoju sériu!"),
    exact("start_streak_3", [] { return sk.start_streak_description_count(3, arg("3")); },
          u8"Dokončite 3 tréningy tento týždeň a začnite svoju sériu!"),
    exact("badgesUnlocked_1_single_form", [] { return sk.badgesUnlocked(1); }, u8"1 odznaky odomknuté"),
    // An empty name leaves the pieces around its place as they are.
    exact("assistant_general_question_empty_name", [] { return sk.assistant_general_question(arg("")); },
          u8"Ahoj , môžem ti dnes pomôcť?"),
    pieces("unauthenticated_chat_message_empty_name", [] { return sk.unauthenticated_chat_message(arg("")); },
           {u8"Aby som ti mohol pomôcť, , budeš", u8"\n\n", u8"protokoly."}),
    exact("get_ready_for_workout_empty_name", [] { return sk.get_ready_for_workout(arg("")); },
          u8", priprav sa na tvoje cvičenie, ktoré je naplánované o 15 minút!"),
    // Whole templates and texts in Slovak quotation marks.
    exact("insightSteadyProgressDesc_quoted", [] { return sk.insightSteadyProgressDesc(arg("Pás"), arg("nízko"), 4); },
          u8"„Pás je neustále nízko pre 4 záznamov za sebou.“"),
    exact("durationFull_quoted", [] { return sk.durationFull(); }, u8"„Plný“"),
    // Messages: texts inserted unchanged, integers never grouped.
    exact("cardXpSummary_two_blanks_around_bullet", [] { return sk.cardXpSummary(1200, 150); },
          u8"1200 XP celkovo  •  150 tento týždeň"),
    exact("cardWeekStreak_no_blank", [] { return sk.cardWeekStreak(4); }, u8"4týždňová séria"),
    exact("badgeCounterOf_past_total", [] { return sk.badgeCounterOf(13, 12); }, u8"13 z 12"),
    exact("onboarding_live_activity_progress_text", [] { return sk.onboarding_live_activity_progress_text(3, 21); },
          u8"3 z 21 krokov dokončených"),
    exact("kcal_over_ignores_argument", [] { return sk.kcal_over(arg("350")); }, u8" nad"),
    exact("kcal_left_ignores_argument", [] { return sk.kcal_left(arg("350")); }, u8" zostáva"),
    exact("planPreviewNutrition_no_grouping", [] { return sk.planPreviewNutrition(2500, 180, 250, 70); },
          u8"2500 cal/deň — B:180g S:250g T:70g"),
    pieces("ageYearsOld", [] { return sk.ageYearsOld(30); }, {u8"", u8"30"}),
    pieces("cardDaysCount", [] { return sk.cardDaysCount(7); }, {u8"Dní", u8"7"}),
    pieces("cardTrendPrefix", [] { return sk.cardTrendPrefix(arg("Stabilný")); }, {u8"Vývoj", u8"Stabilný"}),
    // Plain texts whose bytes are easy to lose.
    exact("drop_set_trailing_blank", [] { return sk.drop_set(); }, u8"Sada spadov "),
    exact("rankAndXpTitle_no_break_space", [] { return sk.rankAndXpTitle(); }, u8"Hodnosť a\u00a0XP"),
    exact("resetRankAndXpTitle_no_break_space", [] { return sk.resetRankAndXpTitle(); }, u8"Obnoviť hodnosť a\u00a0XP"),
    pieces("annotatedProgressPhoto_no_break_space", [] { return sk.annotatedProgressPhoto(); }, {u8"Fotka", u8" s\u00a0", u8""}),
    pieces("bodyTrackingMeasurementsDesc_no_break_space", [] { return sk.bodyTrackingMeasurementsDesc(); },
           {u8"", u8" a\u00a0", u8""}),
    exact("typeResetToConfirm", [] { return sk.typeResetToConfirm(); }, u8"Pre potvrdenie napíšte RESET"),
    pieces("korvella_nutrition_description_blank_after_break", [] { return sk.korvella_nutrition_description(); },
           {u8"", u8".\n\n ", u8"."}),
    pieces("onboardingMsgGreeting_two_paragraphs", [] { return sk.onboardingMsgGreeting(); }, {u8"", u8"\n\n", u8"?"}),
    pieces("rankAndXpDialogContent_lines", [] { return sk.rankAndXpDialogContent(); },
           {u8"", u8"\n\nPrepočítať:", u8"\nResetovať:", u8")."})),
    caseName);

// The watch builds its templates by passing marker texts as the duration
// arguments: every marker must come back once, in the argument order, and the
// six texts use the same unit letters.
TEST(CzechSlovakDurations, WatchMarkersComeBackOnceInOrder) {
    const QString h = u"REPLACE_H_STRING"_s, m = u"REPLACE_M_STRING"_s, s = u"REPLACE_S_STRING"_s;
    EXPECT_EQ(cs.hoursMinutesSeconds(h, m, s), h + u" h "_s + m + u" min "_s + s + u" s"_s);
    EXPECT_EQ(cs.hoursMinutes(h, m), h + u" h "_s + m + u" min"_s);
    EXPECT_EQ(cs.minutesSeconds(m, s), m + u" min "_s + s + u" s"_s);
    EXPECT_EQ(cs.hours(h), h + u" h"_s);
    EXPECT_EQ(cs.minutes(m), m + u" min"_s);
    EXPECT_EQ(cs.seconds(s), s + u" s"_s);
    EXPECT_EQ(cs.minutes(45), cs.minutes(u"45"_s));  // an integer and its digits give the same text
    EXPECT_EQ(cs.timerSeconds(10), u"10 s");
    // Slovak writes the unit right after the number, as its hours text does.
    EXPECT_EQ(sk.hoursMinutesSeconds(h, m, s), h + u"hod "_s + m + u"min "_s + s + u"s"_s);
    EXPECT_EQ(sk.hoursMinutes(h, m), h + u"hod "_s + m + u"min"_s);
    EXPECT_EQ(sk.minutesSeconds(m, s), m + u"min "_s + s + u"s"_s);
    EXPECT_EQ(sk.hours(h), h + u"hod"_s);
    EXPECT_EQ(sk.minutes(m), m + u"min"_s);
    EXPECT_EQ(sk.seconds(s), s + u"s"_s);
    EXPECT_EQ(sk.minutes(45), sk.minutes(u"45"_s));
}

// The goal projection banner holds the message as a function value bound to
// its catalogue; calling it gives what the method gives.
TEST(CzechSlovakMessages, GoalReachDateAsAValue) {
    const auto reach = std::bind_front(&AppLocalizations::goalReachDate, std::cref(cs));
    EXPECT_EQ(reach(u"12. března"_s), cs.goalReachDate(u"12. března"_s));
    EXPECT_EQ(reach(u"12. března"_s), u"Tímto tempem dosáhnete svého cíle do 12. března");
    const auto reachSk = std::bind_front(&AppLocalizations::goalReachDate, std::cref(sk));
    EXPECT_EQ(reachSk(u"12. marca"_s), sk.goalReachDate(u"12. marca"_s));
    EXPECT_EQ(reachSk(u"12. marca"_s), u"Pri tomto tempe dosiahnete svoj cieľ do 12. marca");
}

TEST(CzechSlovakLookup, theLanguageAloneChoosesTheCatalogue) {
    const struct {
        AppLocale locale;
        const char16_t *expected;
    } cases[] = {
        {{u"cs"_s, {}, u"CZ"_s}, u"cs"},
        {{u"cs"_s, {}, u"SK"_s}, u"cs"},
        {{u"cs"_s, {}, u"DE"_s}, u"cs"},
        {{u"cs"_s, {}, {}}, u"cs"},
        {{u"sk"_s, {}, u"SK"_s}, u"sk"},
        {{u"sk"_s, {}, u"CZ"_s}, u"sk"},
        {{u"sk"_s, {}, {}}, u"sk"},
    };
    for (const auto &c : cases) {
        const AppLocalizations catalogue = lookupAppLocalizations(c.locale);
        EXPECT_EQ(catalogue.localeName(), QStringView(c.expected));
        // The catalogue answers in its own language, not from English.
        const AppLocalizations &own = QStringView(c.expected) == u"cs" ? static_cast<const AppLocalizations &>(cs)
                                                                        : static_cast<const AppLocalizations &>(sk);
        EXPECT_EQ(catalogue.cancel(), own.cancel());
        EXPECT_NE(catalogue.cancel(), lookupAppLocalizations({u"en"_s, {}, {}}).cancel());
    }
}

}  // namespace
}  // namespace korvella::czech_slovak_catalogue_test
