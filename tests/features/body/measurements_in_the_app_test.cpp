// The measurements screens in the running app: a seeded user (signed in, or
// a guest) opens the body page with home's body card, tracks the "Fat Loss"
// preset, logs a waist value through the card's log sheet, expands the card,
// sets its goal through the goal dialog by taps, and finds the value and the
// goal again after a restart on the same folder. The body
// page's tab rules are checked on the way. Pictures of each step, left to
// right and right to left, go to the screenshots folder.

#include "features/body/cubit/measurements/log_measurement_model.h"
#include "features/body/cubit/measurements/measurements_page_model.h"
#include "core/async.h"
#include "domain/body/body_tracking_records.h"
#include "l10n/translations.h"
#include "navigation/route.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "shell/state/app_cubit.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::measurements_in_the_app_test {
namespace {

class MeasurementsInTheApp : public StartupTest {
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
        spin(150);
        tapItem(visibleItem(name));
    }
    void picture(const QString &name) {
        spin(600);
        startup->window()->grabWindow().save(QDir(screenshotDir(QStringLiteral("body"))).filePath(name + QStringLiteral(".png")));
    }
    MeasurementsPageModel *pageModel() const {
        QQuickItem *page = visibleItem(QStringLiteral("bodyMeasurementsPage"));
        return page ? page->property("model").value<MeasurementsPageModel *>() : nullptr;
    }
    // The open sheet's model (a closed sheet may still be leaving the screen).
    LogMeasurementModel *sheetModel() const {
        QList<QQuickItem *> stack{startup->window()->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeLast();
            if (!i->isVisible()) continue;
            if (i->objectName() == QLatin1String("logMeasurementPage")) {
                auto *m = i->property("model").value<LogMeasurementModel *>();
                if (m && !m->isClosed()) return m;
            }
            stack.append(i->childItems());
        }
        return nullptr;
    }
    QVariantMap cardData(const QString &key) const {
        MeasurementsPageModel *m = pageModel();
        if (!m) return {};
        for (const auto &r : m->body()->rows())
            if (r.kind == QLatin1String("card") && r.key == key) return r.data;
        return {};
    }
    // Home's weight-scale tab, then the body card, opens the body page.
    void openBodyFromHome(bool guest = false) {
        // A guest is shown the sign-up over everything: the body page is
        // pushed on the root router as the app's --route flag pushes it.
        // Home comes first and the sign-up over it a moment later, so a
        // guest's road waits for the sign-up itself.
        if (guest) {
            ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("AuthenticationRoute"); })) << topName().toStdString();
        } else {
            waitFor([&] { return topName() == QLatin1String("HomeRoute") || topName() == QLatin1String("AuthenticationRoute"); });
        }
        if (topName() == QLatin1String("AuthenticationRoute")) {
            spin(500);
            runDetached([r = QPointer<router::StackRouter>(rootRouter())]() -> QCoro::Task<void> {
                if (!r) co_return;
                auto pushed = r->push(router::RouteValue{QStringLiteral("BodyRoute"), nullptr, {}});
                co_await std::move(pushed);
            });
            ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute") && rootRouter()->top()->childTabs(); }));
            rootRouter()->top()->childTabs()->setActiveIndex(1);  // from weight to measurements
            ASSERT_TRUE(waitFor([&] { return pageModel() != nullptr; }));
            ASSERT_TRUE(waitFor([&] { return !pageModel()->showProgress(); }));
            return;
        }
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); })) << topName().toStdString();
        tap(QStringLiteral("tabBarIcon_3"));
        spin(700);
        tap(QStringLiteral("homeCard_3"));
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
        // The body page opens on weight; measurements is the second tab.
        tap(QStringLiteral("sectionTab_1"));
        ASSERT_TRUE(waitFor([&] { return pageModel() != nullptr; }));
        ASSERT_TRUE(waitFor([&] { return !pageModel()->showProgress(); }));
    }
    void typeValue(const char *text) {
        QQuickItem *field = visibleItem(QStringLiteral("logMeasurementValue"));
        ASSERT_NE(field, nullptr);
        field->forceActiveFocus();
        for (const char *c = text; *c; ++c) QTest::keyClick(startup->window(), *c);
    }
    // Types `text` into the goal dialog's field, replacing what it held.
    void typeGoal(const char *text) {
        QQuickItem *field = visibleItem(QStringLiteral("measurementGoalField"));
        ASSERT_NE(field, nullptr);
        field->setProperty("text", QString());
        field->forceActiveFocus();
        for (const char *c = text; *c; ++c) QTest::keyClick(startup->window(), *c);
        ASSERT_TRUE(waitFor([&] { return field->property("text").toString() == QLatin1String(text); }));
    }
    // Scrolls the measurements list until the item named `name` is in the window.
    void scrollIntoView(const QString &name) {
        QQuickItem *list = visibleItem(QStringLiteral("measurementsList"));
        ASSERT_NE(list, nullptr);
        // A rebuilt list makes only the rows near its view: walk it from the
        // top until the item is made.
        QQuickItem *item = nullptr;
        if (!waitFor([&] { return (item = visibleItem(name)) != nullptr; }, 3000)) {
            const double top = -list->property("topMargin").toDouble();
            for (double y = top; !item && y < top + 4000; y += 150) {
                list->setProperty("contentY", y);
                waitFor([&] { return (item = visibleItem(name)) != nullptr; }, 300);
            }
        }
        ASSERT_NE(item, nullptr) << name.toStdString();
        const double y = item->mapToItem(list, QPointF(0, 0)).y();
        list->setProperty("contentY", list->property("contentY").toDouble() + y - list->height() / 2);
        spin(400);
    }
    // The whole road, with pictures, over a data dir seeded with `account`.
    void road(SeedAccount account) {
        start();
        ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance(), account));
        shutDown();
        start();
        ASSERT_NO_FATAL_FAILURE(openBodyFromHome());

        // The body page opened on weight, its first tab.
        {
            const router::ActiveRoute *body = rootRouter()->top();
            ASSERT_TRUE(body && body->childTabs());
            EXPECT_EQ(body->childTabs()->activeIndex(), 1);  // switched to measurements
        }

        EXPECT_TRUE(pageModel()->showEmpty());
        QQuickItem *mainButton = visibleItem(QStringLiteral("measurementsMainButton"));
        ASSERT_NE(mainButton, nullptr);
        EXPECT_TRUE(mainButton->isEnabled());  // it opens the settings sheet
        picture(QStringLiteral("empty_view_ltr"));

        tap(QStringLiteral("measurementPreset_1"));  // Fat Loss
        ASSERT_TRUE(waitFor([&] { return pageModel()->showBody(); }));
        for (const char *key : {"waist", "hips", "chest", "thighs"}) {
            ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("measurementCard_") + QLatin1String(key)); })) << key;
            EXPECT_TRUE(cardData(QLatin1String(key)).value("empty").toBool()) << key;
        }

        // The empty waist card opens the log sheet preselected.
        tap(QStringLiteral("measurementCard_waist"));
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("LogMeasurementRoute") && sheetModel(); }));
        EXPECT_FALSE(sheetModel()->batchMode());
        EXPECT_EQ(sheetModel()->selectedKey(), QStringLiteral("waist"));
        EXPECT_EQ(visibleItem(QStringLiteral("logMeasurementSkip")), nullptr);
        picture(QStringLiteral("log_sheet_single_ltr"));
        ASSERT_NO_FATAL_FAILURE(typeValue("80.5"));
        ASSERT_TRUE(waitFor([&] { return sheetModel()->text() == QLatin1String("80.5"); }));
        tap(QStringLiteral("logMeasurementSave"));
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
        const QString shown = MeasurementEntry::create(BodyMeasurementType::waist, UnitSystem::metric, 80.5)
                                  .displayString(UnitSystem::metric);
        ASSERT_TRUE(waitFor([&] { return cardData(QStringLiteral("waist")).value("latestText").toString() == shown; }));

        // The card expands and lists the entry.
        tap(QStringLiteral("measurementCard_waist"));
        ASSERT_TRUE(waitFor([&] { return cardData(QStringLiteral("waist")).value("expanded").toBool(); }));
        const QVariantList rows = cardData(QStringLiteral("waist")).value("rows").toList();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].toMap().value("value").toString(), shown);
        EXPECT_EQ(rows[0].toMap().value("label").toString(), Translations().today());
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("measurementHistoryRow_0")) != nullptr; }));

        // The goal dialog, by taps: letters and 0 keep it open, 75 saves it.
        ASSERT_NO_FATAL_FAILURE(scrollIntoView(QStringLiteral("measurementSetGoal")));
        tap(QStringLiteral("measurementSetGoal"));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("measurementGoalDialog")) != nullptr; }));
        EXPECT_EQ(visibleItem(QStringLiteral("measurementGoalRemove")), nullptr);  // no goal to remove yet
        for (const char *refused : {"abc", "0"}) {
            ASSERT_NO_FATAL_FAILURE(typeGoal(refused));
            tap(QStringLiteral("measurementGoalSave"));
            spin(300);
            EXPECT_NE(visibleItem(QStringLiteral("measurementGoalDialog")), nullptr) << refused;
        }
        EXPECT_FALSE(cardData(QStringLiteral("waist")).value("showGoalRow").toBool());
        ASSERT_NO_FATAL_FAILURE(typeGoal("75"));
        picture(QStringLiteral("goal_dialog_ltr"));
        tap(QStringLiteral("measurementGoalSave"));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("measurementGoalDialog")) == nullptr; }));
        const QString goalText = Translations().goalWithValue(QStringLiteral("75.0 cm"));
        ASSERT_TRUE(waitFor([&] { return cardData(QStringLiteral("waist")).value("goalText").toString() == goalText; }))
            << cardData(QStringLiteral("waist")).value("goalText").toString().toStdString();
        {
            picture(QStringLiteral("cards_expanded_ltr"));
            // Batch mode from the bottom bar.
            tap(QStringLiteral("measurementsMainButton"));
            ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("LogMeasurementRoute") && sheetModel(); }));
            EXPECT_TRUE(sheetModel()->batchMode());
            picture(QStringLiteral("log_sheet_batch_ltr"));
            QMetaObject::invokeMethod(sheetModel(), "pop");
            ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
        }

        // A restart on the same folder shows the value again.
        shutDown();
        start();
        ASSERT_NO_FATAL_FAILURE(openBodyFromHome());
        ASSERT_TRUE(waitFor([&] { return cardData(QStringLiteral("waist")).value("latestText").toString() == shown; }));
        EXPECT_TRUE(cardData(QStringLiteral("hips")).value("empty").toBool());
        EXPECT_EQ(cardData(QStringLiteral("waist")).value("goalText").toString(), goalText);

        {
            // Right to left: the user's language is Arabic.
            auto users = di::ServiceLocator::instance().get<UserService>();
            users->setLangauge(QStringLiteral("ar"));
            ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
            tap(QStringLiteral("measurementCard_waist"));
            ASSERT_TRUE(waitFor([&] { return cardData(QStringLiteral("waist")).value("expanded").toBool(); }));
            picture(QStringLiteral("cards_expanded_rtl"));
            pageModel()->openLogFor(QStringLiteral("waist"));
            ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("LogMeasurementRoute") && sheetModel(); }));
            picture(QStringLiteral("log_sheet_single_rtl"));
            QMetaObject::invokeMethod(sheetModel(), "pop");
            ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
            spin(600);
            pageModel()->openLog();
            ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("LogMeasurementRoute") && sheetModel(); }));
            picture(QStringLiteral("log_sheet_batch_rtl"));
            QMetaObject::invokeMethod(sheetModel(), "pop");
            ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
            // The empty view, right to left, once nothing is tracked.
            for (const char *key : {"waist", "hips", "chest", "thighs"})
                runDetached(pageModel()->cubit()->toggleTracking(*BodyMeasurementTypeExtension::fromStoredKey(QLatin1String(key))));
            ASSERT_TRUE(waitFor([&] { return pageModel()->showEmpty(); }));
            picture(QStringLiteral("empty_view_rtl"));
        }
    }
};

