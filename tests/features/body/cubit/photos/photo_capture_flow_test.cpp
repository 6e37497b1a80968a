// The guided capture's model over the photos state holder and the fake body
// tracking service, on virtual time, with the scripted camera, library and
// picker, fake haptics and alert, and the app state driven by hand: the
// countdown, the back guard (through the router's host), the flash cycle,
// the fallbacks, the ghost, the pose order, the dates, the lifecycle, a
// failing save and the temporary stills; and the library date lookup.

#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_capture_flow_model.h"
#include "features/body/cubit/photos/photo_capture_library_date.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/body/cubit/photos/photo_capture_fakes.h"
#include "features/body/photo_fixtures.h"
#include "core/temporary_files.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/device/app_state_source.h"
#include "platform/device/scripted_camera.h"
#include "platform/device/scripted_photo_library.h"
#include "platform/device/scripted_photo_picker.h"
#include "support/await_task.h"
#include "support/event_loop.h"
#include "support/recording_crash_reporter.h"
#include "support/virtual_time.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvella::test::photo_capture_flow_test {
namespace {

using namespace std::chrono_literals;
using korvella::test::photos::ExifTags;
using korvella::test::photos::jpegWithExif;
using korvella::test::photos::picture;
using korvella::test::photos::writeFile;

// The body service whose next stores fail while `failStores` is above 0.
class FailingBody : public HeldBody {
public:
    QCoro::Task<void> addPhoto(ProgressPhoto photo, QString file) override {
        if (failStores > 0) {
            --failStores;
            throw std::runtime_error("the store is full");
        }
        co_await HeldBody::addPhoto(std::move(photo), std::move(file));
    }
    int failStores = 0;
};

const QDateTime kExifDate(QDate(2023, 5, 14), QTime(10, 22, 33));

QByteArray exifDated(const QDateTime &date, QSize size = {64, 48}) {
    ExifTags tags;
    tags.exif[EXIF_TAG_DATE_TIME_ORIGINAL] = date.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toLatin1();
    return jpegWithExif(picture(size.width(), size.height()), tags);
}

struct Capture {
    explicit Capture(int cameras = 2) {
        for (int i = 0; i < cameras; ++i)
            camera.script().cameras.push_back({QStringLiteral("cam%1").arg(i), QStringLiteral("Camera %1").arg(i)});
        camera.script().fixturePhoto = writeFile(dir.filePath(QStringLiteral("still.jpg")),
                                                 jpegWithExif(picture(64, 48), std::nullopt));
        time.install();
        cubit = std::make_unique<BodyPhotosCubit>(body);
        settleEventLoop([&] { return cubit->state().isLoaded; });
    }
    ~Capture() {
        if (model) model->close();
        model.reset();
        cubit->close();
    }
    PhotoCaptureFlowModel &open() {
        PhotoCaptureFlowModel::Services s;
        s.photos = cubit.get();
        s.haptics = &haptics;
        s.cameras = &camera;
        s.library = &library;
        s.picker = &picker;
        s.alert = &alert;
        s.crashReporter = &crashes;
        s.appState = &appState;
        s.scheduler = &time;
        s.frames = &frames;
        s.extractor.clock = &time;
        s.close = [this] { ++closes; };
        model = std::make_unique<PhotoCaptureFlowModel>(std::move(s));
        model->viewShown();
        frames.drawFrame();
        return *model;
    }
    bool ready() { return settleEventLoop([&] { return model->isCameraReady(); }); }
    // Takes a picture now (timer off) and waits for the review.
    void shoot() {
        model->pressShutter();
        ASSERT_TRUE(settleEventLoop([&] { return model->reviewing(); }));
    }
    // Saves and waits until the photo is stored and the page moved on (or closed).
    void saveAndWait() {
        const int before = int(body.photoList.size());
        const int closed = closes;
        model->save();
        ASSERT_TRUE(settleEventLoop([&] {
            return int(body.photoList.size()) > before && (!model->isSaving() || closes > closed);
        }, 10000));
    }
    QString poseOfCurrent() const { return PhotoPoseExtension::storedKey(model->state().currentPose); }

