// The Workout tab's screens in the running app, on the real services and a
// seeded local user (a plan on Monday and Thursday): the settings card's plan
// button opens the plan schedule in its side menu, where a card's tap selects
// its workout and closes the menu; the plus button under the list opens the
// add-exercises sheet, whose rows open the exercise picker over the tab, and
// "Done" appends the picks (or a new superset of them) to the workout and
// comes back to the list with the sheet gone; the superset editor's plus
// button opens the picker for its superset, and "Done" comes back to it; the
// schedule's plus button opens the coach's guided workout on a chosen day.

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_super_set.h"
#include "shell/root/app_root.h"
#include "navigation/route.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "core/async.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/model/onboarding_information.h"
#include "features/set_entry/cubit/workout_item_options_cubit.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "features/workout/cubit/workout_page_cubit/workout_content_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "features/workout/cubit/workout_plan_schedule/workout_card_content.h"
#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_cubit.h"
#include "l10n/translations.h"
#include "platform/device/share_sheet.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/user/user_service.h"
#include "services/workout_plan/workout_plan_service.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::workout_screens_in_the_app_test {
namespace {

// The share sheet of the road: it keeps what it is handed.
class SharedPictures : public ShareSheet {
public:
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        requests.push_back(std::move(request));
        co_return ShareResult{ShareResultStatus::success, QStringLiteral("target")};
    }
    std::vector<ShareRequest> requests;
};

class WorkoutScreensInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    const router::ActiveRoute *hub() const {
        for (int i = rootRouter()->depth() - 1; i >= 0; --i)
            if (rootRouter()->at(i)->name() == QLatin1String("TrainRoute")) return rootRouter()->at(i);
        return nullptr;
    }
    router::StackRouter *workoutStack() const { return hub()->childTabs()->tab(1)->childStack(); }
    QQuickItem *find(const QString &name) const { return ViewHarness::findIn(startup->window()->contentItem(), name); }
    QQuickItem *findWithin(const QString &within, const QString &name) const {
        QQuickItem *page = find(within);
        return page ? ViewHarness::findIn(page, name) : nullptr;
    }
    // Waits until the item is on screen and still, then taps its centre.
    void tap(const std::function<QQuickItem *()> &lookUp, int line) {
        QPointF last(-1, -1);
        int stillFor = 0;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem *it = lookUp();
            if (!it || !it->isVisible()) return false;
            const QPointF at = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
            stillFor = at == last ? stillFor + 1 : 0;
            last = at;
            if (stillFor < 10) spin(10);
            return stillFor >= 10 && at.x() >= 0 && at.y() >= 0 && at.x() < startup->window()->width() &&
                   at.y() < startup->window()->height();
        })) << "tap at line " << line << " found " << (lookUp() != nullptr) << " at " << last.x() << "," << last.y()
            << " visible " << (lookUp() && lookUp()->isVisible());
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, last.toPoint());
        QCoreApplication::processEvents();
    }
    void typeText(const char *text) {
        for (const char *c = text; *c; ++c) QTest::keyClick(startup->window(), *c);
        QCoreApplication::processEvents();
    }
    void shoot(const char *name) {
        spin(500);
        startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QString::fromLatin1(name)));
    }
    std::shared_ptr<WorkoutPlan> plan() const { return di::ServiceLocator::instance().get<WorkoutPlanService>()->workoutPlan(); }
    WorkoutContentCubit *content() const {
        return qobject_cast<WorkoutContentCubit *>(
            workoutStack()->top()->page().properties.value("content").value<QObject *>());
    }
    void openHub() {
        start();
        ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
        shutDown();
        start();
        ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
        ASSERT_TRUE(waitForSeededPlan(di::ServiceLocator::instance()));
        runDetached(
            [router = QPointer<router::StackRouter>(rootRouter())]() -> QCoro::Task<void> {
                if (!router) co_return;
                router::RouteValue route{QStringLiteral("TrainRoute"), nullptr, {}};
                co_await router->push(std::move(route));
            },
            QStringLiteral("test push TrainRoute"));
        ASSERT_TRUE(waitFor([&] { return hub() && find(QStringLiteral("workoutContentPage")); }));
        ASSERT_TRUE(waitFor([&] { return content() && content()->list() && content()->list()->hasWorkout(); }));
    }
    // One entry per workout item: the exercise's id, or "superset" and its members' ids.
    static QStringList itemIds(const Workout &workout) {
        QStringList ids;
        for (const auto &item : workout.workoutItems()) {
            if (auto e = std::dynamic_pointer_cast<WorkoutExercise>(item)) {
                ids << e->exerciseId;
            } else if (auto s = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) {
                QStringList members;
                for (const auto &m : s->exercises) members << m->exerciseId;
                ids << QStringLiteral("superset(") + members.join(QLatin1Char(',')) + QLatin1Char(')');
            }
        }
        return ids;
    }
    // From the list's plus button through the sheet's row (0: individual
    // exercises, 1: a superset) to the picker's
    // table for chest, narrowed by a search.
    void openPickerTable(int sheetRow) {
        QQuickItem *list = findWithin(QStringLiteral("workoutContentPage"), QStringLiteral("exerciseListView"));
        ASSERT_NE(list, nullptr);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        tap([&] { return find(QStringLiteral("addExercisesButton")); }, __LINE__);
        ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("addExercisesOptionsPage")) != nullptr; }));
        tap([&] { return findWithin(QStringLiteral("addExercisesOptionsPage"), QStringLiteral("actionSheetOptionArea_%1").arg(sheetRow)); },
            __LINE__);
        ASSERT_TRUE(waitFor([&] { return workoutStack()->top()->name() == QLatin1String("ExercisesRoute"); }));
        // A picker: its mode's heading shows.
        ASSERT_TRUE(waitFor([&] { return findWithin(QStringLiteral("exercisesContentPage"), QStringLiteral("exercisesHeading")); }));
        tap([&] { return findWithin(QStringLiteral("exercisesContentPage"), QStringLiteral("muscleButton:chest")); }, __LINE__);
        ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("exerciseTableContentPage")) != nullptr; }));
        tap([&] { return find(QStringLiteral("exerciseTableSearchInput")); }, __LINE__);
        find(QStringLiteral("exerciseTableSearchInput"))->forceActiveFocus();
        typeText("dumbbell");
    }
};

}  // namespace

