#pragma once

// The cards waiting behind the top card of a card stack, nearest first, with
// how each is drawn: its depth, scale, blur strength, downward offset and
// opacity. Rows keep their identity by card index while the stack moves, so
// a card that stays behind keeps its delegate.

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

struct BackgroundCard {
    int cardIndex = 0;
    int place = 0;        // 0 for the nearest
    double depth = 0;
    double scale = 1;
    double blur = 0;      // strength in both axes
    double yOffset = 0;
    double opacity = 1;
    bool operator==(const BackgroundCard &) const = default;
};

class SwiperBackgroundModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by CardSwiperStack")
public:
    enum Role { CardIndexRole = Qt::UserRole + 1, PlaceRole, DepthRole, ScaleRole, BlurRole, YOffsetRole, OpacityRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<BackgroundCard> &cards() const { return rows_; }
    // Moves the rows to `cards`: rows of card indexes that stay are kept and
    // updated, the others removed or inserted.
    void setCards(const std::vector<BackgroundCard> &cards);

private:
    std::vector<BackgroundCard> rows_;
};

}  // namespace korvella
