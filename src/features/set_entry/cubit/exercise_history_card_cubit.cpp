#include "features/set_entry/cubit/exercise_history_card_cubit.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/korvella_logger.h"
#include "core/random_source.h"
#include "core/relative_time.h"
#include "features/set_entry/cubit/notes_display_content.h"
#include "features/set_entry/cubit/set_entry_page_cubit.h"
#include "features/set_entry/cubit/set_summary_table_model.h"
#include "features/set_entry/cubit/set_summary_tables.h"
#include "services/workout_plan/exercise_log_service.h"

#include <QJSEngine>
#include <QVariantMap>

namespace korvella {

namespace {
constexpr char32_t kHistoryGlyph = 0xE889;  // material "history"
constexpr char32_t kCancelGlyph = 0xE5C9;   // material "cancel": a circled cross
}  // namespace

// --- Rows ---

int ExerciseHistoryListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(entries_->size());
}

QVariant ExerciseHistoryListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(entries_->size())) return {};
    const auto &[date, exercise] = (*entries_)[std::size_t(index.row())];
    switch (role) {
    case TimeAgoRole: return timeAgoFormat(date);
    case NotesRole: return exercise ? exercise->trackedNotes : QString();
    case HasNotesRole: return exercise && !exercise->trackedNotes.isEmpty();
    default: return {};
    }
}

QHash<int, QByteArray> ExerciseHistoryListModel::roleNames() const {
    return {{TimeAgoRole, "timeAgo"}, {NotesRole, "notes"}, {HasNotesRole, "hasNotes"}};
}

