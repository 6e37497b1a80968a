// The Thai and Vietnamese catalogues through their generated classes: the
// lookup that picks them for any country, their plural choices (both languages
// class every count as other, so only exactly 0 and exactly 1 take their own
// forms, and fractions take the other form), the counts that stay in English,
// the pieces that set a name or a value off (or not), empty values, plain
// integers, and the watch templates built from the duration messages.
#include "l10n/catalogue_text_cases.h"
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <functional>
#include <vector>

namespace korvella::thai_vietnamese_catalogue_test {
namespace {

using namespace Qt::StringLiterals;

using catalogue_text_cases::exact;
using catalogue_text_cases::expectCase;
using catalogue_text_cases::expectDurationMarkers;
using catalogue_text_cases::holds;
using catalogue_text_cases::TextCase;

const TextCase kThai[] = {
    // Whole-message plurals: the zero and one forms write their own words, whatever the display text holds.
    exact("EquipmentZeroSaysNone", [](const AppLocalizations &l) { return l.equipment_count(0, u"0"_s); },
          u"ไม่มีอุปกรณ์"_s),
    exact("EquipmentOneIgnoresDisplay", [](const AppLocalizations &l) { return l.equipment_count(1, u"หนึ่ง"_s); },
          u"อุปกรณ์ 1 ชิ้น"_s),
    exact("EquipmentTwo", [](const AppLocalizations &l) { return l.equipment_count(2, u"2"_s); },
          u"อุปกรณ์ 2 ชิ้น"_s),
    exact("RecordsBrokenZero", [](const AppLocalizations &l) { return l.personal_records_broken_count(0, u"x"_s); },
          u"ทำลายสถิติส่วนตัว 0 รายการ"_s),
    exact("RecordsBrokenOne", [](const AppLocalizations &l) { return l.personal_records_broken_count(1, u"x"_s); },
          u"ทำลายสถิติส่วนตัว 1 รายการ"_s),
    exact("RecordsBrokenTwo", [](const AppLocalizations &l) { return l.personal_records_broken_count(2, u"2"_s); },
          u"ทำลายสถิติส่วนตัว 2 รายการ"_s),
    // Counts that stay English under the Thai locale.
    exact("ExercisesZeroIgnoresDisplay", [](const AppLocalizations &l) { return l.exercise_count(0, u"x"_s); },
          u"0 Exercises"_s),
    exact("ExercisesOne", [](const AppLocalizations &l) { return l.exercise_count(1, u"x"_s); }, u"1 Exercise"_s),
    exact("ExercisesTwo", [](const AppLocalizations &l) { return l.exercise_count(2, u"2"_s); }, u"2 Exercises"_s),
    exact("StepsZeroPlural", [](const AppLocalizations &l) { return l.stepCount(0, u"0"_s); }, u"0 steps"_s),
    exact("StepsOneSingular", [](const AppLocalizations &l) { return l.stepCount(1, u"1"_s); }, u"1 step"_s),
    exact("StepsTwoPlural", [](const AppLocalizations &l) { return l.stepCount(2, u"2"_s); }, u"2 steps"_s),
    // The plurals we write: three forms, the zero and one forms with their own digit.
    exact("YearsOldZero", [](const AppLocalizations &l) { return l.years_old(0, u"x"_s); }, u"อายุ 0 ปี"_s),
    exact("YearsOldOne", [](const AppLocalizations &l) { return l.years_old(1, u"x"_s); }, u"อายุ 1 ปี"_s),
    exact("YearsOldThirtyFour", [](const AppLocalizations &l) { return l.years_old(34, u"34"_s); },
          u"อายุ 34 ปี"_s),
    exact("RecordCountZero", [](const AppLocalizations &l) { return l.record_count(0, u"x"_s); },
          u"สถิติ 0 รายการ"_s),
    exact("RecordCountOne", [](const AppLocalizations &l) { return l.record_count(1, u"x"_s); },
          u"สถิติ 1 รายการ"_s),
    exact("RecordCountTwo", [](const AppLocalizations &l) { return l.record_count(2, u"2"_s); },
          u"สถิติ 2 รายการ"_s),
    // The embedded plural has no zero form: 0 takes the other word; integers stay ungrouped.
    exact("ImportPhotosZero", [](const AppLocalizations &l) { return l.importPhotos(0); },
          u"นำเข้ารูปภาพ 0 รูป"_s),
    exact("ImportPhotosOne", [](const AppLocalizations &l) { return l.importPhotos(1); },
          u"นำเข้ารูปภาพ 1 รูป"_s),
    exact("ImportPhotosUngrouped", [](const AppLocalizations &l) { return l.importPhotos(12500); },
          u"นำเข้ารูปภาพ 12500 รูป"_s),
    exact("WeeksZero", [](const AppLocalizations &l) { return l.week_count(0, u"x"_s); }, u"0 สัปดาห์"_s),
    exact("WeeksOne", [](const AppLocalizations &l) { return l.week_count(1, u"x"_s); }, u"1 สัปดาห์"_s),
    exact("WeeksTwentyOne", [](const AppLocalizations &l) { return l.week_count(21, u"21"_s); }, u"21 สัปดาห์"_s),
    exact("SelectedZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.number_selected(0, u"0"_s); },
          u"ไม่ได้เลือก"_s),
    exact("SelectedOne", [](const AppLocalizations &l) { return l.number_selected(1, u"x"_s); },
          u"เลือกแล้ว 1 รายการ"_s),
    exact("SelectedFive", [](const AppLocalizations &l) { return l.number_selected(5, u"5"_s); },
          u"เลือกแล้ว 5 รายการ"_s),
    // The display text is shown, never the count's own digits.
    exact("DaysShowDisplay", [](const AppLocalizations &l) { return l.dayCount(1000, u"1,000"_s); },
          u"1,000 วัน"_s),
    exact("RepsShowDisplay", [](const AppLocalizations &l) { return l.repCount(1000, u"1,000"_s); },
          u"1,000 ครั้ง"_s),
    exact("SetsShowDisplay", [](const AppLocalizations &l) { return l.setCount(1000, u"1,000"_s); },
          u"1,000 เซ็ต"_s),
    exact("LapsOneAndAHalf", [](const AppLocalizations &l) { return l.lapCount(u"1.5"_s, 1.5); }, u"1.5 รอบ"_s),
    exact("FloorsOneAndAHalf", [](const AppLocalizations &l) { return l.floorCount(u"1.5"_s, 1.5); },
          u"1.5 ชั้น"_s),
    // The milestone's caller passes 7 and "7"; 0 and 1 write their digit and keep the display text.
    exact("MilestoneAsCalled", [](const AppLocalizations &l) { return l.daysToNextMilestone(7, u"7"_s); },
          u"อีก 7 วัน (7) จนกว่าจะถึงเป้าหมายถัดไป"_s),
    exact("MilestoneZero", [](const AppLocalizations &l) { return l.daysToNextMilestone(0, u"ศูนย์"_s); },
          u"อีก 0 วัน (ศูนย์) จนกว่าจะถึงเป้าหมายถัดไป"_s),
    exact("MilestoneOne", [](const AppLocalizations &l) { return l.daysToNextMilestone(1, u"หนึ่ง"_s); },
          u"อีก 1 วัน (หนึ่ง) จนกว่าจะถึงเป้าหมายถัดไป"_s),
    // Values the callers leave empty keep the blank after the word.
    exact("KcalLeftEmpty", [](const AppLocalizations &l) { return l.kcal_left({}); }, u"เหลือ "_s),
    exact("KcalOverEmpty", [](const AppLocalizations &l) { return l.kcal_over({}); }, u"เกิน "_s),
    exact("GreetingWithEmptyName", [](const AppLocalizations &l) { return l.assistant_general_question({}); },
          u"สวัสดี  วันนี้ให้ฉันช่วยอะไรไหม?"_s),
    // The crude address joins the name directly; the other templates set it off.
    exact("UnfilteredJoinsName", [](const AppLocalizations &l) { return l.onboardingMsgBuildMessageUnfiltered(u"ต้น"_s); },
          u"ลุยเลยไอ้ต้น ถึงเวลาเปลี่ยนชีวิตแล้ว"_s),
    exact("HypeManSetsNameOff", [](const AppLocalizations &l) { return l.onboardingMsgBuildMessageHypeMan(u"ต้น"_s); },
          u"เอาล่ะ ต้น มาสร้างแผนของคุณกัน!"_s),
    // The remaining amount comes after "เหลืออีก"; the goal before the days.
    exact("DistanceToGoalRemainingFirst",
          [](const AppLocalizations &l) { return l.cardDistanceToGoal(u"4.5"_s, u"กก."_s); }, u"เหลืออีก 4.5 กก."_s),
    exact("GoalLabelRemainingInBrackets",
          [](const AppLocalizations &l) { return l.cardGoalLabel(u"70"_s, u"กก."_s, u"3"_s); },
          u"เป้าหมาย: 70 กก. (เหลืออีก 3)"_s),
    exact("PlanReadyGoalBeforeDays",
          [](const AppLocalizations &l) { return l.onboardingPersonalizedPlanReady(u"ต้น"_s, 4, u"ลดน้ำหนัก"_s, 45); },
          u"ต้น, แผน ลดน้ำหนัก 4 วันของคุณพร้อมแล้ว — สร้างขึ้นจากการฝึก 45 นาทีต่อเซสชัน"_s),
    // Integers go in as plain digits.
    exact("XpSummaryUngrouped", [](const AppLocalizations &l) { return l.cardXpSummary(12500, 150); },
          u"12500 XP total  •  150 สัปดาห์นี้"_s),
    exact("ZoneNumber", [](const AppLocalizations &l) { return l.zoneNumber(3); }, u"โซน 3"_s),
    exact("NutritionPreviewGramsTouchNumbers",
          [](const AppLocalizations &l) { return l.planPreviewNutrition(2000, 150, 200, 60); },
          u"2000 แคล/วัน — P:150ก. C:200ก. F:60ก."_s),
    exact("DurationsThaiUnits", [](const AppLocalizations &l) { return l.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s); },
          u"1ชม. 05น. 09ว."_s),
    // Fixed texts.
    exact("ResetWordToType", [](const AppLocalizations &l) { return l.typeResetToConfirm(); },
          u"พิมพ์ RESET เพื่อยืนยัน"_s),
    exact("TodaysTargetWithoutTrailingBlank", [](const AppLocalizations &l) { return l.todays_target_label(); },
          u"เป้าหมายของวันนี้:"_s),
    exact("AdductorsStayEnglish", [](const AppLocalizations &l) { return l.adductors(); }, u"Adductors"_s),
    exact("PrimingWithoutArguments", [](const AppLocalizations &l) { return l.priming_q_general_1(); },
          u"ฉันคิดถึงความรู้สึกมั่นใจในตัวเอง"_s),
    exact("MidnightOnTheClock", [](const AppLocalizations &l) { return l.time12am(); }, u"12:00 น."_s),
    holds("SupersetQuotesEnglishThenThai", [](const AppLocalizations &l) { return l.super_set_description(); },
          {u"\"A super set/circuit is a set of two or more exercises"_s, u"between.\"\nเซ็ต/เซอร์กิตแบบ Super คือ"_s}),
    // Texts we write: their pieces and arguments.
    holds("WeighInStreak", [](const AppLocalizations &l) { return l.weighInStreakDays(12); }, {u"12 วัน"_s}),
    holds("CardDaysCount", [](const AppLocalizations &l) { return l.cardDaysCount(30); }, {u"30 วัน"_s}),
    holds("NutritionDescriptionKeepsParagraphs",
          [](const AppLocalizations &l) { return l.korvella_nutrition_description(); }, {u"\n\n "_s}),
    holds("EveningTimeOnTheClock", [](const AppLocalizations &l) { return l.badgeNightOwlReq(); }, {u"22:00 น."_s}),
    holds("PoundsInThaiWords", [](const AppLocalizations &l) { return l.example_log_weight(); }, {u"180 ปอนด์"_s}),
};

const TextCase kVietnamese[] = {
    exact("BadgesUnlockedCountInside", [](const AppLocalizations &l) { return l.badgesUnlocked(3); },
          u"Đã mở khóa 3 huy hiệu"_s),
    exact("EquipmentZeroSaysNone", [](const AppLocalizations &l) { return l.equipment_count(0, u"0"_s); },
          u"Không có thiết bị nào"_s),
    exact("EquipmentOneIgnoresDisplay", [](const AppLocalizations &l) { return l.equipment_count(1, u"một"_s); },
          u"1 thiết bị"_s),
    exact("EquipmentFive", [](const AppLocalizations &l) { return l.equipment_count(5, u"5"_s); }, u"5 thiết bị"_s),
    exact("ExercisesZero", [](const AppLocalizations &l) { return l.exercise_count(0, u"x"_s); }, u"0 bài tập"_s),
    exact("ExercisesTwo", [](const AppLocalizations &l) { return l.exercise_count(2, u"2"_s); }, u"2 bài tập"_s),
    exact("RecordsBrokenOne", [](const AppLocalizations &l) { return l.personal_records_broken_count(1, u"x"_s); },
          u"1 Kỷ lục cá nhân bị phá"_s),
    exact("RecordsBrokenTwo", [](const AppLocalizations &l) { return l.personal_records_broken_count(2, u"2"_s); },
          u"2 Kỷ lục cá nhân bị phá"_s),
    // Counts that stay English under the Vietnamese locale; the age ends in " old" after every form.
    exact("RecordCountZero", [](const AppLocalizations &l) { return l.record_count(0, u"x"_s); }, u"0 Records"_s),
    exact("RecordCountOne", [](const AppLocalizations &l) { return l.record_count(1, u"x"_s); }, u"1 Record"_s),
    exact("RecordCountTwo", [](const AppLocalizations &l) { return l.record_count(2, u"2"_s); }, u"2 Records"_s),
    exact("YearsOldOne", [](const AppLocalizations &l) { return l.years_old(1, u"x"_s); }, u"1 year old"_s),
    exact("YearsOldZero", [](const AppLocalizations &l) { return l.years_old(0, u"x"_s); }, u"0 years old"_s),
    exact("YearsOldThirtyFour", [](const AppLocalizations &l) { return l.years_old(34, u"34"_s); },
          u"34 years old"_s),
    exact("MinutesOne", [](const AppLocalizations &l) { return l.minuteCount(1, u"1"_s); }, u"1 phút"_s),
    exact("MinutesTwo", [](const AppLocalizations &l) { return l.minuteCount(2, u"2"_s); }, u"2 phút"_s),
    exact("StepsOne", [](const AppLocalizations &l) { return l.stepCount(1, u"1"_s); }, u"1 bước"_s),
    exact("LapsOneAndAHalf", [](const AppLocalizations &l) { return l.lapCount(u"1,5"_s, 1.5); }, u"1,5 vòng"_s),
    exact("FloorsOneAndAHalf", [](const AppLocalizations &l) { return l.floorCount(u"1,5"_s, 1.5); },
          u"1,5 tầng"_s),
    exact("ImportPhotosZero", [](const AppLocalizations &l) { return l.importPhotos(0); }, u"Nhập 0 ảnh"_s),
    exact("ImportPhotosOne", [](const AppLocalizations &l) { return l.importPhotos(1); }, u"Nhập 1 ảnh"_s),
    exact("WeeksZero", [](const AppLocalizations &l) { return l.week_count(0, u"x"_s); }, u"0 tuần"_s),
    exact("WeeksOne", [](const AppLocalizations &l) { return l.week_count(1, u"x"_s); }, u"1 tuần"_s),
    exact("WeeksTwo", [](const AppLocalizations &l) { return l.week_count(2, u"2"_s); }, u"2 tuần"_s),
    exact("SelectedZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.number_selected(0, u"0"_s); },
          u"Không có mục nào được chọn"_s),
    exact("SelectedOne", [](const AppLocalizations &l) { return l.number_selected(1, u"x"_s); },
          u"1 mục được chọn"_s),
    exact("SelectedFive", [](const AppLocalizations &l) { return l.number_selected(5, u"5"_s); },
          u"5 mục được chọn"_s),
    exact("DaysShowDisplay", [](const AppLocalizations &l) { return l.dayCount(1000, u"1.000"_s); },
          u"1.000 ngày"_s),
    exact("RepsShowDisplay", [](const AppLocalizations &l) { return l.repCount(1000, u"1.000"_s); },
          u"1.000 lần tập"_s),
    exact("SetsShowDisplay", [](const AppLocalizations &l) { return l.setCount(1000, u"1.000"_s); },
          u"1.000 bộ"_s),
    exact("MilestoneAsCalled", [](const AppLocalizations &l) { return l.daysToNextMilestone(7, u"7"_s); },
          u"7 ngày (7) nữa đến cột mốc tiếp theo"_s),
    exact("MilestoneOne", [](const AppLocalizations &l) { return l.daysToNextMilestone(1, u"một"_s); },
          u"1 ngày (một) nữa đến cột mốc tiếp theo"_s),
    exact("KcalLeftEmpty", [](const AppLocalizations &l) { return l.kcal_left({}); }, u"Còn lại "_s),
    exact("KcalOverEmpty", [](const AppLocalizations &l) { return l.kcal_over({}); }, u" vượt quá"_s),
    exact("GreetingWithEmptyName", [](const AppLocalizations &l) { return l.assistant_general_question({}); },
          u"Chào , tôi có thể giúp gì cho bạn hôm nay?"_s),
    exact("PlanReadyGoalBeforeDays",
          [](const AppLocalizations &l) { return l.onboardingPersonalizedPlanReady(u"Lan"_s, 4, u"giảm cân"_s, 45); },
          u"Lan, kế hoạch giảm cân 4 ngày của bạn đã sẵn sàng — được xây dựng xoay quanh các buổi tập 45 phút."_s),
    exact("TdeeUngrouped",
          [](const AppLocalizations &l) { return l.onboardingMsgTdeeRevealChillCoach(2450, u"Tiếp."_s); },
          u"Cơ thể bạn cần khoảng **2450 calo mỗi ngày** để duy trì sự cân bằng. Tiếp."_s),
    exact("XpSummaryTwoBlanksAroundBullet", [](const AppLocalizations &l) { return l.cardXpSummary(12500, 150); },
          u"12500 XP tổng  •  150 tuần này"_s),
    exact("NutritionPreviewVietnameseLetters",
          [](const AppLocalizations &l) { return l.planPreviewNutrition(2000, 150, 200, 60); },
          u"2000 cal/ngày — Đ:150g C:200g B:60g"_s),
    // Minutes join their word; seconds and the timer set it off.
    exact("MinutesJoinWord", [](const AppLocalizations &l) { return l.minutes(5); }, u"5phút"_s),
    exact("SecondsSetWordOff", [](const AppLocalizations &l) { return l.seconds(5); }, u"5 giây"_s),
    exact("TimerSecondsSetWordOff", [](const AppLocalizations &l) { return l.timerSeconds(5); }, u"5 giây"_s),
    exact("ResetWordToType", [](const AppLocalizations &l) { return l.typeResetToConfirm(); },
          u"Nhập RESET để xác nhận"_s),
    exact("WaistOnTwoLines", [](const AppLocalizations &l) { return l.placeholderWaist(); }, u"Eo.\nVòng eo"_s),
    exact("ThousandsWithFullStop", [](const AppLocalizations &l) { return l.badgeRisingStarReq(); }, u"1.000 XP"_s),
    exact("UnlockedInCapitals", [](const AppLocalizations &l) { return l.badgeUnlocked(); }, u"✨ ĐÃ MỞ KHÓA ✨"_s),
    exact("PrimingWithoutArguments", [](const AppLocalizations &l) { return l.priming_q_strength_1(); },
          u"Tôi muốn cảm thấy thực sự mạnh mẽ trong cuộc sống hàng ngày."_s),
    holds("CoachNamedAiFirstInOneText", [](const AppLocalizations &l) { return l.postOnboardingCaloriesAI(); },
          {u"AI Korvella"_s}),
    // Texts we write: their pieces and arguments.
    holds("XpToNextRank", [](const AppLocalizations &l) { return l.xpToNextRank(250); }, {u"250 XP"_s, u"hạng"_s}),
    holds("CardDaysCount", [](const AppLocalizations &l) { return l.cardDaysCount(30); }, {u"30 ngày"_s}),
    holds("NutritionDescriptionSecondParagraphStartsWithBlank",
          [](const AppLocalizations &l) { return l.korvella_nutrition_description(); }, {u".\n\n B"_s}),
};

class ThaiTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(ThaiTexts, Build) { expectCase(AppLocalizationsTh(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, ThaiTexts, ::testing::ValuesIn(kThai),
                         [](const auto &info) { return std::string(info.param.name); });

class VietnameseTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(VietnameseTexts, Build) { expectCase(AppLocalizationsVi(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, VietnameseTexts, ::testing::ValuesIn(kVietnamese),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ThaiVietnameseLookup, AnyCountry) {
    const std::pair<AppLocale, const char16_t *> cases[] = {
        {{u"th"_s, {}, {}}, u"th"},      {{u"th"_s, {}, u"TH"_s}, u"th"}, {{u"th"_s, {}, u"US"_s}, u"th"},
        {{u"vi"_s, {}, {}}, u"vi"},      {{u"vi"_s, {}, u"VN"_s}, u"vi"}, {{u"vi"_s, {}, u"FR"_s}, u"vi"},
    };
    for (const auto &[locale, name] : cases) {
        EXPECT_EQ(lookupAppLocalizations(locale).localeName(), QStringView(name)) << locale.toString().toStdString();
    }
}

// Thai words do not change with the number: these messages give one text for
// 0, 1 and 5 when the display text is the same.
TEST(ThaiPlurals, SameTextForZeroOneAndFive) {
    const AppLocalizationsTh th;
    const QString shown = u"3"_s;
    const std::vector<std::pair<const char *, std::function<QString(double)>>> messages = {
        {"continue_streak", [&](double n) { return th.continue_streak_description_count(qint64(n), shown); }},
        {"start_streak", [&](double n) { return th.start_streak_description_count(qint64(n), shown); }},
        {"minutes", [&](double n) { return th.minuteCount(qint64(n), shown); }},
        {"floors", [&](double n) { return th.floorCount(shown, n); }},
        {"laps", [&](double n) { return th.lapCount(shown, n); }},
    };
    for (const auto &[name, build] : messages) {
        const QString zero = build(0);
        EXPECT_TRUE(zero.contains(shown)) << name;
        EXPECT_EQ(build(1), zero) << name;
        EXPECT_EQ(build(5), zero) << name;
    }
}

// Only the name changes in the workout reminder, which always states 15 minutes.
TEST(ThaiVietnameseReminder, OnlyTheNameChanges) {
    const AppLocalizationsTh th;
    const AppLocalizationsVi vi;
    for (const AppLocalizations *l : {static_cast<const AppLocalizations *>(&th), static_cast<const AppLocalizations *>(&vi)}) {
        const QString a = l->get_ready_for_workout(u"An"_s), b = l->get_ready_for_workout(u"Binh"_s);
        EXPECT_TRUE(a.contains(u"15"_s)) << a.toStdString();
        EXPECT_EQ(QString(a).replace(u"An"_s, u"Binh"_s), b);
    }
}

// Thai texts hold no Thai digit and no break hint; Vietnamese texts write every
// marked letter precomposed.
TEST(ThaiVietnameseScript, DigitsHintsAndPrecomposedLetters) {
    const AppLocalizationsTh th;
    const AppLocalizationsVi vi;
    const QRegularExpression thaiDigitOrHint(u"[\u0E50-\u0E59\u200B\u00A0]"_s);
    for (const QString &text : {th.onboarding_nutrition_importance_display(u"ต้น"_s), th.success_visualization_message(u"ต้น"_s),
                                th.sleepHours7to8(), th.badgeChampionReq(), th.equipment_count(5, u"5"_s)}) {
        EXPECT_FALSE(text.contains(thaiDigitOrHint)) << text.toStdString();
    }
    for (const QString &text : {vi.settings(), vi.delete_(), vi.unlockBadges(), vi.health_value_over_10000000(),
                                vi.success_visualization_message(u"Lan"_s), vi.cost_of_inaction_health()}) {
        EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C)) << text.toStdString();
        EXPECT_FALSE(text.contains(u'\u2026')) << text.toStdString();
    }
}

TEST(ThaiVietnameseDurations, WatchMarkersComeBackOnceInOrder) {
    expectDurationMarkers(AppLocalizationsTh());
    expectDurationMarkers(AppLocalizationsVi());
    const AppLocalizationsVi vi;
    EXPECT_EQ(vi.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s), u"1h 05m 09s");
    EXPECT_EQ(vi.minutes(45), vi.minutes(u"45"_s));  // an integer and its digits give the same text
}

}  // namespace
}  // namespace korvella::thai_vietnamese_catalogue_test
