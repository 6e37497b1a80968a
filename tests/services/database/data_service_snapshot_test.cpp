#include "services/database/data_service_fixture.h"

#include "core/constants.h"

namespace data_service_snapshot_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

namespace {

class PartialSessionTest : public DataServiceTest {
protected:
    Json snapshot(std::optional<Json> timeSaved) {
        Json s{{"workout_session_item", {{"identifier", "s1"}}}, {"current_workout", {{"name", "Legs"}}}, {"extra", 1}};
        if (timeSaved) s["time_saved"] = *timeSaved;
        return s;
    }
    qint64 ago(std::chrono::minutes age) { return time.nowMs() - std::chrono::milliseconds(age).count(); }
    std::optional<Json> load() {
        const auto loaded = awaitTask(service->loadPartialActiveWorkoutSession());
        if (loaded) {
            EXPECT_EQ(loaded->sessionId, s1);
        }
        return loaded ? std::optional<Json>(loaded->snapshot) : std::nullopt;
    }
    bool stored() { return !readLocal(kCollection, s1).is_null(); }
    void save(const QString &id, Json snapshot) {
        awaitTask(service->savePartialActiveWorkoutSession(id, std::move(snapshot)));
    }
    const QString kCollection = QStringLiteral("partial_workout_sessions");
    const QString s1 = QStringLiteral("s1");
};

struct AgeCase {
    const char *name;
    std::optional<std::chrono::minutes> age;  // none: no "time_saved"
    bool returned;
};
void PrintTo(const AgeCase &c, std::ostream *os) { *os << c.name; }

class PartialSessionAge : public PartialSessionTest, public ::testing::WithParamInterface<AgeCase> {};

}  // namespace

TEST_P(PartialSessionAge, OnlySnapshotsOlderThan24WholeHoursAreDropped) {
    const auto &c = GetParam();
    const Json saved = snapshot(c.age ? std::optional<Json>(ago(*c.age)) : std::nullopt);
    awaitTask(service->savePartialActiveWorkoutSession(s1, saved));
    const auto loaded = load();
    if (c.returned) {
        EXPECT_EQ(loaded, saved);
    } else {
        EXPECT_EQ(loaded, std::nullopt);
    }
    EXPECT_EQ(stored(), c.returned);  // an expired snapshot is deleted
}

INSTANTIATE_TEST_SUITE_P(Ages, PartialSessionAge,
                         ::testing::Values(AgeCase{"Fresh", 5min, true},
                                           AgeCase{"TwentyFourHoursFiftyNine", 24h + 59min, true},
                                           AgeCase{"TwentyFiveHours", 25h, false},
                                           AgeCase{"NoTimeSavedAnyAge", std::nullopt, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PartialSessionTest, IncompleteOrUnreadableSnapshotsGiveNoneAndStay) {
    Json missingWorkout = snapshot(ago(1min));
    missingWorkout.erase("current_workout");
    awaitTask(service->savePartialActiveWorkoutSession(s1, missingWorkout));
    EXPECT_EQ(load(), std::nullopt);
    EXPECT_TRUE(stored());

    Json realTime = snapshot(Json(1.5e12));  // "time_saved" must be an integer
    awaitTask(service->savePartialActiveWorkoutSession(s1, realTime));
    EXPECT_EQ(load(), std::nullopt);
    EXPECT_TRUE(stored());

    awaitTask(service->deletePartialWorkoutSession(s1));
    EXPECT_EQ(load(), std::nullopt);
}

TEST_F(PartialSessionTest, SaveFailureReachesTheCallerAndDeleteFallsBackToAnEmptySnapshot) {
    local->faults().failAll();
    EXPECT_THROW(awaitTask(service->savePartialActiveWorkoutSession(s1, snapshot(std::nullopt))), CloudError);
    local->faults().clear();

    awaitTask(service->savePartialActiveWorkoutSession(s1, snapshot(std::nullopt)));
    local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("delete")) return Fault::failure();
        return std::nullopt;
    });
    awaitTask(service->deletePartialWorkoutSession(s1));  // never throws
    EXPECT_EQ(readLocal(kCollection, s1), Json::object());
    EXPECT_EQ(load(), std::nullopt);

    local->faults().failAll();
    awaitTask(service->deletePartialWorkoutSession(s1));  // the fallback fails too: still quiet
}

// Each session's snapshot and finished mark are kept under its own id: the
// load gives the one saved last, and a delete takes only its session's.
TEST_F(PartialSessionTest, SnapshotsOfTwoSessionsStayApart) {
    const QString s2 = QStringLiteral("s2");
    save(s1, snapshot(ago(30min)));
    Json later = snapshot(ago(1min));
    later["workout_session_item"]["identifier"] = "s2";
    save(s2, later);
    awaitTask(service->savePartialWorkoutSessionFinishedMark(s1, Json{{"workout_session_id", "s1"}}));
    awaitTask(service->savePartialWorkoutSessionFinishedMark(s2, Json{{"workout_session_id", "s2"}}));

    EXPECT_EQ(awaitTask(service->loadPartialActiveWorkoutSession()), (PartialWorkoutSession{s2, later}));
    EXPECT_EQ(awaitTask(service->loadPartialWorkoutSessionFinishedMark(s1)), (Json{{"workout_session_id", "s1"}}));

    awaitTask(service->deletePartialWorkoutSession(s2));
    EXPECT_EQ(awaitTask(service->loadPartialWorkoutSessionFinishedMark(s2)), std::nullopt);
    EXPECT_EQ(awaitTask(service->loadPartialWorkoutSessionFinishedMark(s1)), (Json{{"workout_session_id", "s1"}}));
    EXPECT_EQ(load(), snapshot(ago(30min)));
}

// A snapshot kept before snapshots were stored per session is still found,
// with its mark, under the key it has.
TEST_F(PartialSessionTest, ASnapshotUnderTheEarlierSingleKeyIsStillLoaded) {
    const QString legacy = QStringLiteral("current");
    writeLocal(kCollection, legacy, snapshot(ago(1min)));
    writeLocal(kCollection, QStringLiteral("finished"), Json{{"workout_session_id", "s1"}});
    EXPECT_EQ(awaitTask(service->loadPartialActiveWorkoutSession()), (PartialWorkoutSession{legacy, snapshot(ago(1min))}));
    EXPECT_EQ(awaitTask(service->loadPartialWorkoutSessionFinishedMark(legacy)), (Json{{"workout_session_id", "s1"}}));
    awaitTask(service->deletePartialWorkoutSession(legacy));
    EXPECT_EQ(localCollection(kCollection), Json());
}

// An id that is empty, names a mark or holds a path reaches no document.
TEST_F(PartialSessionTest, IdsThatAreNoSessionIdAreRefused) {
    for (const char *id : {"", "finished", "finished:s1", "../users/u1", "s1/x"}) {
        EXPECT_THROW(save(QString::fromLatin1(id), snapshot(ago(1min))), FormatError) << id;
        EXPECT_THROW(awaitTask(service->savePartialWorkoutSessionFinishedMark(QString::fromLatin1(id), Json{{"x", 1}})),
                     FormatError)
            << id;
    }
    EXPECT_EQ(localCollection(kCollection), Json());
}

}  // namespace data_service_snapshot_test
