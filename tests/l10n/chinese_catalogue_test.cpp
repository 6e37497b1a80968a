// The Chinese catalogue and its two script variants through their generated
// classes: the lookup by script (and not by country), the counted forms under
// Chinese rules (0 takes the zero form, 1 the one form, every other count the
// other form), the renumbered display text of the lap and floor counts, the
// keys a variant inherits byte for byte, the blanks the given texts keep, the
// watch templates, and the script check: ICU's Traditional-to-Simplified
// transform leaves every simplified text as it is and the Simplified-to-
// Traditional transform every traditional one, apart from the characters the
// lint files list as reviewed for a key.
#include "l10n/catalogue_text_cases.h"
#include "core/json.h"
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace korvella::chinese_catalogue_test {
namespace {

using namespace Qt::StringLiterals;

using catalogue_text_cases::exact;
using catalogue_text_cases::expectCase;
using catalogue_text_cases::expectDurationMarkers;
using catalogue_text_cases::holds;
using catalogue_text_cases::TextCase;

using L = const AppLocalizations &;

const TextCase kChinese[] = {
    // years_old: the zero and one forms write their own digit, the others the display text.
    exact("YearsOld0", [](L l) { return l.years_old(0, u"零"_s); }, u"0岁"_s),
    exact("YearsOld1", [](L l) { return l.years_old(1, u"一"_s); }, u"1岁"_s),
    exact("YearsOld2", [](L l) { return l.years_old(2, u"2"_s); }, u"2岁"_s),
    exact("YearsOld21", [](L l) { return l.years_old(21, u"21"_s); }, u"21岁"_s),
    exact("YearsOld1000Grouped", [](L l) { return l.years_old(1000, u"1,000"_s); }, u"1,000岁"_s),
    exact("EquipmentCount0NoNumber", [](L l) { return l.equipment_count(0, u"0"_s); }, u"没有设备"_s),
    exact("EquipmentCount1", [](L l) { return l.equipment_count(1, u"x"_s); }, u"1件设备"_s),
    exact("EquipmentCount21", [](L l) { return l.equipment_count(21, u"21"_s); }, u"21件设备"_s),
    exact("NumberSelected0", [](L l) { return l.number_selected(0, u"0"_s); }, u"未选中"_s),
    exact("NumberSelected1", [](L l) { return l.number_selected(1, u"x"_s); }, u"1 个已选"_s),
    exact("NumberSelected2", [](L l) { return l.number_selected(2, u"2"_s); }, u"2 个已选"_s),
    exact("RecordCount0", [](L l) { return l.record_count(0, u"x"_s); }, u"0 条记录"_s),
    exact("RecordCount21", [](L l) { return l.record_count(21, u"21"_s); }, u"21 条记录"_s),
    exact("WeekCount1", [](L l) { return l.week_count(1, u"x"_s); }, u"1周"_s),
    exact("WeekCount2", [](L l) { return l.week_count(2, u"2"_s); }, u"2周"_s),
    // Every caller gives 7: the other form, the count in plain digits, then the display text.
    exact("DaysToMilestone7", [](L l) { return l.daysToNextMilestone(7, u"七"_s); },
          u"距离下一个里程碑还有 7 天（七）"_s),
    exact("DaysToMilestone0", [](L l) { return l.daysToNextMilestone(0, u"零"_s); },
          u"距离下一个里程碑还有 0 天（零）"_s),
    // Forms alike: only the display text changes the text.
    exact("SetCount0", [](L l) { return l.setCount(0, u"零"_s); }, u"零 套"_s),
    exact("SetCount1", [](L l) { return l.setCount(1, u"一"_s); }, u"一 套"_s),
    exact("SetCount21", [](L l) { return l.setCount(21, u"21"_s); }, u"21 套"_s),
    exact("RepCount2", [](L l) { return l.repCount(2, u"2"_s); }, u"2 组"_s),
    exact("DayCount1", [](L l) { return l.dayCount(1, u"1"_s); }, u"1 天"_s),
    exact("StreakStart1", [](L l) { return l.start_streak_description_count(1, u"一"_s); },
          u"本周完成 一 次锻炼以开始你的连续健身！"_s),
    // The display text comes first, the real count second.
    exact("LapCountWholeReal", [](L l) { return l.lapCount(u"1"_s, 1.0); }, u"1 圈"_s),
    exact("LapCountFraction", [](L l) { return l.lapCount(u"2.5"_s, 2.5); }, u"2.5 圈"_s),
    exact("FloorCountWholeReal", [](L l) { return l.floorCount(u"1"_s, 1.0); }, u"1 层"_s),
    exact("FloorCountFraction", [](L l) { return l.floorCount(u"2.5"_s, 2.5); }, u"2.5 层"_s),
    // importPhotos: the same word for every count, 0 included.
    exact("ImportPhotos0", [](L l) { return l.importPhotos(0); }, u"导入 0 照片"_s),
    exact("ImportPhotos1", [](L l) { return l.importPhotos(1); }, u"导入 1 照片"_s),
    exact("ImportPhotos21", [](L l) { return l.importPhotos(21); }, u"导入 21 照片"_s),
    exact("KcalLeftTrailingBlank", [](L l) { return l.kcal_left(u"ignored"_s); }, u"剩余 "_s),
    exact("KcalOver", [](L l) { return l.kcal_over(u""_s); }, u"超出"_s),
    exact("SwapNamesReplacementFirst", [](L l) { return l.confirm_swap_exercise(u"深蹲"_s, u"腿举"_s); },
          u"您确定要用腿举替换深蹲吗？"_s),
    exact("PrimingGeneral", [](L l) { return l.priming_q_general_1(); }, u"我怀念对自己充满自信的感觉。"_s),
    exact("GoalWithAnyValue", [](L l) { return l.goalWithValue(72.5); }, u"目标：72.5"_s),
    exact("XpSummaryBullet", [](L l) { return l.cardXpSummary(1200, 80); }, u"1200 XP 总计  •  80 本周"_s),
    // The verb word stands between the measurements and the given 正在增长.
    exact("RecompositionWithVerb",
          [](L l) { return l.insightBodyRecompositionDesc(u"臂围和胸围"_s, l.areVerb()); },
          u"您的腰围正在缩小，而您的 臂围和胸围 都 正在增长。 进展很大！"_s),
    exact("Symbol", [](L l) { return l.centimetersSymbol(); }, u"厘米"_s),
    exact("Amount", [](L l) { return l.takeout_30_40(); }, u"$30–$40"_s),
    // Written texts, by their pieces.
    holds("ResetNamesTheWord", [](L l) { return l.typeResetToConfirm(); }, {u"“RESET”"_s}),
    holds("InchesSymbol", [](L l) { return l.inchesSymbol(); }, {u"英寸"_s}),
    holds("WelcomeTitleTwoLines", [](L l) { return l.welcomeHeaderTitle(); }, {u"\nKorvella AI"_s}),
    holds("WhatsNewTitleStartsOnALineOfItsOwn", [](L l) { return l.whatsNewHeaderTitle().left(1); }, {u"\n"_s}),
    holds("NutritionNameInChinese", [](L l) { return l.korvella_nutrition(); }, {u"营养"_s}),
    holds("ChallengeDayOfTotal", [](L l) { return l.challenge_day_of_total(3, 28); },
          {u"3"_s, u"28"_s}),
    holds("RankGoatedIsTheGoat", [](L l) { return l.rankGoated(); }, {u"🐐"_s}),
};

const TextCase kSimplified[] = {
    exact("RecordCount0", [](L l) { return l.record_count(0, u"x"_s); }, u"0项记录"_s),
    exact("RecordCount1", [](L l) { return l.record_count(1, u"x"_s); }, u"1项记录"_s),
    exact("RecordCount2", [](L l) { return l.record_count(2, u"2"_s); }, u"2项记录"_s),
    exact("RecordCount21", [](L l) { return l.record_count(21, u"21"_s); }, u"21项记录"_s),
    exact("RecordCount1000", [](L l) { return l.record_count(1000, u"1,000"_s); }, u"1,000项记录"_s),
    exact("NumberSelected0", [](L l) { return l.number_selected(0, u"0"_s); }, u"未选择"_s),
    exact("NumberSelected1", [](L l) { return l.number_selected(1, u"x"_s); }, u"1个已选"_s),
    exact("ExerciseCount21", [](L l) { return l.exercise_count(21, u"21"_s); }, u"21个练习"_s),
    exact("DayCountFormsAlike0", [](L l) { return l.dayCount(0, u"零"_s); }, u"零天"_s),
    exact("DayCountFormsAlike2", [](L l) { return l.dayCount(2, u"2"_s); }, u"2天"_s),
    exact("StreakContinue21", [](L l) { return l.continue_streak_description_count(21, u"21"_s); },
          u"本周再完成21次锻炼，就可以继续你的连胜纪录!"_s),
    exact("KcalOverLeadingBlank", [](L l) { return l.kcal_over(u"ignored"_s); }, u" 超过"_s),
    exact("SwapNamesReplacedFirst", [](L l) { return l.confirm_swap_exercise(u"深蹲"_s, u"腿举"_s); },
          u"你确定要将深蹲替换为腿举吗？"_s),
    exact("PrimingStrength", [](L l) { return l.priming_q_strength_1(); }, u"我希望在日常生活中真正感到强大。"_s),
    exact("Time6pm", [](L l) { return l.time6pm(); }, u"下午 6 点"_s),
    exact("AiStaysInLatin", [](L l) { return l.ai(); }, u"AI"_s),
    holds("ResetNamesTheWord", [](L l) { return l.typeResetToConfirm(); }, {u"“RESET”"_s}),
    holds("NutritionNameInChinese", [](L l) { return l.korvella_nutrition(); }, {u"科维拉"_s}),
};

const TextCase kTraditional[] = {
    exact("RecordCount0", [](L l) { return l.record_count(0, u"x"_s); }, u"0 筆記錄"_s),
    exact("RecordCount1", [](L l) { return l.record_count(1, u"x"_s); }, u"1 筆記錄"_s),
    exact("RecordCount2", [](L l) { return l.record_count(2, u"2"_s); }, u"2 筆記錄"_s),
    exact("RecordCount1000", [](L l) { return l.record_count(1000, u"1,000"_s); }, u"1,000 筆記錄"_s),
    exact("EquipmentCount0", [](L l) { return l.equipment_count(0, u"0"_s); }, u"沒有設備"_s),
    exact("NumberSelected0", [](L l) { return l.number_selected(0, u"0"_s); }, u"未選擇任何項目"_s),
    exact("NumberSelected1", [](L l) { return l.number_selected(1, u"x"_s); }, u"已選擇 1 個項目"_s),
    exact("DaysToMilestone7", [](L l) { return l.daysToNextMilestone(7, u"7"_s); }, u"7 天（7）到下一個里程碑"_s),
    exact("FloorCountWholeReal", [](L l) { return l.floorCount(u"1"_s, 1.0); }, u"1 層樓"_s),
    exact("FloorCountFraction", [](L l) { return l.floorCount(u"2.5"_s, 2.5); }, u"2.5 層樓"_s),
    exact("MinuteCount21", [](L l) { return l.minuteCount(21, u"21"_s); }, u"21 分鐘"_s),
    exact("KcalLeft", [](L l) { return l.kcal_left(u""_s); }, u"剩餘 "_s),
    exact("KcalOver", [](L l) { return l.kcal_over(u"ignored"_s); }, u"超過 "_s),
    exact("ProgressNamesTheTotalFirst", [](L l) { return l.onboarding_live_activity_progress_text(2, 5); },
          u"已完成 5 個步驟中的 2 個步驟"_s),
    exact("SwapNamesReplacedFirst", [](L l) { return l.confirm_swap_exercise(u"深蹲"_s, u"腿推"_s); },
          u"您確定要將 深蹲 取代為 腿推 嗎？"_s),
    exact("Centimetres", [](L l) { return l.centimetersSymbol(); }, u"公分"_s),
    exact("BadgeRequirementInEnglish", [](L l) { return l.badgeRisingStarReq(); }, u"1,000 XP"_s),
    exact("BrandedDiet", [](L l) { return l.whole_30(); }, u"Whole30"_s),
    // Written forms: zero shows 0, one shows 1, other the display text.
    holds("DaysPerWeek0", [](L l) { return l.days_per_week_count(0, u"零"_s); }, {u"0"_s, u"天"_s}),
    holds("DaysPerWeek1", [](L l) { return l.days_per_week_count(1, u"一"_s); }, {u"1"_s, u"天"_s}),
    holds("DaysPerWeek5", [](L l) { return l.days_per_week_count(5, u"五"_s); }, {u"五"_s, u"天"_s}),
    holds("ImportPhotos0", [](L l) { return l.importPhotos(0); }, {u"0"_s, u"照片"_s}),
    holds("ImportPhotos1", [](L l) { return l.importPhotos(1); }, {u"1"_s, u"照片"_s}),
    holds("ImportPhotos21", [](L l) { return l.importPhotos(21); }, {u"21"_s, u"照片"_s}),
    holds("TdeeDataDriven", [](L l) { return l.onboardingMsgTdeeRevealDataDriven(2150, u"[下一句]"_s); },
          {u"**2150 "_s, u"**"_s, u"。[下一句]"_s}),
    holds("TdeeHypeMan", [](L l) { return l.onboardingMsgTdeeRevealHypeMan(2150, u"[下一句]"_s); },
          {u"**2150 "_s, u"**"_s, u"[下一句]"_s}),
    holds("ResetNamesTheWord", [](L l) { return l.typeResetToConfirm(); }, {u"「RESET」"_s}),
    holds("WhatsNewTitleEndsWithABreak", [](L l) { return l.whatsNewHeaderTitle().right(1); }, {u"\n"_s}),
    holds("NutritionNamesTheProduct", [](L l) { return l.korvella_nutrition(); }, {u"Korvella"_s}),
};

class ChineseTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(ChineseTexts, Build) { expectCase(AppLocalizationsZh(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, ChineseTexts, ::testing::ValuesIn(kChinese),
                         [](const auto &info) { return std::string(info.param.name); });

class SimplifiedTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(SimplifiedTexts, Build) { expectCase(AppLocalizationsZhHans(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, SimplifiedTexts, ::testing::ValuesIn(kSimplified),
                         [](const auto &info) { return std::string(info.param.name); });

class TraditionalTexts : public ::testing::TestWithParam<TextCase> {};
TEST_P(TraditionalTexts, Build) { expectCase(AppLocalizationsZhHant(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, TraditionalTexts, ::testing::ValuesIn(kTraditional),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ChineseLookup, ScriptChoosesTheVariantAndTheCountryNever) {
    const struct {
        AppLocale locale;
        const char16_t *name;
    } cases[] = {
        {{u"zh"_s, u"Hans"_s, {}}, u"zh_Hans"},
        {{u"zh"_s, u"Hans"_s, u"SG"_s}, u"zh_Hans"},
        {{u"zh"_s, u"Hant"_s, {}}, u"zh_Hant"},
        {{u"zh"_s, u"Hant"_s, u"HK"_s}, u"zh_Hant"},
        {{u"zh"_s, {}, u"TW"_s}, u"zh"},     // no script: the simplified catalogue
        {{u"zh"_s, {}, u"Hans"_s}, u"zh"},   // a script given as a country is no script
        {{u"zh"_s, {}, {}}, u"zh"},
    };
    const AppLocalizationsZh zh;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.toString().toStdString() + " script " + c.locale.scriptCode.toStdString());
        const AppLocalizations catalogue = lookupAppLocalizations(c.locale);
        EXPECT_EQ(catalogue.localeName(), c.name);
    }
    EXPECT_EQ(lookupAppLocalizations(AppLocale::fromName(u"zh_Hant_TW")).localeName(), u"zh_Hant");
    EXPECT_EQ(lookupAppLocalizations({u"zh"_s, {}, u"TW"_s}).cancel(), zh.cancel());
}

// A key a variant does not list answers with the Chinese text, byte for byte.
TEST(ChineseVariants, UnlistedKeysAnswerWithTheChineseText) {
    const AppLocalizationsZh zh;
    const AppLocalizationsZhHans hans;
    const AppLocalizationsZhHant hant;
    EXPECT_EQ(hans.goalReachDate(u"3月12日"_s), zh.goalReachDate(u"3月12日"_s));
    EXPECT_EQ(hans.goalReachDate(u"3月12日"_s), u"按照这个速度，你将在 3月12日 达到目标"_s);
    for (qint64 n : {0, 1, 2, 21}) {
        const QString shown = QString::number(n);
        EXPECT_EQ(hans.setCount(n, shown), zh.setCount(n, shown)) << n;
        EXPECT_EQ(hant.dayCount(n, shown), zh.dayCount(n, shown)) << n;
    }
    EXPECT_EQ(hant.lapCount(u"2.5"_s, 2.5), zh.lapCount(u"2.5"_s, 2.5));
    EXPECT_EQ(hant.lapCount(u"2.5"_s, 2.5), u"2.5 圈"_s);
    EXPECT_EQ(hant.latest_date(u"3月12日"_s), zh.latest_date(u"3月12日"_s));
    EXPECT_EQ(hant.abs(), zh.abs());
    // and a listed key does not
    EXPECT_NE(hant.goalReachDate(u"3月12日"_s), zh.goalReachDate(u"3月12日"_s));
}

TEST(ChineseMessages, GoalReachDateAsAValue) {
    const AppLocalizationsZh zh;
    const AppLocalizationsZhHant hant;
    const auto reachZh = std::bind_front(&AppLocalizations::goalReachDate, std::cref(zh));
    EXPECT_EQ(reachZh(u"3月12日"_s), zh.goalReachDate(u"3月12日"_s));
    const auto reachHant = std::bind_front(&AppLocalizations::goalReachDate, std::cref(hant));
    EXPECT_EQ(reachHant(u"3月12日"_s), u"照這個速度，您將在 3月12日 達成目標"_s);
}

TEST(ChineseDurations, WatchMarkersInEachLocale) {
    expectDurationMarkers(AppLocalizationsZh());
    expectDurationMarkers(AppLocalizationsZhHans());
    expectDurationMarkers(AppLocalizationsZhHant());
    const AppLocalizationsZhHant hant;
    EXPECT_EQ(hant.hoursMinutesSeconds(u"1"_s, u"2"_s, u"3"_s), u"1小時 2分鐘 3秒"_s);
    EXPECT_EQ(hant.minutesSeconds(u"2"_s, u"3"_s), u"2分鐘 3秒"_s);
}

// ------------------------------------------------------------ the script check

Json readJson(const std::string &path) {
    std::ifstream in(path);
    if (!in.good()) return Json::object();
    return Json::parse(in);
}

// The literal pieces of each text a locale's own tables hold, by key: a text a
// locale inherits is checked where it is written.
std::map<std::string, std::vector<QString>> ownTexts(const l10n::LocaleData &d, const Json &schema) {
    std::map<std::string, std::vector<QString>> out;
    auto templateText = [&d](std::uint32_t t) {
        QString text;
        const l10n::Template tpl = d.templates[t];
        for (std::uint32_t p = 0; p < tpl.count; ++p) {
            const l10n::Piece &piece = d.pieces[tpl.first + p];
            text += QStringView(d.pool + piece.offset, qsizetype(piece.length));
        }
        return text;
    };
    int plain = 0, message = 0, plural = 0;
    for (const auto &[name, entry] : schema.items()) {
        const std::string kind = entry.at("kind").get<std::string>();
        if (kind == "plain") {
            const int slot = plain++;
            if (d.plain && d.plain[slot].length != l10n::kInherit)
                out[name].push_back(QStringView(d.pool + d.plain[slot].offset, qsizetype(d.plain[slot].length)).toString());
        } else if (kind == "message") {
            const int slot = message++;
            if (d.messages && d.messages[slot] != l10n::kInherit) out[name].push_back(templateText(d.messages[slot]));
        } else {
            const int slot = plural++;
            if (!d.plurals || d.plurals[slot].form[int(l10n::PluralForm::Other)] == l10n::kInherit) continue;
            for (std::uint32_t t : d.plurals[slot].form)
                if (t != l10n::kAbsent) out[name].push_back(templateText(t));
        }
    }
    return out;
}

QString transliterate(const icu::Transliterator &t, const QString &text) {
    icu::UnicodeString s(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    t.transliterate(s);
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

// The characters of `text` that `t` changes, or the whole text when the
// transform changes its length.
std::set<QString> changedCharacters(const icu::Transliterator &t, const QString &text) {
    const QString out = transliterate(t, text);
    if (out == text) return {};
    if (out.size() != text.size()) return {text};
    std::set<QString> changed;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] != out[i]) changed.insert(QString(text[i]));
    return changed;
}

std::unique_ptr<icu::Transliterator> transform(const char *id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
    EXPECT_TRUE(U_SUCCESS(status)) << id << ": " << u_errorName(status);
    return t;
}

TEST(ChineseScript, TransformsFindNoCharacterOfTheOtherScript) {
    const auto toSimplified = transform("Hant-Hans");
    const auto toTraditional = transform("Hans-Hant");
    ASSERT_TRUE(toSimplified && toTraditional);
    // The transforms themselves, on texts of each script.
    EXPECT_EQ(transliterate(*toSimplified, u"訓練計畫"_s), u"训练计划"_s);
    EXPECT_EQ(transliterate(*toTraditional, u"训练计划"_s), u"訓練計劃"_s);

    const std::string data = KORVELLA_L10N_DATA_DIR;
    const Json schema = readJson(data + "/schema.json");
    ASSERT_FALSE(schema.empty());
    const struct {
        const char *locale;
        const l10n::LocaleData &tables;
        const icu::Transliterator &other;
    } locales[] = {
        {"zh", l10n::kLocale_zh, *toSimplified},
        {"zh_Hans", l10n::kLocale_zh_Hans, *toSimplified},
        {"zh_Hant", l10n::kLocale_zh_Hant, *toTraditional},
    };
    for (const auto &l : locales) {
        SCOPED_TRACE(l.locale);
        // The reviewed characters: the transform maps them, but the key's text
        // needs them as written.
        std::set<std::pair<QString, std::string>> reviewed, used;
        const Json lint = readJson(data + "/../lint/" + l.locale + ".json");
        if (lint.contains("transliteration"))
            for (const auto &[character, keys] : lint.at("transliteration").items())
                for (const auto &key : keys) reviewed.insert({QString::fromStdString(character), key.get<std::string>()});
        const auto texts = ownTexts(l.tables, schema);
        EXPECT_GT(texts.size(), 100u);
        for (const auto &[key, pieces] : texts)
            for (const QString &piece : pieces)
                for (const QString &c : changedCharacters(l.other, piece)) {
                    if (reviewed.count({c, key})) {
                        used.insert({c, key});
                        continue;
                    }
                    ADD_FAILURE() << key << ": \"" << c.toStdString() << "\" in \"" << piece.toStdString()
                                  << "\" is changed by the transform to the other script";
                }
        for (const auto &entry : reviewed)
            if (!used.count(entry))
                ADD_FAILURE() << "reviewed \"" << entry.first.toStdString() << "\" for " << entry.second
                              << " is no longer needed";
    }
}

}  // namespace
}  // namespace korvella::chinese_catalogue_test
