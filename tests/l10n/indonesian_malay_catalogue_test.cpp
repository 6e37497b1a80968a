// The Indonesian and Malay catalogues through their generated classes: the
// lookup that picks them (with the old code "in"), their plural choices (both
// languages class every count as other, so only exactly 0 and exactly 1 take
// their own forms), the pieces around counted blocks, empty names, the value
// before kcal_over and kcal_left, and the watch templates built from the
// duration messages.
#include "l10n/catalogue_text_cases.h"
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvella::indonesian_malay_catalogue_test {
namespace {

using namespace Qt::StringLiterals;

using catalogue_text_cases::exact;
using catalogue_text_cases::expectCase;
using catalogue_text_cases::holds;
using catalogue_text_cases::TextCase;

const TextCase kIndonesian[] = {
    // Whole-message plurals: the zero and one forms write their own digit, whatever the display text holds.
    exact("EquipmentZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.equipment_count(0, u"0"_s); },
          u"Tidak ada Peralatan"_s),
    exact("EquipmentOne", [](const AppLocalizations &l) { return l.equipment_count(1, u"satu"_s); },
          u"1 Buah Peralatan"_s),
    exact("EquipmentTwo", [](const AppLocalizations &l) { return l.equipment_count(2, u"2"_s); }, u"2 Buah Peralatan"_s),
    exact("RecordsBrokenZeroIgnoresDisplay",
          [](const AppLocalizations &l) { return l.personal_records_broken_count(0, u"x"_s); },
          u"0 Rekor Pribadi yang Dipecahkan"_s),
    exact("RecordsBrokenOneIgnoresDisplay",
          [](const AppLocalizations &l) { return l.personal_records_broken_count(1, u"x"_s); },
          u"1 Rekor Pribadi yang Dipecahkan"_s),
    exact("RecordsBrokenTwo", [](const AppLocalizations &l) { return l.personal_records_broken_count(2, u"2"_s); },
          u"2 Rekor Pribadi yang Dipecahkan"_s),
    exact("RecordCountZero", [](const AppLocalizations &l) { return l.record_count(0, u"x"_s); }, u"0 Rekaman"_s),
    exact("RecordCountOne", [](const AppLocalizations &l) { return l.record_count(1, u"x"_s); }, u"1 Rekaman"_s),
    exact("RecordCountTwo", [](const AppLocalizations &l) { return l.record_count(2, u"2"_s); }, u"2 Rekaman"_s),
    exact("ExercisesZero", [](const AppLocalizations &l) { return l.exercise_count(0, u"x"_s); }, u"0 Latihan"_s),
    exact("ExercisesOne", [](const AppLocalizations &l) { return l.exercise_count(1, u"x"_s); }, u"1 Latihan"_s),
    exact("ExercisesTwo", [](const AppLocalizations &l) { return l.exercise_count(2, u"2"_s); }, u"2 Latihan"_s),
    exact("YearsOldZero", [](const AppLocalizations &l) { return l.years_old(0, u"x"_s); }, u"0 tahun tua"_s),
    exact("YearsOldOne", [](const AppLocalizations &l) { return l.years_old(1, u"x"_s); }, u"1 tahun tua"_s),
    exact("YearsOldThirty", [](const AppLocalizations &l) { return l.years_old(30, u"30"_s); }, u"30 tahun tua"_s),
    exact("DaysPerWeekZero", [](const AppLocalizations &l) { return l.days_per_week_count(0, u"x"_s); },
          u"0 hari per minggu"_s),
    exact("DaysPerWeekOne", [](const AppLocalizations &l) { return l.days_per_week_count(1, u"x"_s); },
          u"1 hari per minggu"_s),
    exact("DaysPerWeekTwentyOne", [](const AppLocalizations &l) { return l.days_per_week_count(21, u"21"_s); },
          u"21 hari per minggu"_s),
    exact("SelectedZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.number_selected(0, u"0"_s); },
          u"Tidak Ada yang Dipilih"_s),
    exact("SelectedOneIgnoresDisplay", [](const AppLocalizations &l) { return l.number_selected(1, u"x"_s); },
          u"1 Dipilih"_s),
    exact("SelectedTwo", [](const AppLocalizations &l) { return l.number_selected(2, u"2"_s); }, u"2 Dipilih"_s),
    exact("WeeksZero", [](const AppLocalizations &l) { return l.week_count(0, u"x"_s); }, u"0 minggu"_s),
    exact("WeeksOne", [](const AppLocalizations &l) { return l.week_count(1, u"x"_s); }, u"1 minggu"_s),
    exact("WeeksTwo", [](const AppLocalizations &l) { return l.week_count(2, u"2"_s); }, u"2 minggu"_s),
    // One sentence for every count: the display text is what is shown, never the count.
    exact("DaysZeroShowsDisplay", [](const AppLocalizations &l) { return l.dayCount(0, u"nol"_s); }, u"nol hari"_s),
    exact("RepsOneShowsDisplay", [](const AppLocalizations &l) { return l.repCount(1, u"satu"_s); },
          u"satu repetisi"_s),
    exact("SetsTwo", [](const AppLocalizations &l) { return l.setCount(2, u"2"_s); }, u"2 set"_s),
    exact("MinutesZero", [](const AppLocalizations &l) { return l.minuteCount(0, u"0"_s); }, u"0 menit"_s),
    exact("MinutesOne", [](const AppLocalizations &l) { return l.minuteCount(1, u"1"_s); }, u"1 menit"_s),
    exact("StepsZero", [](const AppLocalizations &l) { return l.stepCount(0, u"0"_s); }, u"0 langkah"_s),
    exact("StepsTwo", [](const AppLocalizations &l) { return l.stepCount(2, u"2"_s); }, u"2 langkah"_s),
    exact("ContinueStreakOne",
          [](const AppLocalizations &l) { return l.continue_streak_description_count(1, u"1"_s); },
          u"Selesaikan 1 latihan tambahan minggu ini untuk melanjutkan rentetan Anda!"_s),
    exact("StartStreakZero", [](const AppLocalizations &l) { return l.start_streak_description_count(0, u"0"_s); },
          u"Selesaikan 0 latihan minggu ini untuk memulai streak Anda!"_s),
    exact("StartStreakTwo", [](const AppLocalizations &l) { return l.start_streak_description_count(2, u"2"_s); },
          u"Selesaikan 2 latihan minggu ini untuk memulai streak Anda!"_s),
    // Real counts: a fraction takes the other form, which here reads as the others.
    exact("LapsOneAndAHalf", [](const AppLocalizations &l) { return l.lapCount(u"1,5"_s, 1.5); }, u"1,5 putaran"_s),
    exact("LapsWholeOne", [](const AppLocalizations &l) { return l.lapCount(u"1"_s, 1.0); }, u"1 putaran"_s),
    exact("FloorsOneAndAHalf", [](const AppLocalizations &l) { return l.floorCount(u"1,5"_s, 1.5); },
          u"1,5 lantai"_s),
    exact("FloorsZero", [](const AppLocalizations &l) { return l.floorCount(u"0"_s, 0.0); }, u"0 lantai"_s),
    // The embedded plural has no zero form: 0 takes the other word.
    exact("ImportPhotosZero", [](const AppLocalizations &l) { return l.importPhotos(0); }, u"Impor 0 Foto"_s),
    exact("ImportPhotosOne", [](const AppLocalizations &l) { return l.importPhotos(1); }, u"Impor 1 Foto"_s),
    exact("ImportPhotosUngrouped", [](const AppLocalizations &l) { return l.importPhotos(12500); },
          u"Impor 12500 Foto"_s),
    // The milestone's caller passes 7 and "7"; 0 and 1 write their digit and keep the display text.
    exact("MilestoneAsCalled", [](const AppLocalizations &l) { return l.daysToNextMilestone(7, u"7"_s); },
          u"7 hari (7) hingga tonggak berikutnya"_s),
    exact("MilestoneZero", [](const AppLocalizations &l) { return l.daysToNextMilestone(0, u"nol"_s); },
          u"0 hari (nol) hingga tonggak berikutnya"_s),
    exact("MilestoneOne", [](const AppLocalizations &l) { return l.daysToNextMilestone(1, u"satu"_s); },
          u"1 hari (satu) hingga tonggak berikutnya"_s),
    // Values the callers leave empty, and names that may be empty.
    exact("KcalLeftEmpty", [](const AppLocalizations &l) { return l.kcal_left({}); }, u" tersisa"_s),
    holds("KcalOverEmptyKeepsLeadingBlank", [](const AppLocalizations &l) { return l.kcal_over({}); }, {u" "_s}),
    exact("GreetingWithEmptyName", [](const AppLocalizations &l) { return l.assistant_general_question({}); },
          u"Hei , bisa saya bantu hari ini?"_s),
    exact("ReadyWithEmptyName", [](const AppLocalizations &l) { return l.get_ready_for_workout({}); },
          u", bersiaplah untuk latihanmu yang dijadwalkan dalam 15 menit!"_s),
    exact("NameResponseKeepsItsMixedAddress", [](const AppLocalizations &l) { return l.onboardingMsgNameResponse({}); },
          u"Senang bertemu denganmu, ! Saya akan membuatkan rencana yang sepenuhnya dipersonalisasi untuk Anda.\n\n"
          u"Apa hal nomor 1 yang ingin Anda capai?"_s),
    holds("ChatWithEmptyName", [](const AppLocalizations &l) { return l.unauthenticated_chat_message({}); },
          {u"Anda , Anda"_s, u"\n\n"_s}),
    // Integers go in as plain digits, without the "." grouping of the texts.
    exact("XpSummaryUngrouped", [](const AppLocalizations &l) { return l.cardXpSummary(12500, 150); },
          u"12500 XP total • 150 minggu ini"_s),
    exact("WeekStreakNoBlankBeforeUnit", [](const AppLocalizations &l) { return l.cardWeekStreak(3); },
          u"Streak 3mgg"_s),
    holds("PlanReadyArgumentOrder",
          [](const AppLocalizations &l) { return l.onboardingPersonalizedPlanReady(u"Sari"_s, 4, u"kekuatan"_s, 45); },
          {u"Sari, rencana kekuatan 4 hari Anda"_s, u"sesi 45 menit."_s}),
    exact("TargetByDateOrder", [](const AppLocalizations &l) { return l.targetWeightByDate(u"70"_s, u"kg"_s, u"1 Mei"_s); },
          u"70 kg pada 1 Mei"_s),
    exact("SteadyProgressOrder",
          [](const AppLocalizations &l) { return l.insightSteadyProgressDesc(u"Pinggang"_s, u"menurun"_s, 5); },
          u"Pinggang secara konsisten menurun untuk 5 entri berturut-turut."_s),
    // Texts we write: their pieces and arguments.
    holds("NutritionPreviewMarksFatWithL",
          [](const AppLocalizations &l) { return l.planPreviewNutrition(2000, 150, 200, 60); },
          {u"2000 "_s, u"P:150g"_s, u"K:200g"_s, u"L:60g"_s}),
    holds("XpToGoInCapitals", [](const AppLocalizations &l) { return l.xpToGo(250); }, {u"250 XP "_s, u"LAGI"_s}),
    holds("MoreEntries", [](const AppLocalizations &l) { return l.plus_x_more(u"4"_s); }, {u"+ 4 "_s, u"..."_s}),
    holds("SetNumber", [](const AppLocalizations &l) { return l.current_set_count(3); }, {u"Set 3"_s}),
    holds("WarmupNumber", [](const AppLocalizations &l) { return l.warmup_set_count(2); }, {u"Pemanasan 2"_s}),
    holds("AgeInYears", [](const AppLocalizations &l) { return l.ageYearsOld(34); }, {u"34 tahun"_s}),
    holds("DaysLeft", [](const AppLocalizations &l) { return l.days_left(0); }, {u"0 hari"_s}),
    holds("DistanceToGoal", [](const AppLocalizations &l) { return l.cardDistanceToGoal(u"4,5"_s, u"kg"_s); },
          {u"4,5 kg"_s}),
    exact("ExampleWeightIsMetric", [](const AppLocalizations &l) { return l.example_log_weight(); },
          u"Catat berat badan saya: 82 kg"_s),
    exact("PushUpsStayEnglish", [](const AppLocalizations &l) { return l.pushUps(); }, u"Push-up"_s),
    exact("YouInCapitals", [](const AppLocalizations &l) { return l.youLabel(); }, u"KAMU"_s),
    exact("MillionsInWords", [](const AppLocalizations &l) { return l.korvellaUsersWorldwide(); },
          u"3 Juta Pengguna di Seluruh Dunia"_s),
    holds("ResetWordToType", [](const AppLocalizations &l) { return l.typeResetToConfirm(); }, {u"RESET"_s}),
    holds("NutritionDescriptionKeepsSpaceAfterBreak",
          [](const AppLocalizations &l) { return l.korvella_nutrition_description(); }, {u".\n\n A"_s}),
};

const TextCase kMalay[] = {
    exact("EquipmentZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.equipment_count(0, u"0"_s); },
          u"Tiada Peralatan"_s),
    exact("EquipmentOne", [](const AppLocalizations &l) { return l.equipment_count(1, u"satu"_s); }, u"1 Peralatan"_s),
    exact("EquipmentTwo", [](const AppLocalizations &l) { return l.equipment_count(2, u"2"_s); }, u"2 Peralatan"_s),
    exact("ExercisesZeroIgnoresDisplay", [](const AppLocalizations &l) { return l.exercise_count(0, u"x"_s); },
          u"0 Latihan"_s),
    exact("ExercisesOneIgnoresDisplay", [](const AppLocalizations &l) { return l.exercise_count(1, u"x"_s); },
          u"1 Latihan"_s),
    exact("ExercisesTwo", [](const AppLocalizations &l) { return l.exercise_count(2, u"2"_s); }, u"2 Latihan"_s),
    exact("RecordsBrokenZero", [](const AppLocalizations &l) { return l.personal_records_broken_count(0, u"x"_s); },
          u"0 Rekod Peribadi Pecah"_s),
    exact("RecordsBrokenOne", [](const AppLocalizations &l) { return l.personal_records_broken_count(1, u"x"_s); },
          u"1 Rekod Peribadi Pecah"_s),
    exact("RecordsBrokenTwo", [](const AppLocalizations &l) { return l.personal_records_broken_count(2, u"2"_s); },
          u"2 Rekod Peribadi Pecah"_s),
    exact("RecordCountZero", [](const AppLocalizations &l) { return l.record_count(0, u"x"_s); }, u"0 Rekod"_s),
    exact("RecordCountOne", [](const AppLocalizations &l) { return l.record_count(1, u"x"_s); }, u"1 Rekod"_s),
    exact("RecordCountTwo", [](const AppLocalizations &l) { return l.record_count(2, u"2"_s); }, u"2 Rekod"_s),
    // The unit word stands twice: the form's own and the piece after the block.
    exact("YearsOldOne", [](const AppLocalizations &l) { return l.years_old(1, u"x"_s); }, u"1 tahun tahun"_s),
    exact("YearsOldThirty", [](const AppLocalizations &l) { return l.years_old(30, u"30"_s); },
          u"30 tahun tahun"_s),
    exact("DaysPerWeekZero", [](const AppLocalizations &l) { return l.days_per_week_count(0, u"x"_s); },
          u"0 hari seminggu"_s),
    exact("DaysPerWeekOne", [](const AppLocalizations &l) { return l.days_per_week_count(1, u"x"_s); },
          u"1 hari seminggu"_s),
    exact("DaysPerWeekFive", [](const AppLocalizations &l) { return l.days_per_week_count(5, u"5"_s); },
          u"5 hari seminggu"_s),
    exact("SelectedZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.number_selected(0, u"0"_s); },
          u"Tidak Ada Dipilih"_s),
    exact("SelectedOneIgnoresDisplay", [](const AppLocalizations &l) { return l.number_selected(1, u"x"_s); },
          u"1 Dipilih"_s),
    exact("SelectedTwo", [](const AppLocalizations &l) { return l.number_selected(2, u"2"_s); }, u"2 Dipilih"_s),
    exact("WeeksTwo", [](const AppLocalizations &l) { return l.week_count(2, u"2"_s); }, u"2 minggu"_s),
    exact("DaysShowsDisplay", [](const AppLocalizations &l) { return l.dayCount(1, u"satu"_s); }, u"satu hari"_s),
    exact("RepsZeroShowsDisplay", [](const AppLocalizations &l) { return l.repCount(0, u"kosong"_s); },
          u"kosong ulangan"_s),
    exact("SetsTwo", [](const AppLocalizations &l) { return l.setCount(2, u"2"_s); }, u"2 set"_s),
    exact("MinutesOne", [](const AppLocalizations &l) { return l.minuteCount(1, u"1"_s); }, u"1 minit"_s),
    exact("MinutesTwo", [](const AppLocalizations &l) { return l.minuteCount(2, u"2"_s); }, u"2 minit"_s),
    exact("StepsZero", [](const AppLocalizations &l) { return l.stepCount(0, u"0"_s); }, u"0 langkah"_s),
    exact("StepsOne", [](const AppLocalizations &l) { return l.stepCount(1, u"1"_s); }, u"1 langkah"_s),
    exact("ContinueStreakZero",
          [](const AppLocalizations &l) { return l.continue_streak_description_count(0, u"0"_s); },
          u"Lengkapkan 0 lagi latihan minggu ini untuk meneruskan rentetan anda!"_s),
    exact("StartStreakTwo", [](const AppLocalizations &l) { return l.start_streak_description_count(2, u"2"_s); },
          u"Lengkapkan 2 latihan minggu ini untuk memulakan rentetan anda!"_s),
    exact("LapsOneAndAHalf", [](const AppLocalizations &l) { return l.lapCount(u"1.5"_s, 1.5); }, u"1.5 pusingan"_s),
    exact("FloorsOneAndAHalf", [](const AppLocalizations &l) { return l.floorCount(u"1.5"_s, 1.5); },
          u"1.5 tingkat"_s),
    exact("FloorsWholeOne", [](const AppLocalizations &l) { return l.floorCount(u"1"_s, 1.0); }, u"1 tingkat"_s),
    exact("ImportPhotosZero", [](const AppLocalizations &l) { return l.importPhotos(0); }, u"Import 0 Foto"_s),
    exact("ImportPhotosOne", [](const AppLocalizations &l) { return l.importPhotos(1); }, u"Import 1 Foto"_s),
    exact("MilestoneAsCalled", [](const AppLocalizations &l) { return l.daysToNextMilestone(7, u"7"_s); },
          u"7 hari (7) ke peristiwa penting seterusnya"_s),
    exact("MilestoneZero", [](const AppLocalizations &l) { return l.daysToNextMilestone(0, u"kosong"_s); },
          u"0 hari (kosong) ke peristiwa penting seterusnya"_s),
    exact("MilestoneOne", [](const AppLocalizations &l) { return l.daysToNextMilestone(1, u"satu"_s); },
          u"1 hari (satu) ke peristiwa penting seterusnya"_s),
    exact("KcalLeftEmpty", [](const AppLocalizations &l) { return l.kcal_left({}); }, u" tinggal"_s),
    exact("KcalOverEmpty", [](const AppLocalizations &l) { return l.kcal_over({}); }, u" lebih"_s),
    exact("GreetingWithEmptyName", [](const AppLocalizations &l) { return l.assistant_general_question({}); },
          u"Hei , boleh saya bantu anda hari ini?"_s),
    exact("IntentionWithEmptyName", [](const AppLocalizations &l) { return l.assistant_app_intention_question({}); },
          u"Gembira bertemu anda, ! Apa yang membawa anda ke aplikasi ini?"_s),
    exact("XpSummaryTwoBlanksAroundBullet", [](const AppLocalizations &l) { return l.cardXpSummary(1200, 150); },
          u"1200 Jumlah XP  •  150 minggu ini"_s),
    exact("NutritionPreviewMarksFatWithL",
          [](const AppLocalizations &l) { return l.planPreviewNutrition(2000, 150, 200, 60); },
          u"2000 kal/hari — P:150g C:200g L:60g"_s),
    exact("WeekCycleNumberLast", [](const AppLocalizations &l) { return l.week_cycle_count(u"4"_s); },
          u"Kitaran Minggu 4"_s),
    exact("WeekStreakNoBlankBeforeUnit", [](const AppLocalizations &l) { return l.cardWeekStreak(3); },
          u"Rentetan 3m"_s),
    exact("SplitJoinsMinutesWithoutBlank", [](const AppLocalizations &l) { return l.planPreviewWorkoutSplit(4, 45); },
          u"Belahan 4 hari, sesi 45min"_s),
    exact("MinutesPerSessionWithBlank", [](const AppLocalizations &l) { return l.minPerSession(45); },
          u"45 min/sesi"_s),
    exact("IntegerUngrouped", [](const AppLocalizations &l) { return l.xpToGo(12500); }, u"12500 XP LAGI"_s),
    holds("PlanReadyArgumentOrder",
          [](const AppLocalizations &l) { return l.onboardingPersonalizedPlanReady(u"Aina"_s, 3, u"kekuatan"_s, 40); },
          {u"Aina, pelan kekuatan 3 hari anda"_s, u"sesi 40 minit."_s}),
    // Texts we write: their pieces and arguments.
    holds("AgeInYears", [](const AppLocalizations &l) { return l.ageYearsOld(34); }, {u"34 tahun"_s}),
    holds("TrendPrefix", [](const AppLocalizations &l) { return l.cardTrendPrefix(u"menurun"_s); }, {u": menurun"_s}),
    holds("SetNumber", [](const AppLocalizations &l) { return l.current_set_count(3); }, {u"Set 3"_s}),
    holds("XpToNextRank", [](const AppLocalizations &l) { return l.xpToNextRank(300); }, {u"300 XP"_s, u"pangkat"_s}),
    exact("ExampleWeightKeepsPounds", [](const AppLocalizations &l) { return l.example_log_weight(); },
          u"Rekod berat saya: 180 lbs"_s),
    exact("RanksStayEnglish", [](const AppLocalizations &l) { return l.climbTheRanks(); },
          u"Naik dari Rookie ke G.O.A.T."_s),
    holds("CoachNamedAiFirst", [](const AppLocalizations &l) { return l.take_a_photo_description(); },
          {u"AI Korvella akan menganalisis foto anda"_s}),
    exact("MillionsStayShort", [](const AppLocalizations &l) { return l.korvellaUsersWorldwide(); },
          u"3M Pengguna di Seluruh Dunia"_s),
    exact("SundayIsAhad", [](const AppLocalizations &l) { return l.sunday(); }, u"Ahad"_s),
    holds("ResetWordToType", [](const AppLocalizations &l) { return l.typeResetToConfirm(); }, {u"RESET"_s}),
};

// Both languages give abs the same text.
TEST(IndonesianMalayTexts, AbsIsShared) {
    EXPECT_EQ(AppLocalizationsId().abs(), AppLocalizationsMs().abs());
    EXPECT_NE(AppLocalizationsId().abs(), AppLocalizationsEn().abs());
}

class IndonesianTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(IndonesianTexts, Build) { expectCase(AppLocalizationsId(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, IndonesianTexts, ::testing::ValuesIn(kIndonesian),
                         [](const auto &info) { return std::string(info.param.name); });

class MalayTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(MalayTexts, Build) { expectCase(AppLocalizationsMs(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, MalayTexts, ::testing::ValuesIn(kMalay),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(IndonesianMalayLookup, EveryCountryAndTheOldCode) {
    const std::pair<AppLocale, const char16_t *> cases[] = {
        {{u"id"_s, {}, {}}, u"id"},      {{u"id"_s, {}, u"ID"_s}, u"id"}, {{u"id"_s, {}, u"US"_s}, u"id"},
        {{u"in"_s, {}, {}}, u"id"},      {{u"in"_s, {}, u"ID"_s}, u"id"}, {{u"ms"_s, {}, {}}, u"ms"},
        {{u"ms"_s, {}, u"MY"_s}, u"ms"}, {{u"ms"_s, {}, u"SG"_s}, u"ms"}, {{u"ms"_s, {}, u"BN"_s}, u"ms"},
    };
    for (const auto &[locale, name] : cases) {
        EXPECT_EQ(lookupAppLocalizations(locale).localeName(), QStringView(name)) << locale.toString().toStdString();
    }
}

// The watch builds its templates by passing marker texts as the duration
// arguments: every marker must come back once, in the argument order, and the
// six texts of a language use the same unit letters.
TEST(IndonesianMalayDurations, WatchMarkersComeBackOnceInOrder) {
    const QString h = u"REPLACE_H_STRING"_s, m = u"REPLACE_M_STRING"_s, s = u"REPLACE_S_STRING"_s;
    const AppLocalizationsId id;
    const AppLocalizationsMs ms;
    for (const AppLocalizations *l : {static_cast<const AppLocalizations *>(&id), static_cast<const AppLocalizations *>(&ms)}) {
        const std::pair<QString, std::vector<QString>> built[] = {
            {l->hours(h), {h}},
            {l->hoursMinutes(h, m), {h, m}},
            {l->hoursMinutesSeconds(h, m, s), {h, m, s}},
            {l->minutes(m), {m}},
            {l->minutesSeconds(m, s), {m, s}},
            {l->seconds(s), {s}},
        };
        for (const auto &[text, markers] : built) {
            qsizetype from = 0;
            for (const QString &marker : markers) {
                EXPECT_EQ(text.count(marker), 1) << text.toStdString();
                const qsizetype at = text.indexOf(marker, from);
                EXPECT_GE(at, 0) << text.toStdString();
                from = at + marker.size();
            }
        }
        EXPECT_EQ(l->minutes(45), l->minutes(u"45"_s));  // an integer and its digits give the same text
    }
    EXPECT_EQ(id.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s), u"1j 05m 09d");
    EXPECT_EQ(id.hoursMinutes(u"1"_s, u"05"_s), u"1j 05m");
    EXPECT_EQ(id.minutesSeconds(u"05"_s, u"09"_s), u"05m 09d");
    EXPECT_EQ(ms.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s), u"1j 05m 09s");
    EXPECT_EQ(ms.minutesSeconds(u"05"_s, u"09"_s), u"05m 09s");
}

}  // namespace
}  // namespace korvella::indonesian_malay_catalogue_test
