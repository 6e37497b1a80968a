// The photo metadata over libexif and the photo date extractor: the date
// rule, the compression's sizes, orientation and EXIF carried over, location
// data kept off every copy, the private copies and their clean-up.

#include "features/body/domain/photo_date_extractor.h"

#include "core/clock.h"
#include "core/temporary_files.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/domain/photo_metadata.h"
#include "features/body/photo_fixtures.h"
#include "support/await_task.h"

#include <QColorSpace>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <utime.h>

namespace korvella::test::photo_date_extractor_test {
namespace {

using namespace photos;
namespace meta = photo_metadata;

const QDateTime kNow(QDate(2026, 3, 2), QTime(8, 30), Qt::LocalTime);

class FixedClock : public Clock {
public:
    QDateTime now() const override { return kNow; }
};

void setModified(const QString &path, const QDateTime &when) {
    const std::time_t t = std::time_t(when.toSecsSinceEpoch());
    utimbuf times{t, t};
    ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
}

QSize sizeOf(const QString &path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read().size();
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PhotoDateExtractorTest : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes) { return writeFile(dir.filePath(name), bytes); }
    QTemporaryDir dir;
};

TEST_F(PhotoDateExtractorTest, TheFirstPresentTagDatesThePhotoElseTheFileTimeAfter2000ElseNow) {
    const QByteArray original = "2023:05:14 10:22:33";
    const QDateTime fileTime(QDate(2025, 1, 2), QTime(3, 4, 5));
    struct Case {
        const char *name;
        std::optional<ExifTags> exif;
        QDateTime modified;
        QDateTime expected;
        PhotoDateSource source;
    };
    const std::vector<Case> cases = {
        {"all three tags",
         ExifTags{{{EXIF_TAG_DATE_TIME, "2021:01:01 00:00:00"}},
                  {{EXIF_TAG_DATE_TIME_ORIGINAL, original}, {EXIF_TAG_DATE_TIME_DIGITIZED, "2022:02:02 02:02:02"}}},
         fileTime, QDateTime(QDate(2023, 5, 14), QTime(10, 22, 33)), PhotoDateSource::exif},
        {"only Image DateTime", ExifTags{{{EXIF_TAG_DATE_TIME, "2020:07:08 09:10:11"}}, {}}, fileTime,
         QDateTime(QDate(2020, 7, 8), QTime(9, 10, 11)), PhotoDateSource::exif},
        {"an unparsable original before a digitized tag",
         ExifTags{{}, {{EXIF_TAG_DATE_TIME_ORIGINAL, "not a date"}, {EXIF_TAG_DATE_TIME_DIGITIZED, "2022:02:02 02:02:02"}}},
         fileTime, fileTime, PhotoDateSource::fileTime},
        {"no EXIF, modified today", std::nullopt, kNow.addSecs(-600), kNow.addSecs(-600), PhotoDateSource::fileTime},
        {"no EXIF, modified in 2000", std::nullopt, QDateTime(QDate(2000, 12, 31), QTime(23, 0)), kNow,
         PhotoDateSource::now},
        {"no EXIF, modified in 1999", std::nullopt, QDateTime(QDate(1999, 6, 1), QTime(12, 0)), kNow,
         PhotoDateSource::now},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = jpegWithExif(picture(64, 48), c.exif);
        const QString path = write(QStringLiteral("dated%1.jpg").arg(n++), bytes);
        setModified(path, c.modified);
        const PhotoDateExtractor::DatedPhoto dated = PhotoDateExtractor::extractDate(bytes, path, kNow);
        EXPECT_EQ(dated.date, c.expected);
        EXPECT_EQ(dated.source, c.source);
    }
}

TEST_F(PhotoDateExtractorTest, ExifDatesParseAsLocalTimeOrNotAtAll) {
    EXPECT_EQ(PhotoDateExtractor::parseExifDate(QStringLiteral("2023:05:14 10:22:33")),
              QDateTime(QDate(2023, 5, 14), QTime(10, 22, 33), Qt::LocalTime));
    for (const char *bad : {"", "2023:05:14 1O:22:33", "abcd:ef:gh 10:22:33", "0000:00:00 00:00:00", "2023:13:40 10:00:00"}) {
        EXPECT_EQ(PhotoDateExtractor::parseExifDate(QString::fromLatin1(bad)), std::nullopt) << bad;
    }
}

TEST_F(PhotoDateExtractorTest, TheLongSideIsBroughtTo1920AndSmallerPhotosAreOnlyReencoded) {
    struct Case {
        QSize source;
        QSize expected;
    };
    for (const Case &c : std::vector<Case>{{{4032, 3024}, {1920, 1440}},
                                           {{3024, 4032}, {1440, 1920}},
                                           {{3000, 3000}, {1920, 1920}},
                                           {{1920, 1080}, {1920, 1080}}}) {
        const QString path = write(QStringLiteral("size.jpg"), encode(picture(c.source.width(), c.source.height())));
        const ProcessedPhoto processed = PhotoDateExtractor::processBytes(readAll(path), path, kNow);
        ASSERT_TRUE(processed.isTemporaryCopy);
        EXPECT_NE(processed.file, path);
        EXPECT_EQ(sizeOf(processed.file), c.expected);
        EXPECT_TRUE(readAll(processed.file).startsWith("\xFF\xD8\xFF"));
        QFile::remove(processed.file);
    }
}

TEST_F(PhotoDateExtractorTest, BytesThatAreNoImageGiveTheSourceItself) {
    const QString path = write(QStringLiteral("notes.jpg"), "these are not pixels");
    const ProcessedPhoto processed = PhotoDateExtractor::processBytes(readAll(path), path, kNow);
    EXPECT_EQ(processed.file, path);
    EXPECT_FALSE(processed.isTemporaryCopy);
}

TEST_F(PhotoDateExtractorTest, ASidewaysPhotoComesOutUprightWithoutOrientationAndWithItsDates) {
    // Stored 80 x 40 with the green mark top left; orientation 6 turns it a
    // quarter clockwise: 40 x 80 with the mark top right.
    ExifTags tags{{{EXIF_TAG_DATE_TIME, "2021:01:01 00:00:00"}}, {{EXIF_TAG_DATE_TIME_ORIGINAL, "2023:05:14 10:22:33"}}, 6};
    const QString path = write(QStringLiteral("sideways.jpg"), jpegWithExif(picture(80, 40), tags));
    ASSERT_EQ(meta::tagText(readAll(path), QStringLiteral("Image Orientation")).has_value(), true);
    const ProcessedPhoto processed = PhotoDateExtractor::processBytes(readAll(path), path, kNow);
    ASSERT_TRUE(processed.isTemporaryCopy);
    const QByteArray copy = readAll(processed.file);
    QImageReader reader(processed.file);
    reader.setAutoTransform(false);  // the pixels as stored
    const QImage stored = reader.read();
    ASSERT_EQ(stored.size(), QSize(40, 80));
    const QColor mark = stored.pixelColor(37, 2);
    EXPECT_GT(mark.green(), 180);
    EXPECT_LT(mark.red(), 90);
    EXPECT_EQ(meta::tagText(copy, QStringLiteral("Image Orientation")), std::nullopt);
    EXPECT_EQ(meta::tagText(copy, QStringLiteral("EXIF DateTimeOriginal")), QStringLiteral("2023:05:14 10:22:33"));
    EXPECT_EQ(meta::tagText(copy, QStringLiteral("Image DateTime")), QStringLiteral("2021:01:01 00:00:00"));
}

TEST_F(PhotoDateExtractorTest, NoCopyCarriesTheSourcesLocation) {
    ExifTags tags{{}, {{EXIF_TAG_DATE_TIME_ORIGINAL, "2023:05:14 10:22:33"}}, std::nullopt, true};
    const QByteArray source = jpegWithExif(picture(64, 48), tags);
    ASSERT_TRUE(meta::hasGpsData(source));
    ASSERT_EQ(meta::tagText(source, QStringLiteral("GPS GPSLatitudeRef")), QStringLiteral("N"));

    // Compressed: the EXIF data without its GPS directory.
    const QString path = write(QStringLiteral("located.jpg"), source);
    const ProcessedPhoto compressed = PhotoDateExtractor::processBytes(source, path, kNow);
    ASSERT_TRUE(compressed.isTemporaryCopy);
    const QByteArray copy = readAll(compressed.file);
    EXPECT_FALSE(meta::hasGpsData(copy));
    EXPECT_EQ(meta::tagText(copy, QStringLiteral("EXIF DateTimeOriginal")), QStringLiteral("2023:05:14 10:22:33"));

    // Undecodable (a frame of height 0): copied with the GPS directory
    // taken out, every byte after the EXIF segment as it was.
    QByteArray broken = source;
    const qsizetype sof = broken.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    broken[sof + 5] = 0;
    broken[sof + 6] = 0;
    const QString brokenPath = write(QStringLiteral("broken.jpg"), broken);
    const ProcessedPhoto kept = PhotoDateExtractor::processBytes(broken, brokenPath, kNow);
    ASSERT_TRUE(kept.isTemporaryCopy);
    const QByteArray stripped = readAll(kept.file);
    EXPECT_FALSE(meta::hasGpsData(stripped));
    EXPECT_EQ(meta::tagText(stripped, QStringLiteral("EXIF DateTimeOriginal")), QStringLiteral("2023:05:14 10:22:33"));
    const qsizetype appEnd = 4 + ((uchar(broken[4]) << 8) | uchar(broken[5]));
    const qsizetype strippedEnd = 4 + ((uchar(stripped[4]) << 8) | uchar(stripped[5]));
    EXPECT_EQ(stripped.mid(strippedEnd), broken.mid(appEnd));
    EXPECT_EQ(meta::withoutGps(stripped), stripped);  // nothing left to take out
}

TEST_F(PhotoDateExtractorTest, TheColourProfileGoesWithTheCopy) {
    QImage image = picture(64, 48);
    image.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const QByteArray source = encode(image);
    const QByteArray profile = meta::iccProfile(source);
    ASSERT_FALSE(profile.isEmpty());
    const QString path = write(QStringLiteral("p3.jpg"), source);
    const ProcessedPhoto processed = PhotoDateExtractor::processBytes(source, path, kNow);
    ASSERT_TRUE(processed.isTemporaryCopy);
    EXPECT_EQ(QColorSpace::fromIccProfile(meta::iccProfile(readAll(processed.file))), QColorSpace(QColorSpace::DisplayP3));
}

TEST_F(PhotoDateExtractorTest, CopiesOfOneMillisecondGetTheirOwnPrivateFiles) {
    const QString first = PhotoDateExtractor::writeTemporaryCopy("one", 1700000000000).value_or(QString());
    const QString second = PhotoDateExtractor::writeTemporaryCopy("two", 1700000000000).value_or(QString());
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    for (const QString &path : {first, second}) {
        const QFileInfo info(path);
        EXPECT_EQ(info.absolutePath(), QFileInfo(appTemporaryFolder()).absoluteFilePath());
        EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("compressed_1700000000000_"))) << info.fileName().toStdString();
        EXPECT_EQ(info.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    }
    EXPECT_EQ(readAll(first), "one");
    EXPECT_EQ(readAll(second), "two");
}

