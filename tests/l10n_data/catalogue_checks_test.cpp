// Checks over the generated catalogue that need the runtime's own plural rules,
// and the glyph check over the data files. Each check is a function over a locale
// and a message's forms: the data test runs it over every plural text that a
// locale's own tables hold, under that locale's rules and those of the variants
// that inherit the text; the fixture rows call it directly.
#include "core/json.h"
#include "l10n/app_localizations.h"
#include "support/qt_printers.h"

#include <QFontDatabase>
#include <QRawFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvella::catalogue_checks_test {
namespace {

using namespace Qt::StringLiterals;
using l10n::PluralForm;

constexpr const char *kFormNames[6] = {"zero", "one", "two", "few", "many", "other"};

// A plural message's forms as written ({N} for an argument), by PluralForm.
using Forms = std::array<std::optional<QString>, 6>;

// What a plural key counts with: its count argument, the argument English's other
// form writes for the count (the count itself or its display text), and whether
// the count can be a fraction.
struct CountArgs {
    int count;    // 1-based
    int display;  // 1-based
    bool real;
};

const l10n::LocaleData &localeData(QStringView name) {
    for (const l10n::CatalogueLocale &l : l10n::kCatalogueLocales)
        if (QStringView(l.name) == name) return *l.data;
    ADD_FAILURE() << "no catalogue locale " << name.toString().toStdString();
    return l10n::kLocale_en;
}

// The counts a key can receive: integers 0 to 1,000 and, for a fractional count,
// 0.1 to 2.9 in tenths.
std::vector<double> fractions() {
    std::vector<double> out;
    for (int tenths = 1; tenths < 30; ++tenths)
        if (tenths % 10 != 0) out.push_back(tenths / 10.0);
    return out;
}

// How many counts choose each form under the locale's rules.
std::array<int, 6> formUse(const l10n::LocaleData &rules, const Forms &forms, bool withFractions) {
    bool present[6];
    for (int i = 0; i < 6; ++i) present[i] = forms[std::size_t(i)].has_value();
    std::array<int, 6> use{};
    for (qint64 n = 0; n <= 1000; ++n) ++use[std::size_t(l10n::choosePluralForm(rules, n, present))];
    if (withFractions)
        for (double x : fractions()) ++use[std::size_t(l10n::choosePluralForm(rules, x, present))];
    return use;
}

// Every zero and one form that English has, the message has too.
std::vector<std::string> missingEnglishForms(const Forms &forms, const Forms &english) {
    std::vector<std::string> out;
    for (PluralForm f : {PluralForm::Zero, PluralForm::One})
        if (english[std::size_t(f)] && !forms[std::size_t(f)])
            out.push_back(std::string("no ") + kFormNames[int(f)] + " form, which English has");
    return out;
}

// No form for a category that the locale's rules never give, over every count
// (integers and fractions alike: a fractional form such as Czech "many" is real).
std::vector<std::string> formsNeverChosen(QStringView locale, const Forms &forms) {
    const std::array<int, 6> use = formUse(localeData(locale), forms, true);
    std::vector<std::string> out;
    for (int i = 0; i < 6; ++i)
        if (forms[std::size_t(i)] && use[std::size_t(i)] == 0)
            out.push_back(std::string("a ") + kFormNames[i] + " form, which " + locale.toString().toStdString() +
                          " never chooses");
    return out;
}

// A form that the locale chooses for more than one count must write the count or
// its display text: a fixed "1" in a one form that also holds 21 would show 21 as 1.
std::vector<std::string> fixedCountForms(QStringView locale, const Forms &forms, const CountArgs &args) {
    const std::array<int, 6> use = formUse(localeData(locale), forms, args.real);
    std::vector<std::string> out;
    const QString count = u"{%1}"_s.arg(args.count);
    const QString display = u"{%1}"_s.arg(args.display);
    for (int i = 0; i < 6; ++i) {
        const std::optional<QString> &text = forms[std::size_t(i)];
        if (text && use[std::size_t(i)] > 1 && !text->contains(count) && !text->contains(display))
            out.push_back(std::string("the ") + kFormNames[i] + " form serves " + std::to_string(use[std::size_t(i)]) +
                          " counts in " + locale.toString().toStdString() + " but writes no count");
    }
    return out;
}

// The characters of a text that no installed font draws (layout and format
// characters aside: they draw nothing). A private-use or unassigned character
// counts as undrawn whatever the fonts say: an icon font maps private-use points
// to pictures of its own, which no other font agrees on.
QList<char32_t> undrawnCharacters(const QString &text) {
    static const QList<QRawFont> fonts = [] {
        QList<QRawFont> out;
        for (const QString &family : QFontDatabase::families())
            if (QRawFont font = QRawFont::fromFont(QFont(family)); font.isValid()) out.push_back(font);
        return out;
    }();
    static std::map<char32_t, bool> drawn;
    QList<char32_t> out;
    for (char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format || QChar::isSpace(c) ||
            category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
        auto [it, fresh] = drawn.try_emplace(c, false);
        if (fresh && category != QChar::Other_PrivateUse && category != QChar::Other_NotAssigned &&
            category != QChar::Other_Surrogate)
            it->second = std::any_of(fonts.begin(), fonts.end(),
                                     [c](const QRawFont &font) { return font.supportsCharacter(c); });
        if (!it->second && !out.contains(c)) out.push_back(c);
    }
    return out;
}

// ---------------------------------------------------------------- fixtures

Forms forms(std::initializer_list<std::pair<PluralForm, const char16_t *>> list) {
    Forms out;
    for (const auto &[form, text] : list) out[std::size_t(form)] = QString::fromUtf16(text);
    return out;
}

struct FormsCase {
    const char *name;
    const char16_t *locale;
    Forms forms;
    CountArgs args;
    std::vector<std::string> (*check)(QStringView, const Forms &, const CountArgs &);
    std::size_t findings;
};
void PrintTo(const FormsCase &c, std::ostream *os) { *os << c.name; }

std::vector<std::string> neverChosen(QStringView locale, const Forms &f, const CountArgs &) {
    return formsNeverChosen(locale, f);
}
std::vector<std::string> againstEnglishYears(QStringView, const Forms &f, const CountArgs &) {
    return missingEnglishForms(f, forms({{PluralForm::Zero, u"0 years old"},
                                         {PluralForm::One, u"1 year old"},
                                         {PluralForm::Other, u"{2} years old"}}));
}

const CountArgs kDays{1, 2, false};  // count, display text
const CountArgs kLaps{2, 1, true};   // display text first, a fractional count second
using F = PluralForm;

const FormsCase kForms[] = {
    // The fixed-count rule.
    {"RussianOneWithAFixedOne", u"ru",
     forms({{F::One, u"1 день"}, {F::Few, u"{2} дня"}, {F::Many, u"{2} дней"}, {F::Other, u"{2} дня"}}), kDays,
     fixedCountForms, 1},
    {"RussianOneWritingTheCount", u"ru",
     forms({{F::One, u"{2} день"}, {F::Few, u"{2} дня"}, {F::Many, u"{2} дней"}, {F::Other, u"{2} дня"}}), kDays,
     fixedCountForms, 0},
    {"PolishOneIsOnlyOne", u"pl",
     forms({{F::One, u"1 rok"}, {F::Few, u"{2} lata"}, {F::Many, u"{2} lat"}, {F::Other, u"{2} roku"}}), kDays,
     fixedCountForms, 0},
    {"ZeroFormChosenOnlyByZero", u"uk",
     forms({{F::Zero, u"0 років"}, {F::One, u"{2} рік"}, {F::Few, u"{2} роки"}, {F::Many, u"{2} років"},
            {F::Other, u"{2} року"}}),
     kDays, fixedCountForms, 0},
    {"FrenchOneServesZeroWithoutAZeroForm", u"fr", forms({{F::One, u"1 jour"}, {F::Other, u"{2} jours"}}), kDays,
     fixedCountForms, 1},
    {"EnglishOneIsOnlyOne", u"en", forms({{F::One, u"1 day"}, {F::Other, u"{2} days"}}), kDays, fixedCountForms, 0},
    {"FractionalLapsInTheOneForm", u"fr", forms({{F::Zero, u"0 tour"}, {F::One, u"1 tour"}, {F::Other, u"{1} tours"}}),
     kLaps, fixedCountForms, 1},
    {"FractionalLapsWritingTheText", u"fr",
     forms({{F::Zero, u"0 tour"}, {F::One, u"{1} tour"}, {F::Other, u"{1} tours"}}), kLaps, fixedCountForms, 0},
    {"CountWrittenInsteadOfItsText", u"ru",
     forms({{F::One, u"{1} день"}, {F::Few, u"{1} дня"}, {F::Many, u"{1} дней"}, {F::Other, u"{1} дня"}}), kDays,
     fixedCountForms, 0},
    // Forms the locale's rules never choose.
    {"GermanFewIsACopy", u"de", forms({{F::One, u"{2} Tag"}, {F::Few, u"{2} Tage"}, {F::Other, u"{2} Tage"}}), kDays,
     neverChosen, 1},
    {"GermanOneAndOther", u"de", forms({{F::One, u"{2} Tag"}, {F::Other, u"{2} Tage"}}), kDays, neverChosen, 0},
    {"CzechManyForFractions", u"cs",
     forms({{F::One, u"{2} den"}, {F::Few, u"{2} dny"}, {F::Many, u"{2} dne"}, {F::Other, u"{2} dní"}}), kDays,
     neverChosen, 0},
    {"ChineseOneAndZeroOnlyByCount", u"zh",
     forms({{F::Zero, u"0项记录"}, {F::One, u"1项记录"}, {F::Other, u"{2}项记录"}}), kDays, neverChosen, 0},
    {"JapaneseManyNeverChosen", u"ja", forms({{F::Many, u"{2}日"}, {F::Other, u"{2}日"}}), kDays, neverChosen, 1},
    // The zero and one forms English has.
    {"ZeroFormKept", u"ru",
     forms({{F::Zero, u"0 лет"}, {F::One, u"{2} год"}, {F::Few, u"{2} года"}, {F::Other, u"{2} лет"}}), kDays,
     againstEnglishYears, 0},
    {"ZeroFormDropped", u"ru", forms({{F::One, u"{2} год"}, {F::Few, u"{2} года"}, {F::Other, u"{2} лет"}}), kDays,
     againstEnglishYears, 1},
};

class GeneratedCatalogueCheck : public ::testing::TestWithParam<FormsCase> {};

TEST_P(GeneratedCatalogueCheck, FindsWhatTheFormsBreak) {
    const FormsCase &c = GetParam();
    const std::vector<std::string> found = c.check(QStringView(c.locale), c.forms, c.args);
    EXPECT_EQ(found.size(), c.findings) << (found.empty() ? std::string("no finding") : found.front());
}
INSTANTIATE_TEST_SUITE_P(Table, GeneratedCatalogueCheck, ::testing::ValuesIn(kForms),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GlyphCheck, FindsACharacterNoFontDraws) {
    EXPECT_TRUE(undrawnCharacters(u"Cancel • 🎉 Ärger – „ok“"_s).isEmpty());
    EXPECT_EQ(undrawnCharacters(QString::fromUcs4(U"x\uE000y")), QList<char32_t>{U'\uE000'});
    EXPECT_EQ(undrawnCharacters(QString::fromUcs4(U"\U0010FFFD")), QList<char32_t>{U'\U0010FFFD'});
}

// ---------------------------------------------------------------- the data

Json readData(const std::string &name) {
    std::ifstream in(std::string(KORVELLA_L10N_DATA_DIR) + "/" + name);
    EXPECT_TRUE(in.good()) << name;
    return Json::parse(in);
}

struct PluralKey {
    std::string name;
    int slot;
    CountArgs args;
};

// The plural keys in slot order, with the argument English's other form writes
// for the count: the count when it writes it, else the first argument it writes.
std::vector<PluralKey> pluralKeys(const Json &schema, const Json &english) {
    std::vector<PluralKey> out;
    for (const auto &[name, entry] : schema.items()) {
        if (entry.at("kind") != "plural") continue;
        const int count = entry.at("plural_arg").get<int>();
        const QString other = QString::fromStdString(english.at(name).at("other").get<std::string>());
        int display = count;
        if (!other.contains(u"{%1}"_s.arg(count)))
            for (int a = 1; a <= int(entry.at("args").size()); ++a)
                if (other.contains(u"{%1}"_s.arg(a))) {
                    display = a;
                    break;
                }
        out.push_back({name, int(out.size()), {count, display, entry.at("args")[std::size_t(count - 1)] == "real"}});
    }
    return out;
}

// The forms a locale's own tables hold for a plural slot, none when it inherits.
std::optional<Forms> ownForms(const l10n::LocaleData &d, int slot) {
    if (!d.plurals || d.plurals[slot].form[int(PluralForm::Other)] == l10n::kInherit) return std::nullopt;
    Forms out;
    for (int i = 0; i < 6; ++i) {
        const std::uint32_t t = d.plurals[slot].form[i];
        if (t == l10n::kAbsent) continue;
        QString text;
        const l10n::Template tpl = d.templates[t];
        for (std::uint32_t p = 0; p < tpl.count; ++p) {
            const l10n::Piece &piece = d.pieces[tpl.first + p];
            text += QStringView(d.pool + piece.offset, qsizetype(piece.length));
            if (piece.arg >= 0) text += u"{%1}"_s.arg(piece.arg + 1);
        }
        out[std::size_t(i)] = text;
    }
    return out;
}

// Every plural text a locale's own data holds, checked under its rules and those of
// the variants that answer the key from it. English is read too, as the reference
// the reader is proven on (its texts pass every check); a pending locale's English
// fallback is not its own text and is not read.
TEST(GeneratedCatalogue, PluralTextsPassTheChecksUnderEveryLocaleThatUsesThem) {
    const Json english = readData("app_en.json");
    const std::vector<PluralKey> keys = pluralKeys(readData("schema.json"), english);
    ASSERT_EQ(keys.size(), 20u);
    std::map<std::string, Forms> englishForms;
    for (const PluralKey &key : keys) englishForms[key.name] = *ownForms(l10n::kLocale_en, key.slot);
    int checked = 0;
    for (const l10n::CatalogueLocale &locale : l10n::kCatalogueLocales) {
        const l10n::LocaleData &d = *locale.data;
        for (const PluralKey &key : keys) {
            const std::optional<Forms> own = ownForms(d, key.slot);
            if (!own) continue;
            std::vector<QStringView> users{QStringView(locale.name)};
            for (const l10n::CatalogueLocale &v : l10n::kCatalogueLocales)
                if (v.data->parent == &d && QStringView(v.language) == QStringView(locale.language) &&
                    !ownForms(*v.data, key.slot))
                    users.push_back(QStringView(v.name));
            std::vector<std::string> found = missingEnglishForms(*own, englishForms[key.name]);
            for (QStringView user : users) {
                for (std::string &f : formsNeverChosen(user, *own)) found.push_back(std::move(f));
                for (std::string &f : fixedCountForms(user, *own, key.args)) found.push_back(std::move(f));
            }
            ++checked;
            for (const std::string &f : found)
                ADD_FAILURE() << QStringView(locale.name).toString().toStdString() << " " << key.name << ": " << f;
        }
    }
    EXPECT_GE(checked, 19) << "the English texts at least are read";
    // The reader rebuilds the templates as written.
    EXPECT_EQ(englishForms["years_old"][int(PluralForm::Other)], u"{2} years old");
    EXPECT_EQ(englishForms["lapCount"][int(PluralForm::One)], u"{1} lap");
}

// Every character of every locale file present is drawn by an installed font.
TEST(GeneratedCatalogue, EveryCharacterOfTheDataHasAFont) {
    const std::string dir = KORVELLA_L10N_DATA_DIR;
    int files = 0;
    for (const l10n::CatalogueLocale &locale : l10n::kCatalogueLocales) {
        const std::string file = "app_" + QStringView(locale.name).toString().toStdString() + ".json";
        std::ifstream in(dir + "/" + file);
        if (!in.good()) continue;
        ++files;
        const Json data = Json::parse(in);
        for (const auto &[key, value] : data.items()) {
            std::vector<std::string> texts;
            if (value.is_string()) texts.push_back(value.get<std::string>());
            else
                for (const auto &[form, text] : value.items()) texts.push_back(text.get<std::string>());
            for (const std::string &text : texts)
                for (char32_t c : undrawnCharacters(QString::fromStdString(text)))
                    ADD_FAILURE() << file << " key '" << key << "': no installed font draws U+" << std::hex
                                  << std::uint32_t(c);
        }
    }
    EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace korvella::catalogue_checks_test
