#pragma once

// The shell's answers to what the coach asks of it: where the user is and
// moving there (over NavigationCubit), the app's locale (over AppCubit) and
// whether a workout runs (over WorkoutSessionCubit).

#include "features/assistant/cubit/coach_navigation_protocol.h"

#include <functional>
#include <memory>

namespace korvella {

class AppCubit;
class NavigationCubit;
namespace router {
class StackRouter;
}
class WorkoutSessionCubit;

class CoachNavigationAdapter : public CoachNavigationProtocol {
public:
    // `rootRouter` shows the sign-up sheet (none: it cannot be shown).
    CoachNavigationAdapter(NavigationCubit &navigation, std::function<router::StackRouter *()> rootRouter = {})
        : navigation_(navigation), rootRouter_(std::move(rootRouter)) {}
    CoachPlace currentPlace() const override;
    QMetaObject::Connection listen(QObject *context, std::function<void(const CoachPlace &)> listener) override;
    void navigateTo(const QString &routeName) override;
    void replaceWithSignUp() override;
    void replaceWithHome(int initialPage) override;
    QCoro::Task<std::optional<bool>> presentSignUpSheet(std::optional<QString> title, bool preventDismiss) override;

private:
    NavigationCubit &navigation_;
    std::function<router::StackRouter *()> rootRouter_;
    // The sign-up replace that waits for a later turn, and the route it was last asked from.
    struct SignUpRequest {
        bool pending = false;
        QString from;
    };
    std::shared_ptr<SignUpRequest> signUp_ = std::make_shared<SignUpRequest>();
};

class CoachAppStateAdapter : public CoachAppStateProtocol {
public:
    explicit CoachAppStateAdapter(AppCubit &app) : app_(app) {}
    QLocale locale() const override;
    QMetaObject::Connection listen(QObject *context, std::function<void()> listener) override;

private:
    AppCubit &app_;
};

class CoachSessionAdapter : public CoachSessionProtocol {
public:
    explicit CoachSessionAdapter(WorkoutSessionCubit &session) : session_(session) {}
    bool isSessionRunning() const override;
    QMetaObject::Connection listen(QObject *context, std::function<void()> listener) override;

private:
    WorkoutSessionCubit &session_;
};

}  // namespace korvella