TEST_F(MeasurementsInTheApp, SignedInUserLogsAWaistValueThatOutlivesARestart) { road(SeedAccount::signedUp); }

// A guest is shown the sign-up over every page, so this road drives the
// measurements page's models instead of taps: the preset, a value logged
// through the page's holder, and the card after a restart (the guest's local
// store).
TEST_F(MeasurementsInTheApp, GuestLogsAWaistValueThatOutlivesARestart) {
    start();
    ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance(), SeedAccount::none));
    shutDown();
    start();
    ASSERT_NO_FATAL_FAILURE(openBodyFromHome(/*guest=*/true));
    ASSERT_TRUE(pageModel()->showEmpty());
    pageModel()->selectPreset(1);
    ASSERT_TRUE(waitFor([&] { return pageModel()->showBody(); }));
    runDetached(pageModel()->cubit()->logMeasurement(BodyMeasurementType::waist, 80.5));
    const QString shown =
        MeasurementEntry::create(BodyMeasurementType::waist, UnitSystem::metric, 80.5).displayString(UnitSystem::metric);
    ASSERT_TRUE(waitFor([&] { return cardData(QStringLiteral("waist")).value("latestText").toString() == shown; }));
    spin(500);
    shutDown();
    start();
    ASSERT_NO_FATAL_FAILURE(openBodyFromHome(/*guest=*/true));
    ASSERT_TRUE(waitFor([&] { return cardData(QStringLiteral("waist")).value("latestText").toString() == shown; }));
    EXPECT_EQ(pageModel()->cubit()->state().trackedTypes,
              (std::vector<BodyMeasurementType>{BodyMeasurementType::waist, BodyMeasurementType::hips,
                                                BodyMeasurementType::chest, BodyMeasurementType::thighs}));
}

