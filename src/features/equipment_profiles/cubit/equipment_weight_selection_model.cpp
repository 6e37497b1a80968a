#include "features/equipment_profiles/cubit/equipment_weight_selection_model.h"

#include "domain/enums.h"
#include "core/number_formatters.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"

namespace korvella {

EquipmentWeightSelectionModel::EquipmentWeightSelectionModel(Equipment equipment, UserEquipmentPtr userEquipment,
                                                             UnitSystem unitSystem, std::function<void()> close,
                                                             Haptics *haptics, QObject *parent)
    : QAbstractListModel(parent),
      equipment_(equipment),
      userEquipment_(std::move(userEquipment)),
      unitSystem_(unitSystem),
      close_(std::move(close)),
      haptics_(requiredHaptics(haptics, "EquipmentWeightSelectionModel")),
      shown_(currentMap()) {
    if (userEquipment_)
        listener_ = userEquipment_->addListener([this](const std::optional<QString> &) { reread(); });
}

EquipmentWeightSelectionModel::~EquipmentWeightSelectionModel() {
    if (userEquipment_ && listener_) userEquipment_->removeListener(*listener_);
}

Haptics &EquipmentWeightSelectionModel::haptics() const { return haptics_; }

AvailableWeights EquipmentWeightSelectionModel::currentMap() const {
    if (!userEquipment_) return {};
    const auto &map =
        unitSystem_ == UnitSystem::imperial ? userEquipment_->lbAvailableWeights : userEquipment_->kgAvailableWeights;
    return map.value_or(AvailableWeights{});
}

int EquipmentWeightSelectionModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant EquipmentWeightSelectionModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(shown_.size())) return {};
    const auto &[weight, ticked] = shown_[std::size_t(index.row())];
    if (role == TickedRole) return ticked;
    if (role != WeightTextRole) return {};
    const AppLocalizations &l = Translations();
    const QString symbol = unitSystem_ == UnitSystem::imperial ? l.poundsSymbol() : l.kilogramsSymbol();
    return formatted(weight, decimalNumberFormatter()) + QLatin1Char(' ') + symbol;
}

QHash<int, QByteArray> EquipmentWeightSelectionModel::roleNames() const {
    return {{WeightTextRole, "weightText"}, {TickedRole, "ticked"}};
}

QString EquipmentWeightSelectionModel::equipmentLabel() const { return EquipmentExtension::returnLabel(equipment_); }

void EquipmentWeightSelectionModel::toggleWeight(int row) {
    AvailableWeights map = currentMap();
    if (!userEquipment_ || row < 0 || row >= int(map.size())) return;
    map[std::size_t(row)].second = !map[std::size_t(row)].second;
    userEquipment_->setAvailableWeights(std::move(map), unitSystem_);  // notifies: the rows follow
    haptics().lightImpact();
}

void EquipmentWeightSelectionModel::pop() {
    if (close_) close_();
}

// The map is read again at each change; weights are only ticked and
// unticked, so a change of length is a new list.
void EquipmentWeightSelectionModel::reread() {
    AvailableWeights next = currentMap();
    if (next.size() != shown_.size()) {
        beginResetModel();
        shown_ = std::move(next);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (next[i] == shown_[i]) continue;
        shown_[i] = next[i];
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at, {TickedRole});
    }
}

}  // namespace korvella
