// The Russian and Ukrainian catalogues through their generated classes: the
// lookup that picks them for any country, the counted forms under the East
// Slavic plural rule (1, 21, 31, 101 are one; 2 to 4 few; 0, 5 to 20 many;
// fractions other), the one forms that
// print the count so that 21 never reads "1", the pieces around counted blocks,
// empty names, the blanks of kcal_over, kcal_left and the change warning, the
// amounts with their no-break spaces, and the watch templates built from the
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

namespace korvella::russian_ukrainian_catalogue_test {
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

const TextCase kRussian[] = {
    // daysToNextMilestone: 0 zero, 1 and every count ending in 1 but not 11 one,
    // and the one form prints the count ({1}); {2} goes into every form.
    exact("DaysToMilestone0", [](L l) { return l.daysToNextMilestone(0, u"ноль"_s); },
          u"0 дней (ноль) до следующего этапа"_s),
    exact("DaysToMilestone1", [](L l) { return l.daysToNextMilestone(1, u"один"_s); },
          u"1 день (один) до следующего этапа"_s),
    exact("DaysToMilestone7", [](L l) { return l.daysToNextMilestone(7, u"7"_s); }, u"7 дней (7) до следующего этапа"_s),
    exact("DaysToMilestone21PrintsTheCount", [](L l) { return l.daysToNextMilestone(21, u"21"_s); },
          u"21 день (21) до следующего этапа"_s),
    exact("DaysToMilestone22Few", [](L l) { return l.daysToNextMilestone(22, u"22"_s); },
          u"22 дня (22) до следующего этапа"_s),
    exact("DaysToMilestone101PrintsTheCount", [](L l) { return l.daysToNextMilestone(101, u"101"_s); },
          u"101 день (101) до следующего этапа"_s),
    exact("DaysToMilestone111Many", [](L l) { return l.daysToNextMilestone(111, u"111"_s); },
          u"111 дней (111) до следующего этапа"_s),
    exact("DaysToMilestone2500NoGrouping", [](L l) { return l.daysToNextMilestone(2500, u"2 500"_s); },
          u"2500 дней (2 500) до следующего этапа"_s),
    // Forms that print the count: zero and many are one text, one and few their own.
    exact("DayCount0", [](L l) { return l.dayCount(0, u"0"_s); }, u"0 дней"_s),
    exact("DayCount1", [](L l) { return l.dayCount(1, u"1"_s); }, u"1 день"_s),
    exact("DayCount21", [](L l) { return l.dayCount(21, u"21"_s); }, u"21 день"_s),
    exact("DayCount12Many", [](L l) { return l.dayCount(12, u"12"_s); }, u"12 дней"_s),
    exact("DayCount22Few", [](L l) { return l.dayCount(22, u"22"_s); }, u"22 дня"_s),
    exact("SetCount101", [](L l) { return l.setCount(101, u"101"_s); }, u"101 подход"_s),
    exact("SetCount111", [](L l) { return l.setCount(111, u"111"_s); }, u"111 подходов"_s),
    exact("MinuteCount31", [](L l) { return l.minuteCount(31, u"31"_s); }, u"31 минута"_s),
    exact("StartStreak1", [](L l) { return l.start_streak_description_count(1, u"1"_s); },
          u"Выполните 1 тренировку на этой неделе, чтобы начать серию!"_s),
    exact("ContinueStreak3", [](L l) { return l.continue_streak_description_count(3, u"3"_s); },
          u"Выполните ещё 3 тренировки на этой неделе, чтобы продолжить серию!"_s),
    // The one forms that read "1 ..." as given now print the count, so 21
    // shows 21; the exact count 1 reads as before, and zero keeps its fixed text.
    exact("YearsOld0", [](L l) { return l.years_old(0, u"0"_s); }, u"0 лет"_s),
    exact("YearsOld1", [](L l) { return l.years_old(1, u"1"_s); }, u"1 год"_s),
    exact("YearsOld21ShowsTheAge", [](L l) { return l.years_old(21, u"21"_s); }, u"21 год"_s),
    exact("YearsOld22Few", [](L l) { return l.years_old(22, u"22"_s); }, u"22 года"_s),
    exact("WeekCount21", [](L l) { return l.week_count(21, u"21"_s); }, u"21 неделя"_s),
    exact("WeekCount0IgnoresDisplay", [](L l) { return l.week_count(0, u"x"_s); }, u"0 недель"_s),
    exact("DaysPerWeek1", [](L l) { return l.days_per_week_count(1, u"1"_s); }, u"1 день в неделю"_s),
    exact("DaysPerWeek2", [](L l) { return l.days_per_week_count(2, u"2"_s); }, u"2 дня в неделю"_s),
    exact("Equipment0HoldsNoNumber", [](L l) { return l.equipment_count(0, u"0"_s); }, u"Нет оборудования"_s),
    exact("Equipment31", [](L l) { return l.equipment_count(31, u"31"_s); }, u"31 единица оборудования"_s),
    exact("Equipment3", [](L l) { return l.equipment_count(3, u"3"_s); }, u"3 единицы оборудования"_s),
    exact("Selected0HoldsNoNumber", [](L l) { return l.number_selected(0, u"0"_s); }, u"Ничего не выбрано"_s),
    exact("Selected21", [](L l) { return l.number_selected(21, u"21"_s); }, u"21 выбрано"_s),
    exact("RecordsBroken101", [](L l) { return l.personal_records_broken_count(101, u"101"_s); },
          u"101 личный рекорд побит"_s),
    exact("RecordsBroken5", [](L l) { return l.personal_records_broken_count(5, u"5"_s); },
          u"5 личных рекордов побито"_s),
    // The two counted messages written here follow the same pattern.
    holds("ExerciseCount21PrintsTheCount", [](L l) { return l.exercise_count(21, u"21"_s); }, {u"21 упражнение"_s}),
    holds("ExerciseCount5", [](L l) { return l.exercise_count(5, u"5"_s); }, {u"5 упражнений"_s}),
    holds("RecordCount31PrintsTheCount", [](L l) { return l.record_count(31, u"31"_s); }, {u"31 рекорд"_s}),
    // importPhotos: the count between "Импорт" and the word; 0 takes other.
    exact("ImportPhotos0", [](L l) { return l.importPhotos(0); }, u"Импорт 0 Фотографий"_s),
    exact("ImportPhotos1", [](L l) { return l.importPhotos(1); }, u"Импорт 1 Фото"_s),
    exact("ImportPhotos2", [](L l) { return l.importPhotos(2); }, u"Импорт 2 Фотографий"_s),
    exact("ImportPhotos5", [](L l) { return l.importPhotos(5); }, u"Импорт 5 Фотографий"_s),
    exact("ImportPhotos21", [](L l) { return l.importPhotos(21); }, u"Импорт 21 Фото"_s),
    // Laps and floors: the decimal chooses, the display text is printed.
    exact("Laps0", [](L l) { return l.lapCount(u"0"_s, 0.0); }, u"0 кругов"_s),
    exact("Laps1", [](L l) { return l.lapCount(u"1"_s, 1.0); }, u"1 круг"_s),
    exact("Laps1_5Other", [](L l) { return l.lapCount(u"1,5"_s, 1.5); }, u"1,5 круга"_s),
    exact("Laps2_1Other", [](L l) { return l.lapCount(u"2,1"_s, 2.1); }, u"2,1 круга"_s),
    exact("Laps21", [](L l) { return l.lapCount(u"21"_s, 21.0); }, u"21 круг"_s),
    exact("Floors21", [](L l) { return l.floorCount(u"21"_s, 21.0); }, u"21 этаж"_s),
    exact("Floors5", [](L l) { return l.floorCount(u"5"_s, 5.0); }, u"5 этажей"_s),
    // Integer arguments in plain digits, texts as passed.
    exact("BadgesUnlockedFiveDigits", [](L l) { return l.badgesUnlocked(12345); }, u"12345 значков разблокировано"_s),
    exact("BadgeCounterOf1", [](L l) { return l.badgeCounterOf(1, 3); }, u"1 из 3"_s),
    exact("BadgeCounterOf3", [](L l) { return l.badgeCounterOf(3, 12); }, u"3 из 12"_s),
    exact("XpToGo", [](L l) { return l.xpToGo(1500); }, u"Осталось 1500 XP"_s),
    exact("XpSummaryTwoBlanksAroundBullet", [](L l) { return l.cardXpSummary(1200, 150); },
          u"1200 XP всего  •  150 на этой неделе"_s),
    exact("PlanPreviewNutrition", [](L l) { return l.planPreviewNutrition(2500, 180, 250, 70); },
          u"2500 ккал/день — Б:180г У:250г Ж:70г"_s),
    exact("TdeeNegative", [](L l) { return l.onboardingMsgTdeeRevealToughLove(-3, u"Вперед."_s); },
          u"Ваш TDEE составляет **-3 калорий в день**. Вперед."_s),
    exact("KcalOverIgnoresItsArgument", [](L l) { return l.kcal_over(u"350"_s); }, u" сверх"_s),
    exact("KcalLeftKeepsTrailingBlank", [](L l) { return l.kcal_left(u"350"_s); }, u"Осталось "_s),
    exact("CustomPlanKeepsEnglishWord", [](L l) { return l.setupCustomPlanName(u"Анна"_s); }, u"План «Анна Custom»"_s),
    exact("WeekStreakEnglishW", [](L l) { return l.cardWeekStreak(4); }, u"4w серия"_s),
    // An empty name leaves the pieces around its place as they are.
    exact("GeneralQuestionEmptyName", [](L l) { return l.assistant_general_question(u""_s); },
          u"Привет, , могу ли я вам чем-нибудь помочь сегодня?"_s),
    exact("GetReadyEmptyName", [](L l) { return l.get_ready_for_workout(u""_s); },
          u", приготовьтесь к тренировке, запланированной через 15 минут!"_s),
    exact("IntentionEmptyName", [](L l) { return l.assistant_app_intention_question(u""_s); },
          u"Рад познакомиться, ! Что привело вас в приложение?"_s),
    holds("UnauthenticatedEmptyName", [](L l) { return l.unauthenticated_chat_message(u""_s); },
          {u"Чтобы я мог вам помочь, , вам нужно"_s, u"!\n\nЭто помогает"_s}),
    holds("DifficultyEmptyName", [](L l) { return l.workout_plan_difficulty_generation_message(u""_s); },
          {u"Привет, , я помогу тебе"_s}),
    // Plain texts whose bytes are easy to lose.
    exact("ChangeWarningBlanksAroundBreaks", [](L l) { return l.workout_target_muscles_change_warning(); },
          u"Ваша текущая тренировка содержит мышцы, которые исключены из вашего выбора.\n\n Ваша тренировка будет "
          u"обновлена в соответствии с вашим выбором. \n\n Вы хотите продолжить?"_s),
    exact("HealthValue1000NoBreakSpaces", [](L l) { return l.health_value_1000(); }, u"«1\u00a0000\u00a0$»"_s),
    exact("HealthValue10000PlainBlankBeforeDollar", [](L l) { return l.health_value_10000(); }, u"10\u00a0000 $"_s),
    exact("HealthValue1000000NoBreakSpaces", [](L l) { return l.health_value_1000000(); },
          u"«1\u00a0000\u00a0000\u00a0$»"_s),
    exact("Takeout60To80EnDash", [](L l) { return l.takeout_60_80(); }, u"60–80 $"_s),
    exact("FromRankEndsWithGuillemet", [](L l) { return l.fromRank(); }, u"Из «"_s),
    exact("RankGoatAsGiven", [](L l) { return l.rankGoat(); }, u"«Козёл»"_s),
    exact("CooldownAsGiven", [](L l) { return l.cooldown(); }, u"Перезарядка"_s),
    exact("EzBarInEnglish", [](L l) { return l.ez_bar_attachment(); }, u"EZ Bar Cable Attachment"_s),
    exact("BodyweightOnTwoLines", [](L l) { return l.bodyweightOnlyLabel(); }, u"Вес тела\nТолько"_s),
    exact("ResetWordToType", [](L l) { return l.typeResetToConfirm(); }, u"Введите RESET для подтверждения"_s),
    exact("StartingRankWithoutGuillemets", [](L l) { return l.planPreviewStartingRank(); },
          u"Начальный ранг: Новичок (0 XP)"_s),
    // Texts written here: the arguments in place and the structure the screens keep.
    holds("TrendPrefix", [](L l) { return l.cardTrendPrefix(u"рост"_s); }, {u"Тренд"_s, u"рост"_s}),
    holds("PlateauDays0", [](L l) { return l.plateau_days(0); }, {u"0"_s}),
    holds("PredictedOn", [](L l) { return l.predictedOn(u"5 мая"_s); }, {u"5 мая"_s}),
    holds("ZoneNumber", [](L l) { return l.zoneNumber(5); }, {u"Зона"_s, u"5"_s}),
    holds("TimerSeconds", [](L l) { return l.timerSeconds(10); }, {u"10"_s, u"с"_s}),
    holds("DialogContentLines", [](L l) { return l.rankAndXpDialogContent(); },
          {u".\n\nПересчитать:"_s, u"Korvella"_s, u"\nСбросить:"_s}),
    holds("GreetingTwoParagraphs", [](L l) { return l.onboardingMsgGreeting(); }, {u"AI"_s, u"\n\n"_s, u"?"_s}),
    holds("NutritionDescriptionBlankAfterBreak", [](L l) { return l.korvella_nutrition_description(); },
          {u".\n\n "_s}),
};

const TextCase kUkrainian[] = {
    exact("DaysToMilestone0", [](L l) { return l.daysToNextMilestone(0, u"0"_s); },
          u"0 днів (0) до наступного етапу"_s),
    exact("DaysToMilestone1", [](L l) { return l.daysToNextMilestone(1, u"1"_s); },
          u"1 день (1) до наступного етапу"_s),
    exact("DaysToMilestone7", [](L l) { return l.daysToNextMilestone(7, u"сім"_s); },
          u"7 днів (сім) до наступного етапу"_s),
    exact("DaysToMilestone21PrintsTheCount", [](L l) { return l.daysToNextMilestone(21, u"21"_s); },
          u"21 день (21) до наступного етапу"_s),
    exact("DaysToMilestone22Few", [](L l) { return l.daysToNextMilestone(22, u"22"_s); },
          u"22 дні (22) до наступного етапу"_s),
    exact("DaysToMilestone101PrintsTheCount", [](L l) { return l.daysToNextMilestone(101, u"101"_s); },
          u"101 день (101) до наступного етапу"_s),
    exact("DaysToMilestone111Many", [](L l) { return l.daysToNextMilestone(111, u"111"_s); },
          u"111 днів (111) до наступного етапу"_s),
    exact("DayCount0", [](L l) { return l.dayCount(0, u"0"_s); }, u"0 днів"_s),
    exact("DayCount1", [](L l) { return l.dayCount(1, u"1"_s); }, u"1 день"_s),
    exact("DayCount2", [](L l) { return l.dayCount(2, u"2"_s); }, u"2 дні"_s),
    exact("DayCount5", [](L l) { return l.dayCount(5, u"5"_s); }, u"5 днів"_s),
    exact("DayCount11", [](L l) { return l.dayCount(11, u"11"_s); }, u"11 днів"_s),
    exact("DayCount21", [](L l) { return l.dayCount(21, u"21"_s); }, u"21 день"_s),
    exact("DayCount22", [](L l) { return l.dayCount(22, u"22"_s); }, u"22 дні"_s),
    // setCount and repCount: a zero form of their own beside the other form.
    exact("SetCount0", [](L l) { return l.setCount(0, u"0"_s); }, u"0 наборів"_s),
    exact("SetCount1", [](L l) { return l.setCount(1, u"1"_s); }, u"1 набір"_s),
    exact("SetCount2", [](L l) { return l.setCount(2, u"2"_s); }, u"2 набори"_s),
    exact("SetCount5", [](L l) { return l.setCount(5, u"5"_s); }, u"5 наборів"_s),
    exact("SetCount21", [](L l) { return l.setCount(21, u"21"_s); }, u"21 набір"_s),
    exact("RepCount0", [](L l) { return l.repCount(0, u"0"_s); }, u"0 повторень"_s),
    exact("RepCount1", [](L l) { return l.repCount(1, u"1"_s); }, u"1 повтор"_s),
    exact("RepCount2", [](L l) { return l.repCount(2, u"2"_s); }, u"2 повтори"_s),
    exact("RepCount5", [](L l) { return l.repCount(5, u"5"_s); }, u"5 повторів"_s),
    exact("RepCount21", [](L l) { return l.repCount(21, u"21"_s); }, u"21 повтор"_s),
    // years_old: few and many forms as given.
    exact("YearsOld0", [](L l) { return l.years_old(0, u"0"_s); }, u"0 років"_s),
    exact("YearsOld1", [](L l) { return l.years_old(1, u"1"_s); }, u"1 рік"_s),
    exact("YearsOld2Few", [](L l) { return l.years_old(2, u"2"_s); }, u"2 роки"_s),
    exact("YearsOld3Few", [](L l) { return l.years_old(3, u"3"_s); }, u"3 роки"_s),
    exact("YearsOld5Many", [](L l) { return l.years_old(5, u"5"_s); }, u"5 років"_s),
    exact("YearsOld11Many", [](L l) { return l.years_old(11, u"11"_s); }, u"11 років"_s),
    exact("YearsOld12Many", [](L l) { return l.years_old(12, u"12"_s); }, u"12 років"_s),
    exact("YearsOld21ShowsTheAge", [](L l) { return l.years_old(21, u"21"_s); }, u"21 рік"_s),
    exact("YearsOld22Few", [](L l) { return l.years_old(22, u"22"_s); }, u"22 роки"_s),
    exact("YearsOld25Many", [](L l) { return l.years_old(25, u"25"_s); }, u"25 років"_s),
    // The other one forms that print the count.
    exact("ExerciseCount21", [](L l) { return l.exercise_count(21, u"21"_s); }, u"21 вправа"_s),
    exact("ExerciseCount0", [](L l) { return l.exercise_count(0, u"x"_s); }, u"0 вправ"_s),
    exact("RecordCount101", [](L l) { return l.record_count(101, u"101"_s); }, u"101 запис"_s),
    exact("WeekCount31", [](L l) { return l.week_count(31, u"31"_s); }, u"31 тиждень"_s),
    exact("DaysPerWeek21", [](L l) { return l.days_per_week_count(21, u"21"_s); }, u"21 день на тиждень"_s),
    exact("RecordsBroken21", [](L l) { return l.personal_records_broken_count(21, u"21"_s); },
          u"21 побитий особистий рекорд"_s),
    exact("Equipment0HoldsNoNumber", [](L l) { return l.equipment_count(0, u"0"_s); }, u"Немає обладнання"_s),
    exact("Equipment3", [](L l) { return l.equipment_count(3, u"3"_s); }, u"3 одиниці обладнання"_s),
    exact("Equipment21", [](L l) { return l.equipment_count(21, u"21"_s); }, u"21 одиниця обладнання"_s),
    exact("Selected0HoldsNoNumber", [](L l) { return l.number_selected(0, u"0"_s); }, u"Нічого не вибрано"_s),
    exact("Selected3", [](L l) { return l.number_selected(3, u"3"_s); }, u"3 вибрані"_s),
    exact("Selected21", [](L l) { return l.number_selected(21, u"21"_s); }, u"21 вибраний"_s),
    exact("StartStreak0SameWordingAsOne", [](L l) { return l.start_streak_description_count(0, u"0"_s); },
          u"Завершіть 0 тренування цього тижня, щоб почати свій рядок!"_s),
    exact("StartStreak1", [](L l) { return l.start_streak_description_count(1, u"1"_s); },
          u"Завершіть 1 тренування цього тижня, щоб почати свій рядок!"_s),
    exact("StartStreak5", [](L l) { return l.start_streak_description_count(5, u"5"_s); },
          u"Завершіть 5 тренувань цього тижня, щоб почати свій рядок!"_s),
    exact("ContinueStreak1", [](L l) { return l.continue_streak_description_count(1, u"1"_s); },
          u"Завершіть ще 1 тренування цього тижня, щоб продовжити свою серію!"_s),
    exact("ContinueStreak3", [](L l) { return l.continue_streak_description_count(3, u"3"_s); },
          u"Завершіть 3 додаткові тренування цього тижня, щоб продовжити свою серію!"_s),
    exact("ImportPhotos0", [](L l) { return l.importPhotos(0); }, u"Імпорт 0 Фотографій"_s),
    exact("ImportPhotos1", [](L l) { return l.importPhotos(1); }, u"Імпорт 1 Фото"_s),
    exact("ImportPhotos2", [](L l) { return l.importPhotos(2); }, u"Імпорт 2 Фотографії"_s),
    exact("ImportPhotos5", [](L l) { return l.importPhotos(5); }, u"Імпорт 5 Фотографій"_s),
    exact("ImportPhotos21", [](L l) { return l.importPhotos(21); }, u"Імпорт 21 Фото"_s),
    exact("Laps0", [](L l) { return l.lapCount(u"0"_s, 0.0); }, u"0 кола"_s),
    exact("Laps1", [](L l) { return l.lapCount(u"1"_s, 1.0); }, u"1 коло"_s),
    exact("Laps1_5Other", [](L l) { return l.lapCount(u"1,5"_s, 1.5); }, u"1,5 кола"_s),
    exact("Laps2_1Other", [](L l) { return l.lapCount(u"2,1"_s, 2.1); }, u"2,1 кола"_s),
    exact("Laps21", [](L l) { return l.lapCount(u"21"_s, 21.0); }, u"21 коло"_s),
    exact("Floors0", [](L l) { return l.floorCount(u"0"_s, 0.0); }, u"0 поверхів"_s),
    exact("Floors21", [](L l) { return l.floorCount(u"21"_s, 21.0); }, u"21 поверх"_s),
    // A count printed without a block keeps one noun form.
    exact("CardDaysCountOneNounForm", [](L l) { return l.cardDaysCount(5); }, u"5 дні"_s),
    exact("AgeYearsOldOneNounForm", [](L l) { return l.ageYearsOld(1); }, u"1 років"_s),
    exact("BadgesUnlockedFiveDigits", [](L l) { return l.badgesUnlocked(12345); }, u"12345 значків розблоковано"_s),
    exact("BadgeCounterOf1", [](L l) { return l.badgeCounterOf(1, 3); }, u"1 з 3"_s),
    exact("BadgeCounterOf3", [](L l) { return l.badgeCounterOf(3, 12); }, u"3 з 12"_s),
    exact("XpToGo250", [](L l) { return l.xpToGo(250); }, u"250 XP ЗАЛИШИЛОСЯ"_s),
    exact("XpSummaryOneBlankAroundBullet", [](L l) { return l.cardXpSummary(1200, 150); },
          u"1200 XP всього • 150 цього тижня"_s),
    exact("EntriesKeepEnglishWord", [](L l) { return l.nEntries(5); }, u"5 entries"_s),
    exact("KcalOverIgnoresItsArgument", [](L l) { return l.kcal_over(u"350"_s); }, u" понад"_s),
    exact("KcalLeftLeadingBlank", [](L l) { return l.kcal_left(u"350"_s); }, u" залишилося"_s),
    exact("GeneralQuestionEmptyName", [](L l) { return l.assistant_general_question(u""_s); },
          u"Привіт , чим я можу допомогти тобі сьогодні?"_s),
    exact("GetReadyPutsTheNameFirst", [](L l) { return l.get_ready_for_workout(u"Оля"_s); },
          u"Оля, готуйтесь до вашої запланованої тренування через 15 хвилин!"_s),
    exact("NameResponseEmptyName", [](L l) { return l.onboardingMsgNameResponse(u""_s); },
          u"Радий познайомитися, ! Я збираюся створити для вас повністю персоналізований план.\n\n"
          u"Що для вас найголовніше?"_s),
    holds("ReviewsMessageEmptyName", [](L l) { return l.assistant_app_reviews_message(u""_s); },
          {u"Ура! Майже там ! Візьміть"_s}),
    exact("ChangeWarningBlankBeforeSecondBreaks", [](L l) { return l.workout_target_muscles_change_warning(); },
          u"Ваше поточне тренування містить м’язи, які виключені з вашого вибору.\n\nВаше тренування буде "
          u"оновлено відповідно до вашого вибору. \n\nВи хочете продовжити?"_s),
    // Both apostrophes, quote marks and blanks as given.
    exact("VolumeStraightApostrophe", [](L l) { return l.volume(); }, u"Об'єм"_s),
    exact("AiErrorTypographicApostrophe", [](L l) { return l.ai_generic_error_description(); },
          u"Не вдалося зв’язатися з помічником. Повторіть спробу за мить."_s),
    exact("DropSetQuoteAndBlank", [](L l) { return l.drop_set(); }, u"Сет зі зниженням\" "_s),
    exact("ObliquesTrailingBlank", [](L l) { return l.obliques(); }, u"Косі "_s),
    exact("PreacherCurlOneQuote", [](L l) { return l.preacher_curl_machine(); }, u"Машина для згинання рук \"Проповідник"_s),
    exact("SupersetMixedScripts", [](L l) { return l.delete_super_set_message(); },
          u"Ви впевнені, що хочете видалити цей супerset?"_s),
    exact("ThreeMonthsLatinM", [](L l) { return l.threeMonthsShort(); }, u"3M"_s),
    exact("OneMonthCyrillicM", [](L l) { return l.oneMonthShort(); }, u"1М"_s),
    exact("EarlyBirdInGuillemets", [](L l) { return l.badgeEarlyBird(); }, u"«Жайворонок»"_s),
    exact("HealthValue1000DollarFirst", [](L l) { return l.health_value_1000(); }, u"$1 000"_s),
    exact("TakeoutOver100NoBlanks", [](L l) { return l.takeout_over_100(); }, u"100$+"_s),
    exact("TakeoutHryvnias", [](L l) { return l.takeout_40_60(); }, u"40–60 ₴"_s),
    exact("ResetWordToType", [](L l) { return l.typeResetToConfirm(); }, u"Введіть RESET для підтвердження"_s),
    exact("StartingRankWithoutGuillemets", [](L l) { return l.planPreviewStartingRank(); },
          u"Початковий ранг: Новачок (0 XP)"_s),
    holds("DialogContentLines", [](L l) { return l.rankAndXpDialogContent(); },
          {u".\n\nПерерахувати:"_s, u"Korvella"_s, u"\nСкинути:"_s}),
    holds("GreetingTwoParagraphs", [](L l) { return l.onboardingMsgGreeting(); },
          {u"AI фітнес-тренер"_s, u"\n\n"_s, u"?"_s}),
    holds("GenderPromptFormulaInLatin", [](L l) { return l.onboardingMsgGenderPromptDataDriven(); },
          {u"Mifflin-St Jeor"_s}),
    holds("NutritionDescriptionBlankAfterBreak", [](L l) { return l.korvella_nutrition_description(); },
          {u".\n\n "_s}),
};

class RussianTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(RussianTexts, Build) { expectCase(AppLocalizationsRu(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, RussianTexts, ::testing::ValuesIn(kRussian),
                         [](const auto &info) { return std::string(info.param.name); });

class UkrainianTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(UkrainianTexts, Build) { expectCase(AppLocalizationsUk(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, UkrainianTexts, ::testing::ValuesIn(kUkrainian),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RussianUkrainianLookup, AnyCountryGivesTheLanguage) {
    expectLookups({
        {{u"ru"_s, {}, {}}, u"ru"},       {{u"ru"_s, {}, u"RU"_s}, u"ru"}, {{u"ru"_s, {}, u"UA"_s}, u"ru"},
        {{u"ru"_s, {}, u"KZ"_s}, u"ru"},  {{u"ru"_s, u"Cyrl"_s, u"BY"_s}, u"ru"},
        {{u"uk"_s, {}, {}}, u"uk"},       {{u"uk"_s, {}, u"UA"_s}, u"uk"}, {{u"uk"_s, {}, u"RU"_s}, u"uk"},
        {{u"uk"_s, u"Cyrl"_s, u"UA"_s}, u"uk"},
    });
}

// The twelve rank names are twelve different words in each language, so no
// two ranks read alike on the rank-up screen.
TEST(RussianUkrainianRanks, TwelveDistinctNames) {
    const AppLocalizationsRu ru;
    const AppLocalizationsUk uk;
    EXPECT_EQ(rankNames(ru).size(), 12u);
    EXPECT_EQ(rankNames(uk).size(), 12u);
}

// The watch builds its templates by passing marker texts as the duration
// arguments: every marker comes back once, in order, and the six texts of a
// language use the same unit letters.
TEST(RussianUkrainianDurations, WatchMarkersAndUnitLetters) {
    const QString h = u"REPLACE_H_STRING"_s, m = u"REPLACE_M_STRING"_s, s = u"REPLACE_S_STRING"_s;
    const AppLocalizationsRu ru;
    const AppLocalizationsUk uk;
    expectDurationMarkers(ru);
    expectDurationMarkers(uk);
    EXPECT_EQ(ru.hoursMinutesSeconds(h, m, s), h + u" ч "_s + m + u" мин "_s + s + u" с"_s);
    EXPECT_EQ(ru.hoursMinutes(h, m), h + u" ч "_s + m + u" мин"_s);
    EXPECT_EQ(ru.hours(h), h + u" ч"_s);
    EXPECT_EQ(ru.minutes(m), m + u"мин"_s);
    EXPECT_EQ(ru.minutesSeconds(m, s), m + u"м "_s + s + u"с"_s);
    EXPECT_TRUE(ru.seconds(s).endsWith(u"с")) << ru.seconds(s).toStdString();
    EXPECT_EQ(ru.seconds(15), ru.seconds(u"15"_s));  // an integer and its digits give the same text
    EXPECT_EQ(ru.minutes(45), ru.minutes(u"45"_s));
    // Ukrainian writes "год" in hours and "г" in the other two, with no blank before a unit.
    EXPECT_EQ(uk.hoursMinutesSeconds(h, m, s), h + u"г "_s + m + u"хв "_s + s + u"с"_s);
    EXPECT_EQ(uk.hoursMinutes(u"1"_s, u"30"_s), u"1г 30хв");
    EXPECT_EQ(uk.hours(u"2"_s), u"2год");
    EXPECT_EQ(uk.minutes(m), m + u"хв"_s);
    EXPECT_EQ(uk.minutesSeconds(m, s), m + u"хв "_s + s + u"с"_s);
    EXPECT_EQ(uk.seconds(s), s + u"с"_s);
    EXPECT_EQ(uk.timerSeconds(10), u"10с");
}

// The goal projection banner holds the message as a function value bound to
// its catalogue; calling it gives what the method gives.
TEST(RussianUkrainianMessages, GoalReachDateAsAValue) {
    const AppLocalizationsRu ru;
    const AppLocalizationsUk uk;
    const auto reachRu = std::bind_front(&AppLocalizations::goalReachDate, std::cref(ru));
    EXPECT_EQ(reachRu(u"12 марта"_s), ru.goalReachDate(u"12 марта"_s));
    EXPECT_EQ(reachRu(u"12 марта"_s), u"При таких темпах вы достигнете своей цели к 12 марта");
    const auto reachUk = std::bind_front(&AppLocalizations::goalReachDate, std::cref(uk));
    EXPECT_EQ(reachUk(u"12 березня"_s), uk.goalReachDate(u"12 березня"_s));
    EXPECT_EQ(reachUk(u"12 березня"_s), u"За таких темпів ви досягнете своєї мети до 12 березня");
}

}  // namespace
}  // namespace korvella::russian_ukrainian_catalogue_test
