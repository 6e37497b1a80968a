// The body tracking service and the measurements page's holder.
//
// Load: a guest's 3,000 measurements (ten types of 300 entries) and 300
// photo records with their files, read back from the embedded local store
// by the service on the app's registry over a temporary folder: the time of
// one `loadData` after `reset` (reported), every photo file passing the
// photo check.
//
// Refresh: `BodyMeasurementsCubit`'s refresh with the insights over ten
// tracked types of 300 entries each, run on the UI thread at every
// notification of the service (goal: under 2 ms).

#include "core/blocking_wait.h"
#include "core/clock.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/body/cubit/measurements/body_measurements_cubit.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/user/user_service.h"
#include "support/app_registry.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace korvella;
using namespace std::chrono_literals;

namespace {

std::vector<BodyMeasurementType> allTypes() {
    return {EnumTraits<BodyMeasurementType>::values.begin(), EnumTraits<BodyMeasurementType>::values.end()};
}

// The first bytes of a JPEG file: what each photo file holds here.
const QByteArray kJpegBytes = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffd9");

// A guest with the records stored through the service itself.
struct StoredGuest {
    StoredGuest() : registry(dir.path()) {
        users = registry.get<UserService>();
        blockingWait(users->createLocalUser(QStringLiteral("Ada")), 60s);
        body = registry.get<BodyTrackingServiceProtocol>();
        blockingWait(body->loadData(), 60s);
        const QDateTime now = QDateTime::currentDateTime();
        blockingWait(body->savePreferences(BodyTrackingPreferences(allTypes())), 60s);
        for (BodyMeasurementType t : allTypes()) {
            for (int i = 0; i < 300; ++i) {
                MeasurementEntry e = MeasurementEntry::create(t, UnitSystem::metric, 80 + 0.01 * i);
                e.dateAdded = now.addDays(-i);
                blockingWait(body->addMeasurement(std::move(e)), 60s);
            }
        }
        const QString source = dir.filePath(QStringLiteral("source.jpg"));
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(kJpegBytes) != kJpegBytes.size())
            throw std::runtime_error("the photo file cannot be written");
        file.close();
        for (int i = 0; i < 300; ++i) {
            ProgressPhoto photo = ProgressPhoto::create(now.addDays(-i), QString(), PhotoPose::front);
            photo.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            blockingWait(body->addPhoto(std::move(photo), source), 60s);
        }
    }
    QTemporaryDir dir;
    test::AppRegistry registry;
    std::shared_ptr<UserService> users;
    std::shared_ptr<BodyTrackingServiceProtocol> body;
};

void BM_LoadFromTheEmbeddedStore(benchmark::State &state) {
    StoredGuest guest;
    for (auto _ : state) {
        state.PauseTiming();
        guest.body->reset();
        state.ResumeTiming();
        blockingWait(guest.body->loadData(), 60s);
    }
    if (guest.body->measurements().size() != 3000 || guest.body->photos().size() != 300)
        throw std::runtime_error("the load did not give back every record");
    state.counters["measurements"] = double(guest.body->measurements().size());
    state.counters["photos"] = double(guest.body->photos().size());
}
BENCHMARK(BM_LoadFromTheEmbeddedStore)->Unit(benchmark::kMillisecond)->Iterations(10);

class FixedClock : public Clock {
public:
    QDateTime now() const override { return at; }
    QDateTime at = QDateTime(QDate(2025, 3, 20), QTime(10, 0));
};

void BM_MeasurementsRefresh(benchmark::State &state) {
    FixedClock clock;
    test::HeldBody body;
    body.prefs = BodyTrackingPreferences(allTypes());
    for (BodyMeasurementType t : allTypes()) {
        for (int i = 0; i < 300; ++i) {
            MeasurementEntry e = MeasurementEntry::create(t, UnitSystem::metric, 80 + 0.01 * i + 0.3 * (i % 3));
            e.dateAdded = clock.at.addDays(-2 * i);
            body.measurementList.push_back(e);
        }
    }
    test::FakeUserService users;
    users.user = KorvellaUser::create();
    BodyMeasurementsCubit cubit(body, users, {.clock = &clock});
    int k = 0;
    for (auto _ : state) {
        // Another value each time: the newest entry changes, so one card does.
        MeasurementEntry &newest = body.measurementList.front();
        newest.measurement = Measurement(80 + 0.1 * (k++ % 5), newest.measurement.unit());
        Q_EMIT body.changed(QString());
        benchmark::DoNotOptimize(cubit.state().cards.size());
    }
    state.counters["cards"] = double(cubit.state().cards.size());
    state.counters["insights"] = double(cubit.state().insights.size());
    cubit.close();
}
BENCHMARK(BM_MeasurementsRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