TEST_F(PhotoDateExtractorTest, ProcessingRunsOnAWorkerInCallOrderAndAnUnreadableSourceFails) {
    FixedClock clock;
    PhotoDateExtractor extractor({&clock});
    const QString a = write(QStringLiteral("a.jpg"), encode(picture(300, 200)));
    const QString b = write(QStringLiteral("b.png"), encode(picture(200, 300), "png"));
    QCoro::Task<ProcessedPhoto> first = extractor.processPhoto(a);
    QCoro::Task<ProcessedPhoto> second = extractor.processPhoto(b);
    const ProcessedPhoto one = awaitTask(std::move(first));
    const ProcessedPhoto two = awaitTask(std::move(second));
    EXPECT_EQ(sizeOf(one.file), QSize(300, 200));
    EXPECT_EQ(sizeOf(two.file), QSize(200, 300));
    EXPECT_TRUE(readAll(two.file).startsWith("\xFF\xD8"));  // PNG in, JPEG out
    EXPECT_THROW(awaitTask(extractor.processPhoto(dir.filePath(QStringLiteral("gone.jpg")))), PhotoReadError);
}

class FailingBody : public HeldBody {
public:
    QCoro::Task<void> addPhoto(ProgressPhoto, QString file) override {
        stored = QFile::exists(file);
        throw std::runtime_error("the photo folder is full");
        co_return;
    }
    bool stored = false;
};