    QTemporaryDir dir;
    VirtualTime time{QDateTime(QDate(2024, 6, 1), QTime(9, 0))};
    ManualFrames frames;
    FailingBody body;
    RecordingHaptics haptics;
    PhotoPageAlert alert;
    RecordingCrashReporter crashes;
    AppStateSource appState;
    ScriptedCameraProvider camera;
    ScriptedPhotoLibrary library;
    ScriptedPhotoPicker picker;
    std::unique_ptr<BodyPhotosCubit> cubit;
    std::unique_ptr<PhotoCaptureFlowModel> model;
    int closes = 0;
};

TEST(PhotoCaptureFlow, StartsTheFirstCameraAfterTheFirstFrameAtTheHighPreset) {
    Capture c;
    PhotoCaptureFlowModel::Services s;
    s.photos = c.cubit.get();
    s.haptics = &c.haptics;
    s.cameras = &c.camera;
    s.scheduler = &c.time;
    s.frames = &c.frames;
    PhotoCaptureFlowModel model(std::move(s));
    model.viewShown();
    drainEventLoop();
    EXPECT_EQ(c.camera.listings(), 0) << "nothing before the first frame";
    EXPECT_EQ(model.cameraArea(), QStringLiteral("spinner"));
    c.frames.drawFrame();
    ASSERT_TRUE(settleEventLoop([&] { return model.isCameraReady(); }));
    EXPECT_EQ(model.cameraArea(), QStringLiteral("preview"));
    EXPECT_EQ(c.camera.calls().value(0), QStringLiteral("open cam0 %1").arg(int(CameraResolutionPreset::high)));
    EXPECT_EQ(c.camera.flashCalls(), QStringList{QStringLiteral("off")});
    model.close();
    EXPECT_EQ(c.camera.releases(), 1) << "closing releases the camera";
}

TEST(PhotoCaptureFlow, ATimerShowsEachSecondWithALightTickAndShootsAtTheEnd) {
    Capture c;
    PhotoCaptureFlowModel &m = c.open();
    ASSERT_TRUE(c.ready());
    m.setTimerSeconds(3);
    m.pressShutter();
    QStringList shown{m.countdownText()};
    for (int i = 0; i < 3; ++i) {
        c.time.advance(1s);
        if (m.isCountingDown()) shown << m.countdownText();
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(c.haptics.count(HapticImpact::Light), 3);
    ASSERT_TRUE(settleEventLoop([&] { return m.reviewing(); }));
    EXPECT_EQ(c.camera.calls().count(QStringLiteral("capture")), 1) << "one picture, at 3 s";
    EXPECT_EQ(c.haptics.count(HapticImpact::Medium), 1);

    // A second press during a countdown cancels it and takes nothing.
    m.retake();
    m.pressShutter();
    c.time.advance(1s);
    m.pressShutter();
    EXPECT_FALSE(m.isCountingDown());
    c.time.advance(10s);
    drainEventLoop();
    EXPECT_EQ(c.camera.calls().count(QStringLiteral("capture")), 1);
    EXPECT_FALSE(m.reviewing());
}

TEST(PhotoCaptureFlow, ABackAttemptDuringTheCountdownIsRefusedAndCancelsIt) {
    Capture c;
    PhotoCaptureFlowModel &m = c.open();
    ASSERT_TRUE(c.ready());
    EXPECT_TRUE(m.backAttempt()) << "without a countdown the page may go";
    m.setTimerSeconds(5);
    m.pressShutter();
    EXPECT_FALSE(m.backAttempt());
    EXPECT_FALSE(m.isCountingDown());
    c.time.advance(6s);
    drainEventLoop();
    EXPECT_FALSE(c.camera.calls().contains(QStringLiteral("capture")));
}

TEST(PhotoCaptureFlow, FlashCyclesOffAutoAlwaysOffOnlyWithAReadyCamera) {
    Capture c;
    c.camera.script().holdStart = true;
    PhotoCaptureFlowModel &m = c.open();
    m.cycleFlash();
    EXPECT_EQ(m.flashModeName(), QStringLiteral("off")) << "not before the camera is ready";
    c.camera.finishStart();
    ASSERT_TRUE(c.ready());
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        m.cycleFlash();
        names << m.flashModeName();
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("auto"), QStringLiteral("always"), QStringLiteral("off")}));
    drainEventLoop();
    EXPECT_EQ(c.camera.flashCalls(),
              (QStringList{QStringLiteral("off"), QStringLiteral("auto"), QStringLiteral("always"), QStringLiteral("off")}));
    // A refused mode stays shown.
    c.camera.script().flashFailure = QStringLiteral("no flash");
    m.cycleFlash();
    drainEventLoop();
    EXPECT_EQ(m.flashModeName(), QStringLiteral("auto"));
    EXPECT_TRUE(m.isCameraReady());
}

