// The Danish and Norwegian catalogues through their generated classes: the
// lookup that picks them, their plural choices (Danish counts fractions below 2
// as one, Norwegian only 1), the pieces around counted blocks, empty names, the
// blank before kcal_over and kcal_left, and the watch templates built from the
// duration messages.
#include "catalogue_text_case.h"
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvella::danish_norwegian_catalogue_test {
namespace {

using namespace Qt::StringLiterals;

using catalogue_text_case::exact;
using catalogue_text_case::expectCase;
using catalogue_text_case::holds;
using catalogue_text_case::TextCase;

// The pieces shared by both languages' greetings and templates.
QString greetingWithoutName(const AppLocalizations &l) { return l.assistant_general_question({}); }
QString readyWithoutName(const AppLocalizations &l) { return l.get_ready_for_workout({}); }
QString chatWithoutName(const AppLocalizations &l) { return l.unauthenticated_chat_message({}); }
QString nameResponseWithoutName(const AppLocalizations &l) { return l.onboardingMsgNameResponse({}); }

const TextCase kDanish[] = {
    holds("MilestoneZeroWritesItsDigit", [](const AppLocalizations &l) { return l.daysToNextMilestone(0, u"nul"_s); },
          {u"0 dage ("_s, u"nul"_s, u")"_s}),
    holds("MilestoneOneWritesItsDigit", [](const AppLocalizations &l) { return l.daysToNextMilestone(1, u"én"_s); },
          {u"1 dag ("_s, u"én"_s, u")"_s}),
    holds("MilestoneTwoInsertsTheCount", [](const AppLocalizations &l) { return l.daysToNextMilestone(2, u"to"_s); },
          {u"2 dage ("_s, u"to"_s, u")"_s}),
    holds("MilestoneFive", [](const AppLocalizations &l) { return l.daysToNextMilestone(5, u"5"_s); },
          {u"5 dage (5)"_s}),
    exact("LapsHalfTakesOne", [](const AppLocalizations &l) { return l.lapCount(u"0,5"_s, 0.5); }, u"0,5 omgang"_s),
    exact("LapsOneAndThreeQuartersTakesOne", [](const AppLocalizations &l) { return l.lapCount(u"1,75"_s, 1.75); },
          u"1,75 omgang"_s),
    exact("LapsTwoAndAHalfTakesOther", [](const AppLocalizations &l) { return l.lapCount(u"2,5"_s, 2.5); },
          u"2,5 omgange"_s),
    exact("LapsWholeZeroTakesZero", [](const AppLocalizations &l) { return l.lapCount(u"0"_s, 0.0); }, u"0 omgange"_s),
    exact("FloorsHalfTakesOne", [](const AppLocalizations &l) { return l.floorCount(u"0,5"_s, 0.5); }, u"0,5 etage"_s),
    exact("FloorsWholeOne", [](const AppLocalizations &l) { return l.floorCount(u"1"_s, 1.0); }, u"1 etage"_s),
    exact("ImportPhotosZeroTakesOther", [](const AppLocalizations &l) { return l.importPhotos(0); },
          u"Importér 0 Photos"_s),
    exact("ImportPhotosOne", [](const AppLocalizations &l) { return l.importPhotos(1); }, u"Importér 1 Photo"_s),
    exact("ImportPhotosTwo", [](const AppLocalizations &l) { return l.importPhotos(2); }, u"Importér 2 Photos"_s),
    exact("ImportPhotosThousandUngrouped", [](const AppLocalizations &l) { return l.importPhotos(1000); },
          u"Importér 1000 Photos"_s),
    exact("YearsOldOne", [](const AppLocalizations &l) { return l.years_old(1, u"et"_s); }, u"1 år gammel"_s),
    exact("YearsOldZero", [](const AppLocalizations &l) { return l.years_old(0, u"nul"_s); }, u"0 år gammel"_s),
    exact("YearsOldThirty", [](const AppLocalizations &l) { return l.years_old(30, u"30"_s); }, u"30 år gammel"_s),
    exact("RecordsBrokenZeroIgnoresDisplay",
          [](const AppLocalizations &l) { return l.personal_records_broken_count(0, u"x"_s); },
          u"0 personlige rekorder brudt"_s),
    exact("RecordsBrokenOne", [](const AppLocalizations &l) { return l.personal_records_broken_count(1, u"x"_s); },
          u"1 personlig rekord brudt"_s),
    exact("RecordsBrokenTwo", [](const AppLocalizations &l) { return l.personal_records_broken_count(2, u"2"_s); },
          u"2 personlige rekorder brudt"_s),
    exact("EquipmentZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.equipment_count(0, u"0"_s); },
          u"Intet udstyr"_s),
    exact("SelectedZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.number_selected(0, u"0"_s); },
          u"Ingen valgt"_s),
    exact("DaysZeroInsertsDisplay", [](const AppLocalizations &l) { return l.dayCount(0, u"ingen"_s); },
          u"ingen dage"_s),
    exact("MinutesOneInsertsDisplay", [](const AppLocalizations &l) { return l.minuteCount(1, u"én"_s); },
          u"én minut"_s),
    exact("StepsSameInEveryForm", [](const AppLocalizations &l) { return l.stepCount(1, u"1"_s); }, u"1 trin"_s),
    exact("SetsSameInEveryForm", [](const AppLocalizations &l) { return l.setCount(7, u"7"_s); }, u"7 sæt"_s),
    exact("WeeksOneWritesItsDigit", [](const AppLocalizations &l) { return l.week_count(1, u"x"_s); }, u"1 uge"_s),
    exact("XpSummaryTwoSpacesAroundBullet", [](const AppLocalizations &l) { return l.cardXpSummary(1200, 300); },
          u"1200 XP i alt  •  300 i denne uge"_s),
    exact("DaysTrackedNoSpaceBeforeD", [](const AppLocalizations &l) { return l.cardDaysTracked(5); },
          u"5d registreret"_s),
    exact("PlateauEndsInD", [](const AppLocalizations &l) { return l.plateau_days(4); }, u"Plateau: 4d"_s),
    exact("IntegerUngrouped", [](const AppLocalizations &l) { return l.cardDaysCount(12345); }, u"12345 dage"_s),
    exact("ReadyWithEmptyNameStartsWithComma", readyWithoutName,
          u", gør dig klar til din træning, der er planlagt om 15 minutter!"_s),
    holds("GreetingWithEmptyNameKeepsItsSpace", greetingWithoutName, {u"Hej , "_s}),
    holds("ChatWithEmptyNameKeepsItsSpace", chatWithoutName, {u"dig , "_s, u"\n\n"_s}),
    exact("NameResponseWithEmptyName", nameResponseWithoutName,
          u"Dejligt at møde dig, ! Jeg vil lave en fuldstændig personlig plan til dig.\n\n"
          u"Hvad er det vigtigste, du gerne vil opnå?"_s),
    holds("AnyValueMessageInsertsItsText",
          [](const AppLocalizations &l) { return l.onboarding_body_metrics_assurance(u"Ane"_s); },
          {u" Ane!"_s, u"\n\n"_s, u"\n\n"_s}),
    holds("NutritionShareInsertsName",
          [](const AppLocalizations &l) { return l.onboarding_nutrition_importance_display(u"Ane"_s); },
          {u" Ane!"_s, u"90 %"_s}),
    exact("KcalLeftIgnoresItsArgument", [](const AppLocalizations &l) { return l.kcal_left(u"812"_s); }, u" tilbage"_s),
    exact("KcalOverIgnoresItsArgument", [](const AppLocalizations &l) { return l.kcal_over(u"whatever"_s); },
          u" over"_s),
    exact("WarmupSet", [](const AppLocalizations &l) { return l.warmup_set_count(2); }, u"Opvarmning 2"_s),
    exact("WorkingSet", [](const AppLocalizations &l) { return l.current_set_count(3); }, u"Sæt 3"_s),
    exact("BadgeCounter", [](const AppLocalizations &l) { return l.badgeCounterOf(2, 14); }, u"2 af 14"_s),
    holds("SetupProgress", [](const AppLocalizations &l) { return l.onboarding_live_activity_progress_text(3, 8); },
          {u"3 af 8 "_s, u"trin"_s}),
    holds("MoreEntries", [](const AppLocalizations &l) { return l.plus_x_more(u"4"_s); }, {u"+ 4 "_s, u"..."_s}),
    holds("XpToGoInCapitals", [](const AppLocalizations &l) { return l.xpToGo(250); }, {u"250 XP "_s, u"TILBAGE"_s}),
    exact("NutritionDescriptionKeepsSpaceAfterBreak",
          [](const AppLocalizations &l) { return l.korvella_nutrition_description(); },
          u"I dette afsnit kan du oprette en personlig ernæringsplan, der tilpasser sig din træning.\n\n Du kan "
          u"også spore dine kalorier, proteiner, kulhydrater og fedtstoffer."_s),
    holds("ResetWordToType", [](const AppLocalizations &l) { return l.typeResetToConfirm(); }, {u"RESET"_s}),
    exact("WorkoutSplit", [](const AppLocalizations &l) { return l.planPreviewWorkoutSplit(4, 45); },
          u"4-dages split, 45 min sessioner"_s),
    holds("NutritionPreviewOrder", [](const AppLocalizations &l) { return l.planPreviewNutrition(2100, 160, 210, 70); },
          {u"2100 "_s, u"160g"_s, u"210g"_s, u"70g"_s}),
};

const TextCase kNorwegian[] = {
    holds("MilestoneZeroWritesItsDigit", [](const AppLocalizations &l) { return l.daysToNextMilestone(0, u"null"_s); },
          {u"0 dager ("_s, u"null"_s, u")"_s}),
    holds("MilestoneOneWritesItsDigit", [](const AppLocalizations &l) { return l.daysToNextMilestone(1, u"én"_s); },
          {u"1 dag ("_s, u"én"_s, u")"_s}),
    holds("MilestoneTwoInsertsTheCount", [](const AppLocalizations &l) { return l.daysToNextMilestone(2, u"to"_s); },
          {u"2 dager ("_s, u"to"_s, u")"_s}),
    holds("MilestoneFive", [](const AppLocalizations &l) { return l.daysToNextMilestone(5, u"5"_s); },
          {u"5 dager (5)"_s}),
    exact("LapsHalfTakesOther", [](const AppLocalizations &l) { return l.lapCount(u"0,5"_s, 0.5); }, u"0,5 runder"_s),
    exact("LapsOneAndThreeQuartersTakesOther", [](const AppLocalizations &l) { return l.lapCount(u"1,75"_s, 1.75); },
          u"1,75 runder"_s),
    exact("LapsWholeOne", [](const AppLocalizations &l) { return l.lapCount(u"1"_s, 1.0); }, u"1 runde"_s),
    exact("FloorsHalfTakesOther", [](const AppLocalizations &l) { return l.floorCount(u"0,5"_s, 0.5); },
          u"0,5 etasjer"_s),
    exact("FloorsWholeZeroTakesZero", [](const AppLocalizations &l) { return l.floorCount(u"0"_s, 0.0); },
          u"0 etasjer"_s),
    exact("ImportPhotosZeroTakesOther", [](const AppLocalizations &l) { return l.importPhotos(0); },
          u"Importer 0 Photos"_s),
    exact("ImportPhotosOne", [](const AppLocalizations &l) { return l.importPhotos(1); }, u"Importer 1 Photo"_s),
    exact("ImportPhotosTwo", [](const AppLocalizations &l) { return l.importPhotos(2); }, u"Importer 2 Photos"_s),
    exact("YearsOldOne", [](const AppLocalizations &l) { return l.years_old(1, u"ett"_s); }, u"1 år gammel"_s),
    exact("YearsOldZero", [](const AppLocalizations &l) { return l.years_old(0, u"null"_s); }, u"0 år gammel"_s),
    exact("YearsOldThirty", [](const AppLocalizations &l) { return l.years_old(30, u"30"_s); }, u"30 år gammel"_s),
    exact("RecordsBrokenZeroIgnoresDisplay",
          [](const AppLocalizations &l) { return l.personal_records_broken_count(0, u"x"_s); },
          u"0 personlige rekorder brutt"_s),
    exact("RecordsBrokenOne", [](const AppLocalizations &l) { return l.personal_records_broken_count(1, u"x"_s); },
          u"1 personlig rekord brutt"_s),
    exact("RecordsBrokenTwo", [](const AppLocalizations &l) { return l.personal_records_broken_count(2, u"2"_s); },
          u"2 personlige rekorder brutt"_s),
    exact("EquipmentZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.equipment_count(0, u"0"_s); },
          u"Ingen utstyr"_s),
    exact("SelectedZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.number_selected(0, u"0"_s); },
          u"Ingen valgt"_s),
    exact("RepsZeroInsertsDisplay", [](const AppLocalizations &l) { return l.repCount(0, u"ingen"_s); },
          u"ingen repetisjoner"_s),
    exact("StepsSameInEveryForm", [](const AppLocalizations &l) { return l.stepCount(0, u"0"_s); }, u"0 trinn"_s),
    exact("SetsSameInEveryForm", [](const AppLocalizations &l) { return l.setCount(1, u"1"_s); }, u"1 sett"_s),
    exact("XpSummaryTwoSpacesAroundBullet", [](const AppLocalizations &l) { return l.cardXpSummary(1200, 300); },
          u"1200 XP totalt  •  300 denne uken"_s),
    exact("SavingEndsWithEllipsisCharacter", [](const AppLocalizations &l) { return l.savingCount(2, 5); },
          u"Lagrer 2/5 …"_s),
    exact("PoseNameInGuillemets", [](const AppLocalizations &l) { return l.poseSaved(u"Front"_s); },
          u"«Front» er lagret!"_s),
    exact("ReadyWithEmptyNameStartsWithComma", readyWithoutName,
          u", gjør deg klar for treningen din som er planlagt om 15 minutter!"_s),
    holds("GreetingWithEmptyNameKeepsItsSpace", greetingWithoutName, {u"Hei , "_s}),
    holds("ChatWithEmptyNameKeepsItsSpace", chatWithoutName, {u"deg , "_s, u"\n\n"_s}),
    holds("ReviewsWithEmptyNameKeepsItsSpace",
          [](const AppLocalizations &l) { return l.assistant_app_reviews_message({}); }, {u" !"_s}),
    holds("VisualisationWithEmptyNameKeepsItsSpace",
          [](const AppLocalizations &l) { return l.success_visualization_message(u""_s); },
          {u" !"_s, u" ...\n\n"_s, u"\n\n"_s, u"\n\n"_s}),
    exact("KcalLeftIgnoresItsArgument", [](const AppLocalizations &l) { return l.kcal_left(u"812"_s); }, u" igjen"_s),
    exact("KcalOverIgnoresItsArgument", [](const AppLocalizations &l) { return l.kcal_over(u"whatever"_s); },
          u" over"_s),
    exact("BadgesUnlockedPluralForOne", [](const AppLocalizations &l) { return l.badgesUnlocked(1); },
          u"1 badges låst opp"_s),
    exact("XpToGo", [](const AppLocalizations &l) { return l.xpToGo(250); }, u"250 XP IGJEN"_s),
    exact("XpToNextRankLabel", [](const AppLocalizations &l) { return l.xpToNextRankLabel(u"1 200"_s); },
          u"1 200 XP TIL NESTE RANG"_s),
    exact("WarmupSet", [](const AppLocalizations &l) { return l.warmup_set_count(2); }, u"Oppvarming 2"_s),
    exact("WorkingSet", [](const AppLocalizations &l) { return l.current_set_count(3); }, u"Sett 3"_s),
    exact("WeightGain", [](const AppLocalizations &l) { return l.weight_gain_count(u"+2,5 kg"_s); },
          u"+2,5 kg gevinst"_s),
    exact("WeightLoss", [](const AppLocalizations &l) { return l.weight_lost_count(u"-3 kg"_s); }, u"-3 kg tap"_s),
    exact("WeightLifted", [](const AppLocalizations &l) { return l.weight_lifted_count(u"12 400 kg"_s); },
          u"12 400 kg løftet!"_s),
    exact("WeekCycle", [](const AppLocalizations &l) { return l.week_cycle_count(u"4"_s); }, u"4 ukers syklus"_s),
    exact("BadgeCounter", [](const AppLocalizations &l) { return l.badgeCounterOf(2, 14); }, u"2 av 14"_s),
    exact("SetupProgress", [](const AppLocalizations &l) { return l.onboarding_live_activity_progress_text(3, 8); },
          u"3 av 8 trinn fullført"_s),
    holds("MoreEntries", [](const AppLocalizations &l) { return l.plus_x_more(u"4"_s); }, {u"+ 4 "_s, u"..."_s}),
    exact("AverageAbbreviation", [](const AppLocalizations &l) { return l.avg(); }, u"GJSN"_s),
    exact("AiLabel", [](const AppLocalizations &l) { return l.ai(); }, u"KI"_s),
    holds("ProblemTitleLeadIn", [](const AppLocalizations &l) { return l.prev_first_time_problem(); },
          {u"Problemet: "_s}),
    exact("NutritionPreview", [](const AppLocalizations &l) { return l.planPreviewNutrition(2100, 160, 210, 70); },
          u"2100 cal/dag – P:160g K:210g F:70g"_s),
    holds("ResetWordToType", [](const AppLocalizations &l) { return l.typeResetToConfirm(); }, {u"RESET"_s}),
};

class DanishTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(DanishTexts, Build) { expectCase(AppLocalizationsDa(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, DanishTexts, ::testing::ValuesIn(kDanish),
                         [](const auto &info) { return std::string(info.param.name); });

class NorwegianTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(NorwegianTexts, Build) { expectCase(AppLocalizationsNo(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, NorwegianTexts, ::testing::ValuesIn(kNorwegian),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NordicLookup, DanishForEveryCountryNorwegianOnlyUnderNo) {
    const std::pair<AppLocale, const char16_t *> cases[] = {
        {{u"da"_s, {}, {}}, u"da"},        {{u"da"_s, {}, u"DK"_s}, u"da"}, {{u"da"_s, {}, u"GL"_s}, u"da"},
        {{u"da"_s, {}, u"DE"_s}, u"da"},  {{u"no"_s, {}, u"NO"_s}, u"no"}, {{u"no"_s, {}, {}}, u"no"},
        {{u"no"_s, {}, u"SJ"_s}, u"no"},
    };
    for (const auto &[locale, name] : cases) {
        EXPECT_EQ(lookupAppLocalizations(locale).localeName(), QStringView(name)) << locale.toString().toStdString();
    }
    EXPECT_FALSE(isSupportedLocale({u"nb"_s, {}, u"NO"_s}));
    EXPECT_FALSE(isSupportedLocale({u"nn"_s, {}, u"NO"_s}));
}

// The watch builds its templates by passing marker texts as the duration
// arguments: every marker must come back once, in the argument order.
TEST(NordicDurations, WatchMarkersComeBackOnceInOrder) {
    const QString h = u"REPLACE_H_STRING"_s, m = u"REPLACE_M_STRING"_s, s = u"REPLACE_S_STRING"_s;
    const AppLocalizationsDa da;
    const AppLocalizationsNo no;
    for (const AppLocalizations *l : {static_cast<const AppLocalizations *>(&da), static_cast<const AppLocalizations *>(&no)}) {
        const std::pair<QString, std::vector<QString>> built[] = {
            {l->hoursMinutesSeconds(h, m, s), {h, m, s}},
            {l->hoursMinutes(h, m), {h, m}},
            {l->minutesSeconds(m, s), {m, s}},
            {l->hours(h), {h}},
            {l->minutes(m), {m}},
            {l->seconds(s), {s}},
        };
        for (const auto &[text, markers] : built) {
            qsizetype from = 0;
            for (const QString &marker : markers) {
                EXPECT_EQ(text.count(marker), 1) << l->localeName().toStdString() << ": " << text.toStdString();
                const qsizetype at = text.indexOf(marker);
                EXPECT_GE(at, from) << l->localeName().toStdString() << ": " << text.toStdString();
                from = at;
            }
        }
        EXPECT_EQ(l->minutes(45), l->minutes(u"45"_s));  // an integer and its digits give the same text
    }
    // Both languages write hours with "t" (time / timer) and keep minutes and seconds as m and s.
    EXPECT_EQ(da.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s), u"1t 05m 09s");
    EXPECT_EQ(no.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s), u"1t 05m 09s");
}

// The meal photo chips are recognised by their text, so they must differ from
// each other and from every other chip the coach offers.
TEST(NordicChips, MealPhotoChipsAreDistinct) {
    const AppLocalizationsDa da;
    const AppLocalizationsNo no;
    for (const AppLocalizations *l : {static_cast<const AppLocalizations *>(&da), static_cast<const AppLocalizations *>(&no)}) {
        const QString others[] = {l->calorie_check_chip(), l->whats_todays_workout_chip(), l->adjust_portions_chip(),
                                  l->todays_macros_chip(),  l->daily_briefing_chip(),       l->log_breakfast_chip(),
                                  l->protein_check_chip(),  l->remaining_calories_chip(),   l->tell_me_more_chip()};
        EXPECT_NE(l->snap_meal_chip(), l->snap_another_chip());
        for (const QString &other : others) {
            EXPECT_NE(l->snap_meal_chip(), other);
            EXPECT_NE(l->snap_another_chip(), other);
        }
    }
    EXPECT_EQ(da.snap_meal_chip(), u"Tag et billede af et måltid");
    EXPECT_EQ(no.snap_another_chip(), u"Ta et nytt måltid");
}

}  // namespace
}  // namespace korvella::danish_norwegian_catalogue_test
