// The measurement and weight detail pages in the running app: a signed-in
// user tracking four types with six weekly entries each, 30 daily weights
// and a goal with one milestone reached opens the body page with home's body
// card; a sparkline opens the chart and "+ Weight" draws the overlay; the
// hero's chips open the date comparison and the share page, whose Share
// hands the scripted share sheet one PNG from the private temporary folder
// at three times the card's size; the settings button opens the sheet, where
// a type switched off loses its card and the reminder switched on schedules
// 999430; on the weight tab the milestone share icon and the journey card
// open their pages, and each shares one PNG. Pictures, left to right and
// right to left, go to the screenshots folder.

#include "core/blocking_wait.h"
#include "core/temporary_files.h"
#include "domain/body/body_tracking_records.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/body/cubit/measurements/measurement_chart_model.h"
#include "features/body/cubit/measurements/measurement_comparison_model.h"
#include "features/body/cubit/measurements/measurements_page_model.h"
#include "features/body/view/weight/reminder_settings_model.h"
#include "features/body/view/weight/weight_page_model.h"
#include "platform/apple/local_notifications.h"
#include "platform/device/share_sheet.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/notifications/reminder_schedule.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "shell/state/app_cubit.h"
#include "support/await_task.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::body_detail_pages_in_the_app_test {
namespace {

using namespace std::chrono_literals;
using Type = BodyMeasurementType;

// The share sheet of the road: it keeps each request.
class RecordedShares : public ShareSheet {
public:
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        requests.push_back(std::move(request));
        co_return ShareResult{ShareResultStatus::success, QStringLiteral("target")};
    }
    std::vector<ShareRequest> requests;
};

class BodyDetailPagesInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QString topName() const { return rootRouter()->top() ? rootRouter()->top()->name() : QString(); }
    QQuickItem *visibleItem(const QString &name) const {
        QList<QQuickItem *> stack{startup->window()->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeLast();
            if (!i->isVisible()) continue;
            if (i->objectName() == name) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    }
    void tapItem(QQuickItem *i) {
        ASSERT_NE(i, nullptr);
        const QPointF p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, p.toPoint());
    }
    void tap(const QString &name) {
        QQuickItem *i = nullptr;
        ASSERT_TRUE(waitFor([&] { return (i = visibleItem(name)) != nullptr; }))
            << name.toStdString() << " on " << topName().toStdString();
        spin(300);
        tapItem(visibleItem(name));
    }
    void picture(const QString &name) {
        spin(700);
        startup->window()->grabWindow().save(QDir(screenshotDir(QStringLiteral("body"))).filePath(name + QStringLiteral(".png")));
    }
    template <typename M> M *modelOf(const char *page) const {
        QQuickItem *i = visibleItem(QLatin1String(page));
        return i ? i->property("model").value<M *>() : nullptr;
    }
    MeasurementsPageModel *pageModel() const { return modelOf<MeasurementsPageModel>("bodyMeasurementsPage"); }
    void backTo(const char *route) {
        ASSERT_TRUE(rootRouter()->pop());
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String(route); })) << topName().toStdString();
        spin(500);
    }
    QStringList pendingIds() {
        DesktopLocalNotifications::Options o;
        o.databaseFile = QDir(options.dataDir).filePath(QStringLiteral("notifications.sqlite"));
        DesktopLocalNotifications layer(std::move(o));
        QStringList ids;
        for (const auto &n : awaitTask(layer.pendingNotifications())) ids << QString::number(n.id);
        return ids;
    }
    // The newest request's one file: a PNG in the private temporary folder,
    // three times `card`'s logical size.
    void expectSharedCard(std::size_t requests, const char *fileName, QQuickItem *card, const QString &subject) {
        ASSERT_TRUE(waitFor([&] { return shares->requests.size() == requests; })) << fileName;
        const ShareRequest &r = shares->requests.back();
        ASSERT_EQ(r.files.size(), 1);
        const QFileInfo file(r.files[0]);
        EXPECT_EQ(file.fileName(), QLatin1String(fileName));
        EXPECT_EQ(file.absolutePath(), QFileInfo(appTemporaryFolder()).absoluteFilePath());
        EXPECT_EQ(r.subject, subject);
        const QImage image(r.files[0]);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), int(std::ceil(card->width() * 3)));
        EXPECT_EQ(image.height(), int(std::ceil(card->height() * 3)));
    }
    // Scrolls the list `listName` (within its bounds, so that it does not
    // spring back under the tap) until `name` is on screen.
    QQuickItem *scrolledTo(const QString &listName, const QString &name) {
        QQuickItem *list = visibleItem(listName);
        if (!list) return nullptr;
        const auto scrollBy = [&](double dy) {
            const double top = list->property("originY").toDouble();
            const double bottom = top + std::max(0.0, list->property("contentHeight").toDouble() - list->height());
            list->setProperty("contentY", std::clamp(list->property("contentY").toDouble() + dy, top, bottom));
            waitFor([&] { return !list->property("moving").toBool(); }, 5000);
            spin(250);
        };
        for (int step = 0; step < 30; ++step) {
            QQuickItem *i = visibleItem(name);
            if (!i) {
                scrollBy(250);
                continue;
            }
            const double y = i->mapToItem(list, QPointF(0, 0)).y();
            if (y > 80 && y + i->height() < list->height() - 160) return i;
            scrollBy(y - 300);
        }
        return nullptr;
    }
    // On the weight tab: scrolls to `control`, taps it, and takes the picture of the share page it opens.
    void openWeightShare(const char *control, const char *route, const char *card, const char *pictureName) {
        QQuickItem *item = nullptr;
        ASSERT_TRUE(waitFor([&] { return (item = scrolledTo(QStringLiteral("weightSectionList"), QLatin1String(control))) != nullptr; })) << control;
        ASSERT_TRUE(item->isEnabled()) << control;
        tapItem(item);
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String(route); })) << topName().toStdString();
        ASSERT_TRUE(waitFor([&] { return visibleItem(QLatin1String(card)) != nullptr; }));
        picture(QLatin1String(pictureName));
    }

    std::shared_ptr<RecordedShares> shares = std::make_shared<RecordedShares>();
};

