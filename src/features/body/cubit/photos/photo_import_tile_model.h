#pragma once

// The batch import's grid: one row per picked file in pick order, with its
// picture's address, its pose letter and whether the running import has
// stored it. Rows are keyed by their place in the pick; an edit signals only
// the roles that changed.

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class PhotoImportTileModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by PhotoBatchImportModel")
public:
    enum Role { IndexRole = Qt::UserRole + 1, SourceRole, BadgeRole, StoredRole };
    Q_ENUM(Role)
    struct Tile {
        QString source;
        QString badge;
        bool stored = false;
        bool operator==(const Tile &) const = default;
    };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Brings the rows to `tiles`: a new pick replaces them all; otherwise
    // rows leave from the front and the rest change in place.
    void update(std::vector<Tile> tiles, bool newPick);
    const std::vector<Tile> &tiles() const { return tiles_; }

private:
    std::vector<Tile> tiles_;
};

}  // namespace korvella
