// The interactive figure and the muscle selector sheet, headless: the button
// columns, the selected look, press routing, the turn button, the entrance;
// the sheet as the router opens it, its header, Save and the drag that closes
// it without a result, and its mirrored header.

#include "features/exercises/pages/exercises_pages.h"

#include "domain/workout_plan/fake_workout_services.h"
#include "domain/user/korvella_user.h"
#include "navigation/route_args.h"
#include "navigation/route_args_exercises.h"
#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "shell/state/app_cubit.h"
#include "core/async.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_page_actions.h"
#include "features/exercises/cubit/muscle_selector/muscle_view_stack_model.h"
#include "platform/apple/haptics.h"
#include "support/view_harness.h"
#include "ui/draggable_sheet_controller.h"
#include "ui/muscle_view_components/muscle_layer.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace muscle_selector_views_test {

using namespace korvella;
using korvella::test::ViewHarness;
using SC = SplitCategory;

std::vector<QQuickItem *> itemsUnder(QQuickItem *root, const QString &prefix) {
    std::vector<QQuickItem *> out;
    if (root->objectName().startsWith(prefix)) out.push_back(root);
    for (QQuickItem *child : root->childItems()) {
        const auto below = itemsUnder(child, prefix);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

QStringList buttonGroups(QObject *root) {
    QStringList out;
    for (QQuickItem *b : itemsUnder(qobject_cast<QQuickItem *>(root), QStringLiteral("muscleButton:")))
        out << b->objectName().mid(13);
    return out;
}

MuscleLayer *layer(QObject *root, const QString &painter) {
    for (QQuickItem *i : itemsUnder(qobject_cast<QQuickItem *>(root), QStringLiteral("muscleLayer:") + painter))
        return qobject_cast<MuscleLayer *>(i);
    return nullptr;
}

TEST(MuscleViewStackModel, ColumnsHoldTheirRowsInOrder) {
    QStringList front, back;
    for (const auto &r : MuscleViewStackModel::frontColumn())
        front << QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(toString(r.group).data()),
                                                r.trailing ? QStringLiteral("trailing") : QStringLiteral("leading"))
                     .arg(r.gap);
    for (const auto &r : MuscleViewStackModel::backColumn())
        back << QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(toString(r.group).data()),
                                               r.trailing ? QStringLiteral("trailing") : QStringLiteral("leading"))
                    .arg(r.gap);
    EXPECT_EQ(front, (QStringList{"shoulders leading 10", "chest trailing 10", "biceps leading 0",
                                  "forearms trailing 0", "abs leading 0", "obliques trailing 0",
                                  "quadriceps leading 0"}));
    EXPECT_EQ(back, (QStringList{"traps trailing 50", "triceps leading 10", "lats trailing 30",
                                 "middle_back leading 0", "lower_back trailing 0", "glutes leading 20",
                                 "hamstrings trailing 0", "calves leading 0"}));
}

class MuscleViewStackView : public ::testing::Test {
protected:
    bool load(std::vector<SC> selected, bool perspectiveButton = true, const QByteArray &extra = {}) {
        cubit = std::make_unique<MuscleSelectorCubit>(-1, std::move(selected), &haptics);
        return view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    id: page
    color: "#14142B"
    required property MuscleSelectorCubit cubit
    property bool turn: true
    property var pressed: []
    MuscleViewStack {
        id: figure
        objectName: "figure"
        width: 390
        cubit: page.cubit
        showPerspectiveButton: page.turn
        fadeIn: true
        )" + extra + R"(
    }
}
)",
                               {{QStringLiteral("cubit"), QVariant::fromValue(cubit.get())},
                                {QStringLiteral("turn"), perspectiveButton}});
    }
    QQuickItem *button(const QString &group) { return view.item(QStringLiteral("muscleButton:") + group); }

    RecordingHaptics haptics;
    std::unique_ptr<MuscleSelectorCubit> cubit;
    ViewHarness view;
};

