#pragma once

// The cells of one section of the profile list, one per profile, kept by
// profile id: a cell shows the name, whether it is the applied profile,
// and, for a user profile, the count of its entries and the options button;
// a profile marked for it shimmers once.

#include "domain/user/user_equipment.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class EquipmentProfileListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the profile list's state holder")
public:
    enum Role { ProfileIdRole = Qt::UserRole + 1, NameRole, SelectedRole, ShowsDetailsRole, CountTextRole, ShimmersRole };
    Q_ENUM(Role)

    struct Cell {
        QString profileId;
        QString name;
        bool selected = false;
        bool showsDetails = false;  // the count line and the options button
        QString countText;
        bool shimmers = false;
        bool operator==(const Cell &) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const std::vector<Cell> &cells() const { return cells_; }

    // The cell of `profile` with `selectedId` the applied profile's id.
    static Cell cellFor(const UserEquipmentProfile &profile, const QString &selectedId);
    // Shows `profiles`: cells whose profile left are removed, new ones
    // inserted in place, the others changed in place.
    void setProfiles(const std::vector<UserEquipmentProfilePtr> &profiles, const QString &selectedId);

private:
    std::vector<Cell> cells_;
};

}  // namespace korvella
