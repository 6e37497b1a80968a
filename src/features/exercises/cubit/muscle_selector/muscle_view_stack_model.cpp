#include "features/exercises/cubit/muscle_selector/muscle_view_stack_model.h"

#include "domain/enums.h"

#include <algorithm>

namespace korvella {

const std::vector<MuscleViewStackModel::Row> &MuscleViewStackModel::frontColumn() {
    static const std::vector<Row> rows = {
        {SplitCategory::shoulders, false, 10}, {SplitCategory::chest, true, 10},
        {SplitCategory::biceps, false, 0},     {SplitCategory::forearms, true, 0},
        {SplitCategory::abs, false, 0},        {SplitCategory::obliques, true, 0},
        {SplitCategory::quadriceps, false, 0},
    };
    return rows;
}

const std::vector<MuscleViewStackModel::Row> &MuscleViewStackModel::backColumn() {
    static const std::vector<Row> rows = {
        {SplitCategory::traps, true, 50},       {SplitCategory::triceps, false, 10},
        {SplitCategory::lats, true, 30},        {SplitCategory::middle_back, false, 0},
        {SplitCategory::lower_back, true, 0},   {SplitCategory::glutes, false, 20},
        {SplitCategory::hamstrings, true, 0},   {SplitCategory::calves, false, 0},
    };
    return rows;
}

MuscleViewStackModel::MuscleViewStackModel(QObject *parent) : QAbstractListModel(parent) {}

void MuscleViewStackModel::setCubit(MuscleSelectorCubit *cubit) {
    if (cubit == cubit_) return;
    QObject::disconnect(connection_);
    cubit_ = cubit;
    if (cubit_) connection_ = connect(cubit_, &CubitBase::stateUpdated, this, &MuscleViewStackModel::sync);
    sync();
    Q_EMIT cubitChanged();
}

void MuscleViewStackModel::setHasPressAction(bool v) {
    if (v == hasPressAction_) return;
    hasPressAction_ = v;
    Q_EMIT hasPressActionChanged();
}

bool MuscleViewStackModel::isSelected(SplitCategory group) const {
    if (!cubit_) return false;
    const auto &sel = cubit_->state().selectedMuscles;
    return std::ranges::find(sel, group) != sel.end();
}

void MuscleViewStackModel::sync() {
    const MuscleViewPerspective side = cubit_ ? cubit_->state().perspective : MuscleViewPerspective::front;
    const auto &column = side == MuscleViewPerspective::back ? backColumn() : frontColumn();
    if (side != side_ || rows_.size() != column.size()) {
        // A new side: a new column of buttons.
        if (!rows_.empty()) {
            beginRemoveRows({}, 0, int(rows_.size()) - 1);
            rows_.clear();
            selected_.clear();
            endRemoveRows();
        }
        side_ = side;
        beginInsertRows({}, 0, int(column.size()) - 1);
        rows_ = column;
        for (const Row &r : rows_) selected_.push_back(isSelected(r.group));
        endInsertRows();
        return;
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool now = isSelected(rows_[i].group);
        if (now == selected_[i]) continue;
        selected_[i] = now;
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at, {SelectedRole, LeftPaddingRole, BackgroundRole, ButtonScaleRole});
    }
}

int MuscleViewStackModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant MuscleViewStackModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row &r = rows_[std::size_t(index.row())];
    const bool selected = selected_[std::size_t(index.row())];
    switch (role) {
    case GroupRole: return QString::fromUtf8(toString(r.group).data());
    case LabelRole: return SplitCategoryExtension::translatedString(r.group);
    case TrailingRole: return r.trailing;
    case GapRole: return r.gap;
    case SelectedRole: return selected;
    case LeftPaddingRole: return selected ? 10.0 : 15.0;
    case BackgroundRole: return QColor::fromRgba(selected ? kSelectedBlue : kNavy);
    case ButtonScaleRole: return selected ? 1.1 : 1.0;
    default: return {};
    }
}

QHash<int, QByteArray> MuscleViewStackModel::roleNames() const {
    return {{GroupRole, "group"},       {LabelRole, "label"},           {TrailingRole, "trailing"},
            {GapRole, "gap"},           {SelectedRole, "selected"},     {LeftPaddingRole, "paddingLeft"},
            {BackgroundRole, "buttonColor"}, {ButtonScaleRole, "buttonScale"}};
}

void MuscleViewStackModel::press(const QString &group) {
    if (hasPressAction_) {
        Q_EMIT pressActionRequested(group);
        return;
    }
    if (cubit_) cubit_->toggleMuscle(group);
}

void MuscleViewStackModel::pressPerspective() {
    if (cubit_) cubit_->togglePerspective();
}

}  // namespace korvella
