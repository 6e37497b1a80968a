// The photo screens' models over the photos state holder and the fake body
// tracking service: the tab (thresholds, gating, the compare flow, the
// timeline, the placeholder, the timelapse's photos, the preview picture),
// the comparison (titles, slider, zoom sync, overlay, the share), the
// timelapse on virtual time, and the zoom controller.

#include "features/body/cubit/photos/photo_comparison_model.h"
#include "features/body/cubit/photos/photo_texts.h"
#include "features/body/cubit/photos/photos_tab_model.h"
#include "features/body/cubit/photos/timelapse_controller.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "core/temporary_files.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "l10n/translations.h"
#include "navigation/route_args_body.h"
#include "platform/apple/haptics.h"
#include "platform/device/share_sheet.h"
#include "services/share/share_helper.h"
#include "support/await_task.h"
#include "support/screenshot_dir.h"
#include "shell/startup/korvella_app.h"
#include "support/locale_scopes.h"
#include "support/virtual_time.h"
#include "ui/zoom_controller.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvella::test::photo_screens_test {
namespace {

using namespace std::chrono_literals;

const QDateTime kDay(QDate(2024, 5, 8), QTime(9, 0), Qt::UTC);

ProgressPhoto photoOn(const QDateTime &date, PhotoPose pose = PhotoPose::front, const QString &path = {}) {
    return ProgressPhoto::create(date, path.isEmpty() ? QStringLiteral("/photos/p.jpg") : path, pose);
}

// A photos tab over the fake service, with the routes it pushed.
struct Tab {
    explicit Tab(std::vector<ProgressPhoto> photos, QStringList pages = {}) {
        body.photoList = std::move(photos);
        cubit = std::make_unique<BodyPhotosCubit>(body);
        PhotosTabModel::Services s;
        s.push = [this](router::RouteValue r) { pushed.push_back(std::move(r)); };
        s.hasPage = [pages](const QString &route) { return pages.contains(route); };
        s.haptics = &haptics;
        model = std::make_unique<PhotosTabModel>(*cubit, std::move(s));
    }
    ~Tab() { cubit->close(); }
    HeldBody body;
    RecordingHaptics haptics;
    std::unique_ptr<BodyPhotosCubit> cubit;
    std::unique_ptr<PhotosTabModel> model;
    std::vector<router::RouteValue> pushed;
};

std::vector<ProgressPhoto> photos(int n) {
    std::vector<ProgressPhoto> out;
    const std::array<PhotoPose, 4> poses{PhotoPose::front, PhotoPose::side, PhotoPose::back, PhotoPose::face};
    for (int i = 0; i < n; ++i) out.push_back(photoOn(kDay.addDays(-i), poses[std::size_t(i) % 4]));
    return out;
}

struct ButtonCase {
    const char *name;
    int photos;
    bool timelapse;
    bool compare;
};
void PrintTo(const ButtonCase &c, std::ostream *os) { *os << c.name; }
class TabButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(TabButtons, FollowTheCountOfAllPhotos) {
    const ButtonCase &c = GetParam();
    Tab tab(photos(c.photos));
    EXPECT_EQ(tab.model->showTimelapseButton(), c.timelapse);
    EXPECT_EQ(tab.model->showCompareButton(), c.compare);
    EXPECT_EQ(tab.model->showEmptyState(), c.photos == 0);
    EXPECT_EQ(tab.model->showCollection(), c.photos > 0);
}
INSTANTIATE_TEST_SUITE_P(Table, TabButtons,
                         ::testing::Values(ButtonCase{"None", 0, false, false}, ButtonCase{"One", 1, false, false},
                                           ButtonCase{"Two", 2, false, true}, ButtonCase{"Three", 3, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PhotosTab, AFilterOfOnePhotoHidesTheTimelapseAndAnEmptyFilterKeepsToolbarAndCounts) {
    // Four photos: front, side, back, face; then two more fronts.
    std::vector<ProgressPhoto> list = photos(4);
    list.push_back(photoOn(kDay.addDays(-10)));
    Tab tab(list);
    tab.model->selectFilter(1);  // side: one photo
    EXPECT_FALSE(tab.model->showTimelapseButton());
    EXPECT_TRUE(tab.model->showCompareButton());
    tab.model->selectFilter(0);  // front: two photos
    EXPECT_TRUE(tab.model->showTimelapseButton());

    tab.body.photoList.erase(tab.body.photoList.begin() + 3);  // no face photo left
    ++tab.body.photoRevision;
    Q_EMIT tab.body.changed(QString());
    tab.model->selectFilter(3);
    EXPECT_TRUE(tab.model->showNoPhotosForPose());
    EXPECT_TRUE(tab.model->showCollection());
    EXPECT_TRUE(tab.model->showCompareButton());
    const QVariantList chips = tab.model->filterChips();
    ASSERT_EQ(chips.size(), 5);
    QList<int> counts;
    for (const QVariant &c : chips) counts << c.toMap().value("count").toInt();
    EXPECT_EQ(counts, (QList<int>{4, 2, 1, 1, 0}));
    EXPECT_TRUE(chips[4].toMap().value("selected").toBool());
    EXPECT_FALSE(chips[0].toMap().value("selected").toBool());
    EXPECT_EQ(tab.haptics.selectionClicks(), 3);
}

TEST(PhotosTab, TheCompareFlowFillsBeforeThenAfterAndOpensTheComparison) {
    Tab tab(photos(3), {QStringLiteral("PhotoViewerRoute")});
    const QString a = tab.body.photoList[0].id, b = tab.body.photoList[2].id, c = tab.body.photoList[1].id;
    tab.model->toggleCompareMode();
    ASSERT_TRUE(tab.model->showCompareHeader());
    EXPECT_EQ(tab.model->beforeSlot().value("emptyText").toString(), QStringLiteral("Select Before"));
    tab.model->tapPhoto(a);
    EXPECT_TRUE(tab.pushed.empty());  // no viewer in compare mode
    EXPECT_TRUE(tab.model->beforeSlot().value("filled").toBool());
    EXPECT_FALSE(tab.model->showCompareResult());
    tab.model->tapPhoto(b);
    ASSERT_TRUE(tab.model->showCompareResult());
    EXPECT_EQ(tab.model->apartText(), QStringLiteral("2 days apart"));
    tab.model->tapPhoto(c);  // further taps do nothing
    EXPECT_EQ(tab.cubit->state().compareSecond->id, b);
    EXPECT_TRUE(tab.pushed.empty());
    // The grid marks the two chosen photos.
    ProgressPhotoListModel *grid = tab.model->gridPhotos();
    EXPECT_TRUE(grid->data(grid->index(0), ProgressPhotoListModel::SelectedRole).toBool());
    EXPECT_FALSE(grid->data(grid->index(1), ProgressPhotoListModel::SelectedRole).toBool());
    tab.model->openComparison();
    ASSERT_EQ(tab.pushed.size(), 1u);
    const auto *args = router::argsAs<router::PhotoComparisonRouteArgs>(tab.pushed[0].args);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->before.get().id, a);
    EXPECT_EQ(args->after.get().id, b);
    EXPECT_EQ(tab.haptics.impacts().size(), 0);
}

struct ApartCase {
    const char *name;
    int days;
    bool reversed;
    const char *text;
};
void PrintTo(const ApartCase &c, std::ostream *os) { *os << c.name; }
class TabApart : public ::testing::TestWithParam<ApartCase> {};

TEST_P(TabApart, IsAbsoluteWholeDaysOrMonths) {
    const ApartCase &c = GetParam();
    Tab tab({photoOn(kDay), photoOn(kDay.addDays(-c.days).addSecs(3600))});
    tab.model->toggleCompareMode();
    const QString first = tab.body.photoList[c.reversed ? 1 : 0].id, second = tab.body.photoList[c.reversed ? 0 : 1].id;
    tab.model->tapPhoto(first);
    tab.model->tapPhoto(second);
    EXPECT_EQ(tab.model->apartText(), QLatin1String(c.text));
}
INSTANTIATE_TEST_SUITE_P(Table, TabApart,
                         ::testing::Values(ApartCase{"TwentyDays", 20, false, "1 months apart"},
                                           ApartCase{"TwentyDaysReversed", 20, true, "1 months apart"},
                                           ApartCase{"TenDays", 10, false, "9 days apart"},
                                           ApartCase{"TenDaysReversed", 10, true, "9 days apart"},
                                           ApartCase{"SameDay", 0, false, "0 days apart"},
                                           ApartCase{"SameDayReversed", 0, true, "0 days apart"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PhotosTab, ApartTextsAtTheirEdges) {
    EXPECT_EQ(photo_texts::apartText(10, Translations()), QStringLiteral("10 days apart"));
    EXPECT_EQ(photo_texts::apartText(14, Translations()), QStringLiteral("14 days apart"));
    EXPECT_EQ(photo_texts::apartText(15, Translations()), QStringLiteral("1 months apart"));
    EXPECT_EQ(photo_texts::apartText(45, Translations()), QStringLiteral("2 months apart"));
    EXPECT_EQ(photo_texts::daysApart(kDay, kDay.addSecs(-(10 * 24 + 23) * 3600)), 10);
}

TEST(PhotosTab, TheTimelineGroupsByDayAndMonthNewestFirst) {
    // May: three photos over two days (a front then a side on the 8th); April: one photo.
    std::vector<ProgressPhoto> list{photoOn(kDay, PhotoPose::front), photoOn(kDay.addSecs(-60), PhotoPose::side),
                                    photoOn(kDay.addDays(-3), PhotoPose::front),
                                    photoOn(QDateTime(QDate(2024, 4, 20), QTime(8, 0), Qt::UTC), PhotoPose::back)};
    Tab tab(list);
    QAbstractItemModelTester tester(tab.model->timeline());
    const auto &rows = tab.model->timeline()->rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].title, QStringLiteral("May 2024"));
    EXPECT_EQ(rows[0].summary, QStringLiteral("3 photos \u00B7 2 sessions"));
    EXPECT_EQ(rows[1].key, QStringLiteral("2024-05-08"));
    EXPECT_EQ(rows[1].title, QStringLiteral("May 8"));
    EXPECT_EQ(rows[1].badges, (QStringList{QStringLiteral("F"), QStringLiteral("S")}));
    EXPECT_EQ(rows[1].tiles.size(), 2);
    EXPECT_EQ(rows[2].key, QStringLiteral("2024-05-05"));
    EXPECT_EQ(rows[3].title, QStringLiteral("April 2024"));
    EXPECT_EQ(rows[3].summary, QStringLiteral("1 photo \u00B7 1 session"));
    EXPECT_FALSE(rows[3].firstSection);
    EXPECT_EQ(rows[4].badges, QStringList{QStringLiteral("B")});
}

TEST(PhotosTab, TheFixedPatternsStayUsEnglishInAnotherLocale) {
    DeviceLocaleScope device(QStringLiteral("de_DE"));
    AppLocaleScope app(QStringLiteral("de_DE"));
    const QLocale before = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(photo_texts::monthLabel(kDay), QStringLiteral("May 2024"));
    EXPECT_EQ(photo_texts::fullDate(kDay), QStringLiteral("May 8, 2024"));
    EXPECT_EQ(photo_texts::dayLabel(kDay.addMonths(2)), QStringLiteral("Jul 8"));
    QLocale::setDefault(before);
}

TEST(PhotosTab, AMissingFileGivesThePlaceholder) {
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("a.jpg"));
    QImage(30, 40, QImage::Format_RGB32).save(present, "JPEG");
    Tab tab({photoOn(kDay, PhotoPose::front, present), photoOn(kDay.addDays(-1), PhotoPose::front, dir.filePath("gone.jpg"))});
    ProgressPhotoListModel *grid = tab.model->gridPhotos();
    EXPECT_TRUE(grid->data(grid->index(0), ProgressPhotoListModel::HasFileRole).toBool());
    EXPECT_FALSE(grid->data(grid->index(1), ProgressPhotoListModel::HasFileRole).toBool());
    const auto &rows = tab.model->timeline()->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[2].tiles[0].toMap().value("hasFile").toBool());
    EXPECT_TRUE(rows[1].tiles[0].toMap().value("hasFile").toBool());
}

