// The history pages as the router builds them: each page gets its state
// holder with a navigator bound to the router it lives on, the holders'
// navigation moves that router, the summary offers its holder to its nested
// routes, and a page's objects go with its route. Over the real session store
// with the history screens' fakes, and headless views of the routed pages.

#include "features/workout_history/pages/workout_history_pages.h"
#include "domain/domain_enums.h"
#include "navigation/route_args.h"
#include "navigation/route_args_workout.h"
#include "navigation/route_table.h"
#include "shell/router/router_hosts.h"
#include "shell/router/router_route_actions.h"
#include "shell/router/stack_router.h"
#include "core/async.h"
#include "features/workout_history/cubit/add_past_workout_options_cubit.h"
#include "features/workout_history/cubit/recent_workout_card.h"
#include "features/workout_history/cubit/recent_workout_options_cubit.h"
#include "features/workout_history/cubit/weekly_target_options.h"
#include "features/workout_history/cubit/workout_history_calendar_cubit.h"
#include "features/workout_history/cubit/workout_history_cubit.h"
#include "features/workout_history/cubit/workout_session_list_model.h"
#include "features/workout_history/cubit/workout_summary_cubit.h"
#include "features/workout_history/history_fixture.h"
#include "support/view_harness.h"

#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>

namespace korvella::test::workout_history_pages_test {
namespace {

using router::PageContent;
using router::RouteData;
using router::RouteRow;
using router::StackRouter;

// The app's table with the history route as the root's only, initial route:
// until the train hub exists, the history opens on its own.
std::vector<RouteRow> historyRows() {
    std::vector<RouteRow> rows{{"root", "WorkoutHistoryRoute", nullptr, router::RouteKind::standard,
                                "workout-history-route", true, false, router::RouteMeta::none, router::ChildHost::stack,
                                "WorkoutHistoryPage", nullptr, router::ArgsRule::none}};
    for (const RouteRow &row : router::appRouteRows())
        if (QLatin1String(row.list) != QLatin1String("root")) rows.push_back(row);
    return rows;
}

// Stands in for the workout screens' page: shows the summary it was offered.
const QByteArray kSummaryChild = R"(
import QtQuick
import Korvella
Text {
    objectName: "summaryChild"
    required property WorkoutSummaryCubit summary
    required property string viewMode
    text: summary.workoutName + "|" + viewMode
}
)";

class HistoryPages : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QFile child(dir.filePath(QStringLiteral("SummaryChild.qml")));
        ASSERT_TRUE(child.open(QIODevice::WriteOnly));
        child.write(kSummaryChild);
        child.close();
        registerWorkoutHistoryPages(pages, WorkoutHistoryPageServices{alert, *store, user, generator, running, haptics});
        pages.registerPage(QStringLiteral("WorkoutContentRoute"), [this](const RouteData &data) {
            PageContent page;
            page.source = QUrl::fromLocalFile(dir.filePath(QStringLiteral("SummaryChild.qml")));
            page.properties.insert(QStringLiteral("summary"),
                                   QVariant::fromValue(router::providedObject(data.router, QLatin1String(kWorkoutSummaryProvidedKey))));
            const QVariant mode = data.declaration.meta.value(QStringLiteral("workout_view_mode"));
            page.properties.insert(QStringLiteral("viewMode"),
                                   mode.value<WorkoutViewMode>() == WorkoutViewMode::edit_workout_summary
                                       ? QStringLiteral("edit_workout_summary")
                                       : mode.toString());
            return page;
        });
        rows = historyRows();
        root = std::make_unique<StackRouter>(
            [this] { return router::buildRouteList(rows, QStringLiteral("root"), nullptr); }, router::ObserverBuilder{},
            &pages);
    }
    void TearDown() override {
        harness.reset();
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HistoryTest::TearDown();
    }

    void start() {
        runDetached(root->start());
        QCoreApplication::processEvents();
    }
    // The history route's nested router.
    StackRouter *history() const { return root->top() ? root->top()->childStack() : nullptr; }
    QString topName(StackRouter *r) const { return r && r->top() ? r->top()->name() : QString(); }
    template <typename T>
    T *holder(StackRouter *r, const char *property = "cubit") const {
        if (!r || !r->top()) return nullptr;
        return qobject_cast<T *>(r->top()->page().properties.value(QLatin1String(property)).template value<QObject *>());
    }

    QTemporaryDir dir;
    router::PageRegistry pages;
    std::vector<RouteRow> rows;
    std::unique_ptr<StackRouter> root;
    std::unique_ptr<ViewHarness> harness;
};

