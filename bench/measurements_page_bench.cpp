// The measurements page with ten tracked types of 300 entries each and one
// card expanded, offscreen (or under xvfb-run for the glass cards' blur).
//
// First frame: from making the page's holders to the first frame drawn.
// Frame after a logged value: one value logged through the holder, then the
// next frame; only the hero's and that card's rows change (goal: within one
// 16.7 ms frame).

#include "features/body/cubit/measurements/body_measurements_cubit.h"
#include "features/body/cubit/measurements/measurements_page_model.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "services/body/body_tracking_service_protocol.h"
#include "shell/startup/korvella_app.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

using namespace korvella;

namespace {

// The service's data in memory; every change notifies at once.
class MemoryBody : public BodyTrackingServiceProtocol {
public:
    const std::vector<MeasurementEntry> &measurements() const override { return list; }
    const std::vector<ProgressPhoto> &photos() const override { return photoList; }
    const BodyTrackingPreferences &preferences() const override { return prefs; }
    bool isDataLoaded() const override { return true; }
    std::uint64_t photosRevision() const override { return 0; }
    QCoro::Task<void> loadData() override { co_return; }
    QCoro::Task<void> addMeasurement(MeasurementEntry entry) override {
        list.insert(list.begin(), std::move(entry));
        Q_EMIT changed(QString());
        co_return;
    }
    QCoro::Task<void> savePreferences(BodyTrackingPreferences p) override {
        prefs = std::move(p);
        Q_EMIT changed(QString());
        co_return;
    }
    QCoro::Task<void> addPhoto(ProgressPhoto, QString) override { co_return; }
    QCoro::Task<void> deletePhoto(QString) override { co_return; }
    QCoro::Task<void> deleteAllPhotos() override { co_return; }
    void reset() override {}
    QCoro::Task<void> moveGuestData() override { co_return; }
    QCoro::Task<void> deleteGuestData() override { co_return; }
    std::vector<MeasurementEntry> list;
    std::vector<ProgressPhoto> photoList;
    BodyTrackingPreferences prefs = BodyTrackingPreferences::empty();
};

struct Page {
    Page() {
        users.user = KorvellaUser::create();
        std::vector<BodyMeasurementType> types(EnumTraits<BodyMeasurementType>::values.begin(),
                                               EnumTraits<BodyMeasurementType>::values.end());
        body.prefs = BodyTrackingPreferences(types);
        const QDateTime now = QDateTime::currentDateTime();
        for (BodyMeasurementType t : types) {
            for (int i = 0; i < 300; ++i) {
                MeasurementEntry e = MeasurementEntry::create(t, UnitSystem::metric, 80 + 0.01 * i);
                e.dateAdded = now.addDays(-i);
                body.list.push_back(e);
            }
        }
        prepareEngine(engine);
        window.resize(390, 844);
        window.show();
    }
    double build() {
        QElapsedTimer timer;
        timer.start();
        cubit = std::make_unique<BodyMeasurementsCubit>(body, users);
        cubit->toggleExpanded(BodyMeasurementType::waist);
        model = std::make_unique<MeasurementsPageModel>(*cubit, users, MeasurementsPageModel::Services{});
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/measurements/BodyMeasurementsPage.qml")));
        root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model.get())}})));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        root->setSize(QSizeF(390, 844));
        root->setParentItem(window.contentItem());
        frame();
        return timer.nsecsElapsed() / 1e6;
    }
    void frame() {
        QCoreApplication::processEvents();
        window.grabWindow();
    }
    MemoryBody body;
    test::FakeUserService users;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<BodyMeasurementsCubit> cubit;
    std::unique_ptr<MeasurementsPageModel> model;
    std::unique_ptr<QQuickItem> root;
};

void BM_FirstFrame(benchmark::State &state) {
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        Page page;
        total += page.build();
        ++runs;
        page.root.reset();
    }
    state.counters["first_frame_ms"] = runs ? total / runs : 0;
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FrameAfterALoggedValue(benchmark::State &state) {
    Page page;
    page.build();
    for (int i = 0; i < 40; ++i) page.frame();  // the entrances settle
    double total = 0, worst = 0;
    int frames = 0;
    double value = 79;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        runDetached(page.cubit->logMeasurement(BodyMeasurementType::waist, value -= 0.1));
        page.frame();
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["opengl"] = page.window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
}
BENCHMARK(BM_FrameAfterALoggedValue)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
