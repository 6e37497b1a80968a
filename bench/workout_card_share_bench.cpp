// Sharing the workout-completed view's cards: the capture of one 351 x 351
// card and its PNG encoding at a device pixel ratio of 3 (a phone's), and
// share-all end to end (five captures, the saves into the temporary folder
// and one share sheet, which records and answers at once) on the software
// scene graph. Figures only.

#include "core/blocking_wait.h"
#include "core/temporary_files.h"
#include "features/assistant/view/feed/input/workout_completed/workout_completed_model.h"
#include "platform/apple/haptics.h"
#include "platform/device/share_sheet.h"
#include "support/virtual_time.h"
#include "ui/icons/icon_fonts.h"
#include "ui/item_capture.h"
#include "services/share/share_helper.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <memory>

namespace {

using namespace korvella;
using namespace std::chrono_literals;

class RecordingSheet : public ShareSheet {
public:
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        files = request.files.size();
        co_return ShareResult{ShareResultStatus::success, QStringLiteral("bench")};
    }
    qsizetype files = 0;
};

// Five cards like the view's, in a phone-sized window.
struct Page {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QList<QQuickItem *> cards;

    Page() {
        window.resize(390, 844);
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
Column {
    spacing: 10
    Repeater {
        model: 5
        Rectangle {
            objectName: "card" + index
            required property int index
            width: 351; height: 351; radius: 20
            color: index % 2 ? "black" : "#25285A"
            Text { anchors.centerIn: parent; text: "12,345 kg Lifted!"; color: "white"; font.pixelSize: 24 }
            Rectangle { x: 20; y: 260; width: 311; height: 60; radius: 10; color: "#007AFF" }
        }
    }
})", QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        root->setParentItem(window.contentItem());
        for (QQuickItem *child : root->childItems())
            if (child->objectName().startsWith(QLatin1String("card"))) cards << child;
        window.show();
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        if (cards.size() != 5) qFatal("the benchmark's page has %d cards, not 5", int(cards.size()));
    }
};

Page *thePage = nullptr;

void BM_CaptureAndEncodeOneCard(benchmark::State &state) {
    QQuickItem *card = thePage->cards.front();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const std::optional<QByteArray> png = blockingWait(captureItemPng(card));
        bytes = png ? png->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = double(bytes);
    state.counters["dpr"] = thePage->window.effectiveDevicePixelRatio();
}
BENCHMARK(BM_CaptureAndEncodeOneCard)->Unit(benchmark::kMillisecond);

void BM_ShareAllCardsEndToEnd(benchmark::State &state) {
    test::VirtualTime time;
    test::ManualFrames frames;
    RecordingSheet sheet;
    ShareHelper::Options options;
    options.frames = &frames;
    options.scheduler = &time;
    ShareHelper helper(sheet, options);
    RecordingHaptics haptics;  // quiet: the app's haptics log each tap
    WorkoutCompletedModel::Services services;
    services.haptics = &haptics;
    services.share = &helper;
    services.scheduler = &time;
    services.frames = &frames;
    WorkoutCompletedModel model(nullptr, nullptr, std::move(services));
    const QVariantMap items{{QStringLiteral("workout"), QVariant::fromValue(thePage->cards[0])},
                            {QStringLiteral("weight_lifted"), QVariant::fromValue(thePage->cards[1])},
                            {QStringLiteral("personal_record"), QVariant::fromValue(thePage->cards[2])},
                            {QStringLiteral("main_equipment"), QVariant::fromValue(thePage->cards[3])},
                            {QStringLiteral("muscle_heatmap"), QVariant::fromValue(thePage->cards[4])}};
    for (auto _ : state) {
        bool ended = false;
        auto connection = QObject::connect(&model, &WorkoutCompletedModel::shareEnded, [&] { ended = true; });
        model.shareAll(items, thePage->cards[0]);
        // The waits of 200 ms per card pass on virtual time; the captures,
        // encodings and saves are real.
        while (!ended) {
            time.advance(200ms);
            frames.drawFrame();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QObject::disconnect(connection);
    }
    state.counters["files"] = double(sheet.files);
}
BENCHMARK(BM_ShareAllCardsEndToEnd)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "3");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    IconFonts::ensureLoaded();
    Page page;
    thePage = &page;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    thePage = nullptr;
    return 0;
}
