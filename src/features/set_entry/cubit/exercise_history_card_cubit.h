#pragma once

// The exercise history card of the set entry page: every past occurrence of
// the shown exercise, newest first, as a list model (the list has no upper
// bound, so rows are read only as the view asks for them, and a row's set
// table and notes preview are made only for a row on screen, owned by its
// view). It follows the page's current exercise (compared by value) and
// reloads when it changes.

#include "domain/workout_plan/workout_exercise.h"
#include "core/async.h"
#include "core/cubit.h"
#include "features/set_entry/cubit/notes_display_content.h"
#include "features/set_entry/cubit/set_entry_page_state.h"
#include "features/set_entry/cubit/set_summary_table_model.h"
#include "ui/icons/icon_fonts.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class AdvancedExerciseLogItem;
class ExerciseLogService;
class RandomSource;
class SetEntryPageCubit;
class SetSummaryTables;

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

struct ExerciseHistoryCardParts {
    // Makes the rows' set tables (in the app's unit system); null: the
    // rows show no table.
    SetSummaryTables *tables = nullptr;
    // Opens the notes sheet on a past occurrence and finishes when it has
    // closed; empty: the previews are not tappable.
    std::function<QCoro::Task<void>(std::shared_ptr<WorkoutExercise>)> openNotes;
    RandomSource *random = nullptr;  // the placeholder widths; a seeded source when null
};

class ExerciseHistoryCardCubit : public Cubit<ExerciseHistoryCardState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exercise history card")
    KORVELLA_STATE_PROPERTY(bool, isEmpty, s.exerciseLogs->empty())
    KORVELLA_STATE_PROPERTY(int, entryCount, int(s.exerciseLogs->size()))
    Q_PROPERTY(korvella::ExerciseHistoryListModel *rows READ rows CONSTANT)
    Q_PROPERTY(korvella::IconGlyph historyIcon READ historyIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph closeIcon READ closeIcon CONSTANT)

public:
    static constexpr int kPlaceholderRows = 5;
    static constexpr int kPlaceholderLines = 3;

    using Parts = ExerciseHistoryCardParts;

    // A past occurrence's notes edited in the sheet are stored with its log
    // in `logs` once the sheet has closed.
    ExerciseHistoryCardCubit(SetEntryPageCubit &page, ExerciseLogService &logs, Parts parts = {},
                             QObject *parent = nullptr);
    ~ExerciseHistoryCardCubit() override;

    ExerciseHistoryListModel *rows() { return &rows_; }
    // Reads the shown exercise's history from the store (at once: the store
    // keeps its logs in memory).
    void fetchExerciseLogs();
    Q_INVOKABLE void toggleHistoryView();
    // The placeholder rows' bar widths, drawn anew on every call: five rows
    // of three lines, each line {first: 40 + 0..29, second: 50 + 0..129}.
    Q_INVOKABLE QVariantList placeholderWidths();
    // The set table (mode exercise_history) of the occurrence in `row`,
    // deleted with `owner` (the row's view); null for a row out of range or
    // without tables.
    Q_INVOKABLE korvella::SetSummaryTableModel *tableFor(int row, QObject *owner);
    // The notes preview of the occurrence in `row`, deleted with `owner`;
    // null when that occurrence has no notes. A tap opens the notes sheet on
    // the occurrence; changed notes are stored with its log.
    Q_INVOKABLE korvella::NotesDisplayContent *notesFor(int row, QObject *owner);

    IconGlyph historyIcon() const;
    IconGlyph closeIcon() const;

protected:
    void onClose() override;
    void stateChanged(const ExerciseHistoryCardState &before, const ExerciseHistoryCardState &after) override;

private:
    GuardedTask editNotes(std::shared_ptr<WorkoutExercise> exercise);
    // The stored log that holds `exercise` (alone or in a superset).
    std::shared_ptr<AdvancedExerciseLogItem> logOf(const WorkoutExercise &exercise) const;

    SetEntryPageCubit &page_;
    ExerciseLogService &logs_;
    QString fetchedId_;  // the id the shown list was asked for
    Parts parts_;
    RandomSource *random_;
    std::unique_ptr<RandomSource> ownRandom_;
    ExerciseHistoryListModel rows_;
    QMetaObject::Connection pageSubscription_;
};

}  // namespace korvella
