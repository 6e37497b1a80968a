// The catalogue checker and generator, run on small data sets: what it rejects
// and how it names keys.
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace checker_test {

namespace {

using namespace Qt::StringLiterals;

struct GeneratorRun {
    int exitCode;
    QString output;
};

class Checker : public ::testing::Test {
protected:
    void write(const QString &name, const QByteArray &json) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    }
    GeneratorRun run(const QStringList &extra) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(KORVELLA_PYTHON3),
                QStringList{QStringLiteral(KORVELLA_L10N_GENERATOR), u"--data"_s, dir.path()} + extra);
        p.waitForFinished(60000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
    }
    QTemporaryDir dir;
};

const QByteArray kSchema = R"({
  "cancel": {"kind": "plain", "args": [], "aliases": ["cancel_text"]},
  "hours": {"kind": "message", "args": ["value"]},
  "setCount": {"kind": "plural", "args": ["integer", "text"], "plural_arg": 1}
})";
const QByteArray kEnglish = R"({
  "cancel": "Cancel",
  "hours": "{1}h",
  "setCount": {"zero": "{2} sets", "one": "{2} set", "other": "{2} sets"}
})";

TEST_F(Checker, AcceptsValidDataAndReportsPerLocale) {
    write(u"schema.json"_s, kSchema);
    write(u"app_en.json"_s, kEnglish);
    write(u"app_en_GB.json"_s, R"({"hours": "{1}hr"})");
    write(u"app_fr.json"_s, R"({"cancel": "Annuler"})");
    const GeneratorRun r = run({u"--check"_s});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(u"schema: 3 keys (1 plain, 1 messages, 1 plurals)")) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(u"en       3 keys (1 messages, 1 plurals), no missing key"));
    EXPECT_TRUE(r.output.contains(u"en_GB    1 keys (1 messages, 0 plurals), overrides of en"));
    EXPECT_TRUE(r.output.contains(u"fr       1 keys (0 messages, 0 plurals), 2 missing, answered from en: hours, setCount"));
    EXPECT_TRUE(r.output.contains(u"de       no data: answers from en"));
    EXPECT_TRUE(r.output.contains(u"fr_CA    no data: answers from fr"));
}

struct BadCase {
    const char *name;
    const char *file;  // the file replaced ("schema.json", "app_en.json") or added
    const char *json;
    const char *message;
};
void PrintTo(const BadCase &c, std::ostream *os) { *os << c.name; }

