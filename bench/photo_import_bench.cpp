// The batch import of 20 generated 12 MP JPEGs (4000 x 3000) through its page,
// drawn offscreen: the process's peak resident memory once the grid shows
// them (its tiles decoded at tile size) and again after the import (one
// photo processed and stored at a time), the pixels the grid holds decoded,
// and the UI thread's longest stall during the import, measured by a 1 ms
// timer (goal: within one 16.7 ms frame).

#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_import_model.h"
#include "platform/apple/haptics.h"
#include "platform/device/scripted_photo_picker.h"
#include "shell/startup/korvella_app.h"

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace korvella;

namespace {

constexpr int kFiles = 20;

QString writeJpeg(const QString &path, int seed) {
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 200, 160));
    gradient.setColorAt(1, Qt::darkCyan);
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 200; ++i) painter.drawLine(i * 20, 0, 4000 - i * 13, 3000);
    painter.end();
    image.save(path, "JPEG", 92);
    return path;
}

qint64 statusKb(const char *key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key)) return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The Image items under `root` that hold a decoded picture, and their pixels.
std::pair<int, qint64> decoded(QQuickItem *root) {
    int images = 0;
    qint64 pixels = 0;
    QList<QQuickItem *> stack{root};
    while (!stack.isEmpty()) {
        QQuickItem *i = stack.takeLast();
        stack.append(i->childItems());
        if (!i->inherits("QQuickImage") || i->property("status").toInt() != 1) continue;  // Image.Ready
        const QSize size = i->property("implicitWidth").toInt() > 0
                               ? QSize(i->property("implicitWidth").toInt(), i->property("implicitHeight").toInt())
                               : QSize();
        ++images;
        pixels += qint64(size.width()) * size.height();
    }
    return {images, pixels};
}

int tiles(QQuickItem *root) {
    int count = 0;
    QList<QQuickItem *> stack{root};
    while (!stack.isEmpty()) {
        QQuickItem *i = stack.takeLast();
        stack.append(i->childItems());
        if (i->objectName().startsWith(QLatin1String("importTile_")) && i->isVisible()) ++count;
    }
    return count;
}

void frame(QQuickWindow &window) {
    QCoreApplication::processEvents();
    window.grabWindow();
}

void BM_ImportTwenty12MP(benchmark::State &state) {
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < kFiles; ++i) files << writeJpeg(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), i);
    const qint64 baselineKb = statusKb("VmRSS:");
    for (auto _ : state) {
        test::HeldBody body;
        BodyPhotosCubit cubit(body);
        RecordingHaptics haptics;
        ScriptedPhotoPicker picker;
        picker.answerWithOriginals(files);
        bool closed = false;
        auto *model = new PhotoBatchImportModel({.photos = &cubit,
                                                 .haptics = &haptics,
                                                 .picker = &picker,
                                                 .close = [&closed] { closed = true; }});
        QQmlEngine engine;
        prepareEngine(engine);
        QQuickWindow window;
        window.resize(390, 844);
        window.show();
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/photos/import/PhotoBatchImportPage.qml")));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)}})));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        root->setSize(QSizeF(390, 844));
        root->setParentItem(window.contentItem());
        // The grid shows its tiles, each decoded.
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            frame(window);
            const int made = tiles(root.get());
            if (made > 0 && decoded(root.get()).first >= made) break;
        }
        const auto held = decoded(root.get());
        state.counters["grid_tiles_shown"] = tiles(root.get());
        state.counters["grid_decoded_mpixels"] = double(held.second) / 1e6;
        state.counters["grid_peak_rss_MB"] = double(statusKb("VmHWM:")) / 1024.0;
        state.counters["grid_rss_over_start_MB"] = double(statusKb("VmRSS:") - baselineKb) / 1024.0;

        // The import, with the UI thread's stalls.
        qint64 longestStallMs = 0;
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] { longestStallMs = std::max(longestStallMs, sinceTick.restart()); });
        ticker.start();
        sinceTick.restart();
        QElapsedTimer took;
        took.start();
        model->saveAll();
        QDeadlineTimer saving(600000);
        while (!closed && !saving.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ticker.stop();
        state.counters["import_ms"] = double(took.elapsed());
        state.counters["import_peak_rss_MB"] = double(statusKb("VmHWM:")) / 1024.0;
        state.counters["ui_longest_stall_ms"] = double(longestStallMs);
        state.counters["photos_stored"] = double(body.photoList.size());
        root.reset();
        model->pageClosed();
        QCoreApplication::processEvents();
        cubit.close();
    }
}
BENCHMARK(BM_ImportTwenty12MP)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
