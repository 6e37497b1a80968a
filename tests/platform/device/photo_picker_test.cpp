// The photo picker: the re-encoded copy's size, format and metadata, the
// pictures it refuses, the desktop picker's sources and the stand-in's
// answers.

#include "core/temporary_files.h"
#include "platform/device/desktop_photo_picker.h"
#include "platform/device/scripted_camera.h"
#include "platform/device/scripted_photo_picker.h"

#include "support/await_task.h"
#include "support/event_loop.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

namespace photo_picker_test {

using korvella::boundedPhotoSize;
using korvella::DesktopPhotoPicker;
using korvella::PhotoPickerError;
using korvella::PhotoPickRequest;
using korvella::PhotoSource;
using korvella::PickedPhoto;
using korvella::ScriptedPhotoPicker;
using korvella::test::awaitTask;

// A JPEG of `size` with an EXIF block (a camera maker tag) right after its
// start marker, as phone cameras write it.
QByteArray jpegWithExif(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray plain;
    QBuffer buffer(&plain);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG", 90));
    // TIFF header (little endian), one IFD with a Make tag "Korvella".
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const QByteArray make("TestCam\0", 8);
    auto u16 = [](quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; };
    auto u32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    tiff += u16(1);                                         // one entry
    tiff += u16(0x010F) + u16(2) + u32(8) + u32(8 + 2 + 12 + 4);  // Make, ASCII, 8 bytes, at offset
    tiff += u32(0);                                         // no next IFD
    tiff += make;
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    QByteArray length(2, 0);
    qToBigEndian(quint16(exif.size() + 2), length.data());
    segment += length + exif;
    return plain.left(2) + segment + plain.mid(2);
}

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A PNG header claiming 20,000 x 20,000 pixels (1.6 GB decoded).
QByteArray hugePngHeader() {
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    qToBigEndian(quint32(20000), png.data() + 16);
    qToBigEndian(quint32(20000), png.data() + 20);
    return png;
}

TEST(PhotoPicker, BoundsKeepTheAspectAndNeverEnlarge) {
    struct Case {
        QSize in;
        int maxW, maxH;
        QSize out;
    };
    for (const Case &c : {Case{{3000, 2000}, 1024, 1024, {1024, 683}}, Case{{2000, 3000}, 1024, 1024, {683, 1024}},
                          Case{{300, 200}, 1024, 1024, {300, 200}}, Case{{4000, 1000}, 1024, 512, {1024, 256}},
                          Case{{1000, 4000}, 1024, 512, {128, 512}}, Case{{5000, 3}, 1024, 1024, {1024, 1}},
                          Case{{3000, 2000}, 0, 1000, {1500, 1000}}}) {
        EXPECT_EQ(boundedPhotoSize(c.in, c.maxW, c.maxH), c.out) << c.in.width() << "x" << c.in.height();
    }
}

TEST(PhotoPicker, ReencodesALargeCameraPhotoWithoutItsExifBlock) {
    QTemporaryDir dir;
    const QByteArray original = jpegWithExif({3000, 2000});
    ASSERT_TRUE(original.contains("TestCam"));
    const QString path = write(dir, QStringLiteral("camera.jpg"), original);
    const PickedPhoto photo = korvella::reencodePhoto(path, PhotoPickRequest{PhotoSource::gallery, 1024, 1024, 85});
    EXPECT_EQ(photo.size, QSize(1024, 683));
    EXPECT_TRUE(photo.bytes.startsWith("\xFF\xD8")) << "a JPEG";
    EXPECT_FALSE(photo.bytes.contains("Exif")) << "no EXIF block";
    EXPECT_FALSE(photo.bytes.contains("TestCam")) << "no camera tag";
    // The copy is the file it names, in the app-private temporary folder.
    EXPECT_EQ(QFileInfo(photo.path).absolutePath(), QFileInfo(korvella::appTemporaryFolder()).absoluteFilePath());
    QFile copy(photo.path);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), photo.bytes);
    EXPECT_EQ(QImageReader(photo.path).size(), QSize(1024, 683));
    // A small picture keeps its size; a transparent one lands on white.
    QImage small(300, 200, QImage::Format_ARGB32);
    small.fill(Qt::transparent);
    const QString smallPath = dir.filePath(QStringLiteral("small.png"));
    ASSERT_TRUE(small.save(smallPath));
    const PickedPhoto kept = korvella::reencodePhoto(smallPath, {});
    EXPECT_EQ(kept.size, QSize(300, 200));
    EXPECT_GT(QImage::fromData(kept.bytes).pixelColor(150, 100).lightness(), 240);
}

