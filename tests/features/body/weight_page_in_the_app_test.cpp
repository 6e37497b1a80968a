// The weight page in the running app: a signed-in user with 30 daily
// weigh-ins opens the body page with home's body card and lands on the
// weight tab; logs a weight for yesterday through the date chip and the
// picker, sets a goal through the hero's goal strip, edits and deletes
// entries with long presses, turns the weigh-in reminder on, and finds every
// change again after a restart on the same folder. Pictures of the page and
// its sheets, left to right and right to left, go to the screenshots folder.

#include "core/blocking_wait.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/body/view/weight/weight_page_model.h"
#include "features/body/view/weight/weight_sheet_models.h"
#include "features/body/view/weight/reminder_settings_model.h"
#include "features/body/cubit/weight/body_weight_cubit.h"
#include "platform/apple/local_notifications.h"
#include "services/notifications/reminder_schedule.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "shell/state/app_cubit.h"
#include "support/await_task.h"
#include "l10n/translations.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::weight_page_in_the_app_test {
namespace {

using namespace std::chrono_literals;

class WeightPageInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QString topName() const { return rootRouter()->top() ? rootRouter()->top()->name() : QString(); }
    QQuickItem *visibleItem(const QString &name, QQuickItem *from = nullptr) const {
        QList<QQuickItem *> stack{from ? from : startup->window()->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeLast();
            if (!i->isVisible()) continue;
            if (i->objectName() == name) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    }
    QPoint centre(QQuickItem *i) const { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint(); }
    void tapItem(QQuickItem *i) {
        ASSERT_NE(i, nullptr);
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, centre(i));
    }
    void tap(const QString &name) {
        QQuickItem *i = nullptr;
        ASSERT_TRUE(waitFor([&] { return (i = visibleItem(name)) != nullptr; }))
            << name.toStdString() << " on " << topName().toStdString();
        spin(150);
        tapItem(visibleItem(name));
    }
    void longPress(QQuickItem *i, const std::function<bool()> &until) {
        ASSERT_NE(i, nullptr);
        const QPoint p = centre(i);
        QTest::mousePress(startup->window(), Qt::LeftButton, {}, p);
        const bool ok = waitFor(until, 10000);
        QTest::mouseRelease(startup->window(), Qt::LeftButton, {}, p);
        ASSERT_TRUE(ok);
    }
    void drag(QQuickItem *i, QPoint by) {
        ASSERT_NE(i, nullptr);
        const QPoint from = centre(i);
        QTest::mousePress(startup->window(), Qt::LeftButton, {}, from);
        for (int k = 1; k <= 20; ++k) {
            QTest::mouseMove(startup->window(), from + by * k / 20);
            spin(16);
        }
        // Held still before the release: no flick carries the wheel on.
        for (int k = 0; k < 10; ++k) {
            QTest::mouseMove(startup->window(), from + by);
            spin(40);
        }
        QTest::mouseRelease(startup->window(), Qt::LeftButton, {}, from + by);
    }
    void typeText(const QString &field, const char *text) {
        QQuickItem *f = visibleItem(field);
        ASSERT_NE(f, nullptr);
        f->setProperty("text", QString());
        f->forceActiveFocus();
        for (const char *c = text; *c; ++c) QTest::keyClick(startup->window(), *c);
    }
    void picture(const QString &name) {
        spin(700);
        startup->window()->grabWindow().save(
            QDir(screenshotDir(QStringLiteral("weight-page"))).filePath(name + QStringLiteral(".png")));
    }
    WeightPageModel *model() const {
        QQuickItem *page = visibleItem(QStringLiteral("bodyWeightPage"));
        return page ? page->property("model").value<WeightPageModel *>() : nullptr;
    }
    template <typename M> M *sheet(const char *page) const {
        QQuickItem *i = visibleItem(QLatin1String(page));
        return i ? i->property("model").value<M *>() : nullptr;
    }
    UserBodyMetrics &metrics() const {
        return *di::ServiceLocator::instance().get<UserService>()->currentUser()->bodyMetrics;
    }
    void openWeightFromHome() {
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); })) << topName().toStdString();
        tap(QStringLiteral("tabBarIcon_3"));
        spin(700);
        tap(QStringLiteral("homeCard_3"));
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute") && model(); }));
        ASSERT_TRUE(waitFor([&] { return model()->showSections(); }));
    }
    // A visible timeline row, scrolled to, whose entry is `index`.
    QQuickItem *rowOnScreen(int index) {
        QQuickItem *list = visibleItem(QStringLiteral("weightSectionList"));
        if (!list) return nullptr;
        QQuickItem *row = nullptr;
        waitFor([&] { return (row = visibleItem(QStringLiteral("timelineRow") + QString::number(index))) != nullptr; });
        if (!row) return nullptr;
        // Bring the row to the middle of the window.
        const double y = row->mapToItem(list, QPointF(0, 0)).y();
        list->setProperty("contentY", list->property("contentY").toDouble() + y - 350);
        spin(300);
        return row;
    }
    // Drags the open goal sheet's wheel a kilogram or more away from
    // `start` and waits for it to settle; the value it shows then.
    double turnTheGoalWheel(double start) {
        spin(700);  // the sheet has risen into place
        drag(visibleItem(QStringLiteral("setWeightGoalWheel")), QPoint(250, 0));
        EXPECT_TRUE(waitFor([&] { return std::abs(sheet<SetWeightGoalModel>("setWeightGoalPage")->selectedValue() - start) >= 1; }));
        for (double last = -1; last != sheet<SetWeightGoalModel>("setWeightGoalPage")->selectedValue();) {
            last = sheet<SetWeightGoalModel>("setWeightGoalPage")->selectedValue();
            spin(500);
        }
        return sheet<SetWeightGoalModel>("setWeightGoalPage")->selectedValue();
    }
    QStringList pendingIds() {
        DesktopLocalNotifications::Options o;
        o.databaseFile = QDir(options.dataDir).filePath(QStringLiteral("notifications.sqlite"));
        DesktopLocalNotifications layer(std::move(o));
        QStringList ids;
        for (const auto &n : awaitTask(layer.pendingNotifications())) ids << QString::number(n.id);
        return ids;
    }
};

