// The food camera: starting the camera or showing the unavailable panel, the
// shutter, the library pick, the torch, the demo's sample, the box's height,
// and the views headless.

#include "core/temporary_files.h"
#include "features/assistant/view/food_camera/nutrition_camera_model.h"
#include "platform/apple/haptics.h"
#include "platform/device/device_permission.h"
#include "platform/device/scripted_camera.h"
#include "platform/device/scripted_photo_picker.h"

#include "core/korvella_logger.h"
#include "support/event_loop.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <qcoro/qcorotask.h>

namespace nutrition_camera_test {

using korvella::CameraDescription;
using korvella::EKorvellaLoggerLevels;
using korvella::HapticImpact;
using korvella::KorvellaLogger;
using korvella::LogEntry;
using korvella::NutritionCameraModel;
using korvella::RecordingHaptics;
using korvella::ScriptedCameraProvider;
using korvella::ScriptedPhotoPicker;
using korvella::test::ManualFrames;
using korvella::test::NotifyChecker;
using korvella::test::settleEventLoop;
using korvella::test::ViewHarness;
using korvella::test::VirtualTime;

const CameraDescription kBack{QStringLiteral("back"), QStringLiteral("Back camera")};

// One back camera, with the script's other fields as `edit` sets them.
ScriptedCameraProvider::Script oneCamera(const std::function<void(ScriptedCameraProvider::Script &)> &edit = {}) {
    ScriptedCameraProvider::Script s;
    s.cameras = {kBack};
    if (edit) edit(s);
    return s;
}

struct Submitted {
    QString photo;
    std::optional<QString> text;
    bool isAudio = true;
};

// A model over the stand-ins, with what it logs and hands on.
struct Fixture {
    Fixture() : Fixture(ScriptedCameraProvider::Script{}) {}
    explicit Fixture(ScriptedCameraProvider::Script script, bool demo = false,
                     korvella::DevicePermission *permission = nullptr)
        : cameras(std::move(script), permission) {
        QImage plate(400, 300, QImage::Format_RGB32);
        plate.fill(QColor(0xC0, 0x60, 0x30));
        fixture = dir.filePath(QStringLiteral("plate.jpg"));
        plate.save(fixture);
        cameras.script().fixturePhoto = fixture;
        KorvellaLogger::setSink([this](const LogEntry &e) { logs.push_back(e); });
        model = std::make_unique<NutritionCameraModel>(
            NutritionCameraModel::Services{&cameras, &picker, &haptics, &time, &frames}, demo,
            [this](const QString &photo, const std::optional<QString> &text, bool isAudio) {
                submitted.push_back({photo, text, isAudio});
            });
        model->setSpace(390, 844, -1);
    }
    ~Fixture() { KorvellaLogger::setSink(nullptr); }

    // Shows the view and draws its first frame.
    void show() {
        model->viewShown();
        frames.drawFrame();
        settle();
    }
    void settle() { korvella::test::drainEventLoop(10); }
    bool logged(const QString &text, EKorvellaLoggerLevels level) const {
        return std::any_of(logs.begin(), logs.end(), [&](const LogEntry &e) { return e.message.startsWith(text) && e.level == level; });
    }
    bool waitForSubmission(std::size_t count = 1) {
        return settleEventLoop([&] { return submitted.size() >= count; }, 5000);
    }

