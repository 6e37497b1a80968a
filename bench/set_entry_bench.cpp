// The set entry page while a workout runs: the session's clock ticks every
// second, and the page of a 6-set exercise is open on an offscreen window.
//
// - ClockTicks: 60 ticks of the session's workout clock; after each the
//   event loop turns and the window draws a frame. Reported: the frame time
//   (the tick, its deliveries and the drawn frame) and how many property
//   notifications the page's holders (the page, the card stack and every
//   card, row and field) sent per tick. The page does not follow the clock,
//   so nothing there should change.

#include "log_set_world.h"
#include "shell/startup/korvella_app.h"
#include "features/set_entry/cubit/set_card_cubit.h"
#include "features/set_entry/cubit/set_card_stack_cubit.h"
#include "features/set_entry/cubit/set_entry_page_cubit.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "ui/icons/icon_fonts.h"
#include "ui/engine_devices.h"
#include "platform/apple/haptics.h"
#include "platform/device/scripted_photo_picker.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

using namespace korvella;
using namespace log_set_world;

namespace {

// Counts every property notification of the holders it watches.
class NotificationCounter {
public:
    void watch(QObject *holder) {
        const QMetaObject *meta = holder->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.hasNotifySignal())
                spies_.push_back(std::make_unique<QSignalSpy>(holder, property.notifySignal()));
        }
    }
    int notifications() const {
        int n = 0;
        for (const auto &spy : spies_) n += int(spy->count());
        return n;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

void BM_ClockTicks(benchmark::State &state) {
    Session s({"1x6", 1, 6, 0});
    RecordingHaptics haptics;
    ScriptedPhotoPicker photos;
    WorkoutKeyboardCubit::Services k;
    k.unitSystem = [] { return UnitSystem::metric; };
    k.haptics = &haptics;
    WorkoutKeyboardCubit keyboard(std::move(k));
    SetEntryPageCubit::Services p;
    p.keyboard = &keyboard;
    p.haptics = &haptics;
    p.isSessionActive = [&s] { return s.cubit->active() != nullptr; };
    const auto item = s.workout->workoutItems().front();
    SetEntryPageCubit page(std::move(p), item, nullptr, WorkoutViewMode::active_workout);
    SetCardStackCubit::Services st;
    st.fields.keyboard = &keyboard;
    SetCardStackCubit stack(std::move(st), page);

    QQmlEngine engine;
    prepareEngine(engine);
    EngineDevices::install(engine, haptics, photos);
    QQmlComponent component(&engine, QUrl(QStringLiteral(
                                         "qrc:/qt/qml/Korvella/features/set_entry/view/SetEntryContentPage.qml")));
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
        {{QStringLiteral("cubit"), QVariant::fromValue(&page)}, {QStringLiteral("stackCubit"), QVariant::fromValue(&stack)}})));
    if (!root) throw std::runtime_error(component.errorString().toStdString());
    window.resize(390, 844);
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    window.show();
    // Past the entrance animations.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
        window.grabWindow();
    }

    NotificationCounter counter;
    counter.watch(&page);
    counter.watch(&stack);
    for (int i = 0; i < stack.numberOfCards(); ++i) {
        SetCardCubit *card = stack.cardAt(i);
        counter.watch(card);
        counter.watch(card->row());
        for (QObject *field : card->row()->otherFields()) counter.watch(field);
        if (card->row()->firstField()) counter.watch(card->row()->firstField());
        if (card->restField()) counter.watch(card->restField());
    }
    // The counter sees a change of the page: the top card moves and back.
    page.setCurrentSetIndex(1);
    page.setCurrentSetIndex(0);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const int baseline = counter.notifications();
    if (baseline == 0) throw std::runtime_error("the counter saw no notification of a page change");
    const QString before = s.cubit->active() ? s.cubit->active()->workoutDurationString : QString();
    int tick = 0;
    double frameMs = 0;
    int frames = 0;
    for (auto _ : state) {
        ++tick;
        QElapsedTimer frame;
        frame.start();
        // The session's workout clock reports its next second.
        s.cubit->workoutClockTimer().updateUI(tick, 0);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        window.grabWindow();
        frameMs += double(frame.nsecsElapsed()) / 1e6;
        ++frames;
    }
    if (s.cubit->active() && s.cubit->active()->workoutDurationString == before)
        throw std::runtime_error("the clock did not tick");
    state.counters["frame_ms"] = frames ? frameMs / frames : 0;
    state.counters["notifications_per_tick"] = frames ? double(counter.notifications() - baseline) / frames : 0;
    state.counters["watched_changes"] = baseline;
    state.counters["cards"] = stack.numberOfCards();
    page.close();
    stack.close();
}

}  // namespace

BENCHMARK(BM_ClockTicks)->Unit(benchmark::kMillisecond)->Iterations(60);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    IconFonts::ensureLoaded();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theHistory.reset();
    return 0;
}
