// The photo viewer's road in the running app: a signed-in seeded user with
// generated photos and a measurement opens home's body card and the photos
// tab; a tile opens the viewer, a swipe moves the counter; edit, one right
// turn and Done turn the photo in the viewer and on the tab; annotate, one
// stroke and share hand the share sheet one PNG; delete and confirm leave
// the tab one photo fewer. Pictures of the viewer, the editor and the
// annotation, left to right and right to left, go to the screenshots folder.

#include "features/body/cubit/photos/photo_annotation_model.h"
#include "features/body/cubit/photos/photo_edit_model.h"
#include "features/body/cubit/photos/photo_viewer_model.h"
#include "features/body/cubit/photos/photos_tab_model.h"
#include "features/body/domain/generated_progress_photos.h"
#include "core/blocking_wait.h"
#include "platform/device/share_sheet.h"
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
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::photo_viewer_in_the_app_test {
namespace {

using namespace std::chrono_literals;

// The share sheet of the road: it keeps what it is handed.
class SharedPictures : public ShareSheet {
public:
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        requests.push_back(std::move(request));
        co_return ShareResult{ShareResultStatus::success, QStringLiteral("target")};
    }
    std::vector<ShareRequest> requests;
};

class PhotoViewerInTheApp : public StartupTest {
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
    void tap(const QString &name) {
        QQuickItem *i = nullptr;
        ASSERT_TRUE(waitFor([&] { return (i = visibleItem(name)) != nullptr; }))
            << name.toStdString() << " on " << topName().toStdString();
        spin(150);
        i = visibleItem(name);
        ASSERT_NE(i, nullptr);
        const QPointF p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, p.toPoint());
    }
    void drag(QPoint from, QPoint to, int steps = 12) {
        QQuickWindow *w = startup->window();
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        for (int step = 1; step <= steps; ++step) QTest::mouseMove(w, from + (to - from) * step / steps, 16);
        QTest::mouseRelease(w, Qt::LeftButton, {}, to, 16);
    }
    void picture(const QString &name) {
        spin(700);
        startup->window()->grabWindow().save(
            QDir(screenshotDir(QStringLiteral("photos"))).filePath(name + QStringLiteral(".png")));
    }
    template <typename Model>
    Model *modelOf(const QString &pageName) {
        QQuickItem *page = nullptr;
        if (!waitFor([&] { return (page = visibleItem(pageName)) != nullptr; })) return nullptr;
        return page->property("model").value<Model *>();
    }
    PhotosTabModel *tabModel() const {
        QQuickItem *page = visibleItem(QStringLiteral("bodyPhotosPage"));
        return page ? page->property("model").value<PhotosTabModel *>() : nullptr;
    }
    void seed(int photos) {
        start();
        ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()));
        auto body = di::ServiceLocator::instance().get<BodyTrackingServiceProtocol>();
        blockingWait(generated_photos::addPhotos(*body, photos, QDateTime::currentDateTime()), 60s);
        ASSERT_EQ(int(body->photos().size()), photos);
        for (const auto &[type, value] : {std::pair{BodyMeasurementType::waist, 82.5}, {BodyMeasurementType::chest, 101.0},
                                         {BodyMeasurementType::biceps, 36.0}})
            blockingWait(body->addMeasurement(MeasurementEntry::create(type, UnitSystem::metric, value)), 20s);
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
    PhotoViewerModel *openViewer(const QString &id) {
        // The grid's tiles may still be moving in when the first tap lands: tapped again then.
        for (int attempt = 0; attempt < 3 && topName() != QLatin1String("PhotoViewerRoute"); ++attempt) {
            tap(QStringLiteral("photoTile_") + id);
            waitFor([&] { return topName() == QLatin1String("PhotoViewerRoute"); }, 8000);
        }
        if (topName() != QLatin1String("PhotoViewerRoute")) return nullptr;
        return modelOf<PhotoViewerModel>(QStringLiteral("photoViewerPage"));
    }
    static QSize fileSize(const QString &path) {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        return reader.size();
    }
    std::shared_ptr<SharedPictures> sheet = std::make_shared<SharedPictures>();
};

