#pragma once

// The guided flows' own answer views for the coach's registry of views by
// name: the muscle question's summary button, the reminder question's time
// button, and the workout-length question's choice of minutes. Each reads
// the parameters its input item carries and hands the coach what the item
// expects; the sheets they open come from the host, which knows where sheets
// go above the coach.

#include "domain/domain_enums.h"
#include "features/assistant/view/coach_view_registry.h"

#include <QTime>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace korvella {

class Clock;
class FrameScheduler;
class Haptics;
class HealthKitServiceProtocol;
class ProgressOverlayProtocol;

struct GuidedViewServices {
    // Opens the muscle selector on a selection; the saved list, or none.
    std::function<QCoro::Task<std::optional<std::vector<SplitCategory>>>(std::vector<SplitCategory>)> pickMuscles;
    // Opens the time picker at a time; none when it is cancelled.
    std::function<QCoro::Task<std::optional<QTime>>(QTime)> pickTime;
    // The coach's Next button.
    std::function<void()> showNextButton;
    std::function<void()> hideNextButton;
    const Clock *clock = nullptr;
    FrameScheduler *frames = nullptr;
    Haptics *haptics = nullptr;  // required
    // The weight ruler's health sync and its loading overlay; none: no sync,
    // no overlay.
    HealthKitServiceProtocol *health = nullptr;
    ProgressOverlayProtocol *progress = nullptr;
    // The app's reading direction, which the progress chart follows.
    std::function<bool()> rightToLeft;
};

namespace guided_views {

QObject *makeMuscleSelection(const CoachViewContext &context, const GuidedViewServices &services);
QObject *makeReminderSelector(const CoachViewContext &context, const GuidedViewServices &services);
// The current- and target-weight ruler: its start, bounds and units from the
// item's parameters (numbers in the item's unit system); each move answers
// {"weight"}, each unit choice {"unitSystem"}.
QObject *makeWeightRuler(const CoachViewContext &context, const GuidedViewServices &services);
// The pace of the weight goal: each reported deficit is the answer.
QObject *makeProjectedProgress(const CoachViewContext &context, const GuidedViewServices &services);

}  // namespace guided_views

// Registers "MuscleSelectionView", "WorkoutReminderSelector",
// "WorkoutLengthView", "WeightRuler" and "ProjectedProgressView" over
// `services`; the root calls it once it can open
// sheets above the coach.
void registerGuidedInputViews(CoachViewRegistry &registry, GuidedViewServices services);

}  // namespace korvella
