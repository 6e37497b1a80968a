// Writes src/core/relative_time_sets.cpp: the built-in relative-time sets of
// the languages the app registers, taken from ICU's relative-date data.
//
//   gen_relative_time_sets            prints the source
//   gen_relative_time_sets --check F  exits 1 when F differs from it
//
// The test build makes it (target gen_relative_time_sets) and checks the
// committed file with it. To regenerate:
//   cmake --build --preset ci --target gen_relative_time_sets
//   build/ci/tests/shell/frame/gen_relative_time_sets > src/core/relative_time_sets.cpp
//
// Every phrase is ICU's whole "n units ago" text (long style, Latin digits),
// so a set has no text before or after the duration. A counted slot holds one
// form per plural category the language uses, with "%1" where the count goes;
// a category whose texts never show the count (Arabic "two hours ago") keeps
// ICU's text as it is. The fixed slots are ICU's texts for one unit, and "now"
// for less than a minute.

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/plurrule.h>
#include <unicode/reldatefmt.h>
#include <unicode/strenum.h>
#include <unicode/uversion.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// App language code and the ICU locale whose data it takes.
struct Language {
    const char *code;
    const char *icu;
    const char *name;
};
const Language kLanguages[] = {
    {"ar", "ar", "Arabic"},      {"ca", "ca", "Catalan"},
    {"cs", "cs", "Czech"},       {"da", "da", "Danish"},
    {"de", "de", "German"},      {"es", "es", "Spanish"},
    {"fi", "fi", "Finnish"},     {"fr", "fr", "French"},
    {"he", "he", "Hebrew"},      {"hi", "hi", "Hindi"},
    {"hr", "hr", "Croatian"},    {"hu", "hu", "Hungarian"},
    {"id", "id", "Indonesian"},  {"it", "it", "Italian"},
    {"ja", "ja", "Japanese"},    {"ko", "ko", "Korean"},
    {"ms", "ms", "Malay"},       {"nl", "nl", "Dutch"},
    {"no", "nb", "Norwegian"},   {"pl", "pl", "Polish"},
    {"pt", "pt_BR", "Brazilian Portuguese"},
    {"ro", "ro", "Romanian"},    {"ru", "ru", "Russian"},
    {"sv", "sv", "Swedish"},     {"th", "th", "Thai"},
    {"tr", "tr", "Turkish"},     {"uk", "uk", "Ukrainian"},
    {"vi", "vi", "Vietnamese"},  {"zh", "zh_Hans", "simplified Chinese"},
};

// Plural categories in the order of CountedText's further forms.
const std::array<const char *, 5> kCategories = {"zero", "one", "two", "few", "many"};

[[noreturn]] void fail(const std::string &what) {
    std::cerr << "gen_relative_time_sets: " << what << "\n";
    std::exit(2);
}

