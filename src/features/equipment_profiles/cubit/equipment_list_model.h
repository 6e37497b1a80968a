#pragma once

// The rows of the equipment section list: the four groups of equipment kinds
// in order (plate stands in two), each row with its kind's label, whether the
// selection holds the kind and, for a held piece with a weight map of the
// unit, the ticked weights as one line. The detail sheet and the exercise
// table's filter hand in their own selection and take the two signals.

#include "domain/domain_enums.h"
#include "domain/user/user_equipment.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class Haptics;

class EquipmentListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the state holder of the list's sheet")
public:
    enum Role { KindRole = Qt::UserRole + 1, LabelRole, SectionRole, SelectedRole, WeightsTextRole, HasWeightsRole };
    Q_ENUM(Role)

    struct Row {
        QString section;
        Equipment kind;
        QString label;
        bool selected = false;
        QString weightsText;
        bool hasWeights = false;
        bool operator==(const Row &) const = default;
    };

    // `haptics` is required.
    explicit EquipmentListModel(Haptics *haptics, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const std::vector<Row> &rows() const { return rows_; }
    const std::vector<UserEquipmentPtr> &selection() const { return selected_; }

    // Shows `selected` in `unitSystem`: the rows that change signal it.
    void setSelection(std::vector<UserEquipmentPtr> selected, UnitSystem unitSystem);
    // Builds the groups again (their titles and labels in the current
    // language) and reads the selection again; done on a language change.
    void refresh();

    // The checkbox of a row: a light haptic, then equipmentToggled.
    Q_INVOKABLE void toggle(const QString &kind);
    // A tap on a row: the weights of a held piece with a weight map of the
    // unit, else the same as its checkbox.
    Q_INVOKABLE void tap(const QString &kind);

    // The first entry of `selected` of the kind, or null.
    static UserEquipmentPtr entryFor(const std::vector<UserEquipmentPtr> &selected, Equipment kind);
    // The ticked weights of the unit's map, in the map's order, through the
    // decimal formatter, joined by ", "; none when the piece has no such map.
    static std::optional<QString> weightsLine(const UserEquipment &entry, UnitSystem unitSystem);

Q_SIGNALS:
    void equipmentToggled(korvella::Equipment kind);
    // A held piece with a weight map of the unit (its entry: entryFor).
    void weightsPressed(korvella::Equipment kind);

private:
    std::vector<Row> buildRows() const;
    Haptics &haptics() const;

    Haptics &haptics_;
    std::vector<UserEquipmentPtr> selected_;
    UnitSystem unitSystem_ = UnitSystem::metric;
    std::vector<Row> rows_;
};

}  // namespace korvella
