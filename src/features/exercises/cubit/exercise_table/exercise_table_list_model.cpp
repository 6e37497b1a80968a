#include "features/exercises/cubit/exercise_table/exercise_table_list_model.h"

#include "domain/workout_plan/exercise_item.h"

#include <algorithm>

namespace korvella {

namespace {

const QString kTopGap = QStringLiteral("topGap");
const QString kSearch = QStringLiteral("search");
const QString kExercise = QStringLiteral("exercise");
const QString kEmpty = QStringLiteral("empty");
const QString kBottomGap = QStringLiteral("bottomGap");

}  // namespace

ExerciseTableListModel::ExerciseTableListModel(QObject *parent) : QAbstractListModel(parent), rows_(rowsFor({})) {}

ExerciseTableListModel::~ExerciseTableListModel() = default;

std::vector<ExerciseTableListModel::Row> ExerciseTableListModel::rowsFor(
    const std::vector<std::shared_ptr<ExerciseItem>> &exercises) {
    std::vector<Row> rows;
    rows.push_back({QLatin1Char('#') + kTopGap, kTopGap, nullptr});
    rows.push_back({QLatin1Char('#') + kSearch, kSearch, nullptr});
    if (exercises.empty()) rows.push_back({QLatin1Char('#') + kEmpty, kEmpty, nullptr});
    for (const auto &e : exercises) rows.push_back({e->id, kExercise, e});
    rows.push_back({QLatin1Char('#') + kBottomGap, kBottomGap, nullptr});
    return rows;
}

int ExerciseTableListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QHash<int, QByteArray> ExerciseTableListModel::roleNames() const {
    return {{RowKeyRole, "rowKey"},         {KindRole, "kind"},         {NameRole, "name"},
            {IsCustomRole, "isCustom"},     {MusclesRole, "muscles"},   {SelectedRole, "selected"},
            {ButtonIconRole, "buttonIcon"}, {ButtonHighlightedRole, "buttonHighlighted"}};
}

QVariant ExerciseTableListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row &row = rows_[std::size_t(index.row())];
    const bool selected = row.exercise && selected_.contains(row.exercise->id);
    switch (role) {
    case RowKeyRole: return row.key;
    case KindRole: return row.kind;
    case NameRole: return row.exercise ? row.exercise->name : QString();
    case IsCustomRole: return row.exercise && row.exercise->isCustomExercise();
    case MusclesRole: {
        QStringList names;
        if (row.exercise)
            for (const SplitCategory g : row.exercise->returnSplitCategoriesFromPrimaryMuscles())
                names << storedName(g);
        return names;
    }
    case SelectedRole: return selected;
    case ButtonIconRole: return row.exercise ? buttonIcon(mode_, selected) : QString();
    case ButtonHighlightedRole: return selected;
    default: return {};
    }
}

QString ExerciseTableListModel::buttonIcon(ExerciseMode mode, bool selected) {
    if (mode == ExerciseMode::swap_exercise) return QStringLiteral("swap");
    return selected ? QStringLiteral("check") : QStringLiteral("plus");
}

std::shared_ptr<ExerciseItem> ExerciseTableListModel::exerciseAt(int row) const {
    return row >= 0 && row < int(rows_.size()) ? rows_[std::size_t(row)].exercise : nullptr;
}

QString ExerciseTableListModel::rowKey(int row) const {
    return row >= 0 && row < int(rows_.size()) ? rows_[std::size_t(row)].key : QString();
}

void ExerciseTableListModel::setExercises(const std::vector<std::shared_ptr<ExerciseItem>> &exercises) {
    std::vector<Row> next = rowsFor(exercises);
    QSet<QString> nextKeys;
    for (const Row &r : next) nextKeys.insert(r.key);
    QSet<QString> oldKeys;
    for (const Row &r : rows_) oldKeys.insert(r.key);
    // Rows keep their place only when the kept keys keep their order (and
    // every key is unique); otherwise the list starts over.
    QStringList keptOld, keptNew;
    for (const Row &r : rows_)
        if (nextKeys.contains(r.key)) keptOld << r.key;
    for (const Row &r : next)
        if (oldKeys.contains(r.key)) keptNew << r.key;
    if (keptOld != keptNew || nextKeys.size() != int(next.size()) || oldKeys.size() != int(rows_.size())) {
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
        return;
    }
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        if (nextKeys.contains(rows_[std::size_t(i)].key)) continue;
        beginRemoveRows(QModelIndex(), i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    for (int i = 0; i < int(next.size()); ++i) {
        Row &wanted = next[std::size_t(i)];
        if (i < int(rows_.size()) && rows_[std::size_t(i)].key == wanted.key) {
            if (rows_[std::size_t(i)].exercise != wanted.exercise) {
                rows_[std::size_t(i)].exercise = wanted.exercise;
                const QModelIndex at = index(i);
                Q_EMIT dataChanged(at, at);
            }
            continue;
        }
        beginInsertRows(QModelIndex(), i, i);
        rows_.insert(rows_.begin() + i, std::move(wanted));
        endInsertRows();
    }
}

void ExerciseTableListModel::signalAll(const QList<int> &roles) {
    if (rows_.empty()) return;
    Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1), roles);
}

void ExerciseTableListModel::setSelectedIds(const QStringList &ids) {
    QSet<QString> next(ids.begin(), ids.end());
    if (next == selected_) return;
    selected_ = std::move(next);
    signalAll({SelectedRole, ButtonIconRole, ButtonHighlightedRole});
}

void ExerciseTableListModel::setMode(ExerciseMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    signalAll({ButtonIconRole});
}

}  // namespace korvella