TEST_F(WorkoutScreensInTheApp, ThePlanButtonOpensTheScheduleWhereACardSelectsItsWorkout) {
    ASSERT_NO_FATAL_FAILURE(openHub());
    const auto shownBefore = content()->list()->state().workout;
    tap([&] { return find(QStringLiteral("planButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top()->name() == QLatin1String("WorkoutPlanScheduleRoute"); }));
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("workoutPlanSchedulePage")) != nullptr; }));
    auto *schedule = qobject_cast<WorkoutPlanScheduleCubit *>(
        rootRouter()->top()->page().properties.value("cubit").value<QObject *>());
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(schedule->state().activeWorkoutDays, (QStringList{"Monday", "Thursday"}));
    // The card of a workout the tab does not show.
    WorkoutCardContent *other = nullptr;
    for (const auto &day : schedule->days()->days())
        for (WorkoutCardContent *card : day.cards)
            if (!other && card->workout() != shownBefore) other = card;
    ASSERT_NE(other, nullptr);
    const auto chosen = other->workout();
    const QString cardName = QStringLiteral("workoutCard_") + other->workoutId();
    ASSERT_TRUE(waitFor([&] { return find(cardName) != nullptr; }));
    shoot("plan_schedule_in_the_app.png");
    tap([&] { return findWithin(cardName, QStringLiteral("workoutCardName")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top()->name() == QLatin1String("TrainRoute"); }));
    EXPECT_EQ(plan()->currentWorkout(), chosen);
    ASSERT_TRUE(waitFor([&] { return content() && content()->list() && content()->list()->state().workout == chosen; }));
}

