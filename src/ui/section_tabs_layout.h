#pragma once

// The segmented tab bar's layout (TopSectionTabs.qml): a centred row of
// rounded tiles where the selected one is wide and titled and the others are
// narrow with their icon only. With W the width minus 40 and minus 10 per
// gap between tiles, the selected tile is 0.6 W wide and every other 0.2 W.
// The selection animation's value v (0 to 1) swaps the selected tile's icon
// for its title during its last 30 %.

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class SectionTabsLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Inputs from the view.
    Q_PROPERTY(int tabCount READ tabCount WRITE setTabCount NOTIFY geometryChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY geometryChanged)
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY geometryChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY geometryChanged)
    // What the view draws: per tile its width and its x inside the row
    // (mirrored in right-to-left), and its fill.
    Q_PROPERTY(QVariantList tileWidths READ tileWidths NOTIFY geometryChanged)
    Q_PROPERTY(QVariantList tileXs READ tileXs NOTIFY geometryChanged)
    Q_PROPERTY(QVariantList tileColors READ tileColors NOTIFY geometryChanged)
    Q_PROPERTY(int animationDuration READ animationDuration CONSTANT)
    Q_PROPERTY(QVariantList animationCurve READ animationCurve CONSTANT)

public:
    static constexpr double kGap = 10;
    static constexpr double kSidePadding = 20;
    static constexpr int kAnimationMs = 400;

    using QObject::QObject;

    int tabCount() const { return tabCount_; }
    void setTabCount(int count);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    double availableWidth() const { return availableWidth_; }
    void setAvailableWidth(double width);
    bool rightToLeft() const { return rightToLeft_; }
    void setRightToLeft(bool rtl);

    // W: the width shared by the tiles.
    double sharedWidth() const;
    double tileWidth(int index) const;
    double tileX(int index) const;
    QVariantList tileWidths() const;
    QVariantList tileXs() const;
    QVariantList tileColors() const;
    static QColor tileColor(bool selected);
    int animationDuration() const { return kAnimationMs; }
    // The fast-out-slow-in cubic (0.4, 0.0, 0.2, 1.0) as Easing.BezierSpline points.
    static QVariantList animationCurve();

    // The selected tile's icon shows up to v = 0.7; its title's opacity
    // rises from 0 at 0.7 to 1 at 1.0.
    Q_INVOKABLE double iconOpacity(double v) const { return v > 0.7 ? 0.0 : 1.0; }
    Q_INVOKABLE double titleOpacity(double v) const;
    Q_INVOKABLE bool titleShown(double v) const { return v > 0.7; }

Q_SIGNALS:
    void geometryChanged();

private:
    int tabCount_ = 0;
    int selectedIndex_ = 0;
    double availableWidth_ = 0;
    bool rightToLeft_ = false;
};

}  // namespace korvella
