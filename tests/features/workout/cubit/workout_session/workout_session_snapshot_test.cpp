// The snapshot and the watch context made from kept item texts: after every
// kind of edit the stored snapshot is, byte for byte, the text of the map
// written from scratch, the watch gets the context written from scratch, and
// recovery brings the same workout back; a write that fails is logged and
// the next change writes the session whole.

#include "domain/workout_plan/workout_super_set.h"
#include "core/json_write.h"
#include "features/workout/cubit/workout_session/session_fixture.h"
#include "platform/cloud/sqlite_connection.h"

#include <functional>

namespace korvella::test {
namespace {

using namespace std::chrono_literals;

class WorkoutSessionSnapshotText : public SessionTest {
protected:
    // The running session's snapshot document's stored text, as the store
    // holds it.
    std::string storedText() {
        const std::string id = cubit->active()->workoutSessionItem->sessionId.value_or(QString()).toStdString();
        SqliteConnection db(dir.filePath(QStringLiteral("local.sqlite")));
        std::string text;
        db.forEachRow(QStringLiteral("SELECT data FROM documents WHERE collection = ? AND id = ?"),
                      {"partial_workout_sessions", std::string_view(id)},
                      [&](const SqliteRow &row) { text = std::string(row.text(0)); });
        return text;
    }
    std::string fromScratch() { return jsonText(cubit->dictionaryObject()); }

    // Bench press and rows, then a superset of curls and dips.
    WorkoutPtr workoutWithSuperSet() {
        auto superSet = WorkoutSuperSet::create(&catalogue);
        superSet->exercises = {exercise(QStringLiteral("curl"), {{12.5, 10, std::nullopt, false}, {12.5, 8, std::nullopt, false}}),
                               exercise(QStringLiteral("dip"), {{0, 12, std::nullopt, false}, {0, 10, std::nullopt, false}})};
        auto w = workoutOf({exercise(QStringLiteral("bench"), {{60, 8, std::nullopt, false}, {62.5, 6, std::nullopt, false}},
                                     {{40, 10, std::nullopt, false}}),
                            exercise(QStringLiteral("row"), {{50, 10, std::nullopt, false}}), superSet});
        w->name = QStringLiteral("Upper");
        w->workoutId = QStringLiteral("w-upper");
        w->orderWorkoutItems();
        return w;
    }
    ExerciseStandardSetPtr memberSet(const WorkoutPtr &w, int member, int set) {
        auto superSet = std::static_pointer_cast<WorkoutSuperSet>(w->workoutItems()[2]);
        return superSet->exercises[std::size_t(member)]->workingSets()[std::size_t(set)];
    }
};

struct Edit {
    const char *name;
    // Edits the workout; the item to report, or null to report every item.
    std::function<const WorkoutItem *()> apply;
};

TEST_F(WorkoutSessionSnapshotText, AfterEveryEditTheStoredSnapshotIsTheTextWrittenFromScratch) {
    const auto w = workoutWithSuperSet();
    cubit->startWorkoutSession(w, nullptr);
    settleSnapshot();
    ASSERT_EQ(storedText(), fromScratch());

    const auto item = [&](int i) -> const WorkoutItem * { return w->workoutItems()[std::size_t(i)].get(); };
    const Edit edits[] = {
        {"log a working set",
         [&] {
             auto set = w->returnSequentialSets()[1];
             set->timeStamp = StoredDateTime(time.now());
             set->setLogged = true;
             set->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}});
             return item(0);
         }},
        {"un-log it",
         [&] {
             auto set = w->returnSequentialSets()[1];
             set->setLogged = false;
             set->recordsMap.reset();
             return item(0);
         }},
        {"add a drop set",
         [&] {
             auto row = w->workoutItems()[1];
             row->addDropSet(store.get(), false, false, std::static_pointer_cast<WorkoutExercise>(row)->workingSets()[0],
                             nullptr);
             return item(1);
         }},
        {"log a superset member's set",
         [&] {
             auto set = memberSet(w, 1, 0);
             set->timeStamp = StoredDateTime(time.now());
             set->setLogged = true;
             return item(2);
         }},
        {"edit a superset member's weight",
         [&] {
             memberSet(w, 0, 1)->updateSet(SetUnits::of(UnitSystem::metric), QStringLiteral("15"),
                                             decimalNumberFormatter(), SetFieldType::weight);
             return item(2);
         }},
        {"move the superset to the front (reported as that item only)",
         [&] {
             auto items = w->workoutItems();
             std::rotate(items.begin(), items.begin() + 2, items.end());
             w->setWorkoutItems(items);
             w->orderWorkoutItems();
             return item(0);
         }},
        {"add an exercise (reported as that item only)",
         [&] {
             auto items = w->workoutItems();
             items.push_back(exercise(QStringLiteral("squat"), {{100, 5, std::nullopt, false}}));
             w->setWorkoutItems(items);
             w->orderWorkoutItems();
             return items.back().get();
         }},
        {"remove the rows (another item reported)",
         [&] {
             auto items = w->workoutItems();
             items.erase(items.begin() + 2);
             w->setWorkoutItems(items);
             w->orderWorkoutItems();
             return item(0);
         }},
        {"a set logged on the watch",
         [&]() -> const WorkoutItem * {
             Json context{{"current_workout", w->watchObject(UnitSystem::metric)}};
             context["current_workout"]["workout_items"][1]["workingSets"][0]["setLogged"] = true;
             watch.receive(context);  // the holder saves as after any edit
             return nullptr;
         }},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.name);
        time.advance(3s);
        if (const WorkoutItem *changed = edit.apply()) cubit->saveAndUpdate(*changed);
        settleSnapshot();
        EXPECT_EQ(storedText(), fromScratch());
        ASSERT_FALSE(watch.sent.empty());
        EXPECT_EQ(jsonText(watch.sent.back()), jsonText(cubit->watchObject()));
    }
    ASSERT_TRUE(w->returnSequentialSets()[1]->setLogged);  // the watch's edit reached the workout

    // Recovery brings back the workout that the snapshot written from
    // scratch gives.
    const std::string before =
        jsonText(Workout::create(&catalogue, &user, cubit->dictionaryObject()["current_workout"])->massiveDictionaryObject());
    cubit.reset();
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{3, {w}}});
    awaitTask(service->saveWorkoutPlansLocally({plan}));
    signIn();
    user.user->activeWorkoutPlanId = QStringLiteral("p1");
    makeCubit();
    announceLocal();
    ASSERT_TRUE(settle([&] { return cubit->isActive(); }));
    EXPECT_EQ(jsonText(active().workout->massiveDictionaryObject()), before);
}

