// The onboarding pickers' heavy steps: the imperial weight wheel (66 to 440 lb,
// 3,741 ticks) rebuilt on a unit switch or a preset, the frame time of a
// fling across that wheel on an offscreen window, and the line chart's
// geometry and hit test for a projected curve (3 points) and a year of days
// (365 points). Figures only.

#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_weight_picker_model.h"
#include "ui/charts/line_chart_geometry.h"
#include "ui/weight_wheel/weight_wheel_model.h"
#include "platform/device/scripted_photo_picker.h"
#include "ui/engine_devices.h"

#include "shell/startup/korvella_app.h"
#include "ui/icons/icon_fonts.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace korvella;

class NoHaptics : public Haptics {
public:
    void impact(HapticImpact) override {}
    void selectionClick() override {}
};

// The unit switch as the view sees it: the picker's new bounds and start, and
// the wheel's ticks rebuilt for them.
void BM_ImperialWheelOnUnitSwitch(benchmark::State &state) {
    NoHaptics haptics;
    for (auto _ : state) {
        InlineWeightPickerModel picker({.initialWeight = 72.5}, &haptics);
        picker.chooseUnit(true);
        WeightWheelModel wheel({.minValue = picker.minDisplay(), .maxValue = picker.maxDisplay(),
                                .initialValue = picker.wheelInitial(), .referenceValue = picker.wheelReference(),
                                .unitLabel = picker.unitLabel()});
        benchmark::DoNotOptimize(wheel.count());
    }
}
BENCHMARK(BM_ImperialWheelOnUnitSwitch)->Unit(benchmark::kMicrosecond);

void BM_ImperialWheelOnPreset(benchmark::State &state) {
    NoHaptics haptics;
    InlineWeightPickerModel picker({.initialWeight = 80, .unitSystem = UnitSystem::imperial, .targetMode = true,
                                    .currentWeight = 80, .gain = true},
                                   &haptics);
    int i = 0;
    for (auto _ : state) {
        picker.applyPreset(i++ % 4);
        WeightWheelModel wheel({.minValue = picker.minDisplay(), .maxValue = picker.maxDisplay(),
                                .initialValue = picker.wheelInitial(), .referenceValue = picker.wheelReference(),
                                .showDifference = true, .unitLabel = picker.unitLabel()});
        benchmark::DoNotOptimize(wheel.count());
    }
}
BENCHMARK(BM_ImperialWheelOnPreset)->Unit(benchmark::kMicrosecond);

LineChartInput chartOf(int n) {
    LineChartInput in{.points = {}, .size = QSizeF(340, 110), .margins = {60, 0, 60, 0}, .lowestY = std::nullopt,
                      .smoothness = 0.35, .gridStepX = n > 3 ? 30.0 : 1.0, .gridStepY = 1};
    for (int i = 0; i < n; ++i) in.points.emplace_back(i, 80 - 10.0 * i / std::max(1, n - 1) + std::sin(i / 9.0));
    return in;
}

void BM_ChartGeometry(benchmark::State &state) {
    const LineChartInput in = chartOf(int(state.range(0)));
    for (auto _ : state) {
        auto g = layoutLineChart(in);
        benchmark::DoNotOptimize(g.linePath.size());
    }
}
BENCHMARK(BM_ChartGeometry)->Arg(3)->Arg(365)->Unit(benchmark::kMicrosecond);

void BM_ChartHitTest(benchmark::State &state) {
    const auto g = layoutLineChart(chartOf(int(state.range(0))));
    double x = 60;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nearestPointIndex(g.screenPoints, x));
        x = x > 280 ? 60 : x + 1.7;
    }
}
BENCHMARK(BM_ChartHitTest)->Arg(3)->Arg(365);

QQuickItem *findIn(QQuickItem *item, const QString &name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findIn(child, name)) return found;
    return nullptr;
}

// The inline picker in pounds on a phone-sized offscreen window; a fast
// swipe across the ruler, then the fling it leaves, frame by frame.
void BM_ImperialWheelFling(benchmark::State &state) {
    NoHaptics haptics;
    ScriptedPhotoPicker photos;
    InlineWeightPickerModel picker({.initialWeight = 80, .unitSystem = UnitSystem::imperial}, &haptics);
    QQmlEngine engine;
    prepareEngine(engine);
    EngineDevices::install(engine, haptics, photos);
    QQmlComponent component(&engine, QUrl(QStringLiteral(
        "qrc:/qt/qml/Korvella/features/assistant/view/feed/answer/onboarding_input_widgets/InlineWeightPicker.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&picker)}})));
    if (!root) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    QQuickWindow window;
    window.resize(390, 844);
    root->setParentItem(window.contentItem());
    root->setWidth(350);
    root->setPosition(QPointF(20, 20));
    window.show();
    const auto frame = [&] {
        QCoreApplication::processEvents();
        window.grabWindow();
    };
    for (int i = 0; i < 30; ++i) frame();
    QQuickItem *ruler = findIn(window.contentItem(), QStringLiteral("ruler"));
    if (!ruler) {
        state.SkipWithError("no ruler");
        return;
    }
    const QPointF centre = ruler->mapToScene(QPointF(ruler->width() / 2, ruler->height() / 2));
    double total = 0, worst = 0;
    int frames = 0;
    bool leftwards = true;
    for (auto _ : state) {
        const double dx = leftwards ? -150 : 150;
        leftwards = !leftwards;
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint(), 16);
        for (int i = 1; i <= 60; ++i) {
            QElapsedTimer timer;
            timer.start();
            if (i <= 8) QTest::mouseMove(&window, (centre + QPointF(dx * i / 8, 0)).toPoint(), 8);
            if (i == 8) QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, (centre + QPointF(dx, 0)).toPoint(), 8);
            frame();
            const double ms = timer.nsecsElapsed() / 1e6;
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
        }
    }
    state.counters["ticks"] = std::round((picker.maxDisplay() - picker.minDisplay()) * 10) + 1;
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
}
BENCHMARK(BM_ImperialWheelFling)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    IconFonts::ensureLoaded();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
