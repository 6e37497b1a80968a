#pragma once

// One pass through a setup flow: owns the answers, keeps the visible
// sequence, moves between steps, reports each move to analytics and at the
// end creates the signed-out user when needed, saves the generated plan and
// replaces the navigation stack with the home page.

#include "core/async.h"
#include "core/cubit.h"
#include "features/setup/cubit/setup_state.h"

#include <QtQml/qqmlregistration.h>

namespace korvella {

class AnalyticsServiceProtocol;
class SetupNavigationProtocol;
class SetupUserProtocol;
class WorkoutPlanServiceProtocol;

class SetupCubit : public Cubit<SetupState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    KORVELLA_STATE_PROPERTY(QString, currentStepId, s.currentStepId)
    KORVELLA_STATE_PROPERTY(int, currentIndex, s.currentIndex())
    KORVELLA_STATE_PROPERTY(int, stepCount, int(s.sequence.size()))
    KORVELLA_STATE_PROPERTY(int, questionNumber, s.flow ? s.questionNumber(*s.flow) : 0)

public:
    // Each may be null: what needs it is then skipped.
    struct Services {
        AnalyticsServiceProtocol *analytics = nullptr;
        SetupUserProtocol *users = nullptr;
        WorkoutPlanServiceProtocol *plans = nullptr;
        SetupNavigationProtocol *navigation = nullptr;
    };

    // Starts on the flow's first step with every id in the sequence.
    SetupCubit(SetupFlowPtr flow, Services services, QObject *parent = nullptr);

    void updateAnswers(SetupAnswersPtr answers);
    void recomputeSequence();
    void updateFlow(SetupFlowPtr flow);
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    Q_INVOKABLE void jumpTo(const QString &stepId);
    void inferNutritionGoalIfMissing();
    // Runs the four completion steps; `next` on the last step starts it. A
    // completion already running makes this do nothing.
    void completeOnboarding();
    bool isCompleting() const { return completing_; }

private:
    GuardedTask runCompletion();
    void logStepViewed(const QString &stepId, int position, int total);

    Services s_;
    bool completing_ = false;
};

}  // namespace korvella
