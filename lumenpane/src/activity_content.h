#pragma once

// The values of one activity as its views need them, read from one snapshot of
// the shared suite with the suite's reading rules and the views' defaults.

#include "live_activities_app_attributes.h"
#include "shared_suite.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumenpane {

enum class ActivityKind { workout, onboarding };
QString toString(ActivityKind kind);  // "workout" or "onboarding"

struct WorkoutContent {
    double workoutStartDate = 0;  // ms since the epoch
    double restEndDate = 0;       // ms since the epoch; 0 when no rest runs
    double workoutProgress = 0;   // unclamped; may be NaN
    // The app always writes these four; none when absent.
    std::optional<QString> currentExerciseTitleString;
    std::optional<QString> currentExercise;
    std::optional<QString> currentSet;
    std::optional<QString> restString;
};

struct OnboardingContent {
    qint64 totalSteps = 0;
    qint64 currentStep = 0;
    double progress = 0;  // unclamped
    QString stepTitle;     // current title, else the fallback title, else "Setup"
    QString motivationalMessage;
    bool isComplete = false;
    QString ofText;
    QString completeText;
    QString setupText;
    QString tapContinueText;
    QString tapContinueShortText;
    QString doneText;
    QString celebrationEmoji;
};

struct ActivityContent {
    LiveActivitiesAppAttributes attributes;
    ActivityKind kind = ActivityKind::workout;
    WorkoutContent workout;        // set for a workout activity
    OnboardingContent onboarding;  // set for an onboarding activity

    // {"id", "kind", "values": {name: resolved value}}; a text that is absent
    // and has no default is null, and so is a number that is not a number.
    QJsonObject toJson() const;
};

// The presence of "onboarding_first_name", of any kind, makes an onboarding activity.
ActivityKind readKind(SharedSuite::Snapshot &suite, const LiveActivitiesAppAttributes &attributes);
WorkoutContent readWorkout(SharedSuite::Snapshot &suite, const LiveActivitiesAppAttributes &attributes);
OnboardingContent readOnboarding(SharedSuite::Snapshot &suite, const LiveActivitiesAppAttributes &attributes);
ActivityContent readActivity(SharedSuite::Snapshot &suite, const LiveActivitiesAppAttributes &attributes);

}  // namespace lumenpane
