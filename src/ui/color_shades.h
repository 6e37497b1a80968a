#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

// Lighter and darker shades of a colour for views, as ColorBrightness makes them.
class ColorShades : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ColorShades(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QColor lighten(const QColor &color, double amount) const;
    Q_INVOKABLE QColor darken(const QColor &color, double amount) const;
};

}  // namespace korvella
