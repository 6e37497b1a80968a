// The photo screens in the running app: a signed-in seeded user with
// generated photos added through the registered body tracking service opens
// home's body card, the photos tab (the grid), the timeline, compare mode
// with two tiles and the comparison (left again by its back drag), and the
// timelapse, which plays. Pictures of the tab, left to right and right to
// left, go to the screenshots folder.

#include "features/body/cubit/photos/photo_capture_flow_model.h"
#include "features/body/cubit/photos/photo_comparison_model.h"
#include "features/body/cubit/photos/photo_import_model.h"
#include "features/body/cubit/photos/photos_tab_model.h"
#include "features/body/cubit/photos/timelapse_controller.h"
#include "features/body/domain/generated_progress_photos.h"
#include "core/async.h"
#include "core/blocking_wait.h"
#include "navigation/route.h"
#include "platform/device/scripted_camera.h"
#include "platform/device/scripted_photo_library.h"
#include "platform/device/scripted_photo_picker.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "shell/state/app_cubit.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::photos_in_the_app_test {
namespace {

using namespace std::chrono_literals;

class PhotosInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QString topName() const { return rootRouter()->top() ? rootRouter()->top()->name() : QString(); }
    QQuickItem *visibleItem(const QString &name) const {
        QList<QQuickItem *> stack{startup->window()->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeLast();
            if (!i->isVisible()) continue;
            if (i->objectName() == name) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    }
    // Visible items whose name starts with `prefix`, inside the window.
    QList<QQuickItem *> visibleItemsStartingWith(const QString &prefix) const {
        QList<QQuickItem *> found;
        QList<QQuickItem *> stack{startup->window()->contentItem()};
        const QRectF window(QPointF(0, 0), startup->window()->size());
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeLast();
            if (!i->isVisible()) continue;
            if (i->objectName().startsWith(prefix) &&
                window.contains(i->mapToScene(QPointF(i->width() / 2, i->height() / 2))))
                found << i;
            stack.append(i->childItems());
        }
        return found;
    }
    void tapItem(QQuickItem *i) {
        ASSERT_NE(i, nullptr);
        const QPointF p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, p.toPoint());
    }
    void tap(const QString &name) {
        QQuickItem *i = nullptr;
        ASSERT_TRUE(waitFor([&] { return (i = visibleItem(name)) != nullptr; }))
            << name.toStdString() << " on " << topName().toStdString();
        spin(150);
        tapItem(visibleItem(name));
    }
    void picture(const QString &name) {
        spin(700);
        startup->window()->grabWindow().save(
            QDir(screenshotDir(QStringLiteral("photos"))).filePath(name + QStringLiteral(".png")));
    }
    PhotosTabModel *tabModel() const {
        QQuickItem *page = visibleItem(QStringLiteral("bodyPhotosPage"));
        return page ? page->property("model").value<PhotosTabModel *>() : nullptr;
    }
    void seed(int photos) {
        start();
        ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()));
        if (photos > 0) {
            auto body = di::ServiceLocator::instance().get<BodyTrackingServiceProtocol>();
            blockingWait(generated_photos::addPhotos(*body, photos, QDateTime::currentDateTime()), 60s);
            ASSERT_EQ(int(body->photos().size()), photos);
        }
        shutDown();
        start();
    }
    void openPhotosTab() {
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); })) << topName().toStdString();
        tap(QStringLiteral("tabBarIcon_3"));
        spin(700);
        tap(QStringLiteral("homeCard_3"));
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
        tap(QStringLiteral("sectionTab_2"));
        ASSERT_TRUE(waitFor([&] { return tabModel() && !tabModel()->showSpinner(); }));
    }
    // The top page's back drag: from its start-edge strip across the screen.
    void backDrag() {
        QQuickWindow *w = startup->window();
        QQuickItem *strip = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (QQuickItem *i : visibleItemsStartingWith(QStringLiteral("backDragArea")))
                if (i->isEnabled()) strip = i;
            return strip != nullptr;
        }));
        const QPoint from = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2)).toPoint();
        const int sign = startup->root()->appCubit()->rightToLeft() ? -1 : 1;
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 12; ++step) QTest::mouseMove(w, from + QPoint(sign * step * 25, 0), 16);
        QTest::mouseRelease(w, Qt::LeftButton, {}, from + QPoint(sign * 300, 0), 16);
    }
};