TEST_F(PhotoViewerInTheApp, ViewEditAnnotateAndDeleteFromThePhotosTab) {
    options.overrides = [s = sheet](di::ServiceLocator &locator) { locator.registerOverride<ShareSheet>(s); };
    ASSERT_NO_FATAL_FAILURE(seed(3));
    ASSERT_NO_FATAL_FAILURE(openPhotosTab());
    PhotosTabModel *tab = tabModel();
    ASSERT_TRUE(tab->tilesTappable());
    auto body = di::ServiceLocator::instance().get<BodyTrackingServiceProtocol>();
    const QString first = tab->gridPhotos()->idAt(0), second = tab->gridPhotos()->idAt(1);

    // The viewer, at the tapped photo; a swipe moves the counter.
    PhotoViewerModel *viewer = openViewer(first);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->counterText(), QStringLiteral("1/3"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("photoViewerChips")) != nullptr; }));
    picture(QStringLiteral("viewer_ltr"));
    // Under load a swipe may come too late for the pager's flick: swiped again until it moves.
    for (int attempt = 0; attempt < 3 && viewer->counterText() != QLatin1String("2/3"); ++attempt) {
        drag(QPoint(330, 420), QPoint(40, 420));
        waitFor([&] { return viewer->counterText() == QLatin1String("2/3"); }, 5000);
    }
    ASSERT_EQ(viewer->counterText(), QStringLiteral("2/3"));

    // Edit: one right turn, Done; the viewer and the tab show the turned file.
    const auto photoOf = [&](const QString &id) {
        for (const ProgressPhoto &p : body->photos())
            if (p.id == id) return p;
        return ProgressPhoto();
    };
    const QString path = photoOf(second).localPath;
    const QSize before = fileSize(path);
    const QString tileBefore = tab->gridPhotos()->data(tab->gridPhotos()->index(1), ProgressPhotoListModel::ImageSourceRole).toString();
    const QString pageBefore = viewer->pages()->data(viewer->pages()->index(1), ProgressPhotoListModel::ImageSourceRole).toString();
    tap(QStringLiteral("photoViewerEdit"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoEditRoute"); }));
    PhotoEditModel *edit = modelOf<PhotoEditModel>(QStringLiteral("photoEditPage"));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->fileFound());
    tap(QStringLiteral("photoEditTool_1"));
    ASSERT_TRUE(waitFor([&] { return edit->quarterTurns() == 1; }));
    picture(QStringLiteral("editor_ltr"));
    tap(QStringLiteral("photoEditDone"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoViewerRoute"); }, 60000)) << topName().toStdString();
    EXPECT_EQ(fileSize(path), before.transposed());
    EXPECT_NE(viewer->pages()->data(viewer->pages()->index(1), ProgressPhotoListModel::ImageSourceRole).toString(), pageBefore);
    EXPECT_NE(tab->gridPhotos()->data(tab->gridPhotos()->index(1), ProgressPhotoListModel::ImageSourceRole).toString(),
              tileBefore);

    // Annotate: one stroke, share; the sheet receives one PNG.
    tap(QStringLiteral("photoViewerAnnotate"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoAnnotationRoute"); }));
    AnnotationModel *annotation = modelOf<AnnotationModel>(QStringLiteral("photoAnnotationPage"));
    ASSERT_NE(annotation, nullptr);
    spin(500);
    drag(QPoint(120, 300), QPoint(260, 420));
    ASSERT_TRUE(waitFor([&] { return annotation->strokeCount() == 1; }));
    ASSERT_TRUE(waitFor([&] { return annotation->shareEnabled(); }));
    picture(QStringLiteral("annotation_ltr"));
    tap(QStringLiteral("annotationShare"));
    ASSERT_TRUE(waitFor([&] { return sheet->requests.size() == 1 && !annotation->sharing(); }));
    ASSERT_EQ(sheet->requests[0].files.size(), 1);
    QImageReader shared(sheet->requests[0].files[0]);
    EXPECT_EQ(shared.format(), QByteArray("png"));
    EXPECT_EQ(sheet->requests[0].subject, QStringLiteral("Annotated Progress Photo"));
    startup->root()->rootHost()->router()->pop();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoViewerRoute"); }));

    // Delete, confirmed: the viewer stays on two photos, the tab lists two.
    tap(QStringLiteral("photoViewerDelete"));
    tap(QStringLiteral("adaptiveDialogAction:1"));
    ASSERT_TRUE(waitFor([&] { return tab->gridPhotos()->count() == 2; }));
    ASSERT_TRUE(waitFor([&] { return viewer->counterText() == QLatin1String("2/2"); })) << viewer->counterText().toStdString();
    EXPECT_EQ(body->photos().size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(path));
    tap(QStringLiteral("photoViewerClose"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));

    // Right to left: the user's language is Arabic.
    auto users = di::ServiceLocator::instance().get<UserService>();
    users->setLangauge(QStringLiteral("ar"));
    ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
    viewer = openViewer(tab->gridPhotos()->idAt(0));
    ASSERT_NE(viewer, nullptr);
    picture(QStringLiteral("viewer_rtl"));
    tap(QStringLiteral("photoViewerEdit"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoEditRoute"); }));
    edit = modelOf<PhotoEditModel>(QStringLiteral("photoEditPage"));
    ASSERT_NE(edit, nullptr);
    tap(QStringLiteral("photoEditTool_2"));
    ASSERT_TRUE(waitFor([&] { return edit->mirrored(); }));
    picture(QStringLiteral("editor_rtl"));
    startup->root()->rootHost()->router()->pop();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoViewerRoute"); }));
    tap(QStringLiteral("photoViewerAnnotate"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("PhotoAnnotationRoute"); }));
    annotation = modelOf<AnnotationModel>(QStringLiteral("photoAnnotationPage"));
    ASSERT_NE(annotation, nullptr);
    spin(500);
    drag(QPoint(100, 350), QPoint(280, 380));
    ASSERT_TRUE(waitFor([&] { return annotation->strokeCount() == 1; }));
    picture(QStringLiteral("annotation_rtl"));
}

}  // namespace
}  // namespace korvella::test::photo_viewer_in_the_app_test