    QTemporaryDir dir;
    QString fixture;
    ScriptedCameraProvider cameras;
    ScriptedPhotoPicker picker;
    RecordingHaptics haptics;
    VirtualTime time;
    ManualFrames frames;
    std::vector<LogEntry> logs;
    std::vector<Submitted> submitted;
    std::unique_ptr<NutritionCameraModel> model;
};

QCoro::Task<bool> refuse() { co_return false; }

TEST(NutritionCamera, WithoutAWorkingCameraTheLibraryPhotoIsSubmittedUnderTheOverlay) {
    QTemporaryDir data;
    korvella::DevicePermission denied(data.filePath(QStringLiteral("camera_permission.json")), [] { return refuse(); });
    struct Case {
        const char *name;
        ScriptedCameraProvider::Script script;
        korvella::DevicePermission *permission;
        QString logLine;
        EKorvellaLoggerLevels level;
    };
    const Case cases[] = {
        {"no camera", {}, nullptr, QStringLiteral("No cameras available"), EKorvellaLoggerLevels::info},
        {"permission denied", oneCamera(), &denied, QStringLiteral("the camera permission was denied"),
         EKorvellaLoggerLevels::error},
        {"start fails", oneCamera([](auto &s) { s.startFailure = QStringLiteral("device busy"); }), nullptr,
         QStringLiteral("device busy"), EKorvellaLoggerLevels::error},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.script, false, c.permission);
        EXPECT_EQ(f.model->boxContent(), QStringLiteral("starting"));
        f.show();
        EXPECT_EQ(f.model->boxContent(), QStringLiteral("unavailable"));
        EXPECT_TRUE(f.model->unavailable());
        EXPECT_TRUE(f.logged(c.logLine, c.level));
        EXPECT_FALSE(f.model->torchEnabled());
        // The panel's button (or the shutter) picks from the library.
        f.picker.answerWithImage(f.fixture);
        f.model->tapShutter();
        ASSERT_TRUE(f.waitForSubmission());
        ASSERT_EQ(f.picker.requests().size(), 1u);
        EXPECT_EQ(f.picker.requests()[0].maxWidth, 1024);
        EXPECT_EQ(f.picker.requests()[0].maxHeight, 1024);
        EXPECT_EQ(f.picker.requests()[0].quality, 50);
        const Submitted &s = f.submitted.front();
        EXPECT_EQ(QFileInfo(s.photo).absolutePath(), QFileInfo(korvella::appTemporaryFolder()).absoluteFilePath());
        EXPECT_FALSE(s.text.has_value());
        EXPECT_FALSE(s.isAudio);
        EXPECT_EQ(f.model->photo(), s.photo);
        EXPECT_TRUE(f.model->analysing());
        EXPECT_TRUE(f.model->overlayVisible());
        EXPECT_EQ(f.model->controls(), QStringLiteral("analysing"));
        EXPECT_FALSE(f.model->picking());
        // Nothing more goes out.
        f.model->pickFromLibrary();
        f.model->tapShutter();
        f.settle();
        EXPECT_EQ(f.submitted.size(), 1u);
    }
}

TEST(NutritionCamera, TheShutterWhileTheCameraStartsOpensTheLibrary) {
    Fixture f(oneCamera([](auto &s) { s.holdStart = true; }));
    f.show();
    EXPECT_EQ(f.model->boxContent(), QStringLiteral("starting"));
    f.picker.answerWithCancel();
    f.model->tapShutter();
    f.settle();
    EXPECT_EQ(f.picker.requests().size(), 1u) << "the library, not the camera";
    EXPECT_FALSE(f.cameras.calls().contains(QStringLiteral("capture")));
    f.cameras.finishStart();
    f.settle();
    EXPECT_EQ(f.model->boxContent(), QStringLiteral("preview"));
    EXPECT_EQ(f.cameras.flashCalls(), QStringList{QStringLiteral("off")}) << "opened with the flash off";
    EXPECT_TRUE(f.cameras.calls().contains(QStringLiteral("open back 1"))) << "the first camera at the medium preset";
}

TEST(NutritionCamera, ACancelledPickChangesNothingAndOnlyOnePickRunsAtATime) {
    Fixture f;
    f.show();
    f.picker.answerWithCancel(true);
    f.model->pickFromLibrary();
    f.settle();
    EXPECT_TRUE(f.model->picking());
    f.model->pickFromLibrary();  // ignored while one runs
    f.model->tapShutter();
    f.settle();
    EXPECT_EQ(f.picker.requests().size(), 1u);
    f.picker.release();
    ASSERT_TRUE(settleEventLoop([&] { return !f.model->picking(); }));
    EXPECT_TRUE(f.model->photo().isEmpty());
    EXPECT_EQ(f.model->controls(), QStringLiteral("capture"));
    // A failed pick logs its line; another pick can start after either.
    f.picker.answerWithError(QStringLiteral("library locked"));
    f.model->pickFromLibrary();
    ASSERT_TRUE(settleEventLoop([&] { return f.logged(QStringLiteral("pickImage failed: library locked"), EKorvellaLoggerLevels::verbose); }));
    EXPECT_FALSE(f.model->picking());
    f.picker.answerWithImage(f.fixture);
    f.model->pickFromLibrary();
    ASSERT_TRUE(f.waitForSubmission());
    EXPECT_EQ(f.picker.requests().size(), 3u);
}

