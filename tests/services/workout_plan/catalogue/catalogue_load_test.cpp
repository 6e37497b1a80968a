// Loading the catalogue: candidate codes, the early return, overlapping
// loads, missing and corrupt assets, and what the load fixes.

#include "services/workout_plan/catalogue/catalogue_fixture.h"

#include <gmock/gmock.h>

#include <QSemaphore>
#include <QThreadPool>

namespace korvella::test::catalogue_load_test {
namespace {

using ::testing::ElementsAre;

class CatalogueLoadTest : public CatalogueTest {};

TEST_F(CatalogueLoadTest, TriesTheRequestedCodeItsLanguageThenEnglish) {
    assets->assets.clear();
    struct Case {
        const char *locale;
        std::vector<QString> tried;
        const char *recorded;
    };
    const Case cases[] = {
        {"es_419", {"es", "es", "en"}, "es"},
        {"pt_BR", {"pt-BR", "pt", "en"}, "pt-BR"},
        {"en_US", {"en-US", "en", "en"}, "en-US"},
        {"zh_Hans_CN", {"zh-Hans-CN", "zh", "en"}, "zh-Hans-CN"},
    };
    for (const Case &c : cases) {
        assets->reads.clear();
        load(c.locale);
        EXPECT_EQ(assets->reads, c.tried) << c.locale;
        EXPECT_EQ(exercises->loadedLanguageCode(), QString::fromLatin1(c.recorded)) << c.locale;
        EXPECT_EQ(exercises->loadedAssetLanguageCode(), QString::fromLatin1(c.recorded)) << c.locale;
    }
    EXPECT_FALSE(exercises->isExerciseDataLoaded());
    EXPECT_EQ(notifications, 0);
}

TEST_F(CatalogueLoadTest, NoReadableAssetChangesNothingAndTheNextCallTriesAgain) {
    assets->assets.clear();
    load("de_DE");
    EXPECT_EQ(assets->reads.size(), 3u);
    EXPECT_TRUE(exercises->exerciseItemsArray().empty());
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(crashReports, 0);

    assets->assets[QStringLiteral("de")] = gzipJson(germanCatalogue());
    load("de_DE");
    EXPECT_EQ(assets->reads.size(), 5u);  // de-DE missing, then de
    EXPECT_TRUE(exercises->isExerciseDataLoaded());
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(names(exercises->exerciseItemsArray()), QStringList{"Beinbeuger sitzend"});
}

TEST_F(CatalogueLoadTest, ALoadedLanguageReturnsAtOnceAndAnotherReloads) {
    assets->assets[QStringLiteral("de")] = gzipJson(germanCatalogue());
    assets->assets[QStringLiteral("fr")] = gzipJson(frenchCatalogue());
    load("de_DE");
    EXPECT_EQ(exercises->loadedLanguageCode(), QStringLiteral("de-DE"));
    EXPECT_EQ(exercises->loadedAssetLanguageCode(), QStringLiteral("de"));
    EXPECT_EQ(notifications, 1);
    const auto revision = exercises->revision();
    const auto reads = assets->reads.size();

    load("de_AT");
    EXPECT_EQ(assets->reads.size(), reads);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(exercises->revision(), revision);
    EXPECT_EQ(exercises->loadedLanguageCode(), QStringLiteral("de-DE"));

    load("fr_FR");
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(exercises->loadedLanguageCode(), QStringLiteral("fr-FR"));
    EXPECT_EQ(exercises->loadedAssetLanguageCode(), QStringLiteral("fr"));
    EXPECT_EQ(names(exercises->exerciseItemsArray()), (QStringList{"Gainage", "Leg curl assis"}));
}

TEST_F(CatalogueLoadTest, AnOlderLoadWhoseReadFinishesLastChangesNothing) {
    assets->assets[QStringLiteral("fr")] = gzipJson(frenchCatalogue());
    assets->hold(QStringLiteral("en"));
    assets->hold(QStringLiteral("fr"));
    startLoad("en_US");
    startLoad("fr_FR");
    assets->release(QStringLiteral("fr"));
    ASSERT_TRUE(settle([&] { return notifications == 1; }));
    assets->release(QStringLiteral("en"));
    drain();
    drain();
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(names(exercises->exerciseItemsArray()), (QStringList{"Gainage", "Leg curl assis"}));
    EXPECT_EQ(exercises->loadedLanguageCode(), QStringLiteral("fr-FR"));
    EXPECT_EQ(exercises->loadedAssetLanguageCode(), QStringLiteral("fr"));
    EXPECT_EQ(crashReports, 0);
}

TEST_F(CatalogueLoadTest, AnOlderLoadWhoseDecodingFinishesLastChangesNothing) {
    assets->assets[QStringLiteral("fr")] = gzipJson(frenchCatalogue());
    // One worker thread, busy until the gate opens: both decodings wait, the
    // English one first.
    QThreadPool &pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    QSemaphore gate;
    pool.start([&gate] { gate.acquire(); });
    // Both reads answer at once: the English load is past its read (and
    // waiting for the worker) when the French one starts.
    startLoad("en_US");
    EXPECT_EQ(exercises->loadedAssetLanguageCode(), QStringLiteral("en"));
    startLoad("fr_FR");
    EXPECT_EQ(notifications, 0);
    gate.release();
    ASSERT_TRUE(settle([&] { return notifications == 1; }));
    pool.waitForDone();
    pool.setMaxThreadCount(threads);
    drain();
    drain();
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(names(exercises->exerciseItemsArray()), (QStringList{"Gainage", "Leg curl assis"}));
    EXPECT_EQ(exercises->loadedLanguageCode(), QStringLiteral("fr-FR"));
}

TEST_F(CatalogueLoadTest, ACorruptAssetKeepsThePreviousCatalogueAndReportsOnce) {
    load("en_US");
    ASSERT_EQ(notifications, 1);
    const auto before = exercises->exerciseItemsArray();
    QByteArray truncated = gzipJson(frenchCatalogue());
    truncated.chop(20);
    const std::pair<const char *, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"not gzip", QByteArray("{\"Plank\": {}}")},
        {"truncated gzip", truncated},
        {"not UTF-8", gzipBytes(QByteArray("{\"Plank\": {\"name\": \"\xff\xfe\"}}"))},
        {"not JSON", gzipBytes(QByteArray("{\"Plank\": "))},
        {"not an object", gzipBytes(QByteArray("[{\"name\": \"Plank\"}]"))},
        {"a value that is not an object", gzipBytes(QByteArray("{\"Plank\": {\"name\": \"Plank\"}, \"Bad\": 5}"))},
    };
    for (const auto &[label, bytes] : cases) {
        assets->assets[QStringLiteral("fr")] = bytes;
        crashReports = 0;
        startLoad("fr_FR");
        EXPECT_TRUE(settle([&] { return crashReports > 0; })) << label;
        drain();
        EXPECT_EQ(crashReports, 1) << label;
        EXPECT_EQ(lastCrash, QStringLiteral("korvella::CatalogueAssetError")) << label;
        EXPECT_EQ(notifications, 1) << label;
        EXPECT_TRUE(exercises->isExerciseDataLoaded()) << label;
        EXPECT_EQ(exercises->exerciseItemsArray(), before) << label;
        EXPECT_EQ(exercises->loadedAssetLanguageCode(), QStringLiteral("en")) << label;
    }
    // Once the asset is sound, the language loads.
    assets->assets[QStringLiteral("fr")] = gzipJson(frenchCatalogue());
    load("fr_FR");
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(exercises->loadedAssetLanguageCode(), QStringLiteral("fr"));
}