TEST_F(PhotoDateExtractorTest, StoringDeletesTheCopyAfterwardsAlsoWhenItFailsButNeverTheSource) {
    HeldBody body;
    BodyPhotosCubit holder(body);
    const QString source = write(QStringLiteral("source.jpg"), encode(picture(64, 48)));
    const QString copy = PhotoDateExtractor::writeTemporaryCopy("copy", 1).value();
    const ProgressPhoto photo = ProgressPhoto::create(kNow, {}, PhotoPose::side);
    awaitTask(storeProcessedPhoto(holder, photo, {kNow, copy, PhotoDateSource::now, true}));
    ASSERT_EQ(body.photoList.size(), 1u);
    EXPECT_EQ(body.photoList.front().localPath, copy);  // what the service was handed
    EXPECT_FALSE(QFile::exists(copy));

    awaitTask(storeProcessedPhoto(holder, photo, {kNow, source, PhotoDateSource::now, false}));
    EXPECT_TRUE(QFile::exists(source));

    FailingBody failing;
    BodyPhotosCubit failingHolder(failing);
    const QString second = PhotoDateExtractor::writeTemporaryCopy("copy", 2).value();
    EXPECT_THROW(awaitTask(storeProcessedPhoto(failingHolder, photo, {kNow, second, PhotoDateSource::now, true})),
                 std::runtime_error);
    EXPECT_TRUE(failing.stored);
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_THROW(awaitTask(storeProcessedPhoto(failingHolder, photo, {kNow, source, PhotoDateSource::now, false})),
                 std::runtime_error);
    EXPECT_TRUE(QFile::exists(source));
}

