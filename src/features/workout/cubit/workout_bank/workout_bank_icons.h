#pragma once

// The icons of the workout bank, its sheets, the plans list and the plan
// settings, as glyphs of the app's icon fonts.

#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class WorkoutBankIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::IconGlyph bookmark READ bookmark CONSTANT)
    Q_PROPERTY(korvella::IconGlyph bolt READ bolt CONSTANT)
    Q_PROPERTY(korvella::IconGlyph more READ more CONSTANT)
    Q_PROPERTY(korvella::IconGlyph moreVertical READ moreVertical CONSTANT)
    Q_PROPERTY(korvella::IconGlyph hourglass READ hourglass CONSTANT)
    Q_PROPERTY(korvella::IconGlyph wand READ wand CONSTANT)
    Q_PROPERTY(korvella::IconGlyph calendarPlus READ calendarPlus CONSTANT)
    Q_PROPERTY(korvella::IconGlyph copy READ copy CONSTANT)
    Q_PROPERTY(korvella::IconGlyph share READ share CONSTANT)
    Q_PROPERTY(korvella::IconGlyph trash READ trash CONSTANT)
    Q_PROPERTY(korvella::IconGlyph pencil READ pencil CONSTANT)
    Q_PROPERTY(korvella::IconGlyph plus READ plus CONSTANT)
    Q_PROPERTY(korvella::IconGlyph calendar READ calendar CONSTANT)
    Q_PROPERTY(korvella::IconGlyph dumbbell READ dumbbell CONSTANT)
    Q_PROPERTY(korvella::IconGlyph clock READ clock CONSTANT)
    Q_PROPERTY(korvella::IconGlyph dateRange READ dateRange CONSTANT)
    Q_PROPERTY(korvella::IconGlyph menu READ menu CONSTANT)
    Q_PROPERTY(korvella::IconGlyph alarm READ alarm CONSTANT)

public:
    using QObject::QObject;
    static IconGlyph solid(char32_t codePoint, int size) { return IconFonts::icon(IconStyle::solid, codePoint, size); }
    static IconGlyph regular(char32_t codePoint, int size) {
        return IconFonts::icon(IconStyle::regular, codePoint, size);
    }
    IconGlyph bookmark() const { return solid(0xF02E, 16); }
    IconGlyph bolt() const { return solid(0xF0E7, 16); }
    IconGlyph more() const { return solid(0xF141, 20); }
    IconGlyph moreVertical() const { return solid(0xF142, 20); }
    IconGlyph hourglass() const { return solid(0xF254, 16); }
    IconGlyph wand() const { return solid(0xF0D0, 16); }
    IconGlyph calendarPlus() const { return solid(0xF271, 16); }
    IconGlyph copy() const { return solid(0xF0C5, 16); }
    IconGlyph share() const { return solid(0xF1E0, 18); }
    IconGlyph trash() const { return solid(0xF1F8, 16); }
    IconGlyph pencil() const { return solid(0xF303, 16); }
    IconGlyph plus() const { return solid(0x2B, 18); }
    IconGlyph calendar() const { return regular(0xF133, 14); }
    IconGlyph dumbbell() const { return solid(0xF44B, 14); }
    IconGlyph clock() const { return regular(0xF017, 14); }
    IconGlyph dateRange() const { return regular(0xF073, 14); }
    IconGlyph menu() const { return solid(0xF0C9, 20); }
    IconGlyph alarm() const { return regular(0xF017, 14); }
    // A level's star: empty, half or full.
    Q_INVOKABLE korvella::IconGlyph levelStar(int level) const {
        return level <= 0 ? regular(0xF005, 14) : level == 1 ? solid(0xF5C0, 14) : solid(0xF005, 14);
    }
};

}  // namespace korvella
