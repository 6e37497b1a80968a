#pragma once

// What a food row shows beyond its inputs: whole numbers in the integer
// format of the current locale (a value that is not finite shows as 0), and
// the row's check and more icons.

#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class FoodRowFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(korvella::IconGlyph checkIcon READ checkIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph moreIcon READ moreIcon CONSTANT)
public:
    explicit FoodRowFormat(QObject *parent = nullptr) : QObject(parent) {}

    static QString wholeNumber(double value);
    Q_INVOKABLE QString whole(double value) const { return wholeNumber(value); }
    IconGlyph checkIcon() const;
    IconGlyph moreIcon() const;
};

}  // namespace korvella
