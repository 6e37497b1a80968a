// The photo viewer over the photos state holder and the fake service: where
// it opens, the controls and the panel (shown and hidden, on the page too),
// the chips of nearby measurements, the delete with its dialog and the index
// rules (also when the viewer's list is a pose filter's copy), and the edit's
// onSaved, after which the rewritten file shows under a new address.

#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_viewer_model.h"
#include "features/body/view/photos/photo_pages_fixture.h"
#include "navigation/route_args_body.h"
#include "platform/apple/haptics.h"
#include "ui/adaptive_dialog.h"

#include <QSignalSpy>

namespace korvella::test::photo_viewer_test {
namespace {

using namespace photo_pages;
using namespace photos;

// Answers each dialog with the scripted answer and keeps the requests.
class ScriptedDialogs : public AdaptiveDialogPresenterProtocol {
public:
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) override {
        requests.push_back(std::move(request));
        std::optional<QString> given = answer;  // co_return moves from what it is given
        co_return given;
    }
    std::optional<QString> answer = QStringLiteral("true");
    std::vector<AdaptiveDialogRequest> requests;
};

class PhotoViewer : public PhotoPagesFixture {
protected:
    ~PhotoViewer() override {
        page.reset();
        model.reset();
        if (cubit) cubit->close();
    }
    // The viewer over the holder, opened at `tapped` among `listed`.
    PhotoViewerModel &open(const ProgressPhoto &tapped, std::vector<ProgressPhoto> listed) {
        cubit = std::make_unique<BodyPhotosCubit>(*body);
        PhotoViewerModel::Services s;
        s.haptics = &haptics;
        s.push = [this](router::RouteValue r) { pushed.push_back(std::move(r)); };
        s.close = [this] { ++closes; };
        s.dialogs = [this] { return &dialogs; };
        s.unitSystem = [] { return UnitSystem::metric; };
        model = std::make_unique<PhotoViewerModel>(tapped, std::move(listed), cubit.get(), std::move(s));
        return *model;
    }
    std::vector<ProgressPhoto> addPhotos(int n) {
        std::vector<ProgressPhoto> out;
        for (int i = 0; i < n; ++i) out.push_back(addPhoto(encode(picture(60, 80)), PhotoPose::front, kTaken.addDays(-i)));
        return out;
    }
    void deleteAndWait() {
        QSignalSpy finished(model.get(), &PhotoViewerModel::deleteFinished);
        model->deletePhoto();
        ASSERT_TRUE(finished.count() == 1 || finished.wait(10000));
    }
    RecordingHaptics haptics;
    ScriptedDialogs dialogs;
    std::unique_ptr<BodyPhotosCubit> cubit;
    std::unique_ptr<PhotoViewerModel> model;
    std::vector<router::RouteValue> pushed;
    int closes = 0;
};

TEST_F(PhotoViewer, OpensAtTheTappedPhotoOrAtTheFirstWhenItIsNotListed) {
    const std::vector<ProgressPhoto> listed = addPhotos(3);
    EXPECT_EQ(open(listed[2], listed).currentIndex(), 2);
    EXPECT_EQ(model->counterText(), QStringLiteral("3/3"));
    ProgressPhoto stranger = ProgressPhoto::create(kTaken, QStringLiteral("/elsewhere.jpg"), PhotoPose::side);
    EXPECT_EQ(open(stranger, listed).currentIndex(), 0);
    EXPECT_EQ(model->counterText(), QStringLiteral("1/3"));
    EXPECT_EQ(model->pages()->count(), 3);
}

TEST_F(PhotoViewer, AMissingFileShowsTheBrokenImageWithDatePoseAndNotes) {
    const ProgressPhoto missing = addPhoto(std::nullopt, PhotoPose::side, kTaken, QStringLiteral("After <b>leg</b> day"));
    open(missing, {missing});
    ASSERT_TRUE(show("viewer/PhotoViewerPage.qml", model.get()));
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("photoViewerBrokenImage")); }));
    EXPECT_FALSE(shown(QStringLiteral("photoViewerImage")));
    const QColor icon = item(QStringLiteral("photoViewerBrokenImage"))->property("color").value<QColor>();
    EXPECT_EQ(icon.rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(icon.alphaF(), 0.3, 0.005);
    EXPECT_EQ(item(QStringLiteral("photoViewerDate"))->property("text").toString(), QStringLiteral("May 8, 2024"));
    EXPECT_EQ(item(QStringLiteral("photoViewerPose"))->property("text").toString(), QStringLiteral("Side"));
    QQuickItem *notes = item(QStringLiteral("photoViewerNotes"));
    EXPECT_TRUE(notes->isVisible());
    EXPECT_EQ(notes->property("text").toString(), QStringLiteral("After <b>leg</b> day"));
    EXPECT_EQ(notes->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_FALSE(shown(QStringLiteral("photoViewerChips")));  // no measurements near it
}

TEST_F(PhotoViewer, ATapHidesCounterAndPanelAndAnotherBringsThemBack) {
    const std::vector<ProgressPhoto> listed = addPhotos(2);
    open(listed[0], listed);
    ASSERT_TRUE(show("viewer/PhotoViewerPage.qml", model.get()));
    ASSERT_TRUE(shown(QStringLiteral("photoViewerCounter")));
    ASSERT_TRUE(shown(QStringLiteral("photoViewerPanel")));
    model->toggleControls();
    EXPECT_FALSE(shown(QStringLiteral("photoViewerCounter")));
    EXPECT_FALSE(shown(QStringLiteral("photoViewerPanel")));
    EXPECT_FALSE(model->showPanel());
    model->toggleControls();
    EXPECT_TRUE(shown(QStringLiteral("photoViewerCounter")));
    EXPECT_TRUE(shown(QStringLiteral("photoViewerPanel")));
}

TEST_F(PhotoViewer, TheChipsAreTheNearbyMeasurementsInTheUsersUnits) {
    MeasurementEntry waist = MeasurementEntry::create(BodyMeasurementType::waist, UnitSystem::metric, 80);
    waist.dateAdded = kTaken.addDays(-1);
    MeasurementEntry far = MeasurementEntry::create(BodyMeasurementType::chest, UnitSystem::metric, 100);
    far.dateAdded = kTaken.addDays(-20);
    body->measurementList = {waist, far};
    const ProgressPhoto photo = addPhoto(encode(picture(60, 80)));
    open(photo, {photo});
    EXPECT_EQ(model->chips(), QStringList{QStringLiteral("Waist: ") + waist.displayString(UnitSystem::metric)});
    EXPECT_TRUE(model->showChips());
}

struct DeleteCase {
    const char *name;
    int listed;
    int at;
    std::optional<QString> answer;
    bool deleted;
    int closes;
    int index;  // after, when still open
    int pages;
};
void PrintTo(const DeleteCase &c, std::ostream *os) { *os << c.name; }
class PhotoViewerDelete : public PhotoViewer, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(PhotoViewerDelete, FollowsTheAnswerAndTheIndexRules) {
    const DeleteCase &c = GetParam();
    const std::vector<ProgressPhoto> listed = addPhotos(c.listed);
    open(listed[std::size_t(c.at)], listed);
    const QString id = listed[std::size_t(c.at)].id;
    dialogs.answer = c.answer;
    ASSERT_NO_FATAL_FAILURE(deleteAndWait());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const AdaptiveDialogRequest &asked = dialogs.requests[0];
    EXPECT_EQ(asked.title, QStringLiteral("Delete Photo?"));
    EXPECT_EQ(asked.message, QStringLiteral("This photo will be permanently deleted."));
    EXPECT_EQ(asked.backgroundColor, QColor(0x2A, 0x2D, 0x4E));
    ASSERT_EQ(asked.actions.size(), 2u);
    EXPECT_EQ(asked.actions[1].label, QStringLiteral("Delete"));
    EXPECT_TRUE(asked.actions[1].isDestructive);
    EXPECT_EQ(asked.destructiveColor, QColor(0xE5, 0x73, 0x73));
    EXPECT_TRUE(asked.barrierDismissible);

    const bool stillHeld = std::any_of(body->photoList.begin(), body->photoList.end(),
                                       [&](const ProgressPhoto &p) { return p.id == id; });
    EXPECT_EQ(stillHeld, !c.deleted);
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(model->pages()->count(), c.pages);
    if (!c.closes) {
        EXPECT_EQ(model->currentIndex(), c.index);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Table, PhotoViewerDelete,
    ::testing::Values(DeleteCase{"LastOfThreeMovesToTheNewLast", 3, 2, QStringLiteral("true"), true, 0, 1, 2},
                      DeleteCase{"FirstOfThreeStaysAtZero", 3, 0, QStringLiteral("true"), true, 0, 0, 2},
                      DeleteCase{"OneOfTwoCloses", 2, 1, QStringLiteral("true"), true, 1, 0, 1},
                      DeleteCase{"CancelChangesNothing", 3, 2, QStringLiteral("false"), false, 0, 2, 3},
                      DeleteCase{"DismissalIsCancel", 2, 0, std::nullopt, false, 0, 0, 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PhotoViewer, DeletingUnderAPoseFilterTakesThePhotoOutOfTheViewersOwnList) {
    // The tab lists only the front photos; the service holds a side one too.
    const std::vector<ProgressPhoto> fronts = addPhotos(3);
    addPhoto(encode(picture(60, 80)), PhotoPose::side);
    open(fronts[1], fronts);
    ASSERT_NO_FATAL_FAILURE(deleteAndWait());
    EXPECT_EQ(model->pages()->count(), 2);
    EXPECT_EQ(model->pages()->idAt(1), fronts[2].id);
    EXPECT_EQ(model->counterText(), QStringLiteral("2/2"));
    EXPECT_EQ(closes, 0);
    ASSERT_NO_FATAL_FAILURE(deleteAndWait());
    EXPECT_EQ(closes, 1);  // one front photo left
    EXPECT_EQ(body->photoList.size(), 2u);
}

TEST_F(PhotoViewer, AViewerGoneDuringTheDialogDeletesNothing) {
    const std::vector<ProgressPhoto> listed = addPhotos(3);
    open(listed[0], listed);
    model->pageHidden();
    ASSERT_NO_FATAL_FAILURE(deleteAndWait());
    EXPECT_EQ(body->photoList.size(), 3u);
    EXPECT_EQ(closes, 0);
}

TEST_F(PhotoViewer, AnnotateClicksThenPushesAndEditsOnSavedShowsTheNewFile) {
    const std::vector<ProgressPhoto> listed = addPhotos(2);
    open(listed[1], listed);
    model->annotate();
    EXPECT_EQ(haptics.selectionClicks(), 1);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(router::argsAs<router::PhotoAnnotationRouteArgs>(pushed[0].args)->photo.get().id, listed[1].id);

    model->editPhoto();
    ASSERT_EQ(pushed.size(), 2u);
    const auto &edit = *router::argsAs<router::PhotoEditRouteArgs>(pushed[1].args);
    EXPECT_EQ(edit.photo.get().id, listed[1].id);
    const QString before = model->pages()->data(model->pages()->index(1), ProgressPhotoListModel::ImageSourceRole).toString();
    const QString tileBefore = cubit->imageSource(listed[1].id);
    writeFile(listed[1].localPath, encode(picture(80, 60), "png"));  // what the editor leaves
    edit.onSaved();
    const QString after = model->pages()->data(model->pages()->index(1), ProgressPhotoListModel::ImageSourceRole).toString();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, progressPhotoImageAddress(listed[1].id, progressPhotoFileRevision(listed[1].localPath)));
    EXPECT_NE(cubit->imageSource(listed[1].id), tileBefore);  // the tab's tile too
}

}  // namespace
}  // namespace korvella::test::photo_viewer_test
