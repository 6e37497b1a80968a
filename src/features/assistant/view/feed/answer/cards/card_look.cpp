#include "features/assistant/view/feed/answer/cards/card_look.h"

#include "core/fixed_text.h"

namespace korvella::card_look {

QString numberText(double value, int decimals, const QString &unit) {
    const QString number = fixedDecimals(value, decimals);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

QString wholeText(qint64 value, const QString &unit) {
    const QString number = QString::number(value);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

IconGlyph icon(char32_t codePoint, int size) { return IconFonts::icon(IconStyle::material, codePoint, size); }

}  // namespace korvella::card_look
