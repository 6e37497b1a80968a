#include "features/assistant/view/coach_in_the_app.h"

#include "classic_fakes.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/assistant/cubit/onboarding_flows.h"
#include "features/assistant/model/onboarding_information.h"
#include "features/assistant/view/feed/input/custom/lifters_pact_model.h"
#include "services/user/user_service.h"
#include "services/database/data_service_protocol.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/workout_plan_service.h"
#include "shell/router/router_hosts.h"

// The classic onboarding walked whole in the running app, as a person walks
// it: on an empty folder, the coach opened in its onboarding mode as the
// developer's --coach-mode does, every question answered by a tap, a typed
// name, a turn of a wheel or a ruler, a stroke on the pad; every screen's
// Next waited for and tapped. The 37 inputs of the longest order come once
// each and in order; Continue on the pact asks for an account, and the
// account made in the sign-up sheet completes the onboarding: the plan is
// stored and the tour opens. Apple Health is a fake that would grant (the
// card is skipped), the store review the desktop's, the plan generator's
// picks seeded.
namespace classic_onboarding_in_the_app_test {

using namespace korvella;
using test::CoachPageInTheApp;
using test::ViewHarness;
using I = AssistantInput;

class ClassicOnboardingInTheApp : public CoachPageInTheApp {
protected:
    void SetUp() override {
        CoachPageInTheApp::SetUp();
        health->grantedEarlier = true;
        health->recentWeight = TrackedValue::fromValueAndUnit(84, UnitKilograms::instance());
        options.overrides = [h = health](di::ServiceLocator &locator) {
            locator.registerOverride<HealthKitServiceProtocol>(h);
        };
    }

