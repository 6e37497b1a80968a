#pragma once

// What a workout list's rows show that other screens build: an exercise's set
// table and its notes preview, each made by the given function and shown by
// the view at the given address. The app's shell fills them in; a list
// without them shows neither.

#include "domain/domain_enums.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace korvella {

class WorkoutExercise;
class WorkoutSuperSet;

struct WorkoutRowParts {
    // A table of `exercise` (in `superSet`, null for a single exercise) in
    // `mode`, deleted with `owner`.
    std::function<QObject *(std::shared_ptr<WorkoutExercise>, std::shared_ptr<WorkoutSuperSet>, WorkoutViewMode,
                            QObject *owner)>
        setTable;
    QUrl setTableView;   // takes the table as its property "table"
    // Brings a table made by `setTable` up to date with its exercise in
    // place; without it a changed row makes its table anew.
    std::function<void(QObject *table)> refreshSetTable;
    // The notes preview's content for `exercise`, deleted with `owner`.
    std::function<QObject *(std::shared_ptr<WorkoutExercise>, QObject *owner)> notes;
    QUrl notesView;      // takes the content as its property "content"
};

}  // namespace korvella
