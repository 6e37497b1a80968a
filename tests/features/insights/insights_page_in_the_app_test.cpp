// The insights page and the two home cards in the running app, on the real
// services and a seeded local user with three past sessions: the tab bar's
// fifth tab brings the insights card with its chart, a tap opens the
// insights page with five chart cards, the calendar's "Month" retitles it,
// the custom range's picker picks 10 to 12 June; back home, page 0 shows the
// plan's workout. A user without a plan gets "Create Workout Plan", which
// opens the coach's guided plan. Screenshots left to right and right to left.

#include "features/assistant/cubit/assistant_cubit.h"
#include "features/insights/insights_road_fixture.h"
#include "services/gamification/gamification_service.h"
#include "support/seed_local_user.h"
#include "ui/date_range_picker_model.h"

#include <algorithm>

namespace korvella::test::insights_page_in_the_app_test {
namespace {

class InsightsPageInTheApp : public InsightsRoadTest {
protected:
    bool onTop(const char *route) {
        return waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String(route); });
    }
    // Both directions of `item`, as `name`_ltr.png and `name`_rtl.png in `folder`.
    void shootBoth(const std::function<QQuickItem *()> &item, QQuickItem *mirrored, const QString &folder,
                   const QString &name) {
        const QString dir = screenshotDir(folder);
        const auto save = [&](const QString &file) {
            QQuickItem *it = item();
            ASSERT_NE(it, nullptr) << file.toStdString();
            spin(400);
            const auto grab = it->grabToImage();
            ASSERT_TRUE(grab);
            bool ready = false;
            QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&] { ready = true; });
            ASSERT_TRUE(waitFor([&] { return ready; }, 5000));
            grab->image().save(QDir(dir).filePath(file));
        };
        save(name + QStringLiteral("_ltr.png"));
        setMirrored(mirrored, true);
        save(name + QStringLiteral("_rtl.png"));
        setMirrored(mirrored, false);
    }
    QQuickItem *window() const { return startup->window()->contentItem(); }
    void tapTab(int index) {
        tap([&] { return find(QStringLiteral("tabBarIcon_%1").arg(index)); }, __LINE__);
    }
    int chartRows() const {
        int rows = 0;
        for (int kind = 0; kind < 5; ++kind)
            if (findWithin(QStringLiteral("chartsPage"), QStringLiteral("chartsRow_%1").arg(kind))) ++rows;
        return rows;
    }
    QString text(const QString &name) const {
        QQuickItem *it = find(name);
        return it ? it->property("text").toString() : QString();
    }
};

