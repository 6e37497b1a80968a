#pragma once

// The icons of the muscle selector and its figure, as Material glyphs.

#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class MuscleSelectorIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::IconGlyph checkCircle READ checkCircle CONSTANT)
    Q_PROPERTY(korvella::IconGlyph cancel READ cancel CONSTANT)
    Q_PROPERTY(korvella::IconGlyph turnAround READ turnAround CONSTANT)
public:
    using QObject::QObject;
    static IconGlyph material(char32_t codePoint, int size) {
        return IconFonts::icon(IconStyle::material, codePoint, size);
    }
    IconGlyph checkCircle() const { return material(0xE86C, 16); }
    IconGlyph cancel() const { return material(0xE5C9, 18); }
    // A full-turn arrow.
    IconGlyph turnAround() const { return material(0xE577, 28); }
};

}  // namespace korvella