void ExerciseHistoryListModel::setEntries(std::shared_ptr<const ExerciseHistoryEntries> entries) {
    if (!entries || entries == entries_) return;
    // Another exercise's history: a new list, not an edit of this one.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

std::shared_ptr<WorkoutExercise> ExerciseHistoryListModel::exerciseAt(int row) const {
    return row >= 0 && row < int(entries_->size()) ? (*entries_)[std::size_t(row)].second : nullptr;
}

// --- Holder ---

ExerciseHistoryCardCubit::ExerciseHistoryCardCubit(SetEntryPageCubit &page, ExerciseLogService &logs, Parts parts,
                                                   QObject *parent)
    : Cubit<ExerciseHistoryCardState>(ExerciseHistoryCardState{.currentExercise = page.state().currentExercise}, parent),
      page_(page),
      logs_(logs),
      parts_(std::move(parts)),
      random_(parts_.random) {
    if (!random_) {
        ownRandom_ = std::make_unique<SeededRandom>();
        random_ = ownRandom_.get();
    }
    pageSubscription_ = page_.listen(this, [this](const SetEntryPageState &s) {
        if (sameItemValue(s.currentExercise, state().currentExercise)) return;  // logging does not reload
        emit(ExerciseHistoryCardState{.currentExercise = s.currentExercise, .exerciseLogs = state().exerciseLogs});
        fetchExerciseLogs();
    });
    fetchExerciseLogs();
}

ExerciseHistoryCardCubit::~ExerciseHistoryCardCubit() { close(); }

void ExerciseHistoryCardCubit::onClose() { disconnect(pageSubscription_); }

void ExerciseHistoryCardCubit::stateChanged(const ExerciseHistoryCardState &, const ExerciseHistoryCardState &after) {
    rows_.setEntries(after.exerciseLogs);
}

void ExerciseHistoryCardCubit::fetchExerciseLogs() {
    const auto &exercise = state().currentExercise;
    if (isClosed() || !exercise) return;
    // The catalogue id; an exercise whose entry is missing asks with its own.
    const auto entry = exercise->exerciseItem();
    const QString id = entry ? entry->id : exercise->exerciseId;
    fetchedId_ = id;
    auto entries = std::make_shared<const ExerciseHistoryEntries>(logs_.getTimeSeriedLogsForExercise(id));
    emit(ExerciseHistoryCardState{.currentExercise = exercise, .exerciseLogs = std::move(entries)});
}

void ExerciseHistoryCardCubit::toggleHistoryView() {
    if (!isClosed()) page_.toggleHistoryView();
}

QVariantList ExerciseHistoryCardCubit::placeholderWidths() {
    QVariantList rows;
    for (int r = 0; r < kPlaceholderRows; ++r) {
        QVariantList lines;
        for (int l = 0; l < kPlaceholderLines; ++l) {
            const int first = 40 + random_->nextInt(30);
            const int second = 50 + random_->nextInt(130);
            lines.append(QVariantMap{{QStringLiteral("first"), first}, {QStringLiteral("second"), second}});
        }
        rows.append(QVariant(lines));
    }
    return rows;
}

SetSummaryTableModel *ExerciseHistoryCardCubit::tableFor(int row, QObject *owner) {
    auto exercise = rows_.exerciseAt(row);
    if (isClosed() || !exercise || !parts_.tables || !owner) return nullptr;
    // A superset member's own sets: the table of the exercise alone.
    SetSummaryTableModel *table = parts_.tables->make(std::move(exercise), nullptr, WorkoutViewMode::exercise_history, owner);
    QJSEngine::setObjectOwnership(table, QJSEngine::CppOwnership);
    return table;
}

NotesDisplayContent *ExerciseHistoryCardCubit::notesFor(int row, QObject *owner) {
    auto exercise = rows_.exerciseAt(row);
    if (isClosed() || !exercise || exercise->trackedNotes.isEmpty() || !owner) return nullptr;
    auto options = NotesDisplayContent::exerciseHistoryOptions();
    options.isTappable = options.isTappable && bool(parts_.openNotes);
    QPointer<ExerciseHistoryCardCubit> self(this);
    auto open = [self](std::shared_ptr<WorkoutExercise> e) {
        if (self && !self->isClosed() && e)
            runGuarded(self.data(), QStringLiteral("ExerciseHistoryCardCubit.editNotes"),
                       &ExerciseHistoryCardCubit::editNotes, std::move(e));
    };
    auto *notes = new NotesDisplayContent(std::move(exercise), options, std::move(open), owner);
    QJSEngine::setObjectOwnership(notes, QJSEngine::CppOwnership);
    return notes;
}

GuardedTask ExerciseHistoryCardCubit::editNotes(std::shared_ptr<WorkoutExercise> exercise) {
    const QString before = exercise->trackedNotes;
    QCoro::Task<void> sheet = parts_.openNotes(exercise);
    co_await std::move(sheet);
    // The sheet writes into the past occurrence as the user types; its log
    // keeps what was typed.
    if (exercise->trackedNotes == before) co_return;
    std::shared_ptr<AdvancedExerciseLogItem> log = logOf(*exercise);
    if (!log) co_return;
    try {
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> changed{log};
        QCoro::Task<void> saving = logs_.saveAdvancedExerciseLogs(std::move(changed));
        co_await std::move(saving);
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("[ExerciseHistoryCardCubit] editNotes: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::error);
    }
}

std::shared_ptr<AdvancedExerciseLogItem> ExerciseHistoryCardCubit::logOf(const WorkoutExercise &exercise) const {
    for (const auto &log : logs_.getExerciseLogsForExercise(fetchedId_)) {
        if (!log) continue;
        if (log->workoutItem.get() == &exercise) return log;
        if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(log->workoutItem)) {
            for (const auto &member : superSet->exercises)
                if (member.get() == &exercise) return log;
        }
    }
    return nullptr;
}

IconGlyph ExerciseHistoryCardCubit::historyIcon() const { return IconFonts::icon(IconStyle::material, kHistoryGlyph, 15); }
IconGlyph ExerciseHistoryCardCubit::closeIcon() const { return IconFonts::icon(IconStyle::material, kCancelGlyph, 20); }

}  // namespace korvella
