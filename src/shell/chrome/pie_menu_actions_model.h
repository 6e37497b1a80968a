#pragma once

#include "ui/icons/icon_fonts.h"

#include <QtCore/QAbstractListModel>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

// One action of the compass button's pie menu, placed on its arc.
struct PieMenuAction {
    QString actionId;   // "settings", "support", "nutrition", "insights", "workout"
    QString title;
    IconGlyph icon;
    double angle = 0;   // degrees, counter-clockwise from the screen's right
    double offsetX = 0; // from the press point, screen axes (y grows down)
    double offsetY = 0;
    // The button as drawn: its top-left corner in the menu, size and colour.
    double buttonX = 0;
    double buttonY = 0;
    double buttonSize = 0;
    QColor buttonColor;
    // A disabled action is drawn dimmed and takes no hover or release: its
    // page or service shows nothing yet.
    bool enabled = true;
    bool operator==(const PieMenuAction &) const = default;
};

// The pie menu's actions in their order. Rows keep their identity: an action
// that appears or goes is inserted or removed, a row whose title or place
// changed is updated in place.
class PieMenuActionsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by NavigationChromeController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        ActionIdRole = Qt::UserRole + 1,
        TitleRole,
        IconRole,
        AngleRole,
        OffsetXRole,
        OffsetYRole,
        ButtonXRole,
        ButtonYRole,
        ButtonSizeRole,
        ButtonColorRole,
        EnabledRole
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(rows_.size()); }
    const std::vector<PieMenuAction> &rows() const { return rows_; }
    // Brings the rows to `next`, which lists a subsequence of one fixed order
    // of action ids (the order of the rows never changes otherwise).
    void update(const std::vector<PieMenuAction> &next);

Q_SIGNALS:
    void countChanged();

private:
    std::vector<PieMenuAction> rows_;
};

}  // namespace korvella
