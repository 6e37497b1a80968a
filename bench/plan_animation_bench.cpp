// One frame of the plan-building animation: the scene (network pairs, dots,
// waves, particles and the lines to twelve labels) at a phone's 390 × 844 and
// at 1920 × 1080, and the scene drawn into an offscreen image. The goal is
// about 8 ms a frame at 1080p, half a 60 Hz frame. Figures only.

#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_canvas.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_scene.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

using namespace korvella;

std::vector<loading_scene::ItemFrame> twelveLabels(double v) {
    std::vector<loading_scene::ItemFrame> out;
    for (int i = 0; i < 12; ++i) out.push_back(loading_scene::itemFrame(i, 12, v, QColor(0x21, 0x96, 0xF3)));
    return out;
}

QSizeF sizeOf(const benchmark::State &state) { return QSizeF(double(state.range(0)), double(state.range(1))); }

void BM_SceneOfOneFrame(benchmark::State &state) {
    const QSizeF size = sizeOf(state);
    double v = 0.3;
    size_t lines = 0;
    for (auto _ : state) {
        const auto scene = loading_scene::background(size, v);
        const auto links = loading_scene::connectionLines(size, twelveLabels(v));
        lines = scene.network.size() + links.size();
        benchmark::DoNotOptimize(lines);
        v = v > 0.9 ? 0.3 : v + 0.001;
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_SceneOfOneFrame)->Args({390, 844})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

void BM_DrawOneFrameOffscreen(benchmark::State &state) {
    const QSizeF size = sizeOf(state);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    double v = 0.6;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        OnboardingLoadingCanvas::paintScene(&painter, size, v, twelveLabels(v));
        painter.end();
        v = v > 0.9 ? 0.3 : v + 0.001;
    }
}
BENCHMARK(BM_DrawOneFrameOffscreen)->Args({390, 844})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
