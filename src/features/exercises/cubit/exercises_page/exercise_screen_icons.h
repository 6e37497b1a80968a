#pragma once

// The icons of the exercises page, the exercise table and its rows, as
// Material glyphs.

#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class ExerciseScreenIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::IconGlyph search READ search CONSTANT)
    Q_PROPERTY(korvella::IconGlyph customExercises READ customExercises CONSTANT)
    Q_PROPERTY(korvella::IconGlyph rotate READ rotate CONSTANT)
    Q_PROPERTY(korvella::IconGlyph add READ add CONSTANT)
    Q_PROPERTY(korvella::IconGlyph tune READ tune CONSTANT)
    Q_PROPERTY(korvella::IconGlyph check READ check CONSTANT)
    Q_PROPERTY(korvella::IconGlyph plus READ plus CONSTANT)
    Q_PROPERTY(korvella::IconGlyph swap READ swap CONSTANT)
    Q_PROPERTY(korvella::IconGlyph clear READ clear CONSTANT)
    Q_PROPERTY(korvella::IconGlyph chipDelete READ chipDelete CONSTANT)
    Q_PROPERTY(korvella::IconGlyph fieldSearch READ fieldSearch CONSTANT)
    Q_PROPERTY(korvella::IconGlyph noVideo READ noVideo CONSTANT)
public:
    using QObject::QObject;
    static IconGlyph material(char32_t codePoint, int size) {
        return IconFonts::icon(IconStyle::material, codePoint, size);
    }
    IconGlyph search() const { return material(0xE8B6, 28); }           // search
    IconGlyph customExercises() const { return material(0xE2C9, 28); }  // folder_shared
    IconGlyph rotate() const { return material(0xE577, 28); }           // 360
    IconGlyph add() const { return material(0xE145, 26); }              // add
    IconGlyph tune() const { return material(0xE429, 26); }             // tune
    IconGlyph check() const { return material(0xE5CA, 22); }            // check
    IconGlyph plus() const { return material(0xE145, 22); }             // add
    IconGlyph swap() const { return material(0xE8D4, 22); }             // swap_horiz
    IconGlyph clear() const { return material(0xE5CD, 20); }            // close
    IconGlyph chipDelete() const { return material(0xE5C9, 18); }       // cancel
    IconGlyph fieldSearch() const { return material(0xE8B6, 20); }      // search
    IconGlyph noVideo() const { return material(0xE04C, 40); }          // videocam_off
};

}  // namespace korvella