TEST_F(PhotosInTheApp, TheTabComparisonAndTimelapseFromHomesBodyCard) {
    ASSERT_NO_FATAL_FAILURE(seed(6));
    ASSERT_NO_FATAL_FAILURE(openPhotosTab());
    PhotosTabModel *tab = tabModel();
    ASSERT_TRUE(tab->showCollection());
    EXPECT_EQ(tab->gridPhotos()->count(), 6);
    ASSERT_TRUE(waitFor([&] { return visibleItemsStartingWith(QStringLiteral("photoTile_")).size() >= 6; }));
    ASSERT_TRUE(visibleItem(QStringLiteral("photosGrid")));
    EXPECT_TRUE(visibleItem(QStringLiteral("photosTakePhoto"))->isEnabled());
    picture(QStringLiteral("grid_ltr"));

    tap(QStringLiteral("photosLayoutToggle"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("photosTimeline")) != nullptr; }));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("photosMonthHeader")) != nullptr; }));
    picture(QStringLiteral("timeline_ltr"));
    tap(QStringLiteral("photosLayoutToggle"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("photosGrid")) != nullptr; }));

    // Compare mode: two tiles, then the comparison.
    tap(QStringLiteral("photosCompareButton"));
    ASSERT_TRUE(waitFor([&] { return tab->compareActive(); }));
    const QString first = tab->gridPhotos()->idAt(0), second = tab->gridPhotos()->idAt(2);
    tap(QStringLiteral("photoTile_") + first);
    tap(QStringLiteral("photoTile_") + second);
    ASSERT_TRUE(waitFor([&] { return tab->showCompareResult(); }));
    EXPECT_EQ(tab->apartText(), QStringLiteral("6 days apart"));
    picture(QStringLiteral("compare_header_ltr"));
    tap(QStringLiteral("photosOpenComparison"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoComparisonRoute"); }));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("photoComparisonPage")) != nullptr; }));
    auto *comparison = visibleItem(QStringLiteral("photoComparisonPage"))->property("model").value<PhotoComparisonModel *>();
    ASSERT_NE(comparison, nullptr);
    EXPECT_EQ(comparison->title(), QStringLiteral("6 days apart"));
    picture(QStringLiteral("comparison_side_by_side_ltr"));
    tap(QStringLiteral("comparisonMode_1"));
    ASSERT_TRUE(waitFor([&] { return comparison->mode() == PhotoComparisonModel::slider; }));
    picture(QStringLiteral("comparison_slider_ltr"));
    tap(QStringLiteral("comparisonMode_2"));
    ASSERT_TRUE(waitFor([&] { return comparison->mode() == PhotoComparisonModel::overlay; }));
    picture(QStringLiteral("comparison_overlay_ltr"));
    tap(QStringLiteral("comparisonMode_0"));
    ASSERT_TRUE(waitFor([&] { return comparison->mode() == PhotoComparisonModel::sideBySide; }));
    spin(500);
    backDrag();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); })) << topName().toStdString();

    // The timelapse plays the photos.
    tap(QStringLiteral("photosCompareButton"));  // out of compare mode
    ASSERT_TRUE(waitFor([&] { return !tab->compareActive(); }));
    tap(QStringLiteral("photosTimelapseButton"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoTimelapseRoute"); }));
    QQuickItem *page = nullptr;
    ASSERT_TRUE(waitFor([&] { return (page = visibleItem(QStringLiteral("photoTimelapsePage"))) != nullptr; }));
    auto *timelapse = page->property("controller").value<TimelapseController *>();
    ASSERT_NE(timelapse, nullptr);
    EXPECT_TRUE(timelapse->isPlaying());
    EXPECT_EQ(timelapse->photoCount(), 6);
    ASSERT_TRUE(waitFor([&] { return timelapse->currentIndex() >= 1; }, 10000));
    picture(QStringLiteral("timelapse_ltr"));
    backDrag();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); })) << topName().toStdString();

    // Right to left: the user's language is Arabic.
    auto users = di::ServiceLocator::instance().get<UserService>();
    users->setLangauge(QStringLiteral("ar"));
    ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
    picture(QStringLiteral("grid_rtl"));
    tap(QStringLiteral("photosLayoutToggle"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("photosTimeline")) != nullptr; }));
    picture(QStringLiteral("timeline_rtl"));
    tap(QStringLiteral("photosLayoutToggle"));
    tap(QStringLiteral("photosCompareButton"));
    ASSERT_TRUE(waitFor([&] { return tab->compareActive(); }));
    tap(QStringLiteral("photoTile_") + first);
    tap(QStringLiteral("photoTile_") + second);
    ASSERT_TRUE(waitFor([&] { return tab->showCompareResult(); }));
    picture(QStringLiteral("compare_header_rtl"));
    tap(QStringLiteral("photosOpenComparison"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoComparisonRoute"); }));
    picture(QStringLiteral("comparison_side_by_side_rtl"));
    backDrag();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); })) << topName().toStdString();
}

