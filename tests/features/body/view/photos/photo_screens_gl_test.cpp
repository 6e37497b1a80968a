// The photos tab (grid, timeline, compare header, empty state), the three
// comparison modes, the timelapse and the comparison's share card, over a
// body-page background under the OpenGL scene graph (the glass cards'
// blur), left to right and right to left, for a person to look at. The
// share card is made as the page makes it and shared through a scripted
// share sheet; its PNG is kept beside the pictures.

#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_comparison_model.h"
#include "features/body/cubit/photos/photos_tab_model.h"
#include "features/body/cubit/photos/timelapse_controller.h"
#include "features/body/domain/generated_progress_photos.h"
#include "features/body/view/photos/photo_pages_fixture.h"
#include "features/body/view/photos/progress_photo_images.h"
#include "platform/apple/haptics.h"
#include "platform/device/share_sheet.h"
#include "services/share/share_helper.h"
#include "support/screenshot_dir.h"
#include "support/view_harness.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace korvella::test::photo_screens_gl_test {
namespace {

using namespace photo_pages;

const QByteArray kFrame = R"(
import QtQuick
import Korvella
Item {
    id: frame
    width: 390; height: 844
    required property var props
    required property url source
    property bool rtl: false
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    BodyBackdrop.blurred: blurred
    BodyBackdropBlur { id: blurred; anchors.fill: parent; source: background; visible: false }
    Item {
        id: background
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#2D2D68" }
        Rectangle { x: -117; y: 42; width: 351; height: 351; radius: 175; color: "#3F3F8F"; opacity: 0.8 }
        Rectangle { x: 175; y: 422; width: 312; height: 312; radius: 156; color: "#2A9D8F"; opacity: 0.35 }
    }
    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: loader.setSource(frame.source, frame.props)
    }
}
)";

class ScriptedShareSheet : public ShareSheet {
public:
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        requests.push_back(std::move(request));
        co_return ShareResult{ShareResultStatus::success, QStringLiteral("target")};
    }
    std::vector<ShareRequest> requests;
};

