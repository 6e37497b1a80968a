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

#include <algorithm>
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
        {"ru_RU", "ru", "Сгибание ног сидя"},
        {"ja_JP", "ja", "シーテッド・レッグカール"},
        // Taiwan, Hong Kong and Macao read the traditional names under the
        // code they ask for first; every other Chinese locale reads "zh".
        {"zh_Hant_TW", "zh-Hant-TW", "坐姿腿彎舉"},
        {"zh_TW", "zh-TW", "坐姿腿彎舉"},
        {"zh_HK", "zh-HK", "坐姿腿彎舉"},
        {"zh_Hant_MO", "zh-Hant-MO", "坐姿腿彎舉"},
        {"zh_CN", "zh", "坐姿腿弯举"},
        {"zh_Hans_SG", "zh", "坐姿腿弯举"},
        {"zh", "zh", "坐姿腿弯举"},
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

// Russian search by a Russian name and a keyword (also typed with "е" for
// "ё"), Japanese by the kana reading of a name written in kanji, Chinese in
// either script; the English name finds the exercise through its key.
TEST_F(CatalogueLanguagesTest, SearchFindsNamesKeywordsAndReadingsAndEnglishThroughTheKey) {
    struct Case {
        const char *locale;
        const char *query;
        const char *key;
    };
    const Case cases[] = {
        {"ru_RU", "сгибание ног сидя", "Seated_Leg_Curl"},  // the name
        {"ru_RU", "жим лёжа", "Barbell_Bench_Press"},       // a keyword
        {"ru_RU", "жим лежа", "Barbell_Bench_Press"},       // the same typed with е
        {"ru_RU", "Seated Leg Curl", "Seated_Leg_Curl"},
        {"ja_JP", "けんすい", "Pull-Up"},                    // the kana reading of 懸垂
        {"ja_JP", "うでたてふせ", "Push-Up"},                // of 腕立て伏せ
        {"ja_JP", "レッグカール", "Seated_Leg_Curl"},
        {"ja_JP", "Seated Leg Curl", "Seated_Leg_Curl"},
        {"zh_TW", "坐姿腿彎舉", "Seated_Leg_Curl"},
        {"zh_TW", "seated leg curl", "Seated_Leg_Curl"},
        {"zh_Hant_TW", "伏地挺身", "Push-Up"},
        {"zh_CN", "坐姿腿弯举", "Seated_Leg_Curl"},
        {"zh_Hans_SG", "seated leg curl", "Seated_Leg_Curl"},
    };
    QString current;
    for (const Case &c : cases) {
        if (current != QLatin1String(c.locale)) {
            current = QLatin1String(c.locale);
            useShippedAssets();
            load(c.locale);
        }
        EXPECT_THAT(found(QString::fromUtf8(c.query)), ::testing::Contains(QString::fromLatin1(c.key)))
            << c.locale << ": " << c.query;
    }
    // Each Chinese script finds only its own characters: the traditional
    // name does not find the exercise under the simplified asset.
    useShippedAssets();
    load("zh_CN");
    EXPECT_THAT(found(QStringLiteral("坐姿腿彎舉")), ::testing::Not(::testing::Contains(QStringLiteral("Seated_Leg_Curl"))));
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
        {"pl", "przysiad bułgarski", "Dumbbell_Bulgarian_Split_Squat"},
        {"pl", "wyciskanie na lawce", "Barbell_Bench_Press"},
        {"pl", "podciąganie", "Pull-Up"},
        {"ru", "становая тяга", "Barbell_Deadlift"},
        {"ru", "жим лежа", "Barbell_Bench_Press"},
        {"ru", "гравитрон", "Assisted_Pull-Up"},
        {"sk", "mŕtvy ťah", "Barbell_Deadlift"},
        {"sk", "kluky", "Push-Up"},
        {"sk", "drep", "Barbell_Back_Squat"},
        {"uk", "присідання", "Barbell_Back_Squat"},
        {"uk", "віджимання", "Push-Up"},
        {"uk", "станова тяга", "Barbell_Deadlift"},
        {"ar", "الرفعة الميتة", "Barbell_Deadlift"},
        {"ar", "تمرين الضغط", "Push-Up"},
        {"ar", "اطالة الكوبرا", "Cobra_Stretch"},
        {"he", "שכיבות סמיכה", "Push-Up"},
        {"he", "סקוואט", "Barbell_Back_Squat"},
        {"he", "לחיצת חזה", "Barbell_Bench_Press"},
        {"hi", "स्क्वाट", "Barbell_Back_Squat"},
        {"hi", "दंड", "Push-Up"},
        {"hi", "बेंच प्रेस", "Barbell_Bench_Press"},
        {"tr", "şınav", "Push-Up"},
        {"tr", "barfiks", "Pull-Up"},
        {"tr", "sinav", "Push-Up"},
        {"id", "angkat mati", "Barbell_Deadlift"},
        {"id", "peregangan kobra", "Cobra_Stretch"},
        {"id", "jembatan pinggul", "Glute_Bridge"},
        {"ms", "tekan tubi", "Push-Up"},
        {"ms", "regangan kobra", "Cobra_Stretch"},
        {"ms", "jalan petani", "Farmer_Carry"},
        {"th", "วิดพื้น", "Push-Up"},
        {"th", "ดึงข้อ", "Pull-Up"},
        {"th", "สควอท", "Barbell_Back_Squat"},
        {"vi", "hít đất", "Push-Up"},
        {"vi", "hit dat", "Push-Up"},
        {"vi", "đẩy ngực", "Barbell_Bench_Press"},
        {"ja", "ベンチプレス", "Barbell_Bench_Press"},
        {"ja", "うでたてふせ", "Push-Up"},
        {"ja", "懸垂", "Pull-Up"},
        {"ko", "스쿼트", "Barbell_Back_Squat"},
        {"ko", "팔굽혀펴기", "Push-Up"},
        {"ko", "턱걸이", "Pull-Up"},
        {"zh", "深蹲", "Barbell_Back_Squat"},
        {"zh", "俯卧撑", "Push-Up"},
        {"zh", "引体向上", "Pull-Up"},
        {"zh-Hant", "伏地挺身", "Push-Up"},
        {"zh-Hant", "硬舉", "Barbell_Deadlift"},
        {"zh-Hant", "棒式", "Plank"},
    };
    // A code whose asset is another code's, byte for byte (the traditional
    // Chinese region codes), is covered by that code's cases.
    auto assetBytes = [](const QString &code) {
        QFile file(ResourceAssetSource::resourcePath(code));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    std::set<std::string> covered;
    for (const Case &c : cases) covered.insert(c.language);
    for (const QString &code : shippedLanguages()) {
        const bool same = std::any_of(covered.begin(), covered.end(), [&](const std::string &other) {
            return assetBytes(QString::fromStdString(other)) == assetBytes(code);
        });
        EXPECT_TRUE(covered.count(code.toStdString()) || same) << code.toStdString();
    }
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
