#pragma once

// Mirrors the setup questionnaire's progress on the onboarding Live
// Activity while the setup page is open: started after the page's first
// frame, updated whenever the current step changes, ended when the page
// goes. The total is the sequence length at the first update, kept for the
// page's life.

#include "features/setup/cubit/setup_state.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace korvella {

class FrameScheduler;
class NotificationServiceProtocol;
class SetupCubit;

class OnboardingLiveActivityBinder : public QObject {
    Q_OBJECT
public:
    OnboardingLiveActivityBinder(SetupCubit &cubit, NotificationServiceProtocol &notifications,
                                 FrameScheduler &frames, QObject *parent = nullptr);
    // Ends the activity without waiting for it.
    ~OnboardingLiveActivityBinder() override;

    bool started() const { return started_; }
    std::optional<int> keptTotal() const { return total_; }

private:
    void startOrUpdate(const SetupState &state);

    QPointer<SetupCubit> cubit_;
    NotificationServiceProtocol &notifications_;
    bool started_ = false;
    std::optional<int> total_;
    QString lastStepId_;
};

}  // namespace korvella
