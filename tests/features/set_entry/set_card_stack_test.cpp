// The set entry page as the router builds it: pushed on the Workout tab's
// nested stack with its item, it opens its content page on its own inner
// stack, and the card stack is driven headless with simulated drags: a
// right swipe past the threshold logs the set, a left one deletes it after
// asking, cancelled moves bring the card back; what the media area, the
// title, the markers and the card area show follows the page's holder.

#include "domain/workout_plan/exercise_item.h"
#include "features/set_entry/pages/exercise_video_players.h"
#include "shell/chrome/app_navigation_adapter.h"
#include "shell/chrome/navigation_cubit.h"
#include "shell/state/app_settings_adapter.h"
#include "features/workout/pages/workout_pages.h"
#include "navigation/route_args.h"
#include "navigation/route_args_workout.h"
#include "navigation/route_table.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/state/app_cubit.h"
#include "core/async.h"
#include "features/set_entry/cubit/set_card_cubit.h"
#include "features/set_entry/cubit/set_card_stack_cubit.h"
#include "features/workout/cubit/workout_edit/duration_sheets.h"
#include "features/workout/cubit/workout_edit/workout_edit_cubit.h"
#include "features/set_entry/set_entry_fixture.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "ui/ai_text_box/ai_text_box_cubit.h"
#include "ui/ai_text_box/coach_busy_protocol.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

namespace korvella::test::set_card_stack_test {
namespace {

using router::RouteRow;
using router::StackRouter;

// The app's table with the Workout tab as the root's only, initial route.
std::vector<RouteRow> workoutRows() {
    std::vector<RouteRow> rows{{"root", "WorkoutRoute", nullptr, router::RouteKind::standard, "workout-route", true,
                                false, router::RouteMeta::none, router::ChildHost::stack, "WorkoutPage", nullptr,
                                router::ArgsRule::none}};
    for (const RouteRow &row : router::appRouteRows())
        if (QLatin1String(row.list) != QLatin1String("root")) rows.push_back(row);
    return rows;
}

const QByteArray kHostView = R"(
import QtQuick
import Korvella
Item {
    id: view
    required property StackHostModel host
    property bool rtl: false
    width: 390; height: 844
    LayoutMirroring.enabled: view.rtl
    LayoutMirroring.childrenInherit: true
    RouterStackHost { anchors.fill: parent; host: view.host }
}
)";

class CardStack : public SetEntryTest {
protected:
    void SetUp() override {
        SetEntryTest::SetUp();
        IconFonts::ensureLoaded();
        catalogue.add(QStringLiteral("bench"), Json{{"name", "Bench Press"}, {"mainEquipment", "barbell"}});
        catalogue.add(QStringLiteral("row"), Json{{"name", "Barbell Row"}, {"mainEquipment", "barbell"}});
        catalogue.add(QStringLiteral("curl"), Json{{"name", "Curl"}, {"mainEquipment", "dumbbell"}});
        catalogue.add(QStringLiteral("mine"), Json{{"name", "Mine"},
                                                   {"mainEquipment", "custom_exercise"},
                                                   {"instructionsArray", Json::array({"Stand tall", "Lift"})}});
        app = std::make_unique<AppCubit>(user);
        navigation = std::make_unique<NavigationCubit>(nullptr, nullptr, nullptr);
        appSettings = std::make_unique<AppSettingsAdapter>(*app);
        navigationAdapter = std::make_unique<AppNavigationAdapter>(*navigation);
        registerWorkoutPages(pages, pageServices());
        rows = workoutRows();
        root = std::make_unique<StackRouter>(
            [this] { return router::buildRouteList(rows, QStringLiteral("root"), nullptr); }, router::ObserverBuilder{},
            &pages);
        runDetached(root->start());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        view.reset();
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        navigationAdapter.reset();
        appSettings.reset();
        navigation.reset();
        app.reset();
        SetEntryTest::TearDown();
    }

