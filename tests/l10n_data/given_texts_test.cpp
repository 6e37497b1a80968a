// The texts the translation chapters give for a key (given_texts.tsv: locale,
// key, text, source, section, as tools/l10n/extract_given.py reads them) against
// each locale's generated catalogue, byte for byte. Messages are compared as
// templates, each argument given as its placeholder; a plural row matches when
// one of its forms gives the text.
#include "core/json.h"
#include "l10n/app_locale.h"
#include "l10n/app_localizations.h"
#include "l10n/translations.h"

#include "tsv_table.h"

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace korvella::given_texts_test {
namespace {

struct Row {
    int line;
    std::string locale;
    std::string key;
    std::string text;
    std::string source;
};

std::vector<Row> readRows() {
    std::vector<Row> rows;
    for (const tsv_table::Line &line : tsv_table::read(std::string(KORVELLA_TEST_DATA) + "/given_texts.tsv", "locale\tkey\ttext\tpiece\tpart")) {
        const auto &f = line.fields;
        rows.push_back({line.number, f[0], f[1], tsv_table::unescape(f[2]), f[3] + " " + f[4]});
    }
    return rows;
}

struct Entry {
    std::string kind;
    int slot;
    int args;
};

std::map<std::string, Entry> entries() {
    std::ifstream in(std::string(KORVELLA_L10N_DATA_DIR) + "/schema.json");
    EXPECT_TRUE(in.good()) << "schema.json";
    const Json schema = Json::parse(in);
    std::map<std::string, int> next;
    std::map<std::string, Entry> out;
    for (const auto &[key, entry] : schema.items()) {
        const std::string kind = entry.at("kind");
        out[key] = {kind, next[kind]++, int(entry.at("args").size())};
    }
    return out;
}

QStringList answers(const AppLocalizations &catalogue, const Entry &entry, const std::string &key) {
    const l10n::LocaleData &data = l10n::dataOf(catalogue);
    if (entry.kind == "plain") return {catalogue.plainText(key).value_or(QString())};
    QStringList placeholders;
    for (int i = 1; i <= entry.args; ++i) placeholders << QStringLiteral("{%1}").arg(i);
    const std::vector<QStringView> args(placeholders.begin(), placeholders.end());
    if (entry.kind == "message") return {l10n::messageText(data, entry.slot, args)};
    QStringList forms;
    for (const qint64 count : {0, 1, 2, 3, 5, 11, 21, 100}) forms << l10n::pluralText(data, entry.slot, count, args);
    forms << l10n::pluralText(data, entry.slot, 1.5, args);
    forms.removeDuplicates();
    return forms;
}

TEST(GivenTexts, everyLocaleAnswersItsGivenTextsByteForByte) {
    const auto keys = entries();
    const auto rows = readRows();
    ASSERT_GT(rows.size(), 1000u);
    std::map<std::string, AppLocalizations> catalogues;
    for (const Row &row : rows) {
        const auto found = keys.find(row.key);
        if (found == keys.end()) {
            ADD_FAILURE() << "line " << row.line << ": " << row.key << " is not a key of the catalogue";
            continue;
        }
        auto catalogue = catalogues.find(row.locale);
        if (catalogue == catalogues.end())
            catalogue = catalogues
                            .emplace(row.locale, lookupAppLocalizations(
                                                     AppLocale::fromName(QString::fromStdString(row.locale))))
                            .first;
        ASSERT_EQ(catalogue->second.localeName().toStdString(), row.locale) << "line " << row.line;
        const QStringList actual = answers(catalogue->second, found->second, row.key);
        EXPECT_TRUE(actual.contains(QString::fromStdString(row.text)))
            << "line " << row.line << ": " << row.locale << " " << row.key << " (" << row.source
            << ")\n  given: \"" << row.text << "\"\n  data:  \""
            << actual.join(QStringLiteral("\" | \"")).toStdString() << "\"";
    }
}

// The reset prompt is read from its Part and holds the word once.
TEST(GivenTexts, holdsTheGreekResetPromptAsGiven) {
    bool found = false;
    for (const Row &row : readRows())
        if (row.locale == "el" && row.key == "typeResetToConfirm") {
            found = true;
            EXPECT_EQ(row.text, "Πληκτρολογήστε RESET για επιβεβαίωση");
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace korvella::given_texts_test
