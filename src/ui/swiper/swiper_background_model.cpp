#include "ui/swiper/swiper_background_model.h"

#include <algorithm>

namespace korvella {

int SwiperBackgroundModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SwiperBackgroundModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const BackgroundCard &c = rows_[size_t(index.row())];
    switch (role) {
    case CardIndexRole: return c.cardIndex;
    case PlaceRole: return c.place;
    case DepthRole: return c.depth;
    case ScaleRole: return c.scale;
    case BlurRole: return c.blur;
    case YOffsetRole: return c.yOffset;
    case OpacityRole: return c.opacity;
    default: return {};
    }
}

QHash<int, QByteArray> SwiperBackgroundModel::roleNames() const {
    return {{CardIndexRole, "cardIndex"}, {PlaceRole, "place"}, {DepthRole, "depth"}, {ScaleRole, "cardScale"},
            {BlurRole, "blur"}, {YOffsetRole, "yOffset"}, {OpacityRole, "cardOpacity"}};
}

void SwiperBackgroundModel::setCards(const std::vector<BackgroundCard> &cards) {
    size_t i = 0;
    for (; i < cards.size(); ++i) {
        const int wanted = cards[i].cardIndex;
        // Drop rows ahead of the wanted card when it is further down the list.
        auto later = std::find_if(rows_.begin() + std::ptrdiff_t(std::min(i, rows_.size())), rows_.end(),
                                  [wanted](const BackgroundCard &c) { return c.cardIndex == wanted; });
        if (later != rows_.end() && size_t(later - rows_.begin()) > i) {
            const int last = int(later - rows_.begin()) - 1;
            beginRemoveRows({}, int(i), last);
            rows_.erase(rows_.begin() + std::ptrdiff_t(i), later);
            endRemoveRows();
        } else if (later == rows_.end()) {
            beginInsertRows({}, int(i), int(i));
            rows_.insert(rows_.begin() + std::ptrdiff_t(i), cards[i]);
            endInsertRows();
            continue;
        }
        if (!(rows_[i] == cards[i])) {
            rows_[i] = cards[i];
            const QModelIndex at = index(int(i));
            Q_EMIT dataChanged(at, at, {PlaceRole, DepthRole, ScaleRole, BlurRole, YOffsetRole, OpacityRole});
        }
    }
    if (rows_.size() > cards.size()) {
        beginRemoveRows({}, int(cards.size()), int(rows_.size()) - 1);
        rows_.erase(rows_.begin() + std::ptrdiff_t(cards.size()), rows_.end());
        endRemoveRows();
    }
}

}  // namespace korvella
