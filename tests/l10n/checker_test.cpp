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

// Every non-English locale, as the real pending list starts.
const QByteArray kAllPending = R"({"locales": ["ar", "ca", "cs", "da", "de", "el", "es", "fi", "fr", "he", "hi",
  "hr", "hu", "id", "it", "ja", "ko", "ms", "nl", "no", "pl", "pt", "ro", "ru", "sk", "sv", "th", "tr", "uk", "vi",
  "zh", "ar_EG", "ar_SA", "de_DE", "es_ES", "es_MX", "fr_CA", "fr_FR", "nl_NL", "pt_BR", "pt_PT", "zh_Hans",
  "zh_Hant"]})";
const QByteArray kVariants = R"({"en_GB": ["hours"], "fr_CA": ["cancel"]})";

TEST_F(Checker, AcceptsValidDataAndReportsPerLocale) {
    write(u"schema.json"_s, kSchema);
    write(u"app_en.json"_s, kEnglish);
    write(u"variants.json"_s, kVariants);
    write(u"pending.json"_s, kAllPending);
    write(u"key_sets.json"_s, R"({"romance": {"locales": ["ca", "es", "fr", "it", "pt", "ro"],
        "sets": {"first": ["cancel"], "second": ["cancel", "hours"]}}})");
    write(u"app_en_GB.json"_s, R"({"hours": "{1}hr"})");
    write(u"app_fr.json"_s, R"({"cancel": "Annuler"})");
    const GeneratorRun r = run({u"--check"_s});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    const QStringList lines = r.output.split(u'\n');
    // The first lines: the schema's counts, the key sets and the variant lists at their sizes.
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], u"schema: 3 keys (1 plain, 1 messages, 1 plurals)");
    EXPECT_EQ(lines[1], u"key set romance/first: 1 keys");
    EXPECT_EQ(lines[2], u"key set romance/second: 2 keys");
    EXPECT_EQ(lines[3], u"key set romance: 1 keys in no set: setCount");
    EXPECT_EQ(lines[4], u"variant list en_GB: 1 keys");
    EXPECT_TRUE(r.output.contains(u"en       3 of 3 keys, complete\n")) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(u"en_GB    1 of 1 listed keys, complete;"))
        << "an English variant is not pending: its list is what it holds";
    EXPECT_TRUE(r.output.contains(
        u"fr       1 of 3 keys (romance: first 1 of 1, second 1 of 2, in no set 0 of 1), pending; findings: none"))
        << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(u"fr_CA    0 of 1 listed keys, pending;"));
    EXPECT_TRUE(r.output.contains(u"de       0 of 3 keys, pending;"));
    EXPECT_TRUE(r.output.contains(u"pending: 43 locales: ar, ca,"));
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
    {"VariantKeyOutsideItsList", "app_en_GB.json", R"({"setCount": {"other": "{2} sets"}})",
     "app_en_GB.json: 1 key(s) outside the variant's list in variants.json: setCount"},
    {"VariantListOfAnUnknownVariant", "variants.json", R"({"en_NZ": ["cancel"]})",
     "variants.json: 'en_NZ': not a variant of the catalogue"},
    {"VariantListNamesAnAlias", "variants.json", R"({"en_GB": ["cancel_text"]})",
     "variants.json: 'en_GB': 'cancel_text' is another spelling of the key 'cancel'"},
    {"VariantListNamesAnUnknownKey", "variants.json", R"({"en_GB": ["cancle"]})",
     "variants.json: 'en_GB': unknown key 'cancle'"},
    {"RegionalUnknownKey", "app_en_GB.json", R"({"cancle": "Cancel"})",
     "app_en_GB.json: unknown key 'cancle' (not in schema.json)"},
    {"RegionalWrongKind", "app_en_US.json", R"({"setCount": "sets"})",
     "app_en_US.json: key 'setCount': a plural key needs an object of forms"},
    {"AliasInALocaleFile", "app_fr.json", R"({"cancel_text": "Annuler"})",
     "app_fr.json: 'cancel_text' is another spelling of the key 'cancel': write 'cancel'"},
    {"AliasInARegionalFile", "app_en_GB.json", R"({"cancel_text": "Cancel", "hours": "{1}hr"})",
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
    write(u"variants.json"_s, kVariants);
    write(QString::fromUtf8(c.file), c.json);
    const GeneratorRun r = run({u"--out"_s, dir.filePath(u"out"_s)});
    EXPECT_EQ(r.exitCode, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(QString::fromUtf8(c.message))) << r.output.toStdString();
    EXPECT_FALSE(QDir(dir.filePath(u"out"_s)).exists()) << "nothing is generated from bad data";
    EXPECT_FALSE(r.output.contains(u"Traceback")) << r.output.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Table, CheckerRejects, ::testing::ValuesIn(kBad),
                         [](const auto &info) { return std::string(info.param.name); });

