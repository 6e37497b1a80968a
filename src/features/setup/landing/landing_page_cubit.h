#pragma once

// The landing page's holder: it follows the app-wide coach (the page fades
// away while the coach is open), lets the coach character and the texts
// appear a second after the page opens, and opens the sign-in sheet from
// "Already have an account?", bringing everything back when that sheet
// closes without a login.

#include "core/async.h"
#include "core/cubit.h"
#include "features/setup/landing/landing_page_state.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

namespace korvella {

class CoachPresenceProtocol;
class ScheduledTask;
class Scheduler;

class LandingPageCubit : public Cubit<LandingPageState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the landing route's page builder")
    KORVELLA_STATE_PROPERTY(bool, assistantShown, s.showAssistant)
    KORVELLA_STATE_PROPERTY(bool, assistantActive, s.assistantActive)
    KORVELLA_STATE_PROPERTY(bool, textsShown, s.textsShown)
    KORVELLA_STATE_PROPERTY(bool, startHintShown, s.startHintShown)
    // The whole page's opacity target: nothing while the coach is open.
    KORVELLA_STATE_PROPERTY(double, pageOpacity, s.assistantActive ? 0.0 : 1.0)
    // The wavy circle's distortion target: 2.5 while hidden, 0 once shown.
    KORVELLA_STATE_PROPERTY(double, circleDistortion, s.showAssistant ? 0.0 : kHiddenDistortion)
    // The view's animation lengths, in ms.
    Q_PROPERTY(int circleFadeDuration READ circleFadeDuration CONSTANT)
    Q_PROPERTY(int distortionDuration READ distortionDuration CONSTANT)
    Q_PROPERTY(int textsFadeDuration READ textsFadeDuration CONSTANT)
    Q_PROPERTY(int startHintFadeDuration READ startHintFadeDuration CONSTANT)
    Q_PROPERTY(int pageFadeDuration READ pageFadeDuration CONSTANT)
    Q_PROPERTY(int strokeDuration READ strokeDuration CONSTANT)
    Q_PROPERTY(double startHintFall READ startHintFall CONSTANT)
    Q_PROPERTY(double startHintBob READ startHintBob CONSTANT)
    Q_PROPERTY(double arrowBob READ arrowBob CONSTANT)
    Q_PROPERTY(double startHintTop READ startHintTop CONSTANT)
public:
    static constexpr std::chrono::milliseconds kShowDelay{1000};
    static constexpr std::chrono::milliseconds kTextsDelay{1000};
    static constexpr std::chrono::milliseconds kStartHintDelay{1800};
    static constexpr double kHiddenDistortion = 2.5;
    static constexpr int kCircleFadeMs = 400;
    static constexpr int kDistortionMs = 3000;
    static constexpr int kTextsFadeMs = 500;
    static constexpr int kStartHintFadeMs = 800;
    static constexpr int kPageFadeMs = 400;
    static constexpr int kStrokeMs = 1000;
    static constexpr double kStartHintFall = 20;
    static constexpr double kStartHintBob = 14;
    static constexpr double kArrowBob = 10;
    // Where "Tap here to get started" sits, as a fraction of the height.
    static constexpr double kStartHintTop = 0.33;

    struct Services {
        std::shared_ptr<CoachPresenceProtocol> coach;
        // Opens the sign-in sheet in login mode; answers what it popped with.
        std::function<QCoro::Task<QVariant>()> openSignIn = nullptr;
        Scheduler *scheduler = nullptr;  // appScheduler() when null
    };

    explicit LandingPageCubit(Services services, QObject *parent = nullptr);
    ~LandingPageCubit() override;

    int circleFadeDuration() const { return kCircleFadeMs; }
    int distortionDuration() const { return kDistortionMs; }
    int textsFadeDuration() const { return kTextsFadeMs; }
    int startHintFadeDuration() const { return kStartHintFadeMs; }
    int pageFadeDuration() const { return kPageFadeMs; }
    int strokeDuration() const { return kStrokeMs; }
    double startHintFall() const { return kStartHintFall; }
    double startHintBob() const { return kStartHintBob; }
    double arrowBob() const { return kArrowBob; }
    double startHintTop() const { return kStartHintTop; }

    // The coach's character lands, then the page's texts follow on their delays.
    Q_INVOKABLE void showAssistant();
    Q_INVOKABLE void hideAssistant();
    // "Already have an account?".
    Q_INVOKABLE void onAlreadyHaveAnAccountTapped();

protected:
    void onClose() override;

private:
    void followCoach();
    GuardedTask signIn();
    Scheduler &scheduler() const;

    Services services_;
    QMetaObject::Connection coachConnection_;
    std::unique_ptr<ScheduledTask> showTimer_;
    std::unique_ptr<ScheduledTask> textsTimer_;
    std::unique_ptr<ScheduledTask> startHintTimer_;
};

}  // namespace korvella
