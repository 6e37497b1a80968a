// The catalogue's accessors: plain texts, messages, regional overrides.
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <limits>

namespace korvella::catalogue_test {
namespace {

using namespace Qt::StringLiterals;

// A plain text is the catalogue's constant: no allocation, nothing owned.
bool isStaticText(QString s) { return s.data_ptr().d_ptr() == nullptr; }

TEST(Catalogue, PlainTextsAreConstantsOfTheirLocale) {
    const AppLocalizationsEn en;
    EXPECT_EQ(en.cancel(), u"Cancel");
    EXPECT_EQ(en.close(), u"Close");
    EXPECT_TRUE(isStaticText(en.cancel()));
    EXPECT_TRUE(isStaticText(AppLocalizationsEnGb().pushUps()));  // an override, and
    EXPECT_TRUE(isStaticText(AppLocalizationsEnGb().cancel()));   // a key answered by the base
    EXPECT_EQ(en.localeName(), u"en");
}

TEST(Catalogue, KeywordAndCaseDistinctKeysKeepTheirOwnTexts) {
    const AppLocalizationsEn en;
    EXPECT_EQ(en.delete_(), u"Delete");
    EXPECT_EQ(en.or_(), u"or");
    EXPECT_EQ(en.continue_text(), u"Continue");
    EXPECT_EQ(en.add_note(), u"Add Note");
    EXPECT_EQ(en.addNote(), u"Add note");
}

TEST(Catalogue, RegionalCataloguesOverrideOnlyTheirKeys) {
    const AppLocalizationsEn en;
    const AppLocalizationsEnGb gb;
    const AppLocalizationsEnUs us;
    EXPECT_EQ(gb.localeName(), u"en_GB");
    EXPECT_EQ(gb.pushUps(), u"Press-ups");
    EXPECT_EQ(gb.favorites(), u"Favourites");
    EXPECT_EQ(gb.cancel(), en.cancel());
    EXPECT_EQ(gb.hours(2), u"2hr");                 // an overridden message
    EXPECT_EQ(gb.minutes(45), en.minutes(45));      // a message answered by the base
    EXPECT_EQ(gb.setCount(3, u"3"_s), u"3 sets");  // a plural answered by the base
    EXPECT_EQ(us.millilitre(), u"milliliter");
    EXPECT_EQ(us.favorites(), en.favorites());
    EXPECT_EQ(us.hours(2), u"2h");
}

QJsonObject readJsonObject(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Every locale still on the pending list whose class has no text of its own for
// the keys compared below answers them as English does (a base language) or as
// its base language does (a variant), under its own locale name.
TEST(Catalogue, LanguageWithoutDataAnswersFromEnglishUnderItsOwnName) {
    const QDir data(QStringLiteral(KORVELLA_L10N_DATA_DIR));
    ASSERT_TRUE(data.exists(u"pending.json"_s)) << data.path().toStdString();
    const QJsonArray pending = readJsonObject(data.filePath(u"pending.json"_s)).value(u"locales"_s).toArray();
    const AppLocalizationsEn en;
    int checked = 0;
    for (const QJsonValue &entry : pending) {
        const QString name = entry.toString();
        SCOPED_TRACE(name.toStdString());
        const QJsonObject own = readJsonObject(data.filePath(u"app_%1.json"_s.arg(name)));
        if (own.contains(u"cancel"_s) || own.contains(u"hoursMinutesSeconds"_s)) continue;
        const AppLocale locale = AppLocale::fromName(name);
        const AppLocalizations catalogue = lookupAppLocalizations(locale);
        // A variant answers from its base language: English when the base is
        // pending too, the base's own texts once it has them.
        const bool variant = name.contains(u'_');
        const AppLocalizations fallback =
            variant ? lookupAppLocalizations(AppLocale{locale.languageCode, {}, {}}) : AppLocalizations(en);
        EXPECT_EQ(catalogue.localeName(), name);
        EXPECT_EQ(catalogue.cancel(), fallback.cancel());
        EXPECT_EQ(catalogue.hoursMinutesSeconds(u"1"_s, u"2"_s, u"3"_s),
                  fallback.hoursMinutesSeconds(u"1"_s, u"2"_s, u"3"_s));
        ++checked;
    }
    if (checked == 0) GTEST_SKIP() << "no pending locale answers from English or its base language: nothing is pending";
}

struct MessageCase {
    const char *name;
    QString (*build)(const AppLocalizations &);
    const char16_t *expected;
};
void PrintTo(const MessageCase &c, std::ostream *os) { *os << c.name; }

const MessageCase kMessages[] = {
    {"TextsInsertedUnchanged",
     [](const AppLocalizations &l) { return l.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s); }, u"1h 05m 09s"},
    {"EmptyTextLeavesPiecesTogether",
     [](const AppLocalizations &l) { return l.hoursMinutesSeconds({}, {}, {}); }, u"h m s"},
    {"BracesInATextAreNotPlaceholders",
     [](const AppLocalizations &l) { return l.weight_lost_count(u"{1} {{2}} %1"_s); }, u"{1} {{2}} %1 loss"},
    {"ValueInteger", [](const AppLocalizations &l) { return l.hours(2); }, u"2h"},
    {"ValueIntegerMinutes", [](const AppLocalizations &l) { return l.minutes(45); }, u"45min"},
    {"ValueNegativeInteger", [](const AppLocalizations &l) { return l.hours(-3); }, u"-3h"},
    {"ValueLargestInteger",
     [](const AppLocalizations &l) { return l.hours(std::numeric_limits<qint64>::max()); },
     u"9223372036854775807h"},
    {"ValueSmallestInteger",
     [](const AppLocalizations &l) { return l.hours(std::numeric_limits<qint64>::min()); },
     u"-9223372036854775808h"},
    {"ValueIntegerNoGrouping", [](const AppLocalizations &l) { return l.minutes(12000); }, u"12000min"},
    {"ValueReal", [](const AppLocalizations &l) { return l.hours(1.5); }, u"1.5h"},
    {"ValueWholeReal", [](const AppLocalizations &l) { return l.hours(2.0); }, u"2h"},
    {"ValueSmallReal", [](const AppLocalizations &l) { return l.hours(0.0001); }, u"0.0001h"},
    {"ValueHugeReal", [](const AppLocalizations &l) { return l.hours(1e300); }, u"1e+300h"},
    {"ValueText", [](const AppLocalizations &l) { return l.weight_gain_count(u"2.5 kg"_s); }, u"2.5 kg gain"},
    {"TextAppendsLoss", [](const AppLocalizations &l) { return l.weight_lost_count(u"3 lb"_s); }, u"3 lb loss"},
    {"NoArguments", [](const AppLocalizations &l) { return l.priming_q_general_1(); },
     u"I miss feeling confident in my own skin."},
};

class CatalogueMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CatalogueMessage, Builds) {
    EXPECT_EQ(GetParam().build(AppLocalizationsEn()), QStringView(GetParam().expected));
}
INSTANTIATE_TEST_SUITE_P(Table, CatalogueMessage, ::testing::ValuesIn(kMessages),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvella::catalogue_test
