#pragma once

// The setup questionnaire's page: builds the default flow and the one
// SetupCubit that runs it, reports "setup_flow_started", rebuilds the flow
// when the app's language changes (the step and the answers stay), holds
// the header, the Live Activity binder and the current step's view and
// model, and picks the transition of each change of step.

#include "features/setup/domain/setup_models.h"
#include "features/setup/view/setup_header_model.h"
#include "features/setup/view/setup_step_models.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class AnalyticsServiceProtocol;
class Clock;
class CubitBase;
class FeedbackServiceProtocol;
class FrameScheduler;
class Haptics;
class HealthKitServiceProtocol;
class NotificationServiceProtocol;
class NutritionServiceProtocol;
class OnboardingLiveActivityBinder;
class ProgressOverlayProtocol;
class Scheduler;
class SetupCubit;
class SetupNavigationProtocol;
class SetupUserProtocol;
class UserEquipmentProfileServiceProtocol;
class WorkoutPlanServiceProtocol;

// The views of other features a step shows, made by the app for the page:
// a view and its model (parented to the caller's object).
struct SetupForeignViews {
    // The health card; its report goes to `report` (granted, weight, height).
    std::function<SetupDisplayContent(std::function<void(bool, TrackedValuePtr, TrackedValuePtr)> report)> healthCard = nullptr;
    // The store-review request's content.
    std::function<SetupDisplayContent(const QVariantMap &parameters)> reviewRequest = nullptr;
    // The analysis-complete welcome over the user and the answers.
    std::function<SetupDisplayContent(const SetupAnswers &answers)> welcome = nullptr;
};

class SetupPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page's registration")
    Q_PROPERTY(korvella::SetupHeaderModel *header READ header CONSTANT)
    Q_PROPERTY(QUrl stepSource READ stepSource NOTIFY stepChanged)
    Q_PROPERTY(bool hasStep READ hasStep NOTIFY stepChanged)
    Q_PROPERTY(QObject *stepModel READ stepModel NOTIFY stepChanged)
    Q_PROPERTY(int stepGeneration READ stepGeneration NOTIFY stepChanged)
    Q_PROPERTY(bool transitionSpecial READ transitionSpecial NOTIFY stepChanged)
    Q_PROPERTY(int transitionMs READ transitionMs NOTIFY stepChanged)
    Q_PROPERTY(QColor backgroundTop READ backgroundTop CONSTANT)
    Q_PROPERTY(QColor backgroundBottom READ backgroundBottom CONSTANT)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY headerLanguageChanged)
    // The page refuses the system's back gesture.
    Q_PROPERTY(bool refusesSystemBack READ refusesSystemBack CONSTANT)

public:
    struct Services {
        AnalyticsServiceProtocol *analytics = nullptr;
        SetupUserProtocol *users = nullptr;
        WorkoutPlanServiceProtocol *plans = nullptr;
        NutritionServiceProtocol *nutrition = nullptr;
        UserEquipmentProfileServiceProtocol *equipmentProfiles = nullptr;
        FeedbackServiceProtocol *feedback = nullptr;
        HealthKitServiceProtocol *healthKit = nullptr;
        ProgressOverlayProtocol *progress = nullptr;
        NotificationServiceProtocol *notifications = nullptr;
        Haptics *haptics = nullptr;
        FrameScheduler *frames = nullptr;  // required
        Scheduler *scheduler = nullptr;    // appScheduler() when null
        const Clock *clock = nullptr;      // appClock() when null
        std::optional<UnitSystem> localeUnitSystem = std::nullopt;
        // Owned by the page: the end of the questionnaire.
        std::shared_ptr<SetupNavigationProtocol> navigation = nullptr;
        // The page's pop controller: pops the page off its navigator.
        std::function<void()> pop = nullptr;
        // The app-wide state whose locale the page follows, and that locale
        // as text.
        CubitBase *appState = nullptr;
        std::function<QString()> locale = nullptr;
        // Makes the flow; buildDefaultSetupFlow over `feedback` when none.
        std::function<SetupFlowPtr()> makeFlow = nullptr;
        SetupForeignViews foreign = {};
    };

    explicit SetupPageModel(Services services, QObject *parent = nullptr);
    ~SetupPageModel() override;

    SetupCubit *cubit() const { return cubit_; }
    SetupHeaderModel *header() const { return header_; }
    QUrl stepSource() const { return source_; }
    bool hasStep() const { return !source_.isEmpty(); }
    QObject *stepModel() const { return model_; }
    int stepGeneration() const { return generation_; }
    bool transitionSpecial() const { return transition_.special; }
    int transitionMs() const { return transition_.durationMs; }
    QColor backgroundTop() const;
    QColor backgroundBottom() const;
    bool rightToLeft() const;
    bool refusesSystemBack() const { return true; }
    int flowsBuilt() const { return flowsBuilt_; }

    // The turn of an ordinary switch at t for an item of that size.
    Q_INVOKABLE QMatrix4x4 turnMatrix(double t, double width, double height) const;
    // The blur behind a special switch at t: (1 − t) × 8.
    Q_INVOKABLE double blurSigma(double t) const { return (1.0 - t) * 8.0; }
    // The view of generation `generation` has left the screen: its model goes.
    Q_INVOKABLE void releaseStep(int generation);
    // The page is gone: nothing scheduled acts any more.
    void close();

Q_SIGNALS:
    void stepChanged();
    void headerLanguageChanged();

private:
    SetupFlowPtr buildFlow();
    void followState();
    void followLocale();
    void showStep();
    QObject *makeDisplayContent(const std::shared_ptr<const DisplayStep> &step, QUrl &source);

    Services s_;
    SetupCubit *cubit_ = nullptr;
    SetupHeaderModel *header_ = nullptr;
    std::unique_ptr<OnboardingLiveActivityBinder> binder_;
    QUrl source_;
    QObject *model_ = nullptr;
    int generation_ = 0;
    SetupTransition transition_;
    // The step shown at the last frame; none before the first.
    std::optional<QString> previousId_;
    SetupStepPtr shownStep_;
    QString shownId_;
    std::deque<std::pair<int, QObject *>> retired_;
    QString locale_;
    int flowsBuilt_ = 0;
    bool closed_ = false;
};

}  // namespace korvella