    // Runs the event loop and the virtual clock until `condition` holds.
    bool settle(const std::function<bool()> &condition, int rounds = 400) {
        for (int i = 0; i < rounds && !condition(); ++i) {
            time.advance(std::chrono::milliseconds(20));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return condition();
    }
    void settleFor(int ms) {
        for (int t = 0; t < ms; t += 20) {
            time.advance(std::chrono::milliseconds(20));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    StackRouter *workoutStack() const { return root->top() ? root->top()->childStack() : nullptr; }
    // The set entry page's inner stack, once the page is on top.
    StackRouter *inner() const {
        StackRouter *stack = workoutStack();
        return stack && stack->top() && stack->top()->name() == QLatin1String("SetEntryRoute")
                   ? stack->top()->childStack()
                   : nullptr;
    }
    QString innerTop() const { return inner() && inner()->top() ? inner()->top()->name() : QString(); }

    // Pushes the page for `item` and shows the router's hosts in a window.
    void openRoute(const WorkoutItemPtr &item, WorkoutViewMode mode = WorkoutViewMode::active_workout,
                   bool rtl = false) {
        StackRouter *stack = workoutStack();
        ASSERT_TRUE(stack);
        runDetached(
            [target = QPointer<StackRouter>(stack), item, mode]() -> QCoro::Task<void> {
                if (!target) co_return;
                router::RouteValue route = router::makeRoute(router::SetEntryRouteArgs{
                    .workoutViewMode = mode, .workoutItem = item,
                    .workoutListCubit = static_cast<WorkoutListCubit *>(nullptr)});
                co_await target->push(std::move(route));
            },
            QStringLiteral("test push SetEntryRoute"));
        ASSERT_TRUE(settle([&] { return innerTop() == QLatin1String("SetEntryContentRoute"); }));
        const auto &props = inner()->top()->page().properties;
        pageCubit = qobject_cast<SetEntryPageCubit *>(props.value(QStringLiteral("cubit")).value<QObject *>());
        stackCubit = qobject_cast<SetCardStackCubit *>(props.value(QStringLiteral("stackCubit")).value<QObject *>());
        ASSERT_TRUE(pageCubit && stackCubit);
        if (!view) {
            view = std::make_unique<ViewHarness>();
            ASSERT_TRUE(view->loadSource(kHostView, {{"host", QVariant::fromValue(router::StackHostModel::of(root.get()))},
                                                     {"rtl", rtl}}));
        }
        // The page has slid in.
        ASSERT_TRUE(view->waitForProperty(QStringLiteral("routedPage_SetEntryRoute"), "progress", 1.0));
        // The page's own swiper (a leaving page may still show its own).
        ASSERT_TRUE(view->waitUntil([&] { return swiper() && swiper()->controller() == stackCubit->controller(); }));
        // The controller attaches after the swiper's first frame.
        ASSERT_TRUE(settle([&] { return stackCubit->controller()->isAttached() || !stackCubit->hasSets(); }));
    }

    QQuickItem *item(const char *name) const { return view->item(QString::fromLatin1(name)); }
    CardSwiperStack *swiper() const {
        QQuickItem *s = item("setCardSwiper");
        return s ? s->property("stack").value<CardSwiperStack *>() : nullptr;
    }
    // Drags the top card sideways by `dx` in 7 px steps and lets go.
    void drag(double dx) {
        QQuickItem *area = item("setCardSwiper");
        ASSERT_TRUE(area);
        const QPointF centre = area->mapToScene(QPointF(area->width() / 2, area->height() / 2));
        QPoint at = centre.toPoint();
        QTest::mousePress(view->window(), Qt::LeftButton, {}, at);
        const int steps = int(std::ceil(std::abs(dx) / 7.0));
        double moved = 0;
        for (int i = 1; i <= steps; ++i) {
            const double next = dx * i / steps;
            at.setX(centre.toPoint().x() + int(std::lround(next)));
            moved = next;
            QTest::mouseMove(view->window(), at);
        }
        (void)moved;
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, at);
    }
    bool effectivelyVisible(const char *name) const {
        QQuickItem *i = item(name);
        return i && i->isVisible() && i->opacity() > 0;
    }

    router::PageRegistry pages;
    std::vector<RouteRow> rows;
    std::unique_ptr<AppCubit> app;
    std::unique_ptr<NavigationCubit> navigation;
    std::unique_ptr<AppSettingsAdapter> appSettings;
    std::unique_ptr<AppNavigationAdapter> navigationAdapter;
    // The pages' services as the app fills them, over this fixture's holders.
    WorkoutPageServices pageServices() {
        WorkoutPageServices services{*plans, *store, alert, *appSettings, *navigationAdapter, *keyboard, *cubit};
        services.videoPlayer = exerciseVideoPlayerServices(nullptr, nullptr, {});
        services.navigationHolder = navigation.get();
        services.appStateHolder = app.get();
        services.haptics = &haptics;
        return services;
    }
    std::unique_ptr<StackRouter> root;
    std::unique_ptr<ViewHarness> view;
    SetEntryPageCubit *pageCubit = nullptr;
    SetCardStackCubit *stackCubit = nullptr;
};

TEST_F(CardStack, TheRightSwipeLogsOnlyPastTheThreshold) {
    auto e = exerciseWith(QStringLiteral("bench"), 3);
    auto w = workoutWith({e});
    runSession(w);
    openRoute(e);
    EXPECT_FALSE(pages.has(QStringLiteral("SetEntryRoute")) && inner()->top()->page().placeholder);
    ASSERT_EQ(swiper()->topIndex(), 0);

    // 49 px: the card springs back and nothing is logged.
    logLines.clear();
    drag(49);
    ASSERT_TRUE(settle([&] { return swiper()->offsetX() == 0 && !swiper()->currentActivity(); }));
    EXPECT_FALSE(e->workingSets()[0]->setLogged);
    EXPECT_EQ(swiper()->topIndex(), 0);
    EXPECT_EQ(pageCubit->currentSetIndex(), 0);

    // 50 px: it flies out, the set is logged and the next one is on top.
    drag(50);
    ASSERT_TRUE(settle([&] { return e->workingSets()[0]->setLogged; }));
    ASSERT_TRUE(settle([&] { return pageCubit->currentSetIndex() == 1 && swiper()->topIndex() == 1; }));
    EXPECT_TRUE(logLines.contains(QStringLiteral("start: 0, end: 1, activity: swipe")));
    EXPECT_TRUE(logLines.contains(QStringLiteral("state.currentSetIndex: 1")));
    ASSERT_TRUE(view->waitUntil([&] { return item("setEntryTitleRow")->opacity() == 1.0; }));
    view->screenshot(QStringLiteral("set_entry_page"));
}

TEST_F(CardStack, ALoggedTopCardGoesOnlyLeftAndIsDeletedOrComesBack) {
    auto e = exerciseWith(QStringLiteral("bench"), 3);
    auto w = workoutWith({e});
    runSession(w);
    e->workingSets()[0]->setLogged = true;  // the session starts with none logged
    openRoute(e);
    ASSERT_EQ(pageCubit->currentSetIndex(), 1);
    // Put the logged first set on top.
    stackCubit->markerTapped(0);
    ASSERT_TRUE(settle([&] { return swiper()->topIndex() == 0; }));
    EXPECT_FALSE(stackCubit->allowRight());

    // Right: the card does not move at all.
    drag(80);
    settleFor(300);
    EXPECT_EQ(swiper()->topIndex(), 0);
    EXPECT_FALSE(alert.active());

    // Left by 50: the delete question; cancelled, the card comes back.
    drag(-50);
    ASSERT_TRUE(settle([&] { return alert.active(); }));
    alert.pressButton(0);
    ASSERT_TRUE(settle([&] { return swiper()->topIndex() == 0 && !swiper()->currentActivity(); }));
    EXPECT_TRUE(swiper()->hasTopCard());
    EXPECT_EQ(e->workingSets().size(), 3u);

    // Confirmed: the set goes and the one that took its place is on top.
    const auto second = e->workingSets()[1];
    drag(-60);
    ASSERT_TRUE(settle([&] { return alert.active(); }));
    alert.pressButton(1);
    ASSERT_TRUE(settle([&] { return e->workingSets().size() == 2u; }));
    ASSERT_TRUE(settle([&] { return swiper()->topIndex() == pageCubit->currentSetIndex() && swiper()->hasTopCard(); }));
    EXPECT_EQ(pageCubit->currentSet(), second);
    EXPECT_EQ(stackCubit->cardAt(swiper()->topIndex())->set(), second);
}

TEST_F(CardStack, TheLastCardOfTheLastItemLeavesNothingUntilAMarkerIsTapped) {
    auto first = exerciseWith(QStringLiteral("row"), 1);
    auto last = exerciseWith(QStringLiteral("bench"), 2);
    auto w = workoutWith({first, last});
    runSession(w);
    last->workingSets()[0]->setLogged = true;

    // On the earlier item, the last set shows the next exercise beneath.
    openRoute(first);
    EXPECT_TRUE(stackCubit->showNextExercise());
    EXPECT_EQ(stackCubit->nextExerciseName(), QStringLiteral("Bench Press"));
    EXPECT_FALSE(stackCubit->showMarkers()) << "one set: no markers";
    root->top()->childStack()->pop();
    ASSERT_TRUE(settle([&] { return inner() == nullptr; }));

    openRoute(last);
    EXPECT_TRUE(stackCubit->showMarkers());
    ASSERT_EQ(pageCubit->currentSetIndex(), 1);
    drag(60);
    ASSERT_TRUE(settle([&] { return last->workingSets()[1]->setLogged; }));
    ASSERT_TRUE(settle([&] { return !swiper()->hasTopCard(); }));
    EXPECT_FALSE(stackCubit->showNextExercise());
    EXPECT_FALSE(effectivelyVisible("nextExerciseLabel"));

    // The first marker brings its set back on top.
    QQuickItem *marker = item("setMarker0");
    ASSERT_TRUE(marker);
    view->clickAt(marker->mapToScene(QPointF(marker->width() / 2, marker->height() / 2)));
    ASSERT_TRUE(settle([&] { return swiper()->hasTopCard() && swiper()->topIndex() == 0; }));
    EXPECT_EQ(pageCubit->currentSetIndex(), 0);
}

// The stack's drag area lies over the cards: a tap must still reach the top
// card's field (and bring up the keyboard), while a drag that starts on the
// field moves the card and opens nothing.
TEST_F(CardStack, ATapReachesTheTopCardsFieldAndADragDoesNot) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    auto w = workoutWith({e});
    runSession(w);
    openRoute(e);
    ASSERT_TRUE(view->waitUntil([&] { return item("setEntryTitleRow")->opacity() == 1.0; }));
    QQuickItem *top = item("topCard");
    ASSERT_TRUE(top);
    QQuickItem *field = ViewHarness::findIn(top, QStringLiteral("setFieldTapArea"));
    ASSERT_TRUE(field);
    const QPoint centre = field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint();

    QTest::mousePress(view->window(), Qt::LeftButton, {}, centre);
    for (int dx = 7; dx <= 35; dx += 7) QTest::mouseMove(view->window(), centre + QPoint(dx, 0));
    EXPECT_GT(swiper()->offsetX(), 20) << "the card follows the drag";
    QTest::mouseRelease(view->window(), Qt::LeftButton, {}, centre + QPoint(35, 0));
    ASSERT_TRUE(settle([&] { return std::abs(swiper()->offsetX()) < 0.5; })) << "a short drag springs back";
    EXPECT_FALSE(keyboard->state().isOpen);

    QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(view->waitUntil([&] { return keyboard->state().isOpen; }));
}

TEST_F(CardStack, TheKeyboardLiftsTheCardsAndHidesTheRest) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    auto w = workoutWith({e});
    runSession(w);
    e->trackedNotes = QStringLiteral("Slow down");
    openRoute(e);
    ASSERT_TRUE(view->waitUntil([&] { return item("setEntryTitleRow")->opacity() == 1.0; }));
    EXPECT_TRUE(effectivelyVisible("setEntryNotes"));
    EXPECT_TRUE(effectivelyVisible("setMarkers"));
    EXPECT_FALSE(effectivelyVisible("setEntryDimLayer"));

