// The photos tab, the comparison and the timelapse pages headless over their
// models and the real image provider: tiles with their picture decoded at
// tile size or the placeholder, the layout toggle and the grid coming back
// after the empty state, the disabled add buttons, the comparison slider's
// drag and clip past both edges, the overlay's opacity and a missing file's
// plain area, and the timelapse's cross-fade and its page for one photo.

#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_comparison_model.h"
#include "features/body/cubit/photos/photos_tab_model.h"
#include "features/body/cubit/photos/timelapse_controller.h"
#include "features/body/domain/generated_progress_photos.h"
#include "features/body/view/photos/photo_pages_fixture.h"
#include "navigation/route.h"
#include "platform/apple/haptics.h"
#include "support/virtual_time.h"

#include <QTest>

namespace korvella::test::photo_screens_views_test {
namespace {

using namespace std::chrono_literals;
using namespace photo_pages;

QByteArray jpeg(PhotoPose pose, const QDateTime &taken) {
    return photos::encode(generated_photos::picture(pose, taken, QSize(300, 400)));
}

// The first item named `name` at or below `from`.
QQuickItem *below(QQuickItem *from, const QString &name) {
    QList<QQuickItem *> stack{from};
    while (!stack.isEmpty()) {
        QQuickItem *i = stack.takeFirst();
        if (i->objectName() == name) return i;
        stack.append(i->childItems());
    }
    return nullptr;
}

class PhotoScreenViews : public PhotoPagesFixture {
protected:
    ~PhotoScreenViews() override {
        page.reset();
        tabModel.reset();
        if (cubit) cubit->close();
    }
    PhotosTabModel &tab() {
        cubit = std::make_unique<BodyPhotosCubit>(*body);
        PhotosTabModel::Services s;
        s.push = [this](router::RouteValue r) { pushed.push_back(std::move(r)); };
        s.hasPage = [](const QString &) { return false; };
        s.haptics = &haptics;
        tabModel = std::make_unique<PhotosTabModel>(*cubit, std::move(s));
        return *tabModel;
    }
    void changed() {
        ++body->photoRevision;
        Q_EMIT body->changed(QString());
    }
    QPoint centre(QQuickItem *i) const { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint(); }
    // A horizontal drag over the window from `from` to `to`, in steps.
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&window, from + (to - from) * step / 10, 16);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to, 16);
    }

    RecordingHaptics haptics;
    std::unique_ptr<BodyPhotosCubit> cubit;
    std::unique_ptr<PhotosTabModel> tabModel;
    std::vector<router::RouteValue> pushed;
};

TEST_F(PhotoScreenViews, TilesShowTheirPictureDecodedAtTileSizeOrThePlaceholder) {
    const ProgressPhoto present = addPhoto(jpeg(PhotoPose::front, kTaken), PhotoPose::front, kTaken);
    const ProgressPhoto missing = addPhoto(std::nullopt, PhotoPose::side, kTaken.addDays(-1));
    ASSERT_TRUE(show("BodyPhotosPage.qml", &tab()));
    QQuickItem *shownTile = nullptr, *missingTile = nullptr;
    ASSERT_TRUE(waitFor([&] {
        shownTile = item(QStringLiteral("photoTile_") + present.id);
        missingTile = item(QStringLiteral("photoTile_") + missing.id);
        return shownTile && missingTile;
    }));
    QQuickItem *image = below(shownTile, QStringLiteral("photoTileImage"));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(waitFor([&] { return image->property("status").toInt() == 1; }));  // Image.Ready
    EXPECT_TRUE(image->isVisible());
    EXPECT_FALSE(below(shownTile, QStringLiteral("photoTilePlaceholder"))->isVisible());
    // Decoded for the tile (about 115 x 153 here), not at the file's 300 x 400.
    EXPECT_LE(image->implicitWidth(), std::ceil(shownTile->width()) + 1);
    EXPECT_LE(image->implicitHeight(), std::ceil(shownTile->height()) + 1);
    EXPECT_EQ(below(shownTile, QStringLiteral("photoTilePose"))->property("text").toString(), QStringLiteral("F"));
    EXPECT_EQ(below(shownTile, QStringLiteral("photoTileDate"))->property("text").toString(), QStringLiteral("May 8"));

    EXPECT_TRUE(below(missingTile, QStringLiteral("photoTilePlaceholder"))->isVisible());
    EXPECT_FALSE(below(missingTile, QStringLiteral("photoTileImage"))->isVisible());
    EXPECT_NEAR(shownTile->width() / shownTile->height(), 0.75, 0.01);
}