    QQuickItem *input(const char *name) const {
        QQuickItem *feed = item("inputFeed");
        QQuickItem *found = feed ? ViewHarness::findIn(feed, QString::fromLatin1(name)) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }
    AssistantInput shownInput() const {
        const auto &stream = coach().state().inputStream;
        return stream.empty() ? I::chat : stream.back()->type;
    }
    // The coach stands on an input: its item is in the feed and no change
    // is under way.
    bool settled() const {
        const AssistantState &st = coach().state();
        const int i = st.currentInputIndex;
        return st.isActive() && !st.inputTransitioning && !st.inputStream.empty() && i >= 0 &&
               std::size_t(i) < st.inputOrder.size() && st.inputStream.back()->type == st.inputOrder[std::size_t(i)];
    }
    std::string where() const {
        const AssistantState &st = coach().state();
        const int i = st.currentInputIndex;
        return std::string(toString(st.mode)) + (st.isActive() ? "" : " (closed)") + " at " + std::to_string(i) + " of " +
               std::to_string(st.inputOrder.size()) +
               (i >= 0 && std::size_t(i) < st.inputOrder.size() ? " (" + std::string(toString(st.inputOrder[std::size_t(i)])) + ")"
                                                                 : "") +
               ", showing " + (st.inputStream.empty() ? std::string("nothing") : std::string(toString(st.inputStream.back()->type))) +
               (st.inputTransitioning ? ", changing" : "") + (st.showNextButton ? ", Next" : "");
    }
    // The item's centre in the window, once it is shown, enabled, opaque
    // and still (no entrance or scroll moves it any more).
    bool stillAt(const std::function<QQuickItem *()> &lookUp, QPointF *at, int ms = 20000) {
        QPointF last(-1, -1);
        int stillFor = 0;
        const bool still = waitFor([&] {
            QQuickItem *it = lookUp();
            if (!it || !it->isVisible() || !it->isEnabled() || it->opacity() < 0.99) return false;
            const QPointF now = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
            stillFor = now == last ? stillFor + 1 : 0;
            last = now;
            if (stillFor < 10) spin(10);
            return stillFor >= 10 && now.x() >= 0 && now.y() >= 0 && now.x() < startup->window()->width() &&
                   now.y() < startup->window()->height();
        }, ms);
        *at = last;
        return still;
    }
    void tap(const std::function<QQuickItem *()> &lookUp, const std::string &what) {
        QPointF at;
        ASSERT_TRUE(stillAt(lookUp, &at)) << "tap " << what << ": " << where();
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, at.toPoint());
        QCoreApplication::processEvents();
    }
    // A control of the input on screen.
    void tapInput(const char *name) {
        tap([&] { return input(name); }, name);
    }
    // Next, once the screen shows it: by its own timers or by what was done.
    void tapNext() {
        ASSERT_TRUE(waitFor([&] { return coach().state().showNextButton; }, 20000)) << "Next: " << where();
        tap([&] { return item("inputNextButton"); }, "Next");
    }
    // A finger pressed at `from` and drawn to `to` (fractions of the item)
    // over `steps` moves a frame apart, then lifted.
    void stroke(QQuickItem *area, QPointF from, QPointF to, int steps = 24) {
        const QPointF origin = area->mapToScene(QPointF(0, 0));
        auto at = [&](QPointF f) {
            return (origin + QPointF(f.x() * area->width(), f.y() * area->height())).toPoint();
        };
        QTest::mousePress(startup->window(), Qt::LeftButton, {}, at(from));
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(startup->window(), at(from + (to - from) * (double(i) / steps)));
            spin(16);
        }
        QTest::mouseRelease(startup->window(), Qt::LeftButton, {}, at(to));
        QCoreApplication::processEvents();
    }
    // The wheel or ruler named `name`, shown and still, turned by one
    // stroke; then it comes to rest.
    void turn(const char *name, QPointF from, QPointF to) {
        QPointF at;
        ASSERT_TRUE(stillAt([&] { return input(name); }, &at)) << name << " shows: " << where();
        stroke(input(name), from, to);
        spin(1500);  // the flick runs out and the wheel snaps
    }
    void shot(const QString &name) {
        spin(300);
        const QString file =
            QDir(test::screenshotDir(QStringLiteral("classic-onboarding"))).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(startup->window()->grabWindow().save(file)) << file.toStdString();
    }
    OnboardingInformation *record() const { return coach().state().onboardingInformation.get(); }
    void type(const char *text) {
        for (const char *c = text; *c; ++c) QTest::keyClick(startup->window(), *c);
        spin(50);
    }

    std::shared_ptr<test::ScriptedHealth> health = std::make_shared<test::ScriptedHealth>();

    // The input on screen answered as a person answers it.
    void answer(AssistantInput shown) {
        switch (shown) {
        case I::firstName: {
            QPointF at;
            ASSERT_TRUE(stillAt([&] { return input("aiTextBoxField"); }, &at)) << "the name field";
            QTest::mouseClick(startup->window(), Qt::LeftButton, {}, at.toPoint());
            type("Ada");
            spin(100);
            shot(QStringLiteral("journey_01_name"));
            QTest::keyClick(startup->window(), Qt::Key_Return);
            return;
        }
        case I::personality: return tapInput("personality0");
        case I::appIntention: return tapInput("answerButton0");  // the full service
        case I::commitmentLevel: return tapInput("answerButton0");
        case I::goal:
            shot(QStringLiteral("journey_05_goal"));
            return tapInput("answerButton2");  // lose weight
        case I::previousAttempts:
        case I::costOfInaction:
        case I::experienceLevel:
        case I::dietaryPreferences:
        case I::eatingStyle:
        case I::gender:
        case I::bodyType: return tapInput("answerButton0");
        case I::nutritionGoal: return tapInput("answerButton0");  // lose weight
        case I::activityLevel: return tapInput("answerButton1");
        case I::externalWorkouts: return tapInput("answerButton1");
        case I::obstacleIdentification:
            ASSERT_NO_FATAL_FAILURE(tapInput("answerButton0"));
            ASSERT_NO_FATAL_FAILURE(tapInput("answerButton3"));
            return tapNext();
        case I::workoutDays:
            ASSERT_NO_FATAL_FAILURE(tapInput("answerButton0"));
            ASSERT_NO_FATAL_FAILURE(tapInput("answerButton3"));
            return tapNext();
        case I::workoutTime: return tapInput("duration2");
        case I::equipmentProfile:
            ASSERT_NO_FATAL_FAILURE(tapInput("equipment0"));
            return tapInput("confirmButton");
        case I::injuries:
            ASSERT_NO_FATAL_FAILURE(tapInput("noneButton"));
            return tapInput("confirmButton");
        case I::currentWeight:
            // A stroke to the left moves the ruler on to heavier weights.
            ASSERT_NO_FATAL_FAILURE(turn("weightWheel", {0.6, 0.5}, {0.45, 0.5}));
            shot(QStringLiteral("journey_20_current_weight"));
            return tapNext();
        case I::targetWeight:
            ASSERT_NO_FATAL_FAILURE(turn("weightWheel", {0.4, 0.5}, {0.7, 0.5}));
            shot(QStringLiteral("journey_21_target_weight"));
            return tapNext();
        case I::healthDataPermission:
            shot(QStringLiteral("journey_26_health"));
            return tapInput("healthPermissionSkip");
        case I::height:
            ASSERT_NO_FATAL_FAILURE(turn("heightWheel", {0.5, 0.6}, {0.5, 0.4}));
            shot(QStringLiteral("journey_31_height"));
            return tapNext();
        case I::age:
            ASSERT_NO_FATAL_FAILURE(turn("ageYearWheel", {0.5, 0.4}, {0.5, 0.7}));
            shot(QStringLiteral("journey_32_age"));
            return tapNext();
        case I::postOnboardingReviewRequest:
            ASSERT_TRUE(waitFor([&] { return coach().state().showNextButton; }, 20000)) << where();
            spin(1200);  // the portraits have come in
            ASSERT_NO_FATAL_FAILURE(expectTheRatingAndPortraitsDrawn());
            shot(QStringLiteral("journey_36_review"));
            return tapNext();
        case I::postOnboardingLiftersPact: return signThePact();
        default:
            // The screens that only show something: their Next comes by
            // their own timers.
            return tapNext();
        }
    }
    // The shimmering "4.7" and the round portraits are drawn in the feed:
    // bright pixels where the rating stands on its dark card, and a portrait
    // (not the gold ring's fill) in the middle of each picture.
    void expectTheRatingAndPortraitsDrawn() {
        const QImage frame = startup->window()->grabWindow();
        const double ratio = frame.width() / double(startup->window()->width());
        const auto rectOf = [&](QQuickItem *it) {
            const QRectF r = it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
            return QRect((r.topLeft() * ratio).toPoint(), (r.bottomRight() * ratio).toPoint()) & frame.rect();
        };
        QQuickItem *rating = input("reviewRating");
        ASSERT_TRUE(rating);
        const QRect area = rectOf(rating);
        ASSERT_FALSE(area.isEmpty());
        int bright = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (QColor(frame.pixel(x, y)).value() > 200) ++bright;
        EXPECT_GT(bright, area.width() * area.height() / 20) << "the rating is drawn";
        QQuickItem *view = input("postOnboardingReviewRequestView");
        ASSERT_TRUE(view);
        const QColor gold = view->property("model").value<QObject *>()->property("gold").value<QColor>();
        int portraits = 0;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (at->objectName() == QLatin1String("reviewAvatarPicture")) {
                ++portraits;
                const QColor middle(frame.pixel(rectOf(at).center()));
                const int off = std::abs(middle.red() - gold.red()) + std::abs(middle.green() - gold.green()) +
                                std::abs(middle.blue() - gold.blue());
                EXPECT_GT(off, 60) << "portrait " << portraits << " shows its picture, not the ring's gold";
            }
            for (QQuickItem *child : at->childItems()) walk(child);
        };
        walk(view);
        EXPECT_EQ(portraits, 4);
    }
    void signThePact() {
        QPointF at;
        ASSERT_TRUE(stillAt([&] { return input("signaturePad"); }, &at)) << "the pad";
        spin(2500);  // the pad has sharpened
        EXPECT_FALSE(coach().state().showNextButton) << "no Next before the signature";
        stroke(input("signaturePad"), {0.15, 0.5}, {0.85, 0.6});
        auto *pact = input("liftersPactView")->property("model").value<LiftersPactModel *>();
        ASSERT_TRUE(pact);
        EXPECT_TRUE(pact->isSigned());
        shot(QStringLiteral("journey_37_pact_signed"));
        tapNext();
    }
};