TEST(PhotoPicker, RefusesWhatIsNotAPicture) {
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", "not a picture at all"},
        {"cut JPEG", jpegWithExif({64, 64}).left(40)},
        {"20000 x 20000", hugePngHeader()},
    };
    for (const Case &c : cases) {
        const QString path = write(dir, QString::fromLatin1(c.name), c.bytes);
        EXPECT_THROW(korvella::reencodePhoto(path, {}), PhotoPickerError) << c.name;
    }
    EXPECT_THROW(korvella::reencodePhoto(dir.filePath(QStringLiteral("missing.jpg")), {}), PhotoPickerError);
}

TEST(PhotoPicker, DesktopPickerReadsTheChosenFileOrTheCamera) {
    QTemporaryDir dir;
    const QString fixture = write(dir, QStringLiteral("meal.jpg"), jpegWithExif({1600, 1200}));
    std::optional<QString> chosen;
    korvella::ScriptedCameraProvider cameras;
    DesktopPhotoPicker picker(&cameras, [&chosen]() -> QCoro::Task<std::optional<QString>> { co_return chosen; });
    // A cancel answers none; a chosen file its bounded copy.
    EXPECT_FALSE(awaitTask(picker.pickImage({PhotoSource::gallery, 1024, 1024, 85})).has_value());
    chosen = fixture;
    const auto picked = awaitTask(picker.pickImage({PhotoSource::gallery, 800, 800, 50}));
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->size, QSize(800, 600));
    // A file that is not a picture is an error, not an attachment.
    chosen = write(dir, QStringLiteral("notes.txt"), "hello");
    EXPECT_THROW(awaitTask(picker.pickImage({})), PhotoPickerError);
    // The camera source: none listed fails; with one, its still is re-encoded
    // and the raw capture removed.
    EXPECT_THROW(awaitTask(picker.pickImage({PhotoSource::camera, 1024, 1024, 85})), PhotoPickerError);
    cameras.script().cameras = {{QStringLiteral("cam0"), QStringLiteral("Front")}};
    cameras.script().fixturePhoto = fixture;
    const auto still = awaitTask(picker.pickImage({PhotoSource::camera, 1024, 1024, 85}));
    ASSERT_TRUE(still.has_value());
    EXPECT_EQ(still->size, QSize(1024, 768));
    ASSERT_EQ(cameras.captures().size(), 1);
    EXPECT_FALSE(QFile::exists(cameras.captures().front()));
    EXPECT_EQ(cameras.releases(), 1);
}