TEST_F(WeightPageInTheApp, LogsEditsDeletesSetsAGoalAndARemindersThatOutliveARestart) {
    start();
    ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()));
    {
        auto users = di::ServiceLocator::instance().get<UserService>();
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 29; i >= 0; --i)
            users->setUserWeight(Measurement(84 - 0.1 * (29 - i), UnitKilograms::instance()), now.addDays(-i));
        // A goal a step from the start: no milestones yet.
        users->setUserTargetWeight(Measurement(84.2, UnitKilograms::instance()));
        blockingWait(users->saveUserInDatabaseAsync(), 60s);
    }
    shutDown();
    start();
    ASSERT_NO_FATAL_FAILURE(openWeightFromHome());

    // The body page opens on its weight tab, with the hero, the chart and the timeline.
    const router::ActiveRoute *body = rootRouter()->top();
    ASSERT_TRUE(body && body->childTabs());
    EXPECT_EQ(body->childTabs()->activeIndex(), 0);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("weightHeroSection")) && visibleItem(QStringLiteral("weightChart")); }));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("entryTimeline")) != nullptr; }));
    EXPECT_FALSE(model()->sections()->has(QStringLiteral("milestone")));
    picture(QStringLiteral("app_weight_30_ltr"));
    const QString headline = visibleItem(QStringLiteral("heroHeadline"))->property("text").toString();

    // Log Weight for yesterday, through the date chip and the picker.
    tap(QStringLiteral("logWeightButton"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("LogWeightRoute") && sheet<LogWeightModel>("logWeightPage"); }));
    picture(QStringLiteral("app_log_weight_ltr"));
    tap(QStringLiteral("logWeightDateChip"));
    QQuickItem *dayWheel = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dayWheel = visibleItem(QStringLiteral("dateDayWheel"))) != nullptr; }));
    spin(400);
    const int startDay = dayWheel->property("currentIndex").toInt();
    ASSERT_GT(startDay, 0) << "run on another day than the first of a month";
    // The day wheel turned one day back (set on the wheel: a drag on it
    // flicks on under this machine's load).
    dayWheel->setProperty("currentIndex", startDay - 1);
    spin(400);
    picture(QStringLiteral("app_date_picker_ltr"));
    tap(QStringLiteral("datePickerConfirm"));
    ASSERT_TRUE(waitFor([&] { return sheet<LogWeightModel>("logWeightPage")->dateLabel() == Translations().yesterday(); }))
        << sheet<LogWeightModel>("logWeightPage")->dateLabel().toStdString();
    tap(QStringLiteral("logWeightSave"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
    ASSERT_EQ(metrics().weightHistory.size(), 31u);
    const QDate yesterday = QDate::currentDate().addDays(-1);
    // In place among yesterday's entries, before today's; the headline stays.
    const auto &h = metrics().weightHistory;
    EXPECT_EQ(h.back()->dateAdded.dateTime().date(), QDate::currentDate());
    EXPECT_EQ(h[h.size() - 3]->dateAdded.dateTime(), QDateTime(yesterday, QTime(0, 0)));
    ASSERT_TRUE(waitFor([&] { return model()->timeline()->rowForIndex(28) != nullptr; }));
    EXPECT_EQ(model()->timeline()->rows()[1].index, 30);  // today's row first
    EXPECT_EQ(visibleItem(QStringLiteral("heroHeadline"))->property("text").toString(), headline);

    // The goal strip sets a goal: the milestone card appears.
    visibleItem(QStringLiteral("weightSectionList"))->setProperty("contentY", -130.0);
    tap(QStringLiteral("heroGoalStrip"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("SetWeightGoalRoute") && sheet<SetWeightGoalModel>("setWeightGoalPage"); }));
    picture(QStringLiteral("app_set_goal_ltr"));
    double goal = 0;
    ASSERT_NO_FATAL_FAILURE(goal = turnTheGoalWheel(84.2));
    tap(QStringLiteral("setWeightGoalSave"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
    EXPECT_NEAR(metrics().targetWeight->measurement->value, goal, 1e-9);
    ASSERT_TRUE(waitFor([&] { return model()->sections()->has(QStringLiteral("milestone")); }));

    // A long press edits one row and deletes another.
    QQuickItem *row = rowOnScreen(25);
    ASSERT_NE(row, nullptr);
    ASSERT_NO_FATAL_FAILURE(longPress(row, [&] { return visibleItem(QStringLiteral("entryOptionsSheet")) != nullptr; }));
    picture(QStringLiteral("app_entry_options_ltr"));
    tap(QStringLiteral("entryOptionEdit"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("editWeightDialog")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(typeText(QStringLiteral("editWeightField"), "77.7"));
    picture(QStringLiteral("app_edit_dialog_ltr"));
    tap(QStringLiteral("editWeightSave"));
    ASSERT_TRUE(waitFor([&] { return std::abs(metrics().weightHistory[25]->measurement->value - 77.7) < 1e-9; }));
    const auto deleted = metrics().weightHistory[22];
    row = rowOnScreen(22);
    ASSERT_NE(row, nullptr);
    ASSERT_NO_FATAL_FAILURE(longPress(row, [&] { return visibleItem(QStringLiteral("entryOptionsSheet")) != nullptr; }));
    tap(QStringLiteral("entryOptionDelete"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("deleteEntryDialog")) != nullptr; }));
    picture(QStringLiteral("app_delete_dialog_ltr"));
    tap(QStringLiteral("deleteEntryConfirm"));
    ASSERT_TRUE(waitFor([&] { return metrics().weightHistory.size() == 30u; }));
    EXPECT_NE(metrics().weightHistory[22], deleted);

    // The settings sheet turns the reminder on.
    tap(QStringLiteral("weightSettingsButton"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("WeightSettingsRoute") && sheet<ReminderSettingsModel>("weightSettingsPage"); }));
    tap(QStringLiteral("weightReminderSwitch"));
    ASSERT_TRUE(waitFor([&] { return sheet<ReminderSettingsModel>("weightSettingsPage")->enabled(); }));
    picture(QStringLiteral("app_weight_settings_ltr"));
    QMetaObject::invokeMethod(sheet<ReminderSettingsModel>("weightSettingsPage"), "pop");
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
    spin(500);

    // After a restart on the same folder every change is still there.
    shutDown();
    EXPECT_TRUE(pendingIds().contains(QString::number(notification_ids::weightReminder)));
    start();
    ASSERT_NO_FATAL_FAILURE(openWeightFromHome());
    ASSERT_EQ(metrics().weightHistory.size(), 30u);
    EXPECT_EQ(metrics().weightHistory[metrics().weightHistory.size() - 3]->dateAdded.dateTime(), QDateTime(yesterday, QTime(0, 0)));
    EXPECT_NEAR(metrics().weightHistory[24]->measurement->value, 77.7, 1e-9);  // one place down after the delete
    EXPECT_NEAR(metrics().targetWeight->measurement->value, goal, 1e-9);
    EXPECT_TRUE(model()->sections()->has(QStringLiteral("milestone")));
    tap(QStringLiteral("weightSettingsButton"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("WeightSettingsRoute") && sheet<ReminderSettingsModel>("weightSettingsPage"); }));
    EXPECT_TRUE(sheet<ReminderSettingsModel>("weightSettingsPage")->enabled());
    QMetaObject::invokeMethod(sheet<ReminderSettingsModel>("weightSettingsPage"), "pop");
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));

    // Right to left: the user's language is Arabic.
    di::ServiceLocator::instance().get<UserService>()->setLangauge(QStringLiteral("ar"));
    ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
    picture(QStringLiteral("app_weight_30_rtl"));
    model()->openLogWeight();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("LogWeightRoute"); }));
    picture(QStringLiteral("app_log_weight_rtl"));
    QMetaObject::invokeMethod(sheet<LogWeightModel>("logWeightPage"), "pop");
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
    spin(500);
    model()->openSetGoal();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("SetWeightGoalRoute"); }));
    picture(QStringLiteral("app_set_goal_rtl"));
    QMetaObject::invokeMethod(sheet<SetWeightGoalModel>("setWeightGoalPage"), "pop");
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
    spin(500);
    model()->openSettings();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("WeightSettingsRoute"); }));
    picture(QStringLiteral("app_weight_settings_rtl"));
}

