#include "features/workout_history/cubit/add_past_workout_entry.h"

#include "features/alert/cubit/alert_protocol.h"
#include "features/workout_history/cubit/workout_history_navigator.h"
#include "features/workout_history/cubit/workout_session_running_protocol.h"
#include "l10n/translations.h"

namespace korvella {

void openAddPastWorkoutEntry(const WorkoutSessionRunningProtocol &running, AlertProtocol &alert,
                             WorkoutHistoryNavigatorProtocol &navigator) {
    if (running.isWorkoutSessionActive()) {
        const AppLocalizations &l = Translations();
        alert.showAlert(l.active_workout_session(), l.active_workout_session_feature_message());
        return;
    }
    navigator.openAddPastWorkoutOptions();
}

}  // namespace korvella
