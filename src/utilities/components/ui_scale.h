#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

// Design units and colour shades for views. Sizes in the design frame
// (390 x 844) are scaled to the window's width.
class UiScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double screenWidth READ screenWidth WRITE setScreenWidth NOTIFY factorChanged)
    Q_PROPERTY(double factor READ factor NOTIFY factorChanged)
public:
    static constexpr double kDesignWidth = 390.0;
    static constexpr double kDesignHeight = 844.0;

    explicit UiScale(QObject *parent = nullptr) : QObject(parent) {}

    double screenWidth() const { return screenWidth_; }
    void setScreenWidth(double width);
    double factor() const { return screenWidth_ > 0 ? screenWidth_ / kDesignWidth : 1.0; }

    Q_INVOKABLE double scaled(double designUnits) const { return designUnits * factor(); }
    Q_INVOKABLE QColor lighten(const QColor &color, double amount) const;
    Q_INVOKABLE QColor darken(const QColor &color, double amount) const;

Q_SIGNALS:
    void factorChanged();

private:
    double screenWidth_ = kDesignWidth;
};

}  // namespace korvella
