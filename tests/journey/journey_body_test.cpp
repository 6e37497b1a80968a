// Journey H, the body: from home's body card to the weight page over
// twenty seeded weigh-ins; a weight logged, a back-dated one inserted at
// its date, one edited (after a weight of 0 is refused), one deleted; the
// waist's card and its chart; the progress photos: two pictures imported from a folder through the desktop's
// photo window (dated by their EXIF dates), two compared side by side, all
// played as a timelapse, and a text file named .jpg refused with a message;
// home's body card with the latest weight; and after a restart everything as
// it was, the deleted entry still gone, the three photos there. Mouse and
// keyboard only (journey/journey_driver.h); each step leaves a picture in
// build/ci/screenshots/journey/, in order.

#include "journey/journey_steps.h"

#include "domain/body/body_tracking_records.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/body/cubit/photos/photo_import_model.h"
#include "features/body/cubit/photos/photo_texts.h"
#include "features/body/cubit/photos/timelapse_controller.h"
#include "features/body/photo_fixtures.h"
#include "l10n/translations.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"

#include <QDate>
#include <QDir>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvella::test::journey_body_test {
namespace {

using namespace journey;

constexpr int kSeededWeights = 20;

// The weigh-ins the app holds now, oldest first; empty while no user is read.
std::vector<TrackedValuePtr> weighIns() {
    auto users = di::ServiceLocator::instance().get<UserService>();
    auto user = users ? users->currentUser() : nullptr;
    if (!user || !user->bodyMetrics) return {};
    return user->bodyMetrics->weightHistory;
}

// The weight page's timeline row of entry `index` brought into the window
// by dragging the page; its name, or empty when it does not come.
QString timelineRow(JourneyDriver &driver, int index) {
    const QString name = QStringLiteral("timelineRow%1").arg(index);
    const QPointF middle(driver.window()->width() / 2.0, driver.window()->height() * 0.55);
    const bool shown = driver.waitUntil([&] {
        QQuickItem *row = driver.visibleItem(name);
        if (row) {
            const QRectF at = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            if (at.top() > 120 && at.bottom() < driver.window()->height() - 120) return true;
            driver.drag(middle, middle + QPointF(0, at.center().y() > middle.y() ? -180 : 180));
        } else {
            driver.drag(middle, middle - QPointF(0, 220));
        }
        driver.waitStill(QStringLiteral("entryTimeline"), nullptr, 2000);
        return false;
    }, 30000);
    return shown ? name : QString();
}

// A long press on the row of entry `index`: its options sheet.
void openEntryOptions(JourneyDriver &driver, int index) {
    const QString row = timelineRow(driver, index);
    JOURNEY_STEP(driver, !row.isEmpty(), QStringLiteral("the timeline's row %1").arg(index));
    ASSERT_NO_FATAL_FAILURE(longPress(driver, row));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("entryOptionsSheet")), "the entry's options");
}

// The log weight sheet's wheel turned by a stroke to the left: a higher
// weight than the one it opened on.
void turnLogWheel(JourneyDriver &driver) {
    const QString before = driver.textOf(QStringLiteral("logWeightValue"));
    QPointF wheel;
    JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("logWeightWheel"), &wheel), "the weight wheel");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        driver.dragAndHold(wheel, wheel - QPointF(90, 0));
        return driver.waitUntil([&] { return driver.textOf(QStringLiteral("logWeightValue")) != before; }, 2000);
    }, 15000),
                 "the weight wheel turned");
}

// The progress photos the app holds now, oldest first.
std::vector<ProgressPhoto> storedPhotos() {
    auto body = di::ServiceLocator::instance().get<BodyTrackingServiceProtocol>();
    std::vector<ProgressPhoto> photos = body ? body->photos() : std::vector<ProgressPhoto>{};
    std::sort(photos.begin(), photos.end(), [](const auto &a, const auto &b) { return a.dateTaken < b.dateTaken; });
    return photos;
}

