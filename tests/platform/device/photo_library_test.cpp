// The photo library (the desktop folder and the scripted one) and the
// picker's original files.

#include "platform/device/desktop_photo_library.h"
#include "platform/device/desktop_photo_picker.h"
#include "platform/device/device_permission.h"
#include "platform/device/scripted_photo_library.h"
#include "platform/device/scripted_photo_picker.h"

#include "features/body/domain/photo_metadata.h"
#include "features/body/photo_fixtures.h"
#include "support/await_task.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <utime.h>

namespace korvella::test::photo_library_test {
namespace {

using namespace photos;

void setModified(const QString &path, qint64 secs) {
    utimbuf times{std::time_t(secs), std::time_t(secs)};
    ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
}

QStringList assetIds(const std::vector<PhotoAsset> &assets) {
    QStringList out;
    for (const PhotoAsset &a : assets) out << a.id;
    return out;
}

TEST(DesktopPhotoLibrary, ListsTheFoldersPicturesNewestFirstFromTheirHeadersAfterOneQuestion) {
    QTemporaryDir dir;
    const QString library = dir.filePath(QStringLiteral("Pictures"));
    ASSERT_TRUE(QDir().mkpath(library + QStringLiteral("/Holiday")));
    // Made in this order, each a little later: a, Holiday/b, c.
    const QByteArray whole = encode(picture(640, 480));
    // Cut just after the scan's header: the size comes from the headers.
    const QByteArray full = encode(picture(1200, 900));
    const QByteArray headerOnly = full.left(full.indexOf(QByteArray("\xFF\xDA", 2)) + 14);
    writeFile(library + QStringLiteral("/a.jpg"), whole);
    setModified(library + QStringLiteral("/a.jpg"), 1700000000);
    QThread::msleep(5);
    writeFile(library + QStringLiteral("/Holiday/b.jpg"), headerOnly);
    setModified(library + QStringLiteral("/Holiday/b.jpg"), 1700000100);
    QThread::msleep(5);
    writeFile(library + QStringLiteral("/c.png"), encode(picture(30, 20), "png"));
    setModified(library + QStringLiteral("/c.png"), 1700000200);
    writeFile(library + QStringLiteral("/notes.txt"), "not a picture");
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("outside.jpg")), library + QStringLiteral("/link.jpg")));
    writeFile(dir.filePath(QStringLiteral("outside.jpg")), whole);

    int asked = 0;
    DevicePermission permission(dir.filePath(QStringLiteral("photo_library_permission.json")),
                                [&asked]() -> QCoro::Task<bool> {
                                    ++asked;
                                    co_return true;
                                });
    DesktopPhotoLibrary photos(library, permission);
    EXPECT_TRUE(awaitTask(photos.albums()).empty());  // nothing before access
    EXPECT_EQ(awaitTask(photos.requestAccess()), PhotoLibraryAccess::full);
    EXPECT_EQ(awaitTask(photos.requestAccess()), PhotoLibraryAccess::full);
    EXPECT_EQ(asked, 1);

    const std::vector<PhotoAlbum> albums = awaitTask(photos.albums());
    ASSERT_EQ(albums.size(), 3u);
    EXPECT_TRUE(albums[0].isAll);
    EXPECT_EQ(albums[0].assetCount, 3);
    EXPECT_EQ(albums[1].name, QStringLiteral("Pictures"));  // holds c, the newest
    EXPECT_EQ(albums[2].name, QStringLiteral("Holiday"));

    const std::vector<PhotoAsset> all = awaitTask(photos.assets(albums[0].id, 0, 10));
    EXPECT_EQ(assetIds(all), (QStringList{QStringLiteral("c.png"), QStringLiteral("Holiday/b.jpg"), QStringLiteral("a.jpg")}));
    EXPECT_EQ(all[0].pixelSize, QSize(30, 20));
    EXPECT_EQ(all[1].pixelSize, QSize(1200, 900));
    EXPECT_EQ(all[2].pixelSize, QSize(640, 480));
    EXPECT_EQ(assetIds(awaitTask(photos.assets(albums[0].id, 1, 1))), QStringList{QStringLiteral("Holiday/b.jpg")});
    EXPECT_EQ(awaitTask(photos.assetFile(QStringLiteral("a.jpg"))), QFileInfo(library + "/a.jpg").canonicalFilePath());
    EXPECT_EQ(awaitTask(photos.assetFile(QStringLiteral("../outside.jpg"))), std::nullopt);
    EXPECT_EQ(awaitTask(photos.assetFile(QStringLiteral("gone.jpg"))), std::nullopt);

    // The answer is kept: a second library over the same file asks nothing.
    DevicePermission again(dir.filePath(QStringLiteral("photo_library_permission.json")), [&asked]() -> QCoro::Task<bool> {
        ++asked;
        co_return false;
    });
    DesktopPhotoLibrary second(library, again);
    EXPECT_EQ(awaitTask(second.requestAccess()), PhotoLibraryAccess::full);
    EXPECT_EQ(asked, 1);
}

