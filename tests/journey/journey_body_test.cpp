// Journey H, the body: from home's body card to the weight page over
// twenty seeded weigh-ins; a weight logged, a back-dated one inserted at
// its date, one edited (after a weight of 0 is refused), one deleted; the
// chart with its trend; the waist's measurement card and its chart; home's
// body card with the latest weight; and after a restart everything as it
// was, the deleted entry still gone. Mouse and keyboard only
// (journey/journey_driver.h); each step leaves a picture in
// build/ci/screenshots/journey/, in order.

#include "journey/journey_steps.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "l10n/translations.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"

#include <QDate>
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
    QString error;
    ASSERT_TRUE(driver.seed({QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--weights"),
                             QString::number(kSeededWeights), QStringLiteral("--measurements"), QStringLiteral("4"),
                             QStringLiteral("--random-seed"), QStringLiteral("1")},
                            &error))
        << error.toStdString();
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(answerTrackingQuestion(driver));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home");
    ASSERT_NO_FATAL_FAILURE(dismissWelcomeIfShown(driver));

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
}

}  // namespace korvella::test::journey_body_test