// The photo window's list: a folder's pictures by their endings, any case,
// sorted by name; ticks, the answer in the list's order, and a folder that
// cannot be read.
TEST(PhotoPicker, ThePhotoWindowListsAFoldersPicturesAndAnswersTheTickedOnes) {
    QTemporaryDir dir;
    const QString b = write(dir, QStringLiteral("b.PNG"), jpegWithExif({8, 8}));
    const QString a = write(dir, QStringLiteral("a.jpg"), jpegWithExif({8, 8}));
    write(dir, QStringLiteral("notes.txt"), "plain text");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.jpg")));

    korvella::PhotoFileQuestion several(true, QUrl::fromLocalFile(dir.path()).toString());
    EXPECT_EQ(several.folder(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(several.entries(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.PNG")}));
    EXPECT_TRUE(several.note().isEmpty());
    several.open();  // nothing ticked: no answer yet
    several.toggle(QStringLiteral("b.PNG"));
    several.toggle(QStringLiteral("a.jpg"));
    several.toggle(QStringLiteral("notes.txt"));  // not listed
    EXPECT_EQ(several.selected().size(), 2);
    several.open();
    EXPECT_EQ(awaitTask([&]() -> QCoro::Task<QStringList> { co_return co_await several.results.future(); }),
              (QStringList{a, b}));

    korvella::PhotoFileQuestion one(false, dir.path());
    one.toggle(QStringLiteral("a.jpg"));
    one.toggle(QStringLiteral("b.PNG"));  // one at a time: replaces the tick
    EXPECT_EQ(one.selected(), QStringList{QStringLiteral("b.PNG")});
    one.openFolder(dir.filePath(QStringLiteral("missing")));
    EXPECT_TRUE(one.entries().isEmpty());
    EXPECT_TRUE(one.selected().isEmpty()) << "another folder clears the ticks";
    EXPECT_EQ(one.note(), QStringLiteral("This folder cannot be read"));
    korvella::PhotoFileQuestion empty(false, dir.filePath(QStringLiteral("sub.jpg")));
    EXPECT_EQ(empty.note(), QStringLiteral("No pictures in this folder"));
}

// The visible item named `name` under `from`.
QQuickItem *shownItem(QQuickItem *from, const QString &name) {
    if (!from || !from->isVisible()) return nullptr;
    if (from->objectName() == name) return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = shownItem(child, name)) return found;
    return nullptr;
}

// The window itself, as a person answers it: a tick on the file's row, then
// Open; or Cancel.
TEST(PhotoPicker, ThePhotoWindowAnswersItsChoiceOrACancel) {
    QTemporaryDir dir;
    const QString fixture = write(dir, QStringLiteral("meal.jpg"), jpegWithExif({64, 48}));
    for (const bool accept : {true, false}) {
        QObject *shown = nullptr;
        auto chosen = korvella::choosePhotoFileWithDialog([&shown](QObject *window) { shown = window; });
        auto *window = qobject_cast<QQuickWindow *>(shown);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QVariant held = window->property("question");
        auto *question = qobject_cast<korvella::PhotoFileQuestion *>(
            held.canConvert<QObject *>() ? held.value<QObject *>() : held.value<QJSValue>().toQObject());
        ASSERT_NE(question, nullptr);
        question->openFolder(dir.path());
        EXPECT_EQ(question->entries(), QStringList{QStringLiteral("meal.jpg")});
        const auto tap = [&](const char *name) {
            QQuickItem *item = nullptr;
            ASSERT_TRUE(korvella::test::settleEventLoop([&] {
                item = shownItem(window->contentItem(), QString::fromLatin1(name));
                return item && item->isVisible() && item->isEnabled() && item->width() > 0;
            }, 5000)) << name;
            QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        if (accept) {
            ASSERT_NO_FATAL_FAILURE(tap("photoFile_0"));
            EXPECT_EQ(question->selected(), QStringList{QStringLiteral("meal.jpg")});
            ASSERT_NO_FATAL_FAILURE(tap("photoFileOpen"));
        } else {
            ASSERT_NO_FATAL_FAILURE(tap("photoFileCancel"));
        }
        const auto answer = awaitTask(std::move(chosen));
        EXPECT_EQ(answer.has_value(), accept);
        if (accept) {
            EXPECT_EQ(*answer, fixture);
        }
    }
}

TEST(ScriptedPhotoPicker, AnswersAsScriptedAndHoldsWhenAsked) {
    QTemporaryDir dir;
    const QString fixture = write(dir, QStringLiteral("meal.jpg"), jpegWithExif({2048, 1024}));
    ScriptedPhotoPicker picker;
    picker.answerWithCancel();
    picker.answerWithError(QStringLiteral("library locked"));
    picker.answerWithImage(fixture, true);
    EXPECT_FALSE(awaitTask(picker.pickImage({})).has_value());
    try {
        awaitTask(picker.pickImage({}));
        ADD_FAILURE() << "the error was not raised";
    } catch (const PhotoPickerError &e) {
        EXPECT_STREQ(e.what(), "library locked");
    }
    auto pick = picker.pickImage({PhotoSource::gallery, 512, 512, 50});
    korvella::test::drainEventLoop();
    EXPECT_FALSE(pick.isReady()) << "held until released";
    EXPECT_EQ(picker.heldCount(), 1);
    picker.release();
    const std::optional<PickedPhoto> picked = awaitTask(std::move(pick));
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->size, QSize(512, 256));
    ASSERT_EQ(picker.requests().size(), 3u);
    EXPECT_EQ(picker.requests().back().quality, 50);
}

}  // namespace photo_picker_test
