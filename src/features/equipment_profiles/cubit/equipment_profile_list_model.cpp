#include "features/equipment_profiles/cubit/equipment_profile_list_model.h"

#include "core/number_formatters.h"
#include "l10n/translations.h"

#include <algorithm>

namespace korvella {

int EquipmentProfileListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(cells_.size());
}

QVariant EquipmentProfileListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(cells_.size())) return {};
    const Cell &c = cells_[std::size_t(index.row())];
    switch (role) {
    case ProfileIdRole: return c.profileId;
    case NameRole: return c.name;
    case SelectedRole: return c.selected;
    case ShowsDetailsRole: return c.showsDetails;
    case CountTextRole: return c.countText;
    case ShimmersRole: return c.shimmers;
    default: return {};
    }
}

QHash<int, QByteArray> EquipmentProfileListModel::roleNames() const {
    return {{ProfileIdRole, "profileId"},       {NameRole, "name"},           {SelectedRole, "selected"},
            {ShowsDetailsRole, "showsDetails"}, {CountTextRole, "countText"}, {ShimmersRole, "shimmers"}};
}

EquipmentProfileListModel::Cell EquipmentProfileListModel::cellFor(const UserEquipmentProfile &profile,
                                                                   const QString &selectedId) {
    Cell cell;
    cell.profileId = profile.id;
    cell.name = profile.name;
    cell.selected = !selectedId.isNull() && profile.id == selectedId;
    cell.showsDetails = !profile.isDefaultProfile;
    if (cell.showsDetails) {
        const qint64 count = qint64(profile.availableEquipment->size());
        cell.countText = Translations().equipment_count(count, formattedInt(count));
    }
    cell.shimmers = profile.shouldHighlight;
    return cell;
}

void EquipmentProfileListModel::setProfiles(const std::vector<UserEquipmentProfilePtr> &profiles,
                                            const QString &selectedId) {
    std::vector<Cell> next;
    for (const auto &p : profiles)
        if (p) next.push_back(cellFor(*p, selectedId));
    const auto inNext = [&](const QString &id) {
        return std::any_of(next.begin(), next.end(), [&](const Cell &c) { return c.profileId == id; });
    };
    for (int i = int(cells_.size()) - 1; i >= 0; --i) {
        if (inNext(cells_[std::size_t(i)].profileId)) continue;
        beginRemoveRows({}, i, i);
        cells_.erase(cells_.begin() + i);
        endRemoveRows();
    }
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (i < cells_.size() && cells_[i].profileId == next[i].profileId) {
            if (cells_[i] == next[i]) continue;
            cells_[i] = next[i];
            const QModelIndex at = index(int(i));
            Q_EMIT dataChanged(at, at);
            continue;
        }
        beginInsertRows({}, int(i), int(i));
        cells_.insert(cells_.begin() + std::ptrdiff_t(i), next[i]);
        endInsertRows();
    }
    // Only appends and removals keep the rows; any other change of order
    // (not one the service makes) shows the list anew.
    if (cells_ != next) {
        beginResetModel();
        cells_ = std::move(next);
        endResetModel();
    }
}

}  // namespace korvella
