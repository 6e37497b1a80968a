#include "features/assistant/view/coach_in_the_app.h"

#include "domain/workout_plan/workout_plan.h"
#include "shell/router/router_hosts.h"
#include "core/async.h"
#include "features/assistant/model/onboarding_information.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"
#include "services/workout_plan/workout_plan_service.h"

// The coach's guided flows in the running app on a seeded data folder: the
// add-workout sheet's automatic row opens the guided workout (the muscle
// question and its sheet, the length question over the clock face), and the
// plans list's plus button opens the guided workout plan (buttons, back and
// Next, the reminder question and its time dialog, the ring while the plan
// is built).
namespace guided_flows_in_the_app_test {

using namespace korvella;
using test::CoachPageInTheApp;
using test::ViewHarness;

class GuidedFlowsInTheApp : public CoachPageInTheApp {
protected:
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QQuickItem *within(const char *page, const char *name) const {
        QQuickItem *p = item(page);
        return p ? ViewHarness::findIn(p, QString::fromLatin1(name)) : nullptr;
    }
    // Waits until the item is on screen, enabled and still, then taps its centre.
    void tapStill(const std::function<QQuickItem *()> &lookUp, const char *what) {
        QPointF last(-1, -1);
        int stillFor = 0;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem *it = lookUp();
            if (!it || !it->isVisible() || !it->isEnabled()) return false;
            const QPointF at = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
            stillFor = at == last ? stillFor + 1 : 0;
            last = at;
            if (stillFor < 10) spin(10);
            return stillFor >= 10 && at.x() >= 0 && at.y() >= 0 && at.x() < startup->window()->width() &&
                   at.y() < startup->window()->height();
        }, 30000)) << "tap " << what;
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, last.toPoint());
        QCoreApplication::processEvents();
    }
    void tapStill(const char *name) {
        tapStill([&] { return item(name); }, name);
    }
    // The input feed's view of the current input, once it has come in.
    QQuickItem *input(const char *name) const {
        QQuickItem *feed = item("inputFeed");
        QQuickItem *found = feed ? ViewHarness::findIn(feed, QString::fromLatin1(name)) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }
    // Taps a control of the current input once the input has settled in.
    void tapInput(const char *name) {
        ASSERT_TRUE(waitFor([&] {
            const AssistantState &s = coach().state();
            return s.isActive() && !s.inputTransitioning && !s.inputStream.empty();
        })) << "the input settles before " << name;
        spin(700);  // the feed's fade and distortion
        tapStill([&] { return input(name); }, name);
    }
    void push(const char *route) {
        runDetached(
            [router = QPointer<router::StackRouter>(rootRouter()), name = QString::fromLatin1(route)]() -> QCoro::Task<void> {
                if (!router) co_return;
                router::RouteValue value{name, nullptr, {}};
                co_await router->push(std::move(value));
            },
            QStringLiteral("test push"));
    }
    int inputIndex() const { return coach().state().currentInputIndex; }
    // The back button slides in from beyond the leading edge of its clipped corner.
    bool backShown() const {
        QQuickItem *back = item("inputBackButton");
        return back && back->isEnabled() && back->x() >= 0;
    }
    std::shared_ptr<WorkoutPlan> plan() const {
        return di::ServiceLocator::instance().get<WorkoutPlanService>()->workoutPlan();
    }
    void shot(const char *name) {
        spin(400);
        startup->window()->grabWindow().save(QDir(test::screenshotDir()).filePath(QString::fromLatin1(name) + ".png"));
    }
};