TEST_F(PhotosInTheApp, WithoutPhotosTheTabShowsItsEmptyState) {
    ASSERT_NO_FATAL_FAILURE(seed(0));
    ASSERT_NO_FATAL_FAILURE(openPhotosTab());
    ASSERT_TRUE(waitFor([&] { return tabModel()->showEmptyState(); }));
    ASSERT_TRUE(visibleItem(QStringLiteral("photosEmptyState")));
    EXPECT_TRUE(visibleItem(QStringLiteral("photosTakePhoto"))->isEnabled());
    EXPECT_TRUE(visibleItem(QStringLiteral("photosLibraryButton"))->isEnabled());
    picture(QStringLiteral("empty_state_ltr"));
}

// The guided capture and the batch import, with the scripted camera (one
// camera), picker and library: "Take Photo", four poses shot and saved, the
// page closes and the tab lists four; the library button, three files
// imported, seven. Pictures of the camera view (overlays on), the review and
// the import grid, left to right and right to left.
class PhotoCaptureInTheApp : public PhotosInTheApp {
protected:
    void SetUp() override {
        PhotosInTheApp::SetUp();
        ASSERT_TRUE(files.isValid());
        camera->script().cameras = {{QStringLiteral("scripted"), QStringLiteral("Scripted camera")}};
        camera->script().fixturePhoto = jpeg(QStringLiteral("still.jpg"), QColor(0x44, 0x66, 0x88));
        options.overrides = [this](di::ServiceLocator &l) {
            l.registerOverride<CameraProvider>(camera);
            l.registerOverride<PhotoPicker>(picker);
            l.registerOverride<PhotoLibrary>(library);
        };
    }
    QString jpeg(const QString &name, const QColor &color) {
        QImage image(600, 800, QImage::Format_RGB32);
        image.fill(color);
        const QString path = files.filePath(name);
        image.save(path, "JPEG", 90);
        return path;
    }
    PhotoCaptureFlowModel *captureModel() const {
        QQuickItem *page = visibleItem(QStringLiteral("photoCaptureFlowPage"));
        return page ? page->property("model").value<PhotoCaptureFlowModel *>() : nullptr;
    }
    PhotoBatchImportModel *importModel() const {
        QQuickItem *page = visibleItem(QStringLiteral("photoBatchImportPage"));
        return page ? page->property("model").value<PhotoBatchImportModel *>() : nullptr;
    }
    void openCapture() {
        spin(1200);  // the tab's entrance animations end: the button stands still
        tap(QStringLiteral("photosTakePhoto"));
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoCaptureFlowRoute"); })) << topName().toStdString();
        ASSERT_TRUE(waitFor([&] { return captureModel() && captureModel()->isCameraReady(); }));
        spin(800);  // the page has slid in
    }
    void shoot() {
        tap(QStringLiteral("captureShutter"));
        ASSERT_TRUE(waitFor([&] { return captureModel()->reviewing(); }));
    }
    void openImport(const QString &suffix) {
        picker->answerWithOriginals({jpeg(QStringLiteral("a") + suffix, QColor(0x99, 0x55, 0x33)),
                                     jpeg(QStringLiteral("b") + suffix, QColor(0x33, 0x99, 0x55)),
                                     jpeg(QStringLiteral("c") + suffix, QColor(0x55, 0x33, 0x99))});
        spin(1200);
        tap(QStringLiteral("photosLibraryButton"));
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoBatchImportRoute"); }));
        ASSERT_TRUE(waitFor([&] { return importModel() && importModel()->tiles()->rowCount() == 3; }));
        ASSERT_TRUE(waitFor([&] { return visibleItemsStartingWith(QStringLiteral("importTile_")).size() == 3; }));
    }
    int photoCount() const { return int(di::ServiceLocator::instance().get<BodyTrackingServiceProtocol>()->photos().size()); }

    QTemporaryDir files;
    std::shared_ptr<ScriptedCameraProvider> camera = std::make_shared<ScriptedCameraProvider>();
    std::shared_ptr<ScriptedPhotoPicker> picker = std::make_shared<ScriptedPhotoPicker>();
    std::shared_ptr<ScriptedPhotoLibrary> library = std::make_shared<ScriptedPhotoLibrary>();
};