TEST_F(PhotoScreenViews, TheToggleShowsTheTimelineAndTheGridComesBackAfterTheEmptyState) {
    addPhoto(jpeg(PhotoPose::front, kTaken), PhotoPose::front, kTaken);
    addPhoto(jpeg(PhotoPose::side, kTaken), PhotoPose::side, kTaken.addSecs(-60));
    PhotosTabModel &model = tab();
    ASSERT_TRUE(show("BodyPhotosPage.qml", &model));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("photosGrid")); }));
    EXPECT_FALSE(shown(QStringLiteral("photosTimeline")));
    const QString timelineGlyph = model.layoutToggleIcon(false).glyph;
    EXPECT_NE(timelineGlyph, model.layoutToggleIcon(true).glyph);

    QTest::mouseClick(&window, Qt::LeftButton, {}, centre(item(QStringLiteral("photosLayoutToggle"))));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("photosTimeline")); }));
    EXPECT_FALSE(shown(QStringLiteral("photosGrid")));
    EXPECT_EQ(haptics.selectionClicks(), 1);
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("photosMonthSummary")); }));
    EXPECT_EQ(item(QStringLiteral("photosMonthSummary"))->property("text").toString(),
              QStringLiteral("2 photos \u00B7 1 session"));

    // The add buttons of routes without pages are shown disabled and push nothing.
    QQuickItem *take = item(QStringLiteral("photosTakePhoto"));
    EXPECT_TRUE(take->isVisible());
    EXPECT_TRUE(take->property("disabled").toBool());
    EXPECT_FALSE(item(QStringLiteral("photosLibraryButton"))->isEnabled());
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre(take));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre(item(QStringLiteral("photosLibraryButton"))));
    EXPECT_TRUE(pushed.empty());
    EXPECT_EQ(haptics.impacts().size(), 0);

    // The empty state replaces the collection; a new photo opens the grid again.
    const std::vector<ProgressPhoto> kept = body->photoList;
    body->photoList.clear();
    changed();
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("photosEmptyState")); }));
    EXPECT_FALSE(shown(QStringLiteral("photosCollection")));
    EXPECT_TRUE(shown(QStringLiteral("photosBottomBar")));
    body->photoList = kept;
    changed();
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("photosGrid")); }));
    EXPECT_FALSE(shown(QStringLiteral("photosTimeline")));
}

class ComparisonViews : public PhotoScreenViews {
protected:
    ~ComparisonViews() override {
        page.reset();
        comparison.reset();
    }
    PhotoComparisonModel &open(bool afterHasFile) {
        const ProgressPhoto before = addPhoto(jpeg(PhotoPose::front, kTaken.addDays(-20)), PhotoPose::front,
                                              kTaken.addDays(-20));
        const ProgressPhoto after = addPhoto(afterHasFile ? std::optional(jpeg(PhotoPose::front, kTaken)) : std::nullopt,
                                             PhotoPose::front, kTaken);
        comparison = std::make_unique<PhotoComparisonModel>(before, after, PhotoComparisonModel::Services{.haptics = &haptics});
        return *comparison;
    }
    std::unique_ptr<PhotoComparisonModel> comparison;
};

TEST_F(ComparisonViews, TheSliderDragHoldsAtBothEdgesAndClipsTheAfterPhotoFromThePosition) {
    PhotoComparisonModel &model = open(true);
    ASSERT_TRUE(show("PhotoComparisonPage.qml", &model));
    model.selectMode(PhotoComparisonModel::slider);
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("comparisonSlider")); }));
    EXPECT_FALSE(shown(QStringLiteral("comparisonSideBySide")));
    QQuickItem *view = item(QStringLiteral("comparisonSlider"));
    QQuickItem *clip = item(QStringLiteral("comparisonSliderClip"));
    EXPECT_DOUBLE_EQ(clip->x(), view->width() / 2);
    EXPECT_DOUBLE_EQ(clip->width(), view->width() / 2);
    const int clicks = haptics.selectionClicks();

    const QPoint middle = centre(view);
    drag(middle, QPoint(-60, middle.y()));  // past the left edge
    ASSERT_TRUE(waitFor([&] { return model.sliderPosition() == 0.0; }));
    EXPECT_EQ(clip->x(), 0.0);  // only the after photo shows
    EXPECT_DOUBLE_EQ(clip->width(), view->width());
    EXPECT_EQ(haptics.selectionClicks(), clicks + 1);

    drag(centre(view), QPoint(int(window.width()) + 60, middle.y()));  // past the right edge
    ASSERT_TRUE(waitFor([&] { return model.sliderPosition() == 1.0; }));
    EXPECT_DOUBLE_EQ(clip->x(), view->width());  // only the before photo shows
    EXPECT_EQ(clip->width(), 0.0);
    EXPECT_EQ(haptics.selectionClicks(), clicks + 2);
}

