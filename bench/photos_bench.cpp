// Progress photos.
//
// ProcessPhoto: PhotoDateExtractor::processPhoto on a generated 12 MP JPEG
// (4000 x 3000, with EXIF dates), awaited on the UI thread's event loop: wall
// time per photo, the process's peak resident memory after the runs, and the
// UI thread's longest stall meanwhile, measured by a 1 ms timer (goal: within
// one 16.7 ms frame).
//
// Refresh: one notification of the body tracking service as the photos
// holder takes it (the state, the file revisions and both list models) over
// 1,000 photos.
//
// LibrarySizes: the desktop library's scan of 500 pictures, each size read
// from the file's header only.

#include "core/async.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/domain/photo_date_extractor.h"
#include "platform/device/desktop_photo_library.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

using namespace korvella;

namespace {

QByteArray jpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, Qt::darkRed);
    gradient.setColorAt(1, Qt::darkCyan);
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 200; ++i) painter.drawLine(i * 20, 0, width - i * 13, height);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    return bytes;
}

qint64 peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void BM_ProcessPhoto12MP(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("source.jpg"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(jpeg(4000, 3000));
    }
    PhotoDateExtractor extractor;
    qint64 longestStallMs = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestStallMs = std::max(longestStallMs, sinceTick.restart());
        });
        ticker.start();
        bool done = false;
        ProcessedPhoto result;
        runDetached([&]() -> QCoro::Task<void> {
            result = co_await extractor.processPhoto(path);
            done = true;
            loop.quit();
        });
        if (!done) loop.exec();
        ticker.stop();
        QFile::remove(result.file);
    }
    state.counters["peak_rss_MB"] = double(peakResidentKb()) / 1024.0;
    state.counters["ui_longest_stall_ms"] = double(longestStallMs);
}
BENCHMARK(BM_ProcessPhoto12MP)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_HolderRefresh(benchmark::State &state) {
    test::HeldBody body;
    const QDateTime day(QDate(2025, 3, 20), QTime(10, 0));
    for (int i = 0; i < int(state.range(0)); ++i) body.photo(PhotoPose(i % 4), day.addDays(-i));
    BodyPhotosCubit holder(body);
    holder.setFilter(PhotoPose::side);
    for (auto _ : state) {
        ++body.photoRevision;  // as after a change in place
        Q_EMIT body.changed(QString());
        benchmark::DoNotOptimize(holder.state());
    }
}
BENCHMARK(BM_HolderRefresh)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LibrarySizes(benchmark::State &state) {
    QTemporaryDir dir;
    const QByteArray bytes = jpeg(1600, 1200);
    for (int i = 0; i < 500; ++i) {
        QFile file(dir.filePath(QStringLiteral("p%1.jpg").arg(i)));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    for (auto _ : state) {
        const auto scan = DesktopPhotoLibrary::scanFolder(dir.path());
        benchmark::DoNotOptimize(scan);
    }
}
BENCHMARK(BM_LibrarySizes)->Unit(benchmark::kMillisecond);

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
