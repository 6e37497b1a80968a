// The Greek and Hungarian catalogues through their generated classes: the lookup
// that picks them for any country, their plural choices (only 1 takes the one
// form, 0 the zero form where there is one), the pieces around counted blocks,
// empty names, the blank before kcal_over and kcal_left, the amount ladders, the
// bound goal-date message and the watch templates built from the duration
// messages.
#include "l10n/app_localizations.h"
#include "l10n/catalogue_text_cases.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace korvella::greek_hungarian_catalogue_test {
namespace {

using namespace Qt::StringLiterals;

using namespace catalogue_text_cases;

const TextCase kGreek[] = {
    exact("DaysZero", [](const AppLocalizations &l) { return l.dayCount(0, u"0"_s); }, u"0 ημέρες"_s),
    exact("DaysOne", [](const AppLocalizations &l) { return l.dayCount(1, u"1"_s); }, u"1 ημέρα"_s),
    exact("DaysTwo", [](const AppLocalizations &l) { return l.dayCount(2, u"2"_s); }, u"2 ημέρες"_s),
    exact("DaysTwentyOneTakesOther", [](const AppLocalizations &l) { return l.dayCount(21, u"21"_s); },
          u"21 ημέρες"_s),
    exact("WeeksOneIgnoresDisplay", [](const AppLocalizations &l) { return l.week_count(1, u"x"_s); },
          u"1 εβδομάδα"_s),
    exact("WeeksZero", [](const AppLocalizations &l) { return l.week_count(0, u"x"_s); }, u"0 εβδομάδες"_s),
    exact("WeeksTwentyOne", [](const AppLocalizations &l) { return l.week_count(21, u"21"_s); }, u"21 εβδομάδες"_s),
    exact("LapsOneAndAHalfTakesOther", [](const AppLocalizations &l) { return l.lapCount(u"1,5"_s, 1.5); },
          u"1,5 γύροι"_s),
    exact("LapsWholeOne", [](const AppLocalizations &l) { return l.lapCount(u"1"_s, 1.0); }, u"1 γύρος"_s),
    exact("LapsWholeZeroTakesZero", [](const AppLocalizations &l) { return l.lapCount(u"0"_s, 0.0); }, u"0 γύροι"_s),
    exact("FloorsHalfTakesOther", [](const AppLocalizations &l) { return l.floorCount(u"0,5"_s, 0.5); },
          u"0,5 ορόφοι"_s),
    exact("ImportPhotosZeroTakesOther", [](const AppLocalizations &l) { return l.importPhotos(0); },
          u"Εισαγωγή 0 Φωτογραφίες"_s),
    exact("ImportPhotosOne", [](const AppLocalizations &l) { return l.importPhotos(1); }, u"Εισαγωγή 1 Φωτογραφία"_s),
    exact("ImportPhotosTwentyOne", [](const AppLocalizations &l) { return l.importPhotos(21); },
          u"Εισαγωγή 21 Φωτογραφίες"_s),
    exact("EquipmentZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.equipment_count(0, u"0"_s); },
          u"Κανένα εξάρτημα"_s),
    exact("EquipmentThree", [](const AppLocalizations &l) { return l.equipment_count(3, u"3"_s); },
          u"3 Εξαρτήματα"_s),
    exact("SelectedZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.number_selected(0, u"0"_s); },
          u"Κανένα Επιλεγμένο"_s),
    exact("SelectedThree", [](const AppLocalizations &l) { return l.number_selected(3, u"3"_s); }, u"3 Επιλεγμένα"_s),
    exact("YearsOldOneRepeatsTheNoun", [](const AppLocalizations &l) { return l.years_old(1, u"1"_s); },
          u"1 χρόνος ετών"_s),
    exact("YearsOldThirtyRepeatsTheNoun", [](const AppLocalizations &l) { return l.years_old(30, u"30"_s); },
          u"30 χρόνια ετών"_s),
    exact("ExercisesZeroSingular", [](const AppLocalizations &l) { return l.exercise_count(0, u"0"_s); },
          u"0 Άσκηση"_s),
    exact("ExercisesOne", [](const AppLocalizations &l) { return l.exercise_count(1, u"1"_s); }, u"1 Άσκηση"_s),
    exact("ExercisesFour", [](const AppLocalizations &l) { return l.exercise_count(4, u"4"_s); }, u"4 Άσκησεις"_s),
    exact("SetsSameInEveryForm", [](const AppLocalizations &l) { return l.setCount(1, u"3"_s); }, u"3 σετ"_s),
    exact("NutritionPreviewUngrouped",
          [](const AppLocalizations &l) { return l.planPreviewNutrition(2150, 160, 200, 70); },
          u"2150 θερμίδες/ημέρα — Π:160g Υ:200g Λ:70g"_s),
    exact("XpSummaryTwoSpacesAroundBullet", [](const AppLocalizations &l) { return l.cardXpSummary(1200, 150); },
          u"1200 XP συνολικά  •  150 αυτή την εβδομάδα"_s),
    exact("HoursMinutesSecondsGreekLetters",
          [](const AppLocalizations &l) { return l.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s); },
          u"1ω 05λ 09δ"_s),
    exact("ReadyWithEmptyNameStartsWithComma", [](const AppLocalizations &l) { return l.get_ready_for_workout({}); },
          u", ετοιμάσου για την προγραμματισμένη προπόνηση σου σε 15 λεπτά!"_s),
    exact("GreetingWithEmptyNameKeepsItsSpace",
          [](const AppLocalizations &l) { return l.assistant_general_question({}); },
          u"Γεια , μπορώ να σε βοηθήσω σήμερα;"_s),
    holds("PlanDifficultyWithEmptyName",
          [](const AppLocalizations &l) { return l.workout_plan_difficulty_generation_message({}); },
          {u"Γεια σου , πρόκειται"_s, u";"_s}),
    holds("PrescriptionEndsCutShort",
          [](const AppLocalizations &l) { return l.onboardingPersonalizedPrescription(u"α"_s, 4, 45); },
          {u"— α —"_s, u" 4 προπονήσεις"_s, u", 45 λεπτά η κα"_s}),
    exact("BadgeCounterOneOfThree", [](const AppLocalizations &l) { return l.badgeCounterOf(1, 3); }, u"1 από 3"_s),
    exact("BadgeCounterThreeOfTwelve", [](const AppLocalizations &l) { return l.badgeCounterOf(3, 12); },
          u"3 από 12"_s),
    exact("SetupProgress", [](const AppLocalizations &l) { return l.onboarding_live_activity_progress_text(3, 12); },
          u"3 από 12 βήματα ολοκληρώθηκε"_s),
    exact("MilestoneZero", [](const AppLocalizations &l) { return l.daysToNextMilestone(0, u"κανένα"_s); },
          u"0 ημέρες (κανένα) μέχρι το επόμενο ορόσημο"_s),
    exact("MilestoneOne", [](const AppLocalizations &l) { return l.daysToNextMilestone(1, u"μία"_s); },
          u"1 ημέρα (μία) μέχρι το επόμενο ορόσημο"_s),
    exact("MilestoneSeven", [](const AppLocalizations &l) { return l.daysToNextMilestone(7, u"επτά"_s); },
          u"7 ημέρες (επτά) μέχρι το επόμενο ορόσημο"_s),
    exact("MilestoneTwentyOne", [](const AppLocalizations &l) { return l.daysToNextMilestone(21, u"21"_s); },
          u"21 ημέρες (21) μέχρι το επόμενο ορόσημο"_s),
    exact("BadgesUnlockedHasNoSingular", [](const AppLocalizations &l) { return l.badgesUnlocked(1); },
          u"1 ξεκλειδωμένα σήματα"_s),
    exact("KcalLeftIgnoresItsArgument", [](const AppLocalizations &l) { return l.kcal_left(u"812"_s); },
          u" απομένουν"_s),
    exact("KcalOverIgnoresItsArgument", [](const AppLocalizations &l) { return l.kcal_over(u"οτιδήποτε"_s); },
          u" πάνω"_s),
    exact("FromRankEndsWithStraightQuote", [](const AppLocalizations &l) { return l.fromRank(); }, u"Από \""_s),
    exact("HeartIsEmojiPresentation", [](const AppLocalizations &l) { return l.made_with_love_by_korvella_team(); },
          u"Φτιαγμένο με \u2764\uFE0F από την ομάδα Korvella"_s),
    exact("EquipmentQuestionEndsWithBlank",
          [](const AppLocalizations &l) { return l.onboarding_equipment_question(); },
          u"Τι εξοπλισμό έχετε διαθέσιμο; "_s),
    exact("ResetWordToType", [](const AppLocalizations &l) { return l.typeResetToConfirm(); },
          u"Πληκτρολογήστε RESET για επιβεβαίωση"_s),
    // Texts we write: their arguments and the pieces the conventions fix.
    holds("TimerSecondsUsesTheSecondsLetter", [](const AppLocalizations &l) { return l.timerSeconds(45); },
          {u"45"_s, u"δ"_s}),
    holds("ChallengeDayOfTotal", [](const AppLocalizations &l) { return l.challenge_day_of_total(3, 28); },
          {u"3"_s, u" από "_s, u"28"_s}),
    holds("XpToNextRankInsertsPoints", [](const AppLocalizations &l) { return l.xpToNextRank(1200); },
          {u"1200 XP"_s, u"κατάταξη"_s}),
    exact("DistanceToGoalArgumentsOnly", [](const AppLocalizations &l) { return l.distanceToGoal(u"4"_s, u"kg"_s); },
          u"4 kg"_s),
    holds("DaysLeftInsertsCount", [](const AppLocalizations &l) { return l.days_left(5); }, {u"5 ημέρες"_s}),
    holds("PlanPreviewGoal", [](const AppLocalizations &l) { return l.planPreviewGoal(u"70 kg"_s); },
          {u"Στόχος: "_s, u"70 kg"_s}),
    holds("ReviewOfFifteenLines", [](const AppLocalizations &l) { return l.review_one_description(); },
          {u".\n"_s}),
    holds("RankDialogBreaks", [](const AppLocalizations &l) { return l.rankAndXpDialogContent(); },
          {u".\n\nΕπαναϋπολογισμός:"_s, u"Korvella"_s, u".\nΕπαναφορά:"_s}),
    holds("GreetingAsksTheNameAfterABlankLine", [](const AppLocalizations &l) { return l.onboardingMsgGreeting(); },
          {u"AI fitness coach"_s, u"\n\n"_s, u";"_s}),
};