TEST_F(GuidedFlowsInTheApp, TheAutomaticRowOpensTheGuidedWorkoutWithItsMuscleSheetAndClockFace) {
    ASSERT_NO_FATAL_FAILURE(startSeeded());
    ASSERT_TRUE(test::waitForSeededPlan(di::ServiceLocator::instance()));
    ASSERT_TRUE(plan()->returnWorkoutList(3).empty()) << "nothing on Wednesday yet";
    push("TrainRoute");
    ASSERT_NO_FATAL_FAILURE(tapStill("planButton"));
    ASSERT_NO_FATAL_FAILURE(tapStill("scheduleAddButton"));
    ASSERT_NO_FATAL_FAILURE(tapStill([&] { return within("addWorkoutOptionsPage", "actionSheetOptionArea_0"); }, "automatic"));
    // The week starts on Monday: Wednesday is the third row.
    ASSERT_NO_FATAL_FAILURE(
        tapStill([&] { return within("chooseWorkoutDayOptionsPage", "actionSheetOptionArea_2"); }, "Wednesday"));

    // The coach asks for the workout, the sheets gone.
    ASSERT_TRUE(waitFor([&] {
        return coach().state().isActive() && coach().state().mode == AssistantMode::guidedWorkout;
    })) << "mode " << int(coach().state().mode);
    ASSERT_TRUE(coach().state().onboardingInformation);
    EXPECT_EQ(coach().state().onboardingInformation->targetWorkoutDay, WeekDay::wednesday);
    ASSERT_TRUE(waitFor([&] { return input("muscleSelectionView") != nullptr; }, 20000)) << "the muscle question";
    EXPECT_TRUE(waitFor([&] { return !item("addWorkoutOptionsPage") && !item("chooseWorkoutDayOptionsPage"); }))
        << "the sheets have gone";
    EXPECT_TRUE(coach().state().isActive()) << "and the coach stays open";
    EXPECT_FALSE(shown("inputNextButton")) << "no muscles chosen yet";

    // The sheet opens above the coach and its choice comes back.
    ASSERT_NO_FATAL_FAILURE(tapInput("muscleSummaryButton"));
    ASSERT_TRUE(waitFor([&] { return item("muscleSelectorPage") != nullptr; })) << "the muscle selector";
    EXPECT_TRUE(coach().state().isActive()) << "the coach stays open under the sheet";
    auto *selector = item("muscleSelectorPage")->property("cubit").value<MuscleSelectorCubit *>();
    ASSERT_TRUE(selector);
    selector->toggleMuscle(QStringLiteral("chest"));
    selector->toggleMuscle(QStringLiteral("triceps"));
    shot("guided_workout_muscle_sheet");
    ASSERT_NO_FATAL_FAILURE(tapStill("muscleSelectorSave"));
    ASSERT_TRUE(waitFor([&] { return item("muscleSelectorPage") == nullptr; })) << "the sheet closes on Save";
    ASSERT_TRUE(waitFor([&] {
        return coach().state().onboardingInformation->targetMuscles ==
               std::vector<SplitCategory>{SplitCategory::chest, SplitCategory::triceps};
    })) << "the choice is the coach's answer";
    QQuickItem *muscles = input("muscleSelectionView");
    ASSERT_TRUE(muscles);
    QObject *summary = muscles->property("model").value<QObject *>();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->property("muscleNames").toStringList(), (QStringList{"chest", "triceps"}));
    ASSERT_TRUE(waitFor([&] { return shown("inputNextButton"); })) << "Next for a chosen muscle";
    shot("guided_workout_muscles_chosen");

    // The length question over the clock face.
    ASSERT_NO_FATAL_FAILURE(tapStill("inputNextButton"));
    ASSERT_TRUE(waitFor([&] { return input("duration2") != nullptr; }, 20000)) << "the workout-length choices";
    QQuickItem *background = item("inputFeedBackground");
    ASSERT_TRUE(background);
    ASSERT_TRUE(waitFor([&] { return ViewHarness::findIn(background, QStringLiteral("animatedClockFace")) != nullptr; }))
        << "the clock face behind the question";
    EXPECT_EQ(coach().state().inputStream.back()->type, AssistantInput::workoutTime);
    shot("guided_workout_length_over_the_clock");
    ASSERT_NO_FATAL_FAILURE(tapInput("duration2"));
    ASSERT_TRUE(waitFor([&] { return coach().state().onboardingInformation->workoutDuration == 45; })) << "45 minutes";

    // The equipment, then the workout is made on Wednesday while the ring turns.
    ASSERT_NO_FATAL_FAILURE(tapInput("equipment0"));
    ASSERT_NO_FATAL_FAILURE(tapInput("confirmButton"));
    ASSERT_TRUE(waitFor([&] { return shown("inputLoadingRing"); }, 20000)) << "the ring while it is built";
    ASSERT_TRUE(waitFor([&] { return !plan()->returnWorkoutList(3).empty(); }, 30000)) << "a workout on Wednesday";
    ASSERT_TRUE(waitFor([&] { return !coach().state().isActive() && !coach().state().isLoading(); }, 20000));
}

