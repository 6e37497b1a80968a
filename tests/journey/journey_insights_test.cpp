// Journey K, insights: from home's insights card to the insights page over
// a seeded year of sessions and day logs (one of each a day); the chart
// range changed to the month, to the year and to a custom range of a few
// days, the statistics following each; a chart shared through the desktop's share window, which saves its
// PNG in the folder typed. Mouse and keyboard only
// (journey/journey_driver.h); each step leaves a picture in
// build/ci/screenshots/journey/, in order.

#include "journey/journey_steps.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace korvella::test::journey_insights_test {
namespace {

using namespace journey;

constexpr int kSeededDays = 365;
// The statistics card's sessions tile (volume, calories, time, sessions).
const QString kSessions = QStringLiteral("chartsPage/statBox3/statBoxValue");

// The calendar button's sheet, and its row `row` tapped.
void chooseRange(JourneyDriver &driver, int row) {
    ASSERT_TRUE(driver.click(QStringLiteral("chartsCalendarButton")));
    const QString option = QStringLiteral("actionSheetOptionArea_%1").arg(row);
    JOURNEY_STEP(driver, driver.waitShown(option), "the range options");
    driver.shot(QStringLiteral("range-options"));
    ASSERT_TRUE(driver.click(option));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("insightsRangeOptionsPage")); }),
                 "the range options closed");
}

// The charts list dragged until the statistics card is wholly in the
// window (it comes below the other charts).
void showStatistics(JourneyDriver &driver) {
    const QPointF middle(driver.window()->width() / 2.0, driver.window()->height() * 0.6);
    driver.waitUntil([&] {
        if (QQuickItem *card = driver.visibleItem(QStringLiteral("chartsPage/workoutStatistics"))) {
            const QRectF at = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            if (at.top() >= 60 && at.bottom() <= driver.window()->height() - 90) return true;
            driver.drag(middle, middle - QPointF(0, std::clamp(at.bottom() - (driver.window()->height() - 120), -250.0, 250.0)));
        } else {
            driver.drag(middle, middle - QPointF(0, 250));
        }
        driver.waitStill(QStringLiteral("chartsList"), nullptr, 2000);
        return false;
    }, 30000);
}

// The statistics' sessions tile, once it shows `expected`; what it shows
// last otherwise. The tile reads 0 while a new range's figures are worked
// out (and while the sessions are still read from the store), so only the
// awaited figure ends the wait.
QString sessionsShown(JourneyDriver &driver, const QString &expected) {
    QString shown;
    driver.waitUntil([&] {
        showStatistics(driver);
        shown = driver.textOf(kSessions);
        return shown == expected;
    }, 30000);
    return shown;
}

// The seed puts session i at its own "now" minus i days minus an hour, so
// the sessions' days count back from the day an hour before the seed runs.
// Started in the last minutes before that day turns (1:00 local), the seed
// could take either day: the test waits until the hour has turned.
QDate seededSessionsDay() {
    const auto dayOf = [](const QDateTime &t) { return t.addSecs(-3600).date(); };
    while (dayOf(QDateTime::currentDateTime()) != dayOf(QDateTime::currentDateTime().addSecs(5 * 60)))
        QThread::sleep(5);
    return dayOf(QDateTime::currentDateTime());
}

// The month and the year start at midnight of today's day of the month, one
// and twelve months back (a day past that month's end runs on into the
// next); they hold the sessions whose day is that one or later.
int sessionsSince(int monthsBack, const QDate &sessionsDay) {
    const QDate today = QDate::currentDate();
    int year = today.year(), month = today.month() - monthsBack;
    while (month <= 0) {
        month += 12;
        --year;
    }
    const QDate first = QDate(year, month, 1).addDays(today.day() - 1);
    return std::min(kSeededDays, int(first.daysTo(sessionsDay)));
}

}  // namespace