// A picture taken at `taken` (its EXIF DateTimeOriginal), written into
// `folder` as `name`.
void writePicture(const QString &folder, const QString &name, const QDateTime &taken, int shade) {
    photos::ExifTags tags;
    tags.exif[EXIF_TAG_DATE_TIME_ORIGINAL] = taken.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toLatin1();
    QImage image = photos::picture(600, 800);
    image.fill(QColor(shade, 110, 160));
    ASSERT_FALSE(photos::writeFile(QDir(folder).filePath(name), photos::jpegWithExif(image, tags)).isEmpty());
}

// The photos tab's library button opens the desktop's photo window beside
// the app's; there the folder is typed into its field, the files of `names`
// are ticked and Open is pressed; the window closes.
void pickFromPhotoWindow(JourneyDriver &driver, const QString &folder, const QStringList &names) {
    QQuickWindow *window = nullptr;
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        driver.click(QStringLiteral("photosLibraryButton"), 3000);
        return driver.waitUntil([&] { return (window = driver.otherWindow()) != nullptr; }, 5000);
    }, 30000),
                 "the photo window");
    driver.useWindow(window);
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("photoFolderField")), "the photo window's folder field");
    if (driver.textOf(QStringLiteral("photoFolderField")) != folder) {
        ASSERT_TRUE(driver.click(QStringLiteral("photoFolderField")));
        clearFocusedField(driver);
        driver.typeText(folder);
        driver.pressKey(Qt::Key_Return);
    }
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("photoFile_0")), "the folder's pictures listed");
    for (const QString &name : names) {
        QString row;
        for (int i = 0; row.isEmpty() && driver.isShown(QStringLiteral("photoFile_%1").arg(i)); ++i) {
            if (driver.textOf(QStringLiteral("photoFile_%1").arg(i)) == name) row = QStringLiteral("photoFile_%1").arg(i);
        }
        JOURNEY_STEP(driver, !row.isEmpty(), QStringLiteral("%1 in the photo window").arg(name));
        ASSERT_TRUE(driver.click(row));
        JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.visibleItem(row)->property("checked").toBool(); }),
                     QStringLiteral("%1 ticked").arg(name));
    }
    driver.shot(QStringLiteral("photo-window"));
    ASSERT_TRUE(driver.click(QStringLiteral("photoFileOpen")));
    // The import asks once for the photo library, to date pictures without
    // EXIF dates by it: not allowed, so that only the pictures' own dates count.
    const QString deny = QStringLiteral("denyPhotoLibraryButton");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        QQuickWindow *other = driver.otherWindow();
        if (!other) return true;
        driver.useWindow(other);
        if (driver.isShown(deny)) {
            driver.shot(QStringLiteral("photo-library-question"));
            driver.click(deny, 2000);
        }
        driver.useWindow(nullptr);
        return false;
    }),
                 "the photo window closed");
    driver.useWindow(nullptr);
}

// The item `name` of the measurements list dragged into the window, clear
// of the header and of the bottom bar; false when it does not come.
bool measurementInView(JourneyDriver &driver, const QString &name) {
    const QPointF middle(driver.window()->width() / 2.0, driver.window()->height() * 0.5);
    return driver.waitUntil([&] {
        if (QQuickItem *item = driver.visibleItem(name)) {
            const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (at.top() > 150 && at.bottom() < driver.window()->height() - 220) return true;
            driver.drag(middle, middle + QPointF(0, at.center().y() > middle.y() ? -150 : 150));
        } else {
            driver.drag(middle, middle - QPointF(0, 200));
        }
        driver.waitStill(QStringLiteral("measurementsList"), nullptr, 2000);
        return false;
    }, 30000);
}

// Leaves a page pushed over the body section by the chrome's back button.
void leavePage(JourneyDriver &driver, const QString &page) {
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        if (!driver.isShown(page)) return true;
        driver.click(QStringLiteral("defaultLeftButton"), 2000);
        return driver.waitUntil([&] { return !driver.isShown(page); }, 2500);
    }, 20000),
                 QStringLiteral("%1 left").arg(page));
}

