#pragma once

// What the coach's cards share beyond their QML look (CardPanel, CardHeaderRow,
// CardPill): the status colours and the one way a card writes a number.

#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QString>

namespace korvella::card_look {

inline const QColor blue{0x00, 0x7A, 0xFF};
inline const QColor mint{0x4A, 0xD9, 0xA0};
inline const QColor green{0x4C, 0xAF, 0x50};
inline const QColor amber{0xFF, 0xC1, 0x07};
inline const QColor red{0xEF, 0x53, 0x50};
inline const QColor deepRed{0xF4, 0x43, 0x36};
inline const QColor orange{0xE6, 0x7E, 0x22};
inline const QColor lightRed{0xFF, 0x6B, 0x6B};
inline const QColor lightBlue{0x42, 0xA5, 0xF5};
inline const QColor grey{0x9E, 0x9E, 0x9E};
// Colours of single cards.
inline const QColor purple{0x7C, 0x4D, 0xFF};
inline const QColor bannerOrange{0xFF, 0x98, 0x00};
inline const QColor white{0xFF, 0xFF, 0xFF};
// The white at 70 % of quiet values.
inline const QColor quietWhite{0xFF, 0xFF, 0xFF, 0xB3};

// `value` with `decimals` fixed decimals (halves away from zero, "." as the
// point, ASCII digits, no grouping), then one blank and `unit` when given.
QString numberText(double value, int decimals, const QString &unit = {});
// A whole number as plain digits, then one blank and `unit` when given.
QString wholeText(qint64 value, const QString &unit = {});

// A glyph of the Material icon font at `size` design points.
IconGlyph icon(char32_t codePoint, int size);

// The Material code points the cards draw.
namespace glyphs {
inline constexpr char32_t schedule = 0xE8B5;
inline constexpr char32_t moon = 0xE51C;
inline constexpr char32_t sun = 0xE430;
inline constexpr char32_t login = 0xEA77;
inline constexpr char32_t logout = 0xE9BA;
inline constexpr char32_t warning = 0xE002;
inline constexpr char32_t calendar = 0xE935;
inline constexpr char32_t flame = 0xEF55;
inline constexpr char32_t verified = 0xEF76;
inline constexpr char32_t menu = 0xE5D2;
inline constexpr char32_t error = 0xE000;
inline constexpr char32_t info = 0xE88E;
inline constexpr char32_t fitness = 0xEB43;
inline constexpr char32_t timer = 0xE425;
inline constexpr char32_t repeat = 0xE040;
inline constexpr char32_t fire = 0xE80E;
inline constexpr char32_t star = 0xE838;
inline constexpr char32_t arrowUp = 0xE5D8;
inline constexpr char32_t arrowDown = 0xE5DB;
inline constexpr char32_t dash = 0xE15B;
inline constexpr char32_t medal = 0xEA3F;
inline constexpr char32_t trophy = 0xEA23;
}  // namespace glyphs

}  // namespace korvella::card_look
