#include "features/equipment_profiles/cubit/equipment_list_model.h"

#include "domain/enums.h"
#include "core/number_formatters.h"
#include "l10n/translations_changes.h"
#include "platform/apple/haptics.h"
#include <QStringList>

namespace korvella {

EquipmentListModel::EquipmentListModel(Haptics *haptics, QObject *parent)
    : QAbstractListModel(parent), haptics_(requiredHaptics(haptics, "EquipmentListModel")), rows_(buildRows()) {
    connect(&translationsChanges(), &TranslationsChanges::changed, this, &EquipmentListModel::refresh);
}

Haptics &EquipmentListModel::haptics() const { return haptics_; }

int EquipmentListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant EquipmentListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row &r = rows_[std::size_t(index.row())];
    switch (role) {
    case KindRole: return QString::fromUtf8(toString(r.kind).data());
    case LabelRole: return r.label;
    case SectionRole: return r.section;
    case SelectedRole: return r.selected;
    case WeightsTextRole: return r.weightsText;
    case HasWeightsRole: return r.hasWeights;
    default: return {};
    }
}

QHash<int, QByteArray> EquipmentListModel::roleNames() const {
    return {{KindRole, "kind"},         {LabelRole, "label"},           {SectionRole, "section"},
            {SelectedRole, "selected"}, {WeightsTextRole, "weightsText"}, {HasWeightsRole, "hasWeights"}};
}

UserEquipmentPtr EquipmentListModel::entryFor(const std::vector<UserEquipmentPtr> &selected, Equipment kind) {
    const QString name = QString::fromUtf8(toString(kind).data());
    for (const auto &entry : selected)
        if (entry && entry->equipmentId == name) return entry;
    return nullptr;
}

std::optional<QString> EquipmentListModel::weightsLine(const UserEquipment &entry, UnitSystem unitSystem) {
    const auto &weights = unitSystem == UnitSystem::imperial ? entry.lbAvailableWeights : entry.kgAvailableWeights;
    if (!weights) return std::nullopt;
    const NumberFormatter formatter = decimalNumberFormatter();
    QStringList ticked;
    for (const auto &[weight, available] : *weights)
        if (available) ticked << formatted(weight, formatter);
    return ticked.join(QStringLiteral(", "));
}

std::vector<EquipmentListModel::Row> EquipmentListModel::buildRows() const {
    std::vector<Row> out;
    for (const auto &[title, kinds] : EquipmentExtension::equipmentArray()) {
        for (Equipment kind : kinds) {
            Row row{title, kind, EquipmentExtension::returnLabel(kind), false, QString(), false};
            if (const auto entry = entryFor(selected_, kind)) {
                row.selected = true;
                if (const auto line = weightsLine(*entry, unitSystem_)) {
                    row.hasWeights = true;
                    row.weightsText = *line;
                }
            }
            out.push_back(std::move(row));
        }
    }
    return out;
}

void EquipmentListModel::setSelection(std::vector<UserEquipmentPtr> selected, UnitSystem unitSystem) {
    selected_ = std::move(selected);
    unitSystem_ = unitSystem;
    refresh();
}

void EquipmentListModel::refresh() {
    std::vector<Row> next = buildRows();
    // The groups are fixed, so the rows keep their places; only values change.
    for (std::size_t i = 0; i < next.size() && i < rows_.size(); ++i) {
        if (next[i] == rows_[i]) continue;
        rows_[i] = next[i];
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at);
    }
}

void EquipmentListModel::toggle(const QString &kind) {
    const auto value = tryFromString<Equipment>(kind.toStdString());
    if (!value) return;
    haptics().lightImpact();
    Q_EMIT equipmentToggled(*value);
}

void EquipmentListModel::tap(const QString &kind) {
    const auto value = tryFromString<Equipment>(kind.toStdString());
    if (!value) return;
    const auto entry = entryFor(selected_, *value);
    if (entry && weightsLine(*entry, unitSystem_)) {
        Q_EMIT weightsPressed(*value);
        return;
    }
    toggle(kind);
}

}  // namespace korvella
