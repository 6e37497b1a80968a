#include "features/setup/cubit/setup_cubit.h"

#include "core/korvella_logger.h"
#include "features/setup/cubit/setup_navigation_protocol.h"
#include "features/setup/cubit/setup_user_protocol.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

namespace korvella {

int SetupState::questionNumber(const SetupFlow &f) const {
    int count = 0;
    for (const QString &id : sequence) {
        const SetupStepPtr stepDef = f.step(id);
        if (stepDef) {
            const SetupStepKind k = stepDef->kind();
            if (k == SetupStepKind::question || k == SetupStepKind::textInput ||
                (k == SetupStepKind::display &&
                 (id == QLatin1String("heightInput") || id == QLatin1String("weightInput"))))
                ++count;
        }
        if (id == currentStepId) return count;
    }
    return count;
}

namespace {

SetupState initialSetupState(SetupFlowPtr flow) {
    if (!flow) throw std::invalid_argument("a setup holder needs a flow");
    SetupState s;
    s.answers = std::make_shared<SetupAnswers>();
    s.currentStepId = flow->steps().front()->id();
    s.sequence = flow->ids();
    s.flow = std::move(flow);
    return s;
}

void logSetupFailure(const char *where) {
    KorvellaLogger::log(QStringLiteral("[SetupCubit.%1] %2").arg(QLatin1String(where), describeCurrentException()),
                        EKorvellaLoggerLevels::warning);
}

}  // namespace

SetupCubit::SetupCubit(SetupFlowPtr flow, Services services, QObject *parent)
    : Cubit(initialSetupState(std::move(flow)), parent), s_(services) {}

void SetupCubit::updateAnswers(SetupAnswersPtr answers) {
    if (!answers) return;
    emit(state().copyWith({.answers = std::move(answers)}));
    recomputeSequence();
}

void SetupCubit::recomputeSequence() {
    const SetupState &s = state();
    const QStringList visible = s.flow->visibleIds(*s.answers);
    emit(s.copyWith({.sequence = visible}));
    const QString current = state().currentStepId;
    if (visible.contains(current) || visible.isEmpty()) return;
    const QStringList all = state().flow->ids();
    const qsizetype i = all.indexOf(current);
    QString chosen;
    if (i >= 0) {
        for (qsizetype k = i + 1; k < all.size() && chosen.isEmpty(); ++k)
            if (visible.contains(all[k])) chosen = all[k];
        for (qsizetype k = i - 1; k >= 0 && chosen.isEmpty(); --k)
            if (visible.contains(all[k])) chosen = all[k];
    }
    if (chosen.isEmpty()) chosen = visible.front();
    emit(state().copyWith({.currentStepId = chosen}));
}

void SetupCubit::updateFlow(SetupFlowPtr flow) {
    if (!flow) return;
    const QStringList visible = flow->visibleIds(*state().answers);
    const QStringList all = flow->ids();
    QString current = state().currentStepId;
    if (!visible.contains(current) && !all.contains(current)) {
        if (!visible.isEmpty()) current = visible.front();
        else if (!all.isEmpty()) current = all.front();
    }
    emit(state().copyWith({.currentStepId = current, .flow = flow, .sequence = visible.isEmpty() ? all : visible}));
}

void SetupCubit::next() {
    const int i = state().currentIndex();
    const int n = int(state().sequence.size());
    if (i == -1 || i >= n - 1) {
        if (n == i + 1) completeOnboarding();
        return;
    }
    const QString from = state().sequence[i];
    const QString to = state().sequence[i + 1];
    emit(state().copyWith({.currentStepId = to}));
    if (!s_.analytics) return;
    try {
        Json completed = Json::object();
        completed["step_id"] = from.toStdString();
        completed["next_step_id"] = to.toStdString();
        completed["position"] = i + 1;
        completed["total"] = n;
        s_.analytics->logCustomEventWithParameters(KVAnalyticsEvent::setup_step_completed, completed);
    } catch (...) {
        logSetupFailure("next");
    }
    logStepViewed(to, i + 2, n);
}

void SetupCubit::logStepViewed(const QString &stepId, int position, int total) {
    if (!s_.analytics) return;
    try {
        Json viewed = Json::object();
        viewed["step_id"] = stepId.toStdString();
        viewed["position"] = position;
        viewed["total"] = total;
        s_.analytics->logCustomEventWithParameters(KVAnalyticsEvent::setup_step_viewed, viewed);
    } catch (...) {
        logSetupFailure("logStepViewed");
    }
}

void SetupCubit::back() {
    const int i = state().currentIndex();
    if (i <= 0) return;
    emit(state().copyWith({.currentStepId = state().sequence[i - 1]}));
}

void SetupCubit::jumpTo(const QString &stepId) {
    const qsizetype at = state().sequence.indexOf(stepId);
    if (at < 0) return;
    emit(state().copyWith({.currentStepId = stepId}));
    logStepViewed(stepId, int(at) + 1, int(state().sequence.size()));
}

void SetupCubit::inferNutritionGoalIfMissing() {
    const SetupAnswersPtr answers = state().answers;
    if (answers->nutritionGoal) return;
    answers->nutritionGoal = effectiveNutritionGoal(*answers);
    emit(state().copyWith({.answers = answers}));
    recomputeSequence();
}

void SetupCubit::completeOnboarding() {
    if (completing_) return;
    completing_ = true;
    runGuarded(this, QStringLiteral("SetupCubit.completeOnboarding"), &SetupCubit::runCompletion);
}

GuardedTask SetupCubit::runCompletion() {
    // 1. The analytics event.
    try {
        if (s_.analytics) s_.analytics->logCustomEvent(KVAnalyticsEvent::setup_flow_completed);
    } catch (...) {
        logSetupFailure("completeOnboarding");
    }
    // 2. The signed-out user, named by the first answer.
    try {
        const QString name = state().answers->firstName.value_or(QString()).trimmed();
        if (s_.users && !s_.users->isUserLoggedIn() && !s_.users->hasLocalUserId() && !name.isEmpty()) {
            s_.users->setUserFirstName(name);
            co_await s_.users->createLocalUser(name);
            co_await s_.users->saveUserInDatabase();
        }
    } catch (...) {
        logSetupFailure("completeOnboarding");
    }
    // 3. The plan the calculating step generated.
    try {
        if (s_.plans) co_await s_.plans->saveCurrentWorkoutPlanToDatabase();
    } catch (...) {
        logSetupFailure("completeOnboarding");
    }
    // 4. Home, while the root navigator is mounted; otherwise the page stays
    // and a later Next may try again.
    bool navigated = false;
    try {
        navigated = s_.navigation && s_.navigation->replaceStackWithHome();
    } catch (...) {
        logSetupFailure("completeOnboarding");
    }
    if (!navigated) completing_ = false;
}

}  // namespace korvella