class PhotoScreenshots : public PhotoPagesFixture {
protected:
    ~PhotoScreenshots() override {
        view.reset();
        tab.reset();
        comparison.reset();
        timelapse.reset();
        if (cubit) cubit->close();
    }
    // Twelve drawn photos over the four poses, three days apart back from kTaken.
    std::vector<ProgressPhoto> addTwelve() {
        std::vector<ProgressPhoto> out;
        for (int i = 0; i < 12; ++i) {
            const PhotoPose pose = std::array{PhotoPose::front, PhotoPose::side, PhotoPose::back, PhotoPose::face}[i % 4];
            const QDateTime taken = kTaken.addDays(-3 * i);
            out.push_back(addPhoto(photos::encode(generated_photos::picture(pose, taken)), pose, taken));
        }
        return out;
    }
    void makeTab() {
        cubit = std::make_unique<BodyPhotosCubit>(*body);
        PhotosTabModel::Services s;
        s.hasPage = [](const QString &) { return true; };
        s.push = [](router::RouteValue) {};
        s.haptics = &haptics;
        tab = std::make_unique<PhotosTabModel>(*cubit, std::move(s));
    }
    // The page `qml` with `props`, in the frame, on a fresh harness whose
    // engine has the photos' image provider.
    QQuickItem *load(const char *qml, const QVariantMap &props, bool rtl, const char *pageName) {
        view.reset();
        view = std::make_unique<ViewHarness>();
        view->engine().addImageProvider(QLatin1String(kProgressPhotoImageProvider),
                                        new ProgressPhotoImageProvider(body, folder));
        const QUrl source(QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/photos/") + QLatin1String(qml));
        EXPECT_TRUE(view->loadSource(kFrame, {{QStringLiteral("props"), props},
                                              {QStringLiteral("source"), source},
                                              {QStringLiteral("rtl"), rtl}}));
        view->resize(390, 844);
        EXPECT_TRUE(view->waitUntil([&] { return view->window()->isExposed() && view->item(QLatin1String(pageName)); }));
        return view->item(QLatin1String(pageName));
    }
    void shot(const QString &name, bool rtl, int waitMs = 900) {
        QTest::qWait(waitMs);  // the pictures decoded, the entrances ended
        view->screenshot(QStringLiteral("gl_") + name + (rtl ? QStringLiteral("_rtl") : QStringLiteral("_ltr")));
    }

    RecordingHaptics haptics;
    std::unique_ptr<BodyPhotosCubit> cubit;
    std::unique_ptr<PhotosTabModel> tab;
    std::unique_ptr<PhotoComparisonModel> comparison;
    std::unique_ptr<TimelapseController> timelapse;
    std::unique_ptr<ViewHarness> view;
};

TEST_F(PhotoScreenshots, TheTabGridTimelineCompareHeaderAndEmptyState) {
    const std::vector<ProgressPhoto> list = addTwelve();
    makeTab();
    for (const bool rtl : {false, true}) {
        QQuickItem *page = load("BodyPhotosPage.qml", {{QStringLiteral("model"), QVariant::fromValue(tab.get())}}, rtl,
                                "bodyPhotosPage");
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(view->waitUntil([&] { return view->isVisible(QStringLiteral("photosGrid")); }));
        shot(QStringLiteral("tab_grid"), rtl);
        page->setProperty("timelineShown", true);
        ASSERT_TRUE(view->waitUntil([&] { return view->isVisible(QStringLiteral("photosMonthHeader")); }));
        shot(QStringLiteral("tab_timeline"), rtl);
        page->setProperty("timelineShown", false);
        tab->toggleCompareMode();
        tab->tapPhoto(list[4].id);
        tab->tapPhoto(list[0].id);
        ASSERT_TRUE(view->waitUntil([&] { return view->isVisible(QStringLiteral("photosOpenComparison")); }));
        EXPECT_EQ(view->text(QStringLiteral("photosApartText")), QStringLiteral("12 days apart"));
        shot(QStringLiteral("tab_compare_header"), rtl);
        tab->toggleCompareMode();
    }

    body->photoList.clear();
    ++body->photoRevision;
    Q_EMIT body->changed(QString());
    for (const bool rtl : {false, true}) {
        ASSERT_TRUE(load("BodyPhotosPage.qml", {{QStringLiteral("model"), QVariant::fromValue(tab.get())}}, rtl,
                         "bodyPhotosPage"));
        ASSERT_TRUE(view->waitUntil([&] { return view->isVisible(QStringLiteral("photosEmptyState")); }));
        shot(QStringLiteral("tab_empty_state"), rtl, 1500);
    }
}

TEST_F(PhotoScreenshots, TheComparisonsThreeModesAndItsShareCard) {
    const std::vector<ProgressPhoto> list = addTwelve();
    ScriptedShareSheet sheet;
    ShareHelper helper(sheet);
    PhotoComparisonModel::Services s;
    s.haptics = &haptics;
    s.share = &helper;
    comparison = std::make_unique<PhotoComparisonModel>(list[11], list[0], std::move(s));
    for (const bool rtl : {false, true}) {
        QQuickItem *page = load("PhotoComparisonPage.qml",
                                {{QStringLiteral("model"), QVariant::fromValue(comparison.get())}}, rtl,
                                "photoComparisonPage");
        ASSERT_NE(page, nullptr);
        const QStringList names{QStringLiteral("side_by_side"), QStringLiteral("slider"), QStringLiteral("overlay")};
        for (int mode = 0; mode < 3; ++mode) {
            comparison->selectMode(mode);
            shot(QStringLiteral("comparison_") + names[mode], rtl);
        }
        comparison->selectMode(PhotoComparisonModel::sideBySide);
        if (rtl) continue;

        // The share as the page runs it: the card in the page, captured, shared.
        QSignalSpy finished(comparison.get(), &PhotoComparisonModel::shareFinished);
        comparison->share(page);
        ASSERT_TRUE(finished.wait(20000));
        ASSERT_EQ(sheet.requests.size(), 1u);
        const QString png = comparison->lastSharedImage();
        EXPECT_EQ(QImage(png).size(), QSize(1800, 2100));
        const QString kept = QDir(screenshotDir()).filePath(QStringLiteral("gl_share_card.png"));
        QFile::remove(kept);
        EXPECT_TRUE(QFile::copy(png, kept));
        EXPECT_FALSE(comparison->shareCardShown());
    }
}

TEST_F(PhotoScreenshots, TheTimelapse) {
    std::vector<ProgressPhoto> list = addTwelve();
    std::reverse(list.begin(), list.end());  // oldest first, as the tab opens it
    timelapse = std::make_unique<TimelapseController>(list, TimelapseController::Services{});
    timelapse->togglePlay();
    timelapse->sliderMoved(4);
    for (const bool rtl : {false, true}) {
        ASSERT_TRUE(load("PhotoTimelapsePage.qml", {{QStringLiteral("controller"), QVariant::fromValue(timelapse.get())}},
                         rtl, "photoTimelapsePage"));
        shot(QStringLiteral("timelapse"), rtl);
    }
}

}  // namespace
}  // namespace korvella::test::photo_screens_gl_test