std::string utf8(const icu::UnicodeString &s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// A C++ string literal of UTF-8 text.
std::string literal(const std::string &text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

class Generator {
public:
    explicit Generator(const Language &language) : language_(language) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale(language.icu);
        icu::Locale latinDigits(locale);
        latinDigits.setKeywordValue("numbers", "latn", status);
        auto *numbers = icu::NumberFormat::createInstance(latinDigits, status);
        if (U_FAILURE(status) || !numbers) fail(std::string("no number format for ") + language.icu);
        numbers->setGroupingUsed(false);
        formatter_ = std::make_unique<icu::RelativeDateTimeFormatter>(
            locale, numbers, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
        if (U_FAILURE(status)) fail(std::string("no relative-date data for ") + language.icu);
        rules_.reset(icu::PluralRules::forLocale(locale, status));
        if (U_FAILURE(status) || !rules_) fail(std::string("no plural rules for ") + language.icu);
        std::unique_ptr<icu::StringEnumeration> keywords(rules_->getKeywords(status));
        if (U_FAILURE(status)) fail("plural keywords");
        while (const icu::UnicodeString *k = keywords->snext(status)) keywords_.insert(utf8(*k));
    }

    std::string ago(int count, UDateRelativeUnit unit) const {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString out;
        formatter_->format(double(count), UDAT_DIRECTION_LAST, unit, out, status);
        if (U_FAILURE(status)) fail(std::string("format failed for ") + language_.icu);
        return utf8(out);
    }

    std::string now() const {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString out;
        formatter_->format(UDAT_DIRECTION_PLAIN, UDAT_ABSOLUTE_NOW, out, status);
        if (U_FAILURE(status)) fail(std::string("no 'now' for ") + language_.icu);
        return utf8(out);
    }

    // The form of one plural category, "%1" in place of the count; empty when
    // the language does not use the category.
    std::string form(const std::string &category, UDateRelativeUnit unit) const {
        if (!keywords_.count(category)) return {};
        // Counts of the category, from 2 up first: a text that shows its count
        // serves every count of the category; the text of 0 or 1 alone may not.
        std::vector<int> samples;
        for (int n = 2; n <= 200; ++n)
            if (utf8(rules_->select(double(n))) == category) samples.push_back(n);
        for (int n : {1, 0})
            if (utf8(rules_->select(double(n))) == category) samples.push_back(n);
        if (samples.empty()) return {};  // a category of fractions only
        for (int n : samples) {
            std::string text = ago(n, unit);
            const std::string digits = std::to_string(n);
            const auto at = text.find(digits);
            if (at != std::string::npos) return text.replace(at, digits.size(), "%1");
        }
        return ago(samples.front(), unit);
    }

    std::string counted(UDateRelativeUnit unit) const {
        // Where "other" holds fractions only (Russian), whole counts never
        // reach it; it still gets a form, so a set never shows an empty text.
        std::string other = form("other", unit);
        for (const char *c : {"many", "few", "one"})
            if (other.empty()) other = form(c, unit);
        std::string out = "{" + literal(other);
        for (const char *c : kCategories) out += ", " + literal(form(c, unit));
        return out + "}";
    }

    void write(std::ostream &os) const {
        os << "    // " << language_.name << " (ICU locale " << language_.icu << ")\n";
        os << "    {" << literal(language_.code) << ", " << literal(language_.icu) << ",\n";
        os << "     " << literal(now()) << ",\n";
        os << "     " << literal(ago(1, UDAT_RELATIVE_MINUTES)) << ",\n";
        os << "     " << counted(UDAT_RELATIVE_MINUTES) << ",\n";
        os << "     " << literal(ago(1, UDAT_RELATIVE_HOURS)) << ",\n";
        os << "     " << counted(UDAT_RELATIVE_HOURS) << ",\n";
        os << "     " << literal(ago(1, UDAT_RELATIVE_DAYS)) << ",\n";
        os << "     " << counted(UDAT_RELATIVE_DAYS) << ",\n";
        os << "     " << literal(ago(1, UDAT_RELATIVE_MONTHS)) << ",\n";
        os << "     " << counted(UDAT_RELATIVE_MONTHS) << ",\n";
        os << "     " << literal(ago(1, UDAT_RELATIVE_YEARS)) << ",\n";
        os << "     " << counted(UDAT_RELATIVE_YEARS) << "},\n";
    }

private:
    const Language &language_;
    std::unique_ptr<icu::RelativeDateTimeFormatter> formatter_;
    std::unique_ptr<icu::PluralRules> rules_;
    std::set<std::string> keywords_;
};

std::string source() {
    std::ostringstream os;
    os << "// Generated by tools/relative_time/gen_relative_time_sets.cpp from ICU " << U_ICU_VERSION
       << "'s\n// relative-date data. Do not edit: rebuild the tool and run it again.\n\n"
       << "#include \"core/relative_time_sets.h\"\n\n"
       << "namespace korvella::RelativeTime {\n\nnamespace {\n\n"
       << "struct Counted {\n    const char *other, *zero, *one, *two, *few, *many;\n};\n\n"
       << "struct SetData {\n"
       << "    const char *code, *pluralLocale;\n"
       << "    const char *lessThanOneMinute, *aboutAMinute;\n    Counted minutes;\n"
       << "    const char *aboutAnHour;\n    Counted hours;\n"
       << "    const char *aDay;\n    Counted days;\n"
       << "    const char *aboutAMonth;\n    Counted months;\n"
       << "    const char *aboutAYear;\n    Counted years;\n};\n\n"
       << "// clang-format off\nconst SetData kSets[] = {\n";
    for (const Language &language : kLanguages) Generator(language).write(os);
    os << "};\n// clang-format on\n\n"
       << "QString text(const char *utf8) { return QString::fromUtf8(utf8); }\n\n"
       << "CountedText counted(const Counted &c) {\n"
       << "    return {text(c.other), text(c.zero), text(c.one), text(c.two), text(c.few), text(c.many)};\n}\n\n"
       << "}  // namespace\n\n"
       << "std::optional<RelativeTimeMessages> builtInMessages(const QString &languageCode) {\n"
       << "    for (const SetData &s : kSets) {\n"
       << "        if (languageCode != QLatin1String(s.code)) continue;\n"
       << "        return RelativeTimeMessages{.lessThanOneMinute = text(s.lessThanOneMinute),\n"
       << "                                    .aboutAMinute = text(s.aboutAMinute),\n"
       << "                                    .minutes = counted(s.minutes),\n"
       << "                                    .aboutAnHour = text(s.aboutAnHour),\n"
       << "                                    .hours = counted(s.hours),\n"
       << "                                    .aDay = text(s.aDay),\n"
       << "                                    .days = counted(s.days),\n"
       << "                                    .aboutAMonth = text(s.aboutAMonth),\n"
       << "                                    .months = counted(s.months),\n"
       << "                                    .aboutAYear = text(s.aboutAYear),\n"
       << "                                    .years = counted(s.years),\n"
       << "                                    .pluralLocale = text(s.pluralLocale)};\n"
       << "    }\n    return std::nullopt;\n}\n\n"
       << "QStringList builtInMessageCodes() {\n    QStringList codes;\n"
       << "    for (const SetData &s : kSets) codes << QLatin1String(s.code);\n    return codes;\n}\n\n"
       << "}  // namespace korvella::RelativeTime\n";
    return os.str();
}

}  // namespace

int main(int argc, char **argv) {
    const std::string generated = source();
    if (argc == 3 && std::string(argv[1]) == "--check") {
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream committed;
        committed << in.rdbuf();
        if (committed.str() == generated) return 0;
        std::cerr << argv[2] << " differs from what ICU " << U_ICU_VERSION
                  << " gives: run gen_relative_time_sets and commit its output\n";
        return 1;
    }
    if (argc != 1) {
        std::cerr << "usage: gen_relative_time_sets [--check FILE]\n";
        return 2;
    }
    std::cout << generated;
    return 0;
}