    TextFieldController field(QStringLiteral("8"));
    keyboard->openKeyboardWithTextField(&field, e->workingSets()[0], SetFieldType::reps,
                                        WorkoutKeyboardEntryType::integer);
    EXPECT_DOUBLE_EQ(stackCubit->liftFraction(), 0.3);
    QQuickItem *stackView = item("setCardStack");
    ASSERT_TRUE(view->waitUntil([&] {
        return std::abs(stackView->mapToScene(QPointF(0, 0)).y() + 0.3 * stackView->height()) < 0.5;
    }));
    ASSERT_TRUE(view->waitUntil([&] {
        return item("setEntryTitleRow")->opacity() == 0 && item("setMarkers")->opacity() == 0 &&
               item("setEntryNotes")->opacity() == 0 && item("setEntryDimLayer")->opacity() > 0.4;
    }));
    // The logo stays, drawn behind the lifted cards: the top card's video
    // panel, lifted up to it, is over it.
    EXPECT_TRUE(effectivelyVisible("setEntryLogo"));
    const QList<QQuickItem *> layers = stackView->parentItem()->childItems();
    EXPECT_EQ(item("setEntryLogo")->parentItem(), stackView->parentItem());
    EXPECT_LT(layers.indexOf(item("setEntryLogo")), layers.indexOf(stackView));
    view->screenshot(QStringLiteral("set_entry_page_keyboard"));

