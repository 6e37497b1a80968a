#pragma once

// The icons of the workout list and the Workout tab, as glyphs of the app's
// icon fonts.

#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class WorkoutListIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::IconGlyph plus READ plus CONSTANT)
    Q_PROPERTY(korvella::IconGlyph options READ options CONSTANT)
    Q_PROPERTY(korvella::IconGlyph dragHandle READ dragHandle CONSTANT)
    Q_PROPERTY(korvella::IconGlyph dumbbell READ dumbbell CONSTANT)
    Q_PROPERTY(korvella::IconGlyph bank READ bank CONSTANT)
    Q_PROPERTY(korvella::IconGlyph edit READ edit CONSTANT)
    Q_PROPERTY(korvella::IconGlyph arrowRight READ arrowRight CONSTANT)
    Q_PROPERTY(korvella::IconGlyph info READ info CONSTANT)
    Q_PROPERTY(korvella::IconGlyph calendar READ calendar CONSTANT)
    Q_PROPERTY(korvella::IconGlyph copy READ copy CONSTANT)
    Q_PROPERTY(korvella::IconGlyph trash READ trash CONSTANT)
    Q_PROPERTY(korvella::IconGlyph add READ add CONSTANT)
    Q_PROPERTY(korvella::IconGlyph link READ link CONSTANT)
    Q_PROPERTY(korvella::IconGlyph menu READ menu CONSTANT)
    Q_PROPERTY(korvella::IconGlyph clock READ clock CONSTANT)

public:
    using QObject::QObject;
    static IconGlyph solid(char32_t codePoint, int size) { return IconFonts::icon(IconStyle::solid, codePoint, size); }
    IconGlyph plus() const { return solid(0x2B, 18); }
    IconGlyph options() const { return solid(0xF142, 20); }
    IconGlyph dragHandle() const { return solid(0xF7A4, 20); }
    IconGlyph dumbbell() const { return solid(0xF44B, 48); }
    IconGlyph bank() const { return solid(0xF5FD, 20); }
    IconGlyph edit() const { return solid(0xF304, 20); }
    IconGlyph arrowRight() const { return solid(0xF061, 16); }
    IconGlyph info() const { return solid(0xF05A, 16); }
    IconGlyph calendar() const { return solid(0xF133, 16); }
    IconGlyph copy() const { return solid(0xF0C5, 16); }
    IconGlyph trash() const { return solid(0xF1F8, 16); }
    IconGlyph add() const { return solid(0x2B, 16); }
    IconGlyph link() const { return solid(0xF0C1, 16); }
    IconGlyph menu() const { return solid(0xF0C9, 20); }
    IconGlyph clock() const { return solid(0xF017, 13); }
};

}  // namespace korvella
