#pragma once

// The exercise table's filter steps, pure: the muscle-group step, the
// equipment step and the search step with its text normalisation.

#include "domain/domain_enums.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace korvella {

class ExerciseItem;
class UserEquipment;
class WorkoutExercise;

namespace exercise_table_search {

using List = std::vector<std::shared_ptr<ExerciseItem>>;

// Lower-cased; every run of white space (Unicode spaces included), "-" and
// "_" as one space; trimmed. Nothing else is folded (accents stay).
QString normalize(const QString &text);
// The normalised text without spaces.
QString compact(const QString &normalized);

// What an exercise is searched by, normalised and compacted once.
struct SearchText {
    QString normalized;
    QString compact;
};
// The name, the id and every keyword joined with single spaces.
SearchText searchTextOf(const ExerciseItem &exercise);

// A trimmed query prepared once per recomputation.
class Query {
public:
    explicit Query(const QString &raw);
    // Spaces only (or nothing): every exercise passes.
    bool passesAll() const { return passesAll_; }
    bool matches(const SearchText &text) const;

private:
    bool passesAll_ = false;
    QString normalized_;
    QString compact_;
    QStringList tokens_;
};

// The muscle-group step. `custom` in the filter gives the custom list as it
// is; otherwise the exercise being swapped leaves the list (by trimmed id, or
// by trimmed lower-cased name), a lone `all` keeps the rest, and any other
// filter keeps the exercises naming one of its groups among their primary
// muscles (an empty filter keeps all).
List applyMuscleGroupFilter(const List &source, const List &custom, const std::vector<SplitCategory> &filter,
                            const WorkoutExercise *exerciseToSwap);
// Main equipment or any other piece equal to an entry's id; an empty filter
// keeps all.
List applyEquipmentFilter(const List &source, const std::vector<std::shared_ptr<UserEquipment>> &filter);

}  // namespace exercise_table_search
}  // namespace korvella
