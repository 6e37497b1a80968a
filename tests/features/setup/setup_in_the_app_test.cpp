// The setup questionnaire in the running app, on an empty data folder:
// SetupRoute pushed over the landing page as the developer flag does, every
// step answered by taps (the first card of each question, the health card's
// Skip, the pickers left alone), and the stack ends on the home page with
// the generated plans, a local user, 70 kg and 170 cm; a restart on the
// folder passes the guard.

#include "core/async.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_welcome_model.h"
#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/view/setup_page_model.h"
#include "navigation/route.h"
#include "services/user/user_service.h"
#include "services/workout_plan/workout_plan_service.h"
#include "shell/root/app_root.h"
#include "shell/root/setup_shell_hooks.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "support/screenshot_dir.h"
#include "support/view_harness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test {
namespace {

class SetupInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 20000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QStringList stackNames() const {
        QStringList names;
        for (int i = 0; i < rootRouter()->depth(); ++i) names << rootRouter()->at(i)->name();
        return names;
    }
    std::shared_ptr<UserService> users() const { return di::ServiceLocator::instance().get<UserService>(); }
    QQuickItem *item(const QString &name) const { return ViewHarness::findIn(startup->window()->contentItem(), name); }
    SetupPageModel *pageModel() const {
        QQuickItem *page = item(QStringLiteral("setupPage"));
        return page ? page->property("model").value<SetupPageModel *>() : nullptr;
    }
    // The current step's view once its entrance has ended.
    QQuickItem *settledStep() const {
        QQuickItem *area = item(QStringLiteral("setupTransitionArea"));
        auto *slot = area ? area->property("current").value<QQuickItem *>() : nullptr;
        if (!slot || slot->property("t").toDouble() < 1.0 || slot->property("generation").toInt() != pageModel()->stepGeneration())
            return nullptr;
        return slot;
    }
    bool tapIn(QQuickItem *scope, const char *name) {
        QQuickItem *i = ViewHarness::findIn(scope, QString::fromLatin1(name));
        if (!i || !i->isVisible()) return false;
        const QPointF p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, p.toPoint());
        return true;
    }
    void picture(const QString &name) {
        startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QStringLiteral("setup/") + name));
    }
};