TEST_F(HistoryPages, EveryRouteOfTheSubtreeHasItsPage) {
    for (const QString name : {"WorkoutHistoryRoute", "WorkoutHistoryContentRoute", "WorkoutHistoryCalendarRoute",
                                "RecentWorkoutOptionsRoute", "WeeklyTargetOptionsRoute", "AddPastWorkoutOptionsRoute",
                                "WorkoutSummaryRoute"}) {
        EXPECT_TRUE(pages.has(name)) << name.toStdString();
        EXPECT_TRUE(workoutHistoryPageRoutes().contains(name)) << name.toStdString();
    }
    unregisterWorkoutHistoryPages(pages);
    for (const QString &name : workoutHistoryPageRoutes()) EXPECT_FALSE(pages.has(name)) << name.toStdString();
}

TEST_F(HistoryPages, TheHoldersNavigateTheHistoryRoutersOwnStack) {
    load({at(QStringLiteral("s1"), berlinTime(2024, 4, 2, 18), QStringLiteral("Legs"))});
    start();
    ASSERT_EQ(topName(root.get()), "WorkoutHistoryRoute");
    EXPECT_FALSE(root->top()->page().placeholder);
    StackRouter *nested = history();
    ASSERT_TRUE(nested);
    ASSERT_EQ(topName(nested), "WorkoutHistoryContentRoute");
    auto *tab = holder<WorkoutHistoryCubit>(nested);
    ASSERT_TRUE(tab);
    EXPECT_TRUE(nested->top()->page().source.toString().endsWith("WorkoutHistoryContentPage.qml"));

    // The streak card opens the calendar on the nested stack, not the root.
    tab->openCalendar();
    ASSERT_TRUE(settle([&] { return topName(nested) == "WorkoutHistoryCalendarRoute"; }));
    EXPECT_EQ(root->depth(), 1);
    auto *calendar = holder<WorkoutHistoryCalendarCubit>(nested);
    ASSERT_TRUE(calendar);

    // The target sheet, and a choice that closes it.
    calendar->openWeeklyTarget();
    ASSERT_TRUE(settle([&] { return topName(nested) == "WeeklyTargetOptionsRoute"; }));
    auto *options = holder<WeeklyTargetOptions>(nested, "options");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->optionTexts().size(), 7);
    options->select(2);
    ASSERT_TRUE(settle([&] { return topName(nested) == "WorkoutHistoryCalendarRoute"; }));

    // A session's options sheet carries its session.
    nested->pop();
    ASSERT_EQ(topName(nested), "WorkoutHistoryContentRoute");
    ASSERT_EQ(tab->sessions()->rowCount(), 1);
    RecentWorkoutCard *card = tab->sessions()->cardAt(0);
    ASSERT_TRUE(card);
    card->openOptions();
    ASSERT_TRUE(settle([&] { return topName(nested) == "RecentWorkoutOptionsRoute"; }));
    EXPECT_TRUE(holder<RecentWorkoutOptionsCubit>(nested));
}

