// The catalogue in the app's languages, over the assets the build ships:
// which asset a locale reads, every shipped language's names as the lookups
// see them (its own names and the English ones both find their exercise),
// search by a language's names and keywords, and a language whose texts are
// incomplete, which the build leaves out so that the app reads English.

#include "features/exercises/cubit/exercise_table/exercise_table_search.h"
#include "services/workout_plan/catalogue/catalogue_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <set>

namespace korvella::test::catalogue_languages_test {
namespace {

const QString compressedDir = QStringLiteral(":/assets/exercise_descriptions/compressed");

// The language codes of the shipped assets besides English.
QStringList shippedLanguages() {
    QStringList codes;
    for (const QString &file : QDir(compressedDir).entryList({QStringLiteral("exercises_*.json.gz")}, QDir::Files,
                                                             QDir::Name)) {
        const QString code = file.mid(10, file.size() - 10 - 8);
        if (code != QLatin1String("en")) codes << code;
    }
    return codes;
}

// The English catalogue as the app ships it: key -> name.
std::map<QString, QString> englishNames() {
    QFile file(ResourceAssetSource::resourcePath(QStringLiteral("en")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const Json catalogue = ExerciseService::decodeCatalogue(file.readAll());
    std::map<QString, QString> out;
    for (const auto &[key, record] : catalogue.items())
        out[QString::fromStdString(key)] = QString::fromStdString(record.value("name", std::string()));
    return out;
}

// Reads the assets of a folder, as the resources hold them.
class FolderAssetSource : public AssetSource {
public:
    explicit FolderAssetSource(QString dir) : dir_(std::move(dir)) {}
    QCoro::Task<std::optional<QByteArray>> readCatalogueAsset(QString code) override {
        QFile file(dir_ + QStringLiteral("/exercises_") + code + QStringLiteral(".json.gz"));
        if (!file.open(QIODevice::ReadOnly)) co_return std::nullopt;
        QByteArray bytes = file.readAll();
        co_return bytes;
    }

private:
    QString dir_;
};

class CatalogueLanguagesTest : public CatalogueTest {
protected:
    void useAssets(std::shared_ptr<AssetSource> source) {
        exercises.reset();
        exercises = std::make_unique<ExerciseService>(*service, user, std::move(source));
    }
    void useShippedAssets() { useAssets(std::make_shared<ResourceAssetSource>()); }
    QString nameOf(const char *key) const {
        const auto item = exercises->returnSingleExerciseItem(QString::fromLatin1(key));
        return item ? item->name : QStringLiteral("<none>");
    }
    QStringList found(const QString &query) const {
        const exercise_table_search::Query q(query);
        QStringList ids;
        for (const auto &item : exercises->exerciseItemsArray())
            if (q.matches(exercise_table_search::searchTextOf(*item))) ids << item->id;
        return ids;
    }
};

TEST_F(CatalogueLanguagesTest, ALocaleReadsTheAssetOfItsLanguage) {
    const QStringList shipped = shippedLanguages();
    struct Case {
        const char *locale;
        const char *asset;
        const char *seatedLegCurl;
    };
    const Case cases[] = {
        {"de_AT", "de", "Beinbeuger sitzend"},
        {"es_419", "es", "Curl femoral sentado"},
        {"pt_BR", "pt", "Cadeira flexora"},
        {"en_US", "en", "Seated Leg Curl"},
    };
    for (const Case &c : cases) {
        if (QLatin1String(c.asset) != QLatin1String("en")) {
            ASSERT_TRUE(shipped.contains(QLatin1String(c.asset))) << c.asset << " is not shipped";
        }
        useShippedAssets();
        load(c.locale);
        ASSERT_TRUE(exercises->isExerciseDataLoaded()) << c.locale;
        EXPECT_EQ(exercises->loadedAssetLanguageCode(), QString::fromLatin1(c.asset)) << c.locale;
        EXPECT_EQ(nameOf("Seated_Leg_Curl"), QString::fromUtf8(c.seatedLegCurl)) << c.locale;
        EXPECT_EQ(exercises->exerciseItemsArray().size(), englishNames().size()) << c.locale;
    }
}

// Per shipped language: every exercise is there with its own name, no two
// names normalise alike, and the display-name lookup finds every exercise
// both by its name in the language and by its English name (the names that
// the coach and stored workouts carry).
TEST_F(CatalogueLanguagesTest, EveryShippedLanguageKeepsTheDisplayNameLookupsUnambiguous) {
    const std::map<QString, QString> english = englishNames();
    ASSERT_GE(english.size(), 250u);
    const QStringList shipped = shippedLanguages();
    ASSERT_FALSE(shipped.isEmpty());
    for (const QString &code : shipped) {
        SCOPED_TRACE(code.toStdString());
        useShippedAssets();
        load(code.toLatin1().constData());
        ASSERT_EQ(exercises->loadedAssetLanguageCode(), code);
        ASSERT_EQ(exercises->exerciseItemsArray().size(), english.size());
        std::map<QString, QString> normalized;
        QStringList problems;
        int ownNames = 0;
        for (const auto &[key, englishName] : english) {
            const auto item = exercises->returnSingleExerciseItem(key);
            if (!item || item->id != key) {
                problems << key + QStringLiteral(": missing");
                continue;
            }
            if (item->name.trimmed().isEmpty()) problems << key + QStringLiteral(": empty name");
            if (item->name != englishName) ++ownNames;
            if (auto [it, fresh] = normalized.emplace(exercise_identity::normalizeDisplayName(item->name), key); !fresh)
                problems << key + QStringLiteral(": name normalises like ") + it->second;
            const auto byOwn = exercises->returnSingleExerciseItemByDisplayName(item->name);
            if (!byOwn || byOwn->id != key)
                problems << key + QStringLiteral(": '") + item->name + QStringLiteral("' finds ") +
                                (byOwn ? byOwn->id : QStringLiteral("nothing"));
            const auto byEnglish = exercises->returnSingleExerciseItemByDisplayName(englishName);
            if (!byEnglish || byEnglish->id != key)
                problems << key + QStringLiteral(": English '") + englishName + QStringLiteral("' finds ") +
                                (byEnglish ? byEnglish->id : QStringLiteral("nothing"));
        }
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        // A language of its own, not English under another code.
        EXPECT_GT(ownNames, int(english.size()) * 9 / 10);
    }
}

TEST_F(CatalogueLanguagesTest, SpanishSearchFindsSpanishNamesKeywordsWithoutAccentsAndEnglishThroughTheKey) {
    useShippedAssets();
    load("es_ES");
    ASSERT_EQ(exercises->loadedAssetLanguageCode(), QStringLiteral("es"));
    using ::testing::Contains;
    using ::testing::Not;
    struct Case {
        const char *query;
        const char *key;
    };
    const Case cases[] = {
        {"sentadilla búlgara", "Dumbbell_Bulgarian_Split_Squat"},  // the name
        {"búlgara", "Dumbbell_Bulgarian_Split_Squat"},
        {"sentadilla bulgara", "Dumbbell_Bulgarian_Split_Squat"},  // a keyword typed without accents
        {"jalon al pecho", "Wide-Grip_Lat_Pulldown"},
        {"press banca", "Barbell_Bench_Press"},                    // another Spanish name
        {"curl femoral", "Seated_Leg_Curl"},
        {"Seated Leg Curl", "Seated_Leg_Curl"},                    // the English name, through the key
        {"bulgarian split squat", "Dumbbell_Bulgarian_Split_Squat"},
    };
    for (const Case &c : cases)
        EXPECT_THAT(found(QString::fromUtf8(c.query)), Contains(QString::fromLatin1(c.key))) << c.query;
    // Accents are compared as they are: an accent no entry writes finds nothing.
    EXPECT_TRUE(found(QStringLiteral("séntadilla")).isEmpty());
    EXPECT_THAT(found(QStringLiteral("sentadilla")), Not(Contains(QStringLiteral("Plank"))));
}

// Per shipped language, what its gym-goers type: the usual name, a spelling
// without diacritics or another common name.
TEST_F(CatalogueLanguagesTest, EveryShippedLanguageFindsItsCommonTerms) {
    struct Case {
        const char *language;
        const char *query;
        const char *key;
    };
    const Case cases[] = {
        {"es", "sentadilla búlgara", "Dumbbell_Bulgarian_Split_Squat"},
        {"es", "jalon al pecho", "Wide-Grip_Lat_Pulldown"},
        {"es", "lagartijas", "Push-Up"},
        {"de", "kniebeuge", "Barbell_Back_Squat"},
        {"de", "bankdruecken", "Barbell_Bench_Press"},
        {"de", "beinbeuger", "Seated_Leg_Curl"},
        {"fr", "développé couché", "Barbell_Bench_Press"},
        {"fr", "souleve de terre", "Barbell_Deadlift"},
        {"fr", "gainage", "Plank"},
        {"it", "panca piana", "Barbell_Bench_Press"},
        {"it", "stacco rumeno", "Romanian_Deadlift"},
        {"it", "flessioni", "Push-Up"},
        {"pt", "supino reto", "Barbell_Bench_Press"},
        {"pt", "agachamento bulgaro", "Dumbbell_Bulgarian_Split_Squat"},
        {"pt", "cadeira flexora", "Seated_Leg_Curl"},
        {"nl", "bankdrukken", "Barbell_Bench_Press"},
        {"nl", "opdrukken", "Push-Up"},
        {"nl", "roemeense deadlift", "Romanian_Deadlift"},
        {"sv", "knäböj", "Barbell_Back_Squat"},
        {"sv", "bankpress", "Barbell_Bench_Press"},
        {"sv", "marklyft", "Barbell_Deadlift"},
        {"da", "dødløft", "Barbell_Deadlift"},
        {"da", "baenkpres", "Barbell_Bench_Press"},
        {"da", "armbøjning", "Push-Up"},
        {"no", "knebøy", "Barbell_Back_Squat"},
        {"no", "markloft", "Barbell_Deadlift"},
        {"no", "armheving", "Push-Up"},
        {"fi", "penkkipunnerrus", "Barbell_Bench_Press"},
        {"fi", "maastaveto", "Barbell_Deadlift"},
        {"fi", "leuanveto", "Pull-Up"},
        {"ca", "esquat búlgar", "Dumbbell_Bulgarian_Split_Squat"},
        {"ca", "pes mort", "Barbell_Deadlift"},
        {"ca", "flexio", "Push-Up"},
        {"ro", "genuflexiuni", "Barbell_Back_Squat"},
        {"ro", "impins la piept", "Barbell_Bench_Press"},
        {"ro", "tracțiuni la bară", "Pull-Up"},
        {"cs", "dřep", "Barbell_Back_Squat"},
        {"cs", "mrtvy tah", "Barbell_Deadlift"},
        {"cs", "anglicak", "Burpee"},
        {"el", "καθίσματα", "Barbell_Back_Squat"},
        {"el", "αρσεις θανατου", "Barbell_Deadlift"},
        {"el", "κάμψεις", "Push-Up"},
        {"hr", "čučanj", "Barbell_Back_Squat"},
        {"hr", "potisak s klupe", "Barbell_Bench_Press"},
        {"hr", "zgibovi", "Pull-Up"},
        {"hu", "fekvenyomás", "Barbell_Bench_Press"},
        {"hu", "guggolas", "Barbell_Back_Squat"},
        {"hu", "húzódzkodás", "Pull-Up"},
    };
    std::set<std::string> covered;
    for (const Case &c : cases) covered.insert(c.language);
    for (const QString &code : shippedLanguages()) EXPECT_TRUE(covered.count(code.toStdString())) << code.toStdString();
    QString current;
    for (const Case &c : cases) {
        if (current != QLatin1String(c.language)) {
            current = QLatin1String(c.language);
            useShippedAssets();
            load(c.language);
            ASSERT_EQ(exercises->loadedAssetLanguageCode(), current);
        }
        EXPECT_THAT(found(QString::fromUtf8(c.query)), ::testing::Contains(QString::fromLatin1(c.key)))
            << c.language << ": " << c.query;
    }
}

// A texts file that lacks the keywords of one exercise is not built, so the
// locale falls back to English; the same file complete ships.
TEST_F(CatalogueLanguagesTest, ALanguageWithIncompleteTextsFallsBackToEnglish) {
    QTemporaryDir source, out;
    ASSERT_TRUE(source.isValid() && out.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVELLA_EXERCISE_SOURCE_DIR "/exercises_en.json"),
                            source.filePath(QStringLiteral("exercises_en.json"))));
    const std::map<QString, QString> english = englishNames();
    auto writeTexts = [&](bool complete) {
        Json texts = Json::object();
        for (const auto &[key, name] : english) {
            Json record{{"name", ("Xx " + name).toStdString()}};
            if (complete || key != QLatin1String("Plank")) record["keywords"] = Json::array({"xx"});
            texts[key.toStdString()] = record;
        }
        QFile file(source.filePath(QStringLiteral("exercises_xx.texts.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(texts.dump()));
    };
    auto build = [&] {
        QProcess p;
        p.start(QStringLiteral(KORVELLA_PYTHON3), {QStringLiteral(KORVELLA_EXERCISE_ASSETS_TOOL), QStringLiteral("--source"),
                                                   source.path(), QStringLiteral("--out"), out.path()});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };

    writeTexts(false);
    build();
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("exercises_xx.json.gz"))));
    useAssets(std::make_shared<FolderAssetSource>(out.path()));
    load("xx_YY");
    EXPECT_EQ(exercises->loadedAssetLanguageCode(), QStringLiteral("en"));
    EXPECT_EQ(nameOf("Plank"), QStringLiteral("Plank"));
    EXPECT_EQ(nameOf("Seated_Leg_Curl"), QStringLiteral("Seated Leg Curl"));
    const QStringList englishSteps = exercises->returnSingleExerciseItem(QStringLiteral("Plank"))->instructionsArray;
    ASSERT_FALSE(englishSteps.isEmpty());

    writeTexts(true);
    build();
    useAssets(std::make_shared<FolderAssetSource>(out.path()));
    load("xx_YY");
    EXPECT_EQ(exercises->loadedAssetLanguageCode(), QStringLiteral("xx"));
    EXPECT_EQ(nameOf("Seated_Leg_Curl"), QStringLiteral("Xx Seated Leg Curl"));
    // The fields the texts lack stay English.
    EXPECT_EQ(nameOf("Plank"), QStringLiteral("Xx Plank"));
    EXPECT_EQ(exercises->returnSingleExerciseItem(QStringLiteral("Plank"))->instructionsArray, englishSteps);
}

}  // namespace
}  // namespace korvella::test::catalogue_languages_test
