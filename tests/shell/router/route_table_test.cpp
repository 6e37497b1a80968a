#include "domain/domain_enums.h"
#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "router_test_support.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>

namespace route_table_test {

using namespace korvella;
using namespace korvella::router;
using namespace korvella::router::test;

namespace {

class NoGuard : public RouteGuard {
public:
    QCoro::Task<bool> onNavigation(RouteValue, StackRouter *) override { co_return true; }
};

// Every declaration with its full path, depth first.
struct Flat {
    QString fullPath;
    const RouteDeclaration *decl;
};
void flatten(const RouteList &list, const QStringList &ancestors, bool root, std::vector<Flat> &out) {
    for (const auto &d : list) {
        QStringList segments = ancestors;
        QString own = d.path(root);
        while (own.startsWith('/')) own.remove(0, 1);
        if (!own.isEmpty()) segments << own;
        out.push_back({'/' + segments.join('/'), &d});
        if (d.children) flatten(*d.children, segments, false, out);
    }
}

class AppRouteTable : public ::testing::Test {
protected:
    void SetUp() override {
        routes = buildAppRoutes(guard);
        flatten(routes, {}, true, flat);
    }
    // The full paths of every declaration of `name`.
    QSet<QString> pathsOf(const QString &name) const {
        QSet<QString> out;
        for (const auto &f : flat)
            if (f.decl->name() == name) out.insert(f.fullPath);
        return out;
    }
    std::shared_ptr<NoGuard> guard = std::make_shared<NoGuard>();
    RouteList routes;
    std::vector<Flat> flat;
};

TEST_F(AppRouteTable, FullPaths) {
    const std::pair<const char *, const char *> cases[] = {
        {"HomeRoute", "/"},
        {"AuthenticationRoute", "/authentication-route"},
        {"WorkoutRoute", "/train-route/workout-route"},
        {"SetEntryContentRoute", "/train-route/workout-route/set-entry-route"},
        {"WorkoutSummaryRoute", "/train-route/workout-history-route/summary"},
        {"BodyWeightRoute", "/body-route"},
        {"WorkoutPlanScheduleRoute", "/workout-plan-schedule-route"},
        {"DayJournalContentRoute", "/nutrition-route/day-journal-route"},
    };
    for (const auto &[name, path] : cases) EXPECT_TRUE(pathsOf(name).contains(path)) << name;
    EXPECT_TRUE(pathsOf("SetEntryRoute").contains("/train-route/workout-history-route/summary/set-entry-route"));
    EXPECT_TRUE(pathsOf("ExerciseTableRoute").contains("/train-route/workout-route/exercises-route/exercise-table-route"));
    EXPECT_EQ(pathsOf("MuscleSelectorRoute"),
              (QSet<QString>{"/muscle-selector-route", "/train-route/workout-route/muscle-selector-route",
                             "/train-route/workout-history-route/summary/muscle-selector-route",
                             "/train-route/exercises-route/exercise-table-route/muscle-selector-route",
                             "/train-route/workout-route/exercises-route/exercise-table-route/muscle-selector-route",
                             "/train-route/workout-history-route/summary/exercises-route/exercise-table-route/"
                             "muscle-selector-route"}));
}

TEST_F(AppRouteTable, ClassesListsAndMarks) {
    EXPECT_EQ(appRouteClasses().size(), 105u);
    EXPECT_NO_THROW(validateRouteList(routes, "root"));
    QSet<QString> declared, guarded, fading;
    int exercisesDeclarations = 0;
    for (const auto &f : flat) {
        declared.insert(f.decl->name());
        if (!f.decl->guards.empty()) guarded.insert(f.decl->name());
        if (f.decl->kind == RouteKind::section) fading.insert(f.decl->name());
        if (f.decl->name() == "ExercisesRoute") {
            ++exercisesDeclarations;
            EXPECT_EQ(f.decl->guards.size(), 1u) << f.fullPath.toStdString();
        }
        const QString type = f.decl->meta.value("type").toString();
        EXPECT_EQ(type == "CustomBottomSheetRoute", f.decl->kind == RouteKind::bottomSheet);
        EXPECT_EQ(type == "CustomSideMenuRoute", f.decl->kind == RouteKind::sideMenu);
    }
    EXPECT_EQ(declared.size(), 105);
    EXPECT_EQ(guarded, (QSet<QString>{"HomeRoute", "TrainRoute", "BodyRoute", "ExercisesRoute"}));
    EXPECT_EQ(exercisesDeclarations, 3);   // under TrainRoute and twice through the workout lists
    EXPECT_EQ(fading, (QSet<QString>{"TrainRoute", "NutritionRoute", "InsightsRoute", "AchievementsRoute", "BodyRoute"}));
    for (const char *plain : {"HomeRoute", "LandingRoute"})
        EXPECT_EQ(pathsOf(plain).size(), 1u);
    for (const auto &f : flat) {
        if (f.decl->name() == "LandingRoute" || f.decl->name() == "HomeRoute") {
            EXPECT_EQ(f.decl->kind, RouteKind::plain);
        }
        if (f.decl->name() == "WalkingWorkoutDetailRoute" || f.decl->name() == "RunningWorkoutDetailRoute") {
            EXPECT_FALSE(f.decl->hasPage);
        }
    }
}

TEST_F(AppRouteTable, SharedListsAreFreshAndMetaIsTheEnumValue) {
    const RouteDeclaration *train = nullptr;
    for (const auto &d : routes)
        if (d.name() == "TrainRoute") train = &d;
    ASSERT_TRUE(train);
    const RouteDeclaration *history = train->child("WorkoutHistoryRoute");
    const RouteDeclaration *summary = history->child("WorkoutSummaryRoute");
    const RouteDeclaration *workout = train->child("WorkoutRoute");
    ASSERT_TRUE(summary && workout);
    const RouteDeclaration *a = summary->child("SetEntryRoute");
    const RouteDeclaration *b = workout->child("SetEntryRoute");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a->children.get(), b->children.get());
    const QVariant mode = summary->child("WorkoutContentRoute")->meta.value("workout_view_mode");
    ASSERT_TRUE(mode.canConvert<WorkoutViewMode>());
    EXPECT_EQ(mode.value<WorkoutViewMode>(), WorkoutViewMode::edit_workout_summary);
    EXPECT_TRUE(workout->child("WorkoutContentRoute")->meta.isEmpty());
    // the children of WorkoutSummaryRoute: its initial route, the workout list, then the duration picker
    EXPECT_EQ(summary->children->front().name(), "WorkoutContentRoute");
    EXPECT_EQ(summary->children->back().name(), "DurationPickerRoute");
    EXPECT_EQ(train->childHost, ChildHost::tabs);
    EXPECT_EQ(workout->childHost, ChildHost::stack);
}

// Pushes through the app's own table.
class AppRouterPlacement : public ::testing::Test {
protected:
    AppRouterPlacement()
        : router([g = std::make_shared<NoGuard>()] { return buildAppRoutes(g); }, {}, &pages) {
        runDetached(router.start());
    }
    static RouteValue muscles() { return makeRoute("MuscleSelectorRoute", testArgs("MuscleSelectorRouteArgs")); }
    PageRegistry pages;
    StackRouter router;
};

TEST_F(AppRouterPlacement, MuscleSelectorOpensInTheDeepestRouterThatDeclaresIt) {
    ASSERT_EQ(router.top()->name(), "HomeRoute");
    pushed(router, muscles());
    EXPECT_EQ(router.top()->name(), "MuscleSelectorRoute");
    EXPECT_EQ(router.currentUrl(), "/muscle-selector-route");
    router.pop();

    pushed(router, makeRoute("TrainRoute"));
    EXPECT_EQ(router.currentUrl(), "/train-route/workout-route");
    pushed(router, muscles());
    EXPECT_EQ(router.currentUrl(), "/train-route/workout-route/muscle-selector-route");
    router.topMostStackRouter()->pop();

    pushed(router, makeRoute("ExercisesRoute", testArgs("ExercisesRouteArgs")));
    EXPECT_EQ(router.currentUrl(), "/train-route/workout-route/exercises-route");
    pushed(router, makeRoute("ExerciseTableRoute", testArgs("ExerciseTableRouteArgs")));
    EXPECT_EQ(router.currentUrl(), "/train-route/workout-route/exercises-route/exercise-table-route");
    pushed(router, muscles());
    EXPECT_EQ(router.currentUrl(),
              "/train-route/workout-route/exercises-route/exercise-table-route/muscle-selector-route");

    // the landing page only lives at the root
    pushed(router, makeRoute("LandingRoute"));
    EXPECT_EQ(router.top()->name(), "LandingRoute");
    EXPECT_EQ(router.currentUrl(), "/landing-route");
}

}  // namespace

}  // namespace route_table_test