    keyboard->closeKeyboard();
    ASSERT_TRUE(view->waitUntil([&] { return std::abs(stackView->mapToScene(QPointF(0, 0)).y()) < 0.5; }));
    ASSERT_TRUE(view->waitUntil([&] { return !effectivelyVisible("setEntryDimLayer"); }));
}

TEST_F(CardStack, TheMediaAreaShowsInstructionsForACustomExerciseAndTheCatalogueVideoOtherwise) {
    auto custom = exerciseWith(QStringLiteral("mine"), 1);
    auto catalogueExercise = exerciseWith(QStringLiteral("curl"), 1);
    auto w = workoutWith({custom, catalogueExercise});
    runSession(w);
    openRoute(custom);
    EXPECT_EQ(stackCubit->mediaKind(), QStringLiteral("instructions"));
    EXPECT_TRUE(stackCubit->showCustomLabel());
    ASSERT_TRUE(view->waitUntil([&] { return item("exerciseInstructionCard") != nullptr; }));
    EXPECT_EQ(item("exerciseInstructionCard")->property("stepsText").toString(),
              QStringLiteral("1. Stand tall\n\n2. Lift"));

    pageCubit->nextExercise();
    EXPECT_EQ(stackCubit->mediaKind(), QStringLiteral("video"));
    EXPECT_FALSE(stackCubit->showCustomLabel());
    ASSERT_TRUE(view->waitUntil([&] { return item("exerciseVideoPlayer") != nullptr; }));
    auto *player = item("exerciseVideoPlayer")->property("player").value<ExerciseVideoPlayerCubit *>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->exerciseId(), QStringLiteral("curl"));
    // Without a video service every stage fails at once: the error view.
    ASSERT_TRUE(view->waitUntil([&] { return player->view() == QStringLiteral("error"); }, 1000));
    ASSERT_TRUE(view->waitUntil([&] { return view->isVisible(QStringLiteral("exerciseVideoError")); }));
    ASSERT_TRUE(view->waitUntil([&] {
        QQuickItem *shown = item("exerciseVideoPlayer");
        return shown && shown->mapToScene(QPointF(0, 0)).y() > 0 && item("setEntryTitleRow")->opacity() == 1.0;
    }));
    view->screenshot(QStringLiteral("exercise_video_error"));
    EXPECT_EQ(view->text(QStringLiteral("setEntryExerciseName")), QStringLiteral("Curl"));
}