const BadCase kBad[] = {
    {"EnglishMissesAKey", "app_en.json", R"({"cancel": "Cancel", "hours": "{1}h"})",
     "app_en.json: 1 key(s) missing: setCount"},
    {"PlaceholderBeyondArguments", "app_en.json",
     R"({"cancel": "C", "hours": "{1}h {2}m", "setCount": {"other": "{2} sets"}})",
     "key 'hours': placeholder {2} but the key takes 1 argument"},
    {"PlaceholderInAPluralForm", "app_en.json",
     R"({"cancel": "C", "hours": "{1}h", "setCount": {"one": "{3} set", "other": "{2} sets"}})",
     "key 'setCount': form 'one': placeholder {3} but the key takes 2 arguments"},
    {"PlaceholderNotANumber", "app_en.json",
     R"({"cancel": "C", "hours": "{one}h", "setCount": {"other": "x"}})", "key 'hours': bad placeholder"},
    {"PlaceholderZero", "app_en.json",
     R"({"cancel": "C", "hours": "{0}h", "setCount": {"other": "x"}})", "key 'hours': bad placeholder"},
    {"PlaceholderSuperscriptDigit", "app_en.json",
     R"({"cancel": "C", "hours": "{²}h", "setCount": {"other": "x"}})", "key 'hours': bad placeholder"},
    {"PlaceholderArabicIndicDigit", "app_en.json",
     R"({"cancel": "C", "hours": "{١}h", "setCount": {"other": "x"}})", "key 'hours': bad placeholder"},
    {"UnclosedBrace", "app_en.json",
     R"({"cancel": "C", "hours": "{1", "setCount": {"other": "x"}})", "key 'hours': bad placeholder"},
    {"SingleClosingBrace", "app_en.json",
     R"({"cancel": "C", "hours": "{1}h}", "setCount": {"other": "x"}})", "key 'hours': single '}'"},
    {"PlainGivenAPlural", "app_en.json",
     R"({"cancel": {"other": "C"}, "hours": "{1}h", "setCount": {"other": "x"}})",
     "key 'cancel': a plain key needs a string"},
    {"PluralGivenAString", "app_en.json", R"({"cancel": "C", "hours": "{1}h", "setCount": "{2} sets"})",
     "key 'setCount': a plural key needs an object of forms"},
    {"PluralWithoutOther", "app_en.json",
     R"({"cancel": "C", "hours": "{1}h", "setCount": {"one": "{2} set"}})", "a plural needs an 'other' form"},
    {"PluralUnknownForm", "app_en.json",
     R"({"cancel": "C", "hours": "{1}h", "setCount": {"several": "x", "other": "x"}})",
     "unknown plural form(s) several"},
    {"DuplicateKey", "app_en.json",
     R"({"cancel": "C", "cancel": "D", "hours": "{1}h", "setCount": {"other": "x"}})",
     "app_en.json: duplicate key 'cancel'"},
    {"RegionalUnknownKey", "app_en_GB.json", R"({"cancle": "Cancel"})",
     "app_en_GB.json: unknown key 'cancle' (not in schema.json)"},
    {"RegionalWrongKind", "app_en_US.json", R"({"setCount": "sets"})",
     "app_en_US.json: key 'setCount': a plural key needs an object of forms"},
    {"AliasInALocaleFile", "app_fr.json", R"({"cancel_text": "Annuler"})",
     "app_fr.json: 'cancel_text' is another spelling of the key 'cancel': write 'cancel'"},
    {"AliasInARegionalFile", "app_en_GB.json", R"({"cancel_text": "Cancel"})",
     "app_en_GB.json: 'cancel_text' is another spelling of the key 'cancel'"},
    {"SchemaAliasIsAKey", "schema.json",
     R"({"cancel": {"kind": "plain", "args": [], "aliases": ["hours"]}, "hours": {"kind": "plain", "args": []}})",
     "key 'cancel': alias 'hours' is itself a key"},
    {"SchemaAliasOfTwoKeys", "schema.json",
     R"({"cancel": {"kind": "plain", "args": [], "aliases": ["stop"]},
         "hours": {"kind": "plain", "args": [], "aliases": ["stop"]}})",
     "alias 'stop' names both 'cancel' and 'hours'"},
    {"LocaleOutsideTheCatalogue", "app_en_NZ.json", R"({})", "app_en_NZ.json: 'en_NZ' is not a catalogue locale"},
    {"FileWithoutLocale", "app_.json", R"({})", "app_.json: '' is not a catalogue locale"},
    {"NotJson", "app_en_GB.json", R"({"cancel": )", "app_en_GB.json: cannot read"},
    {"SchemaPluralArgIsText", "schema.json",
     R"({"setCount": {"kind": "plural", "args": ["integer", "text"], "plural_arg": 2}})",
     "plural argument must be an integer or a real"},
    {"SchemaUnknownArgType", "schema.json", R"({"hours": {"kind": "message", "args": ["number"]}})",
     "key 'hours': args must be a list of text, integer, real, value"},
    {"SchemaUnknownKind", "schema.json", R"({"hours": {"kind": "select", "args": []}})",
     "key 'hours': kind must be one of plain, message, plural"},
    {"SchemaKeyNotAnIdentifier", "schema.json", R"({"log-out": {"kind": "plain", "args": []}})",
     "key 'log-out': not a valid identifier"},
    {"SchemaKeysMeetAfterRenaming", "schema.json",
     R"({"delete": {"kind": "plain", "args": []}, "delete_": {"kind": "plain", "args": []}})",
     "keys 'delete' and 'delete_' both become the C++ name 'delete_'"},
    {"SchemaKeyIsAClassMember", "schema.json", R"({"localeName": {"kind": "plain", "args": []}})",
     "key 'localeName' clashes with a member of the catalogue class"},
};

