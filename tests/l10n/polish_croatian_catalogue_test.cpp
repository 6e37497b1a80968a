// The Polish and Croatian catalogues through their generated classes: the
// lookup that picks them for any country, the counted forms under each
// language's plural rule (Polish: only 1 is one, and only years_old tells few
// and many apart from other; Croatian: 1, 21, 31, 101 and fractions ending in 1
// are one, and the one forms print the count so that 21 never reads "1"), the
// pieces around counted blocks, empty names, the blanks of kcal_over,
// kcal_left, the XP summary and the change warning, the quote marks and the
// no-break space the Polish texts keep, and the watch templates built from the
// duration messages.
#include "l10n/catalogue_text_cases.h"
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace korvella::polish_croatian_catalogue_test {
namespace {

using namespace Qt::StringLiterals;

using catalogue_text_cases::exact;
using catalogue_text_cases::expectCase;
using catalogue_text_cases::expectDurationMarkers;
using catalogue_text_cases::expectLookups;
using catalogue_text_cases::rankNames;
using catalogue_text_cases::holds;
using catalogue_text_cases::TextCase;

using L = const AppLocalizations &;

const TextCase kPolish[] = {
    // daysToNextMilestone: 0 zero, 1 one, every other count (few 2, many 5 and
    // 21, 22, 101) the other form, which alone prints {1}; {2} goes in every form.
    exact("DaysToMilestone0", [](L l) { return l.daysToNextMilestone(0, u"zero"_s); },
          u"0 dni (zero) do następnego etapu"_s),
    exact("DaysToMilestone1", [](L l) { return l.daysToNextMilestone(1, u"jeden"_s); },
          u"1 dzień (jeden) do następnego etapu"_s),
    exact("DaysToMilestone2Few", [](L l) { return l.daysToNextMilestone(2, u"2"_s); },
          u"2 dni (2) do następnego etapu"_s),
    exact("DaysToMilestone5Many", [](L l) { return l.daysToNextMilestone(5, u"5"_s); },
          u"5 dni (5) do następnego etapu"_s),
    exact("DaysToMilestone21Many", [](L l) { return l.daysToNextMilestone(21, u"21"_s); },
          u"21 dni (21) do następnego etapu"_s),
    exact("DaysToMilestone101", [](L l) { return l.daysToNextMilestone(101, u"101"_s); },
          u"101 dni (101) do następnego etapu"_s),
    exact("DaysToMilestone2500NoGrouping", [](L l) { return l.daysToNextMilestone(2500, u"2\u00a0500"_s); },
          u"2500 dni (2\u00a0500) do następnego etapu"_s),
    // years_old alone gives few and many forms.
    exact("YearsOld0", [](L l) { return l.years_old(0, u"0"_s); }, u"0 lat"_s),
    exact("YearsOld1", [](L l) { return l.years_old(1, u"1"_s); }, u"1 rok"_s),
    exact("YearsOld2Few", [](L l) { return l.years_old(2, u"2"_s); }, u"2 lata"_s),
    exact("YearsOld5Many", [](L l) { return l.years_old(5, u"5"_s); }, u"5 lat"_s),
    exact("YearsOld12Many", [](L l) { return l.years_old(12, u"12"_s); }, u"12 lat"_s),
    exact("YearsOld21Many", [](L l) { return l.years_old(21, u"21"_s); }, u"21 lat"_s),
    exact("YearsOld22Few", [](L l) { return l.years_old(22, u"22"_s); }, u"22 lata"_s),
    exact("YearsOld25Many", [](L l) { return l.years_old(25, u"25"_s); }, u"25 lat"_s),
    exact("YearsOld102Few", [](L l) { return l.years_old(102, u"102"_s); }, u"102 lata"_s),
    exact("YearsOld112Many", [](L l) { return l.years_old(112, u"112"_s); }, u"112 lat"_s),
    // Every counted message: few for 2 to 4 (22 to 24, not 12 to 14), many for
    // 0, 5 to 21 and the teens.
    exact("SetCount0", [](L l) { return l.setCount(0, u"0"_s); }, u"0 zestawów"_s),
    exact("SetCount1", [](L l) { return l.setCount(1, u"1"_s); }, u"1 zestaw"_s),
    exact("SetCount2", [](L l) { return l.setCount(2, u"2"_s); }, u"2 zestawy"_s),
    exact("SetCount5", [](L l) { return l.setCount(5, u"5"_s); }, u"5 zestawów"_s),
    exact("SetCount12", [](L l) { return l.setCount(12, u"12"_s); }, u"12 zestawów"_s),
    exact("SetCount21", [](L l) { return l.setCount(21, u"21"_s); }, u"21 zestawów"_s),
    exact("StepCount22", [](L l) { return l.stepCount(22, u"22"_s); }, u"22 kroki"_s),
    exact("StartStreak5", [](L l) { return l.start_streak_description_count(5, u"5"_s); },
          u"Ukończ 5 treningów w tym tygodniu, aby rozpocząć serię!"_s),
    exact("StartStreak1", [](L l) { return l.start_streak_description_count(1, u"1"_s); },
          u"Ukończ 1 trening w tym tygodniu, aby rozpocząć serię!"_s),
    exact("MinuteCount2", [](L l) { return l.minuteCount(2, u"2"_s); }, u"2 minuty"_s),
    exact("RepCount21", [](L l) { return l.repCount(21, u"21"_s); }, u"21 powtórzeń"_s),
    exact("RecordCount3", [](L l) { return l.record_count(3, u"3"_s); }, u"3 Rekordy"_s),
    exact("Equipment0HoldsNoNumber", [](L l) { return l.equipment_count(0, u"0"_s); }, u"Brak sprzętu"_s),
    exact("Selected0HoldsNoNumber", [](L l) { return l.number_selected(0, u"0"_s); }, u"Nie wybrano żadnego"_s),
    exact("DaysPerWeek1IgnoresDisplay", [](L l) { return l.days_per_week_count(1, u"jeden"_s); },
          u"1 dzień w tygodniu"_s),
    // importPhotos: the count after "Importuj"; 0 (many) and 21 take other.
    exact("ImportPhotos0", [](L l) { return l.importPhotos(0); }, u"Importuj 0 Zdjęć"_s),
    exact("ImportPhotos1", [](L l) { return l.importPhotos(1); }, u"Importuj 1 Zdjęcie"_s),
    exact("ImportPhotos2", [](L l) { return l.importPhotos(2); }, u"Importuj 2 Zdjęcia"_s),
    exact("ImportPhotos21", [](L l) { return l.importPhotos(21); }, u"Importuj 21 Zdjęć"_s),
    // Laps and floors: the decimal chooses, the display text is printed.
    exact("Laps0", [](L l) { return l.lapCount(u"0"_s, 0.0); }, u"0 okrążeń"_s),
    exact("Laps1", [](L l) { return l.lapCount(u"1"_s, 1.0); }, u"1 okrążenie"_s),
    exact("Laps1_5", [](L l) { return l.lapCount(u"1,5"_s, 1.5); }, u"1,5 okrążenia"_s),
    exact("Laps2_1", [](L l) { return l.lapCount(u"2,1"_s, 2.1); }, u"2,1 okrążenia"_s),
    exact("Floors1", [](L l) { return l.floorCount(u"1"_s, 1.0); }, u"1 piętro"_s),
    exact("Floors2", [](L l) { return l.floorCount(u"2"_s, 2.0); }, u"2 piętra"_s),
    // Integer arguments in plain digits, positions past the total as they come.
    exact("BadgesUnlockedOne", [](L l) { return l.badgesUnlocked(1); }, u"Odblokowano 1 odznak"_s),
    exact("BadgeCounterPastTotal", [](L l) { return l.badgeCounterOf(5, 3); }, u"5 z 3"_s),
    exact("StepsDone", [](L l) { return l.onboarding_live_activity_progress_text(3, 12); },
          u"3 z 12 kroków ukończono"_s),
    exact("XpSummaryTwoBlanksAroundBullet", [](L l) { return l.cardXpSummary(1200, 150); },
          u"1200 XP łącznie  •  150 w tym tygodniu"_s),
    exact("PlanPreviewNutrition", [](L l) { return l.planPreviewNutrition(2500, 180, 250, 70); },
          u"2500 kcal/dzień — B:180g W:250g T:70g"_s),
    exact("TdeeNegative", [](L l) { return l.onboardingMsgTdeeRevealToughLove(-3, u"Do dzieła."_s); },
          u"Twoje TDEE wynosi **-3 kalorii/dzień**. Do dzieła."_s),
    exact("WeekCycleEndsWithTheNumber", [](L l) { return l.week_cycle_count(u"4"_s); }, u"Cykl tygodniowy 4"_s),
    exact("KcalLeftIgnoresItsArgument", [](L l) { return l.kcal_left(u"350"_s); }, u"Pozostało "_s),
    holds("KcalOverLeadingBlank", [](L l) { return l.kcal_over(u"350"_s); }, {u" ponad"_s}),
    exact("CustomPlanInQuoteMarks", [](L l) { return l.setupCustomPlanName(u"Ania"_s); },
          u"„Ania Plan treningowy niestandardowy”"_s),
    exact("UnusualChangeNoBreakSpace", [](L l) { return l.insightUnusualChangeDesc(u"Talia"_s, u"1,5 cm"_s); },
          u"„Talia zmieniło się o\u00a01,5 cm od Twojego ostatniego wpisu. Sprawdź dokładnie swoją technikę "
          u"pomiaru.”"_s),
    // An empty name leaves the pieces around its place as they are.
    exact("GeneralQuestionEmptyName", [](L l) { return l.assistant_general_question(u""_s); },
          u"Hej , czy mogę Ci dzisiaj pomóc?"_s),
    exact("GetReadyEmptyName", [](L l) { return l.get_ready_for_workout(u""_s); },
          u", przygotuj się na zaplanowany trening za 15 minut!"_s),
    exact("IntentionEmptyName", [](L l) { return l.assistant_app_intention_question(u""_s); },
          u"Miło Cię poznać, ! Co Cię sprowadza do aplikacji?"_s),
    holds("UnauthenticatedEmptyName", [](L l) { return l.unauthenticated_chat_message(u""_s); },
          {u"Aby móc Ci pomóc, , musisz"_s, u"!\n\nPomaga mi"_s}),
    holds("DifficultyEmptyName", [](L l) { return l.workout_plan_difficulty_generation_message(u""_s); },
          {u"Hej , pomogę Ci"_s}),
    // Plain texts whose bytes are easy to lose.
    exact("ChangeWarningBlankBeforeSecondBreaks", [](L l) { return l.workout_target_muscles_change_warning(); },
          u"Twój obecny trening zawiera mięśnie, które są wykluczone z Twojego wyboru.\n\nTwój trening zostanie "
          u"zaktualizowany, aby pasował do Twojego wyboru. \n\nCzy chcesz kontynuować?"_s),
    exact("ResetWordToType", [](L l) { return l.typeResetToConfirm(); }, u"Wpisz RESET, aby potwierdzić"_s),
    exact("TimerActiveKeepsEnglishWord", [](L l) { return l.timer_active(); }, u"Timer Aktywny"_s),
    exact("InchesSymbol", [](L l) { return l.inchesSymbol(); }, u"w"_s),
    exact("FeetInchesLabel", [](L l) { return l.feetInchesLabel(); }, u"st/cal"_s),
    exact("BodyweightOnTwoLines", [](L l) { return l.bodyweightOnlyLabel(); }, u"Masa ciała\nTylko"_s),
    exact("WhatsNewKeepsProductName", [](L l) { return l.whatsNewHeaderTitle(); }, u"Co nowego w\nKorvella AI"_s),
    // Texts written here: the pieces they must keep and the structure the screens keep.
    holds("DialogContentLines", [](L l) { return l.rankAndXpDialogContent(); },
          {u".\n\nPrzelicz:"_s, u"Korvella"_s, u".\nReset:"_s}),
    holds("GreetingSecondParagraph", [](L l) { return l.onboardingMsgGreeting(); }, {u"AI"_s, u"\n\nNa początek"_s, u"?"_s}),
    holds("NutritionDescriptionBlankAfterBreak", [](L l) { return l.korvella_nutrition_description(); },
          {u".\n\n Możesz"_s}),
    holds("SupersetOpensWithEnglishWords", [](L l) { return l.super_set_description().left(27); },
          {u"Super set/circuit to zestaw"_s}),
    holds("DashSpelledOut", [](L l) { return l.dash_diet_description(); },
          {u"Dieta DASH (Dietary Approaches to Stop Hypertension)."_s}),
    holds("TrendPrefix", [](L l) { return l.cardTrendPrefix(u"wzrost"_s); }, {u": "_s, u"wzrost"_s}),
    holds("TargetWeightByDate", [](L l) { return l.targetWeightByDate(u"70"_s, u"kg"_s, u"1 maja"_s); },
          {u"70"_s, u"kg"_s, u"1 maja"_s}),
    holds("CardDaysCount", [](L l) { return l.cardDaysCount(5); }, {u"5 dni"_s}),
    holds("InsightsWithAi", [](L l) { return l.insights_with_ai(); }, {u"Korvella AI"_s}),
};

const TextCase kCroatian[] = {
    // dayCount: 21 is one ("21 dan"), 2 and 22 few take other, 11 other.
    exact("DayCount0", [](L l) { return l.dayCount(0, u"0"_s); }, u"0 dana"_s),
    exact("DayCount1", [](L l) { return l.dayCount(1, u"1"_s); }, u"1 dan"_s),
    exact("DayCount2", [](L l) { return l.dayCount(2, u"2"_s); }, u"2 dana"_s),
    exact("DayCount5", [](L l) { return l.dayCount(5, u"5"_s); }, u"5 dana"_s),
    exact("DayCount11", [](L l) { return l.dayCount(11, u"11"_s); }, u"11 dana"_s),
    exact("DayCount21", [](L l) { return l.dayCount(21, u"21"_s); }, u"21 dan"_s),
    exact("DayCount22", [](L l) { return l.dayCount(22, u"22"_s); }, u"22 dana"_s),
    // importPhotos: 0 takes other, 21 one.
    exact("ImportPhotos0", [](L l) { return l.importPhotos(0); }, u"Uvezi 0 fotografija"_s),
    exact("ImportPhotos1", [](L l) { return l.importPhotos(1); }, u"Uvezi 1 fotografiju"_s),
    exact("ImportPhotos2", [](L l) { return l.importPhotos(2); }, u"Uvezi 2 fotografije"_s),
    exact("ImportPhotos5", [](L l) { return l.importPhotos(5); }, u"Uvezi 5 fotografija"_s),
    exact("ImportPhotos21", [](L l) { return l.importPhotos(21); }, u"Uvezi 21 fotografiju"_s),
    // daysToNextMilestone: the one form prints {1}, so 21 and 101 show their count.
    exact("DaysToMilestone0", [](L l) { return l.daysToNextMilestone(0, u"nula"_s); },
          u"0 dana (nula) do sljedeće prekretnice"_s),
    exact("DaysToMilestone1", [](L l) { return l.daysToNextMilestone(1, u"jedan"_s); },
          u"1 dan (jedan) do sljedeće prekretnice"_s),
    exact("DaysToMilestone11", [](L l) { return l.daysToNextMilestone(11, u"11"_s); },
          u"11 dana (11) do sljedeće prekretnice"_s),
    exact("DaysToMilestone21ShowsTheCount", [](L l) { return l.daysToNextMilestone(21, u"21"_s); },
          u"21 dan (21) do sljedeće prekretnice"_s),
    exact("DaysToMilestone22", [](L l) { return l.daysToNextMilestone(22, u"22"_s); },
          u"22 dana (22) do sljedeće prekretnice"_s),
    exact("DaysToMilestone101ShowsTheCount", [](L l) { return l.daysToNextMilestone(101, u"101"_s); },
          u"101 dan (101) do sljedeće prekretnice"_s),
    exact("DaysToMilestone111", [](L l) { return l.daysToNextMilestone(111, u"111"_s); },
          u"111 dana (111) do sljedeće prekretnice"_s),
    // The other one forms given with a fixed "1" print the count too.
    exact("ExerciseCount0", [](L l) { return l.exercise_count(0, u"x"_s); }, u"0 vježbi"_s),
    exact("ExerciseCount1", [](L l) { return l.exercise_count(1, u"1"_s); }, u"1 vježba"_s),
    exact("ExerciseCount2", [](L l) { return l.exercise_count(2, u"2"_s); }, u"2 vježbe"_s),
    exact("ExerciseCount21", [](L l) { return l.exercise_count(21, u"21"_s); }, u"21 vježba"_s),
    exact("Equipment0HoldsNoNumber", [](L l) { return l.equipment_count(0, u"0"_s); }, u"Nema opreme"_s),
    exact("Equipment3", [](L l) { return l.equipment_count(3, u"3"_s); }, u"3 komada opreme"_s),
    exact("Equipment21", [](L l) { return l.equipment_count(21, u"21"_s); }, u"21 komad opreme"_s),
    exact("Selected0HoldsNoNumber", [](L l) { return l.number_selected(0, u"0"_s); }, u"Nijedan odabran"_s),
    exact("Selected3", [](L l) { return l.number_selected(3, u"3"_s); }, u"3 odabrana"_s),
    exact("Selected31", [](L l) { return l.number_selected(31, u"31"_s); }, u"31 odabran"_s),
    exact("YearsOld1", [](L l) { return l.years_old(1, u"1"_s); }, u"1 godina"_s),
    exact("YearsOld5", [](L l) { return l.years_old(5, u"5"_s); }, u"5 godina"_s),
    exact("YearsOld21", [](L l) { return l.years_old(21, u"21"_s); }, u"21 godina"_s),
    exact("WeekCount31", [](L l) { return l.week_count(31, u"31"_s); }, u"31 tjedan"_s),
    exact("DaysPerWeek21", [](L l) { return l.days_per_week_count(21, u"21"_s); }, u"21 dan u tjednu"_s),
    exact("RecordsBroken101", [](L l) { return l.personal_records_broken_count(101, u"101"_s); },
          u"101 oboren osobni rekord"_s),
    exact("RecordCount21", [](L l) { return l.record_count(21, u"21"_s); }, u"21 Rekord"_s),
    exact("RecordCount5", [](L l) { return l.record_count(5, u"5"_s); }, u"5 Rekorda"_s),
    // minuteCount gives one text for every count.
    exact("MinuteCount0", [](L l) { return l.minuteCount(0, u"0"_s); }, u"0 minuta"_s),
    exact("MinuteCount21", [](L l) { return l.minuteCount(21, u"21"_s); }, u"21 minuta"_s),
    // Laps and floors: 1.0 one, 2.1 one (its fraction digit ends in 1), 2.0 and 2.3
    // few (2.3's fraction digit is 3), 1.5 other.
    exact("Laps0", [](L l) { return l.lapCount(u"0"_s, 0.0); }, u"0 krugova"_s),
    exact("Laps1", [](L l) { return l.lapCount(u"1"_s, 1.0); }, u"1 krug"_s),
    exact("Laps2", [](L l) { return l.lapCount(u"2"_s, 2.0); }, u"2 kruga"_s),
    exact("Laps1_5", [](L l) { return l.lapCount(u"1,5"_s, 1.5); }, u"1,5 krugova"_s),
    exact("Laps2_1One", [](L l) { return l.lapCount(u"2,1"_s, 2.1); }, u"2,1 krug"_s),
    exact("Laps2_3", [](L l) { return l.lapCount(u"2,3"_s, 2.3); }, u"2,3 kruga"_s),
    exact("Floors2_1One", [](L l) { return l.floorCount(u"2,1"_s, 2.1); }, u"2,1 kat"_s),
    exact("Floors1_5", [](L l) { return l.floorCount(u"1,5"_s, 1.5); }, u"1,5 katova"_s),
    // Numbers run into words, the bullet's blanks, integers ungrouped.
    exact("WeekStreakNoBlank", [](L l) { return l.cardWeekStreak(3); }, u"3tjedni niz"_s),
    exact("HoursNoBlank", [](L l) { return l.hours(u"2"_s); }, u"2sat"_s),
    exact("XpSummaryTwoBlanksAroundBullet", [](L l) { return l.cardXpSummary(1200, 150); },
          u"1200 XP ukupno  •  150 ovaj tjedan"_s),
    exact("BadgeCounterOf", [](L l) { return l.badgeCounterOf(3, 12); }, u"3 od 12"_s),
    exact("BadgesUnlocked2500", [](L l) { return l.badgesUnlocked(2500); }, u"2500 otključanih znački"_s),
    exact("XpToGoNegative", [](L l) { return l.xpToGo(-3); }, u"-3 XP DO CILJA"_s),
    exact("KcalOverLeadingBlank", [](L l) { return l.kcal_over(u"350"_s); }, u" više"_s),
    exact("KcalLeftLeadingBlank", [](L l) { return l.kcal_left(u"350"_s); }, u" preostalo"_s),
    // An empty name leaves the pieces around its place as they are.
    exact("GeneralQuestionEmptyName", [](L l) { return l.assistant_general_question(u""_s); },
          u"Hej , mogu li vam danas pomoći?"_s),
    exact("GetReadyEmptyName", [](L l) { return l.get_ready_for_workout(u""_s); },
          u", pripremi se za svoj trening zakazan za 15 minuta!"_s),
    exact("IntentionEmptyName", [](L l) { return l.assistant_app_intention_question(u""_s); },
          u"Drago mi je upoznati te, ! Što te dovelo na aplikaciju?"_s),
    exact("NameResponseBlankLine", [](L l) { return l.onboardingMsgNameResponse(u"Ana"_s); },
          u"Drago mi je što sam te upoznao, Ana! Izradit ću ti potpuno personalizirani plan.\n\n"
          u"Koja je najvažnija stvar koju želiš postići?"_s),
    holds("DifficultyEmptyName", [](L l) { return l.workout_plan_difficulty_generation_message(u""_s); },
          {u"Hej , pomoći ću ti"_s}),
    // Plain texts whose bytes are easy to lose.
    exact("FromRankEndsWithStraightQuote", [](L l) { return l.fromRank(); }, u"Od \""_s),
    exact("InchesInQuotes", [](L l) { return l.inchesAbbreviation(); }, u"u\"in\""_s),
    exact("HealthValue10000FullStops", [](L l) { return l.health_value_10000(); }, u"10.000 USD"_s),
    exact("ResetWordToType", [](L l) { return l.typeResetToConfirm(); }, u"Upišite RESET za potvrdu"_s),
    exact("ChangeWarningBlankBeforeSecondBreaks", [](L l) { return l.workout_target_muscles_change_warning(); },
          u"Vaš trenutni trening sadrži mišiće koji su isključeni iz vašeg odabira.\n\nVaš trening će biti "
          u"ažuriran kako bi odgovarao vašem odabiru. \n\nŽelite li nastaviti?"_s),
    exact("GaveUpAloneCaseEnding", [](L l) { return l.prev_gave_up_alone_title(); }, u"S Korvellaom niste sami"_s),
    // Texts written here: the pieces they must keep and the structure the screens keep.
    holds("DialogContentLines", [](L l) { return l.rankAndXpDialogContent(); },
          {u".\n\nPonovno izračunaj:"_s, u"Korvella"_s, u".\nResetiraj:"_s}),
    holds("GreetingTwoParagraphs", [](L l) { return l.onboardingMsgGreeting(); }, {u"AI"_s, u"\n\n"_s, u"?"_s}),
    holds("NutritionDescriptionBlankAfterBreak", [](L l) { return l.korvella_nutrition_description(); },
          {u".\n\n "_s}),
    holds("ZoneNumber", [](L l) { return l.zoneNumber(5); }, {u"Zona"_s, u"5"_s}),
    holds("TrendPrefix", [](L l) { return l.cardTrendPrefix(u"rast"_s); }, {u": "_s, u"rast"_s}),
    holds("TargetWeightByDate", [](L l) { return l.targetWeightByDate(u"70"_s, u"kg"_s, u"1. svibnja"_s); },
          {u"70"_s, u"kg"_s, u"1. svibnja"_s}),
};

class PolishTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(PolishTexts, Build) { expectCase(AppLocalizationsPl(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, PolishTexts, ::testing::ValuesIn(kPolish),
                         [](const auto &info) { return std::string(info.param.name); });

class CroatianTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(CroatianTexts, Build) { expectCase(AppLocalizationsHr(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, CroatianTexts, ::testing::ValuesIn(kCroatian),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PolishCroatianLookup, AnyCountryGivesTheLanguage) {
    const std::initializer_list<std::pair<AppLocale, const char16_t *>> cases = {
        {{u"pl"_s, {}, {}}, u"pl"},       {{u"pl"_s, {}, u"PL"_s}, u"pl"}, {{u"pl"_s, {}, u"DE"_s}, u"pl"},
        {{u"pl"_s, {}, u"US"_s}, u"pl"},  {{u"pl"_s, u"Latn"_s, u"PL"_s}, u"pl"},
        {{u"hr"_s, {}, {}}, u"hr"},       {{u"hr"_s, {}, u"HR"_s}, u"hr"}, {{u"hr"_s, {}, u"BA"_s}, u"hr"},
        {{u"hr"_s, u"Latn"_s, u"RS"_s}, u"hr"},
    };
    expectLookups(cases);
    // Plural forms follow the catalogue's language whatever the country.
    const AppLocalizationsEn en;
    for (const auto &[locale, name] : cases) {
        EXPECT_NE(lookupAppLocalizations(locale).dayCount(21, u"21"_s), en.dayCount(21, u"21"_s))
            << locale.toString().toStdString();
    }
}

// The twelve rank names are twelve different words in each language, so no
// two ranks read alike on the rank-up screen.
TEST(PolishCroatianRanks, TwelveDistinctNames) {
    const AppLocalizationsPl pl;
    const AppLocalizationsHr hr;
    EXPECT_EQ(rankNames(pl).size(), 12u);
    EXPECT_EQ(rankNames(hr).size(), 12u);
}

// The watch builds its templates by passing marker texts as the duration
// arguments: every marker comes back once, in order, and the six texts of a
// language use the same unit letters.
TEST(PolishCroatianDurations, WatchMarkersAndUnitLetters) {
    const QString h = u"REPLACE_H_STRING"_s, m = u"REPLACE_M_STRING"_s, s = u"REPLACE_S_STRING"_s;
    const AppLocalizationsPl pl;
    const AppLocalizationsHr hr;
    expectDurationMarkers(pl);
    expectDurationMarkers(hr);
    // Polish writes "godz" in hours and "g" in the two compound texts, no blank before a unit.
    EXPECT_EQ(pl.hoursMinutesSeconds(h, m, s), h + u"g "_s + m + u"m "_s + s + u"s"_s);
    EXPECT_EQ(pl.hoursMinutes(u"1"_s, u"30"_s), u"1g 30m");
    EXPECT_EQ(pl.hours(u"2"_s), u"2godz");
    EXPECT_EQ(pl.minutesSeconds(m, s), m + u"m "_s + s + u"s"_s);
    EXPECT_EQ(pl.minutes(m), m + u"min"_s);
    EXPECT_EQ(pl.seconds(s), s + u"s"_s);
    EXPECT_EQ(pl.timerSeconds(10), u"10s");
    EXPECT_EQ(pl.seconds(15), pl.seconds(u"15"_s));  // an integer and its digits give the same text
    EXPECT_EQ(pl.minutes(45), pl.minutes(u"45"_s));
    // Croatian writes "sat", "min" and "s" in all six.
    EXPECT_EQ(hr.hoursMinutesSeconds(h, m, s), h + u"sat "_s + m + u"min "_s + s + u"s"_s);
    EXPECT_EQ(hr.hoursMinutes(h, m), h + u"sat "_s + m + u"min"_s);
    EXPECT_EQ(hr.minutesSeconds(m, s), m + u"min "_s + s + u"s"_s);
    EXPECT_EQ(hr.minutes(m), m + u"min"_s);
    EXPECT_EQ(hr.seconds(s), s + u"s"_s);
    EXPECT_EQ(hr.timerSeconds(10), u"10s");
    EXPECT_EQ(hr.seconds(15), hr.seconds(u"15"_s));
}

// The goal projection banner holds the message as a function value bound to
// its catalogue; calling it gives what the method gives.
TEST(PolishCroatianMessages, GoalReachDateAsAValue) {
    const AppLocalizationsPl pl;
    const AppLocalizationsHr hr;
    const auto reachPl = std::bind_front(&AppLocalizations::goalReachDate, std::cref(pl));
    EXPECT_EQ(reachPl(u"12 marca"_s), pl.goalReachDate(u"12 marca"_s));
    EXPECT_EQ(reachPl(u"12 marca"_s), u"W tym tempie osiągniesz swój cel do 12 marca");
    const auto reachHr = std::bind_front(&AppLocalizations::goalReachDate, std::cref(hr));
    EXPECT_EQ(reachHr(u"12. ožujka"_s), hr.goalReachDate(u"12. ožujka"_s));
    EXPECT_EQ(reachHr(u"12. ožujka"_s), u"Ovako, dostići ćete svoj cilj do 12. ožujka");
}

}  // namespace
}  // namespace korvella::polish_croatian_catalogue_test
