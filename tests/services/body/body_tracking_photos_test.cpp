// Photos are personal data: deleting all of them removes the held photos'
// files and records (never a file the photo check refuses), the guest-data
// deletion takes the guest's photo files, and no log line names a photo file.

#include "services/body/body_tracking_test_support.h"

#include <QSignalSpy>

namespace korvella::test::body_tracking_photos_test {
namespace {

const QDateTime kDay(QDate(2024, 5, 8), QTime(9, 0), Qt::UTC);

class BodyTrackingPhotosTest : public BodyTrackingTest {
protected:
    void SetUp() override {
        BodyTrackingTest::SetUp();
        KorvellaLogger::setSink([this](const LogEntry &e) { lines << e.message; });
    }
    void TearDown() override {
        KorvellaLogger::setSink({});
        // No line names a photo file or the photo folder.
        for (const QString &line : lines) {
            EXPECT_FALSE(line.contains(QStringLiteral(".jpg"))) << line.toStdString();
            EXPECT_FALSE(line.contains(documents->path())) << line.toStdString();
        }
        BodyTrackingTest::TearDown();
    }

    ProgressPhoto add(BodyTrackingService &service, const QString &id, PhotoPose pose) {
        ProgressPhoto photo = ProgressPhoto::create(kDay, {}, pose);
        photo.id = id;
        awaitTask(service.addPhoto(photo, writeJpeg(dir.filePath(QStringLiteral("incoming/") + id + ".jpg"))));
        return photo;
    }
    QStringList lines;
};

TEST_F(BodyTrackingPhotosTest, DeletingAllPhotosRemovesFilesAndRecordsWithOneNotificationAndLeavesARefusedFile) {
    startWithAccount();
    // A record whose path leads outside the photo folder is held with it
    // only when its file passes; one that is refused stays on disk.
    const QString outside = writeJpeg(dir.filePath(QStringLiteral("outside/") + kPhotoB + ".jpg"));
    ProgressPhoto stray = ProgressPhoto::create(kDay, QStringLiteral("progress_photos/../../outside/") + kPhotoB + ".jpg",
                                                PhotoPose::back);
    setCloud(userPath(QStringLiteral("progress_photos/") + stray.id), stray.dictionaryObject());
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    ASSERT_TRUE(service.photos().empty());  // the stray record is not held
    add(service, kPhotoA, PhotoPose::front);
    const QString third = QStringLiteral("c0ffee00-1111-4222-8333-444455556666");
    add(service, third, PhotoPose::side);
    ASSERT_TRUE(QFile::exists(photoFile(kPhotoA)));
    ASSERT_FALSE(cloudDoc(userPath(QStringLiteral("progress_photos/") + kPhotoA)).is_null());

    QSignalSpy notified(&service, &BodyTrackingServiceProtocol::changed);
    const std::uint64_t revision = service.photosRevision();
    awaitTask(service.deleteAllPhotos());
    EXPECT_EQ(notified.count(), 1);
    EXPECT_GT(service.photosRevision(), revision);
    EXPECT_TRUE(service.photos().empty());
    EXPECT_FALSE(QFile::exists(photoFile(kPhotoA)));
    EXPECT_FALSE(QFile::exists(photoFile(third)));
    EXPECT_TRUE(cloudDoc(userPath(QStringLiteral("progress_photos/") + kPhotoA)).is_null());
    EXPECT_TRUE(cloudDoc(userPath(QStringLiteral("progress_photos/") + third)).is_null());
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(BodyTrackingPhotosTest, AHeldPhotoWhosePathIsRefusedLosesItsRecordButNotTheFileAndIsLoggedById) {
    startWithGuest();
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    add(service, kPhotoA, PhotoPose::front);
    // The held path turned into a link to a file outside the folder.
    const QString outside = writeJpeg(dir.filePath(QStringLiteral("elsewhere.jpg")));
    QFile::remove(photoFile(kPhotoA));
    ASSERT_TRUE(QFile::link(outside, photoFile(kPhotoA)));
    awaitTask(service.deleteAllPhotos());
    EXPECT_TRUE(service.photos().empty());
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(awaitTask(dataService->loadProgressPhotosLocally()).empty());
    EXPECT_EQ(lines.filter(kPhotoA).size(), 1) << lines.join('\n').toStdString();
    QFile::remove(photoFile(kPhotoA));
}

TEST_F(BodyTrackingPhotosTest, DeletingTheGuestsDataTakesTheirPhotoFiles) {
    startWithGuest();
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    add(service, kPhotoA, PhotoPose::front);
    add(service, kPhotoB, PhotoPose::face);
    ASSERT_EQ(awaitTask(dataService->loadProgressPhotosLocally()).size(), 2u);

    // A fresh service, as after a restart: the files are found from the
    // stored records.
    BodyTrackingService &restarted = makeBody();
    awaitTask(restarted.deleteGuestData());
    EXPECT_FALSE(QFile::exists(photoFile(kPhotoA)));
    EXPECT_FALSE(QFile::exists(photoFile(kPhotoB)));
    EXPECT_TRUE(awaitTask(dataService->loadProgressPhotosLocally()).empty());
}

}  // namespace
}  // namespace korvella::test::body_tracking_photos_test
