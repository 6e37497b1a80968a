// The Arabic (with its Egypt and Saudi Arabia variants) and Hebrew catalogues
// as the app reads them: the lookup that picks them, the variants falling back
// to Arabic key by key, texts that must match byte for byte (native digits and
// direction marks included), and for the texts whose wording is free, the
// pieces a screen relies on (the arguments in place, the plural form chosen,
// the blanks around an empty name).
#include "l10n/app_localizations.h"
#include "l10n/catalogue_text_cases.h"
#include "l10n/translations.h"
#include "support/catalogue_text_reads.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

namespace korvella::arabic_hebrew_catalogue_test {
namespace {

using namespace Qt::StringLiterals;
using namespace catalogue_text_reads;

const AppLocalizationsAr ar;
const AppLocalizationsArEg arEG;
const AppLocalizationsArSa arSA;
const AppLocalizationsHe he;

class ArabicText : public ::testing::TestWithParam<TextCase> {};
TEST_P(ArabicText, answersItsText) { expectText(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Arabic, ArabicText, ::testing::Values(
    // A variant answers Arabic, byte for byte, for every key it does not list.
    exact("ar_EG_abs_from_ar", [] { return arEG.abs(); }, u8"عضلات البطن"),
    exact("ar_SA_badgesUnlocked_is_its_own", [] { return arSA.badgesUnlocked(3); }, u8"3 شارة مفتوحة"),
    exact("ar_EG_badgesUnlocked_from_ar", [] { return arEG.badgesUnlocked(3); }, u8"3 شارة تم فتحها"),
    exact("ar_EG_hours_from_ar", [] { return arEG.hours(u"2"_s); }, u8"2س"),
    exact("ar_SA_hours_from_ar", [] { return arSA.hours(u"2"_s); }, u8"2س"),
    exact("timerSeconds_ar", [] { return ar.timerSeconds(30); }, u8"30ث"),
    exact("timerSeconds_ar_SA_from_ar", [] { return arSA.timerSeconds(30); }, u8"30ث"),
    exact("timerSeconds_ar_EG_own", [] { return arEG.timerSeconds(30); }, u8"30 ثانية"),
    // An empty name keeps the blank of the piece before it, so the comma follows a blank.
    exact("general_question_empty_name", [] { return ar.assistant_general_question(u""_s); },
          u8"مرحبًا ، هل يمكنني مساعدتك اليوم؟"),
    exact("difficulty_message_empty_name_two_blanks",
          [] { return ar.workout_plan_difficulty_generation_message(u""_s); },
          u8"مرحبًا  ، سأساعدك في إنشاء خطة تمرين جديدة. ما هو الصعوبة التي ترغب في أن يكون عليها خطتك للتمرين؟"),
    exact("unauthenticated_empty_name_single_break", [] { return ar.unauthenticated_chat_message(u""_s); },
          u8"لكي أتمكن من مساعدتك ، عليك أن تنشئ حسابًا أو تسجيل الدخول أولًا! \nهذا يساعدني في تأمين تواصلنا وإدارة سجلاتك."),
    exact("unauthenticated_ar_EG_keeps_blank_line", [] { return arEG.unauthenticated_chat_message(u"سارة"_s); },
          u8"لكي أساعدك يا سارة، ستحتاج إلى إنشاء حساب أو تسجيل الدخول أولاً!\n\nهذا يساعدني على تأمين اتصالاتنا وإدارة سجلاتك."),
    // Counted forms: exactly 0 zero, exactly 1 one, every other count (two, few and
    // many categories included) other; the other form writes the count text.
    exact("exercise_count_0", [] { return ar.exercise_count(0, u"صفر"_s); }, u8"0 تمرين"),
    exact("exercise_count_1", [] { return ar.exercise_count(1, u"واحد"_s); }, u8"1 تمرين"),
    exact("exercise_count_2_two_category", [] { return ar.exercise_count(2, u"2"_s); }, u8"تمرينان"),
    exact("exercise_count_3_few_category", [] { return ar.exercise_count(3, u"3"_s); }, u8"3 تمارين"),
    exact("exercise_count_11_many_category", [] { return ar.exercise_count(11, u"11"_s); }, u8"11 تمرينًا"),
    exact("exercise_count_100", [] { return ar.exercise_count(100, u"100"_s); }, u8"100 تمرين"),
    exact("exercise_count_ar_SA_3_from_ar", [] { return arSA.exercise_count(3, u"3"_s); }, u8"3 تمارين"),
    exact("equipment_count_0_no_number", [] { return ar.equipment_count(0, u"0"_s); }, u8"لا يوجد أجهزة"),
    exact("equipment_count_1_no_digit", [] { return ar.equipment_count(1, u"1"_s); }, u8"قطعة أداة واحدة"),
    exact("equipment_count_ar_SA_1", [] { return arSA.equipment_count(1, u"1"_s); }, u8"قطعة واحدة من المعدات"),
    exact("years_old_1_with_tail", [] { return ar.years_old(1, u"1"_s); }, u8"1 سنة عامًا"),
    exact("years_old_30_with_tail", [] { return ar.years_old(30, u"30"_s); }, u8"30 عامًا"),
    exact("years_old_ar_EG_0_own_tail", [] { return arEG.years_old(0, u"0"_s); }, u8"0 سنة عام"),
    exact("years_old_ar_SA_from_ar", [] { return arSA.years_old(30, u"30"_s); }, u8"30 عامًا"),
    exact("floorCount_whole_real_is_one", [] { return ar.floorCount(u"1"_s, 1.0); }, u8"1 طابق"),
    exact("floorCount_2_5_other", [] { return ar.floorCount(u"2.5"_s, 2.5); }, u8"2.5 طابق"),
    exact("lapCount_ar_EG_1_5_other", [] { return arEG.lapCount(u"1.5"_s, 1.5); }, u8"1.5 لفة"),
    exact("lapCount_ar_EG_1_0_one", [] { return arEG.lapCount(u"1"_s, 1.0); }, u8"1 لفة"),
    exact("records_broken_0_ignores_text", [] { return ar.personal_records_broken_count(0, u"صفر"_s); },
          u8"0 سجل شخصي تم كسره"),
    exact("records_broken_ar_EG_1_no_digit", [] { return arEG.personal_records_broken_count(1, u"1"_s); },
          u8"سجل شخصي واحد محطم"),
    exact("days_to_milestone_7_both_arguments", [] { return ar.daysToNextMilestone(7, u"7"_s); },
          u8"7 أيام (7) حتى الوصول إلى المعلم التالي"),
    exact("repCount_ar_0", [] { return ar.repCount(0, u"0"_s); }, u8"0 تكرارات"),
    exact("repCount_ar_EG_0", [] { return arEG.repCount(0, u"0"_s); }, u8"0 تكرار"),
    exact("repCount_ar_SA_0", [] { return arSA.repCount(0, u"0"_s); }, u8"0 تكرار"),
    exact("repCount_ar_SA_11", [] { return arSA.repCount(11, u"11"_s); }, u8"11 تكرارًا"),
    exact("days_per_week_ar_1_no_digit", [] { return ar.days_per_week_count(1, u"1"_s); }, u8"يوم واحد في الأسبوع"),
    exact("days_per_week_ar_SA_1_digit", [] { return arSA.days_per_week_count(1, u"1"_s); }, u8"1 يوم في الأسبوع"),
    exact("days_per_week_0_ignores_text", [] { return ar.days_per_week_count(0, u"٠"_s); }, u8"0 أيام في الأسبوع"),
    exact("week_count_ar_0", [] { return ar.week_count(0, u"0"_s); }, u8"0 أسبوع"),
    exact("week_count_ar_EG_0", [] { return arEG.week_count(0, u"0"_s); }, u8"0 أسابيع"),
    exact("number_selected_0_no_number", [] { return ar.number_selected(0, u"0"_s); }, u8"لم يتم اختيار أي منها"),
    // The plural word of importPhotos has no zero form: 0 takes the other word.
    exact("importPhotos_0", [] { return ar.importPhotos(0); }, u8"استيراد 0 صورة"),
    exact("importPhotos_1", [] { return ar.importPhotos(1); }, u8"استيراد 1 صورة"),
    exact("importPhotos_2", [] { return arEG.importPhotos(2); }, u8"استيراد صورتين"),
    // Integers are never grouped, a negative one keeps its sign, texts go in unchanged.
    pieces("tdee_not_grouped", [] { return ar.onboardingMsgTdeeRevealChillCoach(12500, u"تابع."_s); },
           {u8"يحتاج جسمك إلى ", u8"**12500 سعرًا حراريًا يوميًا**", u8" تابع."}),
    exact("xpToGo_negative", [] { return ar.xpToGo(-5); }, u8"-5 نقطة خبرة متبقية"),
    exact("plan_ready_goal_before_days", [] { return ar.onboardingPersonalizedPlanReady(u"سارة"_s, 4, u"القوة"_s, 45); },
          u8"سارة، خطتك لـ القوة لمدة 4 يومًا جاهزة — مبنية على جلسات مدتها 45 دقيقة."),
    exact("plan_ready_ar_SA_latin_comma", [] { return arSA.onboardingPersonalizedPlanReady(u"سارة"_s, 4, u"القوة"_s, 45); },
          u8"سارة, خطتك لـ القوة لمدة 4 أيام جاهزة — مصممة لجلسات مدتها 45 دقيقة."),
    exact("plan_nutrition_ar_EG_labels", [] { return arEG.planPreviewNutrition(2000, 150, 200, 60); },
          u8"2000 كالوري/اليوم — ب:150 جرام ك:200 جرام د:60 جرام"),
    exact("new_record_three_ar_EG_joined_and", [] { return arEG.new_record_three(u"أ"_s, u"ب"_s, u"ج"_s); },
          u8"لقد حققت رقماً قياسياً جديدًا في أ، ب وج في هذا التمرين!"),
    exact("kcal_left_empty", [] { return ar.kcal_left(u""_s); }, u8" متبقية"),
    exact("kcal_over_ar_SA_empty", [] { return arSA.kcal_over(u""_s); }, u8" فوق"),
    // Our own templates: the argument in place and the words a screen shows.
    pieces("xpToNextRank_written", [] { return ar.xpToNextRank(1500); }, {u8"1500 ", u8"للرتبة التالية"}),
    pieces("xpToNextRank_ar_EG", [] { return arEG.xpToNextRank(1500); }, {u8"1500 ", u8"للمرتبة التالية"}),
    // Direction marks, native digits and invisible characters stay where they belong.
    exact("users_worldwide_rlm", [] { return ar.korvellaUsersWorldwide(); }, u8"\u200f3 ملايين مستخدم حول العالم"),
    exact("users_worldwide_ar_EG_no_mark", [] { return arEG.korvellaUsersWorldwide(); }, u8"٣ ملايين مستخدم حول العالم"),
    exact("health_1000_ar", [] { return ar.health_value_1000(); }, u8"\u200f1,000 دولار"),
    exact("health_1000_ar_SA", [] { return arSA.health_value_1000(); }, u8"\u200f\"1,000$\""),
    pieces("takeout_over_100_ar_SA_lrm", [] { return arSA.takeout_over_100(); }, {u8"\u200e100+ ", u8"دولار أمريكي"}),
    exact("champion_req_begins_with_digit", [] { return ar.badgeChampionReq(); }, u8"10,000 نقطة خبرة"),
    exact("time12am_native_digits", [] { return ar.time12am(); }, u8"١٢ صباحًا"),
    exact("time12pm_ar_SA", [] { return arSA.time12pm(); }, u8"١٢ م"),
    exact("time6am_ar_SA_from_ar", [] { return arSA.time6am(); }, u8"٦ صباحًا"),
    pieces("avg_fat_two_zero_width_spaces", [] { return ar.ai_prompt_avg_fat(); }, {u8"ما ", u8"\u200b\u200b", u8"؟"}),
    pieces("avg_fat_ar_EG_two_zero_width_spaces", [] { return arEG.ai_prompt_avg_fat(); }, {u8"", u8"\u200b\u200b", u8"؟"}),
    exact("elliptical_latin_inside_word", [] { return ar.elliptical_machine(); }, u8"آلة ال elيبتيكال"),
    exact("speed_kept_english", [] { return ar.speedDouble(); }, u8"2x"),
    exact("rankGoat_ar_EG_english", [] { return arEG.rankGoat(); }, u8"G.O.A.T."),
    exact("threeMonths_ar_EG_english", [] { return arEG.threeMonthsShort(); }, u8"3M"),
    pieces("reset_word_kept", [] { return arSA.typeResetToConfirm(); }, {u8"", u8"RESET", u8""}),
    exact("confidence_title_arabic_letters", [] { return ar.inaction_confidence_title(); },
          u8"كورفيلا يعيد ثقتك بنفسك"),
    exact("full_service_ar_SA_latin", [] { return arSA.full_service(); }, u8"تجربة Korvella المتكاملة")),
    caseName);

class HebrewText : public ::testing::TestWithParam<TextCase> {};
TEST_P(HebrewText, answersItsText) { expectText(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Hebrew, HebrewText, ::testing::Values(
    exact("badgesUnlocked_3", [] { return he.badgesUnlocked(3); }, u8"3 תגים נפתחו"),
    exact("xp_summary_one_blank_each_side", [] { return he.cardXpSummary(850, 120); }, u8"850 XP סך הכול • 120 השבוע"),
    exact("cardDaysTracked_no_blank", [] { return he.cardDaysTracked(5); }, u8"5ימים במעקב"),
    // Counted forms: 2 is the Hebrew two category, which has no form of its own.
    exact("exercise_count_0", [] { return he.exercise_count(0, u"0"_s); }, u8"0 תרגילים"),
    exact("exercise_count_1", [] { return he.exercise_count(1, u"1"_s); }, u8"1 תרגיל"),
    exact("exercise_count_2_two_category", [] { return he.exercise_count(2, u"2"_s); }, u8"2 תרגילים"),
    exact("equipment_count_0_no_number", [] { return he.equipment_count(0, u"7"_s); }, u8"אין ציוד"),
    exact("records_broken_1_word", [] { return he.personal_records_broken_count(1, u"1"_s); }, u8"שיא אישי אחד שנשבר"),
    exact("record_count_1_digit_after_noun", [] { return he.record_count(1, u"1"_s); }, u8"תוצאה 1"),
    exact("years_old_1_with_tail", [] { return he.years_old(1, u"1"_s); }, u8"שנה 1 בן"),
    exact("years_old_30_with_tail", [] { return he.years_old(30, u"30"_s); }, u8"30 שנים בן"),
    exact("years_old_0_with_tail", [] { return he.years_old(0, u"0"_s); }, u8"0 שנים בן"),
    exact("days_to_milestone_7", [] { return he.daysToNextMilestone(7, u"7"_s); }, u8"7 ימים (7) עד לאבן הדרך הבאה"),
    exact("lapCount_1_0_one", [] { return he.lapCount(u"1"_s, 1.0); }, u8"1 מקביל"),
    exact("lapCount_2_5_other", [] { return he.lapCount(u"2.5"_s, 2.5); }, u8"2.5 מקבילים"),
    exact("repCount_0", [] { return he.repCount(0, u"0"_s); }, u8"0 חזרות"),
    exact("repCount_1", [] { return he.repCount(1, u"1"_s); }, u8"1 חזרה"),
    exact("repCount_2", [] { return he.repCount(2, u"2"_s); }, u8"2 חזרות"),
    exact("repCount_20", [] { return he.repCount(20, u"20"_s); }, u8"20 חזרות"),
    exact("week_count_1_digit_after_noun", [] { return he.week_count(1, u"1"_s); }, u8"שבוע 1"),
    exact("week_count_0", [] { return he.week_count(0, u"0"_s); }, u8"0 שבועות"),
    exact("number_selected_0", [] { return he.number_selected(0, u"0"_s); }, u8"לא נבחרו"),
    exact("days_per_week_1_no_digit", [] { return he.days_per_week_count(1, u"1"_s); }, u8"יום אחד בשבוע"),
    exact("importPhotos_0", [] { return he.importPhotos(0); }, u8"ייבוא 0 תמונות"),
    exact("importPhotos_1", [] { return he.importPhotos(1); }, u8"ייבוא 1 תמונה"),
    exact("importPhotos_2", [] { return he.importPhotos(2); }, u8"ייבוא 2 תמונות"),
    exact("kcal_left_trailing_blank", [] { return he.kcal_left(u""_s); }, u8"נותרו "),
    exact("kcal_over_leading_blank", [] { return he.kcal_over(u""_s); }, u8" מעל"),
    exact("general_question_empty_name", [] { return he.assistant_general_question(u""_s); },
          u8"היי , האם אני יכול לעזור לך היום?"),
    pieces("name_response_blank_line", [] { return he.onboardingMsgNameResponse(u"דני"_s); },
           {u8"שמח להכיר אותך, דני! ", u8"לחלוטין.\n\nמה", u8"?"}),
    exact("fasting_label_gershayim", [] { return he.fastingDayLabel(u"450"_s); }, u8"יום צום: 450 קק\"ל"),
    exact("swap_hyphen_prefix", [] { return he.confirm_swap_exercise(u"סקוואט"_s, u"Lunge"_s); },
          u8"האם אתה בטוח שברצונך להחליף את סקוואט ב-Lunge?"),
    exact("plan_ready_goal_before_days", [] { return he.onboardingPersonalizedPlanReady(u"דני"_s, 4, u"כוח"_s, 45); },
          u8"דני, תוכנית ה-כוח שלך בת 4 ימים מוכנה — בנויה סביב אימונים של 45 דקות."),
    // Our own templates.
    pieces("xpToNextRank_written", [] { return he.xpToNextRank(1500); }, {u8"1500 ", u8"לדרגה הבאה"}),
    exact("cardDaysCount_written", [] { return he.cardDaysCount(12); }, u8"12 ימים"),
    // Direction marks where they are placed, nowhere else; pointed texts as given.
    exact("takeout_80_100_marks", [] { return he.takeout_80_100(); }, u8"\u200f80–\u200f100\u200f$"),
    exact("takeout_over_100_marks", [] { return he.takeout_over_100(); }, u8"\u200e100+\u200f$"),
    exact("health_1000_rlm", [] { return he.health_value_1000(); }, u8"\u200f1,000 דולר"),
    exact("users_worldwide_no_mark", [] { return he.korvellaUsersWorldwide(); }, u8"3 מיליון משתמשים ברחבי העולם"),
    exact("flexitarian_pointed", [] { return he.flexitarian(); }, u8"פלֵקְסִיטָרִי"),
    pieces("vegan_potatoes_dot", [] { return he.vegan_diet_description(); }, {u8"", u8"תפוּחי אדמה", u8"."}),
    exact("log_weight_kilograms", [] { return he.example_log_weight(); }, u8"רשום את המשקל שלי: 82 ק\"ג"),
    exact("tap_to_continue_left_arrow", [] { return he.onboarding_live_activity_tap_to_continue(); }, u8"הקש/י להמשך ←"),
    exact("night_owl_24_hour_clock", [] { return he.badgeNightOwlReq(); }, u8"אימון אחרי 22:00"),
    pieces("reset_word_kept", [] { return he.typeResetToConfirm(); }, {u8"", u8"RESET", u8""}),
    exact("rankGoat_english", [] { return he.rankGoat(); }, u8"G.O.A.T.")),
    caseName);

// Language and country choose the class; the older Hebrew code reaches Hebrew.
TEST(ArabicHebrewLookup, LanguageAndCountryChooseTheCatalogue) {
    const struct {
        AppLocale locale;
        const char16_t *expected;
        const AppLocalizations *own;
    } cases[] = {
        {{u"ar"_s, {}, {}}, u"ar", &ar},
        {{u"ar"_s, {}, u"MA"_s}, u"ar", &ar},
        {{u"ar"_s, {}, u"EG"_s}, u"ar_EG", &arEG},
        {{u"ar"_s, {}, u"SA"_s}, u"ar_SA", &arSA},
        {{u"he"_s, {}, {}}, u"he", &he},
        {{u"iw"_s, {}, {}}, u"he", &he},
        {{u"he"_s, {}, u"IL"_s}, u"he", &he},
    };
    for (const auto &c : cases) {
        const AppLocalizations catalogue = lookupAppLocalizations(c.locale);
        EXPECT_EQ(catalogue.localeName(), QStringView(c.expected)) << c.locale.toString().toStdString();
        EXPECT_EQ(catalogue.timerSeconds(30), c.own->timerSeconds(30)) << c.locale.toString().toStdString();
        EXPECT_EQ(catalogue.repCount(0, u"0"_s), c.own->repCount(0, u"0"_s)) << c.locale.toString().toStdString();
        EXPECT_EQ(catalogue.cancel(), c.own->cancel()) << c.locale.toString().toStdString();
        EXPECT_NE(catalogue.cancel(), lookupAppLocalizations({u"en"_s, {}, {}}).cancel());
    }
}

// The watch builds its templates by passing marker texts as the duration
// arguments: every marker must come back once, in the argument order, with
// one set of unit letters per language.
TEST(ArabicHebrewDurations, WatchMarkersComeBackOnceInOrder) {
    for (const AppLocalizations *l : {static_cast<const AppLocalizations *>(&ar),
                                      static_cast<const AppLocalizations *>(&arEG),
                                      static_cast<const AppLocalizations *>(&arSA),
                                      static_cast<const AppLocalizations *>(&he)})
        catalogue_text_cases::expectDurationMarkers(*l);
    const QString h = u"REPLACE_H_STRING"_s, m = u"REPLACE_M_STRING"_s, s = u"REPLACE_S_STRING"_s;
    EXPECT_EQ(ar.hoursMinutesSeconds(h, m, s), h + u"س "_s + m + u"د "_s + s + u"ث"_s);
    EXPECT_EQ(ar.minutesSeconds(m, s), m + u"د "_s + s + u"ث"_s);
    EXPECT_EQ(arSA.hoursMinutes(h, m), h + u"س "_s + m + u"د"_s);
    // Hebrew writes one letter for hours and for seconds.
    EXPECT_EQ(he.hoursMinutesSeconds(h, m, s), h + u"ש "_s + m + u"ד "_s + s + u"ש"_s);
    EXPECT_EQ(he.minutes(45), he.minutes(u"45"_s));
    EXPECT_EQ(ar.seconds(15), ar.seconds(u"15"_s));
    EXPECT_EQ(arEG.minutes(u"5"_s), u"5دقائق"_s);
    EXPECT_EQ(ar.minutes(u"5"_s), u"5دق"_s);
}

// The Hebrew texts mark direction only in the amounts; the Arabic ones only in
// the four texts that open with a figure, and the Egyptian ones nowhere.
TEST(ArabicHebrewMarks, DirectionMarksOnlyWhereTheyBelong) {
    const QChar rlm(0x200F), lrm(0x200E);
    for (const QString &text : {ar.badgeChampionReq(), ar.sleepHours7to8(), ar.commitment_level_7_title(),
                                arEG.equipment_flexibility_proof(), arEG.korvellaUsersWorldwide(),
                                he.badgeChampionReq(), he.last8Weeks(), he.korvellaUsersWorldwide()}) {
        EXPECT_FALSE(text.contains(rlm)) << text.toStdString();
        EXPECT_FALSE(text.contains(lrm)) << text.toStdString();
    }
    for (const QString &text : {ar.equipment_flexibility_proof(), ar.health_value_1000(),
                                ar.health_value_1000000(), ar.korvellaUsersWorldwide(),
                                he.health_value_10000(), he.equipment_flexibility_proof()})
        EXPECT_EQ(text.front(), rlm) << text.toStdString();
    EXPECT_EQ(he.takeout_80_100().size(), 10);
    EXPECT_EQ(he.takeout_over_100().size(), 7);
    EXPECT_EQ(he.takeout_over_100().front(), lrm);
}

}  // namespace
}  // namespace korvella::arabic_hebrew_catalogue_test