TEST(PhotosTab, TheTimelapseGetsTheFilteredPhotosOldestFirst) {
    Tab tab(photos(8));
    tab.model->selectFilter(0);  // the fronts: days 0 and -4
    tab.model->openTimelapse();
    ASSERT_EQ(tab.pushed.size(), 1u);
    const auto *args = router::argsAs<router::PhotoTimelapseRouteArgs>(tab.pushed[0].args);
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->photos.get().size(), 2u);
    EXPECT_EQ(args->photos.get()[0].dateTaken, kDay.addDays(-4));
    EXPECT_EQ(args->photos.get()[1].dateTaken, kDay);
    EXPECT_EQ(tab.haptics.count(HapticImpact::Light), 1);
}

TEST(PhotosTab, ControlsOfUnregisteredRoutesAreDisabledUntilTheirPagesExist) {
    Tab without(photos(2));
    EXPECT_FALSE(without.model->takePhotoEnabled());
    EXPECT_FALSE(without.model->libraryEnabled());
    EXPECT_FALSE(without.model->tilesTappable());
    without.model->takePhoto();
    without.model->openLibrary();
    without.model->tapPhoto(without.body.photoList[0].id);
    EXPECT_TRUE(without.pushed.empty());
    EXPECT_EQ(without.haptics.impacts().size(), 0);
    without.model->toggleCompareMode();
    EXPECT_TRUE(without.model->tilesTappable());  // compare taps need no page

    Tab with(photos(2), {QStringLiteral("PhotoCaptureFlowRoute"), QStringLiteral("PhotoBatchImportRoute"),
                         QStringLiteral("PhotoViewerRoute")});
    with.model->takePhoto();
    with.model->openLibrary();
    with.model->tapPhoto(with.body.photoList[1].id);
    ASSERT_EQ(with.pushed.size(), 3u);
    EXPECT_EQ(with.pushed[0].name, QStringLiteral("PhotoCaptureFlowRoute"));
    EXPECT_EQ(with.pushed[1].name, QStringLiteral("PhotoBatchImportRoute"));
    const auto *viewer = router::argsAs<router::PhotoViewerRouteArgs>(with.pushed[2].args);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->photo.get().id, with.body.photoList[1].id);
    EXPECT_EQ(viewer->photosCubit.get(), with.cubit.get());
    EXPECT_EQ(with.haptics.count(HapticImpact::Light), 2);
}

