#include "shell/chrome/pie_menu_actions_model.h"

#include <algorithm>

namespace korvella {

int PieMenuActionsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant PieMenuActionsModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const PieMenuAction &a = rows_[std::size_t(index.row())];
    switch (role) {
    case ActionIdRole: return a.actionId;
    case TitleRole: return a.title;
    case IconRole: return QVariant::fromValue(a.icon);
    case AngleRole: return a.angle;
    case OffsetXRole: return a.offsetX;
    case OffsetYRole: return a.offsetY;
    case ButtonXRole: return a.buttonX;
    case ButtonYRole: return a.buttonY;
    case ButtonSizeRole: return a.buttonSize;
    case ButtonColorRole: return a.buttonColor;
    case EnabledRole: return a.enabled;
    default: return {};
    }
}

QHash<int, QByteArray> PieMenuActionsModel::roleNames() const {
    return {{ActionIdRole, "actionId"}, {TitleRole, "title"},     {IconRole, "icon"},
            {AngleRole, "angle"},       {OffsetXRole, "offsetX"}, {OffsetYRole, "offsetY"},
            {ButtonXRole, "buttonX"},   {ButtonYRole, "buttonY"}, {ButtonSizeRole, "buttonSize"},
            {ButtonColorRole, "buttonColor"}, {EnabledRole, "enabled"}};
}

void PieMenuActionsModel::update(const std::vector<PieMenuAction> &next) {
    const int before = count();
    // Remove the rows whose action is gone.
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        const QString &id = rows_[std::size_t(i)].actionId;
        if (std::ranges::find(next, id, &PieMenuAction::actionId) != next.end()) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    // Walk `next`: insert the new actions at their place, update the others.
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (i < rows_.size() && rows_[i].actionId == next[i].actionId) {
            if (rows_[i] == next[i]) continue;
            QList<int> roles;
            if (rows_[i].title != next[i].title) roles << TitleRole;
            if (rows_[i].icon != next[i].icon) roles << IconRole;
            if (rows_[i].angle != next[i].angle) roles << AngleRole;
            if (rows_[i].offsetX != next[i].offsetX) roles << OffsetXRole;
            if (rows_[i].offsetY != next[i].offsetY) roles << OffsetYRole;
            if (rows_[i].buttonX != next[i].buttonX) roles << ButtonXRole;
            if (rows_[i].buttonY != next[i].buttonY) roles << ButtonYRole;
            if (rows_[i].buttonSize != next[i].buttonSize) roles << ButtonSizeRole;
            if (rows_[i].buttonColor != next[i].buttonColor) roles << ButtonColorRole;
            if (rows_[i].enabled != next[i].enabled) roles << EnabledRole;
            rows_[i] = next[i];
            const QModelIndex at = index(int(i));
            Q_EMIT dataChanged(at, at, roles);
            continue;
        }
        beginInsertRows({}, int(i), int(i));
        rows_.insert(rows_.begin() + std::ptrdiff_t(i), next[i]);
        endInsertRows();
    }
    if (count() != before) Q_EMIT countChanged();
}

}  // namespace korvella
