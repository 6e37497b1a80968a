#pragma once

// The icons of the history screens, as glyphs of the app's icon fonts.

#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class HistoryIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::IconGlyph fire READ fire CONSTANT)
    Q_PROPERTY(korvella::IconGlyph trophy READ trophy CONSTANT)
    Q_PROPERTY(korvella::IconGlyph chevronRight READ chevronRight CONSTANT)
    Q_PROPERTY(korvella::IconGlyph chevronLeft READ chevronLeft CONSTANT)
    Q_PROPERTY(korvella::IconGlyph plus READ plus CONSTANT)
    Q_PROPERTY(korvella::IconGlyph stopwatch READ stopwatch CONSTANT)
    Q_PROPERTY(korvella::IconGlyph check READ check CONSTANT)
    Q_PROPERTY(korvella::IconGlyph dots READ dots CONSTANT)
    Q_PROPERTY(korvella::IconGlyph sync READ sync CONSTANT)
    Q_PROPERTY(korvella::IconGlyph pen READ pen CONSTANT)
    Q_PROPERTY(korvella::IconGlyph arrowRight READ arrowRight CONSTANT)
    Q_PROPERTY(korvella::IconGlyph trash READ trash CONSTANT)

public:
    using QObject::QObject;
    static IconGlyph solid(char32_t codePoint, int size = 16) {
        return IconFonts::icon(IconStyle::solid, codePoint, size);
    }
    IconGlyph fire() const { return solid(0xF06D); }
    IconGlyph trophy() const { return solid(0xF091); }
    IconGlyph chevronRight() const { return solid(0xF054); }
    IconGlyph chevronLeft() const { return solid(0xF053); }
    IconGlyph plus() const { return solid(0x2B); }
    IconGlyph stopwatch() const { return solid(0xF2F2, 15); }
    IconGlyph check() const { return solid(0xF00C, 15); }
    IconGlyph dots() const { return solid(0xF142); }
    IconGlyph sync() const { return solid(0xF021, 14); }
    IconGlyph pen() const { return solid(0xF304, 14); }
    IconGlyph arrowRight() const { return solid(0xF061); }
    IconGlyph trash() const { return solid(0xF1F8); }
};

}  // namespace korvella