TEST(PhotosTab, ThePreviewPictureFollowsTheGender) {
    Tab tab({});
    EXPECT_EQ(tab.model->previewImage(), QStringLiteral("assets/images/photos/transformation_preview.webp"));

    // A user of each gender: the female picture only for "female"; each one
    // is in the app's resources and decodes.
    struct Case {
        UserGender gender;
        const char *picture;
    };
    for (const Case &c : {Case{UserGender::female, "assets/images/photos/transformation_preview_female.webp"},
                          Case{UserGender::male, "assets/images/photos/transformation_preview.webp"}}) {
        FakeUserService users;
        users.user = KorvellaUser::create();
        users.user->bodyMetrics->gender = c.gender;
        HeldBody body;
        RecordingHaptics haptics;
        BodyPhotosCubit cubit(body);
        PhotosTabModel model(cubit, {.haptics = &haptics, .users = &users});
        EXPECT_EQ(model.previewImage(), QLatin1String(c.picture)) << int(c.gender);
        EXPECT_FALSE(QImage(QStringLiteral(":/") + model.previewImage()).isNull()) << c.picture;
        cubit.close();
    }
}

// ---- Comparison ----

struct TitleCase {
    const char *name;
    int days;
    const char *title;
    const char *card;
};
void PrintTo(const TitleCase &c, std::ostream *os) { *os << c.name; }
class ComparisonTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ComparisonTitles, AreTheSameEitherWayRound) {
    const TitleCase &c = GetParam();
    RecordingHaptics haptics;
    const ProgressPhoto a = photoOn(kDay.addDays(-c.days)), b = photoOn(kDay);
    PhotoComparisonModel forward(a, b, {.haptics = &haptics});
    PhotoComparisonModel swapped(b, a, {.haptics = &haptics});
    EXPECT_EQ(forward.title(), QLatin1String(c.title));
    EXPECT_EQ(forward.shareTitle(), QLatin1String(c.card));
    EXPECT_EQ(swapped.title(), forward.title());
    EXPECT_EQ(swapped.shareTitle(), forward.shareTitle());
}
INSTANTIATE_TEST_SUITE_P(Table, ComparisonTitles,
                         ::testing::Values(TitleCase{"TenDays", 10, "10 days apart", "1 Week Progress"},
                                           TitleCase{"FifteenDays", 15, "1 months apart", "1 Month Progress"},
                                           TitleCase{"ThreeDays", 3, "3 days apart", "3 Days Progress"},
                                           TitleCase{"OneDay", 1, "1 days apart", "1 Day Progress"},
                                           TitleCase{"SameDay", 0, "0 days apart", "0 Day Progress"},
                                           TitleCase{"TwoMonths", 60, "2 months apart", "2 Months Progress"},
                                           TitleCase{"TwoWeeks", 14, "14 days apart", "2 Weeks Progress"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PhotoComparison, StartsSideBySideAndTheSliderStaysInsideItsEdges) {
    RecordingHaptics haptics;
    PhotoComparisonModel model(photoOn(kDay.addDays(-5)), photoOn(kDay), {.haptics = &haptics});
    EXPECT_EQ(model.mode(), PhotoComparisonModel::sideBySide);
    EXPECT_EQ(model.sliderPosition(), 0.5);
    EXPECT_EQ(model.overlayOpacity(), 0.5);
    model.selectMode(PhotoComparisonModel::slider);
    EXPECT_TRUE(model.modeChips()[1].toMap().value("selected").toBool());
    model.sliderDragStarted();
    model.sliderDraggedTo(-40, 200);
    EXPECT_EQ(model.sliderPosition(), 0.0);
    model.sliderDraggedTo(500, 200);
    EXPECT_EQ(model.sliderPosition(), 1.0);
    model.sliderDraggedTo(50, 200);
    EXPECT_EQ(model.sliderPosition(), 0.25);
    model.setOverlayOpacity(-1);
    EXPECT_EQ(model.overlayOpacity(), 0.0);
    model.setOverlayOpacity(3);
    EXPECT_EQ(model.overlayOpacity(), 1.0);
    EXPECT_EQ(haptics.selectionClicks(), 2);  // the chip and the drag's start
}

TEST(PhotoComparison, ZoomingEitherHalfMovesTheOtherWithoutAnEcho) {
    RecordingHaptics haptics;
    PhotoComparisonModel model(photoOn(kDay.addDays(-5)), photoOn(kDay), {.haptics = &haptics});
    model.beforeZoom()->setViewSize(QSizeF(100, 200));
    model.afterZoom()->setViewSize(QSizeF(100, 200));
    QSignalSpy beforeChanges(model.beforeZoom(), &ZoomController::matrixChanged);
    QSignalSpy afterChanges(model.afterZoom(), &ZoomController::matrixChanged);
    model.beforeZoom()->zoomBy(2, QPointF(50, 100));
    EXPECT_EQ(model.afterZoom()->matrix(), model.beforeZoom()->matrix());
    EXPECT_EQ(model.afterZoom()->scale(), 2.0);
    EXPECT_EQ(beforeChanges.count(), 1);
    EXPECT_EQ(afterChanges.count(), 1);
    model.afterZoom()->panBy(10, 0);
    EXPECT_EQ(model.beforeZoom()->matrix(), model.afterZoom()->matrix());
    EXPECT_EQ(beforeChanges.count(), 2);
    EXPECT_EQ(afterChanges.count(), 2);
    // The zoom lives in the model, so a mode change keeps it.
    model.selectMode(PhotoComparisonModel::overlay);
    model.selectMode(PhotoComparisonModel::sideBySide);
    EXPECT_EQ(model.beforeZoom()->scale(), 2.0);
}

TEST(ZoomControllerTest, SetReadNotifyAndLimits) {
    ZoomController zoom;
    QSignalSpy changes(&zoom, &ZoomController::matrixChanged);
    QMatrix4x4 m;
    m.scale(2, 2);
    zoom.setMatrix(m);
    zoom.setMatrix(m);  // the same matrix: no signal
    EXPECT_EQ(zoom.matrix(), m);
    EXPECT_EQ(changes.count(), 1);
    zoom.setViewSize(QSizeF(100, 100));
    zoom.zoomBy(10, QPointF(0, 0));
    EXPECT_EQ(zoom.scale(), 4.0);
    zoom.zoomBy(0.01, QPointF(0, 0));
    EXPECT_EQ(zoom.scale(), 1.0);
    zoom.zoomBy(2, QPointF(50, 50));
    EXPECT_EQ(zoom.translateX(), -50.0);
    zoom.panBy(500, -500);  // kept inside the content
    EXPECT_EQ(zoom.translateX(), 0.0);
    EXPECT_EQ(zoom.translateY(), -100.0);
}

class ScriptedShareSheet : public ShareSheet {
public:
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        requests.push_back(std::move(request));
        co_return ShareResult{ShareResultStatus::success, QStringLiteral("target")};
    }
    std::vector<ShareRequest> requests;
};

class RecordingAlert : public AlertProtocol {
public:
    void showAlert(const QString &title, const std::optional<QString> &) override { titles << title; }
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &, const std::optional<QString> &) override {
        co_return false;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &, AlertTextFieldOptions) override {
        co_return std::nullopt;
    }
    QStringList titles;
};

