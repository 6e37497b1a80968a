#include "features/set_entry/cubit/set_summary_table_model.h"

#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "features/workout/cubit/workout_page_cubit/set_logging_protocol.h"
#include "ui/icons/icon_fonts.h"

#include <QJSEngine>

namespace korvella {

SetSummaryTableModel::SetSummaryTableModel(std::shared_ptr<WorkoutExercise> exercise,
                                           std::shared_ptr<WorkoutSuperSet> superSet, WorkoutViewMode mode,
                                           UnitSystem unitSystem, SetLoggingProtocol *logger, QObject *parent)
    : QAbstractListModel(parent),
      exercise_(std::move(exercise)),
      superSet_(std::move(superSet)),
      mode_(mode),
      unitSystem_(unitSystem),
      logger_(logger) {
    if (exercise_) rows_ = SetSummary::rowsFor(*exercise_, mode_, unitSystem_);
}

int SetSummaryTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

namespace {

constexpr char32_t kPlus = 0x2B;    // solid
constexpr char32_t kXmark = 0xF00D; // solid

// The separator's icon (size 12), none for the first value.
QVariant separatorIcon(const QString &separator) {
    if (separator.isEmpty()) return QVariant::fromValue(IconGlyph{});
    const bool plus = separator == QStringLiteral("+");
    return QVariant::fromValue(IconFonts::icon(IconStyle::solid, plus ? kPlus : kXmark, 12));
}

}  // namespace

QVariantMap SetSummaryLinesModel::lineMap(const SetSummaryLine &line) {
    const QVariant valueTrophy = QVariant::fromValue(IconFonts::icon(IconStyle::solid, icons::trophy, 13));
    QVariantList values;
    for (const SetSummaryValue &value : line.values) {
        values.append(QVariantMap{{QStringLiteral("text"), value.text},
                                  {QStringLiteral("separator"), value.separator},
                                  {QStringLiteral("separatorIcon"), separatorIcon(value.separator)},
                                  {QStringLiteral("trophy"), value.trophy},
                                  {QStringLiteral("trophyIcon"), valueTrophy}});
    }
    const SetSummaryCheckmark &mark = line.checkmark;
    return QVariantMap{{QStringLiteral("name"), line.name},
                       {QStringLiteral("color"), line.color},
                       {QStringLiteral("values"), values},
                       {QStringLiteral("checkmarkShown"), mark.shown},
                       {QStringLiteral("checkmarkTappable"), mark.tappable},
                       {QStringLiteral("checkmarkSize"), mark.size},
                       {QStringLiteral("checkmarkFill"), mark.fill},
                       {QStringLiteral("checkmarkBorder"), mark.border},
                       {QStringLiteral("checkmarkBorderWidth"), mark.borderWidth},
                       {QStringLiteral("checkmarkTrophy"), mark.trophy},
                       {QStringLiteral("checkmarkCheck"), mark.check},
                       {QStringLiteral("checkmarkTrophyIcon"), valueTrophy}};
}

int SetSummaryLinesModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant SetSummaryLinesModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || role != LineRole) return {};
    return lineMap(lines_[std::size_t(index.row())]);
}

QHash<int, QByteArray> SetSummaryLinesModel::roleNames() const { return {{LineRole, "line"}}; }

void SetSummaryLinesModel::setLines(const std::vector<SetSummaryLine> &lines) {
    const int before = int(lines_.size());
    const int after = int(lines.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        lines_.resize(std::size_t(after));
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    for (int i = 0; i < kept; ++i) {
        if (lines_[std::size_t(i)] == lines[std::size_t(i)]) continue;
        lines_[std::size_t(i)] = lines[std::size_t(i)];
        Q_EMIT dataChanged(index(i), index(i), {LineRole});
    }
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        lines_.insert(lines_.end(), lines.begin() + before, lines.end());
        endInsertRows();
    }
}

SetSummaryLinesModel *SetSummaryTableModel::linesModel(int row) {
    if (lines_.size() < rows_.size()) lines_.resize(rows_.size(), nullptr);
    SetSummaryLinesModel *&model = lines_[std::size_t(row)];
    if (!model) {
        model = new SetSummaryLinesModel(this);
        QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
        model->setLines(rows_[std::size_t(row)].lines);
    }
    return model;
}

QVariant SetSummaryTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const SetSummaryRow &row = rows_[std::size_t(index.row())];
    switch (role) {
    case BackgroundRole: return row.background;
    case VerticalPaddingRole: return row.verticalPadding;
    case LinesRole:
        return QVariant::fromValue(static_cast<QObject *>(const_cast<SetSummaryTableModel *>(this)->linesModel(index.row())));
    default: return {};
    }
}

QHash<int, QByteArray> SetSummaryTableModel::roleNames() const {
    return {{BackgroundRole, "background"}, {VerticalPaddingRole, "verticalPadding"}, {LinesRole, "lines"}};
}

void SetSummaryTableModel::rebuild() {
    std::vector<SetSummaryRow> next = exercise_ ? SetSummary::rowsFor(*exercise_, mode_, unitSystem_)
                                                : std::vector<SetSummaryRow>{};
    const int before = int(rows_.size());
    const int after = int(next.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        rows_.resize(std::size_t(after));
        if (lines_.size() > rows_.size()) {
            for (std::size_t i = rows_.size(); i < lines_.size(); ++i)
                if (lines_[i]) lines_[i]->deleteLater();
            lines_.resize(rows_.size());
        }
        endRemoveRows();
    }
    // Kept rows change in place, each with only the roles whose values
    // differ: an unchanged row keeps its delegate untouched.
    const int kept = std::min(before, after);
    for (int i = 0; i < kept; ++i) {
        SetSummaryRow &row = rows_[std::size_t(i)];
        SetSummaryRow &wanted = next[std::size_t(i)];
        if (row == wanted) continue;
        QList<int> roles;
        if (row.background != wanted.background) roles << BackgroundRole;
        if (row.verticalPadding != wanted.verticalPadding) roles << VerticalPaddingRole;
        row = std::move(wanted);
        // The row's lines change within its own model.
        if (std::size_t(i) < lines_.size() && lines_[std::size_t(i)]) lines_[std::size_t(i)]->setLines(row.lines);
        if (!roles.isEmpty()) Q_EMIT dataChanged(index(i), index(i), roles);
    }
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        for (int i = before; i < after; ++i) rows_.push_back(std::move(next[std::size_t(i)]));
        endInsertRows();
    }
}

void SetSummaryTableModel::setUnitSystem(UnitSystem unitSystem) {
    if (unitSystem == unitSystem_) return;
    unitSystem_ = unitSystem;
    rebuild();
}

void SetSummaryTableModel::tapCheckmark(int row, int line) {
    if (row < 0 || row >= rowCount()) return;
    const auto &lines = rows_[std::size_t(row)].lines;
    if (line < 0 || line >= int(lines.size())) return;
    const SetSummaryLine &tapped = lines[std::size_t(line)];
    if (!tapped.checkmark.tappable || !logger_) return;
    logger_->logSetAction(tapped.set, superSet_);
}

}  // namespace korvella