TEST_F(CardStack, InASuperSetRoundOnlyTheLastCardsRestRowTakesTaps) {
    auto a = exerciseWith(QStringLiteral("bench"), 1);
    auto b = exerciseWith(QStringLiteral("row"), 1);
    auto c = exerciseWith(QStringLiteral("curl"), 1);
    auto s = superSetOf({a, b, c});
    auto w = workoutWith({s});
    runSession(w);
    openRoute(s);
    ASSERT_EQ(stackCubit->numberOfCards(), 3);
    EXPECT_TRUE(stackCubit->showSuperSetLabel());
    std::vector<bool> editable;
    for (int i = 0; i < 3; ++i) editable.push_back(stackCubit->cardAt(i)->restEditable());
    EXPECT_EQ(editable, (std::vector<bool>{false, false, true}));
    // On screen: the top card is the round's first; its rest row is off.
    QQuickItem *restRow = ViewHarness::findIn(item("topCard"), QStringLiteral("setCardRestRow"));
    ASSERT_TRUE(restRow);
    EXPECT_FALSE(restRow->isEnabled());
    stackCubit->markerTapped(2);
    ASSERT_TRUE(settle([&] { return swiper()->topIndex() == 2; }));
    restRow = ViewHarness::findIn(item("topCard"), QStringLiteral("setCardRestRow"));
    ASSERT_TRUE(view->waitUntil([&] { return restRow->isEnabled(); }));
}

TEST_F(CardStack, OutsideASessionTheCardComesBackAndTheSummaryChangesNoSet) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    auto w = workoutWith({e});
    plans->setWorkoutPlans({planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}})});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    openRoute(e);
    drag(70);
    ASSERT_TRUE(settle([&] { return alert.active(); }));
    ASSERT_TRUE(settle([&] { return swiper()->topIndex() == 0 && !swiper()->currentActivity(); }));
    EXPECT_FALSE(e->workingSets()[0]->setLogged);
    alert.pressButton(0);
    root->top()->childStack()->pop();
    ASSERT_TRUE(settle([&] { return inner() == nullptr; }));

    // The summary: no holder logs sets, the card comes back, nothing asks.
    openRoute(e, WorkoutViewMode::edit_workout_summary);
    drag(70);
    ASSERT_TRUE(settle([&] { return !swiper()->currentActivity() && swiper()->topIndex() == 0; }));
    settleFor(300);
    EXPECT_EQ(swiper()->topIndex(), 0);
    EXPECT_FALSE(e->workingSets()[0]->setLogged);
    EXPECT_FALSE(alert.active());
}

TEST_F(CardStack, TheSessionClockRebuildsNoCard) {
    auto e = exerciseWith(QStringLiteral("bench"), 3);
    auto w = workoutWith({e});
    runSession(w);
    openRoute(e);
    QQuickItem *top = ViewHarness::findIn(item("topCard"), QStringLiteral("setCardBody"));
    ASSERT_TRUE(top);
    QPointer<QQuickItem> before(top);
    const int made = stackCubit->cardsMade();
    const QString clock = cubit->active()->workoutDurationString;
    settleFor(3000);
    ASSERT_NE(cubit->active()->workoutDurationString, clock) << "the clock ticked";
    EXPECT_EQ(stackCubit->cardsMade(), made);
    EXPECT_EQ(ViewHarness::findIn(item("topCard"), QStringLiteral("setCardBody")), before.data());
}

TEST_F(CardStack, AnItemWithoutSetsShowsNoSets) {
    auto e = exercise(QStringLiteral("bench"), {});
    auto w = workoutWith({e});
    runSession(w);
    openRoute(e);
    EXPECT_FALSE(stackCubit->hasSets());
    EXPECT_FALSE(stackCubit->showMarkers());
    EXPECT_FALSE(stackCubit->showNextExercise());
    EXPECT_TRUE(effectivelyVisible("noSetsText"));
    EXPECT_FALSE(effectivelyVisible("setCardSwiper"));
}