// A shown page with an item for the share card.
class ComparisonShare : public ::testing::Test {
protected:
    ComparisonShare() {
        prepareEngine(engine);
        window.resize(400, 800);
        page.setParentItem(window.contentItem());
        page.setSize(QSizeF(400, 800));
        window.show();
    }
    PhotoComparisonModel *make(bool filesPass = true, bool failCapture = false) {
        PhotoComparisonModel::Services s;
        s.haptics = &haptics;
        s.share = &helper;
        s.alert = &alert;
        s.scheduler = &time;
        s.checkedFile = [filesPass](const ProgressPhoto &p) -> std::optional<QString> {
            if (!filesPass && p.pose == PhotoPose::side) return std::nullopt;
            return p.localPath;
        };
        if (failCapture) {
            s.capture = [](QPointer<QQuickItem>, qreal) -> QCoro::Task<QImage> { co_return QImage(); };
        }
        model_ = std::make_unique<PhotoComparisonModel>(photoOn(kDay.addDays(-10)), photoOn(kDay, PhotoPose::side),
                                                        std::move(s));
        PhotoComparisonModel *model = model_.get();
        // The page's own card, made as the page's loader makes it.
        QQmlComponent c(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/photos/ComparisonShareCard.qml")));
        card.reset(qobject_cast<QQuickItem *>(
            c.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)}})));
        EXPECT_TRUE(card) << c.errorString().toStdString();
        if (card) {
            card->setParentItem(window.contentItem());
            card->setX(-2000);
        }
        QObject::connect(model, &PhotoComparisonModel::shareCardShownChanged, model,
                         [m = model, this] {
                             if (m->shareCardShown()) m->setShareCard(card.get());
                         });
        return model;
    }
    bool waitFor(const std::function<bool()> &condition) {
        QDeadlineTimer deadline(20000);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    VirtualTime time;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<PhotoComparisonModel> model_;
    std::unique_ptr<QQuickItem> card;  // goes before the model it reads
    QQuickItem page;
    RecordingHaptics haptics;
    ScriptedShareSheet sheet;
    ShareHelper helper{sheet};
    RecordingAlert alert;
};

