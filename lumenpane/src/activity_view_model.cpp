#include "activity_view_model.h"

#include "timer_text.h"

#include <cmath>

namespace lumenpane {

double clampedProgress(double progress) {
    if (std::isnan(progress)) return 0;
    return std::clamp(progress, 0.0, 1.0);
}

WorkoutDisplay workoutDisplay(const WorkoutContent &c, qint64 nowMs) {
    WorkoutDisplay d;
    d.resting = std::isfinite(c.restEndDate) && c.restEndDate > static_cast<double>(nowMs);
    d.restText = c.restString.value_or(QString());
    d.timerText = d.resting ? countdownTimerText(c.restEndDate, nowMs) : elapsedTimerText(c.workoutStartDate, nowMs);
    d.timerColor = d.resting ? palette::orange : palette::teal;
    d.progress = clampedProgress(c.workoutProgress);
    d.accentColor = palette::teal;
    d.exerciseTitle = c.currentExerciseTitleString.value_or(QString());
    d.exerciseName = c.currentExercise.value_or(QString());
    d.setText = c.currentSet.value_or(QString());
    return d;
}

OnboardingDisplay onboardingDisplay(const OnboardingContent &c) {
    OnboardingDisplay d;
    d.complete = c.isComplete;
    d.stepCounter = QStringLiteral("%1 %2 %3").arg(QString::number(c.currentStep), c.ofText, QString::number(c.totalSteps));
    d.shortStepCounter = QString::number(c.currentStep) + QLatin1Char('/') + QString::number(c.totalSteps);
    d.statusWord = c.isComplete ? c.completeText : c.setupText;
    d.shortStatusWord = c.isComplete ? c.doneText : c.setupText;
    d.accentColor = c.isComplete ? palette::green : palette::teal;
    d.progress = clampedProgress(c.progress);
    d.motivationalMessage = c.motivationalMessage;
    d.footerText = c.isComplete ? c.celebrationEmoji : c.tapContinueText;
    d.stepTitle = c.stepTitle;
    d.islandEndText = c.isComplete ? c.celebrationEmoji : c.tapContinueShortText;
    d.endColor = c.isComplete ? palette::white : palette::teal;
    return d;
}

ActivityViewModel::ActivityViewModel(const ActivityContent &content, QObject *parent)
    : QObject(parent), attributes_(content.attributes), kind_(content.kind) {}

std::unique_ptr<ActivityViewModel> ActivityViewModel::make(const ActivityContent &content, qint64 nowMs,
                                                           QObject *parent) {
    if (content.kind == ActivityKind::onboarding) return std::make_unique<OnboardingViewModel>(content, parent);
    return std::make_unique<WorkoutViewModel>(content, nowMs, parent);
}

#define LUMENPANE_NOTIFY_IF_CHANGED(Class, field) \
    if (before.field != display_.field) Q_EMIT Class::field##Changed()

WorkoutViewModel::WorkoutViewModel(const ActivityContent &content, qint64 nowMs, QObject *parent)
    : ActivityViewModel(content, parent), content_(content.workout), nowMs_(nowMs),
      display_(workoutDisplay(content_, nowMs_)) {}

void WorkoutViewModel::setContent(const ActivityContent &content) {
    content_ = content.workout;
    update(workoutDisplay(content_, nowMs_));
}

void WorkoutViewModel::setNow(qint64 nowMs) {
    nowMs_ = nowMs;
    update(workoutDisplay(content_, nowMs_));
}

void WorkoutViewModel::update(WorkoutDisplay next) {
    const WorkoutDisplay before = std::exchange(display_, std::move(next));
    LUMENPANE_NOTIFY_IF_CHANGED(WorkoutViewModel, resting);
    LUMENPANE_NOTIFY_IF_CHANGED(WorkoutViewModel, restText);
    LUMENPANE_NOTIFY_IF_CHANGED(WorkoutViewModel, timerText);
    LUMENPANE_NOTIFY_IF_CHANGED(WorkoutViewModel, timerColor);
    LUMENPANE_NOTIFY_IF_CHANGED(WorkoutViewModel, progress);
    LUMENPANE_NOTIFY_IF_CHANGED(WorkoutViewModel, accentColor);
    LUMENPANE_NOTIFY_IF_CHANGED(WorkoutViewModel, exerciseTitle);
    LUMENPANE_NOTIFY_IF_CHANGED(WorkoutViewModel, exerciseName);
    LUMENPANE_NOTIFY_IF_CHANGED(WorkoutViewModel, setText);
}

OnboardingViewModel::OnboardingViewModel(const ActivityContent &content, QObject *parent)
    : ActivityViewModel(content, parent), display_(onboardingDisplay(content.onboarding)) {}

void OnboardingViewModel::setContent(const ActivityContent &content) { update(onboardingDisplay(content.onboarding)); }

void OnboardingViewModel::update(OnboardingDisplay next) {
    const OnboardingDisplay before = std::exchange(display_, std::move(next));
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, complete);
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, stepCounter);
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, shortStepCounter);
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, statusWord);
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, shortStatusWord);
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, accentColor);
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, progress);
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, motivationalMessage);
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, footerText);
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, stepTitle);
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, islandEndText);
    LUMENPANE_NOTIFY_IF_CHANGED(OnboardingViewModel, endColor);
}

}  // namespace lumenpane