TEST(ScriptedPhotoLibrary, ServesWindowsOfItsAssetsItsAnswersAndItsErrors) {
    ScriptedPhotoLibrary photos;
    const QDateTime newest(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    photos.addAssets(1200, newest, QStringLiteral("/pictures/a.jpg"));
    photos.addAsset({QStringLiteral("lost"), newest.addYears(-5), {10, 10}}, {}, QStringLiteral("Old"));
    const std::vector<PhotoAsset> first = awaitTask(photos.assets(QStringLiteral("all"), 0, 500));
    ASSERT_EQ(first.size(), 500u);
    EXPECT_EQ(first.front().createdAt, newest);
    const std::vector<PhotoAsset> last = awaitTask(photos.assets(QStringLiteral("all"), 1000, 500));
    ASSERT_EQ(last.size(), 201u);
    EXPECT_EQ(last.back().id, QStringLiteral("lost"));
    EXPECT_TRUE(std::is_sorted(last.begin(), last.end(),
                               [](const PhotoAsset &a, const PhotoAsset &b) { return a.createdAt > b.createdAt; }));
    EXPECT_EQ(awaitTask(photos.assetFile(QStringLiteral("asset-3"))), QStringLiteral("/pictures/a.jpg"));
    EXPECT_EQ(awaitTask(photos.assetFile(QStringLiteral("lost"))), std::nullopt);

    photos.access = PhotoLibraryAccess::limited;
    EXPECT_EQ(awaitTask(photos.requestAccess()), PhotoLibraryAccess::limited);
    photos.listError = QStringLiteral("the library is busy");
    EXPECT_THROW(awaitTask(photos.albums()), PhotoLibraryError);
    EXPECT_EQ(awaitTask(photos.albums()).size(), 2u);
    photos.access = PhotoLibraryAccess::denied;
    EXPECT_TRUE(awaitTask(photos.albums()).empty());
}

TEST(PhotoPicker, OriginalsComeAsTheChosenFilesUnchangedInThePickOrder) {
    QTemporaryDir dir;
    ExifTags tags{{}, {{EXIF_TAG_DATE_TIME_ORIGINAL, "2023:05:14 10:22:33"}}};
    const QByteArray original = jpegWithExif(picture(64, 48), tags);
    const QString one = writeFile(dir.filePath(QStringLiteral("one.jpg")), original);
    const QString two = writeFile(dir.filePath(QStringLiteral("two.jpg")), encode(picture(8, 8)));
    const QString empty = writeFile(dir.filePath(QStringLiteral("empty.jpg")), {});

    std::optional<QString> chosen = one;
    QStringList chosenMany{two, one};
    DesktopPhotoPicker picker(
        nullptr, [&]() -> QCoro::Task<std::optional<QString>> { co_return chosen; },
        [&]() -> QCoro::Task<QStringList> { co_return chosenMany; });
    const std::optional<QString> picked = awaitTask(picker.pickOriginal());
    ASSERT_EQ(picked, one);
    QFile file(*picked);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes, original);
    EXPECT_EQ(photo_metadata::tagText(bytes, QStringLiteral("EXIF DateTimeOriginal")), QStringLiteral("2023:05:14 10:22:33"));
    EXPECT_EQ(awaitTask(picker.pickOriginals()), (QStringList{two, one}));

    chosen = std::nullopt;
    EXPECT_EQ(awaitTask(picker.pickOriginal()), std::nullopt);
    chosen = empty;
    EXPECT_THROW(awaitTask(picker.pickOriginal()), PhotoPickerError);
    chosenMany = {one, dir.filePath(QStringLiteral("gone.jpg"))};
    EXPECT_THROW(awaitTask(picker.pickOriginals()), PhotoPickerError);

    ScriptedPhotoPicker scripted;
    scripted.answerWithOriginals({two, one});
    scripted.answerWithCancel();
    scripted.answerWithError(QStringLiteral("library locked"));
    EXPECT_EQ(awaitTask(scripted.pickOriginals()), (QStringList{two, one}));
    EXPECT_EQ(awaitTask(scripted.pickOriginal()), std::nullopt);
    EXPECT_THROW(awaitTask(scripted.pickOriginals()), PhotoPickerError);
    EXPECT_EQ(scripted.originalRequests(), (std::vector<int>{2, 1, 2}));
}

}  // namespace
}  // namespace korvella::test::photo_library_test