// The lints and the pending list, run by --check over a catalogue of one key per
// lint. A row adds up to two files; an empty `message` means the data passes.
const QByteArray kLintSchema = R"({
  "cancel": {"kind": "plain", "args": [], "aliases": ["cancel_text"]},
  "add_note": {"kind": "plain", "args": []},
  "hours": {"kind": "message", "args": ["value"]},
  "setCount": {"kind": "plural", "args": ["integer", "text"], "plural_arg": 1},
  "kcal_over": {"kind": "message", "args": ["text"]},
  "typeResetToConfirm": {"kind": "plain", "args": []},
  "onboardingMsgTdeeRevealUnfiltered": {"kind": "message", "args": ["integer", "text"]},
  "welcome": {"kind": "plain", "args": []},
  "rest_time_over_description": {"kind": "plain", "args": []}
})";
const QByteArray kLintEnglish = R"({
  "cancel": "Cancel", "add_note": "Add note", "hours": "{1}h",
  "setCount": {"zero": "{2} sets", "one": "{2} set", "other": "{2} sets"},
  "kcal_over": " over", "typeResetToConfirm": "Type RESET to confirm",
  "onboardingMsgTdeeRevealUnfiltered": "Your body burns **{1} calories/day**. {2}",
  "welcome": "🎉 Welcome to Korvella!\nLet's go",
  "rest_time_over_description": "It's time to start your next set, take a deep breath!"
})";
const char kCompleteFrench[] = R"({
  "cancel": "Annuler", "add_note": "Ajouter une note", "hours": "{1} h",
  "setCount": {"zero": "{2} série", "one": "{2} série", "other": "{2} séries"},
  "kcal_over": " de plus", "typeResetToConfirm": "Tapez RESET pour confirmer",
  "onboardingMsgTdeeRevealUnfiltered": "Votre corps brûle **{1} calories/jour**. {2}",
  "welcome": "🎉 Bienvenue sur Korvella !\nC'est parti",
  "rest_time_over_description": "C'est l'heure de ta prochaine série, respire un grand coup !"
})";

struct LintCase {
    const char *name;
    const char *file;
    const char *json;
    const char *secondFile;  // nullptr: none
    const char *secondJson;
    const char *message;     // empty: the check passes
};
void PrintTo(const LintCase &c, std::ostream *os) { *os << c.name; }