TEST_F(CardStack, TheHistoryViewShowsPastSessionsWhoseNotesOpenTheSheet) {
    auto past = exerciseWith(QStringLiteral("bench"), 3, 3);
    past->trackedNotes = QStringLiteral("pause at the bottom");
    auto log = logOf(QStringLiteral("old"), past, berlinTime(2024, 4, 1, 18), QStringLiteral("s0"));
    store->setAdvancedExerciseLogs({log});
    auto e = exerciseWith(QStringLiteral("bench"), 3);
    auto w = workoutWith({e});
    runSession(w);
    openRoute(e);
    pageCubit->toggleHistoryView();
    EXPECT_EQ(stackCubit->mediaKind(), QStringLiteral("history"));
    ASSERT_TRUE(view->waitUntil([&] {
        QQuickItem *row = item("exerciseHistoryRow");
        return row && ViewHarness::findIn(row, QStringLiteral("setSummaryRow2")) && item("exerciseHistoryCard")->isVisible() &&
               item("setEntryMediaLoader")->opacity() == 1.0 && item("setEntryTitleRow")->opacity() == 1.0;
    }));
    settle([] { return false; }, 500);  // the card has slid in
    view->screenshot(QStringLiteral("set_entry_page_history"));

    QQuickItem *notes = ViewHarness::findIn(item("exerciseHistoryRow"), QStringLiteral("notesDisplay"));
    ASSERT_TRUE(notes);
    view->clickAt(notes->mapToScene(QPointF(notes->width() / 2, notes->height() / 2)));
    const auto notesOnTop = [&] {
        return innerTop() == QLatin1String("ExerciseNotesRoute") ||
               (workoutStack()->top() && workoutStack()->top()->name() == QLatin1String("ExerciseNotesRoute"));
    };
    ASSERT_TRUE(settle(notesOnTop));

    // The close button brings the exercise's media back.
    StackRouter *sheetStack = innerTop() == QLatin1String("ExerciseNotesRoute") ? inner() : workoutStack();
    sheetStack->pop();
    ASSERT_TRUE(settle([&] { return !notesOnTop(); }));
    view->click(QStringLiteral("exerciseHistoryClose"));
    EXPECT_FALSE(pageCubit->historyViewToggled());
    EXPECT_NE(stackCubit->mediaKind(), QStringLiteral("history"));
}

TEST_F(CardStack, RightToLeft) {
    auto e = exerciseWith(QStringLiteral("bench"), 3, 1, 1);
    auto w = workoutWith({e});
    runSession(w);
    openRoute(e, WorkoutViewMode::active_workout, true);
    ASSERT_TRUE(view->waitUntil([&] { return item("setEntryTitleRow")->opacity() == 1.0; }));
    view->screenshot(QStringLiteral("set_entry_page_rtl"));
}

TEST_F(CardStack, TheEditAndDurationSheetsAreRegisteredForTheirRoutes) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    auto w = workoutWith({e});
    plans->setWorkoutPlans({planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}})});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    StackRouter *stack = workoutStack();
    ASSERT_TRUE(stack);
    const auto push = [stack](router::RouteValue route, QVariant *result) {
        runDetached(
            [target = QPointer<StackRouter>(stack), route = std::move(route), result]() -> QCoro::Task<void> {
                if (!target) co_return;
                router::RouteValue value = route;
                const QVariant r = co_await target->push(std::move(value));
                if (result) *result = r;
            },
            QStringLiteral("test push"));
    };
    const auto topIs = [stack](const char *name) { return stack->top() && stack->top()->name() == QLatin1String(name); };

    // The edit sheet: its holder, with the app's coach stand-in absent here,
    // has every coach control off.
    push(router::makeRoute(router::WorkoutEditRouteArgs{.workout = w}), nullptr);
    ASSERT_TRUE(settle([&] { return topIs("WorkoutEditRoute"); }));
    EXPECT_FALSE(stack->top()->page().placeholder);
    auto *edit = qobject_cast<WorkoutEditCubit *>(stack->top()->page().properties.value("cubit").value<QObject *>());
    ASSERT_TRUE(edit);
    EXPECT_FALSE(edit->durationEnabled());
    stack->pop();

    // The duration selection closes with the chosen minutes.
    QVariant minutes;
    push(router::makeRoute(router::WorkoutDurationSelectionRouteArgs{}), &minutes);
    ASSERT_TRUE(settle([&] { return topIs("WorkoutDurationSelectionRoute"); }));
    auto *selection = qobject_cast<WorkoutDurationSelection *>(
        stack->top()->page().properties.value("selection").value<QObject *>());
    ASSERT_TRUE(selection);
    selection->select(3);
    ASSERT_TRUE(settle([&] { return minutes.isValid(); }));
    EXPECT_EQ(minutes, QVariant(45));
}

