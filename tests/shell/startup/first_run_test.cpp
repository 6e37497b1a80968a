// Start-up as a person meets it on their own machine: the tracking question
// inside the root window, answered by a press and asked once; a workout left
// running, brought back to the train hub with its clock going under an open
// question.

#include "shell/frame/custom_material_app.h"
#include "shell/frame/permission_prompt_controller.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "shell/chrome/navigation_cubit.h"
#include "shell/root/app_root.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "l10n/translations.h"
#include "support/seed_local_user.h"
#include "platform/apple/tracking_permission.h"
#include "platform/device/documents_folder.h"
#include "shell/registry/service_locator.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/workout_plan_service.h"

#include <QDirIterator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace korvella;

namespace {

class FirstRun : public test::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        options.askTracking = nullptr;  // the question in the root window
    }

    PermissionPromptController &prompt() const { return *startup->root()->frame()->permissionPrompt(); }
    QQuickItem *rootItem(const char *name) const {
        return startup->window()->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
    bool waitFor(const std::function<bool()> &condition, int ms = 10000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    // Waits for the question's card to be fully shown, then presses `button`
    // with the mouse, as a person does.
    void pressOnQuestion(const char *button) {
        QQuickItem *card = rootItem("permissionPromptCard");
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(waitFor([&] { return card->opacity() == 1.0; }));
        QQuickItem *item = rootItem(button);
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    // The name of the root router's top route.
    QString rootRoute() const {
        const router::ActiveRoute *top = startup->root()->rootHost()->router()->top();
        return top ? top->name() : QString();
    }
    // The pill on the chrome shows the session's clock, and it goes on.
    void expectThePillsClockRuns() {
        ASSERT_TRUE(waitFor([&] { return rootItem("workoutPillText") != nullptr; }));
        QQuickItem *pillText = rootItem("workoutPillText");
        ASSERT_TRUE(waitFor([&] { return !pillText->property("text").toString().isEmpty(); }));
        const QString before = pillText->property("text").toString();
        EXPECT_TRUE(waitFor([&] { return pillText->property("text").toString() != before; }, 5000))
            << before.toStdString();
    }
    TrackingStatus storedAnswer() const {
        return StoredTrackingPermission(QDir(options.dataDir).filePath(QString::fromLatin1(kTrackingPermissionFileName)), {})
            .status();
    }
};

struct AnswerCase {
    const char *name;
    const char *button;
    TrackingStatus stored;
};

TEST_F(FirstRun, TheTrackingQuestionIsAnsweredInTheRootWindowAndAskedOnce) {
    for (const AnswerCase c : {AnswerCase{"allow", "permissionPromptAllowButton", TrackingStatus::authorized},
                               AnswerCase{"deny", "permissionPromptDenyButton", TrackingStatus::denied}}) {
        SCOPED_TRACE(c.name);
        options.dataDir = dir.filePath(QString::fromLatin1(c.name));
        log.clear();
        start();
        ASSERT_TRUE(waitFor([&] { return prompt().active(); }));
        // Inside the app's own window, with the catalogue's texts.
        QQuickItem *title = rootItem("permissionPromptTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->property("text").toString(), Translations().tracking_permission_title());
        EXPECT_EQ(QGuiApplication::topLevelWindows().size(), 1);

        pressOnQuestion(c.button);
        waitForPostFrame();
        ASSERT_NE(startup->window(), nullptr);
        EXPECT_FALSE(prompt().active());
        EXPECT_TRUE(logged(QStringLiteral("📱 App Tracking Transparency permission requested")));
        EXPECT_EQ(storedAnswer(), c.stored);

        // The next start on the same folder does not ask.
        shutDown();
        start();
        QSignalSpy shown(&prompt(), &PermissionPromptController::activeChanged);
        waitForPostFrame();
        EXPECT_EQ(shown.count(), 0);
        EXPECT_EQ(storedAnswer(), c.stored);
        shutDown();
    }
}

// The first run of a local user: a plan of the registered generator and a
// workout of its first week, started.
void startAWorkout(AppRoot &root) {
    const std::shared_ptr<WorkoutPlan> plan = test::seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance());
    ASSERT_NE(plan, nullptr);
    ASSERT_FALSE(plan->schedule.empty());
    std::shared_ptr<Workout> workout;
    for (int day = 0; day < 7 && !workout; ++day) {
        const auto planDay = plan->schedule.front()->returnWorkoutPlanDay(day);
        if (planDay && !planDay->workouts().empty()) workout = planDay->workouts().front();
    }
    ASSERT_NE(workout, nullptr);
    root.workoutSessionCubit()->startWorkoutSession(workout, plan);
}

TEST_F(FirstRun, ARecoveredWorkoutReachesTheTrainHubAndItsClockRunsUnderAnOpenQuestion) {
    start();
    ASSERT_TRUE(waitFor([&] { return prompt().active(); }));
    startAWorkout(*startup->root());
    ASSERT_TRUE(waitFor([&] {
        return logged(QStringLiteral("[DataService.savePartialActiveWorkoutSessionText] Partial workout session saved"));
    }));
    ASSERT_TRUE(startup->root()->workoutSessionCubit()->isActive());

    ASSERT_TRUE(prompt().active());
    expectThePillsClockRuns();

    // The app ends with the question open: it is not answered, so it comes again.
    shutDown();
    log.clear();
    start();
    ASSERT_TRUE(waitFor([&] { return logged(QStringLiteral("Workout session successfully recovered from partial state")); }));
    ASSERT_TRUE(waitFor([&] { return rootRoute() == QLatin1String("TrainRoute"); })) << rootRoute().toStdString();
    // The hub opens on its Workout tab.
    EXPECT_TRUE(waitFor([&] {
        return startup->root()->navigationCubit()->state().currentPath == QLatin1String("/train-route/workout-route");
    })) << startup->root()->navigationCubit()->state().currentPath.toStdString();
    EXPECT_TRUE(startup->root()->workoutSessionCubit()->isActive());
    ASSERT_TRUE(waitFor([&] { return prompt().active(); }));
    expectThePillsClockRuns();
    pressOnQuestion("permissionPromptDenyButton");
    waitForPostFrame();
    EXPECT_EQ(storedAnswer(), TrackingStatus::denied);
    // The train hub stays on top of the root router.
    EXPECT_EQ(rootRoute(), QStringLiteral("TrainRoute"));
}

// After a sign-up, a workout and a picture, nothing in the data folder can be
// read by another account of the machine: files, the stores' side files and
// folders alike.
TEST_F(FirstRun, EveryFileAndFolderOfTheDataFolderIsTheOwnersAlone) {
    start();
    ASSERT_TRUE(waitFor([&] { return prompt().active(); }));
    startAWorkout(*startup->root());  // signs up, then logs the workout's progress
    ASSERT_TRUE(waitFor([&] {
        return logged(QStringLiteral("[DataService.savePartialActiveWorkoutSessionText] Partial workout session saved"));
    }));
    const QString photos = di::ServiceLocator::instance().get<DocumentsFolder>()->progressPhotosPath();
    ASSERT_TRUE(QDir().mkpath(photos));
    QFile photo(QDir(photos).filePath(QStringLiteral("front.jpg")));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("jpeg");
    photo.close();
    pressOnQuestion("permissionPromptAllowButton");
    waitForPostFrame();

    QStringList shared;
    int seen = 0;
    QDirIterator it(options.dataDir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++seen;
        const QFileInfo info(path);
        if (info.isSymLink()) continue;
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        if (info.permissions() & others) shared << QDir(options.dataDir).relativeFilePath(path);
    }
    EXPECT_GT(seen, 5);
    EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