TEST_F(SetupInTheApp, AnsweredToTheEndItReachesHomeWithThePlansAndARestartPassesTheGuard) {
    QDir().mkpath(QDir(screenshotDir()).filePath(QStringLiteral("setup")));
    start();
    ASSERT_TRUE(waitFor([&] { return rootRouter() && rootRouter()->top() && rootRouter()->top()->name() == QLatin1String("LandingRoute"); }));
    runDetached(
        [router = QPointer<router::StackRouter>(rootRouter())]() -> QCoro::Task<void> {
            if (!router) co_return;
            router::RouteValue route{QStringLiteral("SetupRoute"), nullptr, {}};
            co_await router->push(std::move(route));
        },
        QStringLiteral("setup route"));
    ASSERT_TRUE(waitFor([&] { return pageModel() != nullptr; }));
    EXPECT_EQ(stackNames(), QStringList({QStringLiteral("LandingRoute"), QStringLiteral("SetupRoute")}));
    EXPECT_EQ(pageModel()->cubit()->state().currentStepId, QStringLiteral("firstName"));

    QStringList seen;
    bool welcomeSeen = false;
    // The home page alone on the stack; the coach then puts the sign-up for
    // the new local user in its place.
    auto homeAlone = [&] { return stackNames() == QStringList{QStringLiteral("HomeRoute")}; };
    bool reachedHome = false;
    const QMetaObject::Connection watch = QObject::connect(rootRouter(), &router::StackRouter::changed, [&] {
        reachedHome = reachedHome || homeAlone();
    });
    QDeadlineTimer deadline(180000);
    while (!reachedHome && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        SetupPageModel *page = pageModel();
        QQuickItem *step = page ? settledStep() : nullptr;
        if (!step) continue;
        const QString id = page->cubit()->state().currentStepId;
        if (seen.isEmpty() || seen.last() != id) seen << id;
        QObject *model = page->stepModel();
        if (qobject_cast<SetupTextInputModel *>(model)) {
            QQuickItem *field = ViewHarness::findIn(step, QStringLiteral("nameField"));
            ASSERT_NE(field, nullptr);
            field->forceActiveFocus();
            if (field->property("text").toString().isEmpty()) {
                for (const char c : std::string("  ada lovelace ")) QTest::keyClick(startup->window(), c);
                spin(50);
            }
            // A window without the keyboard focus takes the text as typed in.
            if (field->property("text").toString().isEmpty()) field->setProperty("text", QStringLiteral("  ada lovelace "));
            tapIn(step, "nextButton");
        } else if (auto *question = qobject_cast<SetupQuestionStepModel *>(model)) {
            tapIn(step, "choiceCard0");
            if (question->multiSelect()) {
                spin(50);
                tapIn(step, "continueButton");
            }
        } else if (auto *display = qobject_cast<SetupDisplayStepModel *>(model)) {
            if (!tapIn(step, "healthSkipButton") && !tapIn(step, "healthPermissionSkip") && !tapIn(step, "yesButton") &&
                display->showContinue())
                tapIn(step, "continueButton");
        } else if (model && model->inherits("korvella::SetupProjectedProgressModel")) {
            tapIn(step, "nextButton");
        } else if (qobject_cast<SetupAnalysisCompleteModel *>(model)) {
            // The welcome over the new profile, its entrance played out.
            QQuickItem *welcome = ViewHarness::findIn(step, QStringLiteral("postOnboardingWelcomeView"));
            ASSERT_NE(welcome, nullptr) << "the analysis-complete step shows the welcome";
            QQuickItem *content = ViewHarness::findIn(welcome, QStringLiteral("welcomeContent"));
            ASSERT_NE(content, nullptr);
            if (!welcomeSeen) {
                ASSERT_TRUE(waitFor([&] { return content->opacity() > 0.99; }, 5000)) << "the welcome fades in";
                spin(400);
                const OnboardingInformationPtr record =
                    setupWelcomeRecord(users()->currentUser().get(), *page->cubit()->state().answers, nullptr);
                QQuickItem *score = ViewHarness::findIn(welcome, QStringLiteral("welcomeScore"));
                ASSERT_NE(score, nullptr);
                EXPECT_EQ(score->property("text").toString(), welcome_score::scoreText(welcome_score::scoreOf(record.get())));
                EXPECT_GT(welcome->height(), 0);
                picture(QStringLiteral("setup_analysis_complete_welcome.png"));
                welcomeSeen = true;
            }
            tapIn(step, "getMyPlanButton");
        }
        spin(150);  // the answer lands before the next look
    }
    QObject::disconnect(watch);
    EXPECT_TRUE(welcomeSeen);
    ASSERT_TRUE(reachedHome) << seen.join(QLatin1Char(' ')).toStdString() << " / "
                             << stackNames().join(QLatin1Char(' ')).toStdString();
    for (const char *id : {"firstName", "goal", "healthPermissions", "heightInput", "weightInput", "calculating",
                           "analysisComplete", "postOnboardingReviewRequest", "healthValue"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(id))) << id;

    auto &locator = di::ServiceLocator::instance();
    auto users = locator.get<UserService>();
    std::shared_ptr<KorvellaUser> user = users->currentUser();
    ASSERT_NE(user, nullptr);
    // The local (signed-out) user the end of the questionnaire made.
    EXPECT_TRUE(user->unauthenticatedUserId && !user->unauthenticatedUserId->isEmpty());
    EXPECT_EQ(users->currentUserFirstName(), QStringLiteral("Ada Lovelace"));
    ASSERT_NE(user->bodyMetrics, nullptr);
    ASSERT_NE(user->bodyMetrics->weight, nullptr);
    EXPECT_DOUBLE_EQ(user->bodyMetrics->weight->returnValue(UnitSystem::metric).value_or(0), 70.0);
    ASSERT_NE(user->bodyMetrics->height, nullptr);
    EXPECT_DOUBLE_EQ(user->bodyMetrics->height->returnValue(UnitSystem::metric).value_or(0), 170.0);
    EXPECT_NE(user->bodyMetrics->nutritionPlan, nullptr);
    EXPECT_NE(locator.get<WorkoutPlanService>()->workoutPlan(), nullptr);
    picture(QStringLiteral("setup_in_the_app_home.png"));
    shutDown();

    // The guard lets the local user in: home, not the landing page.
    start();
    bool homeAgain = false;
    waitFor([&] {
        homeAgain = homeAgain || (rootRouter() && stackNames().contains(QStringLiteral("HomeRoute")));
        return homeAgain;
    });
    EXPECT_TRUE(homeAgain) << stackNames().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(stackNames().contains(QStringLiteral("LandingRoute")));
}

}  // namespace
}  // namespace korvella::test