// A coach that takes every request and records the free instructions.
class ReadyCoach : public WorkoutEditCoachProtocol {
public:
    bool canOpen(AssistantMode) const override { return open; }
    QCoro::Task<void> adjustWorkoutDuration(int, std::shared_ptr<Workout>) override { co_return; }
    QCoro::Task<void> adjustTargetEquipmentProfile(bool, std::shared_ptr<UserEquipmentProfile>,
                                                   std::shared_ptr<Workout>) override {
        co_return;
    }
    QCoro::Task<void> adjustTargetMusclesInWorkout(std::vector<SplitCategory>, std::shared_ptr<Workout>) override {
        co_return;
    }
    void toggle(AssistantMode mode, WorkoutModificationRequest request) override {
        modes.push_back(mode);
        requests.push_back(std::move(request));
    }
    bool open = true;
    std::vector<AssistantMode> modes;
    std::vector<WorkoutModificationRequest> requests;
};

class BusyFlag : public CoachBusyProtocol {
public:
    bool isWorking() const override { return working; }
    void set(bool busy) {
        working = busy;
        Q_EMIT coachStateChanged();
    }
    bool working = false;
};

TEST_F(CardStack, TheEditSheetsTextBoxSendsToTheCoachAndFollowsItsBusyState) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    auto w = workoutWith({e});
    ReadyCoach coach;
    BusyFlag busy;
    unregisterWorkoutPages(pages);
    WorkoutPageServices services = pageServices();
    services.coach = &coach;
    services.coachBusy = &busy;
    registerWorkoutPages(pages, services);
    StackRouter *stack = workoutStack();
    ASSERT_TRUE(stack);
    runDetached(
        [target = QPointer<StackRouter>(stack), w]() -> QCoro::Task<void> {
            if (!target) co_return;
            router::RouteValue route = router::makeRoute(router::WorkoutEditRouteArgs{.workout = w});
            co_await target->push(std::move(route));
        },
        QStringLiteral("test push WorkoutEditRoute"));
    ASSERT_TRUE(settle([&] { return stack->top() && stack->top()->name() == QLatin1String("WorkoutEditRoute"); }));
    const auto &props = stack->top()->page().properties;
    auto *edit = qobject_cast<WorkoutEditCubit *>(props.value("cubit").value<QObject *>());
    auto *box = qobject_cast<AiTextBoxCubit *>(props.value("textBox").value<QObject *>());
    ASSERT_TRUE(edit && box);
    EXPECT_TRUE(edit->instructionsEnabled());
    // The four example instructions; no recorder here, so no microphone.
    EXPECT_EQ(box->exampleHints(), edit->exampleHints());
    EXPECT_EQ(box->exampleHints().size(), 4);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_NE(box->rightSlot(), QStringLiteral("microphone"));

    busy.set(true);
    EXPECT_TRUE(box->isWorking());
    busy.set(false);
    EXPECT_FALSE(box->isWorking());

    box->setText(QStringLiteral("Make this workout longer"));
    box->submit(box->text());
    ASSERT_EQ(coach.requests.size(), 1u);
    EXPECT_EQ(coach.modes[0], AssistantMode::workoutModification);
    EXPECT_EQ(coach.requests[0].instructions, QStringLiteral("Make this workout longer"));
    EXPECT_FALSE(coach.requests[0].isAudio);
    EXPECT_EQ(coach.requests[0].workout, w);

    // A coach that cannot open: the holder refuses what the box sends.
    coach.open = false;
    edit->refresh();
    EXPECT_FALSE(edit->instructionsEnabled());
    box->submit(QStringLiteral("Add a superset"));
    EXPECT_EQ(coach.requests.size(), 1u);

    // The box goes with the sheet.
    QPointer<AiTextBoxCubit> gone(box);
    stack->pop();
    ASSERT_TRUE(settle([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !gone;
    }));
}

// --- The holder's computed values ---

struct AreaCase {
    const char *name;
    ExerciseCounterType counterType;
    double screenHeight;
    double height;
};
void PrintTo(const AreaCase &c, std::ostream *os) { *os << c.name; }

class CardArea : public CardStack, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(CardArea, IsTallerForThreeFields) {
    const auto &c = GetParam();
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    e->exerciseCounterType = c.counterType;
    workoutWith({e});
    openPage(e);
    SetCardStackCubit::Services s;
    SetCardStackCubit holder(s, *page);
    EXPECT_DOUBLE_EQ(holder.cardAreaHeight(c.screenHeight), c.height);
}

