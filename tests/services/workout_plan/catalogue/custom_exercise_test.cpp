// Custom exercises over the real gateway: saving, editing and deleting
// signed out and signed in, the merges of the two loads, persistence, and the
// reset between accounts.

#include "services/workout_plan/catalogue/catalogue_fixture.h"

namespace korvella::test::custom_exercise_test {
namespace {

class CustomExerciseTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        KorvellaLogger::setSink([this](const LogEntry &e) { logLines.push_back(e); });
        load("en");
    }
    void TearDown() override {
        KorvellaLogger::setSink(nullptr);
        CatalogueTest::TearDown();
    }
    QStringList cloudIds(const char *uid) {
        QStringList out;
        for (const auto &item : awaitTask(service->loadCustomExercisesFromRealtimeDatabase(QString::fromLatin1(uid))))
            out << item->id + QLatin1Char(':') + item->name;
        out.sort();
        return out;
    }
    QStringList localIds() {
        QStringList out;
        for (const auto &item : awaitTask(service->loadCustomExercisesLocally())) out << item->id + QLatin1Char(':') + item->name;
        out.sort();
        return out;
    }
    int countId(const QString &id) {
        const auto &list = exercises->exerciseItemsArray();
        return int(std::count_if(list.begin(), list.end(), [&](const auto &e) { return e->id == id; }));
    }
    std::vector<LogEntry> logLines;
};

TEST_F(CustomExerciseTest, SignedOutChangesStayOnTheDevice) {
    announceLocal();
    drain();
    const int before = notifications;
    exercises->saveCustomExercise(customExercise("c1", "Zed Move"));
    EXPECT_GT(notifications, before);
    EXPECT_EQ(ids(exercises->customExerciseItemsArray()), QStringList{"c1"});
    EXPECT_EQ(countId("c1"), 1);
    // Before "Zercher Squat" and "band pull apart".
    EXPECT_EQ(exercises->exerciseItemsArray().rbegin()[2]->id, QStringLiteral("c1"));
    drain();
    EXPECT_EQ(localIds(), QStringList{"c1:Zed Move"});
    EXPECT_TRUE(cloudIds("u1").isEmpty());

    // Edited: a new object under the same id replaces the old one everywhere.
    exercises->saveCustomExercise(customExercise("c1", "Alpha Move"));
    EXPECT_EQ(countId("c1"), 1);
    EXPECT_EQ(exercises->exerciseItemsArray().front()->name, QStringLiteral("Alpha Move"));
    EXPECT_EQ(names(exercises->customExerciseItemsArray()), QStringList{"Alpha Move"});
    drain();
    EXPECT_EQ(localIds(), QStringList{"c1:Alpha Move"});

    exercises->deleteCustomExercise(exercises->returnSingleExerciseItem("c1"));
    EXPECT_EQ(countId("c1"), 0);
    EXPECT_TRUE(exercises->customExerciseItemsArray().empty());
    drain();
    EXPECT_TRUE(localIds().isEmpty());
}

TEST_F(CustomExerciseTest, SignedInChangesReachTheCloudToo) {
    signIn();
    exercises->saveCustomExercise(customExercise("c1", "Cloud Move"));
    drain();
    EXPECT_EQ(cloudIds("u1"), QStringList{"c1:Cloud Move"});
    EXPECT_EQ(localIds(), QStringList{"c1:Cloud Move"});
    exercises->deleteCustomExercise(exercises->returnSingleExerciseItem("c1"));
    drain();
    EXPECT_TRUE(cloudIds("u1").isEmpty());
    EXPECT_TRUE(localIds().isEmpty());
}

TEST_F(CustomExerciseTest, AnExerciseWithoutANameNeverEntersTheLists) {
    exercises->setCustomExerciseItemsArray({customExercise("c1", ""), customExercise("c2", "Named")});
    EXPECT_EQ(ids(exercises->customExerciseItemsArray()), QStringList{"c2"});
    EXPECT_EQ(countId("c1"), 0);
}

TEST_F(CustomExerciseTest, TheCopyMergedFirstStays) {
    signIn();
    awaitTask(service->saveCustomExerciseLocally(customExercise("dup", "Local Copy")));
    awaitTask(service->saveCustomExerciseInRealtimeDatabase(customExercise("dup", "Cloud Copy"), "u1"));
    awaitTask(service->saveCustomExerciseInRealtimeDatabase(customExercise("c2", "Cloud Only"), "u1"));
    drain();

    announceLocal();
    ASSERT_TRUE(settle([&] { return exercises->customExerciseItemsArray().size() == 1; }));
    announceServer();
    ASSERT_TRUE(settle([&] { return exercises->customExerciseItemsArray().size() == 2; }));
    EXPECT_EQ(exercises->returnSingleExerciseItem("dup")->name, QStringLiteral("Local Copy"));
    EXPECT_EQ(countId("dup"), 1);

    // Cloud first.
    makeExercises();
    announceServer();
    ASSERT_TRUE(settle([&] { return exercises->customExerciseItemsArray().size() == 2; }));
    announceLocal();
    drain();
    drain();
    EXPECT_EQ(exercises->customExerciseItemsArray().size(), 2u);
    EXPECT_EQ(exercises->returnSingleExerciseItem("dup")->name, QStringLiteral("Cloud Copy"));
}