TEST(NutritionCamera, ACapturedStillIsSubmittedAndAFailedOneLeavesTheControlsReady) {
    Fixture f(oneCamera([](auto &s) { s.captureFailure = QStringLiteral("disk full"); }));
    f.show();
    ASSERT_EQ(f.model->boxContent(), QStringLiteral("preview"));
    f.model->tapShutter();
    ASSERT_TRUE(settleEventLoop([&] { return f.logged(QStringLiteral("Error taking picture: disk full"), EKorvellaLoggerLevels::verbose); }));
    EXPECT_EQ(f.model->controls(), QStringLiteral("capture"));
    EXPECT_FALSE(f.model->capturing());
    EXPECT_TRUE(f.model->hintVisible());
    EXPECT_EQ(f.model->boxContent(), QStringLiteral("preview"));
    EXPECT_TRUE(f.submitted.empty());
    EXPECT_EQ(f.haptics.count(HapticImpact::Medium), 1);
    f.cameras.script().captureFailure.reset();
    f.model->tapShutter();
    ASSERT_TRUE(f.waitForSubmission());
    EXPECT_EQ(f.haptics.count(HapticImpact::Medium), 2);
    EXPECT_EQ(f.submitted.front().photo, f.cameras.captures().front());
    EXPECT_EQ(QFileInfo(f.submitted.front().photo).absolutePath(),
              QFileInfo(korvella::appTemporaryFolder()).absoluteFilePath());
    EXPECT_EQ(f.model->boxContent(), QStringLiteral("photo"));
    // Closing releases the camera.
    f.model->viewClosed();
    EXPECT_EQ(f.cameras.releases(), 1);
}

TEST(NutritionCamera, TheTorchWorksOnlyOnARunningCameraAndItsIconFollowsTheSwitch) {
    Fixture f(oneCamera([](auto &s) { s.holdStart = true; }));
    f.show();
    f.model->toggleTorch();  // not started yet
    f.settle();
    EXPECT_FALSE(f.model->torchOn());
    EXPECT_TRUE(f.cameras.flashCalls().isEmpty());
    f.cameras.finishStart();
    f.settle();
    const QString plain = f.model->torchGlyph().glyph;
    NotifyChecker checker(f.model.get());
    f.model->toggleTorch();
    f.settle();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_TRUE(f.model->torchOn());
    EXPECT_NE(f.model->torchGlyph().glyph, plain) << "crossed out while on";
    f.cameras.script().flashFailure = QStringLiteral("no torch");
    f.model->toggleTorch();
    f.settle();
    EXPECT_FALSE(f.model->torchOn()) << "the switch follows the tap even when the call fails";
    EXPECT_EQ(f.model->torchGlyph().glyph, plain);
    EXPECT_EQ(f.cameras.flashCalls(), (QStringList{QStringLiteral("off"), QStringLiteral("torch"), QStringLiteral("off")}));
}

TEST(NutritionCamera, ACameraThatFailsDuringThePreviewEndsInTheUnavailablePanel) {
    Fixture f(oneCamera());
    f.show();
    ASSERT_EQ(f.model->boxContent(), QStringLiteral("preview"));
    f.cameras.failRunning(QStringLiteral("unplugged"));
    EXPECT_EQ(f.model->boxContent(), QStringLiteral("unavailable"));
    EXPECT_EQ(f.cameras.releases(), 1);
    f.picker.answerWithImage(f.fixture);
    f.model->tapShutter();
    ASSERT_TRUE(f.waitForSubmission());
}

TEST(NutritionCamera, APickOrStartFinishingAfterTheViewClosedChangesNothing) {
    Fixture f(oneCamera([](auto &s) { s.holdStart = true; }));
    f.show();
    f.picker.answerWithImage(f.fixture, true);
    f.model->pickFromLibrary();
    f.settle();
    f.model->viewClosed();
    f.picker.release();
    f.cameras.finishStart();
    ASSERT_TRUE(settleEventLoop([&] { return !f.model->picking(); }));
    EXPECT_TRUE(f.submitted.empty());
    EXPECT_TRUE(f.model->photo().isEmpty());
    EXPECT_FALSE(f.model->cameraInitialized());
}