TEST_F(MuscleViewStackView, ShowsTheSidesButtonsAndTheSelectedLook) {
    ASSERT_TRUE(load({SC::calves, SC::chest}));
    EXPECT_EQ(buttonGroups(view.root()), (QStringList{"shoulders", "chest", "biceps", "forearms", "abs", "obliques",
                                                      "quadriceps"}));
    QQuickItem *chest = button(QStringLiteral("chest"));
    QQuickItem *abs = button(QStringLiteral("abs"));
    ASSERT_TRUE(chest && abs);
    EXPECT_TRUE(chest->property("selected").toBool());
    EXPECT_DOUBLE_EQ(chest->property("leftPadding").toDouble(), 10);
    EXPECT_DOUBLE_EQ(abs->property("leftPadding").toDouble(), 15);
    EXPECT_EQ(chest->property("buttonColor").value<QColor>().rgba(), 0xFF007AFFu);
    EXPECT_EQ(abs->property("buttonColor").value<QColor>().rgba(), 0xFF1E213Eu);
    auto *check = chest->findChild<QQuickItem *>(QStringLiteral("muscleButtonCheck"));
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    EXPECT_FALSE(abs->findChild<QQuickItem *>(QStringLiteral("muscleButtonCheck"))->isVisible());
    EXPECT_TRUE(view.waitUntil([&] { return qFuzzyCompare(chest->scale(), 1.1); }));
    EXPECT_DOUBLE_EQ(abs->scale(), 1.0);
    // calves have no front button but their shape lights up in orange 700
    MuscleLayer *calves = layer(view.root(), QStringLiteral("FrontCalvesMusclePainter"));
    ASSERT_NE(calves, nullptr);
    EXPECT_EQ(calves->fillColor().rgba(), 0xFFF57C00u);
    EXPECT_EQ(layer(view.root(), QStringLiteral("FrontAbsMusclePainter"))->fillColor().rgba(), 0xFF1E213Eu);
    EXPECT_TRUE(view.isVisible(QStringLiteral("perspectiveButton")));
    QQuickItem *turn = view.item(QStringLiteral("perspectiveButton"));
    EXPECT_EQ(turn->size(), QSizeF(60, 60));
}

TEST_F(MuscleViewStackView, TheFigureFadesInOnceOverThreeHundredMilliseconds) {
    ASSERT_TRUE(load({}));
    auto *fade = view.root()->findChild<QObject *>(QStringLiteral("muscleFigureFade"));
    QQuickItem *figure = view.item(QStringLiteral("selectorMuscleContainer"));
    ASSERT_TRUE(fade && figure);
    EXPECT_EQ(fade->property("duration").toInt(), 300);
    EXPECT_LT(figure->opacity(), 1.0);
    ASSERT_TRUE(view.waitUntil([&] { return figure->opacity() == 1.0; }, 2000));
    cubit->togglePerspective();
    cubit->toggleMuscle(SC::glutes);
    QCoreApplication::processEvents();
    EXPECT_EQ(figure->opacity(), 1.0);  // later states do not fade again
    EXPECT_FALSE(fade->property("running").toBool());
}

TEST_F(MuscleViewStackView, GroupsWithoutShapesLightNothing) {
    ASSERT_TRUE(load({SC::back, SC::full_body}));
    for (QQuickItem *i : itemsUnder(qobject_cast<QQuickItem *>(view.root()), QStringLiteral("muscleLayer:"))) {
        auto *l = qobject_cast<MuscleLayer *>(i);
        EXPECT_EQ(l->fillColor().rgba(), 0xFF1E213Eu) << l->painterName().toStdString();
    }
    EXPECT_EQ(cubit->selectedMuscles(), (QStringList{"back", "full_body"}));
}

TEST_F(MuscleViewStackView, APressTogglesAndTheTurnButtonTurns) {
    ASSERT_TRUE(load({}));
    view.click(QStringLiteral("muscleButton:abs"));
    EXPECT_EQ(cubit->selectedMuscles(), QStringList{QStringLiteral("abs")});
    view.click(QStringLiteral("perspectiveButtonArea"));
    EXPECT_EQ(cubit->perspective(), QStringLiteral("back"));
    EXPECT_EQ(buttonGroups(view.root()), (QStringList{"traps", "triceps", "lats", "middle_back", "lower_back",
                                                      "glutes", "hamstrings", "calves"}));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 2);
}

