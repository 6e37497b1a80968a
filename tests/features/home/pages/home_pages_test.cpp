// The home page in the running app, on the real services: a local user with
// a plan made by the registered generator lands on the home route's page on
// the workout card; with pages registered for a section and the settings, a
// card opens its section through the root router and the return closes it,
// and the gear pushes the settings route.

#include "domain/nutrition/nutrition_plan.h"
#include "domain/workout_plan/workout_plan.h"
#include "shell/chrome/navigation_cubit.h"
#include "shell/root/app_root.h"
#include "navigation/route.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "features/home/cubit/home_cubit.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/workout_plan_service.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

namespace korvella::test::home_pages_test {
namespace {

constexpr char kSectionPage[] = R"(
import QtQuick
Rectangle { objectName: "testSectionPage"; color: "black" }
)";

class HomeInTheApp : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ASSERT_TRUE(pagesDir.isValid());
        QFile page(pagesDir.filePath(QStringLiteral("Section.qml")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(kSectionPage);
    }
    void TearDown() override {
        StartupTest::TearDown();
        for (const QString &route : registered) router::PageRegistry::instance().unregisterPage(route);
    }
    void registerTestPage(const QString &route) {
        registered.append(route);
        router::PageRegistry::instance().registerPage(route, [this](const router::RouteData &) {
            router::PageContent page;
            page.source = QUrl::fromLocalFile(pagesDir.filePath(QStringLiteral("Section.qml")));
            return page;
        });
    }
    bool waitFor(const std::function<bool()> &condition, int ms = 10000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    QString rootRoute() const {
        const router::ActiveRoute *top = startup->root()->rootHost()->router()->top();
        return top ? top->name() : QString();
    }
    HomeCubit *home() const {
        for (const router::ActiveRoute *route = startup->root()->rootHost()->router()->top(); route;) {
            if (route->name() == QLatin1String("HomeRoute"))
                return qobject_cast<HomeCubit *>(route->page().properties.value(QStringLiteral("cubit")).value<QObject *>());
            break;
        }
        return nullptr;
    }
    // Searched in the item tree: the router's hosts parent their pages by item.
    QQuickItem *rootItem(const char *name) const {
        return ViewHarness::findIn(startup->window()->contentItem(), QString::fromLatin1(name));
    }
    // A first run that leaves a local user and a saved plan in the data folder.
    void seedLocalUserWithPlan() {
        start();
        ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
        shutDown();
        log.clear();
    }

    QTemporaryDir pagesDir;
    QStringList registered;
};

TEST_F(HomeInTheApp, ALocalUserWithAPlanLandsOnTheWorkoutCard) {
    seedLocalUserWithPlan();
    start();
    ASSERT_TRUE(waitFor([&] { return rootRoute() == QLatin1String("HomeRoute"); })) << rootRoute().toStdString();
    ASSERT_TRUE(waitFor([&] { return rootItem("homePage") != nullptr; }))
        << startup->root()->rootHost()->router()->top()->page().source.toString().toStdString();
    HomeCubit *cubit = home();
    ASSERT_NE(cubit, nullptr);
    ASSERT_TRUE(waitFor([&] { return logged(QStringLiteral("Initial page set to ")); }));
    EXPECT_TRUE(cubit->hasCurrentWorkoutPlan());
    EXPECT_EQ(cubit->currentPage(), 0);
    EXPECT_TRUE(logged(QStringLiteral("Initial page set to 0.0")));
    // The workout card opens the train hub, the nutrition card the
    // nutrition tab and the gear the settings.
    EXPECT_TRUE(cubit->canOpenPage(0));
    EXPECT_TRUE(cubit->canOpenPage(1));
    EXPECT_TRUE(cubit->canOpenSettings());
    ASSERT_TRUE(waitFor([&] { return rootItem("homePage")->opacity() == 1.0; }));
    const QImage shot = startup->window()->grabWindow();
    shot.save(QDir(screenshotDir()).filePath(QStringLiteral("home_in_the_app.png")));
}

TEST_F(HomeInTheApp, CardsAndTheGearOpenTheirRoutesThroughTheRootRouter) {
    seedLocalUserWithPlan();
    registerTestPage(QStringLiteral("NutritionRoute"));
    registerTestPage(QStringLiteral("SettingsRoute"));
    start();
    ASSERT_TRUE(waitFor([&] { return home() != nullptr && rootItem("homePage") != nullptr; }));
    HomeCubit *cubit = home();
    ASSERT_TRUE(cubit->canOpenPage(1));
    EXPECT_TRUE(cubit->canOpenPage(0));
    // The nutrition card opens its section for a user with a plan.
    di::ServiceLocator::instance().get<UserService>()->setNutritionPlan(std::make_shared<NutritionPlan>());
    cubit->openPage(1);
    EXPECT_TRUE(cubit->sectionOpen());
    ASSERT_TRUE(waitFor([&] { return rootRoute() == QLatin1String("NutritionRoute"); })) << rootRoute().toStdString();
    ASSERT_TRUE(waitFor([&] { return cubit->currentPage() == 1.0; }));  // the section's path
    startup->root()->rootHost()->router()->pop();
    ASSERT_TRUE(waitFor([&] { return rootRoute() == QLatin1String("HomeRoute") && !cubit->sectionOpen(); }));
    EXPECT_EQ(cubit->currentPage(), 1.0);
    cubit->openSettings();
    ASSERT_TRUE(waitFor([&] { return rootRoute() == QLatin1String("SettingsRoute"); })) << rootRoute().toStdString();
}

}  // namespace
}  // namespace korvella::test::home_pages_test