const LintCase kLint[] = {
    {"ArgumentUnusedAsInEnglish", "app_fr.json",
     R"({"kcal_over": " de plus", "setCount": {"one": "une série", "other": "{2} séries"}})", nullptr, nullptr, ""},
    {"ArgumentMissing", "app_fr.json", R"({"setCount": {"other": "séries"}})", nullptr, nullptr,
     "app_fr.json: key 'setCount': uses arguments [] where English uses [2] [arguments]"},
    {"ArgumentMissingByException", "app_fr.json", R"({"setCount": {"other": "séries"}})", "lint/fr.json",
     R"({"arguments": {"setCount": "the count shows in the picture beside it"}})", ""},
    {"DurationOnce", "app_fr.json", R"({"hours": "{1} h"})", nullptr, nullptr, ""},
    {"DurationTwice", "app_fr.json", R"({"hours": "{1} h [{1}]"})", nullptr, nullptr,
     "app_fr.json: key 'hours': must write each of its 1 arguments exactly once [durations]"},
    {"DurationTakesNoException", "app_fr.json", R"({"hours": "{1} h"})", "lint/fr.json",
     R"({"durations": {"hours": "a reason"}})", "lint/fr.json: unknown check 'durations'"},
    {"ResetKept", "app_fr.json", R"({"typeResetToConfirm": "Tapez RESET pour confirmer"})", nullptr, nullptr, ""},
    {"ResetTranslated", "app_fr.json", R"({"typeResetToConfirm": "Tapez EFFACER pour confirmer"})", nullptr,
     nullptr, "key 'typeResetToConfirm': must hold the word RESET that the user types [fixed_tokens]"},
    {"EmphasisAroundTheFigure", "app_fr.json",
     R"({"onboardingMsgTdeeRevealUnfiltered": "Votre corps brûle **{1} calories/jour**. {2}"})", nullptr, nullptr, ""},
    {"EmphasisBesideTheFigure", "app_fr.json",
     R"({"onboardingMsgTdeeRevealUnfiltered": "**Votre corps** brûle {1} calories/jour. {2}"})", nullptr, nullptr,
     "key 'onboardingMsgTdeeRevealUnfiltered': must hold one ** pair around the figure {1} [fixed_tokens]"},
    {"StructureKept", "app_fr.json", R"({"welcome": "🎉 Bienvenue sur Korvella !\nC'est parti"})", nullptr,
     nullptr, ""},
    {"LineBreakLost", "app_fr.json", R"({"welcome": "🎉 Bienvenue sur Korvella ! C'est parti"})", nullptr,
     nullptr, "key 'welcome': 0 line breaks where English has 1 [line_breaks]"},
    {"EmphasisAdded", "app_fr.json", R"({"welcome": "🎉 Bienvenue sur **Korvella** !\nC'est parti"})", nullptr,
     nullptr, "key 'welcome': 2 ** markers where English has 0 [emphasis]"},
    {"EmojiLost", "app_fr.json", R"({"welcome": "Bienvenue sur Korvella !\nC'est parti"})", nullptr, nullptr,
     "key 'welcome': emoji none where English has 🎉 [emoji]"},
    {"EmojiLostByException", "app_fr.json", R"({"welcome": "Bienvenue sur Korvella !\nC'est parti"})",
     "lint/fr.json", R"({"emoji": {"welcome": "the banner draws the confetti itself"}})", ""},
    {"ProductNameTransliterated", "app_ru.json", R"({"welcome": "🎉 Добро пожаловать в Корвелла!\nВперёд"})",
     nullptr, nullptr, "key 'welcome': Korvella 0 times where English has it 1 times [product_name]"},
    {"EnglishCopy", "app_fr.json", R"({"cancel": "Cancel"})", nullptr, nullptr,
     "app_fr.json: key 'cancel': is the English text [same_as_english]"},
    {"EnglishCopyInAVariant", "app_fr_CA.json", R"({"cancel": "Cancel"})", nullptr, nullptr,
     "app_fr_CA.json: key 'cancel': is the English text [same_as_english]"},
    {"EnglishCopyByException", "app_fr.json", R"({"cancel": "Cancel"})", "lint/fr.json",
     R"({"same_as_english": {"cancel": "the button keeps the English word"}})", ""},
    {"ScriptLetters", "app_ru.json", R"({"cancel": "Отмена"})", nullptr, nullptr, ""},
    {"ScriptMissing", "app_ru.json", R"({"cancel": "Otmena"})", nullptr, nullptr,
     "app_ru.json: key 'cancel': holds no letter of the cyrillic script [script]"},
    {"ScriptNotAskedOfAnEnglishException", "app_ru.json", R"({"cancel": "Cancel"})", "lint/ru.json",
     R"({"same_as_english": {"cancel": "a name"}})", ""},
    {"ForbiddenCharacter", "app_ro.json", R"({"cancel": "Anulaţi"})", "lint/ro.json",
     R"({"forbidden_characters": "şţŞŢ"})", "key 'cancel': holds 'ţ' (U+0163), which this locale does not use [characters]"},
    {"ForbiddenCharacterByException", "app_ro.json", R"({"cancel": "Anulaţi"})", "lint/ro.json",
     R"({"forbidden_characters": "şţŞŢ", "characters": {"cancel": "quotes the old spelling on purpose"}})", ""},
    {"SigmaInPlace", "app_el.json", R"({"cancel": "Άκυρος σκοπός"})", nullptr, nullptr, ""},
    {"SigmaEndingAWord", "app_el.json", R"({"cancel": "Άκυροσ, πάμε"})", nullptr, nullptr,
     "app_el.json: key 'cancel': 'σ' in 'Άκυροσ, πάμε': σ never ends a word and ς only ends one [final_sigma]"},
    {"SigmaEndingTheText", "app_el.json", R"({"cancel": "Άκυροσ"})", nullptr, nullptr, "[final_sigma]"},
    {"FinalSigmaInsideAWord", "app_el.json", R"({"cancel": "Ακύρωςη"})", nullptr, nullptr,
     "key 'cancel': 'ς' in 'Ακύρωςη': σ never ends a word and ς only ends one [final_sigma]"},
    {"FinalSigmaBeforeAnAccent", "app_el.json", R"({"cancel": "Ακύρως\u0301η"})", nullptr, nullptr, "[final_sigma]"},
    {"SigmaRuleOnlyForGreek", "app_ru.json", R"({"cancel": "Отмена σ"})", nullptr, nullptr, ""},
    {"SigmaTakesNoException", "app_el.json", R"({"cancel": "Άκυρος"})", "lint/el.json",
     R"({"final_sigma": {"cancel": "a reason"}})", "lint/el.json: unknown check 'final_sigma'"},
    {"SpanishOpeningMarks", "app_es.json",
     R"({"welcome": "🎉 ¡Bienvenido a Korvella!\nVamos", "setCount": {"zero": "¡{2} series!", "one": "¿{2} serie?", "other": "{2} series"}})",
     nullptr, nullptr, ""},
    {"SpanishExclamationWithoutItsOpening", "app_es.json", R"({"welcome": "🎉 Bienvenido a Korvella!\nVamos"})",
     nullptr, nullptr,
     "app_es.json: key 'welcome': '!' in '🎉 Bienvenido a Korvella!' has no opening '¡' before it in its sentence "
     "[opening_marks]"},
    {"SpanishOpeningMarkAfterItsClosingOne", "app_es.json", R"({"welcome": "🎉 Korvella! ¡Bienvenido!\nVamos"})",
     nullptr, nullptr, "'!' in '🎉 Korvella! ¡Bienvenido!' has no opening '¡' before it in its sentence"},
    {"SpanishOpeningMarkInTheSentenceBefore", "app_es.json", R"({"welcome": "🎉 ¡Hola. Bienvenido a Korvella!\nVamos"})",
     nullptr, nullptr, "'!' in 'Bienvenido a Korvella!' has no opening '¡'"},
    {"SpanishQuestionAfterTheArgument", "app_es.json",
     R"({"setCount": {"zero": "{2} series", "one": "{2} serie", "other": "{2} series?"}})", nullptr, nullptr,
     "key 'setCount': '?' in '{2} series?' has no opening '¿' before it in its sentence (form 'other') [opening_marks]"},
    {"SpanishOpeningMarksInAVariant", "app_es_MX.json", R"({"welcome": "🎉 Bienvenido a Korvella!\nVamos"})",
     "variants.json", R"({"fr_CA": ["cancel"], "es_MX": ["welcome"]})", "app_es_MX.json: key 'welcome': '!' in"},
    {"OpeningMarksOnlyForSpanish", "app_ca.json", R"({"welcome": "🎉 Benvingut a Korvella!\nSom-hi"})", nullptr,
     nullptr, ""},
    {"OpeningMarksTakeNoException", "app_es.json", R"({"cancel": "Cancelar"})", "lint/es.json",
     R"({"opening_marks": {"cancel": "a reason"}})", "lint/es.json: unknown check 'opening_marks'"},
    {"ScriptMissingByException", "app_ru.json", R"({"cancel": "OK"})", "lint/ru.json",
     R"({"script": {"cancel": "the button reads OK in every language"}})", ""},
    {"ForbiddenCharacterAvoided", "app_ro.json", R"({"cancel": "Anulați"})", "lint/ro.json",
     R"({"forbidden_characters": "şţŞŢ"})", ""},
    {"EmptyText", "app_fr.json", R"({"cancel": ""})", nullptr, nullptr, "key 'cancel': empty text [leftovers]"},
    {"PlaceholderWord", "app_fr.json", R"({"cancel": "TODO traduire"})", nullptr, nullptr,
     "key 'cancel': holds the placeholder word 'TODO' [leftovers]"},
    {"KeyNameForText", "app_fr.json", R"({"add_note": "add_note"})", nullptr, nullptr,
     "key 'add_note': is its own key name [leftovers]"},
    {"FrenchBlankBeforeHighPunctuation", "app_fr.json", R"({"cancel": "Annuler ?"})", nullptr, nullptr, ""},
    {"FrenchNoBreakSpaceBeforeHighPunctuation", "app_fr.json", R"({"cancel": "Annuler\u00a0! Oui\u00a0:"})", nullptr,
     nullptr, ""},
    {"FrenchNoBlankBeforeQuestionMark", "app_fr.json", R"({"cancel": "Annuler?"})", nullptr, nullptr,
     "app_fr.json: key 'cancel': no blank before '?' in 'Annuler?'"},
    {"FrenchNoBlankAfterAnArgument", "app_fr.json", R"({"hours": "{1}:"})", nullptr, nullptr,
     "app_fr.json: key 'hours': no blank before ':' in '{…}:'"},
    {"FrenchColonInsideATimeOrAnAddress", "app_fr.json", R"({"cancel": "Annuler à 12:00 sur https://k.test"})",
     nullptr, nullptr, ""},
    {"FrenchRunOfMarksTakesOneBlank", "app_fr.json", R"({"cancel": "Annuler ?!"})", nullptr, nullptr, ""},
    {"FranceNoBlankBeforeColon", "app_fr_FR.json", R"({"cancel": "Annuler: oui"})", nullptr, nullptr,
     "app_fr_FR.json: key 'cancel': no blank before ':'"},
    {"CanadaNoBlankBeforeQuestionMark", "app_fr_CA.json", R"({"cancel": "Annuler? Oui\u00a0: non!"})", nullptr,
     nullptr, ""},
    {"CanadaBlankBeforeExclamationMark", "app_fr_CA.json", R"({"cancel": "Annuler\u00a0!"})", nullptr, nullptr,
     "app_fr_CA.json: key 'cancel': a blank before '!' in 'Annuler\u00a0!'"},
    {"CanadaGivenTextByException", "app_fr_CA.json", R"({"cancel": "Annuler !"})", "lint/fr_CA.json",
     R"({"spacing": {"cancel": "given"}})", ""},
    {"SpacingRuleOnlyForFrench", "app_it.json", R"({"cancel": "Annullare? Sì!"})", nullptr, nullptr, ""},
    {"ExceptionForAnUnknownKey", "app_fr.json", R"({"cancel": "Annuler"})", "lint/fr.json",
     R"({"same_as_english": {"cancle": "a typo"}})", "lint/fr.json: same_as_english: unknown key 'cancle'"},
    {"ExceptionNoLongerNeeded", "app_fr.json", R"({"cancel": "Annuler"})", "lint/fr.json",
     R"({"same_as_english": {"cancel": "once English"}})",
     "lint/fr.json: same_as_english: the exception for 'cancel' is no longer needed"},
    {"ReviewedTransliterationCharacter", "app_zh.json", R"({"cancel": "取消"})", "lint/zh.json",
     R"({"transliteration": {"了": ["cancel"]}})", ""},
    {"ReviewedTransliterationUnknownKey", "app_zh.json", R"({"cancel": "取消"})", "lint/zh.json",
     R"({"transliteration": {"了": ["cancle"]}})", "lint/zh.json: transliteration: unknown key 'cancle'"},
    {"ReviewedTransliterationOneCharacterEach", "app_zh.json", R"({"cancel": "取消"})", "lint/zh.json",
     R"({"transliteration": {"了解": ["cancel"]}})",
     "lint/zh.json: transliteration must map one character to a list of keys"},
    {"LintFileOfAnUnknownLocale", "app_fr.json", R"({"cancel": "Annuler"})", "lint/fr_BE.json", "{}",
     "lint/fr_BE.json: 'fr_BE' is not a catalogue locale"},
    {"GapsOffThePendingList", "app_fr.json", R"({"cancel": "Annuler"})", "pending.json", R"({"locales": ["de"]})",
     "app_fr.json: 8 key(s) missing and the locale is not pending: add_note, hours,"},
    {"CompleteOffThePendingList", "app_fr.json", kCompleteFrench, "pending.json",
     R"({"locales": ["ar", "ca", "cs", "da", "de", "el", "es", "fi", "he", "hi", "hr", "hu", "id", "it", "ja",
        "ko", "ms", "nl", "no", "pl", "pt", "ro", "ru", "sk", "sv", "th", "tr", "uk", "vi", "zh", "ar_EG",
        "ar_SA", "de_DE", "es_ES", "es_MX", "fr_CA", "fr_FR", "nl_NL", "pt_BR", "pt_PT", "zh_Hans", "zh_Hant"]})",
     ""},
    {"CompleteAndStillPending", "app_fr.json", kCompleteFrench, nullptr, nullptr,
     "pending.json: 'fr' is complete: take it off the list"},
    {"PendingEntryNotALocale", "app_fr.json", R"({"cancel": "Annuler"})", "pending.json",
     R"({"locales": ["fr", "fr_BE"]})", "pending.json: 'fr_BE' is not a catalogue locale"},
    {"KeySetOfAnUnknownFamily", "key_sets.json", R"({"nordic": {"locales": ["da"], "sets": {}}})", nullptr,
     nullptr, "key_sets.json: family 'nordic': unknown family"},
    {"KeySetNamesAnAlias", "key_sets.json",
     R"({"romance": {"locales": ["ca", "es", "fr", "it", "pt", "ro"], "sets": {"first": ["cancel_text"]}}})",
     nullptr, nullptr, "set 'first': 'cancel_text' is another spelling of the key 'cancel': write 'cancel'"},
    // What a reader would catch, each with a fault planted in one text.
    {"CutShortAfterALetter", "app_ru.json",
     R"({"rest_time_over_description": "Пора начинать следующий подход, сделайте глубокий вд"})", nullptr, nullptr,
     "app_ru.json: key 'rest_time_over_description': ends in a letter where English ends in '!' [cut_short]"},
    {"CutShortFarBelowTheLanguagesLength", "app_de.json", R"({"rest_time_over_description": "Zeit für!"})", nullptr,
     nullptr, "key 'rest_time_over_description': 9 characters where English has 53 [cut_short]"},
    {"WholeTextIsNotCutShort", "app_de.json",
     R"({"rest_time_over_description": "Zeit für deinen nächsten Satz, atme tief durch!"})", nullptr, nullptr, ""},
    {"IdeographsWriteShorter", "app_ja.json", R"({"rest_time_over_description": "次のセットの時間です！"})", nullptr,
     nullptr, ""},
    {"CutShortByException", "app_ru.json",
     R"({"rest_time_over_description": "Пора начинать следующий подход, сделайте глубокий вд"})", "lint/ru.json",
     R"({"cut_short": {"rest_time_over_description": "given cut off"}})", ""},
    {"LatinLetterInACyrillicWord", "app_ru.json", R"({"cancel": "Отмeна"})", nullptr, nullptr,
     "app_ru.json: key 'cancel': 'Отмeна' mixes letters of two scripts [mixed_script]"},
    {"CyrillicLetterInALatinWord", "app_pl.json", R"({"cancel": "Аnuluj"})", nullptr, nullptr,
     "app_pl.json: key 'cancel': 'Аnuluj' mixes letters of two scripts [mixed_script]"},
    {"LatinNameBesideKanaIsOneRun", "app_ja.json", R"({"cancel": "OKをキャンセル"})", nullptr, nullptr, ""},
    {"MixedWordOfTheReviewedList", "app_ru.json", R"({"cancel": "Отмeна"})", "lint/ru.json",
     R"({"mixed_script": {"cancel": "given with the Latin e"}})", ""},
    {"Utf8ReadAsLatin1", "app_fr.json", R"({"add_note": "Ajouter une note Ã©crite"})", nullptr, nullptr,
     "app_fr.json: key 'add_note': 'Ã©' in 'ne note Ã©crite' is UTF-8 read as Latin-1 [mojibake]"},
    {"CyrillicUtf8ReadAsWindows1252", "app_ru.json", R"({"cancel": "ÐžÑ‚Ð¼ÐµÐ½Ð°"})", nullptr, nullptr,
     "app_ru.json: key 'cancel': 'Ðž' in 'ÐžÑ‚Ð¼ÐµÐ½' is UTF-8 read as Latin-1 [mojibake]"},
    {"CapitalsOfCzechAreNoMojibake", "app_cs.json", R"({"add_note": "PŘIDAT POZNÁMKU – NESPLNÍŠ? ÚŽASNÉ"})", nullptr,
     nullptr, ""},
    {"MojibakeTakesNoException", "app_fr.json", R"({"add_note": "Ajouter une note"})", "lint/fr.json",
     R"({"mojibake": {"add_note": "a reason"}})", "lint/fr.json: unknown check 'mojibake'"},
    {"HalfEnglishInACyrillicText", "app_ru.json",
     R"({"rest_time_over_description": "Пора начинать, take a deep breath!"})", nullptr, nullptr,
     "app_ru.json: key 'rest_time_over_description': holds the English words 'take a deep breath' [english_run]"},
    {"NamesInACyrillicTextAreNoEnglish", "app_ru.json",
     R"({"rest_time_over_description": "Пора к следующему подходу по формуле Mifflin St Jeor!"})", nullptr, nullptr,
     ""},
    {"HalfEnglishInALatinText", "app_de.json",
     R"({"rest_time_over_description": "Jetzt ist es Zeit to start your next set, atme tief durch!"})", nullptr,
     nullptr, "app_de.json: key 'rest_time_over_description': holds the English words 'to start your next' [english_run]"},
    {"SharedWordsOfALatinTextAreNoEnglish", "app_da.json",
     R"({"rest_time_over_description": "Tid til dit næste sæt fra Apple Health for at trække vejret dybt!"})",
     nullptr, nullptr, ""},
    {"MaskedWordsAreNoEmphasis", "app_ru.json",
     R"({"onboardingMsgTdeeRevealUnfiltered": "Твоё чёртово т**о сжигает **{1} калорий в день**, х**. {2}"})",
     nullptr, nullptr, ""},
    // Keys whose English was corrected wait for their new translation: their
    // findings are counted, not failed; a key the schema lacks is an error.
    {"RetranslatedKeyWaits", "app_ru.json", R"({"cancel": "Otmena"})", "pending.json",
     R"({"locales": ["ar", "ca", "cs", "da", "de", "el", "es", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja",
     "ko", "ms", "nl", "no", "pl", "pt", "ro", "ru", "sk", "sv", "th", "tr", "uk", "vi", "zh", "ar_EG", "ar_SA",
     "de_DE", "es_ES", "es_MX", "fr_CA", "fr_FR", "nl_NL", "pt_BR", "pt_PT", "zh_Hans", "zh_Hant"],
     "retranslate": {"cancel": ["ru"]}})", ""},
    {"RetranslatedKeyOfAnotherLocaleFails", "app_ru.json", R"({"cancel": "Otmena"})", "pending.json",
     R"({"locales": [], "retranslate": {"cancel": ["fr"]}})",
     "pending.json: retranslate: fr does not hold 'cancel' in its own file"},
    {"RetranslateNamesAKnownKey", "app_ru.json", R"({"cancel": "Отмена"})", "pending.json",
     R"({"locales": [], "retranslate": {"nope": ["ru"]}})", "pending.json: retranslate: unknown key 'nope'"},
};