TEST_F(MuscleViewStackView, APressActionTakesThePressInsteadOfTheHolder) {
    ASSERT_TRUE(load({SC::chest}, false, "musclePressAction: function(group) { page.pressed = page.pressed.concat([group]) }"));
    EXPECT_FALSE(view.isVisible(QStringLiteral("perspectiveButton")));
    QQuickItem *chest = button(QStringLiteral("chest"));
    view.click(QStringLiteral("muscleButton:chest"));
    view.click(QStringLiteral("muscleButton:abs"));
    EXPECT_EQ(view.root()->property("pressed").toStringList(), (QStringList{"chest", "abs"}));
    EXPECT_EQ(cubit->selectedMuscles(), QStringList{QStringLiteral("chest")});
    EXPECT_EQ(button(QStringLiteral("chest")), chest);
    EXPECT_TRUE(chest->property("selected").toBool());
    EXPECT_TRUE(haptics.impacts().isEmpty());
}

TEST_F(MuscleViewStackView, TheEntrancePlaysForANewSideNotForASelection) {
    ASSERT_TRUE(load({}));
    QQuickItem *abs = button(QStringLiteral("abs"));
    auto *entrance = abs->findChild<QObject *>(QStringLiteral("muscleButtonEntrance"));
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->property("from").toDouble(), 0.4);
    EXPECT_EQ(entrance->property("duration").toInt(), 1000);
    ASSERT_TRUE(view.waitUntil([&] { return !entrance->property("running").toBool(); }, 3000));
    EXPECT_DOUBLE_EQ(abs->property("growth").toDouble(), 1.0);
    cubit->toggleMuscle(SC::abs);  // a selection change keeps the button
    QCoreApplication::processEvents();
    EXPECT_EQ(button(QStringLiteral("abs")), abs);
    EXPECT_FALSE(entrance->property("running").toBool());
    EXPECT_DOUBLE_EQ(abs->property("growth").toDouble(), 1.0);
    cubit->togglePerspective();  // a new column: its buttons grow in
    QCoreApplication::processEvents();
    QQuickItem *traps = button(QStringLiteral("traps"));
    ASSERT_NE(traps, nullptr);
    // Read together, with no event in between: the elastic entrance swings
    // about 1.0 within its first tenth of a second, which a loaded machine
    // can spend before this line, so only its being under way is certain.
    const bool running = traps->findChild<QObject *>(QStringLiteral("muscleButtonEntrance"))->property("running").toBool();
    const double growth = traps->property("growth").toDouble();
    EXPECT_TRUE(running);
    EXPECT_NE(growth, 1.0);
}

// The sheet as the router opens it.
std::vector<router::RouteRow> selectorRows() {
    std::vector<router::RouteRow> rows{{"root", "WorkoutHistoryRoute", nullptr, router::RouteKind::standard, "start",
                                        true, false, router::RouteMeta::none, router::ChildHost::none, "StartPage",
                                        nullptr, router::ArgsRule::none}};
    for (const router::RouteRow &row : router::appRouteRows())
        if (row.name && QLatin1String(row.name) == QLatin1String("MuscleSelectorRoute") &&
            QLatin1String(row.list) == QLatin1String("root"))
            rows.push_back(row);
    return rows;
}

