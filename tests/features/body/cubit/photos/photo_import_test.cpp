// The batch import's model over the photos state holder and the fake body
// tracking service, with the scripted picker and library and fake haptics
// and alert: the titles and the button, the poses, cancels, library dates
// per pick, the EXIF date over a same-size library date, a failing photo,
// files that are no pictures, and an import that outlives its page.

#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_import_model.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/body/cubit/photos/photo_capture_fakes.h"
#include "features/body/photo_fixtures.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/device/scripted_photo_library.h"
#include "platform/device/scripted_photo_picker.h"
#include "support/event_loop.h"
#include "support/recording_crash_reporter.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvella::test::photo_import_test {
namespace {

using korvella::test::photos::ExifTags;
using korvella::test::photos::jpegWithExif;
using korvella::test::photos::picture;
using korvella::test::photos::writeFile;

// Fails the store of the photo numbered `failAt` (1 first); each store can
// be held until the test lets it go.
class ImportBody : public HeldBody {
public:
    QCoro::Task<void> addPhoto(ProgressPhoto photo, QString file) override {
        ++stores;
        if (stores == failAt) throw std::runtime_error("the store is full");
        co_await HeldBody::addPhoto(std::move(photo), std::move(file));
    }
    int stores = 0;
    int failAt = 0;
};

const QDateTime kExifDate(QDate(2023, 5, 14), QTime(10, 22, 33));

struct Import {
    Import() {
        cubit = std::make_unique<BodyPhotosCubit>(body);
        settleEventLoop([&] { return cubit->state().isLoaded; });
    }
    ~Import() {
        if (model) model->close();
        delete model.data();
        cubit->close();
    }
    QString file(const QString &name, QSize size = {64, 48}, std::optional<QDateTime> exif = std::nullopt) {
        std::optional<ExifTags> tags;
        if (exif) {
            tags = ExifTags{};
            tags->exif[EXIF_TAG_DATE_TIME_ORIGINAL] = exif->toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toLatin1();
        }
        return writeFile(dir.filePath(name), jpegWithExif(picture(size.width(), size.height()), tags));
    }
    PhotoBatchImportModel &open() {
        PhotoBatchImportModel::Services s;
        s.photos = cubit.get();
        s.haptics = &haptics;
        s.picker = &picker;
        s.library = &library;
        s.alert = &alert;
        s.crashReporter = &crashes;
        s.close = [this] {
            ++closes;
            model->pageClosed();
        };
        model = new PhotoBatchImportModel(std::move(s));
        tester = std::make_unique<QAbstractItemModelTester>(model->tiles());
        model->viewShown();
        return *model;
    }
    bool picked(int count) {
        return settleEventLoop([&] { return model && !model->state().isPicking && model->tiles()->rowCount() == count; });
    }
    QStringList badges() const {
        QStringList out;
        for (const auto &t : model->tiles()->tiles()) out << t.badge;
        return out;
    }