TEST_F(PhotoCaptureInTheApp, FourPosesShotThenThreeImported) {
    ASSERT_NO_FATAL_FAILURE(seed(0));
    ASSERT_NO_FATAL_FAILURE(openPhotosTab());
    ASSERT_NO_FATAL_FAILURE(openCapture());
    PhotoCaptureFlowModel *capture = captureModel();
    EXPECT_FALSE(capture->flipEnabled()) << "one camera";
    tap(QStringLiteral("captureToggle_grid"));
    ASSERT_TRUE(waitFor([&] { return capture->gridVisible(); }));
    tap(QStringLiteral("captureTimerChip_1"));
    ASSERT_TRUE(waitFor([&] { return capture->state().timerSeconds == 3; }));
    picture(QStringLiteral("capture_camera_ltr"));
    tap(QStringLiteral("captureTimerChip_0"));
    ASSERT_TRUE(waitFor([&] { return capture->state().timerSeconds == 0; }));
    for (int pose = 0; pose < 4; ++pose) {
        ASSERT_NO_FATAL_FAILURE(shoot());
        if (pose == 0) picture(QStringLiteral("capture_review_ltr"));
        tap(QStringLiteral("reviewSave"));
        if (pose < 3) {
            ASSERT_TRUE(waitFor([&] { return photoCount() == pose + 1 && !capture->reviewing(); }, 30000));
            if (pose == 0) picture(QStringLiteral("capture_saved_banner_ltr"));
        }
    }
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }, 30000)) << topName().toStdString();
    ASSERT_TRUE(waitFor([&] { return tabModel() && tabModel()->gridPhotos()->count() == 4; }));
    EXPECT_TRUE(waitFor([&] { return camera->releases() == 1; })) << "closing released the camera";
    for (const QString &still : camera->captures()) EXPECT_FALSE(QFile::exists(still));

    ASSERT_NO_FATAL_FAILURE(openImport(QStringLiteral("1.jpg")));
    EXPECT_EQ(importModel()->title(), QStringLiteral("3 photos selected"));
    picture(QStringLiteral("import_grid_ltr"));
    tap(QStringLiteral("importTile_1"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("importPoseSheet")) != nullptr; }));
    picture(QStringLiteral("import_pose_picker_ltr"));
    tap(QStringLiteral("importPoseOption_3"));
    ASSERT_TRUE(waitFor([&] { return !importModel()->sheetOpen(); }));
    tap(QStringLiteral("importButton"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }, 30000)) << topName().toStdString();
    ASSERT_TRUE(waitFor([&] { return tabModel() && tabModel()->gridPhotos()->count() == 7; }));
    EXPECT_EQ(photoCount(), 7);

    // Right to left: the user's language is Arabic.
    auto users = di::ServiceLocator::instance().get<UserService>();
    users->setLangauge(QStringLiteral("ar"));
    ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
    ASSERT_NO_FATAL_FAILURE(openCapture());
    tap(QStringLiteral("captureToggle_grid"));
    ASSERT_TRUE(waitFor([&] { return captureModel()->gridVisible(); }));
    ASSERT_TRUE(waitFor([&] { return captureModel()->hasGhost(); })) << "the front photo saved above";
    picture(QStringLiteral("capture_camera_rtl"));
    ASSERT_NO_FATAL_FAILURE(shoot());
    picture(QStringLiteral("capture_review_rtl"));
    tap(QStringLiteral("reviewBack"));
    ASSERT_TRUE(waitFor([&] { return !captureModel()->reviewing(); }));
    spin(500);
    backDrag();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); })) << topName().toStdString();
    ASSERT_NO_FATAL_FAILURE(openImport(QStringLiteral("2.jpg")));
    picture(QStringLiteral("import_grid_rtl"));
    spin(500);
    backDrag();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); })) << topName().toStdString();
    EXPECT_EQ(photoCount(), 7);
}

// A back drag during the countdown stays on the page and cancels it.
TEST_F(PhotoCaptureInTheApp, ABackDragDuringTheCountdownIsRefused) {
    ASSERT_NO_FATAL_FAILURE(seed(0));
    ASSERT_NO_FATAL_FAILURE(openPhotosTab());
    ASSERT_NO_FATAL_FAILURE(openCapture());
    PhotoCaptureFlowModel *capture = captureModel();
    tap(QStringLiteral("captureTimerChip_3"));
    ASSERT_TRUE(waitFor([&] { return capture->state().timerSeconds == 10; }));
    tap(QStringLiteral("captureShutter"));
    ASSERT_TRUE(waitFor([&] { return capture->isCountingDown(); }))
        << capture->cameraArea().toStdString() << " " << camera->calls().join(QLatin1Char(',')).toStdString();
    backDrag();
    ASSERT_TRUE(waitFor([&] { return !capture->isCountingDown(); }));
    spin(800);
    EXPECT_EQ(topName(), QStringLiteral("PhotoCaptureFlowRoute"));
    EXPECT_FALSE(camera->calls().contains(QStringLiteral("capture")));
    backDrag();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); })) << topName().toStdString();
}

}  // namespace
}  // namespace korvella::test::photos_in_the_app_test