class MuscleSelectorSheet : public ::testing::Test {
protected:
    void SetUp() override {
        registerExercisePages(pages, ExercisePageServices{&haptics});
        rows = selectorRows();
        ASSERT_EQ(rows.size(), 2u);
        root = std::make_unique<router::StackRouter>(
            [this] { return router::buildRouteList(rows, QStringLiteral("root"), nullptr); },
            router::ObserverBuilder{}, &pages);
        runDetached(root->start());
        QCoreApplication::processEvents();
    }
    // Clicks `button` once its entrance has ended: while the buttons grow
    // (an elastic overshoot), a neighbour may lie over its middle.
    void clickSettled(const QString &button) {
        QQuickItem *b = view->item(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        auto *entrance = b->property("entrance").value<QObject *>();
        ASSERT_NE(entrance, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !entrance->property("running").toBool(); }, 5000));
        view->click(button);
    }
    void TearDown() override {
        view.reset();
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the sheet for a caller holding `muscles`, as a caller would:
    // the caller changes its list only when a result comes back.
    void open(std::vector<SC> muscles, int limit, bool rightToLeft = false) {
        callerMuscles = muscles;
        router::RouteValue route = router::makeRoute(
            router::MuscleSelectorRouteArgs{.preSelectedMuscles = std::move(muscles), .requiredNumberOfMuscles = limit,
                                            .title = QStringLiteral("Not shown"), .injuryMode = true});
        runDetached([this, r = std::move(route)]() mutable -> QCoro::Task<void> {
            const QVariant value = co_await root->push(std::move(r));
            result = value;
            finished = true;
            if (value.isValid()) {
                callerMuscles.clear();
                for (const QString &n : value.toStringList())
                    callerMuscles.push_back(fromString(n.toStdString(), SC::custom));
            }
        });
        QCoreApplication::processEvents();
        ASSERT_NE(root->top(), nullptr);
        ASSERT_EQ(root->top()->name(), QStringLiteral("MuscleSelectorRoute"));
        QVariantMap props = root->top()->page().properties;
        users.user = KorvellaUser::create();
        users.user->accountDetails->language = rightToLeft ? QStringLiteral("ar") : QStringLiteral("en");
        app = std::make_unique<AppCubit>(users);
        app->setTextDirection();
        props.insert(QStringLiteral("app"), QVariant::fromValue(app.get()));
        view = std::make_unique<ViewHarness>();
        // Mirrored as the app frame mirrors every page: by the app state's direction.
        ASSERT_TRUE(view->loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    color: "#14142B"
    required property AppCubit app
    required property MuscleSelectorCubit cubit
    required property MuscleSelectorPageActions actions
    LayoutMirroring.enabled: app.rightToLeft
    LayoutMirroring.childrenInherit: true
    MuscleSelectorPage {
        anchors.fill: parent
        cubit: parent.cubit
        actions: parent.actions
    }
}
)",
                                     props));
    }
    // Waits for the figure's fade and the buttons' entrance to end.
    void settle() {
        view->waitUntil([&] {
            QQuickItem *figure = view->item(QStringLiteral("selectorMuscleContainer"));
            QQuickItem *chest = view->item(QStringLiteral("muscleButton:chest"));
            return figure && chest && figure->opacity() == 1.0 && chest->property("growth").toDouble() == 1.0;
        });
    }
    MuscleSelectorCubit *cubit() const {
        return qobject_cast<MuscleSelectorCubit *>(
            root->top()->page().properties.value(QStringLiteral("cubit")).value<QObject *>());
    }

    router::PageRegistry pages;
    RecordingHaptics haptics;
    std::vector<router::RouteRow> rows;
    std::unique_ptr<router::StackRouter> root;
    test::FakeUserService users;
    std::unique_ptr<AppCubit> app;
    std::unique_ptr<ViewHarness> view;
    std::vector<SC> callerMuscles;
    QVariant result;
    bool finished = false;
};

TEST_F(MuscleSelectorSheet, RegisteredForEveryDeclarationOfTheRoute) {
    EXPECT_TRUE(exercisePageRoutes().contains(QStringLiteral("MuscleSelectorRoute")));
    int declarations = 0;
    for (const router::RouteRow &row : router::appRouteRows())
        if (row.name && QLatin1String(row.name) == QLatin1String("MuscleSelectorRoute")) ++declarations;
    EXPECT_EQ(declarations, 3);
    EXPECT_TRUE(pages.has(QStringLiteral("MuscleSelectorRoute")));
}