TEST_F(PhotoDateExtractorTest, TheSpliceReplacesQtsExifAfterJfifAndLeavesTheRest) {
    const QByteArray jpeg = encode(picture(32, 32));
    ASSERT_EQ(uchar(jpeg[3]), 0xE0);  // Qt writes JFIF first
    const QByteArray block = exifBlock({{{EXIF_TAG_DATE_TIME, "2020:01:01 00:00:00"}}, {}});
    const QByteArray once = meta::spliceExif(jpeg, block).value();
    const qsizetype app0End = 4 + ((uchar(jpeg[4]) << 8) | uchar(jpeg[5]));
    EXPECT_EQ(once.left(app0End), jpeg.left(app0End));
    EXPECT_EQ(uchar(once[app0End + 1]), 0xE1);
    const QByteArray other = exifBlock({{{EXIF_TAG_DATE_TIME, "2024:02:02 00:00:00"}}, {}});
    const QByteArray twice = meta::spliceExif(once, other).value();
    EXPECT_EQ(twice.count(QByteArray("Exif\0\0", 6)), 1);
    EXPECT_EQ(meta::tagText(twice, QStringLiteral("Image DateTime")), QStringLiteral("2024:02:02 00:00:00"));
    EXPECT_EQ(meta::spliceExif(twice, std::nullopt).value(), jpeg);
    EXPECT_EQ(meta::spliceExif("not a jpeg", block), std::nullopt);
    EXPECT_EQ(meta::spliceExif(jpeg.left(10), block), std::nullopt);  // ends inside a segment
}

}  // namespace
}  // namespace korvella::test::photo_date_extractor_test