TEST_F(BodyDetailPagesInTheApp, EverySixPageOpensFromTheBodyPage) {
    options.overrides = [s = shares](di::ServiceLocator &locator) { locator.registerOverride<ShareSheet>(s); };
    start();
    ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()));
    {
        auto body = di::ServiceLocator::instance().get<BodyTrackingServiceProtocol>();
        if (!body->isDataLoaded()) blockingWait(body->loadData(), 60s);
        const std::vector<Type> types{Type::waist, Type::hips, Type::chest, Type::thighs};
        blockingWait(body->savePreferences(body->preferences().copyWith(types)), 60s);
        const double start[] = {88.0, 102.0, 104.0, 60.0};
        const QDateTime now = QDateTime::currentDateTime();
        for (std::size_t t = 0; t < types.size(); ++t)
            for (int week = 5; week >= 0; --week) {
                MeasurementEntry e = MeasurementEntry::create(types[t], UnitSystem::metric, start[t] - 0.4 * (5 - week));
                e.dateAdded = now.addDays(-7 * week);
                blockingWait(body->addMeasurement(std::move(e)), 60s);
            }
        auto users = di::ServiceLocator::instance().get<UserService>();
        for (int i = 29; i >= 0; --i)
            users->setUserWeight(Measurement(84 - 0.1 * (29 - i), UnitKilograms::instance()), now.addDays(-i));
        // From 84 towards 78 in steps of 2: the first step (to 82) is reached at 81.1.
        users->setUserTargetWeight(Measurement(78, UnitKilograms::instance()));
        blockingWait(users->saveUserInDatabaseAsync(), 60s);
    }
    shutDown();
    start();

    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); })) << topName().toStdString();
    tap(QStringLiteral("tabBarIcon_3"));
    spin(700);
    tap(QStringLiteral("homeCard_3"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
    tap(QStringLiteral("sectionTab_1"));
    ASSERT_TRUE(waitFor([&] { return pageModel() && pageModel()->showBody(); }));
    EXPECT_TRUE(pageModel()->chartEnabled() && pageModel()->compareEnabled() && pageModel()->shareEnabled() &&
                pageModel()->settingsEnabled());

    // A sparkline opens the chart; "+ Weight" draws the dashed overlay.
    QQuickItem *sparkline = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (sparkline = scrolledTo(QStringLiteral("measurementsList"), QStringLiteral("measurementSparkline_waist")));
    }));
    tapItem(sparkline);
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("FullRouteMeasurementChartRoute"); }));
    FullScreenMeasurementChartModel *chart = nullptr;
    ASSERT_TRUE(waitFor([&] { return (chart = modelOf<FullScreenMeasurementChartModel>("measurementChartPage")) != nullptr; }));
    EXPECT_EQ(chart->entries().size(), 6u);
    EXPECT_TRUE(chart->showChart());
    tap(QStringLiteral("measurementChartChip3"));
    ASSERT_TRUE(waitFor([&] { return chart->overlayShown(); }));
    EXPECT_EQ(chart->chart()->content().series.size(), 2u);
    picture(QStringLiteral("detail_chart_ltr"));
    ASSERT_NO_FATAL_FAILURE(backTo("BodyRoute"));
    QMetaObject::invokeMethod(visibleItem(QStringLiteral("measurementsList")), "positionViewAtBeginning");
    spin(300);

    // "Compare dates": the two newest weeks side by side.
    tap(QStringLiteral("measurementsCompare"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("MeasurementDateComparisonRoute"); }));
    MeasurementDateComparisonModel *comparison = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (comparison = modelOf<MeasurementDateComparisonModel>("measurementComparisonPage")) != nullptr;
    }));
    EXPECT_EQ(comparison->dates().size(), 6u);
    EXPECT_EQ(comparison->rows().size(), 4);
    picture(QStringLiteral("detail_comparison_ltr"));
    ASSERT_NO_FATAL_FAILURE(backTo("BodyRoute"));

    // "Share progress", then Share: one PNG from the private folder.
    tap(QStringLiteral("measurementsShare"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("MeasurementShareJourneyRoute"); }));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("measurementShareCard")) != nullptr; }));
    picture(QStringLiteral("detail_measurement_share_ltr"));
    tap(QStringLiteral("measurementShareButton"));
    ASSERT_NO_FATAL_FAILURE(expectSharedCard(1, "korvella_measurements.png", visibleItem(QStringLiteral("measurementShareCard")),
                                             QStringLiteral("My Measurements — Korvella")));
    ASSERT_NO_FATAL_FAILURE(backTo("BodyRoute"));

    // The settings sheet: chest switched off leaves the page; the reminder goes on.
    tap(QStringLiteral("measurementsSettingsButton"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("MeasurementSettingsRoute") &&
                                     visibleItem(QStringLiteral("measurementSettingsPage")); }));
    auto *reminder = modelOf<ReminderSettingsModel>("measurementSettingsPage");
    ASSERT_NE(reminder, nullptr);
    tap(QStringLiteral("measurementReminderSwitch"));
    ASSERT_TRUE(waitFor([&] { return reminder->enabled(); }));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("measurementReminderDay")) != nullptr; }));
    picture(QStringLiteral("detail_settings_ltr"));
    tap(QStringLiteral("measurementTypeSwitch_chest"));
    ASSERT_TRUE(waitFor([&] {
        const auto &tracked = pageModel() ? pageModel()->cubit()->state().trackedTypes : std::vector<Type>{Type::chest};
        return std::find(tracked.begin(), tracked.end(), Type::chest) == tracked.end();
    }));
    QMetaObject::invokeMethod(reminder, "pop");
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("measurementCard_chest")) == nullptr; }));
    EXPECT_NE(visibleItem(QStringLiteral("measurementCard_waist")), nullptr);

    // The weight tab: the milestone's share icon and the journey card.
    tap(QStringLiteral("sectionTab_0"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("weightSectionList")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(openWeightShare("milestoneShare", "WeightMilestoneShareRoute", "milestoneShareCard",
                                            "detail_milestone_share_ltr"));
    tap(QStringLiteral("milestoneShareButton"));
    ASSERT_NO_FATAL_FAILURE(expectSharedCard(2, "milestone_share.png", visibleItem(QStringLiteral("milestoneShareCard")),
                                             QStringLiteral("Weight Milestone Progress")));
    ASSERT_NO_FATAL_FAILURE(backTo("BodyRoute"));
    ASSERT_NO_FATAL_FAILURE(openWeightShare("journeySummaryCard", "WeightJourneyShareRoute", "journeyShareCard",
                                            "detail_journey_share_ltr"));
    tap(QStringLiteral("journeyShareButton"));
    ASSERT_NO_FATAL_FAILURE(expectSharedCard(3, "journey_share.png", visibleItem(QStringLiteral("journeyShareCard")),
                                             QStringLiteral("My Weight Journey")));
    ASSERT_NO_FATAL_FAILURE(backTo("BodyRoute"));

    shutDown();
    EXPECT_TRUE(pendingIds().contains(QString::number(notification_ids::measurementReminder)));

    // Right to left: the user's language is Arabic; each page through its model's push.
    start();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); })) << topName().toStdString();
    tap(QStringLiteral("tabBarIcon_3"));
    spin(700);
    tap(QStringLiteral("homeCard_3"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
    tap(QStringLiteral("sectionTab_1"));
    ASSERT_TRUE(waitFor([&] { return pageModel() && pageModel()->showBody(); }));
    // Once the user's document is read, so that the read does not put English back.
    di::ServiceLocator::instance().get<UserService>()->setLangauge(QStringLiteral("ar"));
    ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
    spin(1000);
    pageModel()->openChart(QStringLiteral("waist"));
    ASSERT_TRUE(waitFor([&] { return (chart = modelOf<FullScreenMeasurementChartModel>("measurementChartPage")) != nullptr; }));
    chart->tapChip(FullScreenMeasurementChartModel::weightChip);
    picture(QStringLiteral("detail_chart_rtl"));
    ASSERT_NO_FATAL_FAILURE(backTo("BodyRoute"));
    pageModel()->compareDates();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("measurementComparisonPage")) != nullptr; }));
    picture(QStringLiteral("detail_comparison_rtl"));
    ASSERT_NO_FATAL_FAILURE(backTo("BodyRoute"));
    pageModel()->shareProgress();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("measurementShareCard")) != nullptr; }));
    picture(QStringLiteral("detail_measurement_share_rtl"));
    ASSERT_NO_FATAL_FAILURE(backTo("BodyRoute"));
    pageModel()->openSettings();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("measurementSettingsPage")) != nullptr; }));
    picture(QStringLiteral("detail_settings_rtl"));
    QMetaObject::invokeMethod(modelOf<ReminderSettingsModel>("measurementSettingsPage"), "pop");
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
    spin(500);
    tap(QStringLiteral("sectionTab_0"));
    ASSERT_NO_FATAL_FAILURE(openWeightShare("milestoneShare", "WeightMilestoneShareRoute", "milestoneShareCard",
                                            "detail_milestone_share_rtl"));
    ASSERT_NO_FATAL_FAILURE(backTo("BodyRoute"));
    ASSERT_NO_FATAL_FAILURE(openWeightShare("journeySummaryCard", "WeightJourneyShareRoute", "journeyShareCard",
                                            "detail_journey_share_rtl"));
}

}  // namespace
}  // namespace korvella::test::body_detail_pages_in_the_app_test
