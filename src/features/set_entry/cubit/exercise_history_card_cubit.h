#pragma once

// The exercise history card of the set entry page: every past occurrence of
// the shown exercise, newest first, as a list model (the list has no upper
// bound, so rows are read only as the view asks for them). It follows the
// page's current exercise (compared by value) and reloads when it changes.

#include "app/models/workout_plan/workout_exercise.h"
#include "core/cubit.h"
#include "features/set_entry/cubit/set_entry_page_state.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

class ExerciseLogService;
class RandomSource;
class SetEntryPageCubit;

// One past occurrence: the session's time and the exercise as it was logged.
using ExerciseHistoryEntries = std::vector<std::pair<QDateTime, std::shared_ptr<WorkoutExercise>>>;

struct ExerciseHistoryCardState {
    std::shared_ptr<WorkoutExercise> currentExercise;
    // Replaced as a whole by each fetch: compared by identity.
    std::shared_ptr<const ExerciseHistoryEntries> exerciseLogs = std::make_shared<const ExerciseHistoryEntries>();

    bool operator==(const ExerciseHistoryCardState &o) const {
        return sameItemValue(currentExercise, o.currentExercise) && exerciseLogs == o.exerciseLogs;
    }
};

// The card's rows: relative time, notes, and the exercise for its set table.
class ExerciseHistoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the exercise history card's holder")

public:
    enum Role { TimeAgoRole = Qt::UserRole + 1, NotesRole, HasNotesRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setEntries(std::shared_ptr<const ExerciseHistoryEntries> entries);
    std::shared_ptr<WorkoutExercise> exerciseAt(int row) const;

private:
    std::shared_ptr<const ExerciseHistoryEntries> entries_ = std::make_shared<const ExerciseHistoryEntries>();
};

class ExerciseHistoryCardCubit : public Cubit<ExerciseHistoryCardState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exercise history card")
    KORVELLA_STATE_PROPERTY(bool, isEmpty, s.exerciseLogs->empty())
    KORVELLA_STATE_PROPERTY(int, entryCount, int(s.exerciseLogs->size()))
    Q_PROPERTY(korvella::ExerciseHistoryListModel *rows READ rows CONSTANT)

public:
    // `random` draws the placeholder widths (a seeded source when null).
    ExerciseHistoryCardCubit(SetEntryPageCubit &page, const ExerciseLogService &logs, RandomSource *random = nullptr,
                             QObject *parent = nullptr);
    ~ExerciseHistoryCardCubit() override;

    ExerciseHistoryListModel *rows() { return &rows_; }
    // Reads the shown exercise's history from the store (at once: the store
    // keeps its logs in memory).
    void fetchExerciseLogs();
    Q_INVOKABLE void toggleHistoryView();
    // The five placeholder rows' bar widths, drawn anew on every call: each
    // row {first: 40 + 0..29, second: 50 + 0..129}.
    Q_INVOKABLE QVariantList placeholderWidths();

protected:
    void onClose() override;
    void stateChanged(const ExerciseHistoryCardState &before, const ExerciseHistoryCardState &after) override;

private:
    SetEntryPageCubit &page_;
    const ExerciseLogService &logs_;
    RandomSource *random_;
    std::unique_ptr<RandomSource> ownRandom_;
    ExerciseHistoryListModel rows_;
    QMetaObject::Connection pageSubscription_;
};

}  // namespace korvella
