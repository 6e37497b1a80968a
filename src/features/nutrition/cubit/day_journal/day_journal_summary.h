#pragma once

// What the day journal's summary card shows for a state: its title, the
// calorie sum, the day-type pill and the three macro bars.

#include "features/nutrition/cubit/day_journal/day_journal_state.h"

#include <QDateTime>
#include <QString>

namespace korvella {

struct MacroBoxValues {
    QString amountText{};  // "E / G g"
    double progress = 0; // 0 to 1
    bool operator==(const MacroBoxValues &) const = default;
};

struct DayJournalSummary {
    QString title{};
    QString targetText{};
    QString eatenText{};
    // The burned calories; a dash while they cannot be estimated.
    QString workoutText{};
    QString remainingText{};
    bool remainingNegative = false;
    bool showsDayType = false;
    QString dayTypeText{};
    MacroBoxValues carbs{};
    MacroBoxValues protein{};
    MacroBoxValues fat{};
    bool operator==(const DayJournalSummary &) const = default;
};

// The summary of `state` at `now`; `burnedKnown` false shows the workout box
// as a dash.
DayJournalSummary presentDayJournal(const DayJournalState &state, const QDateTime &now, bool burnedKnown);

// A macro bar: 1 above the goal, E / G otherwise, 0 when the goal is not
// above 0.
double macroProgress(double eaten, double goal);

}  // namespace korvella