TEST_F(GuidedFlowsInTheApp, ThePlansListsPlusOpensTheGuidedPlanWithItsReminderQuestionAndRing) {
    ASSERT_NO_FATAL_FAILURE(startSeeded());
    ASSERT_TRUE(test::waitForSeededPlan(di::ServiceLocator::instance()));
    const auto seeded = plan();
    push("WorkoutPlansRoute");
    ASSERT_NO_FATAL_FAILURE(tapStill("createWorkoutPlanButton"));
    ASSERT_TRUE(waitFor([&] {
        return coach().state().isActive() && coach().state().mode == AssistantMode::guidedWorkoutPlan;
    })) << "mode " << int(coach().state().mode);

    // Buttons: the level; back from the goal returns to it.
    ASSERT_NO_FATAL_FAILURE(tapInput("answerButton0"));
    ASSERT_TRUE(waitFor([&] { return inputIndex() == 1 && !coach().state().inputTransitioning; }))
        << "at " << inputIndex() << ", " << log.filter(QStringLiteral("refused")).join(u'|').toStdString();
    ASSERT_TRUE(waitFor([&] { return backShown(); })) << "back from the second question";
    ASSERT_NO_FATAL_FAILURE(tapStill("inputBackButton"));
    ASSERT_TRUE(waitFor([&] { return inputIndex() == 0 && !coach().state().inputTransitioning; }));
    ASSERT_TRUE(waitFor([&] { return !backShown(); })) << "no back on the first question";
    ASSERT_NO_FATAL_FAILURE(tapInput("answerButton1"));
    ASSERT_TRUE(waitFor([&] { return inputIndex() == 1 && !coach().state().inputTransitioning; }));
    EXPECT_EQ(coach().state().onboardingInformation->experienceLevel, ExperienceLevel::intermediate);
    ASSERT_NO_FATAL_FAILURE(tapInput("answerButton1"));  // the goal
    ASSERT_TRUE(waitFor([&] { return inputIndex() == 2 && !coach().state().inputTransitioning; }));
    ASSERT_NO_FATAL_FAILURE(tapInput("answerButton1"));  // a fixed plan: no injury question
    ASSERT_TRUE(waitFor([&] { return input("duration1") != nullptr; }, 20000));
    ASSERT_NO_FATAL_FAILURE(tapInput("duration1"));
    ASSERT_NO_FATAL_FAILURE(tapInput("equipment0"));
    ASSERT_NO_FATAL_FAILURE(tapInput("confirmButton"));
    // The days, with Next once one is chosen.
    ASSERT_TRUE(waitFor([&] { return coach().state().inputStream.back()->type == AssistantInput::workoutDays; }, 20000));
    ASSERT_NO_FATAL_FAILURE(tapInput("answerButton0"));
    ASSERT_NO_FATAL_FAILURE(tapInput("answerButton3"));
    ASSERT_NO_FATAL_FAILURE(tapStill("inputNextButton"));
    ASSERT_TRUE(waitFor([&] { return coach().state().inputStream.back()->type == AssistantInput::workoutTimeOfDay; }, 20000));
    ASSERT_NO_FATAL_FAILURE(tapInput("answerButton2"));  // the evening

    // The reminder question: the time of day answered, its dialog, Next.
    ASSERT_TRUE(waitFor([&] { return input("workoutReminderSelector") != nullptr; }, 20000)) << "the reminder question";
    QQuickItem *time = input("reminderTimeButton");
    ASSERT_TRUE(time);
    ASSERT_TRUE(waitFor([&] { return shown("inputNextButton"); })) << "Next after the first frame";
    QObject *reminder = input("workoutReminderSelector")->property("model").value<QObject *>();
    ASSERT_TRUE(reminder);
    const QString before = reminder->property("timeText").toString();
    EXPECT_FALSE(before.isEmpty());
    shot("guided_plan_reminder_question");
    ASSERT_NO_FATAL_FAILURE(tapInput("reminderTimeButton"));
    ASSERT_TRUE(waitFor([&] { return item("timeOfDayPickerSheet") != nullptr; })) << "the time dialog";
    EXPECT_TRUE(coach().state().isActive()) << "the coach stays open under the dialog";
    shot("guided_plan_time_dialog");
    ASSERT_NO_FATAL_FAILURE(tapStill("timeCancel"));
    ASSERT_TRUE(waitFor([&] { return item("timeOfDayPickerSheet") == nullptr; })) << "cancel closes the dialog";
    EXPECT_EQ(reminder->property("timeText").toString(), before) << "a cancel changes nothing";

    // Next: the plan is built under the ring, then home.
    ASSERT_NO_FATAL_FAILURE(tapStill("inputNextButton"));
    ASSERT_TRUE(waitFor([&] { return shown("inputLoadingRing"); }, 20000)) << "the ring while the plan builds";
    EXPECT_FALSE(item("onboardingLoadingAnimation")) << "the plan-building animation is the onboarding's";
    shot("guided_plan_ring");
    ASSERT_TRUE(waitFor([&] { return plan() && plan() != seeded; }, 30000)) << "a new plan";
    EXPECT_EQ(plan()->experienceLevel, ExperienceLevel::intermediate);
    ASSERT_TRUE(waitFor([&] { return !coach().state().isActive() && !coach().state().isLoading(); }, 20000));
}

}  // namespace guided_flows_in_the_app_test