TEST(Journeys, KInsights) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("K"));
    // Session i is on sessionsDay minus i days.
    const QDate sessionsDay = seededSessionsDay();
    ASSERT_NO_FATAL_FAILURE(
        seedAndOpenHome(driver, {QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--sessions"),
                                 QString::number(kSeededDays), QStringLiteral("--nutrition-days"),
                                 QString::number(kSeededDays), QStringLiteral("--random-seed"), QStringLiteral("1")}));

    // Home's insights card, its chart, and "See more insights".
    ASSERT_NO_FATAL_FAILURE(showHomeCard(driver, 4));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("insightsCardChart")), "the insights card's chart");
    driver.shot(QStringLiteral("home-insights-card"));
    ASSERT_TRUE(driver.click(QStringLiteral("insightsCardSeeMore")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("chartsPage"), 30000), "the insights page");
    EXPECT_EQ(driver.textOf(QStringLiteral("chartsRangeTitle")), QStringLiteral("Last 7 days"));
    // The last 7 x 24 hours: sessions 1 to 6 (the seventh began an hour
    // before them).
    const QString week = sessionsShown(driver, QStringLiteral("6"));
    JOURNEY_STEP(driver, week == QStringLiteral("6"), QStringLiteral("a week's sessions (%1)").arg(week));
    driver.shot(QStringLiteral("insights-week"));

    // The month: from midnight of this day last month.
    ASSERT_NO_FATAL_FAILURE(chooseRange(driver, 1));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("chartsRangeTitle")) == QStringLiteral("Last 30 days"); }),
                 "the month's title");
    const QString monthSessions = QString::number(sessionsSince(1, sessionsDay));
    const QString month = sessionsShown(driver, monthSessions);
    JOURNEY_STEP(driver, month == monthSessions, QStringLiteral("the month's sessions (%1)").arg(month));
    driver.shot(QStringLiteral("insights-month"));

    // The year: from midnight of this day last year, over the seeded year.
    ASSERT_NO_FATAL_FAILURE(chooseRange(driver, 3));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("chartsRangeTitle")) == QStringLiteral("Last 365 days"); }),
                 "the year's title");
    const QString yearSessions = QString::number(sessionsSince(12, sessionsDay));
    const QString year = sessionsShown(driver, yearSessions);
    JOURNEY_STEP(driver, year == yearSessions, QStringLiteral("the year's sessions (%1)").arg(year));
    driver.shot(QStringLiteral("insights-year"));
    // The list's top again, under the header.
    driver.waitUntil([&] {
        QQuickItem *list = driver.visibleItem(QStringLiteral("chartsList"));
        if (!list || list->property("atYBeginning").toBool()) return true;
        const QPointF middle(driver.window()->width() / 2.0, driver.window()->height() * 0.4);
        driver.drag(middle, middle + QPointF(0, 300));
        driver.waitStill(QStringLiteral("chartsList"), nullptr, 2000);
        return false;
    }, 30000);
    driver.shot(QStringLiteral("insights-year-top"));

    // A custom range over the days of sessions 4 to 2, whole days: three
    // sessions, whatever the time of day.
    ASSERT_NO_FATAL_FAILURE(chooseRange(driver, 4));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("dateRangePickerSheet")), "the date range picker");
    const QDate from = sessionsDay.addDays(-4);
    const QDate to = sessionsDay.addDays(-2);
    const auto day = [](const QDate &d) {
        return QStringLiteral("dateRangeDay_%1_%2_%3").arg(d.year()).arg(d.month()).arg(d.day());
    };
    for (const QDate &d : {from, to}) {
        JOURNEY_STEP(driver, driver.waitUntil([&] {
            if (driver.isShown(day(d))) return true;
            // The picker opens on this month; an earlier day is a page back.
            driver.click(QStringLiteral("dateRangePreviousMonth"), 2000);
            return driver.waitShown(day(d), 1500);
        }, 15000),
                     QStringLiteral("the day %1 in the picker").arg(d.toString(Qt::ISODate)));
        ASSERT_TRUE(driver.click(day(d)));
        if (from.month() != to.month() && d == from) {
            // The range's end is on the next page.
            ASSERT_TRUE(driver.click(QStringLiteral("dateRangeNextMonth")));
        }
    }
    driver.shot(QStringLiteral("custom-range-picked"));
    ASSERT_TRUE(driver.click(QStringLiteral("dateRangeConfirm")));
    const QString title = QLocale(QLocale::English).toString(from, QStringLiteral("MMM d"));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("chartsRangeTitle")).contains(title); }),
                 QStringLiteral("the custom range's title from %1").arg(title));
    const QString custom = sessionsShown(driver, QStringLiteral("3"));
    JOURNEY_STEP(driver, custom == QStringLiteral("3"), QStringLiteral("the custom range's sessions (%1)").arg(custom));
    driver.shot(QStringLiteral("insights-custom"));

    // The first chart's share icon: the desktop's share window, a folder
    // typed, Save; the chart's PNG is there.
    // The statistics card's share icon, in full view below the header.
    ASSERT_NO_FATAL_FAILURE(showStatistics(driver));
    // The statistics row (the first chart type) holds its card and the share icon.
    const QString statisticsShare = QStringLiteral("chartsPage/chartsRow_0/shareCardShareButton");
    ASSERT_TRUE(driver.isShown(statisticsShare));
    // The card is captured before the window opens; a tap while the list
    // still settled is tapped again.
    QQuickWindow *share = nullptr;
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        showStatistics(driver);
        driver.click(statisticsShare, 3000);
        return driver.waitUntil([&] { return (share = driver.otherWindow()) != nullptr; }, 10000);
    }, 45000),
                 "the share window");
    driver.useWindow(share);
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("shareFolderField")), "the share window's folder field");
    const QString folder = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(driver.click(QStringLiteral("shareFolderField")));
    driver.typeText(folder);
    driver.shot(QStringLiteral("share-window"));
    ASSERT_TRUE(driver.click(QStringLiteral("shareSaveButton")));
    driver.useWindow(nullptr);
    QStringList saved;
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        saved = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
        return !saved.isEmpty();
    }, 20000),
                 "the chart's PNG saved");
    const QImage picture(QDir(folder).filePath(saved.first()));
    EXPECT_FALSE(picture.isNull()) << "the shared file is no picture";
    EXPECT_GT(picture.width(), 100);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.otherWindow() == nullptr; }), "the share window closed");
    driver.shot(QStringLiteral("shared"));
}

}  // namespace korvella::test::journey_insights_test