const AreaCase kAreas[] = {
    {"TwoFieldsSmallScreen", ExerciseCounterType::reps_and_weight, 600, 170},
    {"TwoFieldsTallScreen", ExerciseCounterType::reps_and_weight, 844, 211},
    {"ThreeFieldsSmallScreen", ExerciseCounterType::time_and_distance_and_incline, 600, 195},
    {"ThreeFieldsTallScreen", ExerciseCounterType::time_and_distance_and_incline, 844, 844 / 3.5},
};
INSTANTIATE_TEST_SUITE_P(Table, CardArea, ::testing::ValuesIn(kAreas),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CardStack, MarkersAndCardsFollowTheSetsMarks) {
    // A logged warm-up, a logged set with a record, a new set, an open set.
    auto e = exerciseWith(QStringLiteral("bench"), 3, 1, 1);
    e->warmupSets()[0]->setLogged = true;
    e->workingSets()[0]->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}});
    e->workingSets()[1]->isNewSet = true;
    workoutWith({e});
    openPage(e);
    SetCardStackCubit::Services s;
    SetCardStackCubit holder(s, *page);
    const auto &m = holder.markers()->markers();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].content, QStringLiteral("logged"));
    EXPECT_EQ(m[0].fill, QColor(0xFF, 0xAB, 0x40));
    EXPECT_EQ(m[1].content, QStringLiteral("record"));
    EXPECT_EQ(m[1].fill, kRecordSetColor());
    EXPECT_EQ(m[2].content, QStringLiteral("number"));
    EXPECT_EQ(m[2].number, QStringLiteral("2"));
    EXPECT_TRUE(m[2].shimmer);
    EXPECT_TRUE(m[2].isTop) << "the first open set is on top";
    EXPECT_FALSE(m[3].isTop);
    // The shimmer runs once: its end clears the set's mark.
    holder.markerShimmerDone(2);
    EXPECT_FALSE(e->workingSets()[1]->isNewSet);
    EXPECT_FALSE(holder.markers()->markers()[2].shimmer);

    // Titles, colours and panels of the cards.
    EXPECT_EQ(holder.cardAt(0)->title(), QStringLiteral("Warmup 1"));
    EXPECT_EQ(holder.cardAt(2)->title(), QStringLiteral("Set 2"));
    EXPECT_EQ(holder.cardAt(4), nullptr);
    EXPECT_EQ(holder.cardAt(2)->cardColor(0, true), SetEntryColors::darkCard());
    EXPECT_EQ(holder.cardAt(2)->cardColor(1, true), QColor(0x00, 0x7A, 0xFF));
    EXPECT_EQ(holder.cardAt(1)->cardColor(0, true), QColor(0x00, 0x7A, 0xFF)) << "logged: blue at rest";
    EXPECT_EQ(holder.cardAt(1)->cardColor(0.5, false), SetEntryColors::darkCard());
    EXPECT_DOUBLE_EQ(SetCardCubit::logPanelOpacity(0.25, true), 0.5);
    EXPECT_DOUBLE_EQ(SetCardCubit::logPanelOpacity(0.7, true), 1.0);
    EXPECT_DOUBLE_EQ(SetCardCubit::logPanelOpacity(-0.3, true), 0.0);
    EXPECT_DOUBLE_EQ(SetCardCubit::deletePanelOpacity(-0.3, true), 0.6);
    EXPECT_DOUBLE_EQ(SetCardCubit::deletePanelOpacity(0.3, true), 0.0);
    EXPECT_DOUBLE_EQ(SetCardCubit::deletePanelOpacity(-0.3, false), 0.0);
    // A card is made once per set and kept.
    EXPECT_EQ(holder.cardAt(2), holder.cardAt(2));
    EXPECT_EQ(holder.cardsMade(), 3);
}

struct SideCase {
    const char *name;
    const char *kind;
    QPointF start;
    QPointF end;
    const char *side;
};
void PrintTo(const SideCase &c, std::ostream *os) { *os << c.name; }

class SwipeSide : public ::testing::TestWithParam<SideCase> {};

TEST_P(SwipeSide, IsReadFromTheMove) {
    const auto &c = GetParam();
    EXPECT_EQ(SetCardStackCubit::swipeSide(QString::fromLatin1(c.kind), c.start, c.end), QString::fromLatin1(c.side));
}

const SideCase kSides[] = {
    {"SwipeRight", "swipe", {60, 0}, {390, 0}, "right"},
    {"SwipeLeft", "swipe", {-60, 5}, {-390, 0}, "left"},
    {"CancelledFromTheLeftCountsLeft", "cancelSwipe", {-30, 0}, {0, 0}, "left"},
    {"CancelledFromTheRightCountsRight", "cancelSwipe", {30, 0}, {0, 0}, "right"},
    {"MostlyDown", "driven", {0, 0}, {10, 40}, "down"},
    {"EqualPartsAreHorizontal", "swipe", {0, 0}, {-20, 20}, "left"},
    {"UnswipeHasNoSide", "unswipe", {390, 0}, {0, 0}, ""},
};
INSTANTIATE_TEST_SUITE_P(Table, SwipeSide, ::testing::ValuesIn(kSides),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvella::test::set_card_stack_test
