#include "features/set_entry/cubit/set_summary_table_model.h"

#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "features/workout/cubit/workout_page_cubit/set_logging_protocol.h"
#include "ui/icons/icon_fonts.h"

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

QVariantList SetSummaryTableModel::linesOf(const SetSummaryRow &row) {
    const QVariant valueTrophy = QVariant::fromValue(IconFonts::icon(IconStyle::solid, icons::trophy, 13));
    QVariantList lines;
    for (const SetSummaryLine &line : row.lines) {
        QVariantList values;
        for (const SetSummaryValue &value : line.values) {
            values.append(QVariantMap{{QStringLiteral("text"), value.text},
                                      {QStringLiteral("separator"), value.separator},
                                      {QStringLiteral("separatorIcon"), separatorIcon(value.separator)},
                                      {QStringLiteral("trophy"), value.trophy},
                                      {QStringLiteral("trophyIcon"), valueTrophy}});
        }
        const SetSummaryCheckmark &mark = line.checkmark;
        lines.append(QVariantMap{{QStringLiteral("name"), line.name},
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
                                 {QStringLiteral("checkmarkTrophyIcon"), valueTrophy}});
    }
    return lines;
}

QVariant SetSummaryTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const SetSummaryRow &row = rows_[std::size_t(index.row())];
    switch (role) {
    case BackgroundRole: return row.background;
    case VerticalPaddingRole: return row.verticalPadding;
    case LinesRole: return linesOf(row);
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
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    for (int i = 0; i < kept; ++i) rows_[std::size_t(i)] = next[std::size_t(i)];
    if (kept > 0) Q_EMIT dataChanged(index(0), index(kept - 1));
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        for (int i = before; i < after; ++i) rows_.push_back(next[std::size_t(i)]);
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