const TextCase kHungarian[] = {
    exact("RecordsBrokenOneIgnoresDisplay",
          [](const AppLocalizations &l) { return l.personal_records_broken_count(1, u"x"_s); },
          u"1 Megdöntött személyes rekord"_s),
    exact("RecordsBrokenZero", [](const AppLocalizations &l) { return l.personal_records_broken_count(0, u"x"_s); },
          u"0 Megdöntött személyes rekord"_s),
    exact("RecordsBrokenTwoTakesOther",
          [](const AppLocalizations &l) { return l.personal_records_broken_count(2, u"2"_s); },
          u"2 Megdöntött személyes rekord"_s),
    exact("RecordsBrokenFive", [](const AppLocalizations &l) { return l.personal_records_broken_count(5, u"5"_s); },
          u"5 Megdöntött személyes rekord"_s),
    exact("SelectedZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.number_selected(0, u"0"_s); },
          u"Nincs kijelölve"_s),
    exact("SelectedOneIgnoresDisplay", [](const AppLocalizations &l) { return l.number_selected(1, u"x"_s); },
          u"1 kijelölve"_s),
    exact("SelectedTwo", [](const AppLocalizations &l) { return l.number_selected(2, u"2"_s); }, u"2 kijelölve"_s),
    exact("ImportPhotosZeroTakesOther", [](const AppLocalizations &l) { return l.importPhotos(0); },
          u"Importálás 0 fényképek"_s),
    exact("ImportPhotosOne", [](const AppLocalizations &l) { return l.importPhotos(1); }, u"Importálás 1 fénykép"_s),
    exact("ImportPhotosTwelve", [](const AppLocalizations &l) { return l.importPhotos(12); },
          u"Importálás 12 fényképek"_s),
    exact("FloorsWholeOne", [](const AppLocalizations &l) { return l.floorCount(u"1"_s, 1.0); }, u"1 emelet"_s),
    exact("FloorsWholeZero", [](const AppLocalizations &l) { return l.floorCount(u"0"_s, 0.0); }, u"0 emelet"_s),
    exact("FloorsHalfTakesOther", [](const AppLocalizations &l) { return l.floorCount(u"1,5"_s, 1.5); },
          u"1,5 emeletek"_s),
    exact("FloorsThree", [](const AppLocalizations &l) { return l.floorCount(u"3"_s, 3.0); }, u"3 emeletek"_s),
    exact("LapsSameInEveryForm", [](const AppLocalizations &l) { return l.lapCount(u"1,5"_s, 1.5); }, u"1,5 kör"_s),
    exact("YearsOldZeroRepeatsTheNoun", [](const AppLocalizations &l) { return l.years_old(0, u"x"_s); },
          u"0 év éves"_s),
    exact("YearsOldOneRepeatsTheNoun", [](const AppLocalizations &l) { return l.years_old(1, u"x"_s); },
          u"1 év éves"_s),
    exact("YearsOldThirtyRepeatsTheNoun", [](const AppLocalizations &l) { return l.years_old(30, u"30"_s); },
          u"30 év éves"_s),
    holds("ContinueStreakZeroHasItsOwnForm",
          [](const AppLocalizations &l) { return l.continue_streak_description_count(0, u"3"_s); },
          {u"További 3 edzést"_s}),
    holds("ContinueStreakOne", [](const AppLocalizations &l) { return l.continue_streak_description_count(1, u"1"_s); },
          {u"Végezz még 1 edzést"_s}),
    holds("ContinueStreakTwo", [](const AppLocalizations &l) { return l.continue_streak_description_count(2, u"2"_s); },
          {u"Végezz még 2 edzést"_s}),
    holds("ContinueStreakFive",
          [](const AppLocalizations &l) { return l.continue_streak_description_count(5, u"5"_s); },
          {u"Végezz még 5 edzést"_s}),
    exact("DaysTwoTakesOther", [](const AppLocalizations &l) { return l.dayCount(2, u"2"_s); }, u"2 nap"_s),
    exact("XpSummaryTwoSpacesAroundBullet", [](const AppLocalizations &l) { return l.cardXpSummary(1250, 300); },
          u"1250 XP összesen  •  300 ezen a héten"_s),
    exact("WeekStreakNoBlankAfterNumber", [](const AppLocalizations &l) { return l.cardWeekStreak(3); },
          u"3hét töretlen sorozat"_s),
    exact("MilestoneZeroInEnglish", [](const AppLocalizations &l) { return l.daysToNextMilestone(0, u"nulla"_s); },
          u"0 days (nulla) to next milestone"_s),
    exact("MilestoneOneInEnglish", [](const AppLocalizations &l) { return l.daysToNextMilestone(1, u"egy"_s); },
          u"1 day (egy) to next milestone"_s),
    exact("MilestoneSevenInEnglish", [](const AppLocalizations &l) { return l.daysToNextMilestone(7, u"hét"_s); },
          u"7 days (hét) to next milestone"_s),
    exact("BadgesUnlockedNounStaysSingular", [](const AppLocalizations &l) { return l.badgesUnlocked(5); },
          u"5 jelvény feloldva"_s),
    exact("SetupProgressStepIsAnOrdinal",
          [](const AppLocalizations &l) { return l.onboarding_live_activity_progress_text(3, 12); },
          u"3. lépés a(z) 12 lépésből kész"_s),
    exact("GreetingWithEmptyNameKeepsItsSpace",
          [](const AppLocalizations &l) { return l.assistant_general_question({}); }, u"Hé , segíthetek ma?"_s),
    exact("ReadyWithEmptyNameStartsWithComma", [](const AppLocalizations &l) { return l.get_ready_for_workout({}); },
          u", készülj fel az edzésedre, ami 15 perc múlva kezdődik!"_s),
    exact("KcalLeftHoldsTheUnit", [](const AppLocalizations &l) { return l.kcal_left(u"812"_s); }, u" kcal maradt"_s),
    exact("KcalOverWithoutTheUnit", [](const AppLocalizations &l) { return l.kcal_over(u"bármi"_s); }, u" felett"_s),
    exact("HoursMinutesSecondsNoBlank",
          [](const AppLocalizations &l) { return l.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s); },
          u"1ó 05p 09mp"_s),
    exact("FromRankInHungarianQuotes", [](const AppLocalizations &l) { return l.fromRank(); }, u"„Ettől: ”"_s),
    exact("HeartIsEmojiPresentation", [](const AppLocalizations &l) { return l.made_with_love_by_korvella_team(); },
          u"Készült \u2764\uFE0F a Korvella csapata által"_s),
    exact("ResetWordToType", [](const AppLocalizations &l) { return l.typeResetToConfirm(); },
          u"A megerősítéshez írja be: RESET"_s),
    exact("NameEndingOnTheProductName", [](const AppLocalizations &l) { return l.prev_gave_up_alone_title(); },
          u"A Korvellakel sosem vagy egyedül"_s),
    // Texts we write: their arguments and the pieces the conventions fix.
    holds("BadgeCounterOneOfThree", [](const AppLocalizations &l) { return l.badgeCounterOf(1, 3); },
          {u"1"_s, u"3"_s}),
    holds("BadgeCounterThreeOfTwelve", [](const AppLocalizations &l) { return l.badgeCounterOf(3, 12); },
          {u"3"_s, u"12"_s}),
    holds("TimerSecondsUsesTheSecondsLetters", [](const AppLocalizations &l) { return l.timerSeconds(45); },
          {u"45"_s, u"mp"_s}),
    holds("ZoneNumber", [](const AppLocalizations &l) { return l.zoneNumber(2); }, {u"2"_s, u"zóna"_s}),
    holds("TrendPrefixInsertsItsValue", [](const AppLocalizations &l) { return l.cardTrendPrefix(u"csökkenő"_s); },
          {u": "_s, u"csökkenő"_s}),
    holds("ChallengeDayOfTotal", [](const AppLocalizations &l) { return l.challenge_day_of_total(3, 28); },
          {u"3"_s, u"28"_s}),
    holds("XpToNextRankInsertsPoints", [](const AppLocalizations &l) { return l.xpToNextRank(1200); },
          {u"1200 XP"_s, u"rang"_s}),
    holds("RankDialogBreaks", [](const AppLocalizations &l) { return l.rankAndXpDialogContent(); },
          {u".\n\n"_s, u"Korvella"_s, u"\n"_s}),
    holds("GreetingAsksTheNameAfterABlankLine", [](const AppLocalizations &l) { return l.onboardingMsgGreeting(); },
          {u"\n\n"_s, u"?"_s}),
    holds("NutritionDescriptionKeepsBlankAfterBreak",
          [](const AppLocalizations &l) { return l.korvella_nutrition_description(); }, {u".\n\n "_s}),
};

class GreekTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(GreekTexts, Build) { expectCase(AppLocalizationsEl(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, GreekTexts, ::testing::ValuesIn(kGreek),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GreekTexts, TestimonialHasFifteenLines) {
    EXPECT_EQ(AppLocalizationsEl().review_one_description().split(u'\n').size(), 15);
}

class HungarianTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(HungarianTexts, Build) { expectCase(AppLocalizationsHu(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, HungarianTexts, ::testing::ValuesIn(kHungarian),
                         [](const auto &info) { return std::string(info.param.name); });

// The second piece of the visualisation message writes its accents as combining
// marks; only "pozitív" and "azért" are precomposed. The text stays as written.
TEST(HungarianTexts, VisualisationKeepsItsDecomposedLetters) {
    const QString text = AppLocalizationsHu().success_visualization_message(u"Anna"_s);
    EXPECT_TRUE(text.startsWith(u"Tökéletes, Anna! Most hunyd be"));
    EXPECT_NE(text, text.normalized(QString::NormalizationForm_C));
    EXPECT_TRUE(text.contains(u"Mától"));
    EXPECT_TRUE(text.contains(u"pozitív"));
    EXPECT_TRUE(text.contains(u"azért"));
    EXPECT_TRUE(text.normalized(QString::NormalizationForm_C).contains(u"Mától számítva 90 nap múlva"));
}

// The start-streak message gives one sentence for every count.
TEST(HungarianTexts, StartStreakSameForEveryCount) {
    const AppLocalizationsHu hu;
    const QString expected = u"Végezz el 3 edzést ezen a héten, hogy elkezdődjön a sorozatod!"_s;
    for (qint64 count : {0, 1, 2, 5}) EXPECT_EQ(hu.start_streak_description_count(count, u"3"_s), expected) << count;
}


// Each question's answers read as one ladder: one currency and one number format
// per language (Greek: euros after the amount, thousands by a full stop;
// Hungarian: the amount grouped by a space, then USD).
TEST(GreekHungarianAmounts, LaddersShareCurrencyAndGrouping) {
    const AppLocalizationsEl el;
    const AppLocalizationsHu hu;
    const std::pair<QString, const char16_t *> rows[] = {
        {el.health_value_1000(), u"1.000 €"},           {el.health_value_10000(), u"10.000 €"},
        {el.health_value_1000000(), u"1.000.000 €"},    {el.health_value_over_10000000(), u"10.000.000 €"},
        {el.takeout_30_40(), u"30-40 €"},               {el.takeout_40_60(), u"40-60 €"},
        {el.takeout_60_80(), u"60-80 €"},               {el.takeout_80_100(), u"80-100 €"},
        {el.takeout_over_100(), u"100 €"},              {hu.health_value_1000(), u"1 000 USD"},
        {hu.health_value_10000(), u"10 000 USD"},       {hu.health_value_1000000(), u"1 000 000 USD"},
        {hu.health_value_over_10000000(), u"10 000 000 USD"}, {hu.takeout_30_40(), u"30-40 USD"},
        {hu.takeout_40_60(), u"40-60 USD"},             {hu.takeout_60_80(), u"60-80 USD"},
        {hu.takeout_80_100(), u"80-100 USD"},           {hu.takeout_over_100(), u"100 USD felett"},
    };
    for (const auto &[text, amount] : rows) {
        EXPECT_TRUE(text.contains(QStringView(amount))) << text.toStdString();
        EXPECT_FALSE(text.contains(u'$')) << text.toStdString();
    }
}

// Greek and Hungarian are chosen by their language alone, whatever the country or script.
TEST(GreekHungarianLookup, AnyCountryGivesTheLanguage) {
    const std::pair<AppLocale, const char16_t *> cases[] = {
        {{u"el"_s, {}, {}}, u"el"},       {{u"el"_s, {}, u"GR"_s}, u"el"}, {{u"el"_s, {}, u"CY"_s}, u"el"},
        {{u"el"_s, {}, u"US"_s}, u"el"},  {{u"el"_s, u"Grek"_s, u"GR"_s}, u"el"},
        {{u"hu"_s, {}, {}}, u"hu"},       {{u"hu"_s, {}, u"HU"_s}, u"hu"}, {{u"hu"_s, {}, u"RO"_s}, u"hu"},
        {{u"hu"_s, {}, u"AT"_s}, u"hu"},
    };
    for (const auto &[locale, name] : cases) {
        EXPECT_EQ(lookupAppLocalizations(locale).localeName(), QStringView(name)) << locale.toString().toStdString();
        EXPECT_TRUE(isSupportedLocale(locale)) << locale.toString().toStdString();
    }
}

// A message bound to its catalogue is a function value giving what the call gives.
TEST(GreekHungarianGoalDate, BoundMessageAnswersAsTheCall) {
    const auto reach = std::bind_front(&AppLocalizations::goalReachDate, AppLocalizationsEl());
    EXPECT_EQ(reach(u"12 Μαρτίου"_s), AppLocalizationsEl().goalReachDate(u"12 Μαρτίου"_s));
    EXPECT_EQ(reach(u"12 Μαρτίου"_s), u"Με αυτόν τον ρυθμό, θα φτάσετε στον στόχο σας μέχρι τις 12 Μαρτίου");
    const auto reachHu = std::bind_front(&AppLocalizations::goalReachDate, AppLocalizationsHu());
    EXPECT_EQ(reachHu(u"március 12-ig"_s), AppLocalizationsHu().goalReachDate(u"március 12-ig"_s));
    EXPECT_EQ(reachHu(u"március 12-ig"_s), u"Ezzel a tempóval március 12-ig eléred a célodat");
}

// The watch builds its templates from the duration messages with marker texts.
TEST(GreekHungarianDurations, WatchMarkersComeBackOnceInOrder) {
    expectDurationMarkers(AppLocalizationsEl());
    expectDurationMarkers(AppLocalizationsHu());
    // The duration texts share their unit letters.
    const AppLocalizationsEl el;
    EXPECT_EQ(el.hours(u"2"_s), u"2ω");
    EXPECT_EQ(el.hoursMinutes(u"2"_s, u"30"_s), u"2ω 30λ");
    EXPECT_EQ(el.minutesSeconds(u"4"_s, u"05"_s), u"4λ 05δ");
    EXPECT_EQ(el.seconds(u"9"_s), u"9δ");
    const AppLocalizationsHu hu;
    EXPECT_EQ(hu.hours(u"2"_s), u"2ó");
    EXPECT_EQ(hu.hoursMinutes(u"2"_s, u"30"_s), u"2ó 30p");
    EXPECT_EQ(hu.minutesSeconds(u"4"_s, u"05"_s), u"4p 05mp");
    EXPECT_EQ(hu.seconds(u"9"_s), u"9mp");
}

}  // namespace
}  // namespace korvella::greek_hungarian_catalogue_test