TEST_F(ClassicOnboardingInTheApp, EveryStepAnsweredByHandThenAnAccountCompletesItWithAPlanAndTheTour) {
    start();
    waitForPostFrame();
    ASSERT_TRUE(startup->window());
    ASSERT_TRUE(waitFor([&] {
        return startup->root()->rootHost()->pageInPlace() && !startup->root()->navigationCubit()->currentRoute().isEmpty();
    }, 20000));
    coach().toggleMode(QStringLiteral("onboarding"));
    ASSERT_TRUE(waitFor([&] { return coach().state().isActive() && coach().state().mode == AssistantMode::onboarding; },
                        20000));

    // The order is rebuilt at each step from the answers so far: the
    // longest is the one before the nutrition goal is answered (the goal's
    // own question then leaves it).
    std::vector<AssistantInput> seen;
    std::vector<AssistantInput> longest;
    for (int steps = 0; steps < 60; ++steps) {
        ASSERT_TRUE(waitFor([&] { return settled(); }, 20000)) << "step " << steps << " settles: " << where();
        const AssistantInput now = shownInput();
        seen.push_back(now);
        if (coach().state().inputOrder.size() > longest.size()) longest = coach().state().inputOrder;
        const AssistantStreamInput *shownItem = coach().state().inputStream.back().get();
        ASSERT_NO_FATAL_FAILURE(answer(now)) << "answering " << toString(now);
        if (now == I::postOnboardingLiftersPact) break;
        ASSERT_TRUE(waitFor([&] {
            const auto &stream = coach().state().inputStream;
            return coach().state().inputTransitioning || stream.empty() || stream.back().get() != shownItem;
        }, 20000)) << toString(now) << " moves on: " << where();
    }

    ASSERT_TRUE(record());
    EXPECT_EQ(record()->firstName, QStringLiteral("Ada"));
    EXPECT_EQ(record()->goal, GoalType::weight_loss);
    EXPECT_EQ(record()->nutritionGoal, NutritionGoalType::lose_weight);
    EXPECT_EQ(record()->appIntention, AppIntention::fullService);
    OnboardingInformation unanswered = *record();
    unanswered.nutritionGoal.reset();
    EXPECT_EQ(longest, OnboardingFlow::build(&unanswered));
    EXPECT_EQ(longest.size(), 37u);
    EXPECT_EQ(seen, longest) << "the inputs shown are the longest order's, each once and in order";

    // Continue on the pact asks for an account.
    const char *email = "authentication_screen_email_field";
    const char *password = "authentication_screen_password_field";
    const char *signUp = "authentication_screen_login_button";
    QPointF at;
    ASSERT_TRUE(stillAt([&] { return item(email); }, &at)) << "the sign-up sheet: " << where();
    shot(QStringLiteral("journey_38_sign_up"));
    QTest::mouseClick(startup->window(), Qt::LeftButton, {}, at.toPoint());
    type("ada@example.com");
    ASSERT_TRUE(stillAt([&] { return item(password); }, &at));
    QTest::mouseClick(startup->window(), Qt::LeftButton, {}, at.toPoint());
    type("correct-horse-7");
    ASSERT_TRUE(stillAt([&] { return item(signUp); }, &at));
    QTest::mouseClick(startup->window(), Qt::LeftButton, {}, at.toPoint());

    // The account completes the onboarding: the plan stored, the tour open.
    ASSERT_TRUE(waitFor([&] { return item(signUp) == nullptr; }, 30000)) << "the sheet closes on the new account";
    ASSERT_TRUE(waitFor([&] { return coach().state().isActive() && coach().state().mode == AssistantMode::postOnboarding; },
                        60000))
        << "the tour opens: " << where();
    auto plans = di::ServiceLocator::instance().get<WorkoutPlanService>();
    ASSERT_TRUE(plans->workoutPlan()) << "a plan";
    auto users = di::ServiceLocator::instance().get<UserService>();
    EXPECT_TRUE(users->isUserLoggedIn());
    ASSERT_TRUE(users->currentUser());
    ASSERT_TRUE(waitFor([&] { return input("postOnboardingWelcomeView") != nullptr; }, 20000)) << "the tour's welcome";
    ASSERT_TRUE(waitFor([&] { return shown("inputNextButton"); }, 20000)) << "the welcome's Continue";
    shot(QStringLiteral("journey_39_tour"));
    const std::optional<QString> planId = plans->workoutPlan()->planId;
    ASSERT_TRUE(planId);
    const std::optional<QString> uid = users->currentUserId();
    ASSERT_TRUE(uid) << "the account's user";
    // The plan reaches the account's documents.
    auto data = di::ServiceLocator::instance().get<DataServiceProtocol>();
    auto exercises = di::ServiceLocator::instance().get<ExerciseService>();
    const auto storedPlanIds = [&] {
        QStringList ids;
        for (const auto &plan : blockingWait(data->loadWorkoutPlansFromDatabase(exercises.get(), *uid, users.get()),
                                             std::chrono::seconds(20)))
            if (plan && plan->planId) ids << *plan->planId;
        return ids;
    };
    QStringList stored;
    ASSERT_TRUE(waitFor([&] {
        if ((stored = storedPlanIds()).contains(*planId)) return true;
        spin(250);
        return false;
    }, 20000))
        << "the plan in the account's documents: " << stored.join(u',').toStdString();

    // Stored: a restart on the folder reads the same plan and the user's name.
    shutDown();
    start();
    waitForPostFrame();
    plans = di::ServiceLocator::instance().get<WorkoutPlanService>();
    ASSERT_TRUE(waitFor([&] { return plans->workoutPlan() != nullptr; }, 20000)) << "the stored plan";
    EXPECT_EQ(plans->workoutPlan()->planId, planId);
    users = di::ServiceLocator::instance().get<UserService>();
    EXPECT_TRUE(users->isUserLoggedIn());
    EXPECT_EQ(users->currentUserFirstName(), QStringLiteral("Ada"));
}

}  // namespace classic_onboarding_in_the_app_test