TEST_F(MuscleSelectorSheet, ShowsTheCountAndClearsTheSelection) {
    open({SC::full_body, SC::chest}, -1);
    EXPECT_EQ(view->text(QStringLiteral("muscleSelectorTitle")), QStringLiteral("Muscle Selector"));
    EXPECT_EQ(view->text(QStringLiteral("muscleSelectorCount")), QStringLiteral("2 Selected"));
    EXPECT_TRUE(view->isVisible(QStringLiteral("muscleSelectorClear")));
    EXPECT_EQ(cubit()->state().limit, -1);
    view->click(QStringLiteral("muscleButton:abs"));
    EXPECT_EQ(view->text(QStringLiteral("muscleSelectorCount")), QStringLiteral("3 Selected"));
    view->click(QStringLiteral("muscleSelectorClearArea"));
    EXPECT_EQ(view->text(QStringLiteral("muscleSelectorCount")), QStringLiteral("None Selected"));
    EXPECT_FALSE(view->isVisible(QStringLiteral("muscleSelectorClear")));
    EXPECT_FALSE(finished);
}

TEST_F(MuscleSelectorSheet, SaveReturnsTheSelectionAnEmptyOneToo) {
    open({SC::back}, 1);
    view->click(QStringLiteral("muscleButton:chest"));  // limit 1: replaces the pre-selection
    view->click(QStringLiteral("perspectiveButtonArea"));
    clickSettled(QStringLiteral("muscleButton:hamstrings"));
    view->click(QStringLiteral("muscleSelectorSave"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(finished);
    EXPECT_EQ(result.toStringList(), QStringList{QStringLiteral("hamstrings")});
    EXPECT_EQ(root->top()->name(), QStringLiteral("WorkoutHistoryRoute"));

    finished = false;
    open({SC::chest}, 1);
    view->click(QStringLiteral("muscleButton:chest"));
    view->click(QStringLiteral("muscleSelectorSave"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(result.isValid());
    EXPECT_EQ(result.toStringList(), QStringList{});
    EXPECT_TRUE(callerMuscles.empty());
}

TEST_F(MuscleSelectorSheet, PicksOnBothSidesComeBackTogether) {
    open({}, -1);
    view->click(QStringLiteral("muscleButton:chest"));
    view->click(QStringLiteral("perspectiveButtonArea"));
    clickSettled(QStringLiteral("muscleButton:lats"));
    view->click(QStringLiteral("muscleSelectorSave"));
    QCoreApplication::processEvents();
    EXPECT_EQ(result.toStringList(), (QStringList{"chest", "lats"}));
    EXPECT_EQ(callerMuscles, (std::vector<SC>{SC::chest, SC::lats}));
}

TEST_F(MuscleSelectorSheet, ADragToTheMinimumClosesWithoutAResult) {
    open({SC::chest, SC::abs}, -1);
    auto *sheet = view->item(QStringLiteral("muscleSelectorSheet"));
    ASSERT_NE(sheet, nullptr);
    auto *controller = sheet->property("controller").value<DraggableSheetController *>();
    ASSERT_NE(controller, nullptr);
    EXPECT_DOUBLE_EQ(controller->extent(), 0.9);
    view->click(QStringLiteral("muscleButton:biceps"));
    controller->jumpTo(0.25);
    QCoreApplication::processEvents();
    ASSERT_TRUE(finished);
    EXPECT_FALSE(result.isValid());
    EXPECT_EQ(callerMuscles, (std::vector<SC>{SC::chest, SC::abs}));
    EXPECT_EQ(root->top()->name(), QStringLiteral("WorkoutHistoryRoute"));
}

TEST_F(MuscleSelectorSheet, TheHeaderFollowsTheTextDirection) {
    const auto titleIsLeftOfSave = [&] {
        return view->item(QStringLiteral("muscleSelectorTitle"))->mapToScene({0, 0}).x() <
               view->item(QStringLiteral("muscleSelectorSave"))->mapToScene({0, 0}).x();
    };
    open({SC::chest, SC::calves}, -1);
    EXPECT_TRUE(titleIsLeftOfSave());
    settle();
    view->screenshot(QStringLiteral("muscle_selector_ltr"));
    root->pop();
    QCoreApplication::processEvents();
    open({SC::chest, SC::calves}, -1, true);
    EXPECT_TRUE(app->rightToLeft());
    EXPECT_FALSE(titleIsLeftOfSave());
    settle();
    view->screenshot(QStringLiteral("muscle_selector_rtl"));
}

}  // namespace muscle_selector_views_test
