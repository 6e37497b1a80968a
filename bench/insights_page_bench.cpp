// The charts tab over a seeded history of 1,000 sessions of 8 logs
// (analysis_world.h), offscreen: from `selectRange` to the first frame that
// shows its five chart cards with every chart loaded, for the week and the
// year, with the data analysis caches emptied before each run (outside the
// timing). Goal: the week within 100 ms.

#include "analysis_world.h"

#include "features/insights/cubit/insights_charts_cubit.h"
#include "features/insights/view/chart_card_model.h"
#include "features/insights/view/chart_card_source.h"
#include "platform/apple/haptics.h"
#include "support/virtual_time.h"
#include "ui/icons/icon_fonts.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

using namespace korvella;

namespace {

struct Tab {
    explicit Tab(bench::World &w) : world(w), time(w.now) {
        ChartCardSource::Services s;
        s.card.share.haptics = &haptics;
        s.card.charts.dataAnalysis = w.analysis.get();
        s.card.charts.generator = w.generator.get();
        s.card.charts.frames = &frames;
        s.card.charts.random = &random;
        s.card.charts.currentUser = [&w] { return w.user.user; };
        s.card.appLocale = [] { return QStringLiteral("en_US"); };
        cards = std::make_unique<ChartCardSource>(std::move(s));
        cubit = std::make_unique<InsightsChartsCubit>(InsightsChartsCubit::Services{
            .dataAnalysis = *w.analysis, .clock = time, .chartCards = cards.get(), .openRangeOptions = nullptr});
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/insights/view/ChartsPage.qml")));
        root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("cubit"), QVariant::fromValue(cubit.get())}})));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        // Tall enough for all five cards at once.
        window.resize(390, 2400);
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        window.show();
    }
    ~Tab() {
        root.reset();
        cubit->close();
    }
    bool allLoaded() const {
        ChartCardListModel *rows = cubit->charts();
        if (rows->rowCount() != 5) return false;
        for (int r = 0; r < rows->rowCount(); ++r) {
            auto *card = qobject_cast<ChartCardModel *>(rows->cardAt(r));
            if (!card || !card->insightChart() || !card->insightChart()->loaded()) return false;
        }
        return true;
    }
    // Turns the event loop until a frame is drawn with every chart loaded.
    bool waitForLoadedFrame() {
        bool shown = false;
        auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { shown = allLoaded(); });
        QElapsedTimer guard;
        guard.start();
        while (!shown && guard.elapsed() < 20000) {
            window.update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QObject::disconnect(connection);
        return shown;
    }

    bench::World &world;
    test::VirtualTime time;
    QtFrameScheduler frames;
    SeededRandom random{11};
    RecordingHaptics haptics;
    std::unique_ptr<ChartCardSource> cards;
    std::unique_ptr<InsightsChartsCubit> cubit;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

void selectThenFirstFrame(benchmark::State &state, ChartRangePreset preset) {
    Tab tab(bench::world(1000));
    const ChartRange target(preset);
    const ChartRange other(preset == ChartRangePreset::week ? ChartRangePreset::month : ChartRangePreset::week);
    for (auto _ : state) {
        state.PauseTiming();
        // Empty caches, then another range shown and drawn.
        Q_EMIT tab.world.store->changed(QString());
        tab.cubit->selectRange(other);
        if (!tab.waitForLoadedFrame()) state.SkipWithError("the other range never drew");
        state.ResumeTiming();
        tab.cubit->selectRange(target);
        if (!tab.waitForLoadedFrame()) state.SkipWithError("no frame with five loaded cards");
    }
    state.counters["sessions"] = double(tab.cubit->sessionCount());
}

void BM_SelectRangeWeek(benchmark::State &s) { selectThenFirstFrame(s, ChartRangePreset::week); }
void BM_SelectRangeYear(benchmark::State &s) { selectThenFirstFrame(s, ChartRangePreset::year); }

}  // namespace

BENCHMARK(BM_SelectRangeWeek)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SelectRangeYear)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    IconFonts::ensureLoaded();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench::worlds.clear();
    benchmark::Shutdown();
    return 0;
}