TEST_F(CatalogueLoadTest, TheLoadFixesTwoCounterTypesAndSortsByNameOrdinally) {
    load("en");
    const auto &list = exercises->exerciseItemsArray();
    EXPECT_EQ(exercises->returnSingleExerciseItem("Long_Distance_Running")->exerciseCounterType,
              ExerciseCounterType::time_and_distance);
    EXPECT_EQ(exercises->returnSingleExerciseItem("Plank")->exerciseCounterType, ExerciseCounterType::time_and_sets);
    EXPECT_EQ(exercises->returnSingleExerciseItem("Seated_Leg_Curl")->exerciseCounterType,
              ExerciseCounterType::reps_and_weight);
    EXPECT_EQ(exercises->returnSingleExerciseItem("Standing_Leg_Swings_(Forward_and_Backward)")->exerciseCounterType,
              ExerciseCounterType::time_only);
    // Upper case before lower case: "Zercher Squat" before "band pull apart".
    EXPECT_EQ(names(list), (QStringList{"Bench Press", "Cable Crossover", "Close Grip Push Up", "Dumbbell Row",
                                        "Goblet Squat", "Long Distance Running", "Motion Lunge", "Plank", "Ring Dip",
                                        "Seated Leg Curl", "Standing Leg Swings (Forward and Backward)",
                                        "Zercher Squat", "band pull apart"}));
}

TEST_F(CatalogueLoadTest, ACatalogueEntryWinsOverACustomExerciseWithItsId) {
    exercises->setCustomExerciseItemsArray({customExercise("Plank", "My Plank"), customExercise("c1", "Aaa Custom")});
    load("en");
    const auto &list = exercises->exerciseItemsArray();
    EXPECT_EQ(list.front()->id, QStringLiteral("c1"));
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto &e) { return e->id == "Plank"; }), 1);
    EXPECT_EQ(exercises->returnSingleExerciseItem("Plank")->name, QStringLiteral("Plank"));
    EXPECT_EQ(exercises->customExerciseItemsArray().size(), 2u);
}

TEST_F(CatalogueLoadTest, GzipDecodingRunsOnAWorkerAndRefusesBadData) {
    const QByteArray text("hello catalogue");
    EXPECT_EQ(awaitTask(ExerciseService::decompressGzip(gzipBytes(text))), text);
    EXPECT_THROW(awaitTask(ExerciseService::decompressGzip(QByteArray("plain"))), CatalogueAssetError);
    QByteArray trailing = gzipBytes(text) + "x";
    EXPECT_THROW(ExerciseService::gunzip(trailing), CatalogueAssetError);
}

}  // namespace
}  // namespace korvella::test::catalogue_load_test
