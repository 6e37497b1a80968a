// The English texts quoted for catalogue keys (quoted_english.tsv: key, text,
// source, section) against the generated English catalogue, read through the
// catalogue's own accessors. Messages are compared as templates: each argument
// is given as its placeholder ("{1}", "{2}", ...), so the answer is the template
// itself. A plural row matches when one of its forms gives the quoted text.
#include "core/json.h"
#include "l10n/app_localizations.h"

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

// A field with its escapes resolved: \n a line break, \t a tab, \\ a backslash.
std::string unescape(const std::string &field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char next = field[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

std::vector<std::string> split(const std::string &line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

std::vector<Row> readRows() {
    std::ifstream in(std::string(KORVELLA_TEST_DATA) + "/quoted_english.tsv");
    EXPECT_TRUE(in.good()) << "quoted_english.tsv";
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "key\ttext\tpiece\tpart");
    for (int number = 2; std::getline(in, line); ++number) {
        const auto fields = split(line);
        if (fields.size() != 4) {
            ADD_FAILURE() << "quoted_english.tsv line " << number << " has " << fields.size()
                          << " fields, not 4: " << line;
            continue;
        }
        rows.push_back({number, fields[0], unescape(fields[1]), fields[2] + " " + fields[3]});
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
    EXPECT_EQ(unescape(R"(a\nb)"), "a\nb");
    EXPECT_EQ(unescape(R"(a\\nb)"), R"(a\nb)");
    EXPECT_EQ(unescape(R"(tab\tend\)"), "tab\tend\\");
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
