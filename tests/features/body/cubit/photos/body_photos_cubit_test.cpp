// The photos tab's state holder over the fake body tracking service: the
// first state, the filter, the compare slots, the look-ups, the in-place
// changes of the service's list and the stable rows of its list models.

#include "features/body/cubit/photos/body_photos_cubit.h"

#include "core/completer.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/body/view/photos/progress_photo_images.h"
#include "support/await_task.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvella::test::body_photos_cubit_test {
namespace {

const QDateTime kDay(QDate(2024, 5, 8), QTime(9, 0), Qt::UTC);

// A service that loads only when told to.
class SlowBody : public HeldBody {
public:
    QCoro::Task<void> loadData() override {
        ++loads;
        co_await gate.future();
        loaded = true;
        Q_EMIT changed(QString());
    }
    Completer<bool> gate;
    int loads = 0;
};

QStringList ids(const PhotoList &photos) {
    QStringList out;
    for (const ProgressPhoto &p : photos) out << p.id;
    return out;
}

class BodyPhotosCubitTest : public ::testing::Test {
protected:
    BodyPhotosCubitTest() {
        body.photo(PhotoPose::front, kDay);
        body.photo(PhotoPose::side, kDay.addDays(-1));
        body.photo(PhotoPose::front, kDay.addDays(-2));
    }
    HeldBody body;
};

TEST_F(BodyPhotosCubitTest, ALoadedServiceGivesTheFirstStateAtOnceAndIsNotLoadedAgain) {
    SlowBody slow;
    slow.loaded = true;
    slow.photo(PhotoPose::back, kDay);
    BodyPhotosCubit holder(slow);
    EXPECT_EQ(slow.loads, 0);
    const BodyPhotosState &s = holder.state();
    EXPECT_TRUE(s.isLoaded);
    EXPECT_TRUE(s.allPhotos.isSameList(PhotoList::of(slow.photoList, 0)));
    EXPECT_TRUE(s.filteredPhotos.isSameList(s.allPhotos));
    EXPECT_EQ(s.poseCounts, (std::map<PhotoPose, int>{{PhotoPose::front, 0}, {PhotoPose::side, 0}, {PhotoPose::back, 1},
                                                      {PhotoPose::face, 0}}));
    EXPECT_EQ(holder.poseCounts(), (QVariantList{0, 0, 1, 0}));
}

TEST_F(BodyPhotosCubitTest, AnUnloadedServiceIsLoadedOnceAndAHolderClosedMeanwhileEmitsNothing) {
    SlowBody slow;
    slow.loaded = false;
    {
        BodyPhotosCubit holder(slow);
        EXPECT_EQ(slow.loads, 1);
        EXPECT_FALSE(holder.state().isLoaded);
        slow.gate.complete(true);
        EXPECT_TRUE(holder.state().isLoaded);
    }
    SlowBody late;
    late.loaded = false;
    BodyPhotosCubit holder(late);
    QSignalSpy updates(&holder, &CubitBase::stateUpdated);
    holder.close();
    late.gate.complete(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(updates.count(), 0);
    EXPECT_FALSE(holder.state().isLoaded);
}

TEST_F(BodyPhotosCubitTest, AFilterWithoutPhotosLeavesTheListAndCountsAsTheyAre) {
    BodyPhotosCubit holder(body);
    const BodyPhotosState before = holder.state();
    holder.setFilter(PhotoPose::face);
    EXPECT_TRUE(holder.state().filteredPhotos.empty());
    EXPECT_EQ(holder.state().selectedPose, PhotoPose::face);
    EXPECT_EQ(holder.state().allPhotos, before.allPhotos);
    EXPECT_EQ(holder.state().poseCounts, before.poseCounts);
    holder.setFilter(PhotoPose::front);
    EXPECT_EQ(ids(holder.state().filteredPhotos), (QStringList{body.photoList[0].id, body.photoList[2].id}));
    holder.setFilter(std::nullopt);
    EXPECT_TRUE(holder.state().filteredPhotos.isSameList(holder.state().allPhotos));
}

TEST_F(BodyPhotosCubitTest, TheCompareSlotsFillInTheOrderChosenAndOnlyLeavingCompareModeClearsThem) {
    BodyPhotosCubit holder(body);
    const ProgressPhoto &a = body.photoList[2];  // the oldest first: still "before"
    const ProgressPhoto &b = body.photoList[0];
    ASSERT_FALSE(holder.state().isCompareMode);
    holder.selectComparePhoto(a);  // while off: switches it on
    EXPECT_TRUE(holder.state().isCompareMode);
    EXPECT_EQ(holder.compareFirstId(), a.id);
    holder.selectComparePhoto(a);  // the same again
    EXPECT_FALSE(holder.state().compareSecond);
    holder.selectComparePhoto(b);
    EXPECT_EQ(holder.compareSecondId(), b.id);
    holder.selectComparePhoto(body.photoList[1]);  // a third: ignored
    EXPECT_EQ(holder.compareFirstId(), a.id);
    EXPECT_EQ(holder.compareSecondId(), b.id);
    EXPECT_EQ(holder.compareFirstSource(), holder.imageSource(a.id));

    holder.toggleCompareMode();
    EXPECT_FALSE(holder.state().isCompareMode);
    EXPECT_FALSE(holder.state().compareFirst);
    holder.selectComparePhoto(a);
    holder.toggleCompareMode();  // off
    holder.toggleCompareMode();  // on again: empty
    EXPECT_TRUE(holder.state().isCompareMode);
    EXPECT_FALSE(holder.state().compareFirst);
    EXPECT_FALSE(holder.state().compareSecond);
}

TEST_F(BodyPhotosCubitTest, AnAddedPhotoIsFirstAndCountedThoughTheListChangedInPlace) {
    BodyPhotosCubit holder(body);
    QAbstractItemModelTester allTester(holder.allPhotosModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(holder.allPhotosModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(holder.allPhotosModel(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(holder.allPhotosModel(), &QAbstractItemModel::modelReset);
    const int sideBefore = holder.state().poseCounts.at(PhotoPose::side);

    ProgressPhoto older = ProgressPhoto::create(kDay.addYears(-3), {}, PhotoPose::side);
    awaitTask(holder.addPhoto(older, QStringLiteral("/photos/new.jpg")));
    EXPECT_EQ(holder.state().allPhotos[0].id, older.id);  // first whatever its date
    EXPECT_EQ(holder.state().filteredPhotos[0].id, older.id);
    EXPECT_EQ(holder.state().poseCounts.at(PhotoPose::side), sideBefore + 1);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.front().at(1).toInt(), 0);
    EXPECT_EQ(holder.allPhotosModel()->idAt(0), older.id);

    awaitTask(holder.deletePhoto(body.photoList[2].id));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(holder.allPhotosModel()->count(), 3);

    // A filtered model gains only the rows of its pose.
    holder.setFilter(PhotoPose::front);
    QSignalSpy filteredInserted(holder.filteredPhotosModel(), &QAbstractItemModel::rowsInserted);
    awaitTask(holder.addPhoto(ProgressPhoto::create(kDay, {}, PhotoPose::back), QStringLiteral("/photos/b.jpg")));
    EXPECT_EQ(filteredInserted.count(), 0);
    awaitTask(holder.addPhoto(ProgressPhoto::create(kDay, {}, PhotoPose::front), QStringLiteral("/photos/f.jpg")));
    EXPECT_EQ(filteredInserted.count(), 1);
}

TEST_F(BodyPhotosCubitTest, LookUpsReadTheServicesOrderAndTheThreeDayWindow) {
    BodyPhotosCubit holder(body);
    EXPECT_EQ(holder.lastPhotoForPose(PhotoPose::front)->id, body.photoList[0].id);
    EXPECT_EQ(holder.lastPhotoForPose(PhotoPose::face), std::nullopt);

    const QDateTime at = kDay;
    body.measure(BodyMeasurementType::waist, 80, at.addSecs(3600));        // first waist: kept
    body.measure(BodyMeasurementType::waist, 81, at.addDays(-1));          // second waist: dropped
    body.measure(BodyMeasurementType::chest, 100, at.addSecs(-(3 * 24 + 23) * 3600));  // 3 d 23 h before: in
    body.measure(BodyMeasurementType::hips, 90, at.addSecs(96 * 3600));    // 4 days after: out
    body.measure(BodyMeasurementType::neck, 40, at.addSecs(-96 * 3600));   // 4 days before: out
    const std::vector<MeasurementEntry> near = holder.nearbyMeasurements(at);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0].measurement.value, 80);
    EXPECT_EQ(near[1].type, BodyMeasurementType::chest);
}

TEST_F(BodyPhotosCubitTest, ARewrittenFileGetsANewImageAddressOnItsRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("first");
    }
    body.photoList.front().localPath = path;
    BodyPhotosCubit holder(body);
    const QString id = body.photoList.front().id;
    const QString before = holder.imageSource(id);
    EXPECT_TRUE(before.startsWith(QStringLiteral("image://progress-photos/") + id + QLatin1Char('/')));
    EXPECT_EQ(holder.allPhotosModel()->data(holder.allPhotosModel()->index(0), ProgressPhotoListModel::ImageSourceRole),
              before);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("rewritten, longer");
    }
    QSignalSpy changed(holder.allPhotosModel(), &QAbstractItemModel::dataChanged);
    holder.photoFileChanged(id);
    EXPECT_EQ(changed.count(), 1);
    const QString after = holder.imageSource(id);
    EXPECT_NE(after, before);
    EXPECT_EQ(holder.allPhotosModel()->data(holder.allPhotosModel()->index(0), ProgressPhotoListModel::ImageSourceRole),
              after);
}

}  // namespace
}  // namespace korvella::test::body_photos_cubit_test