TEST_F(ComparisonShare, ThePngIsCapturedAtRatioThreeIntoThePrivateFolderAndShared) {
    auto model = make();
    QSignalSpy finished(model, &PhotoComparisonModel::shareFinished);
    model->share(&page);
    EXPECT_TRUE(model->shareCardShown());
    model->share(&page);  // a second tap while the share runs: ignored
    time.advance(199ms);
    EXPECT_TRUE(model->lastSharedImage().isEmpty());
    time.advance(1ms);
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_FALSE(model->shareCardShown());
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].subject, Translations().myProgressKorvella());
    const QString path = model->lastSharedImage();
    EXPECT_EQ(sheet.requests[0].files, QStringList{path});
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("korvella_comparison.png"));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(appTemporaryFolder()).absoluteFilePath());
    const QImage image(path);
    EXPECT_EQ(image.size(), QSize(1800, 2100));
    QFile::remove(QDir(screenshotDir(QStringLiteral("photos"))).filePath(QStringLiteral("share_card.png")));
    QFile::copy(path, QDir(screenshotDir(QStringLiteral("photos"))).filePath(QStringLiteral("share_card.png")));
    EXPECT_TRUE(alert.titles.isEmpty());
}

TEST_F(ComparisonShare, OneMissingFileSharesNothing) {
    auto model = make(false);
    model->share(&page);
    EXPECT_FALSE(model->shareCardShown());
    EXPECT_EQ(time.pendingCount(), 0);
    EXPECT_TRUE(sheet.requests.empty());
}