TEST(NutritionCamera, TheDemoSubmitsItsSampleOnceByTimerOrTap) {
    for (const bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tap at 300 ms" : "timer");
        Fixture f({}, true);
        f.model->viewShown();
        EXPECT_EQ(f.model->boxContent(), QStringLiteral("demo"));
        f.time.advance(std::chrono::milliseconds(300));
        EXPECT_TRUE(f.submitted.empty());
        if (tap) {
            f.model->tapShutter();
            EXPECT_EQ(f.submitted.size(), 1u) << "at once";
        }
        f.time.advance(std::chrono::milliseconds(599));
        EXPECT_EQ(f.submitted.size(), tap ? 1u : 0u);
        f.time.advance(std::chrono::milliseconds(1));
        f.time.advance(std::chrono::milliseconds(2000));
        f.model->tapShutter();
        ASSERT_EQ(f.submitted.size(), 1u) << "once, whichever comes first";
        EXPECT_EQ(f.submitted.front().photo, QStringLiteral("assets/images/sample_food_images/food.webp"));
        EXPECT_TRUE(f.model->demoSubmitted());
        EXPECT_TRUE(f.model->analysing());
        EXPECT_EQ(f.model->photoUrl(), QUrl(QStringLiteral("qrc:/assets/images/sample_food_images/food.webp")));
        EXPECT_EQ(f.haptics.count(HapticImpact::Medium), 1);
        EXPECT_TRUE(f.picker.requests().empty());
        EXPECT_TRUE(f.cameras.calls().isEmpty()) << "the demo opens no camera";
    }
    // A demo closed before 900 ms submits nothing.
    Fixture closed({}, true);
    closed.model->viewShown();
    closed.model->viewClosed();
    closed.time.advance(std::chrono::milliseconds(1000));
    EXPECT_TRUE(closed.submitted.empty());
}

TEST(NutritionCamera, TheBoxFollowsTheSpace) {
    struct Case {
        double width, height, available, box;
    };
    for (const Case c : {Case{390, 844, 300, 220}, Case{390, 844, -1, 390}, Case{390, 844, 500, 350},
                         Case{200, 844, -1, 200}, Case{390, 300, -1, 220}}) {
        korvella::NutritionCameraState s;
        s.screenWidth = c.width;
        s.screenHeight = c.height;
        s.availableHeight = c.available;
        EXPECT_EQ(NutritionCameraModel::boxHeightOf(s), c.box) << c.width << " " << c.available;
    }
}

const QByteArray kHost = R"(
import QtQuick
import Korvella
Rectangle {
    id: host
    required property NutritionCameraModel model
    color: "#1E213E"
    NutritionCamera { model: host.model; width: host.width }
})";

TEST(NutritionCameraView, TheUnavailablePanelOffersTheLibrary) {
    Fixture f;
    ViewHarness h;
    ASSERT_TRUE(h.loadSource(kHost, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(f.model.get())}}));
    f.frames.drawFrame();
    ASSERT_TRUE(h.waitUntil([&] { return h.isVisible(QStringLiteral("cameraUnavailablePanel")); }));
    EXPECT_EQ(h.text(QStringLiteral("cameraUnavailableText")), QStringLiteral("Camera unavailable"));
    EXPECT_FALSE(h.isVisible(QStringLiteral("cameraPreview")));
    EXPECT_FALSE(h.isEnabled(QStringLiteral("cameraTorchButton")));
    h.screenshot(QStringLiteral("nutrition_camera_unavailable"));
    f.picker.answerWithImage(f.fixture);
    h.click(QStringLiteral("chooseFromGalleryButton"));
    ASSERT_TRUE(f.waitForSubmission());
    ASSERT_TRUE(h.waitUntil([&] { return h.isVisible(QStringLiteral("cameraAnalysing")); }));
    EXPECT_TRUE(h.isVisible(QStringLiteral("scanningOverlay")));
    EXPECT_FALSE(h.isVisible(QStringLiteral("cameraUnavailablePanel")));
    EXPECT_EQ(h.text(QStringLiteral("cameraAnalysingText")), QStringLiteral("Analyzing photo..."));
    ASSERT_TRUE(h.waitUntil([&] { return h.property(QStringLiteral("cameraPhoto"), "status").toInt() == 1; }));
    h.screenshot(QStringLiteral("nutrition_camera_analysing"));
}

TEST(NutritionCameraView, TheDemoShowsItsSampleAndArrows) {
    Fixture demo({}, true);
    ViewHarness d;
    ASSERT_TRUE(d.loadSource(kHost, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(demo.model.get())}}));
    ASSERT_TRUE(d.waitUntil([&] { return d.property(QStringLiteral("cameraPhoto"), "status").toInt() == 1; }))
        << "the sample picture loads from the app's resources";
    EXPECT_TRUE(d.isVisible(QStringLiteral("demoArrowLeft0")));
    EXPECT_TRUE(d.isVisible(QStringLiteral("demoArrowRight2")));
    EXPECT_FALSE(d.isVisible(QStringLiteral("cameraGalleryButton")));
    d.screenshot(QStringLiteral("nutrition_camera_demo"));
    d.click(QStringLiteral("cameraShutter"));
    EXPECT_EQ(demo.submitted.size(), 1u);
}

}  // namespace nutrition_camera_test
