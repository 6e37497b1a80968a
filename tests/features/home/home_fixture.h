#pragma once

// Fakes for the home page's tests: the workout store with a settable plan,
// the navigation with its states, registered routes and pushes, and a
// carousel that records what it is asked to do.

#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/cubit.h"
#include "features/home/cubit/carousel_adapter.h"
#include "features/home/cubit/home_cubit.h"
#include "features/home/cubit/home_navigation_protocol.h"
#include "platform/apple/haptics.h"
#include "support/counting_feedback.h"
#include "support/null_workout_plan_service.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QSet>

#include <stdexcept>

namespace korvella::test::home_fixture {

class FakePlans : public NullWorkoutPlanService {
public:
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
    // The store announces what it holds after a load or a change.
    void announce(std::shared_ptr<WorkoutPlan> current, bool loaded = true) {
        plan = std::move(current);
        workoutPlansLoadedLocally_ = loaded;
        notifyListeners();
    }
    std::shared_ptr<WorkoutPlan> plan;
};

// The navigation states arrive through a state holder, as the app's do.
class FakeNavigation : public Cubit<HomeNavigationReport>, public HomeNavigationProtocol {
public:
    FakeNavigation() : Cubit<HomeNavigationReport>(HomeNavigationReport{}) {}
    QMetaObject::Connection listen(QObject *context,
                                   std::function<void(const HomeNavigationReport &)> listener) override {
        return Cubit<HomeNavigationReport>::listen(context, std::move(listener));
    }
    bool hasPage(const QString &routeName) const override { return registered.contains(routeName); }
    void push(const QString &routeName) override { pushes.append(routeName); }
    void report(const QString &route, const QString &path) { emit(HomeNavigationReport{route, path}); }

    QSet<QString> registered{QStringLiteral("TrainRoute"), QStringLiteral("NutritionRoute"),
                             QStringLiteral("AchievementsRoute"), QStringLiteral("BodyRoute"),
                             QStringLiteral("InsightsRoute"), QStringLiteral("SettingsRoute")};
    QStringList pushes;
};

class FakeCarousel : public CarouselAdapter {
public:
    bool isReady() const override { return ready; }
    void whenReady(std::function<void(std::optional<QString>)> done) override { waiting.push_back(std::move(done)); }
    void jumpToPage(int page) override {
        if (failing) throw std::runtime_error("the carousel has no clients");
        calls.append(QStringLiteral("jump %1").arg(page));
    }
    void animateToPage(int page, std::chrono::milliseconds duration, CarouselCurve curve) override {
        if (failing) throw std::runtime_error("the carousel has no clients");
        calls.append(QStringLiteral("animate %1 %2ms").arg(page).arg(duration.count()));
        curves.append(curve == CarouselCurve{});
    }
    void becomeReady(std::optional<QString> error = std::nullopt) {
        ready = !error;
        auto due = std::move(waiting);
        waiting.clear();
        for (auto &done : due) done(error);
    }
    bool ready = true;
    bool failing = false;
    QStringList calls;
    QList<bool> curves;  // each animation used the fast-out-slow-in curve
    std::vector<std::function<void(std::optional<QString>)>> waiting;
};

inline std::shared_ptr<KorvellaUser> userWithNutritionPlan(bool withPlan) {
    auto user = KorvellaUser::create();
    user->accountDetails->firstName = QStringLiteral("Mira");
    if (withPlan) user->bodyMetrics->nutritionPlan = std::make_shared<NutritionPlan>();
    return user;
}

class HomeTest : public ::testing::Test {
protected:
    // Users and plans that have loaded, a user without a nutrition plan.
    std::unique_ptr<HomeCubit> make(int initialPage = 0) {
        return std::make_unique<HomeCubit>(initialPage, navigation, users, plans, &feedback,
                                           HomeCubitOptions{.clock = &time, .scheduler = &time, .frames = &frames,
                                                            .haptics = &haptics});
    }
    void loadUser(bool nutritionPlan) {
        users.user = userWithNutritionPlan(nutritionPlan);
        users.announceLocal();
    }
    static std::shared_ptr<WorkoutPlan> plan() { return WorkoutPlan::create(nullptr, nullptr); }

    VirtualTime time{QDateTime(QDate(2024, 1, 15), QTime(9, 0), Qt::UTC)};
    ManualFrames frames;
    RecordingHaptics haptics;
    FakeUserService users;
    FakePlans plans;
    FakeNavigation navigation;
    CountingFeedback feedback;
    FakeCarousel carousel;
};

}  // namespace korvella::test::home_fixture
