// The English texts quoted for catalogue keys (quoted_english.tsv: key, text,
// source, section) against the generated English catalogue, read through the
// catalogue's own accessors. Messages are compared as templates: each argument
// is given as its placeholder ("{1}", "{2}", ...), so the answer is the template
// itself. A plural row matches when one of its forms gives the quoted text.
#include "core/json.h"
#include "l10n/app_localizations.h"

#include "tsv_table.h"

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace korvella::quoted_english_test {
namespace {

const AppLocalizationsEn en;

struct Row {
    int line;
    std::string key;
    std::string text;
    std::string source;
};

std::vector<Row> readRows() {
    std::vector<Row> rows;
    for (const tsv_table::Line &line : tsv_table::read(std::string(KORVELLA_TEST_DATA) + "/quoted_english.tsv", "key\ttext\tpiece\tpart")) {
        const auto &f = line.fields;
        rows.push_back({line.number, f[0], tsv_table::unescape(f[1]), f[2] + " " + f[3]});
    }
    return rows;
}

Json readSchema() {
    std::ifstream in(std::string(KORVELLA_L10N_DATA_DIR) + "/schema.json");
    EXPECT_TRUE(in.good()) << "schema.json";
    return Json::parse(in);
}

// Where the generated accessors find each key: its kind, its slot (keys of one
// kind are numbered in schema order) and its argument count.
struct Entry {
    std::string kind;
    int slot;
    int args;
};

std::map<std::string, Entry> entriesOf(const Json &schema) {
    std::map<std::string, int> next;
    std::map<std::string, Entry> entries;
    for (const auto &[key, entry] : schema.items()) {
        const std::string kind = entry.at("kind");
        entries[key] = {kind, next[kind]++, int(entry.at("args").size())};
    }
    return entries;
}

// The texts the catalogue gives for a key: one for a plain text or a message,
// one per count 0, 1, 2 and 5 for a plural (the count only chooses the form).
QStringList answers(const Entry &entry, const std::string &key) {
    const l10n::LocaleData &data = l10n::dataOf(en);
    if (entry.kind == "plain") return {en.plainText(key).value_or(QString())};
    QStringList placeholders;
    for (int i = 1; i <= entry.args; ++i) placeholders << QStringLiteral("{%1}").arg(i);
    const std::vector<QStringView> args(placeholders.begin(), placeholders.end());
    if (entry.kind == "message") return {l10n::messageText(data, entry.slot, args)};
    QStringList forms;
    for (const qint64 count : {0, 1, 2, 5}) forms << l10n::pluralText(data, entry.slot, count, args);
    forms.removeDuplicates();
    return forms;
}

TEST(QuotedEnglish, readsTheEscapesOfTheTable) {
    EXPECT_EQ(tsv_table::unescape(R"(a\nb)"), "a\nb");
    EXPECT_EQ(tsv_table::unescape(R"(a\\nb)"), R"(a\nb)");
    EXPECT_EQ(tsv_table::unescape(R"(tab\tend\)"), "tab\tend\\");
}

// The slots the table check computes name the same texts as the accessors.
TEST(QuotedEnglish, slotsFollowTheGeneratedAccessors) {
    const auto entries = entriesOf(readSchema());
    EXPECT_EQ(answers(entries.at("get_ready_for_workout"), "get_ready_for_workout").front(),
              en.get_ready_for_workout(QStringLiteral("{1}")));
    EXPECT_EQ(answers(entries.at("onboarding_live_activity_progress_text"), "onboarding_live_activity_progress_text")
                  .front()
                  .toStdString(),
              "{1} of {2} steps completed");
    EXPECT_TRUE(answers(entries.at("repCount"), "repCount").contains(en.repCount(1, QStringLiteral("{2}"))));
    EXPECT_TRUE(answers(entries.at("floorCount"), "floorCount").contains(en.floorCount(QStringLiteral("{1}"), 5.0)));
}

TEST(QuotedEnglish, everyQuotedKeyAnswersItsQuote) {
    const auto entries = entriesOf(readSchema());
    const auto rows = readRows();
    ASSERT_FALSE(rows.empty());
    for (const Row &row : rows) {
        const auto found = entries.find(row.key);
        if (found == entries.end()) {
            ADD_FAILURE() << "line " << row.line << ": " << row.key << " (" << row.source
                          << ") is not a key of the catalogue";
            continue;
        }
        const QStringList actual = answers(found->second, row.key);
        const QString expected = QString::fromStdString(row.text);
        EXPECT_TRUE(actual.contains(expected))
            << "line " << row.line << ": " << row.key << " (" << row.source << ")\n  expected: \""
            << row.text << "\"\n  actual:   \"" << actual.join(QStringLiteral("\" | \"")).toStdString() << "\"";
    }
}

}  // namespace
}  // namespace korvella::quoted_english_test
