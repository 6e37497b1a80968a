#include "features/body/cubit/photos/photo_import_tile_model.h"

namespace korvella {

int PhotoImportTileModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(tiles_.size());
}

QVariant PhotoImportTileModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(tiles_.size())) return {};
    const Tile &t = tiles_[std::size_t(index.row())];
    switch (role) {
    case IndexRole: return index.row();
    case SourceRole: return t.source;
    case BadgeRole: return t.badge;
    case StoredRole: return t.stored;
    default: return {};
    }
}

QHash<int, QByteArray> PhotoImportTileModel::roleNames() const {
    return {{IndexRole, "tileIndex"}, {SourceRole, "source"}, {BadgeRole, "badge"}, {StoredRole, "stored"}};
}

void PhotoImportTileModel::update(std::vector<Tile> tiles, bool newPick) {
    if (newPick) {
        if (tiles == tiles_) return;
        beginResetModel();
        tiles_ = std::move(tiles);
        endResetModel();
        return;
    }
    // Stored photos leave from the front.
    const int gone = int(tiles_.size()) - int(tiles.size());
    if (gone > 0) {
        beginRemoveRows({}, 0, gone - 1);
        tiles_.erase(tiles_.begin(), tiles_.begin() + gone);
        endRemoveRows();
    }
    for (std::size_t i = 0; i < tiles.size() && i < tiles_.size(); ++i) {
        QList<int> roles;
        if (tiles[i].source != tiles_[i].source) roles << SourceRole;
        if (tiles[i].badge != tiles_[i].badge) roles << BadgeRole;
        if (tiles[i].stored != tiles_[i].stored) roles << StoredRole;
        if (roles.isEmpty() && gone <= 0) continue;
        if (gone > 0) roles << IndexRole;
        tiles_[i] = tiles[i];
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at, roles);
    }
}

}  // namespace korvella
