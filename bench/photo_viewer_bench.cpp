// The photo viewer, the editor and the annotation.
//
// AnnotationFrame: one frame of the annotation layer while drawing, with 200
// finished strokes of 100 points (kept drawn by the layer's cache) and a
// stroke in progress, at pixel ratio 3 over a 390 x 600 area (goal: within
// one 16.7 ms frame); first_frame_ms draws all finished strokes (the first
// frame, or after an undo), stroke_end_frame_ms is the frame after a stroke
// ends, which adds only that stroke to the layer.
//
// EditSave12MP: the editor's save of a 12 MP photo (4000 x 3000 JPEG, one
// quarter turn, PNG written through a save file) on its worker, awaited on
// the UI thread's event loop: wall time, and the UI thread's longest stall
// meanwhile, measured by a 1 ms timer.
//
// ViewerSwipe50: the viewer page swiped through 50 photos of 12 MP, waiting
// for each page's image: the process's peak resident memory and the
// resident memory at the end, which stay bounded because only the page on
// screen and its neighbours are decoded, at most at the screen size times
// the zoom limit.

#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_annotation_model.h"
#include "features/body/cubit/photos/photo_edit_model.h"
#include "features/body/cubit/photos/photo_viewer_model.h"
#include "features/body/view/photos/progress_photo_images.h"
#include "platform/apple/haptics.h"
#include "platform/device/documents_folder.h"
#include "shell/startup/korvella_app.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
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
#include <QUuid>

#include <algorithm>
#include <cmath>

using namespace korvella;

namespace {

QByteArray jpeg12MP() {
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, Qt::darkRed);
    gradient.setColorAt(1, Qt::darkCyan);
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 200; ++i) painter.drawLine(i * 20, 0, 4000 - i * 13, 3000);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    return bytes;
}

qint64 statusKb(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key(field);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void BM_AnnotationFrame(benchmark::State &state) {
    AnnotationModel model(ProgressPhoto::create(QDateTime::currentDateTime(), QString(), PhotoPose::front), {});
    for (int s = 0; s < 200; ++s) {
        model.selectColor(s % 5);
        model.setCurrentWidth(1 + s % 10);
        model.dragStarted(10, 10 + s * 2.9);
        for (int p = 1; p < 100; ++p) model.dragMoved(10 + p * 3.7, 10 + s * 2.9 + std::sin(p * 0.3) * 20);
        model.dragEnded();
    }
    model.dragStarted(5, 5);
    for (int p = 1; p < 100; ++p) model.dragMoved(5 + p * 3.8, 5 + p * 5.9);
    QImage frame(1170, 1800, QImage::Format_ARGB32_Premultiplied);
    AnnotationStrokeCache cache;
    QElapsedTimer cold;
    cold.start();
    {
        QPainter painter(&frame);
        painter.scale(3, 3);
        cache.paint(painter, model, frame.size(), 3);
    }
    state.counters["first_frame_ms"] = double(cold.nsecsElapsed()) / 1e6;  // all 200 strokes drawn once
    // The frame after a stroke ends: that stroke alone joins the layer.
    model.dragEnded();
    model.dragStarted(5, 5);
    for (int p = 1; p < 100; ++p) model.dragMoved(5 + p * 3.8, 5 + p * 5.9);
    cold.restart();
    {
        QPainter painter(&frame);
        painter.scale(3, 3);
        cache.paint(painter, model, frame.size(), 3);
    }
    state.counters["stroke_end_frame_ms"] = double(cold.nsecsElapsed()) / 1e6;
    for (auto _ : state) {
        // A frame while drawing: the stroke in progress grew by one point.
        model.dragMoved(200, 300);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.scale(3, 3);
        cache.paint(painter, model, frame.size(), 3);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_AnnotationFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditSave12MP(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    const QByteArray source = jpeg12MP();
    RecordingHaptics haptics;
    qint64 longestStallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(source);
        }
        PhotoEditModel::Services s;
        s.haptics = &haptics;
        s.checkedFile = [path](const ProgressPhoto &) -> std::optional<QString> { return path; };
        PhotoEditModel model(ProgressPhoto::create(QDateTime::currentDateTime(), path, PhotoPose::front), std::move(s));
        model.tapTool(PhotoEditModel::rotateRightTool);
        state.ResumeTiming();
        QEventLoop loop;
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] { longestStallMs = std::max(longestStallMs, sinceTick.restart()); });
        QObject::connect(&model, &PhotoEditModel::saveFinished, &loop, &QEventLoop::quit);
        ticker.start();
        model.save();
        loop.exec();
        ticker.stop();
    }
    state.counters["ui_longest_stall_ms"] = double(longestStallMs);
}
BENCHMARK(BM_EditSave12MP)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ViewerSwipe50(benchmark::State &state) {
    QTemporaryDir dir;
    auto folder = std::make_shared<DocumentsFolder>(dir.filePath(QStringLiteral("documents")));
    QDir().mkpath(folder->progressPhotosPath());
    auto body = std::make_shared<test::HeldBody>();
    const QByteArray bytes = jpeg12MP();
    std::vector<ProgressPhoto> photos;
    for (int i = 0; i < 50; ++i) {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString path = folder->progressPhotosPath() + QLatin1Char('/') + id + QStringLiteral(".jpg");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        ProgressPhoto photo = ProgressPhoto::create(QDateTime::currentDateTime().addDays(-i), path, PhotoPose::front);
        photo.id = id;
        photos.push_back(photo);
    }
    body->photoList = photos;
    const qint64 before = statusKb("VmRSS:");
    for (auto _ : state) {
        QQmlEngine engine;
        prepareEngine(engine);
        engine.addImageProvider(QLatin1String(kProgressPhotoImageProvider), new ProgressPhotoImageProvider(body, folder));
        BodyPhotosCubit cubit(*body);
        RecordingHaptics haptics;
        PhotoViewerModel::Services s;
        s.haptics = &haptics;
        PhotoViewerModel model(photos.front(), photos, &cubit, std::move(s));
        QQuickWindow window;
        window.resize(390, 844);
        QQmlComponent c(&engine, QUrl(QStringLiteral(
                                     "qrc:/qt/qml/Korvella/features/body/view/photos/viewer/PhotoViewerPage.qml")));
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(
            c.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}})));
        if (!page) {
            state.SkipWithError(c.errorString().toStdString().c_str());
            return;
        }
        page->setParentItem(window.contentItem());
        page->setSize(QSizeF(390, 844));
        window.show();
        for (int i = 0; i < 50; ++i) {
            model.setCurrentIndex(i);
            QDeadlineTimer deadline(20000);
            // The page on screen shows its decoded image (delegates are found
            // through the visual tree).
            const auto ready = [&] {
                QList<QQuickItem *> items{page.get()};
                while (!items.isEmpty()) {
                    QQuickItem *item = items.takeLast();
                    items.append(item->childItems());
                    if (item->objectName() != QLatin1String("photoViewerImage")) continue;
                    const double x = item->mapToScene(QPointF(1, 1)).x();
                    if (x >= 0 && x < 390 && item->property("status").toInt() == 1) return true;
                }
                return false;
            };
            while (!ready() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        state.counters["rss_after_MB"] = double(statusKb("VmRSS:")) / 1024.0;
        cubit.close();
    }
    state.counters["rss_before_MB"] = double(before) / 1024.0;
    state.counters["peak_rss_MB"] = double(statusKb("VmHWM:")) / 1024.0;
}
BENCHMARK(BM_ViewerSwipe50)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
