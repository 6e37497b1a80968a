// The Hindi and Turkish catalogues through their generated classes: the lookup
// that picks them for any country, the counted forms (Hindi puts 0 and 1 and a
// fraction below one half in one, Turkish only 1; an exact 0 always takes the
// zero form), the fixed digits of the zero and one forms, the pieces around
// placeholders (the Turkish suffixes written behind an apostrophe whatever the
// word, numbers straight before a unit letter), empty names and values, plain
// integers, the titles that open with a line break, the Turkish capitals with
// their dotted and dotless I, and the watch templates built from the duration
// messages.
#include "l10n/catalogue_text_cases.h"
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace korvella::hindi_turkish_catalogue_test {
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

const TextCase kHindi[] = {
    // equipment_count: no number at 0, the fixed "1" at 1 whatever the display text.
    exact("Equipment0HoldsNoNumber", [](L l) { return l.equipment_count(0, u"0"_s); }, u"कोई उपकरण नहीं"_s),
    exact("Equipment1IgnoresDisplay", [](L l) { return l.equipment_count(1, u"एक"_s); }, u"1 टुकड़ा उपकरण"_s),
    exact("Equipment2", [](L l) { return l.equipment_count(2, u"2"_s); }, u"2 टुकड़े उपकरण"_s),
    exact("Equipment100", [](L l) { return l.equipment_count(100, u"100"_s); }, u"100 टुकड़े उपकरण"_s),
    // floorCount: the singular only in the one form, which 1 and a fraction below one half choose.
    exact("Floors0Zero", [](L l) { return l.floorCount(u"0"_s, 0.0); }, u"0 मंजिलें"_s),
    exact("Floors1One", [](L l) { return l.floorCount(u"1"_s, 1.0); }, u"1 मंजिल"_s),
    exact("Floors0_3One", [](L l) { return l.floorCount(u"0.3"_s, 0.3); }, u"0.3 मंजिल"_s),
    exact("Floors1_5Other", [](L l) { return l.floorCount(u"1.5"_s, 1.5); }, u"1.5 मंजिलें"_s),
    exact("Floors11", [](L l) { return l.floorCount(u"11"_s, 11.0); }, u"11 मंजिलें"_s),
    exact("Laps1_5", [](L l) { return l.lapCount(u"1.5"_s, 1.5); }, u"1.5 गोल"_s),
    // One sentence for every count, apart from the inserted display text.
    exact("ContinueStreak1", [](L l) { return l.continue_streak_description_count(1, u"1"_s); },
          u"अपनी लगातार अभ्यास यात्रा को जारी रखने के लिए इस सप्ताह और 1 वर्कआउट पूरा करें!"_s),
    exact("ContinueStreak3", [](L l) { return l.continue_streak_description_count(3, u"3"_s); },
          u"अपनी लगातार अभ्यास यात्रा को जारी रखने के लिए इस सप्ताह और 3 वर्कआउट पूरा करें!"_s),
    exact("StartStreak0", [](L l) { return l.start_streak_description_count(0, u"0"_s); },
          u"इस सप्ताह 0 व्यायाम करके अपनी श्रृंखला शुरू करें!"_s),
    // years_old: the fixed digit in the zero and one forms, " पुराने" after every form.
    exact("YearsOld0", [](L l) { return l.years_old(0, u"x"_s); }, u"0 वर्ष पुराने"_s),
    exact("YearsOld1", [](L l) { return l.years_old(1, u"x"_s); }, u"1 वर्ष पुराने"_s),
    exact("YearsOld11", [](L l) { return l.years_old(11, u"11"_s); }, u"11 वर्ष पुराने"_s),
    // daysToNextMilestone: the other form prints the count itself and the display text.
    exact("DaysToMilestone0", [](L l) { return l.daysToNextMilestone(0, u"शून्य"_s); },
          u"अगले मील के पत्थर तक 0 दिन (शून्य) बाकी हैं"_s),
    exact("DaysToMilestone1", [](L l) { return l.daysToNextMilestone(1, u"एक"_s); },
          u"अगले मील के पत्थर तक 1 दिन (एक) बाकी है"_s),
    exact("DaysToMilestone7", [](L l) { return l.daysToNextMilestone(7, u"7"_s); },
          u"अगले मील के पत्थर तक 7 दिन (7) बाकी हैं"_s),
    // The other group's counted messages: zero forms chosen by 0 alone.
    exact("DaysPerWeek0", [](L l) { return l.days_per_week_count(0, u"x"_s); }, u"0 दिन प्रति सप्ताह"_s),
    exact("DaysPerWeek1", [](L l) { return l.days_per_week_count(1, u"x"_s); }, u"1 दिन प्रति सप्ताह"_s),
    exact("DaysPerWeek5", [](L l) { return l.days_per_week_count(5, u"5"_s); }, u"5 दिन प्रति सप्ताह"_s),
    exact("Selected0HoldsNoNumber", [](L l) { return l.number_selected(0, u"0"_s); }, u"कोई नहीं चुना गया"_s),
    exact("Selected1IgnoresDisplay", [](L l) { return l.number_selected(1, u"एक"_s); }, u"1 चुना गया"_s),
    exact("Selected3", [](L l) { return l.number_selected(3, u"3"_s); }, u"3 चयनित"_s),
    exact("RepCount0", [](L l) { return l.repCount(0, u"0"_s); }, u"0 पुनरावृत्तियाँ"_s),
    exact("RepCount1", [](L l) { return l.repCount(1, u"1"_s); }, u"1 पुनरावृत्ति"_s),
    exact("RepCount2", [](L l) { return l.repCount(2, u"2"_s); }, u"2 पुनरावृत्तियाँ"_s),
    exact("DayCount1", [](L l) { return l.dayCount(1, u"1"_s); }, u"1 दिन"_s),
    exact("DayCount100", [](L l) { return l.dayCount(100, u"100"_s); }, u"100 दिन"_s),
    exact("SetCount0", [](L l) { return l.setCount(0, u"0"_s); }, u"0 सेट"_s),
    exact("WeekCount1IgnoresDisplay", [](L l) { return l.week_count(1, u"x"_s); }, u"1 सप्ताह"_s),
    // importPhotos: 0 falls in the one category; both words are the same, spelt
    // with the precomposed letter U+095E as given.
    exact("ImportPhotos0", [](L l) { return l.importPhotos(0); }, u"इम्पोर्ट 0 \u095eोटो"_s),
    exact("ImportPhotos1", [](L l) { return l.importPhotos(1); }, u"इम्पोर्ट 1 \u095eोटो"_s),
    exact("ImportPhotos11", [](L l) { return l.importPhotos(11); }, u"इम्पोर्ट 11 \u095eोटो"_s),
    // Integers in plain digits, texts as passed, in the argument order of the template.
    exact("BadgesUnlocked12500", [](L l) { return l.badgesUnlocked(12500); }, u"12500 बैज अनलॉक किए गए"_s),
    exact("XpToGo", [](L l) { return l.xpToGo(1500); }, u"1500 XP बाकी है"_s),
    exact("XpSummary", [](L l) { return l.cardXpSummary(12500, 150); }, u"12500 XP कुल • 150 इस सप्ताह"_s),
    exact("PlanPreviewNutrition", [](L l) { return l.planPreviewNutrition(2500, 180, 250, 70); },
          u"2500 कैलोरी/दिन — P:180g C:250g F:70g"_s),
    exact("TdeeNegative", [](L l) { return l.onboardingMsgTdeeRevealToughLove(-3, u"चलो।"_s); },
          u"आपका TDEE **-3 कैलोरी/दिन** है. चलो।"_s),
    exact("SteadyProgressThirdBeforeSecond", [](L l) { return l.insightSteadyProgressDesc(u"कमर"_s, u"कम"_s, 5); },
          u"कमर लगातार 5 प्रविष्टियों से कम हो रहा है."_s),
    exact("DayOfTotal", [](L l) { return l.challenge_day_of_total(3, 30); }, u"दिन 3 का 30"_s),
    exact("DaysTrackedStraightBeforeLetter", [](L l) { return l.cardDaysTracked(12); }, u"12d ट्रैक किया गया"_s),
    exact("WeekStreakStraightBeforeLetter", [](L l) { return l.cardWeekStreak(4); }, u"4w स्ट्रीक"_s),
    // Empty names and values leave the fixed pieces with their own blanks.
    exact("KcalLeftEmpty", [](L l) { return l.kcal_left(u""_s); }, u" बचे हैं"_s),
    exact("KcalOverEmpty", [](L l) { return l.kcal_over(u""_s); }, u" अधिक"_s),
    exact("GeneralQuestionEmptyName", [](L l) { return l.assistant_general_question(u""_s); },
          u"अरे , क्या मैं आज आपकी मदद कर सकता हूँ?"_s),
    exact("IntentionEmptyName", [](L l) { return l.assistant_app_intention_question(u""_s); },
          u"आपसे मिलकर अच्छा लगा, ! आपको इस ऐप पर क्या लाया?"_s),
    exact("GetReadyEmptyName", [](L l) { return l.get_ready_for_workout(u""_s); },
          u", अपने व्यायाम के लिए तैयार हो जाओ, जो 15 मिनट में अनुसूचित है!"_s),
    holds("UnauthenticatedEmptyName", [](L l) { return l.unauthenticated_chat_message(u""_s); },
          {u" आपकी सहायता करने के लिए"_s, u"!\n\nयह मुझे"_s}),
    // Plain texts as given: the titles open with their line break.
    exact("WhatsNewTitleOpensWithBreak", [](L l) { return l.whatsNewHeaderTitle(); },
          u"\nकोर्वेला एआई में नया क्या है"_s),
    exact("WelcomeTitleOpensWithBreak", [](L l) { return l.welcomeHeaderTitle(); },
          u"\nकोर्वेला एआई में आपका स्वागत है"_s),
    exact("TemporaryWorkoutKeepsEnglishWord", [](L l) { return l.temporary_workout(); }, u"अस्थायी workout"_s),
    exact("StrengthPrimingBothForms", [](L l) { return l.priming_q_strength_1(); },
          u"मैं रोजमर्रा की जिंदगी में वास्तव में मजबूत महसूस करना चाहता/चाहती हूँ।"_s),
    exact("CaloriesSymbol", [](L l) { return l.caloriesSymbol(); }, u"केकल"_s),
    // Texts written here: their arguments and the words the screens rely on.
    holds("DaysCount", [](L l) { return l.cardDaysCount(30); }, {u"30"_s, u"दिन"_s}),
    holds("ResetWordToType", [](L l) { return l.typeResetToConfirm(); }, {u"RESET"_s}),
    holds("CoachNameInDevanagari", [](L l) { return l.add_food_using_ai(); }, {u"कोर्वेला एआई"_s}),
    holds("EditWithCoachMixedScripts", [](L l) { return l.edit_workout_with_ai(); }, {u"Korvella एआई"_s}),
    holds("DialogContentLines", [](L l) { return l.rankAndXpDialogContent(); },
          {u"\n\n"_s, u"कोर्वेला"_s, u"\n"_s}),
    holds("SocialProofEnglishGrouping", [](L l) { return l.assistant_goal_social_prompt(); }, {u"3,500,000"_s}),
    holds("NutritionDescriptionBlankAfterBreak", [](L l) { return l.korvella_nutrition_description(); },
          {u"।\n\n "_s}),
};

const TextCase kTurkish[] = {
    // The suffix behind a placeholder is fixed, whatever the word ends in.
    exact("DataDrivenEmptyNameOpensWithApostrophe", [](L l) { return l.onboardingMsgBuildMessageDataDriven(u""_s); },
          u"'in optimize edilmiş protokolü başlatılıyor..."_s),
    exact("DataDrivenName", [](L l) { return l.onboardingMsgBuildMessageDataDriven(u"Ayşe"_s); },
          u"Ayşe'in optimize edilmiş protokolü başlatılıyor..."_s),
    exact("SwapConsonantBackVowel", [](L l) { return l.confirm_swap_exercise(u"Squat"_s, u"Deadlift"_s); },
          u"Squat ile Deadlift'yi değiştirmek istediğinizden emin misiniz?"_s),
    exact("SwapEmptyReplacement", [](L l) { return l.confirm_swap_exercise(u"Şınav"_s, u""_s); },
          u"Şınav ile 'yi değiştirmek istediğinizden emin misiniz?"_s),
    // Empty values keep their leading blank.
    exact("KcalLeftEmpty", [](L l) { return l.kcal_left(u""_s); }, u" kaldı"_s),
    exact("KcalOverEmpty", [](L l) { return l.kcal_over(u""_s); }, u" fazla"_s),
    exact("GeneralQuestionEmptyName", [](L l) { return l.assistant_general_question(u""_s); },
          u"Merhaba , bugün sana yardımcı olabilir miyim?"_s),
    exact("IntentionEmptyName", [](L l) { return l.assistant_app_intention_question(u""_s); },
          u"Tanıştığımıza memnun oldum, ! Seni uygulamaya getiren nedir?"_s),
    holds("UnauthenticatedEmptyName", [](L l) { return l.unauthenticated_chat_message(u""_s); },
          {u"Size  size yardımcı olabilmem için"_s, u"!\n\nBu, "_s}),
    // Counted forms: only exactly 1 is one; 0 takes its zero form.
    exact("Equipment0HoldsNoNumber", [](L l) { return l.equipment_count(0, u"0"_s); }, u"Ekipman Yok"_s),
    exact("Equipment1IgnoresDisplay", [](L l) { return l.equipment_count(1, u"bir"_s); }, u"1 Parça Ekipman"_s),
    exact("Equipment2", [](L l) { return l.equipment_count(2, u"2"_s); }, u"2 Parça Ekipman"_s),
    exact("YearsOld0", [](L l) { return l.years_old(0, u"x"_s); }, u"0 yıl yaşında"_s),
    exact("YearsOld1", [](L l) { return l.years_old(1, u"x"_s); }, u"1 yıl yaşında"_s),
    exact("YearsOld100", [](L l) { return l.years_old(100, u"100"_s); }, u"100 yıl yaşında"_s),
    exact("Floors1", [](L l) { return l.floorCount(u"1"_s, 1.0); }, u"1 kat"_s),
    exact("Floors1_5", [](L l) { return l.floorCount(u"1,5"_s, 1.5); }, u"1,5 kat"_s),
    exact("Laps0_3", [](L l) { return l.lapCount(u"0,3"_s, 0.3); }, u"0,3 tur"_s),
    exact("Laps1_5", [](L l) { return l.lapCount(u"1,5"_s, 1.5); }, u"1,5 tur"_s),
    exact("ContinueStreak0", [](L l) { return l.continue_streak_description_count(0, u"0"_s); },
          u"Devam eden çizginizi sürdürmek için bu hafta 0 daha fazla antrenman tamamlayın!"_s),
    exact("ContinueStreak11", [](L l) { return l.continue_streak_description_count(11, u"11"_s); },
          u"Devam eden çizginizi sürdürmek için bu hafta 11 daha fazla antrenman tamamlayın!"_s),
    exact("StartStreak1", [](L l) { return l.start_streak_description_count(1, u"1"_s); },
          u"Bu hafta çizginizi başlatmak için 1 antrenman tamamlayın!"_s),
    exact("DaysToMilestone1", [](L l) { return l.daysToNextMilestone(1, u"bir"_s); },
          u"Bir sonraki kilometre taşına 1 gün (bir)"_s),
    exact("DaysToMilestone7", [](L l) { return l.daysToNextMilestone(7, u"7"_s); },
          u"Bir sonraki kilometre taşına 7 gün (7)"_s),
    exact("SetCount0", [](L l) { return l.setCount(0, u"0"_s); }, u"0 set"_s),
    exact("SetCount1", [](L l) { return l.setCount(1, u"1"_s); }, u"1 set"_s),
    exact("SetCount2", [](L l) { return l.setCount(2, u"2"_s); }, u"2 setler"_s),
    exact("SetCount21", [](L l) { return l.setCount(21, u"21"_s); }, u"21 setler"_s),
    exact("DaysPerWeek0", [](L l) { return l.days_per_week_count(0, u"x"_s); }, u"haftada 0 gün"_s),
    exact("DaysPerWeek1", [](L l) { return l.days_per_week_count(1, u"x"_s); }, u"haftada 1 gün"_s),
    exact("DaysPerWeek3", [](L l) { return l.days_per_week_count(3, u"3"_s); }, u"3 gün haftada"_s),
    exact("Selected0HoldsNoNumber", [](L l) { return l.number_selected(0, u"0"_s); }, u"Hiçbiri Seçilmedi"_s),
    exact("Selected1IgnoresDisplay", [](L l) { return l.number_selected(1, u"bir"_s); }, u"1 Seçildi"_s),
    exact("Selected2", [](L l) { return l.number_selected(2, u"2"_s); }, u"2 Seçildi"_s),
    exact("RepCount1", [](L l) { return l.repCount(1, u"1"_s); }, u"1 tekrar"_s),
    exact("ImportPhotos0", [](L l) { return l.importPhotos(0); }, u"0 Fotoğraf İçe Aktar"_s),
    exact("ImportPhotos1", [](L l) { return l.importPhotos(1); }, u"1 Fotoğraf İçe Aktar"_s),
    exact("ImportPhotos100", [](L l) { return l.importPhotos(100); }, u"100 Fotoğraf İçe Aktar"_s),
    // Integers ungrouped and the emphasis closing after the unit.
    exact("Tdee2500Ungrouped", [](L l) { return l.onboardingMsgTdeeRevealToughLove(2500, u"Başla."_s); },
          u"TDEE'niz **2500 kalori/gün**. Başla."_s),
    exact("BadgesUnlocked12500", [](L l) { return l.badgesUnlocked(12500); }, u"12500 rozet kilidi açıldı"_s),
    exact("XpSummaryTwoBlanksAroundBullet", [](L l) { return l.cardXpSummary(1200, 150); },
          u"1200 toplam XP  •  150 bu hafta"_s),
    exact("PlanPreviewNutrition", [](L l) { return l.planPreviewNutrition(2500, 180, 250, 70); },
          u"2500 kal/gün — P:180g K:250g Y:70g"_s),
    exact("SteadyProgressThirdBeforeSecond",
          [](L l) { return l.insightSteadyProgressDesc(u"Bel"_s, l.directionDecreasing(), 4); },
          u"Bel, art arda 4 girdi boyunca sürekli olarak azalan yönde ilerliyor."_s),
    // Numbers straight before a letter; the ordinal is the number and a full stop.
    exact("WeekStreakNoBlank", [](L l) { return l.cardWeekStreak(4); }, u"4hızla artan hafta sayısı"_s),
    exact("DaysTrackedNoBlank", [](L l) { return l.cardDaysTracked(12); }, u"12g izlendi"_s),
    exact("DayOfTotal", [](L l) { return l.challenge_day_of_total(3, 30); }, u"3. gün, 30"_s),
    exact("CustomPlanWithoutName", [](L l) { return l.setupCustomPlanName(l.yourPronoun()); }, u"Sizin Özel Planı"_s),
    // Capitals with the dotted İ, and the one text that keeps the plain I.
    exact("XpToGoCapitals", [](L l) { return l.xpToGo(12500); }, u"12500 XP KALAN"_s),
    exact("XpToNextRankLabelDottedI", [](L l) { return l.xpToNextRankLabel(u"1.5K"_s); },
          u"SONRAKİ RÜTBEYE 1.5K XP"_s),
    exact("MaxRankPlainI", [](L l) { return l.maxRank(); }, u"MAKSIMUM RÜTBE"_s),
    exact("MaximumRankDottedI", [](L l) { return l.maximumRank(); }, u"MAKSİMUM RÜTBE!"_s),
    holds("MaxRankAchievedDottedI", [](L l) { return l.maxRankAchieved(); }, {u"MAKSİMUM"_s}),
    exact("NextButton", [](L l) { return l.nextButton(); }, u"İLERİ"_s),
    exact("YouLabel", [](L l) { return l.youLabel(); }, u"SİZ"_s),
    holds("DeleteWarningCapitals", [](L l) { return l.delete_account_warning(); }, {u"UYARI"_s, u"GERİ ALINAMAZ"_s}),
    // Plain texts as given: line breaks, departures, money and the bare suffix.
    exact("WhatsNewTitleBreakAtEnd", [](L l) { return l.whatsNewHeaderTitle(); }, u"Korvella AI'daki Yenilikler\n"_s),
    exact("WelcomeTitleOpensWithBreak", [](L l) { return l.welcomeHeaderTitle(); }, u"\nKorvella AI'ya Hoş Geldiniz"_s),
    exact("NoExercisesKeepsEnglishNo", [](L l) { return l.no_exercises(); }, u"No egzersizler"_s),
    exact("Takeout30To40Lira", [](L l) { return l.takeout_30_40(); }, u"30–40 TL"_s),
    exact("Takeout80To100Dollars", [](L l) { return l.takeout_80_100(); }, u"80–100 ABD doları"_s),
    exact("HealthValueOver10M", [](L l) { return l.health_value_over_10000000(); }, u"10.000.000 TL+"_s),
    exact("LiveActivityOfIsASuffix", [](L l) { return l.onboarding_live_activity_of(); }, u"-den"_s),
    exact("Noon", [](L l) { return l.time12pm(); }, u"12ö"_s),
    exact("Midnight", [](L l) { return l.time12am(); }, u"12öö"_s),
    exact("AiWord", [](L l) { return l.ai(); }, u"Yapay Zeka"_s),
    holds("ExampleWeightMetric", [](L l) { return l.example_log_weight(); }, {u"81 kg"_s}),
    holds("ResetTitleTp", [](L l) { return l.resetRankAndXpTitle(); }, {u"TP'yi"_s}),
    holds("RankAndXpTitleDp", [](L l) { return l.rankAndXpTitle(); }, {u"Rütbe ve DP"_s}),
    // Texts written here: their arguments and the words the screens rely on.
    holds("BadgeCounterOf", [](L l) { return l.badgeCounterOf(2, 5); }, {u"2"_s, u"5"_s}),
    holds("XpToNextRank", [](L l) { return l.xpToNextRank(12500); }, {u"12500"_s, u"XP"_s}),
    holds("DaysCount", [](L l) { return l.cardDaysCount(30); }, {u"30"_s, u"gün"_s}),
    holds("ResetWordToType", [](L l) { return l.typeResetToConfirm(); }, {u"RESET"_s}),
    holds("SocialProofGroupedWithStops", [](L l) { return l.assistant_goal_social_prompt(); }, {u"3.500.000'den"_s}),
    holds("PercentBeforeNumber", [](L l) { return l.weeklyCaloriesIncrease(); }, {u"+%12"_s}),
    holds("DialogContentLines", [](L l) { return l.rankAndXpDialogContent(); },
          {u".\n\nYeniden Hesapla:"_s, u"Korvella"_s, u"\nSıfırla:"_s}),
    holds("NutritionDescriptionBlankAfterBreak", [](L l) { return l.korvella_nutrition_description(); },
          {u".\n\n "_s}),
};

class HindiTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(HindiTexts, Build) { expectCase(AppLocalizationsHi(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, HindiTexts, ::testing::ValuesIn(kHindi),
                         [](const auto &info) { return std::string(info.param.name); });

class TurkishTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(TurkishTexts, Build) { expectCase(AppLocalizationsTr(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, TurkishTexts, ::testing::ValuesIn(kTurkish),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HindiTurkishLookup, AnyCountryGivesTheLanguage) {
    expectLookups({
        {{u"hi"_s, {}, {}}, u"hi"},      {{u"hi"_s, {}, u"IN"_s}, u"hi"}, {{u"hi"_s, {}, u"US"_s}, u"hi"},
        {{u"hi"_s, u"Deva"_s, u"IN"_s}, u"hi"}, {{u"tr"_s, {}, {}}, u"tr"}, {{u"tr"_s, {}, u"TR"_s}, u"tr"},
        {{u"tr"_s, {}, u"CY"_s}, u"tr"}, {{u"tr"_s, {}, u"DE"_s}, u"tr"},
    });
}

// The twelve rank names are twelve different words in each language, so no
// two ranks read alike on the rank-up screen.
TEST(HindiTurkishRanks, TwelveDistinctNames) {
    const AppLocalizationsHi hi;
    const AppLocalizationsTr tr;
    EXPECT_EQ(rankNames(hi).size(), 12u);
    EXPECT_EQ(rankNames(tr).size(), 12u);
}

// Texts set in capitals stay in capitals under the Turkish rules, so no small
// i or ı hides in them.
TEST(TurkishCapitals, StayCapitalsUnderTurkishRules) {
    const AppLocalizationsTr tr;
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    for (const QString &text : {tr.nextButton(), tr.youLabel(), tr.trophyCase(), tr.yourXp(), tr.rankUp(),
                                tr.currentRank(), tr.nextRank(), tr.yourGymRankTitle(), tr.workoutComplete(),
                                tr.howToEarnXp(), tr.whatUnlocksNext(), tr.theGoldenPact(), tr.best(),
                                tr.last8Weeks(), tr.thisWeek(), tr.continueButton(), tr.complete(), tr.badgeUnlocked(),
                                tr.maximumRank(), tr.xpToGo(7), tr.xpToNextRankLabel(u"7"_s)}) {
        EXPECT_EQ(turkish.toUpper(text), text) << text.toStdString();
    }
}

// The watch builds its templates by passing marker texts as the duration
// arguments: every marker comes back once, in order, and each language keeps
// its unit letters.
TEST(HindiTurkishDurations, WatchMarkersAndUnitLetters) {
    const QString h = u"REPLACE_H_STRING"_s, m = u"REPLACE_M_STRING"_s, s = u"REPLACE_S_STRING"_s;
    const AppLocalizationsHi hi;
    const AppLocalizationsTr tr;
    expectDurationMarkers(hi);
    expectDurationMarkers(tr);
    EXPECT_EQ(hi.hoursMinutesSeconds(h, m, s), h + u"घ "_s + m + u"म "_s + s + u"स"_s);
    EXPECT_EQ(hi.hoursMinutes(u"1"_s, u"30"_s), u"1घ 30मि");
    EXPECT_EQ(hi.hours(h), h + u"घंटे"_s);
    EXPECT_EQ(hi.minutes(45), u"45मि");
    EXPECT_EQ(hi.minutesSeconds(m, s), m + u"मि "_s + s + u"से"_s);
    EXPECT_EQ(hi.seconds(15), u"15सेकंड");
    EXPECT_EQ(hi.timerSeconds(10), u"10s");
    // Turkish writes "sa" in hours, "s" and "d" in hoursMinutes, "sa", "dk" and "sn" in the long form.
    EXPECT_EQ(tr.hoursMinutesSeconds(h, m, s), h + u"sa "_s + m + u"dk "_s + s + u"sn"_s);
    EXPECT_EQ(tr.hoursMinutes(u"1"_s, u"30"_s), u"1s 30d");
    EXPECT_EQ(tr.hours(u"2"_s), u"2sa");
    EXPECT_EQ(tr.minutes(m), m + u"dk"_s);
    EXPECT_EQ(tr.minutesSeconds(m, s), m + u"d "_s + s + u"sn"_s);
    EXPECT_EQ(tr.seconds(s), s + u"s"_s);
    EXPECT_EQ(tr.timerSeconds(10), u"10sn");
}

// The goal projection banner holds the message as a function value bound to
// its catalogue; calling it gives what the method gives.
TEST(HindiTurkishMessages, GoalReachDateAsAValue) {
    const AppLocalizationsHi hi;
    const AppLocalizationsTr tr;
    const auto reachHi = std::bind_front(&AppLocalizations::goalReachDate, std::cref(hi));
    EXPECT_EQ(reachHi(u"12 मार्च"_s), hi.goalReachDate(u"12 मार्च"_s));
    EXPECT_EQ(reachHi(u"12 मार्च"_s), u"इस दर पर, आप 12 मार्च तक अपना लक्ष्य प्राप्त कर लेंगे");
    const auto reachTr = std::bind_front(&AppLocalizations::goalReachDate, std::cref(tr));
    EXPECT_EQ(reachTr(u"12 Mart"_s), tr.goalReachDate(u"12 Mart"_s));
    EXPECT_EQ(reachTr(u"12 Mart"_s), u"Bu hızla, 12 Mart tarihine kadar hedefinize ulaşacaksınız");
}

}  // namespace
}  // namespace korvella::hindi_turkish_catalogue_test
