#pragma once

// What one card of a workout list shows, decided from its item and the
// list's mode: an exercise (its label, notes preview and set table) or a
// superset (its title and one block per member), the options button, the
// drag handle and the gap below. A refresh reads the item again in place
// (the set table changes only where its sets did); a mode switch makes a new
// content, so the mode's rules are constant.

#include "domain/domain_enums.h"
#include "features/workout/cubit/workout_list_row_parts.h"
#include "features/workout/cubit/workout_list_state.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class WorkoutExercise;
class WorkoutItem;
class WorkoutListCubit;
class WorkoutListNavigatorProtocol;
class WorkoutSessionItem;
class WorkoutSuperSet;

// One exercise block: the label's texts and icon, and what follows it.
class WorkoutExerciseRowContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a workout list row")
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString recommendation READ recommendation NOTIFY changed)
    Q_PROPERTY(bool completed READ completed NOTIFY changed)
    Q_PROPERTY(QStringList primaryMuscles READ primaryMuscles NOTIFY changed)
    Q_PROPERTY(QStringList secondaryMuscles READ secondaryMuscles NOTIFY changed)
    Q_PROPERTY(bool showsDetails READ showsDetails CONSTANT)
    Q_PROPERTY(bool showsNotes READ showsNotes NOTIFY changed)
    Q_PROPERTY(QObject *notes READ notes NOTIFY partsChanged)
    Q_PROPERTY(QUrl notesView READ notesView CONSTANT)
    Q_PROPERTY(QObject *setTable READ setTable NOTIFY partsChanged)
    Q_PROPERTY(QUrl setTableView READ setTableView CONSTANT)

public:
    WorkoutExerciseRowContent(std::shared_ptr<WorkoutExercise> exercise, std::shared_ptr<WorkoutSuperSet> parent,
                              WorkoutViewMode mode, const WorkoutRowParts &parts, QObject *owner);

    // Mode rules, shared with the tests.
    static bool detailsShownIn(WorkoutViewMode mode) { return mode != WorkoutViewMode::display; }
    static bool notesShownIn(WorkoutViewMode mode, const QString &notes) {
        return detailsShownIn(mode) && mode != WorkoutViewMode::inactive && !notes.isEmpty();
    }

    QString name() const { return name_; }
    QString recommendation() const { return recommendation_; }
    bool completed() const { return completed_; }
    QStringList primaryMuscles() const { return primary_; }
    QStringList secondaryMuscles() const { return secondary_; }
    bool showsDetails() const { return showsDetails_; }
    bool showsNotes() const { return showsNotes_; }
    QObject *notes() const { return notes_; }
    QUrl notesView() const { return notesView_; }
    QObject *setTable() const { return setTable_; }
    QUrl setTableView() const { return setTableView_; }
    const std::shared_ptr<WorkoutExercise> &exercise() const { return exercise_; }

    // Reads the exercise again: the label's values, the notes preview made
    // anew when its text changed, the set table brought up to date.
    void refresh();

Q_SIGNALS:
    void changed();
    // The notes' or the table's object was replaced.
    void partsChanged();

private:
    void readLabel();
    void makeNotes();

    std::shared_ptr<WorkoutExercise> exercise_;
    std::shared_ptr<WorkoutSuperSet> parent_;
    WorkoutViewMode mode_;
    WorkoutRowParts parts_;
    QString notesText_;
    QString name_;
    QString recommendation_;
    bool completed_ = false;
    QStringList primary_;
    QStringList secondary_;
    bool showsDetails_ = false;
    bool showsNotes_ = false;
    QObject *notes_ = nullptr;
    QUrl notesView_;
    QObject *setTable_ = nullptr;
    QUrl setTableView_;
};

class WorkoutItemRowContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a workout list")
    Q_PROPERTY(bool isSuperSet READ isSuperSet CONSTANT)
    Q_PROPERTY(bool superSetCompleted READ superSetCompleted NOTIFY changed)
    Q_PROPERTY(QVariantList exercises READ exerciseList NOTIFY exercisesChanged)
    Q_PROPERTY(bool showsOptions READ showsOptions CONSTANT)
    Q_PROPERTY(bool showsDragHandle READ showsDragHandle CONSTANT)
    Q_PROPERTY(bool showsBottomGap READ showsBottomGap CONSTANT)
    // The item's just-added and just-swapped marks: a marked card shimmers
    // once, a swapped one also shakes; finishHighlight() clears both.
    Q_PROPERTY(bool highlightAsNew READ highlightAsNew NOTIFY highlightChanged)
    Q_PROPERTY(bool highlightAsSwapped READ highlightAsSwapped NOTIFY highlightChanged)

public:
    struct Context {
        WorkoutViewMode mode = WorkoutViewMode::inactive;
        ExerciseListViewMode listMode = ExerciseListViewMode::workout;
        std::shared_ptr<WorkoutSuperSet> parentSuperSet;   // the list's target superset
        std::shared_ptr<WorkoutSessionItem> session;
        WorkoutListCubit *list = nullptr;                   // handed to set entry
        WorkoutListNavigatorProtocol *navigator = nullptr;
        std::function<void()> refresh;                      // after a shuffle, swap or delete
        WorkoutRowParts parts;
    };

    WorkoutItemRowContent(std::shared_ptr<WorkoutItem> item, const Context &context, QObject *parent = nullptr);

    static bool optionsShownIn(WorkoutViewMode mode) { return mode != WorkoutViewMode::display; }
    static bool dragHandleShownIn(WorkoutViewMode mode) {
        return mode != WorkoutViewMode::display && mode != WorkoutViewMode::workout_summary;
    }

    bool isSuperSet() const { return superSet_ != nullptr; }
    bool superSetCompleted() const { return superSetCompleted_; }
    QList<QObject *> exercises() const { return exercises_; }
    QVariantList exerciseList() const {
        QVariantList list;
        for (QObject *e : exercises_) list << QVariant::fromValue(e);
        return list;
    }
    bool showsOptions() const { return optionsShownIn(context_.mode); }
    bool showsDragHandle() const { return dragHandleShownIn(context_.mode); }
    bool showsBottomGap() const { return context_.mode != WorkoutViewMode::display; }
    bool highlightAsNew() const;
    bool highlightAsSwapped() const;

    // A tap on the card: set entry in a workout's list, nothing in a superset's.
    Q_INVOKABLE void tap();
    Q_INVOKABLE void openOptions();
    // The shimmer has played: both marks go, so a rebuilt card plays nothing.
    Q_INVOKABLE void finishHighlight();
    // Reads the item again in place: a superset whose members changed gets
    // new member blocks, every other block is refreshed.
    void refresh();
    // refresh() of `content` when it is a row content.
    static void refreshContent(QObject *content) {
        if (auto *row = qobject_cast<WorkoutItemRowContent *>(content)) row->refresh();
    }

Q_SIGNALS:
    void highlightChanged();
    void changed();
    void exercisesChanged();

private:
    void makeExercises();

    std::shared_ptr<WorkoutItem> item_;
    std::shared_ptr<WorkoutSuperSet> superSet_;
    Context context_;
    bool superSetCompleted_ = false;
    QList<QObject *> exercises_;
    std::vector<std::shared_ptr<WorkoutExercise>> members_;   // of a superset, as its blocks show them
};

}  // namespace korvella
