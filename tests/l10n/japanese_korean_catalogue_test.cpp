// The Japanese and Korean catalogues through their generated classes: the lookup
// that picks them for any country, their plural choices (only exactly 0 and 1
// take the zero and one forms; 2, 21 and fractions take the other form), the
// display text that lapCount and floorCount show, the forms that hold no number,
// empty names, the blank that opens kcal_over and kcal_left, the title line
// breaks, the bound goal-date message and the watch templates built from the
// duration messages.
#include "l10n/app_localizations.h"
#include "l10n/catalogue_text_cases.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace korvella::japanese_korean_catalogue_test {
namespace {

using namespace Qt::StringLiterals;

using namespace catalogue_text_cases;

const TextCase kJapanese[] = {
    exact("RecordsZero", [](const AppLocalizations &l) { return l.record_count(0, u"x"_s); }, u"0件の記録"_s),
    exact("RecordsOne", [](const AppLocalizations &l) { return l.record_count(1, u"x"_s); }, u"1件の記録"_s),
    exact("RecordsTwo", [](const AppLocalizations &l) { return l.record_count(2, u"2"_s); }, u"2件の記録"_s),
    exact("RecordsThirtySeven", [](const AppLocalizations &l) { return l.record_count(37, u"37"_s); },
          u"37件の記録"_s),
    exact("EquipmentZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.equipment_count(0, u"x"_s); },
          u"設備なし"_s),
    exact("EquipmentOneHoldsItsOwnDigit", [](const AppLocalizations &l) { return l.equipment_count(1, u"x"_s); },
          u"設備1つ"_s),
    exact("EquipmentTwentyOne", [](const AppLocalizations &l) { return l.equipment_count(21, u"21"_s); },
          u"21つの設備"_s),
    exact("SelectedZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.number_selected(0, u"x"_s); },
          u"選択なし"_s),
    exact("SelectedOne", [](const AppLocalizations &l) { return l.number_selected(1, u"x"_s); }, u"1つ選択"_s),
    exact("SelectedTwo", [](const AppLocalizations &l) { return l.number_selected(2, u"2"_s); }, u"2つ選択"_s),
    exact("ContinueStreakZeroSaysAtLeast",
          [](const AppLocalizations &l) { return l.continue_streak_description_count(0, u"3"_s); },
          u"今週、3 回以上のワークアウトを完了し、連続記録を続けてください!"_s),
    exact("ContinueStreakOneHasNoAtLeast",
          [](const AppLocalizations &l) { return l.continue_streak_description_count(1, u"1"_s); },
          u"今週、1 回のワークアウトを完了し、連続記録を続けてください!"_s),
    exact("ContinueStreakTwentyOneSaysAtLeast",
          [](const AppLocalizations &l) { return l.continue_streak_description_count(21, u"21"_s); },
          u"今週、21 回以上のワークアウトを完了し、連続記録を続けてください!"_s),
    exact("MilestoneSevenTakesOther", [](const AppLocalizations &l) { return l.daysToNextMilestone(7, u"3月12日"_s); },
          u"次のマイルストーンまであと7日（3月12日）"_s),
    exact("MilestoneOne", [](const AppLocalizations &l) { return l.daysToNextMilestone(1, u"明日"_s); },
          u"次のマイルストーンまであと1日（明日）"_s),
    exact("LapsWholeOneShowsDisplay", [](const AppLocalizations &l) { return l.lapCount(u"1.0"_s, 1.0); },
          u"1.0 ラップ"_s),
    exact("LapsFractionShowsDisplay", [](const AppLocalizations &l) { return l.lapCount(u"2.5"_s, 2.5); },
          u"2.5 ラップ"_s),
    exact("FloorsWholeOneShowsDisplay", [](const AppLocalizations &l) { return l.floorCount(u"1"_s, 1.0); },
          u"1階"_s),
    exact("FloorsFractionShowsDisplay", [](const AppLocalizations &l) { return l.floorCount(u"2.5"_s, 2.5); },
          u"2.5階"_s),
    exact("YearsOldZero", [](const AppLocalizations &l) { return l.years_old(0, u"x"_s); }, u"0歳"_s),
    exact("YearsOldOne", [](const AppLocalizations &l) { return l.years_old(1, u"x"_s); }, u"1歳"_s),
    exact("YearsOldTwentyOne", [](const AppLocalizations &l) { return l.years_old(21, u"21"_s); }, u"21歳"_s),
    exact("WeeksZero", [](const AppLocalizations &l) { return l.week_count(0, u"x"_s); }, u"0週間"_s),
    exact("WeeksTwo", [](const AppLocalizations &l) { return l.week_count(2, u"2"_s); }, u"2週間"_s),
    exact("DaysPerWeekOne", [](const AppLocalizations &l) { return l.days_per_week_count(1, u"x"_s); }, u"週に1日"_s),
    exact("DaysPerWeekTwentyOne", [](const AppLocalizations &l) { return l.days_per_week_count(21, u"21"_s); },
          u"週に21日"_s),
    exact("ExercisesZero", [](const AppLocalizations &l) { return l.exercise_count(0, u"x"_s); },
          u"0つのエクササイズ"_s),
    exact("ExercisesTwentyOne", [](const AppLocalizations &l) { return l.exercise_count(21, u"21"_s); },
          u"21つのエクササイズ"_s),
    exact("RecordsBrokenOne", [](const AppLocalizations &l) { return l.personal_records_broken_count(1, u"x"_s); },
          u"1 個の個人記録を破った"_s),
    exact("RecordsBrokenTwo", [](const AppLocalizations &l) { return l.personal_records_broken_count(2, u"2"_s); },
          u"2 個の個人記録を破った"_s),
    exact("DaysAlikeAtZero", [](const AppLocalizations &l) { return l.dayCount(0, u"0"_s); }, u"0日"_s),
    exact("DaysAlikeAtTwentyOne", [](const AppLocalizations &l) { return l.dayCount(21, u"21"_s); }, u"21日"_s),
    exact("RepsAlikeAtOne", [](const AppLocalizations &l) { return l.repCount(1, u"1"_s); }, u"1回"_s),
    exact("SetsAlikeAtTwo", [](const AppLocalizations &l) { return l.setCount(2, u"2"_s); }, u"2 セット"_s),
    exact("StepsAlikeAtTwentyOne", [](const AppLocalizations &l) { return l.stepCount(21, u"21"_s); },
          u"21 ステップ"_s),
    exact("MinutesAlikeAtZero", [](const AppLocalizations &l) { return l.minuteCount(0, u"0"_s); }, u"0 分"_s),
    exact("StartStreakSameForEveryCount",
          [](const AppLocalizations &l) { return l.start_streak_description_count(1, u"3"_s); },
          u"今週3回のワークアウトを完了して、ストリークを開始しましょう！"_s),
    exact("KcalLeftIgnoresItsArgumentAndOpensWithBlank", [](const AppLocalizations &l) { return l.kcal_left(u"812"_s); },
          u" キロカロリー残り"_s),
    exact("KcalOverIgnoresItsArgumentAndOpensWithBlank", [](const AppLocalizations &l) { return l.kcal_over(u"何でも"_s); },
          u" 超過"_s),
    exact("DistanceToGoalOneBlank", [](const AppLocalizations &l) { return l.distanceToGoal(u"4"_s, u"kg"_s); },
          u"4 kg"_s),
    exact("BadgeCounterSlashWithoutBlanks", [](const AppLocalizations &l) { return l.badgeCounterOf(3, 12); },
          u"3/12"_s),
    exact("XpSummary", [](const AppLocalizations &l) { return l.cardXpSummary(1200, 150); },
          u"合計1200 XP • 今週150 XP"_s),
    exact("GreetingWithEmptyName", [](const AppLocalizations &l) { return l.assistant_general_question({}); },
          u"こんにちは、今日はお手伝いできますか？"_s),
    exact("ReadyWithEmptyNameStartsWithHonorific",
          [](const AppLocalizations &l) { return l.get_ready_for_workout({}); },
          u"さん、15分後に予定されているワークアウトの準備をしてください!"_s),
    holds("NameResponseWithEmptyName", [](const AppLocalizations &l) { return l.onboardingMsgNameResponse({}); },
          {u"さん、はじめまして！"_s, u"\n\n"_s, u"何ですか？"_s}),
    exact("StaysEnglishEatStreak", [](const AppLocalizations &l) { return l.eat_streak(); },
          AppLocalizationsEn().eat_streak()),
    exact("StaysEnglishGoat", [](const AppLocalizations &l) { return l.rankGoat(); }, u"G.O.A.T."_s),
    exact("Centimetres", [](const AppLocalizations &l) { return l.centimetersSymbol(); }, u"センチメートル"_s),
    exact("Noon", [](const AppLocalizations &l) { return l.time12pm(); }, u"午後12時"_s),
    holds("ResetWordToType", [](const AppLocalizations &l) { return l.typeResetToConfirm(); }, {u"RESET"_s}),
    // Texts we write: their arguments and the pieces the conventions fix.
    exact("InchesSymbol", [](const AppLocalizations &l) { return l.inchesSymbol(); }, u"インチ"_s),
    holds("ImportPhotosZeroShowsCount", [](const AppLocalizations &l) { return l.importPhotos(0); },
          {u"0枚"_s, u"読み込む"_s}),
    holds("ImportPhotosTwentyOneShowsCount", [](const AppLocalizations &l) { return l.importPhotos(21); },
          {u"21枚"_s}),
    holds("ToughLoveTdeeStarsAroundFigure",
          [](const AppLocalizations &l) { return l.onboardingMsgTdeeRevealToughLove(2150, u"続けよう。"_s); },
          {u"TDEE"_s, u"**2150 "_s, u"**"_s, u"続けよう。"_s}),
    holds("PlanDifficultyNamesTheUser",
          [](const AppLocalizations &l) { return l.workout_plan_difficulty_generation_message(u"花子"_s); },
          {u"花子さん"_s, u"難易度"_s, u"？"_s}),
    holds("PlanPreviewGoal", [](const AppLocalizations &l) { return l.planPreviewGoal(u"減量"_s); },
          {u"目標："_s, u"減量"_s}),
    holds("ChallengeDayOfTotal", [](const AppLocalizations &l) { return l.challenge_day_of_total(3, 28); },
          {u"3"_s, u"28"_s}),
    holds("ProductInKatakana", [](const AppLocalizations &l) { return l.add_food_using_ai(); },
          {u"コルヴェラAI"_s}),
    holds("RankDialogColonLines", [](const AppLocalizations &l) { return l.rankAndXpDialogContent(); },
          {u"。\n\n"_s, u"：Korvella"_s, u"\n"_s, u"："_s}),
    holds("BadgeUnlockedSparklesSetOff", [](const AppLocalizations &l) { return l.badgeUnlocked(); },
          {u"✨ "_s, u" ✨"_s}),
    holds("TrendEmojiRightAfterFullWidthMark", [](const AppLocalizations &l) { return l.trendOnFire(); },
          {u"！🔥"_s}),
};

const TextCase kKorean[] = {
    exact("EquipmentZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.equipment_count(0, u"x"_s); },
          u"장비 없음"_s),
    exact("EquipmentOne", [](const AppLocalizations &l) { return l.equipment_count(1, u"x"_s); }, u"1개의 장비"_s),
    exact("EquipmentTwo", [](const AppLocalizations &l) { return l.equipment_count(2, u"2"_s); }, u"2개의 장비"_s),
    exact("EquipmentFifteen", [](const AppLocalizations &l) { return l.equipment_count(15, u"15"_s); },
          u"15개의 장비"_s),
    exact("ImportPhotosOne", [](const AppLocalizations &l) { return l.importPhotos(1); }, u"1 사진 가져오기"_s),
    exact("ImportPhotosZeroTakesOther", [](const AppLocalizations &l) { return l.importPhotos(0); },
          u"0 사진들 가져오기"_s),
    exact("ImportPhotosThree", [](const AppLocalizations &l) { return l.importPhotos(3); }, u"3 사진들 가져오기"_s),
    exact("ImportPhotosTwentyOne", [](const AppLocalizations &l) { return l.importPhotos(21); },
          u"21 사진들 가져오기"_s),
    exact("MilestoneSevenTakesOther",
          [](const AppLocalizations &l) { return l.daysToNextMilestone(7, u"3월 12일"_s); },
          u"다음 목표까지 7일 (3월 12일) 남음"_s),
    exact("MilestoneZero", [](const AppLocalizations &l) { return l.daysToNextMilestone(0, u"오늘"_s); },
          u"다음 목표까지 0일 (오늘) 남음"_s),
    exact("LapsWholeOneShowsDisplay", [](const AppLocalizations &l) { return l.lapCount(u"1"_s, 1.0); }, u"1 랩"_s),
    exact("LapsFractionShowsDisplay", [](const AppLocalizations &l) { return l.lapCount(u"2.5"_s, 2.5); },
          u"2.5 랩"_s),
    exact("FloorsWholeOneShowsDisplay", [](const AppLocalizations &l) { return l.floorCount(u"1.0"_s, 1.0); },
          u"1.0 층"_s),
    exact("FloorsFractionShowsDisplay", [](const AppLocalizations &l) { return l.floorCount(u"2.5"_s, 2.5); },
          u"2.5 층"_s),
    exact("SelectedZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.number_selected(0, u"x"_s); },
          u"선택 항목 없음"_s),
    exact("SelectedOne", [](const AppLocalizations &l) { return l.number_selected(1, u"x"_s); }, u"1개 선택됨"_s),
    exact("SelectedTwentyOne", [](const AppLocalizations &l) { return l.number_selected(21, u"21"_s); },
          u"21개 선택됨"_s),
    exact("DaysPerWeekZero", [](const AppLocalizations &l) { return l.days_per_week_count(0, u"x"_s); },
          u"주당 0일"_s),
    exact("DaysPerWeekTwo", [](const AppLocalizations &l) { return l.days_per_week_count(2, u"2"_s); },
          u"2 주당 일수"_s),
    exact("RecordsBrokenOne", [](const AppLocalizations &l) { return l.personal_records_broken_count(1, u"x"_s); },
          u"개인 기록 1회 깨짐"_s),
    exact("RecordsBrokenTwentyOne",
          [](const AppLocalizations &l) { return l.personal_records_broken_count(21, u"21"_s); },
          u"21회 개인 기록 깨짐"_s),
    exact("YearsOldZero", [](const AppLocalizations &l) { return l.years_old(0, u"x"_s); }, u"0세"_s),
    exact("YearsOldTwo", [](const AppLocalizations &l) { return l.years_old(2, u"2"_s); }, u"2세"_s),
    exact("WeeksOne", [](const AppLocalizations &l) { return l.week_count(1, u"x"_s); }, u"1주"_s),
    exact("WeeksTwentyOne", [](const AppLocalizations &l) { return l.week_count(21, u"21"_s); }, u"21주"_s),
    exact("RecordCountZero", [](const AppLocalizations &l) { return l.record_count(0, u"x"_s); }, u"0개의 기록"_s),
    exact("ExercisesTwo", [](const AppLocalizations &l) { return l.exercise_count(2, u"2"_s); }, u"2개의 운동"_s),
    exact("ContinueStreakAlikeAtOne",
          [](const AppLocalizations &l) { return l.continue_streak_description_count(1, u"1"_s); },
          u"이번 주에 1번의 운동을 더 완료하여 꾸준히 진행하세요!"_s),
    exact("ContinueStreakAlikeAtZero",
          [](const AppLocalizations &l) { return l.continue_streak_description_count(0, u"3"_s); },
          u"이번 주에 3번의 운동을 더 완료하여 꾸준히 진행하세요!"_s),
    exact("DaysAlikeAtOne", [](const AppLocalizations &l) { return l.dayCount(1, u"1"_s); }, u"1 일"_s),
    exact("SetsAlikeAtTwentyOne", [](const AppLocalizations &l) { return l.setCount(21, u"21"_s); }, u"21 세트"_s),
    exact("KcalLeftIgnoresItsArgument", [](const AppLocalizations &l) { return l.kcal_left(u"812"_s); }, u" 남음"_s),
    exact("KcalOverIgnoresItsArgument", [](const AppLocalizations &l) { return l.kcal_over(u"무엇이든"_s); },
          u" 초과"_s),
    exact("DistanceToGoalOneBlank", [](const AppLocalizations &l) { return l.distanceToGoal(u"4"_s, u"kg"_s); },
          u"4 kg"_s),
    exact("XpSummaryTwoSpacesAroundBullet", [](const AppLocalizations &l) { return l.cardXpSummary(1200, 150); },
          u"총 1200 XP  •  이번 주 150"_s),
    exact("ReadyIsAMessageOfTheName", [](const AppLocalizations &l) { return l.get_ready_for_workout(u"민수"_s); },
          u"민수, 15분 후 예정된 운동 준비하세요!"_s),
    exact("ReadyWithEmptyNameStartsWithComma", [](const AppLocalizations &l) { return l.get_ready_for_workout({}); },
          u", 15분 후 예정된 운동 준비하세요!"_s),
    exact("GreetingWithEmptyNameKeepsHonorific",
          [](const AppLocalizations &l) { return l.assistant_general_question({}); }, u"님, 오늘 도와드릴까요?"_s),
    exact("Pounds", [](const AppLocalizations &l) { return l.poundsSymbol(); }, u"lb"_s),
    exact("Metres", [](const AppLocalizations &l) { return l.metersSymbol(); }, u"미터"_s),
    exact("StaysEnglishXp", [](const AppLocalizations &l) { return l.cardXp(); }, u"XP"_s),
    holds("ResetWordToType", [](const AppLocalizations &l) { return l.typeResetToConfirm(); }, {u"RESET"_s}),
    // Texts we write: their arguments and the pieces the conventions fix.
    holds("RepsShowDisplayAtZero", [](const AppLocalizations &l) { return l.repCount(0, u"0"_s); }, {u"0"_s, u"회"_s}),
    holds("RepsShowDisplayAtOne", [](const AppLocalizations &l) { return l.repCount(1, u"1"_s); }, {u"1"_s, u"회"_s}),
    holds("RepsShowDisplayAtTwentyOne", [](const AppLocalizations &l) { return l.repCount(21, u"21"_s); },
          {u"21"_s, u"회"_s}),
    holds("LightestOnNamesTheDay", [](const AppLocalizations &l) { return l.lightestOn(u"월요일"_s); },
          {u"월요일"_s, u"가벼"_s}),
    holds("NutritionPreviewInOrder",
          [](const AppLocalizations &l) { return l.planPreviewNutrition(2150, 160, 200, 70); },
          {u"2150"_s, u"단백질 160g"_s, u"탄수화물 200g"_s, u"지방 70g"_s}),
    holds("ToughLoveBuildNamesTheUser",
          [](const AppLocalizations &l) { return l.onboardingMsgBuildMessageToughLove(u"민수"_s); },
          {u"민수"_s, u"..."_s}),
    holds("PlanPreviewGoal", [](const AppLocalizations &l) { return l.planPreviewGoal(u"감량"_s); },
          {u"목표: "_s, u"감량"_s}),
    holds("ProductNeverInHangul", [](const AppLocalizations &l) { return l.full_service(); }, {u"Korvella"_s}),
    holds("RankDialogTwoLinesAfterBlankLine", [](const AppLocalizations &l) { return l.rankAndXpDialogContent(); },
          {u".\n\n"_s, u"Korvella"_s, u"\n"_s}),
    holds("TrendEmojiAfterMarkAndBlank", [](const AppLocalizations &l) { return l.trendPushHarder(); },
          {u"! 💥"_s}),
    holds("TapToContinueEndsWithArrow", [](const AppLocalizations &l) { return l.onboarding_live_activity_tap_to_continue(); },
          {u" →"_s}),
};

class JapaneseTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(JapaneseTexts, Build) { expectCase(AppLocalizationsJa(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, JapaneseTexts, ::testing::ValuesIn(kJapanese),
                         [](const auto &info) { return std::string(info.param.name); });

class KoreanTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(KoreanTexts, Build) { expectCase(AppLocalizationsKo(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, KoreanTexts, ::testing::ValuesIn(kKorean),
                         [](const auto &info) { return std::string(info.param.name); });

// Every count but exactly 0 and 1 takes the other form, 21 included (no language
// rule of its own makes 21 a "one"), and fractions too.
TEST(JapaneseKoreanPlurals, OnlyZeroAndOneHaveFormsOfTheirOwn) {
    const AppLocalizationsJa ja;
    const AppLocalizationsKo ko;
    for (const AppLocalizations *l : {static_cast<const AppLocalizations *>(&ja), static_cast<const AppLocalizations *>(&ko)}) {
        const QString other = l->equipment_count(2, u"N"_s);
        for (qint64 count : {3, 11, 21, 101})
            EXPECT_EQ(l->equipment_count(count, u"N"_s), other) << l->localeName().toStdString() << " " << count;
        EXPECT_NE(l->equipment_count(0, u"N"_s), other) << l->localeName().toStdString();
        EXPECT_NE(l->equipment_count(1, u"N"_s), other) << l->localeName().toStdString();
        EXPECT_EQ(l->years_old(21, u"N"_s), l->years_old(2, u"N"_s)) << l->localeName().toStdString();
        EXPECT_NE(l->years_old(1, u"N"_s), l->years_old(2, u"N"_s)) << l->localeName().toStdString();
    }
}

// Japanese and Korean are chosen by their language alone, whatever the country or script.
TEST(JapaneseKoreanLookup, AnyCountryGivesTheLanguage) {
    const std::pair<AppLocale, const char16_t *> cases[] = {
        {{u"ja"_s, {}, {}}, u"ja"},      {{u"ja"_s, {}, u"JP"_s}, u"ja"}, {{u"ja"_s, {}, u"US"_s}, u"ja"},
        {{u"ja"_s, u"Jpan"_s, u"BR"_s}, u"ja"}, {{u"ko"_s, {}, {}}, u"ko"}, {{u"ko"_s, {}, u"KR"_s}, u"ko"},
        {{u"ko"_s, {}, u"KP"_s}, u"ko"}, {{u"ko"_s, u"Kore"_s, u"CN"_s}, u"ko"},
    };
    for (const auto &[locale, name] : cases) {
        EXPECT_EQ(lookupAppLocalizations(locale).localeName(), QStringView(name)) << locale.toString().toStdString();
        EXPECT_TRUE(isSupportedLocale(locale)) << locale.toString().toStdString();
    }
}

// A message bound to its catalogue is a function value giving what the call gives.
TEST(JapaneseKoreanGoalDate, BoundMessageAnswersAsTheCall) {
    const auto reachJa = std::bind_front(&AppLocalizations::goalReachDate, AppLocalizationsJa());
    EXPECT_EQ(reachJa(u"3月12日"_s), AppLocalizationsJa().goalReachDate(u"3月12日"_s));
    EXPECT_EQ(reachJa(u"3月12日"_s), u"このペースだと、3月12日 までに目標を達成できます。");
    const auto reachKo = std::bind_front(&AppLocalizations::goalReachDate, AppLocalizationsKo());
    EXPECT_EQ(reachKo(u"3월 12일"_s), AppLocalizationsKo().goalReachDate(u"3월 12일"_s));
    EXPECT_EQ(reachKo(u"3월 12일"_s), u"이 속도라면 3월 12일까지 목표에 도달할 수 있습니다.");
}

// Japanese titles open on a line break (welcome) or end with one (what's new);
// both Korean titles open on one, so the title stands on a second line.
TEST(JapaneseKoreanTitles, LineBreaksWhereTheTitlesKeepThem) {
    const AppLocalizationsJa ja;
    EXPECT_TRUE(ja.welcomeHeaderTitle().startsWith(u'\n'));
    EXPECT_TRUE(ja.whatsNewHeaderTitle().endsWith(u'\n'));
    EXPECT_FALSE(ja.whatsNewHeaderTitle().startsWith(u'\n'));
    const AppLocalizationsKo ko;
    EXPECT_TRUE(ko.welcomeHeaderTitle().startsWith(u'\n'));
    EXPECT_TRUE(ko.whatsNewHeaderTitle().startsWith(u'\n'));
    for (const QString &title : {ja.welcomeHeaderTitle(), ja.whatsNewHeaderTitle(), ko.welcomeHeaderTitle(),
                                 ko.whatsNewHeaderTitle()})
        EXPECT_TRUE(title.contains(u"Korvella AI")) << title.toStdString();
}

// The watch builds its templates from the duration messages with marker texts.
TEST(JapaneseKoreanDurations, WatchMarkersComeBackOnceInOrder) {
    expectDurationMarkers(AppLocalizationsJa());
    expectDurationMarkers(AppLocalizationsKo());
    const AppLocalizationsJa ja;
    EXPECT_EQ(ja.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s), u"1時間 05分 09秒");
    EXPECT_EQ(ja.hours(u"2"_s), u"2時間");
    EXPECT_EQ(ja.minutesSeconds(u"4"_s, u"05"_s), u"4分 05秒");
    const AppLocalizationsKo ko;
    EXPECT_EQ(ko.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s), u"1시 05분 09초");
    EXPECT_EQ(ko.minutes(u"30"_s), u"30분");
    EXPECT_EQ(ko.seconds(u"9"_s), u"9초");
}

}  // namespace
}  // namespace korvella::japanese_korean_catalogue_test