TEST_F(ComparisonShare, APageClosedDuringTheDelayShowsNoSheetAndRemovesTheCard) {
    auto model = make();
    QSignalSpy finished(model, &PhotoComparisonModel::shareFinished);
    model->share(&page);
    model->pageHidden();
    time.advance(200ms);
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_TRUE(sheet.requests.empty());
    EXPECT_FALSE(model->shareCardShown());
}

TEST_F(ComparisonShare, AFailingCaptureRemovesTheCardAndShowsTheAlert) {
    auto model = make(true, true);
    QSignalSpy finished(model, &PhotoComparisonModel::shareFinished);
    model->share(&page);
    time.advance(200ms);
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_FALSE(model->shareCardShown());
    EXPECT_TRUE(sheet.requests.empty());
    EXPECT_EQ(alert.titles, QStringList{Translations().error()});
}

// ---- Timelapse ----

struct Timelapse {
    explicit Timelapse(int n, std::function<std::optional<QString>(const ProgressPhoto &)> check = {}) {
        for (int i = 0; i < n; ++i) list.push_back(photoOn(kDay.addDays(i)));
        TimelapseController::Services s;
        s.clock = &time;
        s.scheduler = &time;
        s.checkedFile = std::move(check);
        s.shared = [this](QStringList files, QString text) { shares.push_back({files, text}); };
        controller = std::make_unique<TimelapseController>(list, std::move(s));
    }
    VirtualTime time;
    std::vector<ProgressPhoto> list;
    std::vector<std::pair<QStringList, QString>> shares;
    std::unique_ptr<TimelapseController> controller;
};