TEST_F(WorkoutScreensInTheApp, ThePlusButtonPicksIntoTheWorkoutAndIntoANewSuperSet) {
    ASSERT_NO_FATAL_FAILURE(openHub());
    const auto workout = content()->list()->state().workout;
    const QStringList before = itemIds(*workout);

    ASSERT_NO_FATAL_FAILURE(openPickerTable(0));
    const QStringList picks{"Dumbbell_Fly", "Dumbbell_Bench_Press"};
    for (const QString &id : picks) tap([&] { return find(QStringLiteral("exerciseRowButtonArea:") + id); }, __LINE__);
    shoot("picker_from_the_workout_tab.png");
    tap([&] { return find(QStringLiteral("selectedExercisesDone")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return workoutStack()->top()->name() == QLatin1String("WorkoutContentRoute"); }));
    EXPECT_EQ(itemIds(*workout), before + picks);
    // The sheet closed when the picker did.
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("addExercisesOptionsPage")) == nullptr; }));
    EXPECT_EQ(workoutStack()->depth(), 1);

    ASSERT_NO_FATAL_FAILURE(openPickerTable(1));
    for (const QString &id : picks) tap([&] { return find(QStringLiteral("exerciseRowButtonArea:") + id); }, __LINE__);
    tap([&] { return find(QStringLiteral("selectedExercisesDone")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return workoutStack()->top()->name() == QLatin1String("WorkoutContentRoute"); }));
    EXPECT_EQ(itemIds(*workout), before + picks + QStringList{"superset(Dumbbell_Fly,Dumbbell_Bench_Press)"});
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("addExercisesOptionsPage")) == nullptr; }));
    // The new cards are on the tab's list.
    const QString lastId = workout->workoutItems().back()->itemID;
    QQuickItem *list = findWithin(QStringLiteral("workoutContentPage"), QStringLiteral("exerciseListView"));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    EXPECT_TRUE(waitFor([&] { return find(QStringLiteral("workoutRow_") + lastId) != nullptr; }));

    // The superset's options lead to its editor, whose plus button opens the
    // picker for that superset; "Done" comes back to the editor.
    const auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(workout->workoutItems().back());
    ASSERT_TRUE(superSet);
    // The card's top, with its options button, below the hub's bar; the list
    // lays its new cards out over a few frames and may move on its own, so
    // the list is placed again until the button stays there.
    int inPlaceFor = 0;
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *button = findWithin(QStringLiteral("workoutRow_") + lastId, QStringLiteral("workoutItemOptions"));
        const qreal y = button ? button->mapToScene(QPointF(0, button->height() / 2)).y() : -1;
        if (button && y > 150 && y < startup->window()->height() - 150) {
            spin(50);
            return ++inPlaceFor >= 20;
        }
        inPlaceFor = 0;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, int(workout->workoutItems().size()) - 1),
                                  Q_ARG(int, 0 /* at the top */));
        list->setProperty("contentY", list->property("contentY").toDouble() - 250);
        spin(200);
        return false;
    }));
    tap([&] { return findWithin(QStringLiteral("workoutRow_") + lastId, QStringLiteral("workoutItemOptions")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return workoutStack()->top()->name() == QLatin1String("WorkoutItemOptionsRoute"); }));
    auto *options = qobject_cast<WorkoutItemOptionsCubit *>(
        workoutStack()->top()->page().properties.value("cubit").value<QObject *>());
    ASSERT_NE(options, nullptr);
    const int editRow = int(options->optionKeys().indexOf(QStringLiteral("edit_super_set")));
    ASSERT_GE(editRow, 0);
    tap([&] { return find(QStringLiteral("actionSheetOptionArea_%1").arg(editRow)); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return workoutStack()->top()->name() == QLatin1String("EditSuperSetExercisesRoute"); }));
    QQuickItem *members = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (members = findWithin(QStringLiteral("editSuperSetExercisesPage"), QStringLiteral("exerciseListView")));
    }));
    spin(500);
    QMetaObject::invokeMethod(members, "positionViewAtEnd");
    shoot("superset_editor.png");
    tap([&] { return findWithin(QStringLiteral("editSuperSetExercisesPage"), QStringLiteral("addExercisesButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return workoutStack()->top()->name() == QLatin1String("ExercisesRoute"); }));
    tap([&] { return findWithin(QStringLiteral("exercisesContentPage"), QStringLiteral("muscleButton:chest")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("exerciseTableContentPage")) != nullptr; }));
    tap([&] { return find(QStringLiteral("exerciseTableSearchInput")); }, __LINE__);
    find(QStringLiteral("exerciseTableSearchInput"))->forceActiveFocus();
    typeText("dumbbell");
    tap([&] { return find(QStringLiteral("exerciseRowButtonArea:Incline_Dumbbell_Press")); }, __LINE__);
    tap([&] { return find(QStringLiteral("selectedExercisesDone")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return workoutStack()->top()->name() == QLatin1String("EditSuperSetExercisesRoute"); }));
    EXPECT_EQ(itemIds(*workout).back(), QStringLiteral("superset(Dumbbell_Fly,Dumbbell_Bench_Press,Incline_Dumbbell_Press)"));
    shoot("superset_editor_after_the_picker.png");
}

// The schedule's plus button: the automatic row asks the day, then the
// sheets close and the coach's guided questions for a workout on Wednesday
// open over the schedule (the guided flow itself: guided_flows_in_the_app_test).
TEST_F(WorkoutScreensInTheApp, TheSchedulesAutomaticRowOpensTheCoachsGuidedWorkoutOnAChosenDay) {
    ASSERT_NO_FATAL_FAILURE(openHub());
    ASSERT_FALSE(plan()->settings.targetMuscles.empty());
    ASSERT_TRUE(plan()->returnWorkoutList(3).empty());
    tap([&] { return find(QStringLiteral("planButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("workoutPlanSchedulePage")) != nullptr; }));
    tap([&] { return find(QStringLiteral("scheduleAddButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("addWorkoutOptionsPage")) != nullptr; }));
    tap([&] { return findWithin(QStringLiteral("addWorkoutOptionsPage"), QStringLiteral("actionSheetOptionArea_0")); },
        __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("chooseWorkoutDayOptionsPage")) != nullptr; }));
    // The week starts on Monday: Wednesday is the third row.
    tap([&] { return findWithin(QStringLiteral("chooseWorkoutDayOptionsPage"), QStringLiteral("actionSheetOptionArea_2")); },
        __LINE__);
    AssistantCubit &coach = *startup->root()->assistantCubit();
    ASSERT_TRUE(waitFor([&] { return coach.state().isActive() && coach.state().mode == AssistantMode::guidedWorkout; }, 20000));
    ASSERT_TRUE(coach.state().onboardingInformation);
    EXPECT_EQ(coach.state().onboardingInformation->targetWorkoutDay, WeekDay::wednesday);
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top()->name() == QLatin1String("WorkoutPlanScheduleRoute"); }, 20000));
    EXPECT_TRUE(coach.state().isActive()) << "the sheets' closing leaves the coach open";
    EXPECT_TRUE(plan()->returnWorkoutList(3).empty()) << "the coach makes the workout once it has its answers";
    shoot("automatic_workout_asks_the_coach.png");
}

// The road of one workout: start it on the Workout tab, open a card's set
// entry, type a field's value on the workout keyboard and log the set, see
// the rest card run, finish through the chrome's stop button and the finish
// sheet, and find the session on the history tab, also after a restart.
TEST_F(WorkoutScreensInTheApp, TheRoadOfOneWorkoutFromStartToTheHistory) {
    auto sheet = std::make_shared<SharedPictures>();
    options.overrides = [sheet](di::ServiceLocator &locator) { locator.registerOverride<ShareSheet>(sheet); };
    ASSERT_NO_FATAL_FAILURE(openHub());
    const auto workout = content()->list()->state().workout;
    const QString workoutName = workout->name.value_or(QString());
    ASSERT_FALSE(workoutName.isEmpty());
    auto first = std::dynamic_pointer_cast<WorkoutExercise>(workout->workoutItems().front());
    ASSERT_TRUE(first && !first->workingSets().empty());
    WorkoutSessionCubit *session = startup->root()->workoutSessionCubit();

    tap([&] { return find(QStringLiteral("startWorkoutButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return session->active() != nullptr; }));
    const QString rowName = QStringLiteral("workoutRow_") + first->itemID;
    tap([&] { return findWithin(rowName, QStringLiteral("workoutItemTapArea")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return workoutStack()->top()->name() == QLatin1String("SetEntryRoute"); }));

    // The reps field of the shown card: the keyboard opens, "5" replaces the
    // value, and the log button logs the set.
    // The field on the top card (the cards behind it peek out below).
    QQuickItem *reps = nullptr;
    ASSERT_TRUE(waitFor([&] {
        reps = nullptr;
        double top = 1e9;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (!at->isVisible()) return;
            if (at->objectName() == QLatin1String("setFieldView")) {
                QQuickItem *label = ViewHarness::findIn(at, QStringLiteral("setFieldLabel"));
                const QPointF p = at->mapToScene(QPointF(at->width() / 2, at->height() / 2));
                if (label && label->property("text").toString().contains(QStringLiteral("Reps"), Qt::CaseInsensitive) &&
                    p.x() > 0 && p.x() < startup->window()->width() && p.y() < top) {
                    top = p.y();
                    reps = ViewHarness::findIn(at, QStringLiteral("setFieldValue"));
                }
                return;
            }
            for (QQuickItem *child : at->childItems()) walk(child);
        };
        if (QQuickItem *topCard = find(QStringLiteral("topCard"))) walk(topCard);
        return reps != nullptr;
    }));
    shoot("road_set_entry.png");
    tap([&] { return reps; }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return startup->root()->workoutKeyboardCubit()->isOpen(); }));
    tap([&] { return find(QStringLiteral("padKey4")); }, __LINE__);   // "5"
    shoot("road_keyboard.png");
    tap([&] { return find(QStringLiteral("closeKey")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return !startup->root()->workoutKeyboardCubit()->isOpen(); }));
    tap([&] { return find(QStringLiteral("logSetTapArea")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return session->active() && session->active()->hasLoggedAnySet; }));
    EXPECT_EQ(first->workingSets().front()->reps, 5);
    // The rest card runs.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *card = find(QStringLiteral("restCard"));
        return card && card->isVisible() && card->opacity() > 0 && !find(QStringLiteral("restTimeLeft"))->property("text").toString().isEmpty();
    }));
    shoot("road_rest.png");

    // Back on the list, the chrome's stop button asks, and the sheet's finish
    // button finishes.
    tap([&] { return find(QStringLiteral("defaultLeftButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return workoutStack()->top()->name() == QLatin1String("WorkoutContentRoute"); }));
    tap([&] { return find(QStringLiteral("stopWorkoutSessionButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("completeWorkoutConfirmationPage")) != nullptr; }));
    tap([&] { return find(QStringLiteral("finishButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return session->active() == nullptr; }, 30000));

    // The workout earned its XP: the coach's workout-completed view shows
    // the XP section with its share chip, and the user document holds it.
    const auto shown = [&](const char *name) {
        QQuickItem *item = find(QString::fromLatin1(name));
        return item && item->isVisible();
    };
    ASSERT_TRUE(waitFor([&] { return shown("workoutCompletedView"); }, 30000));
    ASSERT_TRUE(waitFor([&] { return shown("xpSection") && shown("shareAchievementChip"); }, 30000));
    // The first workout unlocks its badge (a time badge too, before 8:00 or from 21:00): the
    // overlay comes 2.5 s after the result, and its button goes through the badges and closes it.
    ASSERT_TRUE(waitFor([&] { return shown("badgeUnlockOverlay"); }, 15000));
    shoot("road_badge_unlocked.png");
    for (int badge = 0; badge < 4 && shown("badgeUnlockOverlay"); ++badge) {
        tap([&] { return find(QStringLiteral("badgeButtonArea")); }, __LINE__);
        spin(300);
    }
    ASSERT_TRUE(waitFor([&] { return !shown("badgeUnlockOverlay"); }));
    shoot("road_workout_completed.png");
    const auto gamification = di::ServiceLocator::instance().get<GamificationServiceProtocol>();
    ASSERT_TRUE(gamification->latestWorkoutResult());
    const int earned = gamification->latestWorkoutResult()->xpGained;
    EXPECT_GT(earned, 0);
    const auto userXp = [] { return di::ServiceLocator::instance().get<UserService>()->currentUser()->korvella->totalXp; };
    EXPECT_EQ(userXp(), earned);
    // The XP card counts up to the result's XP under its rank, the breakdown
    // lists where the XP came from, and the share chip shares the card.
    const GamificationResult result = *gamification->latestWorkoutResult();
    const auto textOf = [&](const char *name) {
        QQuickItem *item = find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QString();
    };
    ASSERT_TRUE(waitFor([&] { return textOf("xpCardCount") == QStringLiteral("+") + QString::number(earned); }));
    EXPECT_EQ(textOf("xpCardTotal"), QString::number(result.totalXp) + QStringLiteral(" XP"));
    EXPECT_EQ(textOf("xpCardCurrentRank"), Translations().rankRookie().toUpper());
    EXPECT_EQ(textOf("xpCardNextRank"), Translations().rankGrinder().toUpper());
    ASSERT_TRUE(waitFor([&] { return shown("xpBreakdownRow0") && find(QStringLiteral("xpBreakdownRow0"))->opacity() == 1.0; }));
    EXPECT_EQ(findWithin(QStringLiteral("xpBreakdownRow0"), QStringLiteral("xpBreakdownLabel"))->property("text").toString(),
              Translations().xpWorkoutCompleted());
    EXPECT_EQ(findWithin(QStringLiteral("xpBreakdownRow0"), QStringLiteral("xpBreakdownXp"))->property("text").toString(),
              QStringLiteral("+") + QString::number(result.baseXp));
    EXPECT_EQ(textOf("xpBreakdownTotal"), QStringLiteral("+") + QString::number(earned) + QStringLiteral(" XP"));
    shoot("road_workout_completed_xp.png");
    tap([&] { return find(QStringLiteral("shareAchievementChip")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return !sheet->requests.empty(); }));
    ASSERT_EQ(sheet->requests.front().files.size(), 1);
    const QImage shared(sheet->requests.front().files.front());
    ASSERT_FALSE(shared.isNull());
    const QQuickItem *frame = find(QStringLiteral("xpCardFrame"));
    EXPECT_GT(frame->height(), 300);
    // The card itself, at the capture's pixel ratio: its shape, and drawn (the middle is not empty).
    EXPECT_NEAR(double(shared.width()) / shared.height(), frame->width() / frame->height(), 0.02);
    EXPECT_GE(shared.height(), frame->height() - 1);
    EXPECT_GT(qAlpha(shared.pixel(shared.width() / 2, shared.height() / 2)), 0);
    // Scrolled to its end, the view's last texts lie above Continue, none
    // under it.
    {
        QQuickItem *column = find(QStringLiteral("inputColumn"));
        QQuickItem *next = find(QStringLiteral("inputNextButton"));
        ASSERT_TRUE(column && next);
        ASSERT_TRUE(waitFor([&] { return next->isEnabled() && next->opacity() == 1.0; }));
        column->setProperty("contentY", column->property("contentHeight").toDouble() - column->height());
        spin(300);
        const QQuickItem *last = find(QStringLiteral("shareAllDescription"));
        ASSERT_TRUE(last && last->isVisible());
        const double lastBottom = last->mapToScene(QPointF(0, last->height())).y();
        EXPECT_LE(lastBottom, next->mapToScene(QPointF(0, 0)).y()) << "the view's end lies under Continue";
        shoot("road_workout_completed_end.png");
    }
    tap([&] { return find(QStringLiteral("inputNextButton")); }, __LINE__);
    ASSERT_TRUE(waitFor([&] { return !shown("workoutCompletedView"); }));
    // Next leads to the achievements page (the journeys leave it by the
    // chrome's button); here it goes back to the hub under it.
    ASSERT_TRUE(waitFor([&] { return shown("achievementsPage"); }, 30000));
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("AchievementsRoute"); }));
    spin(500);
    ASSERT_TRUE(rootRouter()->pop());
    ASSERT_TRUE(waitFor([&] { return !shown("achievementsPage"); }));

    const auto listed = [&] {
        QQuickItem *name = findWithin(QStringLiteral("recentWorkoutCard"), QStringLiteral("cardWorkoutName"));
        return name && name->isVisible() && name->property("text").toString() == workoutName;
    };
    ASSERT_TRUE(waitFor([&] { return hub() && hub()->childTabs(); }));
    tap([&] { return find(QStringLiteral("sectionTab_0")); }, __LINE__);
    ASSERT_TRUE(waitFor(listed, 30000));
    shoot("road_history.png");

    // A restart on the same folder still lists it.
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("HomeRoute"); }));
    ASSERT_TRUE(waitForSeededPlan(di::ServiceLocator::instance()));
    EXPECT_EQ(userXp(), earned);  // the XP came back with the user document
    runDetached(
        [router = QPointer<router::StackRouter>(rootRouter())]() -> QCoro::Task<void> {
            if (!router) co_return;
            router::RouteValue route{QStringLiteral("TrainRoute"), nullptr, {}};
            co_await router->push(std::move(route));
        },
        QStringLiteral("test push TrainRoute"));
    ASSERT_TRUE(waitFor([&] { return hub() && find(QStringLiteral("workoutContentPage")); }));
    tap([&] { return find(QStringLiteral("sectionTab_0")); }, __LINE__);
    ASSERT_TRUE(waitFor(listed, 30000));
}

}  // namespace korvella::test::workout_screens_in_the_app_test
