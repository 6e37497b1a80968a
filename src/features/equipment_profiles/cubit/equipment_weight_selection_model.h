#pragma once

// The weights sheet of one piece of equipment: one row per weight of the
// unit's map, in the map's order, ticked or not. A tick is written into the
// piece at once (its map of that unit, through setAvailableWeights); the
// other unit's map is left as it is. The rows are read from the piece again
// whenever it changes.

#include "domain/domain_enums.h"
#include "domain/user/user_equipment.h"
#include "core/change_notifier.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace korvella {

class Haptics;

class EquipmentWeightSelectionModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page's builder")
    // The kind's label, the sheet's small title.
    Q_PROPERTY(QString equipmentLabel READ equipmentLabel CONSTANT)
public:
    enum Role { WeightTextRole = Qt::UserRole + 1, TickedRole };
    Q_ENUM(Role)

    // `haptics` is required.
    // `close` closes the sheet (a drag to its minimum).
    EquipmentWeightSelectionModel(Equipment equipment, UserEquipmentPtr userEquipment, UnitSystem unitSystem,
                                  std::function<void()> close, Haptics *haptics, QObject *parent = nullptr);
    ~EquipmentWeightSelectionModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString equipmentLabel() const;
    // Flips the weight of row `row` in the piece; a light haptic.
    Q_INVOKABLE void toggleWeight(int row);
    Q_INVOKABLE void pop();

private:
    AvailableWeights currentMap() const;
    void reread();
    Haptics &haptics() const;

    Equipment equipment_;
    UserEquipmentPtr userEquipment_;
    UnitSystem unitSystem_;
    std::function<void()> close_;
    Haptics &haptics_;
    AvailableWeights shown_;
    std::optional<ChangeNotifier::ListenerId> listener_;
};

}  // namespace korvella