TEST_F(HistoryPages, AManualSessionsSummaryGivesItsChildTheStateAndClosingItClosesTheSheet) {
    start();
    StackRouter *nested = history();
    ASSERT_TRUE(nested);
    holder<WorkoutHistoryCubit>(nested)->addPastWorkout();
    ASSERT_TRUE(settle([&] { return topName(nested) == "AddPastWorkoutOptionsRoute"; }));
    auto *sheet = holder<AddPastWorkoutOptionsCubit>(nested);
    ASSERT_TRUE(sheet);

    sheet->addSessionManually();
    ASSERT_TRUE(settle([&] { return topName(nested) == "WorkoutSummaryRoute"; }));
    EXPECT_EQ(nested->depth(), 3) << "the summary goes above the sheet";
    auto *summary = holder<WorkoutSummaryCubit>(nested);
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->isEditMode());
    EXPECT_EQ(summary->workoutName(), "Manual Workout");

    // The summary's nested router opens the workout screens' page in summary
    // mode, and that page receives the summary's holder.
    StackRouter *inner = nested->top()->childStack();
    ASSERT_TRUE(inner);
    ASSERT_EQ(topName(inner), "WorkoutContentRoute");
    EXPECT_EQ(inner->top()->page().properties.value("summary").value<QObject *>(), summary);
    EXPECT_EQ(inner->top()->page().properties.value("viewMode").toString(), "edit_workout_summary");

    harness = std::make_unique<ViewHarness>();
    ASSERT_TRUE(harness->loadSource(R"(
import QtQuick
import Korvella
Item {
    required property StackHostModel host
    RouterStackHost { anchors.fill: parent; host: parent.host }
}
)", {{"host", QVariant::fromValue(router::StackHostModel::of(root.get()))}}));
    ASSERT_TRUE(harness->waitUntil([&] { return harness->isVisible("summaryChild"); }));
    EXPECT_EQ(harness->text("summaryChild"), "Manual Workout|edit_workout_summary");
    harness->screenshot(QStringLiteral("history_summary_child"));

    // Leaving the summary closes the sheet below it; nothing was stored.
    QPointer<AddPastWorkoutOptionsCubit> sheetHolder(sheet);
    QPointer<WorkoutSummaryCubit> summaryHolder(summary);
    nested->pop();
    ASSERT_TRUE(settle([&] { return topName(nested) == "WorkoutHistoryContentRoute"; }));
    EXPECT_EQ(nested->depth(), 1);
    EXPECT_TRUE(!store->workoutSessions() || store->workoutSessions()->empty());
    // Their holders go once the views have let go of them.
    ASSERT_TRUE(harness->waitUntil([&] { return !sheetHolder && !summaryHolder; }));
}

TEST_F(HistoryPages, ASheetsNavigatorClosesOnlyItsOwnSheet) {
    start();
    StackRouter *nested = history();
    ASSERT_TRUE(nested);
    RouterWorkoutHistoryNavigator other(router::routeActionsOf(nested), QStringLiteral("RecentWorkoutOptionsRoute"));
    other.closeSheet();
    EXPECT_EQ(topName(nested), "WorkoutHistoryContentRoute") << "the content is not that sheet";
    other.openAddPastWorkoutOptions();
    ASSERT_TRUE(settle([&] { return topName(nested) == "AddPastWorkoutOptionsRoute"; }));
    other.closeSheet();
    EXPECT_EQ(topName(nested), "AddPastWorkoutOptionsRoute");
    RouterWorkoutHistoryNavigator own(router::routeActionsOf(nested), QStringLiteral("AddPastWorkoutOptionsRoute"));
    own.closeSheet();
    EXPECT_EQ(topName(nested), "WorkoutHistoryContentRoute");
    // A navigator whose router is gone does nothing.
    root.reset();
    own.closeSheet();
    own.openCalendar();
}

TEST_F(HistoryPages, ASummaryWithoutItsSessionIsRefused) {
    start();
    StackRouter *nested = history();
    ASSERT_TRUE(nested);
    bool failed = false;
    try {
        awaitTask(nested->push(router::makeRoute(router::WorkoutSummaryRouteArgs{})));
    } catch (const std::invalid_argument &) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(topName(nested), "WorkoutHistoryContentRoute");
}

}  // namespace
}  // namespace korvella::test::workout_history_pages_test