TEST_F(InsightsPageInTheApp, TheCardOpensTheChartsAndTheirRanges) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    ASSERT_NE(seedPastSessions(di::ServiceLocator::instance(), 3), nullptr);
    shutDown();
    start();
    ASSERT_TRUE(onTop("HomeRoute"));
    ASSERT_NE(waitForSeededPlan(di::ServiceLocator::instance()), nullptr);
    // The seeded history earns its XP at this first launch, and the welcome
    // celebration covers home until it is dismissed.
    auto gamification = di::ServiceLocator::instance().get<GamificationService>();
    ASSERT_TRUE(waitFor([&] { return gamification->migrationChecked(); }, 45000));
    const auto celebration = [&] {
        QQuickItem *it = find(QStringLiteral("gamificationWelcomeCelebration"));
        return it && it->isVisible();
    };
    if (waitFor(celebration, 8000)) {
        tap([&] { return find(QStringLiteral("welcomeContinueArea")); }, __LINE__);
        ASSERT_TRUE(waitFor([&] { return !celebration(); }));
    }

    // Page 0: the plan's workout, no buttons.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *name = find(QStringLiteral("workoutCardName"));
        return name && name->isVisible();
    }));
    QQuickItem *plansButton = find(QStringLiteral("workoutCardAllPlans"));
    EXPECT_TRUE(!plansButton || !plansButton->isVisible());
    EXPECT_FALSE(text(QStringLiteral("workoutCardExercises")).isEmpty());
    shootBoth([&] { return find(QStringLiteral("homeCard_0")); }, find(QStringLiteral("homePage")), QStringLiteral("home"),
              QStringLiteral("home_page_0"));

    // The fifth tab: the insights card with a chart.
    tapTab(4);
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *chart = find(QStringLiteral("insightsCardChart"));
        return chart && chart->property("item").value<QQuickItem *>() != nullptr && chart->isVisible();
    })) << "card " << (find(QStringLiteral("insightsCard")) != nullptr) << " chart "
        << (find(QStringLiteral("insightsCardChart")) != nullptr) << " see more "
        << (find(QStringLiteral("insightsCardSeeMore")) != nullptr);
    EXPECT_EQ(text(QStringLiteral("insightsCardSeeMoreText")), QStringLiteral("See more insights"));
    shootBoth([&] { return find(QStringLiteral("homeCard_4")); }, find(QStringLiteral("homePage")), QStringLiteral("home"),
              QStringLiteral("home_page_4"));

    // A tap on the "See more insights" box opens the section.
    tap([&] { return find(QStringLiteral("insightsCardSeeMore")); }, __LINE__);
    ASSERT_TRUE(onTop("InsightsRoute"));
    ASSERT_TRUE(waitFor([&] { return chartRows() == 5; }));
    EXPECT_EQ(text(QStringLiteral("chartsRangeTitle")), QStringLiteral("Last 7 days"));
    // The heat map's two figures take their width in the card made before
    // the list had its own (they were slivers, 22 and 0 wide).
    ASSERT_TRUE(waitFor([&] { return findWithin(QStringLiteral("chartsRow_2"), QStringLiteral("heatMapBack")) != nullptr; }));
    {
        QQuickItem *heatMap = findWithin(QStringLiteral("chartsRow_2"), QStringLiteral("muscleHeatMapChart"));
        ASSERT_NE(heatMap, nullptr);
        for (const char *figure : {"heatMapFront", "heatMapBack"}) {
            QQuickItem *it = findWithin(QStringLiteral("chartsRow_2"), QString::fromLatin1(figure));
            ASSERT_NE(it, nullptr) << figure;
            EXPECT_TRUE(waitFor([&] { return it->width() >= std::min(145 * startup->window()->width() / 360.0, heatMap->width() / 2) - 1; }, 3000))
                << figure << " " << it->width() << " of " << heatMap->width();
        }
    }
    shootBoth([&] { return find(QStringLiteral("insightsPage")); }, find(QStringLiteral("insightsPage")),
              QStringLiteral("insights"), QStringLiteral("insights_page"));

    // Scrolled up, the first card passes under the header's band, not
    // through the header beside the logo.
    {
        QQuickItem *list = find(QStringLiteral("chartsList"));
        QQuickItem *header = find(QStringLiteral("chartsHeader"));
        ASSERT_TRUE(list && header);
        const double top = list->property("contentY").toDouble();
        list->setProperty("contentY", top + 150 * startup->window()->height() / 690.0);
        spin(300);
        const QPointF beside = header->mapToScene(QPointF(40 * startup->window()->width() / 360.0, header->height() / 2));
        bool underACard = false;
        for (int kind = 0; kind < 5; ++kind) {
            QQuickItem *card = findWithin(QStringLiteral("chartsRow_%1").arg(kind), QStringLiteral("chartsRowCard"));
            if (card && card->mapRectToScene(QRectF(0, 0, card->width(), card->height())).contains(beside))
                underACard = true;
        }
        ASSERT_TRUE(underACard) << "a card lies under the header";
        const QImage shown = startup->window()->grabWindow();
        EXPECT_EQ(QColor(shown.pixel(beside.toPoint())), QColor(QStringLiteral("#2D2D68")));
        shown.save(QDir(screenshotDir(QStringLiteral("insights"))).filePath(QStringLiteral("insights_page_scrolled.png")));
        list->setProperty("contentY", top);
        spin(300);
    }

    // The calendar, then "Month".
    tap([&] { return find(QStringLiteral("chartsCalendarButton")); }, __LINE__);
    ASSERT_TRUE(onTop("InsightsRangeOptionsRoute"));
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("actionSheetOptionArea_1")) != nullptr; }));
    EXPECT_EQ(text(QStringLiteral("actionSheetOptionTitle_1")), QStringLiteral("Month"));
    shootBoth([&] { return window(); }, find(QStringLiteral("insightsRangeOptionsPage")), QStringLiteral("insights"),
              QStringLiteral("insights_range_sheet"));
    tap([&] { return find(QStringLiteral("actionSheetOptionArea_1")); }, __LINE__);
    ASSERT_TRUE(onTop("InsightsRoute"));
    ASSERT_TRUE(waitFor([&] { return text(QStringLiteral("chartsRangeTitle")) == QStringLiteral("Last 30 days"); }));

    // Custom: the picker, paged back to June, 10 to 12.
    tap([&] { return find(QStringLiteral("chartsCalendarButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("actionSheetOptionArea_4")) != nullptr; }));
    tap([&] { return find(QStringLiteral("actionSheetOptionArea_4")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("dateRangePickerSheet")) != nullptr; }));
    QQuickItem *sheet = find(QStringLiteral("dateRangePickerSheet"));
    auto *picker = sheet->property("picker").value<DateRangePickerModel *>();
    ASSERT_NE(picker, nullptr);
    const int year = QDate::currentDate().month() >= 6 ? QDate::currentDate().year() : QDate::currentDate().year() - 1;
    while (picker->year() * 12 + picker->month() > year * 12 + 6) {
        tap([&] { return find(QStringLiteral("dateRangePreviousMonth")); }, __LINE__);
    }
    const auto day = [&](int d) { return QStringLiteral("dateRangeDay_%1_6_%2").arg(year).arg(d); };
    tap([&] { return find(day(10)); }, __LINE__);
    tap([&] { return find(day(12)); }, __LINE__);
    EXPECT_TRUE(picker->canConfirm());
    shootBoth([&] { return window(); }, find(QStringLiteral("dateRangePickerSheet")), QStringLiteral("insights"),
              QStringLiteral("insights_range_picker"));
    tap([&] { return find(QStringLiteral("dateRangeConfirm")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return text(QStringLiteral("chartsRangeTitle")).contains(QStringLiteral("Jun 10")); }))
        << text(QStringLiteral("chartsRangeTitle")).toStdString();
}

TEST_F(InsightsPageInTheApp, WithoutAPlanTheWorkoutCardOpensTheGuidedPlan) {
    start();
    {
        // A signed-up user without a plan: the coach takes her guided plan.
        auto users = di::ServiceLocator::instance().get<UserService>();
        using namespace std::chrono_literals;
        blockingWait(users->createLocalUser(QStringLiteral("Ada")), 60s);
        const auto user = blockingWait(users->createUser(QStringLiteral("ada@seeded.invalid"), QStringLiteral("Ada"),
                                                         QUuid::createUuid().toString(QUuid::WithoutBraces)),
                                       60s);
        ASSERT_NE(user, nullptr);
        blockingWait(users->saveUserInDatabaseAsync(), 60s);
        auto &prefs = *di::ServiceLocator::instance().get<SharedPrefs>();
        prefs.setBool(QStringLiteral("post_onboarding_completed"), true);
        prefs.setBool(QStringLiteral("welcome_sequence_seen_home_welcome_v1"), true);
        prefs.setBool(QStringLiteral("welcome_sequence_seen_whats_new_v1"), true);
    }
    shutDown();
    start();
    ASSERT_TRUE(onTop("HomeRoute"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *button = find(QStringLiteral("workoutCardSecondButton"));
        return button && button->isVisible() && button->property("title").toString() == QStringLiteral("Create Workout Plan");
    }));
    QQuickItem *button = find(QStringLiteral("workoutCardSecondButton"));
    AssistantCubit *coach = startup->root()->assistantCubit();
    ASSERT_TRUE(waitFor([&] { return button->isEnabled(); }));
    tap([&] { return find(QStringLiteral("workoutCardSecondButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return coach->state().mode == AssistantMode::guidedWorkoutPlan; }));
}

}  // namespace
}  // namespace korvella::test::insights_page_in_the_app_test
