#pragma once

// What a set summary table shows for one exercise, computed from the records
// alone: one row per set (warm-up sets first, then working sets), each with
// a line for the set and one per drop set. A line holds the check mark's look,
// the set's name and its values in the exercise's field order, each with its
// separator and trophy.

#include "domain/domain_enums.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

namespace korvella {

class ExerciseStandardSet;
class WorkoutExercise;

struct SetSummaryValue {
    QString text;
    // Before the value: none for the first field of the sequence, a plus
    // before an added weight, a multiplication cross otherwise.
    QString separator;
    bool trophy = false;
    bool operator==(const SetSummaryValue &) const = default;
};

struct SetSummaryCheckmark {
    bool shown = false;
    bool tappable = false;  // only during a session
    int size = 30;
    QColor fill;            // transparent when the set is not logged
    QColor border;          // transparent when it is
    int borderWidth = 0;
    bool trophy = false;    // a logged record set
    bool check = false;     // a logged set without a record
    bool operator==(const SetSummaryCheckmark &) const = default;
};

struct SetSummaryLine {
    std::shared_ptr<ExerciseStandardSet> set;
    QString name;
    QColor color;  // the set colour lightened by 0.2
    SetSummaryCheckmark checkmark;
    std::vector<SetSummaryValue> values;
    // The set by identity, the rest by value.
    bool operator==(const SetSummaryLine &) const = default;
};

struct SetSummaryRow {
    std::vector<SetSummaryLine> lines;
    QColor background;
    double verticalPadding = 14;  // in font units
    bool operator==(const SetSummaryRow &) const = default;
};

namespace SetSummary {
// The exercise's field sequence; with an added weight, ordered by declaration
// index from the highest (reps before the added weight).
std::vector<SetFieldType> fieldOrder(const WorkoutExercise &exercise);
SetSummaryLine lineFor(const std::shared_ptr<ExerciseStandardSet> &set, const std::vector<SetFieldType> &fields,
                       WorkoutViewMode mode, UnitSystem unitSystem);
std::vector<SetSummaryRow> rowsFor(const WorkoutExercise &exercise, WorkoutViewMode mode, UnitSystem unitSystem);
// The set's name: "Drop Set", "Warmup " or "Set " and its number.
QString setName(const ExerciseStandardSet &set);
}  // namespace SetSummary

}  // namespace korvella
