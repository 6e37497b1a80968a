// The camera layer: the stand-in's paths (no camera, a failing start, a
// failing capture, a fixture capture, the torch calls), the permission asked
// once for two requests, and the desktop's cameras as this machine has them.

#include "core/temporary_files.h"
#include "platform/device/desktop_camera.h"
#include "platform/device/device_permission.h"
#include "platform/device/microphone_permission.h"
#include "platform/device/scripted_camera.h"

#include "support/await_task.h"
#include "support/event_loop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <qcoro/qcorotimer.h>

namespace camera_test {

using korvella::CameraError;
using korvella::CameraFlashMode;
using korvella::CameraResolutionPreset;
using korvella::DevicePermission;
using korvella::ScriptedCameraProvider;
using korvella::test::awaitTask;

const korvella::CameraDescription kBack{QStringLiteral("back"), QStringLiteral("Back camera")};

// One back camera, with the script's other fields as `edit` sets them.
ScriptedCameraProvider::Script oneCamera(const std::function<void(ScriptedCameraProvider::Script &)> &edit = {}) {
    ScriptedCameraProvider::Script s;
    s.cameras = {kBack};
    if (edit) edit(s);
    return s;
}

TEST(ScriptedCamera, NoCameraFailingStartFailingCaptureAndAFixtureStill) {
    QTemporaryDir dir;
    const QString fixture = dir.filePath(QStringLiteral("plate.jpg"));
    QImage plate(320, 240, QImage::Format_RGB32);
    plate.fill(Qt::darkYellow);
    ASSERT_TRUE(plate.save(fixture));

    ScriptedCameraProvider none;
    EXPECT_TRUE(awaitTask(none.availableCameras()).empty());

    ScriptedCameraProvider failing(oneCamera([](auto &s) { s.startFailure = QStringLiteral("busy"); }));
    auto broken = failing.createController(kBack, CameraResolutionPreset::medium);
    EXPECT_THROW(awaitTask(broken->initialize()), CameraError);
    EXPECT_FALSE(broken->isInitialized());
    EXPECT_THROW(awaitTask(broken->takePicture()), CameraError) << "no still from a camera that did not start";

    ScriptedCameraProvider working(oneCamera([&](auto &s) { s.captureFailure = QStringLiteral("disk full"); s.fixturePhoto = fixture; }));
    auto camera = working.createController(awaitTask(working.availableCameras()).front(), CameraResolutionPreset::medium);
    awaitTask(camera->initialize());
    ASSERT_TRUE(camera->isInitialized());
    EXPECT_EQ(camera->previewSize(), QSize(640, 480));
    EXPECT_THROW(awaitTask(camera->takePicture()), CameraError);
    working.script().captureFailure.reset();
    const QString still = awaitTask(camera->takePicture());
    EXPECT_EQ(QFileInfo(still).absolutePath(), QFileInfo(korvella::appTemporaryFolder()).absoluteFilePath());
    EXPECT_EQ(QImage(still).size(), QSize(320, 240));
    const QString second = awaitTask(camera->takePicture());
    EXPECT_NE(second, still) << "each still is a new file";

    awaitTask(camera->setFlashMode(CameraFlashMode::off));
    awaitTask(camera->setFlashMode(CameraFlashMode::torch));
    working.script().flashFailure = QStringLiteral("no torch");
    EXPECT_THROW(awaitTask(camera->setFlashMode(CameraFlashMode::off)), CameraError);
    EXPECT_EQ(working.flashCalls(), (QStringList{QStringLiteral("off"), QStringLiteral("torch"), QStringLiteral("off")}));

    // A camera that goes away says so once, and stops.
    QSignalSpy failed(camera.get(), &korvella::CameraController::failed);
    working.failRunning(QStringLiteral("unplugged"));
    working.failRunning(QStringLiteral("unplugged"));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(camera->isInitialized());
    camera->release();
    camera.reset();
    EXPECT_EQ(working.releases(), 1) << "released once, not again by the destructor";
}

TEST(ScriptedCamera, AHeldStartWaitsForTheTest) {
    ScriptedCameraProvider cameras(oneCamera([](auto &s) { s.holdStart = true; }));
    auto camera = cameras.createController(kBack, CameraResolutionPreset::medium);
    auto start = camera->initialize();
    korvella::test::drainEventLoop();
    EXPECT_FALSE(start.isReady());
    EXPECT_FALSE(camera->isInitialized());
    cameras.finishStart();
    awaitTask(std::move(start));
    EXPECT_TRUE(camera->isInitialized());
}

QCoro::Task<bool> answerAfterATurn(bool granted, int *asked) {
    ++*asked;
    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    co_return granted;
}

TEST(CameraPermission, AskedOnceAcrossTwoRequestsAndKeptInTheDataFolder) {
    QTemporaryDir data;
    const QString file = QDir(data.path()).filePath(QLatin1String(korvella::kCameraPermissionFileName));
    for (const bool granted : {false, true}) {
        QFile::remove(file);
        int asked = 0;
        DevicePermission permission(file, [&asked, granted] { return answerAfterATurn(granted, &asked); });
        ScriptedCameraProvider cameras(oneCamera(), &permission);
        auto first = cameras.createController(kBack, CameraResolutionPreset::medium);
        auto second = cameras.createController(kBack, CameraResolutionPreset::high);
        auto a = first->initialize();
        auto b = second->initialize();
        if (granted) {
            awaitTask(std::move(a));
            awaitTask(std::move(b));
        } else {
            EXPECT_THROW(awaitTask(std::move(a)), CameraError);
            EXPECT_THROW(awaitTask(std::move(b)), CameraError);
        }
        EXPECT_EQ(asked, 1) << "two requests, one question";
        EXPECT_EQ(first->isInitialized(), granted);
        // Another start, even by a new permission over the same file, reads the kept answer.
        DevicePermission later(file, [&asked] { return answerAfterATurn(true, &asked); });
        EXPECT_EQ(awaitTask(later.request()), granted);
        EXPECT_EQ(asked, 1);
    }
    // The microphone's answer is the same kind of record, in its own file.
    EXPECT_STRNE(korvella::kMicrophonePermissionFileName, korvella::kCameraPermissionFileName);
}

TEST(DesktopCamera, ListsThisMachinesCamerasAndOpensNoneThatIsMissing) {
    korvella::DesktopCameraProvider cameras(nullptr);
    const auto listed = awaitTask(cameras.availableCameras());
    EXPECT_THROW(cameras.createController({QStringLiteral("no-such-camera"), QStringLiteral("Ghost")},
                                          CameraResolutionPreset::medium),
                 CameraError);
    if (listed.empty()) GTEST_SKIP() << "this machine has no camera: the layer says so by listing none";
    auto camera = cameras.createController(listed.front(), CameraResolutionPreset::low);
    EXPECT_FALSE(camera->isInitialized());
    EXPECT_THROW(awaitTask(camera->takePicture()), CameraError) << "nothing before initialize";
}

}  // namespace camera_test