class CheckerRejects : public Checker, public ::testing::WithParamInterface<BadCase> {};

TEST_P(CheckerRejects, WithAMessageNamingTheProblem) {
    const BadCase &c = GetParam();
    write(u"schema.json"_s, kSchema);
    write(u"app_en.json"_s, kEnglish);
    write(QString::fromUtf8(c.file), c.json);
    const GeneratorRun r = run({u"--out"_s, dir.filePath(u"out"_s)});
    EXPECT_EQ(r.exitCode, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(QString::fromUtf8(c.message))) << r.output.toStdString();
    EXPECT_FALSE(QDir(dir.filePath(u"out"_s)).exists()) << "nothing is generated from bad data";
    EXPECT_FALSE(r.output.contains(u"Traceback")) << r.output.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Table, CheckerRejects, ::testing::ValuesIn(kBad),
                         [](const auto &info) { return std::string(info.param.name); });

// Nesting far past the interpreter's own recursion limit, in a locale file
// and in the schema: one line each, never a traceback.
TEST_F(Checker, RejectsDeeplyNestedDataInOneLine) {
    const int depth = 200000;
    for (const QString &file : {u"app_en_GB.json"_s, u"schema.json"_s}) {
        write(u"schema.json"_s, kSchema);
        write(u"app_en.json"_s, kEnglish);
        write(file, "{\"cancel\": " + QByteArray(depth, '[') + QByteArray(depth, ']') + "}");
        const GeneratorRun r = run({u"--check"_s});
        EXPECT_EQ(r.exitCode, 1) << r.output.toStdString();
        const QStringList lines = r.output.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << r.output.toStdString();
        EXPECT_EQ(lines[0], u"l10n: "_s + file + u": nested deeper than 32 levels"_s);
        QFile::remove(dir.filePath(file));
    }
}

TEST_F(Checker, NamesAccessorsAfterTheirKeys) {
    write(u"schema.json"_s, R"({
      "new": {"kind": "plain", "args": [], "aliases": ["create_new"]},
      "default": {"kind": "plain", "args": []},
      "class": {"kind": "message", "args": ["text"]},
      "minor": {"kind": "plain", "args": []},
      "add_note": {"kind": "plain", "args": []},
      "addNote": {"kind": "plain", "args": []},
      "lapCount": {"kind": "plural", "args": ["text", "real"], "plural_arg": 2}
    })");
    write(u"app_en.json"_s, R"({"new": "New", "default": "Default", "class": "{{{1}}}", "minor": "Minor",
      "add_note": "Add Note", "addNote": "Add note", "lapCount": {"other": "{1} laps"}})");
    const GeneratorRun r = run({u"--out"_s, dir.filePath(u"out"_s)});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    QFile header(dir.filePath(u"out/l10n/app_localizations.h"_s));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QString h = QString::fromUtf8(header.readAll());
    for (const char *decl : {"QString new_() const;", "QString default_() const;",
                             "QString class_(const QString &arg1) const;", "QString minor_() const;",
                             "QString add_note() const;", "QString addNote() const;",
                             "QString lapCount(const QString &arg1, double arg2) const;"})
        EXPECT_TRUE(h.contains(QString::fromUtf8(decl))) << decl;
    EXPECT_FALSE(h.contains(u"create_new"_s)) << "an alias gets no accessor";
    // A doubled brace is a literal brace around the argument.
    QFile en(dir.filePath(u"out/app_localizations_en.cpp"_s));
    ASSERT_TRUE(en.open(QIODevice::ReadOnly));
    const QString table = QString::fromUtf8(en.readAll());
    EXPECT_TRUE(table.contains(uR"(u"{")"_s) && table.contains(uR"(u"}")"_s)) << table.toStdString();
}

}  // namespace

}  // namespace checker_test
