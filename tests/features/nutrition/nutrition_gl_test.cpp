// The nutrition tab in the running app on the OpenGL scene graph: the
// invitation over the tab with its blur, and the summary card in the form
// it is captured in for sharing (taller, with the logo, without the icons),
// and the fasting card over its frosted backdrop.

#include "core/async.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "services/user/user_service.h"
#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"
#include "features/nutrition/cubit/day_journal/week_calendar_model.h"
#include "features/nutrition/cubit/nutrition/nutrition_cubit.h"
#include "navigation/route.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/seed_nutrition.h"
#include "support/view_harness.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::nutrition_gl_test {
namespace {

class NutritionOnGl : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 15000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QQuickItem *visibleItem(const QString &name) const {
        QList<QQuickItem *> stack{startup->window()->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeLast();
            if (!i->isVisible()) continue;
            if (i->objectName() == name) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    }
    void tapItem(QQuickItem *i) {
        ASSERT_NE(i, nullptr);
        const QPointF p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, p.toPoint());
    }
    void picture(const QString &name) {
        spin(500);
        startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(name));
    }
    void openTab() {
        runDetached(
            [root = QPointer<router::StackRouter>(rootRouter())]() -> QCoro::Task<void> {
                if (!root) co_return;
                router::RouteValue route{QStringLiteral("NutritionRoute"), nullptr, {}};
                auto pushed = root->push(std::move(route));
                co_await std::move(pushed);
            },
            QStringLiteral("open the nutrition tab"));
    }
    DayJournalCubit *journal() const {
        QQuickItem *page = visibleItem(QStringLiteral("dayJournalContentPage"));
        return page ? page->property("cubit").value<DayJournalCubit *>() : nullptr;
    }
    QObject *tabs() const {
        QQuickItem *page = visibleItem(QStringLiteral("nutritionPage"));
        return page ? page->property("tabs").value<QObject *>() : nullptr;
    }
};

TEST_F(NutritionOnGl, InvitationIsBlurred) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("homePage")) != nullptr; }));
    openTab();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionInvitation")) != nullptr; }));
    QQuickItem *blur = visibleItem(QStringLiteral("invitationBlur"));
    ASSERT_NE(blur, nullptr);
    ASSERT_TRUE(waitFor([&] { return blur->property("item").value<QObject *>() != nullptr; })) << "no blur on GL";
    picture(QStringLiteral("nutrition_invitation_gl.png"));
}

TEST_F(NutritionOnGl, CaptureFormOfTheSummaryCard) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    seedNutritionDays(di::ServiceLocator::instance(), 1, true);
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("homePage")) != nullptr; }));
    openTab();
    ASSERT_TRUE(waitFor([&] { return journal() != nullptr; }));
    DayJournalCubit *cubit = journal();
    cubit->setTakingHeaderScreenshot(true);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("captureLogo")) != nullptr; }));
    EXPECT_EQ(visibleItem(QStringLiteral("shareIcon")), nullptr);
    EXPECT_EQ(visibleItem(QStringLiteral("settingsIcon")), nullptr);
    picture(QStringLiteral("nutrition_card_capture_gl.png"));
    cubit->setTakingHeaderScreenshot(false);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("shareIcon")) != nullptr; }));
}

TEST_F(NutritionOnGl, FastingCardOverItsFrost) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    seedNutritionDays(di::ServiceLocator::instance(), 1, true);
    shutDown();
    start();
    ASSERT_NE(waitForNutritionPlan(di::ServiceLocator::instance()), nullptr);
    auto users = di::ServiceLocator::instance().get<UserService>();
    auto plan = std::make_shared<NutritionPlan>(*users->currentUser()->bodyMetrics->nutritionPlan);
    plan->eatingStyleConfig = EatingStyleConfig::defaultConfigForStyle(EatingStyle::if_16_8);
    users->setNutritionPlan(plan);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("homePage")) != nullptr; }));
    openTab();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("fastingTimerCard")) != nullptr; }));
    QQuickItem *card = visibleItem(QStringLiteral("fastingTimerCard"));
    const auto frostIn = [](QQuickItem *root) -> QQuickItem * {
        QList<QQuickItem *> stack{root};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeFirst();
            if (!i->isVisible()) continue;
            if (i->objectName() == QLatin1String("frost")) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    };
    EXPECT_TRUE(waitFor([&] { return frostIn(card) != nullptr; })) << "the card lies over its frost on GL";
    picture(QStringLiteral("nutrition_fasting_card_gl.png"));
}

}  // namespace
}  // namespace korvella::test::nutrition_gl_test