void openWeightPage(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(openHomeCard(driver, 3));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("bodyWeightPage"), 30000), "the weight page");
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("weightHeroSection")) &&
                             driver.waitShown(QStringLiteral("weightChart")),
                 "the weight page's hero and chart");
}

}  // namespace

TEST(Journeys, HTheBody) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("H"));
    ASSERT_NO_FATAL_FAILURE(
        seedAndOpenHome(driver, {QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--weights"),
                                 QString::number(kSeededWeights), QStringLiteral("--measurements"), QStringLiteral("4"),
                                 QStringLiteral("--random-seed"), QStringLiteral("1")}));

    // Home's body card: the seeded weigh-ins' latest.
    ASSERT_NO_FATAL_FAILURE(showHomeCard(driver, 3));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("weightBanner")), "the body card's weight");
    driver.shot(QStringLiteral("home-body-card"));
    ASSERT_NO_FATAL_FAILURE(openWeightPage(driver));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return weighIns().size() == std::size_t(kSeededWeights); }),
                 "the seeded weigh-ins");
    driver.shot(QStringLiteral("weight-page"));

    // A weight logged now, the wheel turned up from where it opened.
    ASSERT_TRUE(driver.click(QStringLiteral("logWeightButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("logWeightPage")), "the log weight sheet");
    ASSERT_NO_FATAL_FAILURE(turnLogWheel(driver));
    const QString logged = driver.textOf(QStringLiteral("logWeightValue"));
    driver.shot(QStringLiteral("log-weight"));
    ASSERT_TRUE(driver.click(QStringLiteral("logWeightSave")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return !driver.isShown(QStringLiteral("logWeightPage")) && weighIns().size() == std::size_t(kSeededWeights + 1);
    }),
                 "the weight logged");
    EXPECT_EQ(weighIns().back()->dateAdded.dateTime().date(), QDate::currentDate());
    EXPECT_TRUE(logged.startsWith(QString::number(weighIns().back()->measurement->value, 'f', 1)))
        << logged.toStdString() << " logged as " << weighIns().back()->measurement->value;
    driver.shot(QStringLiteral("weight-logged"));

    // A weight for yesterday: the date chip, the day wheel a row back; it
    // goes in among yesterday's entries, before today's two.
    ASSERT_TRUE(driver.click(QStringLiteral("logWeightButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("logWeightPage")), "the log weight sheet again");
    ASSERT_TRUE(driver.click(QStringLiteral("logWeightDateChip")));
    QPointF dayWheel;
    JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("dateDayWheel"), &dayWheel), "the date picker");
    const QString yesterday = Translations().yesterday();
    if (QDate::currentDate().day() > 1) {
        const double row = driver.visibleItem(QStringLiteral("dateDayWheel"))->height() / 5;
        QQuickItem *wheel = driver.visibleItem(QStringLiteral("dateDayWheel"));
        const int today = wheel->property("currentIndex").toInt();
        JOURNEY_STEP(driver, driver.waitUntil([&] {
            if (wheel->property("currentIndex").toInt() < today) return true;
            driver.dragAndHold(dayWheel, dayWheel + QPointF(0, row + JourneyDriver::dragLead()));
            return driver.waitUntil([&] { return wheel->property("currentIndex").toInt() < today; }, 2000);
        }, 15000),
                     "the day wheel a day back");
        JOURNEY_STEP(driver, driver.waitUntil([&] { return wheel->property("currentIndex").toInt() == today - 1; }),
                     "yesterday on the day wheel");
        driver.shot(QStringLiteral("date-yesterday"));
        ASSERT_TRUE(driver.click(QStringLiteral("datePickerConfirm")));
        JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("logWeightDateLabel")) == yesterday; }),
                     "the sheet dated yesterday");
        ASSERT_TRUE(driver.click(QStringLiteral("logWeightSave")));
        JOURNEY_STEP(driver, driver.waitUntil([&] {
            return !driver.isShown(QStringLiteral("logWeightPage")) && weighIns().size() == std::size_t(kSeededWeights + 2);
        }),
                     "the back-dated weight logged");
        const auto history = weighIns();
        EXPECT_EQ(history.back()->dateAdded.dateTime().date(), QDate::currentDate());
        EXPECT_EQ(history[history.size() - 3]->dateAdded.dateTime().date(), QDate::currentDate().addDays(-1))
            << "the back-dated weight goes in at its date";
        driver.shot(QStringLiteral("back-dated-logged"));
    } else {
        // On the first of a month the day wheel has no earlier day: the
        // journey leaves the back-dating to another day.
        ASSERT_TRUE(driver.click(QStringLiteral("datePickerConfirm")));
        driver.pressKey(Qt::Key_Escape);
    }
    const std::size_t count = weighIns().size();

    // An entry edited: 0 is refused (the dialog stays, nothing changes),
    // 77.7 is kept.
    const int edited = int(count) - 5;
    ASSERT_NO_FATAL_FAILURE(openEntryOptions(driver, edited));
    driver.shot(QStringLiteral("entry-options"));
    ASSERT_TRUE(driver.click(QStringLiteral("entryOptionEdit")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("editWeightDialog")), "the edit dialog");
    const double before = weighIns()[std::size_t(edited)]->measurement->value;
    ASSERT_TRUE(driver.click(QStringLiteral("editWeightField")));
    clearFocusedField(driver);
    driver.typeText(QStringLiteral("0"));
    ASSERT_TRUE(driver.click(QStringLiteral("editWeightSave")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        QQuickItem *page = driver.visibleItem(QStringLiteral("bodyWeightPage"));
        QObject *model = page ? page->property("model").value<QObject *>() : nullptr;
        return model && model->property("editRefused").toBool();
    }),
                 "a weight of 0 refused");
    EXPECT_TRUE(driver.isShown(QStringLiteral("editWeightDialog")));
    EXPECT_EQ(weighIns()[std::size_t(edited)]->measurement->value, before);
    driver.shot(QStringLiteral("edit-zero-refused"));
    ASSERT_TRUE(driver.click(QStringLiteral("editWeightField")));
    clearFocusedField(driver);
    driver.typeText(QStringLiteral("77.7"));
    ASSERT_TRUE(driver.click(QStringLiteral("editWeightSave")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return !driver.isShown(QStringLiteral("editWeightDialog")) &&
               std::abs(weighIns()[std::size_t(edited)]->measurement->value - 77.7) < 1e-9;
    }),
                 "the entry edited");
    driver.shot(QStringLiteral("entry-edited"));

    // Another entry deleted, after the dialog asks.
    const int deletedIndex = int(count) - 8;
    const auto deleted = weighIns()[std::size_t(deletedIndex)];
    ASSERT_NO_FATAL_FAILURE(openEntryOptions(driver, deletedIndex));
    ASSERT_TRUE(driver.click(QStringLiteral("entryOptionDelete")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("deleteEntryDialog")), "the delete dialog");
    driver.shot(QStringLiteral("delete-dialog"));
    ASSERT_TRUE(driver.click(QStringLiteral("deleteEntryConfirm")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return weighIns().size() == count - 1; }), "the entry deleted");
    const QDateTime deletedAt = deleted->dateAdded.dateTime();
    driver.shot(QStringLiteral("entry-deleted"));

    // The waist's card on the measurements tab (four weekly entries seeded),
    // and its chart, whose latest value is the card's.
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_1")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("bodyMeasurementsPage"), 20000), "the measurements tab");
    JOURNEY_STEP(driver, measurementInView(driver, QStringLiteral("measurementCard_waist")), "the waist's card");
    driver.shot(QStringLiteral("measurements"));
    QString waist;
    {
        QQuickItem *card = driver.visibleItem(QStringLiteral("measurementCard_waist"));
        QObject *data = card ? card->parentItem() : nullptr;
        while (data && !data->property("card").isValid()) data = data->parent();
        QVariant held = data ? data->property("card") : QVariant();
        if (held.metaType() == QMetaType::fromType<QJSValue>()) held = held.value<QJSValue>().toVariant();
        waist = held.toMap().value(QStringLiteral("latestText")).toString();
    }
    JOURNEY_STEP(driver, !waist.isEmpty(), "the waist card's latest value");
    ASSERT_TRUE(driver.click(QStringLiteral("measurementSparkline_waist")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("measurementChartPage")) && driver.waitShown(QStringLiteral("measurementChart")),
                 "the waist's chart");
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("measurementChartLatest")) == waist; }),
                 QStringLiteral("the chart's latest waist, %1 (it shows %2)").arg(waist, driver.textOf(QStringLiteral("measurementChartLatest"))));
    driver.shot(QStringLiteral("waist-chart"));
    ASSERT_NO_FATAL_FAILURE(leavePage(driver, QStringLiteral("measurementChartPage")));

    // Progress photos from a folder: three pictures dated by their EXIF
    // dates (the first and the last fifty days apart; the timelapse wants
    // three), imported through the desktop's photo window.
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QDateTime firstTaken(QDate::currentDate().addDays(-60), QTime(8, 15));
    const QDateTime middleTaken(QDate::currentDate().addDays(-35), QTime(8, 15));
    const QDateTime secondTaken(QDate::currentDate().addDays(-10), QTime(8, 15));
    ASSERT_NO_FATAL_FAILURE(writePicture(folder, QStringLiteral("front-a.jpg"), firstTaken, 90));
    ASSERT_NO_FATAL_FAILURE(writePicture(folder, QStringLiteral("front-b.jpg"), middleTaken, 120));
    ASSERT_NO_FATAL_FAILURE(writePicture(folder, QStringLiteral("front-c.jpg"), secondTaken, 150));
    ASSERT_FALSE(
        photos::writeFile(QDir(folder).filePath(QStringLiteral("notes.jpg")), "a shopping list, not pixels").isEmpty());
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_2")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("bodyPhotosPage")) && driver.waitShown(QStringLiteral("photosEmptyState")),
                 "the photos tab, empty");
    driver.shot(QStringLiteral("photos-empty"));
    ASSERT_NO_FATAL_FAILURE(pickFromPhotoWindow(
        driver, folder, {QStringLiteral("front-a.jpg"), QStringLiteral("front-b.jpg"), QStringLiteral("front-c.jpg")}));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("photoBatchImportPage")) && driver.waitShown(QStringLiteral("importTile_2")),
                 "the import page with the three pictures");
    EXPECT_EQ(driver.textOf(QStringLiteral("importTitle")), QStringLiteral("3 photos selected"));
    driver.shot(QStringLiteral("import-three"));
    ASSERT_TRUE(driver.click(QStringLiteral("importButton")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return storedPhotos().size() == 3 && !driver.isShown(QStringLiteral("photoBatchImportPage"));
    }, 30000),
                 "the three photos imported");
    {
        const auto imported = storedPhotos();
        EXPECT_EQ(imported[0].dateTaken, firstTaken) << "dated by its EXIF date";
        EXPECT_EQ(imported[1].dateTaken, middleTaken) << "dated by its EXIF date";
        EXPECT_EQ(imported[2].dateTaken, secondTaken) << "dated by its EXIF date";
    }
    const QString firstId = storedPhotos()[0].id, secondId = storedPhotos()[2].id;
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("photoTile_") + firstId) &&
                             driver.waitShown(QStringLiteral("photoTile_") + secondId),
                 "the photos in the grid");
    driver.shot(QStringLiteral("photos-imported"));

    // The first and the last side by side: compare mode, their tiles, the comparison.
    ASSERT_TRUE(driver.click(QStringLiteral("photosCompareButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("photosCompareHeader")), "compare mode");
    ASSERT_TRUE(driver.click(QStringLiteral("photoTile_") + firstId));
    ASSERT_TRUE(driver.click(QStringLiteral("photoTile_") + secondId));
    const QString apart = photo_texts::apartText(50, Translations());
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("photosOpenComparison")) &&
                             driver.waitUntil([&] { return driver.textOf(QStringLiteral("photosApartText")) == apart; }),
                 QStringLiteral("the two chosen, %1").arg(apart));
    driver.shot(QStringLiteral("compare-chosen"));
    ASSERT_TRUE(driver.click(QStringLiteral("photosOpenComparison")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("photoComparisonPage")) &&
                             driver.waitShown(QStringLiteral("comparisonSideBySide")) &&
                             driver.waitShown(QStringLiteral("comparisonZoom_1")),
                 "the comparison side by side");
    driver.shot(QStringLiteral("comparison"));
    ASSERT_NO_FATAL_FAILURE(leavePage(driver, QStringLiteral("photoComparisonPage")));
    ASSERT_TRUE(driver.click(QStringLiteral("photosCompareButton")));  // out of compare mode
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("photosCompareHeader")); }),
                 "compare mode left");

    // The timelapse plays from the first photo on.
    ASSERT_TRUE(driver.click(QStringLiteral("photosTimelapseButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("photoTimelapsePage")), "the timelapse");
    auto *timelapse =
        driver.visibleItem(QStringLiteral("photoTimelapsePage"))->property("controller").value<TimelapseController *>();
    ASSERT_NE(timelapse, nullptr);
    EXPECT_EQ(timelapse->photoCount(), 3);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return timelapse->isPlaying() && timelapse->currentIndex() >= 1; }),
                 "the timelapse playing on from the first photo");
    driver.shot(QStringLiteral("timelapse"));
    ASSERT_NO_FATAL_FAILURE(leavePage(driver, QStringLiteral("photoTimelapsePage")));

    // A text file named .jpg: refused with a message naming it, nothing stored.
    ASSERT_NO_FATAL_FAILURE(pickFromPhotoWindow(driver, folder, {QStringLiteral("notes.jpg")}));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("alertCard")), "the refusal's alert");
    EXPECT_EQ(driver.textOf(QStringLiteral("alertMessage")),
              PhotoBatchImportModel::notAPictureText({QStringLiteral("notes.jpg")}));
    EXPECT_EQ(storedPhotos().size(), 3u) << "the text file was stored as a photo";
    driver.shot(QStringLiteral("not-a-picture"));
    ASSERT_TRUE(driver.click(QStringLiteral("alertCloseButton")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("alertCard")); }), "the alert closed");
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("photoBatchImportPage")); }) &&
                             driver.waitShown(QStringLiteral("photoTile_") + secondId),
                 "the photos tab again");
    EXPECT_EQ(storedPhotos().size(), 3u);

    // Home's body card: the latest weight, the one logged first.
    ASSERT_NO_FATAL_FAILURE(leaveToHome(driver));
    ASSERT_NO_FATAL_FAILURE(showHomeCard(driver, 3));
    const QString latest = QString::number(weighIns().back()->measurement->value, 'f', 1);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("bannerWeight")).contains(latest); }),
                 QStringLiteral("the body card shows %1").arg(latest));
    driver.shot(QStringLiteral("home-body-latest"));

    // Closed and opened again: the entries as they were left.
    driver.stop();
    ASSERT_TRUE(driver.start()) << "the app did not start again";
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home after the restart");
    ASSERT_NO_FATAL_FAILURE(dismissWelcomeIfShown(driver));
    ASSERT_NO_FATAL_FAILURE(openWeightPage(driver));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return weighIns().size() == count - 1; }), "the entries after the restart");
    const auto history = weighIns();
    EXPECT_TRUE(std::none_of(history.begin(), history.end(),
                             [&](const auto &entry) { return entry->dateAdded.dateTime() == deletedAt; }))
        << "the deleted entry came back";
    EXPECT_TRUE(std::any_of(history.begin(), history.end(),
                            [](const auto &entry) { return std::abs(entry->measurement->value - 77.7) < 1e-9; }))
        << "the edit was lost";
    driver.shot(QStringLiteral("weight-after-restart"));
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_2")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("photoTile_") + firstId) &&
                             driver.waitShown(QStringLiteral("photoTile_") + secondId),
                 "the photos after the restart");
    EXPECT_EQ(storedPhotos().size(), 3u);
    driver.shot(QStringLiteral("photos-after-restart"));
}

}  // namespace korvella::test::journey_body_test