// Two weigh-ins and no goal: the hero has no goal strip, so the call to set
// a goal under the stats opens the goal sheet; once the goal is saved the
// hero's strip takes its place.
TEST_F(WeightPageInTheApp, AUserWithTwoEntriesAndNoGoalSetsOneFromThePage) {
    start();
    ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()));
    {
        auto users = di::ServiceLocator::instance().get<UserService>();
        const QDateTime now = QDateTime::currentDateTime();
        users->setUserWeight(Measurement(82, UnitKilograms::instance()), now.addDays(-1));
        users->setUserWeight(Measurement(81.5, UnitKilograms::instance()), now);
        blockingWait(users->saveUserInDatabaseAsync(), 60s);
    }
    shutDown();
    start();
    ASSERT_NO_FATAL_FAILURE(openWeightFromHome());
    ASSERT_FALSE(metrics().targetWeight);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("weightChart")) != nullptr; }));
    EXPECT_EQ(visibleItem(QStringLiteral("heroGoalStrip")), nullptr);

    QQuickItem *cta = nullptr;
    ASSERT_TRUE(waitFor([&] { return (cta = visibleItem(QStringLiteral("setGoalCTA"))) != nullptr; }));
    QQuickItem *list = visibleItem(QStringLiteral("weightSectionList"));
    ASSERT_NE(list, nullptr);
    list->setProperty("contentY", list->property("contentY").toDouble() + cta->mapToItem(list, QPointF(0, 0)).y() - 350);
    spin(300);
    picture(QStringLiteral("app_weight_2_no_goal_ltr"));
    tap(QStringLiteral("setGoalCTA"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("SetWeightGoalRoute") && sheet<SetWeightGoalModel>("setWeightGoalPage"); }));
    double goal = 0;
    ASSERT_NO_FATAL_FAILURE(goal = turnTheGoalWheel(81.5));
    tap(QStringLiteral("setWeightGoalSave"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
    ASSERT_TRUE(metrics().targetWeight);
    EXPECT_NEAR(metrics().targetWeight->measurement->value, goal, 1e-9);
    ASSERT_TRUE(waitFor([&] { return !model()->sections()->has(QStringLiteral("setGoal")); }));
    visibleItem(QStringLiteral("weightSectionList"))->setProperty("contentY", -130.0);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("heroGoalStrip")) != nullptr; }));
}

}  // namespace
}  // namespace korvella::test::weight_page_in_the_app_test