class CheckerLints : public Checker, public ::testing::WithParamInterface<LintCase> {};

TEST_P(CheckerLints, FindOnlyWhatIsWrong) {
    const LintCase &c = GetParam();
    QDir(dir.path()).mkdir(u"lint"_s);
    write(u"schema.json"_s, kLintSchema);
    write(u"app_en.json"_s, kLintEnglish);
    // Two keys a variant: a row writing one of them leaves the variant pending.
    write(u"variants.json"_s, R"({"fr_CA": ["cancel", "add_note"], "fr_FR": ["cancel", "add_note"]})");
    write(u"pending.json"_s, kAllPending);
    write(QString::fromUtf8(c.file), c.json);
    if (c.secondFile) write(QString::fromUtf8(c.secondFile), c.secondJson);
    const GeneratorRun r = run({u"--check"_s, u"--lint"_s, dir.filePath(u"lint"_s)});
    EXPECT_FALSE(r.output.contains(u"Traceback")) << r.output.toStdString();
    if (!*c.message) {
        EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
        return;
    }
    EXPECT_EQ(r.exitCode, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(QString::fromUtf8(c.message))) << r.output.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Table, CheckerLints, ::testing::ValuesIn(kLint),
                         [](const auto &info) { return std::string(info.param.name); });

// The README's "Not yet translated" line must name the pending locales, in order.
TEST_F(Checker, HoldsTheReadmeToThePendingList) {
    write(u"schema.json"_s, kSchema);
    write(u"app_en.json"_s, kEnglish);
    write(u"variants.json"_s, kVariants);
    write(u"pending.json"_s, R"({"locales": ["fr", "fr_CA"]})");
    const QStringList args = {u"--check"_s, u"--lint"_s, dir.filePath(u"lint"_s), u"--readme"_s,
                              dir.filePath(u"README.md"_s)};
    write(u"README.md"_s, "## Not done yet\n\n- Not yet translated: fr, fr_CA. Their classes answer from English.\n");
    GeneratorRun r = run(args);
    // The locales off this small list have gaps; only the README's finding matters here.
    EXPECT_FALSE(r.output.contains(u"README.md:")) << r.output.toStdString();
    write(u"README.md"_s, "## Not done yet\n\n- Not yet translated: fr. Their classes answer from English.\n");
    r = run(args);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.output.contains(u"README.md: the 'Not yet translated' line names fr, pending.json fr, fr_CA"))
        << r.output.toStdString();
    // "none" names an empty list, and only that.
    write(u"README.md"_s, "## Not done yet\n\n- Not yet translated: none. Every locale has its data.\n");
    r = run(args);
    EXPECT_TRUE(r.output.contains(u"README.md: the 'Not yet translated' line names none, pending.json fr, fr_CA"))
        << r.output.toStdString();
    write(u"pending.json"_s, R"({"locales": []})");
    r = run(args);
    EXPECT_FALSE(r.output.contains(u"README.md:")) << r.output.toStdString();
}

