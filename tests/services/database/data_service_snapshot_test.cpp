#include "services/database/data_service_fixture.h"

namespace data_service_snapshot_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

namespace {

class PartialSessionTest : public DataServiceTest {
protected:
    Json snapshot(std::optional<Json> timeSaved) {
        Json s{{"workout_session_item", {{"id", "s1"}}}, {"current_workout", {{"name", "Legs"}}}, {"extra", 1}};
        if (timeSaved) s["time_saved"] = *timeSaved;
        return s;
    }
    qint64 ago(std::chrono::minutes age) { return time.nowMs() - std::chrono::milliseconds(age).count(); }
    std::optional<Json> load() { return awaitTask(service->loadPartialActiveWorkoutSession()); }
    bool stored() { return !readLocal(QStringLiteral("partial_workout_sessions"), QStringLiteral("current")).is_null(); }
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
    awaitTask(service->savePartialActiveWorkoutSession(saved));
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
    awaitTask(service->savePartialActiveWorkoutSession(missingWorkout));
    EXPECT_EQ(load(), std::nullopt);
    EXPECT_TRUE(stored());

    Json realTime = snapshot(Json(1.5e12));  // "time_saved" must be an integer
    awaitTask(service->savePartialActiveWorkoutSession(realTime));
    EXPECT_EQ(load(), std::nullopt);
    EXPECT_TRUE(stored());

    awaitTask(service->deletePartialWorkoutSession());
    EXPECT_EQ(load(), std::nullopt);
}

TEST_F(PartialSessionTest, SaveFailureReachesTheCallerAndDeleteFallsBackToAnEmptySnapshot) {
    local->faults().failAll();
    EXPECT_THROW(awaitTask(service->savePartialActiveWorkoutSession(snapshot(std::nullopt))), CloudError);
    local->faults().clear();

    awaitTask(service->savePartialActiveWorkoutSession(snapshot(std::nullopt)));
    local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("delete")) return Fault::failure();
        return std::nullopt;
    });
    awaitTask(service->deletePartialWorkoutSession());  // never throws
    EXPECT_EQ(readLocal(QStringLiteral("partial_workout_sessions"), QStringLiteral("current")), Json::object());
    EXPECT_EQ(load(), std::nullopt);

    local->faults().failAll();
    awaitTask(service->deletePartialWorkoutSession());  // the fallback fails too: still quiet
}

}  // namespace data_service_snapshot_test