// The body page's tabs and tab bar, with stand-in pages for the weight and
// photos tabs.
TEST_F(MeasurementsInTheApp, TabBarFollowsTheSectionBase) {
    auto &pages = router::PageRegistry::instance();
    const auto standIn = [](const QString &name) {
        return [name](const router::RouteData &) {
            router::PageContent page;
            page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/navigation/UnregisteredPage.qml"));
            page.properties.insert(QStringLiteral("routeName"), name);
            page.properties.insert(QStringLiteral("objectName"), name + QStringLiteral("StandIn"));
            return page;
        };
    };
    start();
    ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()));
    shutDown();
    struct StandIns {
        router::PageRegistry &pages;
        ~StandIns() {
            pages.unregisterPage(QStringLiteral("BodyWeightRoute"));
            pages.unregisterPage(QStringLiteral("BodyPhotosRoute"));
        }
    } standIns{pages};
    pages.registerPage(QStringLiteral("BodyWeightRoute"), standIn(QStringLiteral("BodyWeightRoute")));
    pages.registerPage(QStringLiteral("BodyPhotosRoute"), standIn(QStringLiteral("BodyPhotosRoute")));
    start();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); }));
    tap(QStringLiteral("tabBarIcon_3"));
    spin(700);
    tap(QStringLiteral("homeCard_3"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("BodyRoute"); }));
    // With a weight page the body page opens on weight.
    const router::ActiveRoute *body = rootRouter()->top();
    ASSERT_TRUE(body && body->childTabs());
    ASSERT_TRUE(waitFor([&] { return body->childTabs()->activeIndex() == 0; }));
    tap(QStringLiteral("sectionTab_2"));
    ASSERT_TRUE(waitFor([&] { return body->childTabs()->activeIndex() == 2; }));
    tap(QStringLiteral("sectionTab_1"));
    ASSERT_TRUE(waitFor([&] { return body->childTabs()->activeIndex() == 1 && pageModel(); }));
    QQuickItem *tabBar = visibleItem(QStringLiteral("bodyTabBar"));
    ASSERT_NE(tabBar, nullptr);
    ASSERT_TRUE(waitFor([&] { return tabBar->property("selectedIndex").toDouble() == 1.0; }));

    // A page over the section: the bar fades out, takes no taps, and the pages do not swipe.
    ASSERT_TRUE(waitFor([&] { return !pageModel()->showProgress(); }));
    pageModel()->selectPreset(1);
    ASSERT_TRUE(waitFor([&] { return pageModel()->showBody(); }));
    pageModel()->openLog();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("LogMeasurementRoute"); }));
    ASSERT_TRUE(waitFor([&] { return tabBar->opacity() == 0.0; }));
    EXPECT_FALSE(tabBar->isEnabled());
    QQuickItem *pageView = nullptr;
    QList<QQuickItem *> stack{startup->window()->contentItem()};
    while (!stack.isEmpty() && !pageView) {
        QQuickItem *i = stack.takeLast();
        if (i->objectName() == QLatin1String("bodyPageView")) pageView = i;
        stack.append(i->childItems());
    }
    ASSERT_NE(pageView, nullptr);
    EXPECT_FALSE(pageView->property("interactive").toBool());
    QQuickItem *weightTab = nullptr;
    QList<QQuickItem *> items{tabBar};
    while (!items.isEmpty() && !weightTab) {
        QQuickItem *i = items.takeLast();
        if (i->objectName() == QLatin1String("sectionTab_0")) weightTab = i;
        items.append(i->childItems());
    }
    tapItem(weightTab);
    spin(400);
    EXPECT_EQ(body->childTabs()->activeIndex(), 1);
}

}  // namespace
}  // namespace korvella::test::measurements_in_the_app_test