TEST(TimelapseControllerTest, ThreePhotosAtOneSecondLoop) {
    Timelapse t(3);
    QStringList seen{t.controller->positionText()};
    for (int i = 0; i < 3; ++i) {
        t.time.advance(999ms);
        EXPECT_EQ(t.controller->positionText(), seen.last());
        t.time.advance(1ms);
        seen << t.controller->positionText();
    }
    EXPECT_EQ(seen, (QStringList{"1/3", "2/3", "3/3", "1/3"}));
    EXPECT_TRUE(t.controller->isPlaying());
    EXPECT_TRUE(t.controller->speedChips()[1].toMap().value("selected").toBool());
}

TEST(TimelapseControllerTest, TwoTimesHalfwayFinishesTheFrameInAQuarterSecond) {
    Timelapse t(3);
    t.time.advance(500ms);
    t.controller->setSpeed(0.5);
    EXPECT_TRUE(t.controller->speedChips()[2].toMap().value("selected").toBool());
    t.time.advance(249ms);
    EXPECT_EQ(t.controller->currentIndex(), 0);
    t.time.advance(1ms);
    EXPECT_EQ(t.controller->currentIndex(), 1);
    t.time.advance(500ms);
    EXPECT_EQ(t.controller->currentIndex(), 2);
}