TEST_F(WorkoutSessionSnapshotText, AFailedWriteIsLoggedAndTheNextChangeWritesTheWholeSession) {
    const auto w = twoExerciseWorkout();
    cubit->startWorkoutSession(w, nullptr);
    settleSnapshot();

    local->faults().failAll(CloudErrorCode::unavailable);  // a full disk, a read-only folder
    const auto first = w->returnSequentialSets()[0];
    first->setLogged = true;
    cubit->saveAndUpdate(*w->workoutItems()[0]);
    settleSnapshot();
    EXPECT_TRUE(std::ranges::any_of(logLines, [](const QString &l) {
        return l.startsWith(QStringLiteral("Error saving partial workout session: "));
    }));
    EXPECT_FALSE(awaitTask(cubit->flushSnapshot()));  // written once more, and failed again
    EXPECT_NE(storedText(), fromScratch());

    local->faults().clear();
    const auto other = w->returnSequentialSets()[3];
    other->setLogged = true;
    time.advance(5s);
    cubit->saveAndUpdate(*w->workoutItems()[1]);  // another item: the first one's set comes along
    EXPECT_TRUE(awaitTask(cubit->flushSnapshot()));
    EXPECT_EQ(storedText(), fromScratch());
    const auto stored = Workout::create(&catalogue, &user, snapshot()["current_workout"]);
    EXPECT_TRUE(stored->returnSequentialSets()[0]->setLogged);
    EXPECT_TRUE(stored->returnSequentialSets()[3]->setLogged);
}

TEST_F(WorkoutSessionSnapshotText, FlushingAfterAFailedWriteWritesTheSessionAsItStands) {
    const auto w = twoExerciseWorkout();
    cubit->startWorkoutSession(w, nullptr);
    settleSnapshot();
    int failures = 1;  // the next write fails, then the store works again
    local->faults().setRule([&](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind != QLatin1String("set") || failures == 0) return std::nullopt;
        --failures;
        return Fault::failure(CloudErrorCode::unavailable);
    });
    w->returnSequentialSets()[0]->setLogged = true;
    cubit->saveAndUpdate(*w->workoutItems()[0]);
    EXPECT_TRUE(awaitTask(cubit->flushSnapshot()));
    local->faults().clear();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(storedText(), fromScratch());
}

}  // namespace
}  // namespace korvella::test