// The spelling report reads a language written for several countries against
// each of its dictionaries and names only the words none of them knows; a
// country's own texts are read against its own dictionary (the Portuguese
// dictionaries come from scripts/setup).
TEST_F(Checker, SpellingPassesAWordAnyDictionaryOfTheLanguageKnows) {
    write(u"schema.json"_s, kSchema);
    write(u"app_en.json"_s, kEnglish);
    write(u"variants.json"_s, R"({"pt_PT": ["cancel"]})");
    write(u"pending.json"_s, QByteArray(kAllPending).replace(R"("pt_PT", )", ""));
    write(u"app_pt.json"_s, R"({"cancel": "Registros Registos xyzqw"})");
    write(u"app_pt_PT.json"_s, R"({"cancel": "Registros Registos"})");
    const GeneratorRun r = run({u"--check"_s, u"--spelling"_s});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    // "Registros" is Brazilian, "Registos" European: the language text passes both.
    EXPECT_TRUE(r.output.contains(u"spelling pt       1 unknown word(s): xyzqw\n")) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(u"spelling pt_PT    1 unknown word(s): Registros\n")) << r.output.toStdString();
}

// The Hindi dictionary does not count the vowel signs as word characters; the
// spelling report reads whole Devanagari words all the same.
TEST_F(Checker, SpellingReadsWholeDevanagariWords) {
    if (!QFile::exists(u"/usr/share/hunspell/hi_IN.dic"_s)) GTEST_SKIP() << "hunspell-hi is not installed";
    write(u"schema.json"_s, kSchema);
    write(u"app_en.json"_s, kEnglish);
    write(u"variants.json"_s, kVariants);
    write(u"app_hi.json"_s, R"({"cancel": "मैं आपकी मदद करूँगा", "hours": "{1} वर्कआउट"})");
    const GeneratorRun r = run({u"--check"_s, u"--spelling"_s});
    EXPECT_TRUE(r.output.contains(u"spelling hi       1 unknown word(s): वर्कआउट\n")) << r.output.toStdString();
}

// Thai writes no blank between words: the report splits a run with ICU's word
// break before hunspell reads it, so a run of known words passes and only the
// unknown word is named (read whole, the run would be one unknown word).
TEST_F(Checker, SpellingSplitsThaiIntoWords) {
    write(u"schema.json"_s, kSchema);
    write(u"app_en.json"_s, kEnglish);
    write(u"variants.json"_s, "{}");
    write(u"pending.json"_s, kAllPending);
    write(u"app_th.json"_s, R"({"cancel": "ยกเลิกการออกกำลังกาย xyzqw"})");
    const GeneratorRun r = run({u"--check"_s, u"--spelling"_s});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(u"spelling th       1 unknown word(s): xyzqw\n")) << r.output.toStdString();
}

// Nesting far past the interpreter's own recursion limit, in a locale file
// and in the schema: one line each, never a traceback.
TEST_F(Checker, RejectsDeeplyNestedDataInOneLine) {
    const int depth = 200000;
    for (const QString &file : {u"app_en_GB.json"_s, u"schema.json"_s}) {
        write(u"schema.json"_s, kSchema);
        write(u"app_en.json"_s, kEnglish);
        write(u"variants.json"_s, kVariants);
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
    write(u"variants.json"_s, "{}");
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