TEST_F(ComparisonViews, TheOverlayFadesTheAfterPhotoAndAMissingFileIsAPlainArea) {
    PhotoComparisonModel &model = open(false);
    ASSERT_TRUE(show("PhotoComparisonPage.qml", &model));
    model.selectMode(PhotoComparisonModel::overlay);
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("comparisonOverlay")); }));
    EXPECT_TRUE(shown(QStringLiteral("comparisonOverlayRow")));
    QQuickItem *after = item(QStringLiteral("comparisonOverlayAfter"));
    EXPECT_DOUBLE_EQ(after->opacity(), 0.5);
    model.setOverlayOpacity(0);
    EXPECT_EQ(after->opacity(), 0.0);  // only the before photo
    model.setOverlayOpacity(1);
    EXPECT_EQ(after->opacity(), 1.0);  // only the after photo
    const QColor plain = after->property("color").value<QColor>();
    EXPECT_EQ(plain.rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(plain.alphaF(), 0.06, 0.005);
    EXPECT_EQ(after->childItems().first()->isVisible(), false);  // no picture

    model.selectMode(PhotoComparisonModel::sideBySide);
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("comparisonSideBySide")); }));
    EXPECT_FALSE(shown(QStringLiteral("comparisonOverlayRow")));
    EXPECT_EQ(item(QStringLiteral("comparisonTitle"))->property("text").toString(), QStringLiteral("1 months apart"));
}

class TimelapseViews : public PhotoScreenViews {
protected:
    ~TimelapseViews() override {
        page.reset();
        controller.reset();
    }
    TimelapseController &open(int n) {
        std::vector<ProgressPhoto> list;
        for (int i = 0; i < n; ++i)
            list.push_back(addPhoto(jpeg(PhotoPose::front, kTaken.addDays(i)), PhotoPose::front, kTaken.addDays(i)));
        TimelapseController::Services s;
        s.clock = &time;
        s.scheduler = &time;
        controller = std::make_unique<TimelapseController>(list, std::move(s));
        return *controller;
    }
    VirtualTime time;
    std::unique_ptr<TimelapseController> controller;
};

TEST_F(TimelapseViews, AChangeOfPhotoCrossFadesToIt) {
    TimelapseController &c = open(2);
    ASSERT_TRUE(show("PhotoTimelapsePage.qml", &c, QSizeF(390, 844), "controller"));
    QQuickItem *a = item(QStringLiteral("timelapseImageA"));
    QQuickItem *b = item(QStringLiteral("timelapseImageB"));
    ASSERT_TRUE(waitFor([&] { return b->opacity() == 1.0 && a->opacity() == 0.0; }));
    EXPECT_TRUE(b->property("source").toUrl().toString().contains(c.photoId()));
    EXPECT_EQ(item(QStringLiteral("timelapsePosition"))->property("text").toString(), QStringLiteral("1/2"));
    const QString firstId = c.photoId();

    time.advance(1000ms);
    ASSERT_NE(c.photoId(), firstId);
    EXPECT_TRUE(a->property("source").toUrl().toString().contains(c.photoId()));
    // The new photo fades in over the old one rather than replacing it at once.
    EXPECT_LT(a->opacity(), 1.0);
    EXPECT_GT(b->opacity(), 0.0);
    ASSERT_TRUE(waitFor([&] { return a->opacity() == 1.0 && b->opacity() == 0.0; }));
    EXPECT_EQ(item(QStringLiteral("timelapsePosition"))->property("text").toString(), QStringLiteral("2/2"));
    EXPECT_EQ(item(QStringLiteral("timelapseDate"))->property("text").toString(), QStringLiteral("May 9, 2024"));
    EXPECT_TRUE(shown(QStringLiteral("timelapseSlider")));
    EXPECT_TRUE(shown(QStringLiteral("timelapsePlay")));
}

TEST_F(TimelapseViews, OnePhotoShowsItsFrameWithoutSliderOrPlayButton) {
    TimelapseController &c = open(1);
    ASSERT_TRUE(show("PhotoTimelapsePage.qml", &c, QSizeF(390, 844), "controller"));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("timelapseFrame")); }));
    EXPECT_FALSE(shown(QStringLiteral("timelapseSlider")));
    EXPECT_FALSE(shown(QStringLiteral("timelapsePlay")));
    EXPECT_EQ(item(QStringLiteral("timelapsePosition"))->property("text").toString(), QStringLiteral("1/1"));
    EXPECT_EQ(time.pendingCount(), 0);
}

}  // namespace
}  // namespace korvella::test::photo_screens_views_test
