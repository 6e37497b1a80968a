#pragma once

// The weight page's holder over the app's own user service on a temporary
// data folder, in Berlin (summer time begins 2025-03-30 at 02:00), on
// virtual time, with a scripted health store and recording haptics.

#include "core/blocking_wait.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/body/cubit/weight/body_weight_cubit.h"
#include "platform/apple/haptics.h"
#include "platform/device/shared_prefs.h"
#include "services/user/user_service.h"
#include "support/app_registry.h"
#include "support/recording_health_kit.h"
#include "support/virtual_time.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace korvella::test {

// The process's local zone for one test.
class LocalZone {
public:
    explicit LocalZone(const char *zone) : old_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone() {
        qputenv("TZ", old_);
        tzset();
    }
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

private:
    QByteArray old_;
};

inline QDateTime local(int year, int month, int day, int hour = 9, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

inline TrackedValuePtr kg(double value, const QDateTime &date) {
    auto entry = TrackedValue::fromValueAndUnit(value, UnitKilograms::instance());
    entry->dateAdded = date;
    return entry;
}
inline TrackedValuePtr lb(double value, const QDateTime &date) {
    auto entry = TrackedValue::fromValueAndUnit(value, UnitPounds::instance());
    entry->dateAdded = date;
    return entry;
}

class WeightPageTest : public ::testing::Test {
public:
    void SetUp() override {
        time.setNow(local(2025, 3, 20, 10));
        time.install();
        ASSERT_TRUE(dir.isValid());
        start();
        metrics().weightHistory.clear();
        metrics().targetWeight = nullptr;
    }
    void TearDown() override {
        cubit.reset();
        users.reset();
        registry.reset();
    }
    // The app's registry on the data folder, and its user (made when the
    // folder holds none).
    void start() {
        registry = std::make_unique<AppRegistry>(dir.path());
        users = registry->get<UserService>();
        if (started_) blockingWait(users->loadUnauthenticatedUserData(), std::chrono::seconds(60));
        else blockingWait(users->createLocalUser(QStringLiteral("Ada")), std::chrono::seconds(60));
        started_ = true;
        // What start-up left queued runs now, before a test edits the user.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        ASSERT_TRUE(users->currentUser());
        ASSERT_TRUE(users->currentUser()->bodyMetrics);
    }
    // Saves, then starts the app again on the same folder.
    void restart() {
        cubit.reset();
        blockingWait(users->saveUserInDatabaseAsync(), std::chrono::seconds(60));
        users.reset();
        registry.reset();
        start();
    }
    BodyWeightCubit &make() {
        cubit = std::make_unique<BodyWeightCubit>(
            BodyWeightServices{.users = *users, .health = health, .prefs = prefs, .haptics = haptics, .clock = time});
        return *cubit;
    }
    UserBodyMetrics &metrics() { return *users->currentUser()->bodyMetrics; }
    std::vector<TrackedValuePtr> &history() { return metrics().weightHistory; }
    void setHistory(std::vector<TrackedValuePtr> entries) {
        history() = std::move(entries);
        if (!history().empty()) metrics().weight = history().back();
    }

    LocalZone zone{"Europe/Berlin"};
    VirtualTime time;
    QTemporaryDir dir;
    std::unique_ptr<AppRegistry> registry;
    std::shared_ptr<UserService> users;
    RecordingHealthKit health;
    SharedPrefs prefs;
    RecordingHaptics haptics;
    std::unique_ptr<BodyWeightCubit> cubit;
    bool started_ = false;
};

}  // namespace korvella::test