// The exercise's map carries its owner's id and texts: the line names the
// exercise and its size only, at debug level, never in a crash report.
TEST_F(CustomExerciseTest, SavesLogTheExerciseByIdAndSizeAtDebugLevelOnly) {
    signIn();
    exercises->saveCustomExercise(customExercise("c1", "Logged"));
    const auto line = std::find_if(logLines.begin(), logLines.end(),
                                   [](const LogEntry &e) { return e.message.startsWith("saveCustomExercise "); });
    ASSERT_NE(line, logLines.end());
    EXPECT_EQ(line->level, EKorvellaLoggerLevels::verbose);
    EXPECT_FALSE(line->message.contains("u1")) << line->message.toStdString();
    EXPECT_TRUE(line->message.contains("id c1, ")) << line->message.toStdString();
    EXPECT_EQ(crashReports, 0);
}

TEST_F(CustomExerciseTest, CreatingFromFormValues) {
    const auto item = ExerciseService::createCustomExerciseFrom(
        "f1", time.now(), "a description", "no_such_type", "kettlebell", "Swing It", "glutes", {}, QString("u9"),
        {"Hinge.", "Swing."});
    EXPECT_EQ(item->id, QStringLiteral("f1"));
    EXPECT_EQ(item->name, QStringLiteral("Swing It"));
    EXPECT_EQ(item->exerciseCounterType, ExerciseCounterType::reps_only);
    EXPECT_EQ(item->primaryMuscles, QStringList{"glutes"});
    EXPECT_TRUE(item->secondaryMuscles.isEmpty());
    EXPECT_EQ(item->mainEquipment, QStringLiteral("custom_exercise"));
    EXPECT_TRUE(item->isCustomExercise());
    EXPECT_EQ(item->otherEquipment, QStringList{"kettlebell"});
    EXPECT_EQ(item->userId, QStringLiteral("u9"));
    EXPECT_EQ(item->instructionsArray, (QStringList{"Hinge.", "Swing."}));
    EXPECT_FALSE(item->dateAdded.has_value());
    EXPECT_EQ(item->dateCreated.dateTime(), time.now());

    const auto withSecondary = ExerciseService::createCustomExerciseFrom(
        "f2", time.now(), "", "time_only", "bench", "Hold", "abs", {"obliques", "lower_back"}, std::nullopt);
    EXPECT_EQ(withSecondary->secondaryMuscles, (QStringList{"obliques", "lower_back"}));
    EXPECT_EQ(withSecondary->exerciseCounterType, ExerciseCounterType::time_only);
    EXPECT_FALSE(withSecondary->userId.has_value());
    EXPECT_TRUE(exercises->customExerciseItemsArray().empty());  // added to no list
}

TEST_F(CustomExerciseTest, ASavedExerciseIsThereForTheNextService) {
    exercises->saveCustomExercise(customExercise("keep", "Kept Move"));
    drain();
    makeExercises();
    load("en");
    announceLocal();
    ASSERT_TRUE(settle([&] { return !exercises->customExerciseItemsArray().empty(); }));
    EXPECT_EQ(exercises->returnSingleExerciseItem("keep")->name, QStringLiteral("Kept Move"));
    EXPECT_EQ(countId("keep"), 1);
}

TEST_F(CustomExerciseTest, ResetLetsTheNextAccountLoadItsOwn) {
    signIn("u1");
    awaitTask(service->saveCustomExerciseInRealtimeDatabase(customExercise("one", "First Account"), "u1"));
    drain();
    announceLocal();
    announceServer();
    ASSERT_TRUE(settle([&] { return exercises->customExerciseItemsArray().size() == 1; }));
    const std::size_t catalogueSize = exercises->exerciseItemsArray().size() - 1;

    exercises->reset();
    EXPECT_TRUE(exercises->customExerciseItemsArray().empty());
    EXPECT_EQ(exercises->exerciseItemsArray().size(), catalogueSize);
    EXPECT_FALSE(exercises->hasLoadedLocalCustomExercises());
    EXPECT_FALSE(exercises->hasLoadedServerCustomExercises());
    EXPECT_TRUE(exercises->isExerciseDataLoaded());

    signOut();
    signIn("u2");
    awaitTask(service->saveCustomExerciseInRealtimeDatabase(customExercise("two", "Second Account"), "u2"));
    drain();
    announceLocal();
    announceServer();
    ASSERT_TRUE(settle([&] { return exercises->customExerciseItemsArray().size() == 1; }));
    EXPECT_EQ(ids(exercises->customExerciseItemsArray()), QStringList{"two"});
    EXPECT_FALSE(exercises->returnSingleExerciseItem("one"));
}

TEST_F(CustomExerciseTest, AFailedCloudLoadIsTriedAgainAtTheNextAnnouncement) {
    signIn();
    awaitTask(service->saveCustomExerciseInRealtimeDatabase(customExercise("c1", "Cloud Move"), "u1"));
    drain();
    fireStore->faults().failAll();
    announceServer();
    ASSERT_TRUE(settle([&] { return !exercises->hasLoadedServerCustomExercises(); }));
    drain();
    EXPECT_FALSE(exercises->hasLoadedServerCustomExercises());
    EXPECT_EQ(crashReports, 0);
    fireStore->faults().clear();
    announceServer();
    ASSERT_TRUE(settle([&] { return exercises->customExerciseItemsArray().size() == 1; }));
    EXPECT_TRUE(exercises->hasLoadedServerCustomExercises());
}

}  // namespace
}  // namespace korvella::test::custom_exercise_test