TEST(TimelapseControllerTest, PauseHalfwayAndResumeShowsTheNextPhotoAfterTheRest) {
    Timelapse t(3);
    t.time.advance(500ms);
    t.controller->togglePlay();
    EXPECT_FALSE(t.controller->isPlaying());
    t.time.advance(5000ms);
    EXPECT_EQ(t.controller->currentIndex(), 0);
    t.controller->togglePlay();
    t.time.advance(499ms);
    EXPECT_EQ(t.controller->currentIndex(), 0);
    t.time.advance(1ms);
    EXPECT_EQ(t.controller->currentIndex(), 1);
}

TEST(TimelapseControllerTest, TheSliderRoundsHalfAwayAndStaysWhilePaused) {
    Timelapse t(8);
    t.controller->togglePlay();
    t.controller->sliderMoved(4.4);
    EXPECT_EQ(t.controller->currentIndex(), 4);
    t.controller->sliderMoved(4.5);
    EXPECT_EQ(t.controller->currentIndex(), 5);
    t.time.advance(3000ms);
    EXPECT_EQ(t.controller->currentIndex(), 5);
    t.controller->sliderMoved(20);
    EXPECT_EQ(t.controller->currentIndex(), 7);
    t.controller->togglePlay();  // the run was reset: a whole frame
    t.time.advance(999ms);
    EXPECT_EQ(t.controller->currentIndex(), 7);
    t.time.advance(1ms);
    EXPECT_EQ(t.controller->currentIndex(), 0);  // wraps after the last photo
    EXPECT_TRUE(t.controller->isPlaying());
}

TEST(TimelapseControllerTest, FewerThanTwoPhotosHideTheControlsAndPlayNothing) {
    Timelapse one(1);
    EXPECT_FALSE(one.controller->showControls());
    EXPECT_TRUE(one.controller->showFrame());
    EXPECT_EQ(one.time.pendingCount(), 0);
    Timelapse none(0);
    EXPECT_FALSE(none.controller->showFrame());
    EXPECT_EQ(none.controller->positionText(), QString());
}

TEST(TimelapseControllerTest, SharingGivesTheStoredFileAndTheDateTextAndAMissingFileNothing) {
    Timelapse t(2, [](const ProgressPhoto &p) -> std::optional<QString> {
        if (p.dateTaken == kDay) return QStringLiteral("/photos/first.jpg");
        return std::nullopt;
    });
    EXPECT_TRUE(awaitTask(t.controller->shareFrame(nullptr)));
    ASSERT_EQ(t.shares.size(), 1u);
    EXPECT_EQ(t.shares[0].first, QStringList{QStringLiteral("/photos/first.jpg")});
    EXPECT_EQ(t.shares[0].second, QStringLiteral("Progress Photo - May 8, 2024"));
    t.time.advance(1000ms);
    EXPECT_FALSE(awaitTask(t.controller->shareFrame(nullptr)));
    EXPECT_EQ(t.shares.size(), 1u);
}

}  // namespace
}  // namespace korvella::test::photo_screens_test