struct FallbackCase {
    const char *name;
    int cameras;
    bool listFails;
    bool startFails;
};
void PrintTo(const FallbackCase &c, std::ostream *os) { *os << c.name; }
class CaptureFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(CaptureFallback, ShowsTheFallbackAndTheLibraryPickStillWorks) {
    const FallbackCase &p = GetParam();
    Capture c(p.cameras);
    if (p.listFails) c.camera.script().listFailure = QStringLiteral("no camera service");
    if (p.startFails) c.camera.script().startFailure = QStringLiteral("busy");
    PhotoCaptureFlowModel &m = c.open();
    ASSERT_TRUE(settleEventLoop([&] { return m.cameraArea() == QLatin1String("fallback"); }));
    EXPECT_FALSE(m.shutterEnabled());
    const QString mine = writeFile(c.dir.filePath(QStringLiteral("mine.jpg")), exifDated(kExifDate));
    c.picker.answerWithOriginals({mine});
    m.pickFromGallery();
    ASSERT_TRUE(settleEventLoop([&] { return m.reviewing(); }));
    c.saveAndWait();
    EXPECT_EQ(c.body.photoList.size(), 1u);
    EXPECT_TRUE(QFile::exists(mine)) << "a picked file is the user's own";
}

INSTANTIATE_TEST_SUITE_P(Table, CaptureFallback,
                         ::testing::Values(FallbackCase{"NoCamera", 0, false, false},
                                           FallbackCase{"ListingFails", 2, true, false},
                                           FallbackCase{"StartFails", 1, false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PhotoCaptureFlow, OneCameraDisablesTheFlipAndTwoFlipBetweenTheFirstTwo) {
    Capture one(1);
    one.open();
    ASSERT_TRUE(one.ready());
    EXPECT_FALSE(one.model->flipEnabled());
    one.model->flipCamera();
    EXPECT_TRUE(one.model->isCameraReady()) << "nothing happens";

    Capture three(3);
    PhotoCaptureFlowModel &m = three.open();
    ASSERT_TRUE(three.ready());
    EXPECT_TRUE(m.flipEnabled());
    QSignalSpy readiness(&m, &PhotoCaptureFlowModel::isCameraReadyChanged);
    m.flipCamera();
    ASSERT_TRUE(three.ready());
    EXPECT_EQ(readiness.count(), 2) << "the spinner while the other camera starts, then its preview";
    m.flipCamera();
    ASSERT_TRUE(three.ready());
    const QString high = QString::number(int(CameraResolutionPreset::high));
    EXPECT_EQ(three.camera.calls().filter(QStringLiteral("open ")),
              (QStringList{QStringLiteral("open cam0 ") + high, QStringLiteral("open cam1 ") + high,
                           QStringLiteral("open cam0 ") + high}));
}

TEST(PhotoCaptureFlow, TheGhostIsTheLastPhotoOfThePoseWhoseFileIsThere) {
    Capture c;
    const QString sideFile = writeFile(c.dir.filePath(QStringLiteral("side.jpg")), exifDated(kExifDate));
    c.body.photoList = {ProgressPhoto::create(kExifDate, sideFile, PhotoPose::side),
                        ProgressPhoto::create(kExifDate, c.dir.filePath(QStringLiteral("gone.jpg")), PhotoPose::back)};
    ++c.body.photoRevision;
    Q_EMIT c.body.changed(QString());
    PhotoCaptureFlowModel &m = c.open();
    ASSERT_TRUE(c.ready());
    EXPECT_FALSE(m.hasGhost()) << "no front photo";
    EXPECT_FALSE(m.ghostOverlayVisible());
    EXPECT_FALSE(m.opacitySliderVisible());
    m.selectPose(int(PhotoPose::side));
    EXPECT_TRUE(m.hasGhost());
    EXPECT_EQ(m.ghostSource(), c.cubit->imageSource(c.body.photoList[0].id));
    EXPECT_TRUE(m.ghostOverlayVisible());
    EXPECT_TRUE(m.opacitySliderVisible());
    m.toggleGhost();
    EXPECT_FALSE(m.ghostOverlayVisible());
    EXPECT_TRUE(m.hasGhost()) << "the chip stays";
    m.selectPose(int(PhotoPose::back));
    EXPECT_FALSE(m.hasGhost()) << "its file is missing";
}

TEST(PhotoCaptureFlow, SavesEachPoseInOrderAndClosesAfterTheFourthWithoutABanner) {
    Capture c;
    PhotoCaptureFlowModel &m = c.open();
    ASSERT_TRUE(c.ready());
    QStringList poses;
    for (int i = 0; i < 4; ++i) {
        poses << c.poseOfCurrent();
        c.shoot();
        c.saveAndWait();
        if (i < 3) {
            EXPECT_FALSE(m.savedMessage().isEmpty());
            EXPECT_FALSE(m.reviewing());
        }
    }
    EXPECT_EQ(poses, (QStringList{"front", "side", "back", "face"}));
    EXPECT_EQ(c.closes, 1);
    EXPECT_EQ(c.body.photoList.size(), 4u);
    // The banner of the third save is still up: the fourth sets none.
    EXPECT_EQ(m.savedMessage(), Translations().poseSaved(PhotoPoseExtension::translatedName(PhotoPose::back)));
    c.time.advance(2s);
    EXPECT_TRUE(m.savedMessage().isEmpty());
}

TEST(PhotoCaptureFlow, BackFirstLeadsToFrontSideFace) {
    Capture c;
    PhotoCaptureFlowModel &m = c.open();
    ASSERT_TRUE(c.ready());
    m.selectPose(int(PhotoPose::back));
    c.shoot();
    c.saveAndWait();
    EXPECT_EQ(m.savedMessage(), Translations().poseSaved(PhotoPoseExtension::translatedName(PhotoPose::back)));
    c.time.advance(2s);
    EXPECT_TRUE(m.savedMessage().isEmpty()) << "the banner lasts two seconds";
    QStringList next;
    for (int i = 0; i < 3; ++i) {
        next << c.poseOfCurrent();
        c.shoot();
        c.saveAndWait();
    }
    EXPECT_EQ(next, (QStringList{"front", "side", "face"}));
    EXPECT_EQ(c.closes, 1);
    const auto chips = m.poseChips();
    EXPECT_TRUE(chips[2].toMap()[QStringLiteral("captured")].toBool());
}

TEST(PhotoCaptureFlow, DatesComeFromTheLibraryOnlyWithoutAnExifDate) {
    Capture c;
    const QDateTime libraryDate(QDate(2022, 3, 3), QTime(8, 0));
    c.library.addAsset({QStringLiteral("a"), libraryDate, QSize(48, 64)}, c.dir.filePath(QStringLiteral("a.jpg")));
    const QString withExif = writeFile(c.dir.filePath(QStringLiteral("exif.jpg")), exifDated(kExifDate));
    const QString withoutExif = writeFile(c.dir.filePath(QStringLiteral("plain.jpg")),
                                          jpegWithExif(picture(64, 48), std::nullopt));
    PhotoCaptureFlowModel &m = c.open();
    ASSERT_TRUE(c.ready());

    c.picker.answerWithOriginals({withExif});
    m.pickFromGallery();
    ASSERT_TRUE(settleEventLoop([&] { return m.reviewing(); }));
    EXPECT_EQ(m.state().pickedDate, libraryDate) << "48 x 64 in the library matches 64 x 48";
    c.saveAndWait();
    EXPECT_EQ(c.body.photoList.front().dateTaken, kExifDate) << "its own EXIF date wins";

    c.picker.answerWithOriginals({withoutExif});
    m.pickFromGallery();
    ASSERT_TRUE(settleEventLoop([&] { return m.reviewing(); }));
    c.saveAndWait();
    EXPECT_EQ(c.body.photoList.front().dateTaken, libraryDate) << "no EXIF date: the library's";

    // The camera shot of the next pose has its own date, not the library's.
    c.shoot();
    EXPECT_FALSE(m.state().pickedDate);
    c.saveAndWait();
    EXPECT_NE(c.body.photoList.front().dateTaken, libraryDate);
    EXPECT_TRUE(QFile::exists(withExif));
    EXPECT_TRUE(QFile::exists(withoutExif));
}

TEST(PhotoCaptureFlow, LimitedAccessLooksNothingUpAndPickerErrorsAreReported) {
    Capture c;
    c.library.access = PhotoLibraryAccess::limited;
    c.library.addAsset({QStringLiteral("a"), QDateTime(QDate(2022, 3, 3), QTime(8, 0)), QSize(64, 48)},
                       c.dir.filePath(QStringLiteral("a.jpg")));
    const QString mine = writeFile(c.dir.filePath(QStringLiteral("mine.jpg")), exifDated(kExifDate));
    PhotoCaptureFlowModel &m = c.open();
    c.picker.answerWithOriginals({mine});
    m.pickFromGallery();
    ASSERT_TRUE(settleEventLoop([&] { return m.reviewing(); }));
    EXPECT_FALSE(m.state().pickedDate);
    EXPECT_EQ(c.library.listRequests, 0);

    m.retake();
    c.picker.answerWithError(QStringLiteral("picker crashed"));
    m.pickFromGallery();
    ASSERT_TRUE(settleEventLoop([&] { return !m.state().isPickingFromGallery; }));
    EXPECT_EQ(c.crashes.nonFatal(QStringLiteral("PhotoCaptureFlow.pickFromGallery")).size(), 1);
    EXPECT_FALSE(m.reviewing());
    // The guard is released: the next pick runs.
    c.picker.answerWithOriginals({mine});
    m.pickFromGallery();
    EXPECT_TRUE(settleEventLoop([&] { return m.reviewing(); }));
}

TEST(PhotoCaptureFlow, BackgroundReleasesTheCameraAndResumeStartsTheFirstAgain) {
    Capture c;
    c.camera.script().holdStart = true;
    PhotoCaptureFlowModel &m = c.open();
    c.appState.applyApplicationState(Qt::ApplicationInactive);  // before the set-up: nothing
    c.appState.applyApplicationState(Qt::ApplicationActive);
    c.camera.finishStart();
    ASSERT_TRUE(c.ready());
    EXPECT_EQ(c.camera.releases(), 0);
    m.flipCamera();
    ASSERT_TRUE(c.ready());
    m.setTimerSeconds(3);
    m.pressShutter();
    c.appState.applyApplicationState(Qt::ApplicationInactive);
    EXPECT_FALSE(m.isCountingDown());
    EXPECT_EQ(m.cameraArea(), QStringLiteral("spinner"));
    EXPECT_EQ(m.controller(), nullptr);
    c.appState.applyApplicationState(Qt::ApplicationActive);
    ASSERT_TRUE(c.ready());
    EXPECT_EQ(c.camera.calls().filter(QStringLiteral("open ")).last(),
              QStringLiteral("open cam0 %1").arg(int(CameraResolutionPreset::high)));
    EXPECT_EQ(c.camera.listings(), 2) << "the cameras are listed again";
}

TEST(PhotoCaptureFlow, AFailingSaveAlertsClearsSavingAndCanBeRetried) {
    Capture c;
    c.body.failStores = 1;
    PhotoCaptureFlowModel &m = c.open();
    ASSERT_TRUE(c.ready());
    c.shoot();
    const QString still = m.state().capturedFile;
    m.save();
    ASSERT_TRUE(settleEventLoop([&] { return !c.alert.titles.isEmpty(); }, 10000));
    EXPECT_EQ(c.alert.titles, QStringList{Translations().error()});
    EXPECT_FALSE(m.isSaving());
    EXPECT_TRUE(m.saveEnabled());
    EXPECT_TRUE(m.reviewing());
    EXPECT_EQ(c.poseOfCurrent(), QStringLiteral("front"));
    EXPECT_TRUE(c.body.photoList.empty());
    EXPECT_TRUE(QFile::exists(still)) << "the still stays for the next try";
    c.saveAndWait();
    EXPECT_EQ(c.body.photoList.size(), 1u);
}

TEST(PhotoCaptureFlow, CameraStillsLeaveTheTemporaryFolder) {
    Capture c;
    PhotoCaptureFlowModel &m = c.open();
    ASSERT_TRUE(c.ready());
    c.shoot();
    const QString retaken = m.state().capturedFile;
    EXPECT_TRUE(QFileInfo(retaken).absolutePath() == QDir(appTemporaryFolder()).absolutePath());
    m.retake();
    EXPECT_FALSE(QFile::exists(retaken)) << "a retake deletes the still";
    c.shoot();
    const QString saved = m.state().capturedFile;
    c.saveAndWait();
    EXPECT_FALSE(QFile::exists(saved)) << "stored: the still goes";
    c.shoot();
    const QString open = m.state().capturedFile;
    m.close();
    EXPECT_FALSE(QFile::exists(open)) << "closing deletes the still under review";
    for (const QString &f : c.camera.captures()) EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
}

// ---- The library date lookup ----

struct LookupCase {
    const char *name;
    QSize assetSize;
    QDate assetDay;
    int year2000Assets;  // more assets of the file's size, dated in 2000
    bool beyondWindow;   // 500 newer assets of another size before it
    bool found;
};
void PrintTo(const LookupCase &c, std::ostream *os) { *os << c.name; }
class LibraryLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LibraryLookup, MatchesBySizeEitherWayAmongTheNewest500) {
    const LookupCase &p = GetParam();
    QTemporaryDir dir;
    ScriptedPhotoLibrary library;
    const QString file = writeFile(dir.filePath(QStringLiteral("f.jpg")), jpegWithExif(picture(40, 30), std::nullopt));
    const QDateTime target(p.assetDay, QTime(12, 0));
    library.addAsset({QStringLiteral("target"), target, p.assetSize}, file);
    if (p.year2000Assets > 0) {
        library.addAsset({QStringLiteral("y2000"), QDateTime(QDate(2000, 12, 31), QTime(23, 0)), QSize(40, 30)}, file);
    }
    if (p.beyondWindow) library.addAssets(500, target.addDays(30), file);  // 500 newer, of another size
    const std::optional<QDateTime> found =
        awaitTask(photo_library_date::findAssetDate(&library, file));
    EXPECT_EQ(found.has_value(), p.found);
    if (p.found) {
        EXPECT_EQ(*found, target);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LibraryLookup,
    ::testing::Values(LookupCase{"SameSize", {40, 30}, {2023, 4, 1}, 0, false, true},
                      LookupCase{"TurnedAQuarter", {30, 40}, {2023, 4, 1}, 0, false, true},
                      LookupCase{"OtherSize", {41, 30}, {2023, 4, 1}, 0, false, false},
                      LookupCase{"OnlyYear2000AndEarlier", {40, 30}, {2000, 6, 1}, 1, false, false},
                      LookupCase{"BeyondTheNewest500", {40, 30}, {2023, 4, 1}, 0, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LibraryLookup, AFileTheCodecCannotReadOrALibraryErrorGivesNone) {
    QTemporaryDir dir;
    ScriptedPhotoLibrary library;
    const QString text = writeFile(dir.filePath(QStringLiteral("note.jpg")), QByteArray("not a picture"));
    library.addAsset({QStringLiteral("a"), QDateTime(QDate(2023, 1, 1), QTime(9, 0)), QSize(40, 30)}, text);
    EXPECT_FALSE(awaitTask(photo_library_date::findAssetDate(&library, text)));
    const QString file = writeFile(dir.filePath(QStringLiteral("f.jpg")), jpegWithExif(picture(40, 30), std::nullopt));
    library.listError = QStringLiteral("library gone");
    EXPECT_FALSE(awaitTask(photo_library_date::findAssetDate(&library, file)));
}

}  // namespace
}  // namespace korvella::test::photo_capture_flow_test
