// The muscle map's painting cost, offscreen: one paint of the 500-px front
// figure (all eleven layers, each rebuilding its path from its table), and
// building and painting 50 icons as a list of exercise rows does.

#include "ui/muscle_view_components/muscle_icon_canvas.h"
#include "ui/muscle_view_components/muscle_painter.h"
#include "ui/muscle_view_components/muscle_view.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace korvella;

void BM_FrontFigure500(benchmark::State &state) {
    MuscleViewArgs args;
    args.normalizedMuscleFrequencies = {{SplitCategory::chest, 1.0}, {SplitCategory::abs, 0.5}};
    const MuscleView view(false, args);
    const QSizeF box = MuscleView::paintHolderBox(QSizeF(500, 500)).size();  // 265.625 x 500
    QImage image(box.toSize(), QImage::Format_ARGB32_Premultiplied);
    std::size_t points = 0;
    for (const MuscleLayerSpec &l : view.layers()) points += makeMusclePainter(l.painter, 0, {}, {})->outline().size();
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        for (const MuscleLayerSpec &l : view.layers()) {
            makeMusclePainter(l.painter, l.strokeWidth, l.strokeColor, l.color)->paint(p, box);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["steps"] = double(points);
}
BENCHMARK(BM_FrontFigure500)->Unit(benchmark::kMillisecond);

void BM_FiftyIcons(benchmark::State &state) {
    const SplitCategory groups[] = {SplitCategory::chest, SplitCategory::biceps, SplitCategory::quadriceps,
                                    SplitCategory::lats, SplitCategory::glutes, SplitCategory::cardio,
                                    SplitCategory::hamstrings, SplitCategory::abs, SplitCategory::triceps,
                                    SplitCategory::shoulders};
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            MuscleViewArgs args;
            args.primaryMuscles = {groups[i % std::size(groups)]};
            const MuscleView view(true, args);
            image.fill(Qt::transparent);
            QPainter p(&image);
            MuscleIconCanvas::paintTile(p, QSizeF(50, 50), view, 20);
            p.end();
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FiftyIcons)->Unit(benchmark::kMillisecond);

}  // namespace