    QTemporaryDir dir;
    ImportBody body;
    RecordingHaptics haptics;
    PhotoPageAlert alert;
    RecordingCrashReporter crashes;
    ScriptedPhotoLibrary library;
    ScriptedPhotoPicker picker;
    std::unique_ptr<BodyPhotosCubit> cubit;
    QPointer<PhotoBatchImportModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    int closes = 0;
};

TEST(PhotoBatchImport, TitlesButtonAndTheCountWhileSaving) {
    Import one;
    one.picker.answerWithOriginals({one.file("a.jpg")}, true);
    PhotoBatchImportModel &m1 = one.open();
    EXPECT_TRUE(m1.showSpinner()) << "until the pick returns";
    one.picker.release();
    ASSERT_TRUE(one.picked(1));
    EXPECT_FALSE(m1.showSpinner());
    EXPECT_EQ(m1.title(), QStringLiteral("1 photo selected"));
    EXPECT_EQ(m1.buttonLabel(), Translations().importPhotos(1));

    Import three;
    three.picker.answerWithOriginals({three.file("a.jpg"), three.file("b.jpg"), three.file("c.jpg")});
    PhotoBatchImportModel &m = three.open();
    ASSERT_TRUE(three.picked(3));
    EXPECT_EQ(m.title(), QStringLiteral("3 photos selected"));
    EXPECT_EQ(m.buttonLabel(), Translations().importPhotos(3));
    QStringList labels;
    QObject::connect(&m, &PhotoBatchImportModel::buttonLabelChanged, [&] { labels << m.buttonLabel(); });
    m.saveAll();
    EXPECT_FALSE(m.changeVisible());
    EXPECT_FALSE(m.setAllVisible());
    EXPECT_FALSE(m.buttonEnabled());
    ASSERT_TRUE(settleEventLoop([&] { return three.closes == 1; }, 20000));
    EXPECT_EQ(labels, (QStringList{Translations().savingCount(0, 3), Translations().savingCount(1, 3),
                                   Translations().savingCount(2, 3), Translations().savingCount(3, 3)}));
    EXPECT_EQ(three.body.photoList.size(), 3u);
    EXPECT_EQ(three.haptics.count(HapticImpact::Medium), 1);
    EXPECT_EQ(three.haptics.count(HapticImpact::Heavy), 1);
}

TEST(PhotoBatchImport, SetAllThenOneTileThroughThePosePicker) {
    Import c;
    c.picker.answerWithOriginals({c.file("a.jpg"), c.file("b.jpg"), c.file("c.jpg")});
    PhotoBatchImportModel &m = c.open();
    ASSERT_TRUE(c.picked(3));
    EXPECT_EQ(c.badges(), (QStringList{"F", "F", "F"}));
    m.setAll(int(PhotoPose::back));
    EXPECT_EQ(c.haptics.selectionClicks(), 1);
    EXPECT_EQ(c.badges(), (QStringList{"B", "B", "B"}));
    m.tapTile(1);
    ASSERT_TRUE(m.sheetOpen());
    const auto selectedOf = [&](int pose) { return m.sheetOptions()[pose].toMap()[QStringLiteral("selected")].toBool(); };
    EXPECT_TRUE(selectedOf(int(PhotoPose::back)));
    m.choosePose(int(PhotoPose::face));
    EXPECT_FALSE(m.sheetOpen());
    EXPECT_EQ(c.badges(), (QStringList{"B", "Fc", "B"}));
    m.tapTile(1);
    EXPECT_TRUE(selectedOf(int(PhotoPose::face)));
    EXPECT_FALSE(selectedOf(int(PhotoPose::back)));
    m.dismissSheet();
    m.saveAll();
    ASSERT_TRUE(settleEventLoop([&] { return c.closes == 1; }, 20000));
    QStringList stored;
    for (const ProgressPhoto &p : c.body.photoList) stored << PhotoPoseExtension::storedKey(p.pose);
    EXPECT_EQ(stored, (QStringList{"back", "face", "back"}));
}

TEST(PhotoBatchImport, CancellingAtOpenOrThroughChangeClosesThePage) {
    Import atOpen;
    atOpen.picker.answerWithCancel();
    atOpen.open();
    ASSERT_TRUE(settleEventLoop([&] { return atOpen.closes == 1; }));

    Import later;
    later.picker.answerWithOriginals({later.file("a.jpg")});
    later.picker.answerWithCancel();
    PhotoBatchImportModel &m = later.open();
    ASSERT_TRUE(later.picked(1));
    m.change();
    ASSERT_TRUE(settleEventLoop([&] { return later.closes == 1; }));
    EXPECT_TRUE(later.body.photoList.empty());
}

TEST(PhotoBatchImport, EachPickFindsItsOwnDatesAndLimitedAccessFindsNone) {
    Import c;
    const QDateTime libraryDate(QDate(2022, 3, 3), QTime(8, 0));
    c.library.addAsset({QStringLiteral("a"), libraryDate, QSize(64, 48)}, c.dir.filePath(QStringLiteral("lib.jpg")));
    c.library.addAsset({QStringLiteral("gone"), libraryDate.addDays(1), QSize(64, 48)}, QString());
    c.picker.answerWithOriginals({c.file("a.jpg"), c.file("odd.jpg", {10, 10})});
    c.picker.answerWithOriginals({c.file("b.jpg"), c.file("c.jpg")});
    PhotoBatchImportModel &m = c.open();
    ASSERT_TRUE(c.picked(2));
    EXPECT_EQ(m.state().matchedDates, (std::map<int, QDateTime>{{0, libraryDate}}))
        << "the asset whose file is gone is passed over; 10 x 10 matches nothing";
    EXPECT_EQ(c.library.listRequests, 2) << "the library is read once per pick: its albums, one window of assets";

    c.library.access = PhotoLibraryAccess::limited;
    m.change();
    ASSERT_TRUE(settleEventLoop([&] { return !m.state().isPicking && m.title() == QLatin1String("2 photos selected") &&
                                              m.state().pickedFiles.value(0).endsWith(QLatin1String("b.jpg")); }));
    EXPECT_TRUE(m.state().matchedDates.empty()) << "the first pick's dates are dropped";
    EXPECT_EQ(c.library.listRequests, 2) << "limited access looks nothing up";
}

TEST(PhotoBatchImport, SameSizePhotosKeepTheirOwnExifDatesOverTheLibraryDate) {
    Import c;
    const QDateTime libraryDate(QDate(2024, 1, 2), QTime(7, 0));
    c.library.addAsset({QStringLiteral("newest"), libraryDate, QSize(4032, 3024)}, c.dir.filePath(QStringLiteral("l.jpg")));
    const QString withExif = c.file("exif.jpg", {4032, 3024}, kExifDate);
    const QString without = c.file("plain.jpg", {3024, 4032});
    c.picker.answerWithOriginals({withExif, without});
    PhotoBatchImportModel &m = c.open();
    ASSERT_TRUE(settleEventLoop([&] { return !m.state().isPicking && m.tiles()->rowCount() == 2; }, 20000));
    EXPECT_EQ(m.state().matchedDates.size(), 2u) << "both match by size";
    m.saveAll();
    ASSERT_TRUE(settleEventLoop([&] { return c.closes == 1; }, 60000));
    ASSERT_EQ(c.body.photoList.size(), 2u);
    EXPECT_EQ(c.body.photoList[1].dateTaken, kExifDate) << "its own EXIF date";
    EXPECT_EQ(c.body.photoList[0].dateTaken, libraryDate) << "no EXIF date: the library's";
}

TEST(PhotoBatchImport, TheSecondOfThreeFailingStopsThereAndKeepsTheRest) {
    Import c;
    const QDateTime libraryDate(QDate(2022, 3, 3), QTime(8, 0));
    c.library.addAsset({QStringLiteral("a"), libraryDate, QSize(30, 20)}, c.dir.filePath(QStringLiteral("l.jpg")));
    c.body.failAt = 2;
    c.picker.answerWithOriginals({c.file("a.jpg"), c.file("b.jpg"), c.file("c.jpg", {30, 20})});
    PhotoBatchImportModel &m = c.open();
    ASSERT_TRUE(c.picked(3));
    m.setAll(int(PhotoPose::side));
    m.saveAll();
    ASSERT_TRUE(settleEventLoop([&] { return !c.alert.titles.isEmpty(); }, 20000));
    EXPECT_EQ(c.alert.titles, QStringList{Translations().error()});
    EXPECT_EQ(c.body.photoList.size(), 1u) << "the first stays stored";
    EXPECT_FALSE(m.isSaving());
    EXPECT_EQ(c.closes, 0);
    EXPECT_EQ(m.title(), QStringLiteral("2 photos selected"));
    EXPECT_EQ(c.badges(), (QStringList{"S", "S"}));
    EXPECT_EQ(m.state().matchedDates, (std::map<int, QDateTime>{{1, libraryDate}})) << "the dates move with their photos";
    EXPECT_EQ(m.buttonLabel(), Translations().importPhotos(2));
    m.saveAll();
    ASSERT_TRUE(settleEventLoop([&] { return c.closes == 1; }, 20000));
    EXPECT_EQ(c.body.photoList.size(), 3u);
    EXPECT_EQ(c.body.photoList.front().dateTaken, libraryDate);
}

// Picked files that are no pictures (text named .jpg) are left out of the
// grid at the pick, the alert naming them; the pictures go on. A pick of
// nothing but such files closes the page.
TEST(PhotoBatchImport, FilesThatAreNoPicturesAreRefusedByNameAtThePick) {
    Import c;
    const QString notes = writeFile(c.dir.filePath(QStringLiteral("notes.jpg")), "these are not pixels");
    const QString list = writeFile(c.dir.filePath(QStringLiteral("list.png")), "nor these");
    c.picker.answerWithOriginals({c.file("a.jpg"), notes, c.file("c.jpg"), list});
    PhotoBatchImportModel &m = c.open();
    ASSERT_TRUE(c.picked(2));
    EXPECT_EQ(m.state().pickedFiles, (QStringList{c.dir.filePath("a.jpg"), c.dir.filePath("c.jpg")}));
    EXPECT_EQ(c.alert.titles, QStringList{Translations().error()});
    EXPECT_EQ(c.alert.messages,
              QStringList{QStringLiteral("\u201Cnotes.jpg\u201D, \u201Clist.png\u201D are not pictures, so they were not imported.")});
    m.saveAll();
    ASSERT_TRUE(settleEventLoop([&] { return c.closes == 1; }, 20000));
    EXPECT_EQ(c.body.photoList.size(), 2u);

    Import only;
    only.picker.answerWithOriginals({writeFile(only.dir.filePath(QStringLiteral("notes.jpg")), "text")});
    only.open();
    ASSERT_TRUE(settleEventLoop([&] { return only.closes == 1; }, 20000)) << "nothing left to import";
    EXPECT_EQ(only.alert.messages,
              QStringList{QStringLiteral("\u201Cnotes.jpg\u201D is not a picture, so it was not imported.")});
}

// A picked picture overwritten with text before the import stops it there,
// named, and is not stored; the one before it is.
TEST(PhotoBatchImport, APictureThatIsNoLongerOneStopsTheImportByName) {
    Import c;
    c.picker.answerWithOriginals({c.file("a.jpg"), c.file("b.jpg"), c.file("c.jpg")});
    PhotoBatchImportModel &m = c.open();
    ASSERT_TRUE(c.picked(3));
    writeFile(c.dir.filePath(QStringLiteral("b.jpg")), "these are not pixels");
    m.saveAll();
    ASSERT_TRUE(settleEventLoop([&] { return !c.alert.titles.isEmpty(); }, 20000));
    EXPECT_EQ(c.alert.messages, QStringList{QStringLiteral("\u201Cb.jpg\u201D is not a picture, so it was not imported.")});
    EXPECT_EQ(c.body.stores, 1) << "only the picture before it is stored";
    EXPECT_EQ(m.title(), QStringLiteral("2 photos selected"));
    EXPECT_EQ(c.closes, 0);
    EXPECT_FALSE(m.isSaving());
}

TEST(PhotoBatchImport, AnImportWhosePageClosesRunsToItsEndAndClosesNothing) {
    Import c;
    c.picker.answerWithOriginals({c.file("a.jpg"), c.file("b.jpg"), c.file("c.jpg")});
    PhotoBatchImportModel &m = c.open();
    ASSERT_TRUE(c.picked(3));
    QObject::connect(&m, &PhotoBatchImportModel::savedCountChanged, [&] {
        if (m.savedCount() == 1) m.pageClosed();
    });
    m.saveAll();
    ASSERT_TRUE(settleEventLoop([&] { return c.model.isNull(); }, 20000)) << "released once the loop ends";
    EXPECT_EQ(c.body.photoList.size(), 3u);
    EXPECT_EQ(c.closes, 0);
    EXPECT_EQ(c.haptics.count(HapticImpact::Heavy), 0);
}

TEST(PhotoBatchImport, APickerErrorIsReportedAndEndsThePick) {
    Import c;
    c.picker.answerWithError(QStringLiteral("picker crashed"));
    c.open();
    ASSERT_TRUE(settleEventLoop([&] { return c.closes == 1; }));
    EXPECT_EQ(c.crashes.nonFatal(QStringLiteral("PhotoBatchImport.pickImages")).size(), 1);
}

}  // namespace
}  // namespace korvella::test::photo_import_test
