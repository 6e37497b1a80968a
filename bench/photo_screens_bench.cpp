// The photos tab and the timelapse over real photo files, offscreen.
//
// TabFirstFrame: the tab over 200 photos (600 x 800 JPEGs in a documents
// folder, shown through the progress photo image provider): the time from
// making the page's holders to the first frame, and to the frame where every
// visible tile is decoded; then the decoded pixels: the tiles ask the
// provider for their own size, so the decoded pixels follow the visible
// tiles (about one tile's pixels each), not the photos.
//
// TimelapseFrames: the timelapse over 300 photos, stepping from photo to
// photo: the time of the frame that shows a change of photo (goal: one
// 16.7 ms frame) and the decoded images held meanwhile (only the shown and
// the previous photo's image).

#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photos_tab_model.h"
#include "features/body/cubit/photos/timelapse_controller.h"
#include "features/body/domain/generated_progress_photos.h"
#include "features/body/view/photos/progress_photo_images.h"
#include "platform/apple/haptics.h"
#include "platform/device/documents_folder.h"
#include "shell/startup/korvella_app.h"

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>
#include <stdexcept>

using namespace korvella;

namespace {

// The photo files and the service holding them.
struct Photos {
    explicit Photos(int count) {
        folder = std::make_shared<DocumentsFolder>(dir.path());
        QDir().mkpath(folder->progressPhotosPath());
        body = std::make_shared<test::HeldBody>();
        const QDateTime now = QDateTime::currentDateTime();
        const std::array<PhotoPose, 4> poses{PhotoPose::front, PhotoPose::side, PhotoPose::back, PhotoPose::face};
        for (int i = 0; i < count; ++i) {
            const PhotoPose pose = poses[std::size_t(i) % 4];
            const QString path = QDir(folder->progressPhotosPath())
                                     .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg"));
            if (!generated_photos::picture(pose, now.addDays(-i)).save(path, "JPEG", 80))
                throw std::runtime_error("a photo file cannot be written");
            if (!folder->progressPhotoFile(path)) throw std::runtime_error("the photo check refuses a bench photo");
            body->photoList.push_back(ProgressPhoto::create(now.addDays(-i), path, pose));
        }
    }
    void install(QQmlEngine &engine) const {
        engine.addImageProvider(QLatin1String(kProgressPhotoImageProvider), new ProgressPhotoImageProvider(body, folder));
    }
    QTemporaryDir dir;
    std::shared_ptr<DocumentsFolder> folder;
    std::shared_ptr<test::HeldBody> body;
};

// The tiles' images under `root` (in the visual tree).
int tileImages(QQuickItem *root) {
    int count = 0;
    QList<QQuickItem *> stack{root};
    while (!stack.isEmpty()) {
        QQuickItem *i = stack.takeLast();
        stack.append(i->childItems());
        if (i->objectName() == QLatin1String("photoTileImage") && i->isVisible()) ++count;
    }
    return count;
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
        const QSizeF size = i->property("sourceSize").toSizeF();
        ++images;
        pixels += qint64(size.width()) * qint64(size.height());
    }
    return {images, pixels};
}

void frame(QQuickWindow &window) {
    QCoreApplication::processEvents();
    window.grabWindow();
}

void BM_TabFirstFrame(benchmark::State &state) {
    Photos photos(200);
    double firstMs = 0, decodedMs = 0;
    std::pair<int, qint64> held{0, 0};
    int runs = 0;
    for (auto _ : state) {
        QQmlEngine engine;
        prepareEngine(engine);
        photos.install(engine);
        QQuickWindow window;
        window.resize(390, 844);
        window.show();
        RecordingHaptics haptics;
        QElapsedTimer timer;
        timer.start();
        BodyPhotosCubit cubit(*photos.body);
        PhotosTabModel model(cubit, {.haptics = &haptics});
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/photos/BodyPhotosPage.qml")));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}})));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        root->setSize(QSizeF(390, 844));
        root->setParentItem(window.contentItem());
        frame(window);
        firstMs += timer.nsecsElapsed() / 1e6;
        // Every tile the grid made is decoded.
        QDeadlineTimer deadline(20000);
        int tiles = 0;
        while (!deadline.hasExpired()) {
            frame(window);
            tiles = tileImages(root.get());
            if (tiles > 0 && decoded(root.get()).first >= tiles) break;
        }
        decodedMs += timer.nsecsElapsed() / 1e6;
        held = decoded(root.get());
        state.counters["tiles_made"] = tiles;
        ++runs;
        cubit.close();
    }
    state.counters["first_frame_ms"] = runs ? firstMs / runs : 0;
    state.counters["all_tiles_decoded_ms"] = runs ? decodedMs / runs : 0;
    state.counters["decoded_images"] = held.first;
    state.counters["decoded_mpixels"] = double(held.second) / 1e6;
    state.counters["photos_mpixels_full_size"] = 200 * 600.0 * 800.0 / 1e6;
}
BENCHMARK(BM_TabFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_TimelapseFrames(benchmark::State &state) {
    Photos photos(300);
    QQmlEngine engine;
    prepareEngine(engine);
    photos.install(engine);
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    std::vector<ProgressPhoto> list(photos.body->photoList.rbegin(), photos.body->photoList.rend());
    TimelapseController controller(list, {});
    controller.togglePlay();  // stepped by hand below
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/photos/PhotoTimelapsePage.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(&controller)}})));
    if (!root) throw std::runtime_error(component.errorString().toStdString());
    root->setSize(QSizeF(390, 844));
    root->setParentItem(window.contentItem());
    frame(window);
    double total = 0, worst = 0;
    int frames = 0, mostHeld = 0;
    int index = 0;
    for (auto _ : state) {
        index = (index + 1) % controller.photoCount();
        QElapsedTimer timer;
        timer.start();
        controller.sliderMoved(index);
        frame(window);
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
        // The new photo's decode lands (on a worker; bounded for a photo that never decodes).
        QDeadlineTimer landed(2000);
        do {
            frame(window);
        } while (decoded(root.get()).first == 0 && !landed.hasExpired());
        for (int i = 0; i < 3; ++i) frame(window);
        const int held = decoded(root.get()).first;
        if (held == 0) state.SkipWithError("the shown photo did not decode");
        mostHeld = std::max(mostHeld, held);
    }
    state.counters["change_frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["change_frame_ms_worst"] = worst;
    state.counters["decoded_images_held_most"] = mostHeld;
}
BENCHMARK(BM_TimelapseFrames)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
