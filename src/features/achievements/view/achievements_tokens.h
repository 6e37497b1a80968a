#pragma once

// The styling the achievements page's cards share, and the page's palette:
// the small caps label (10, white at 55 %, weight 800, spaced 1.5), the
// glass of a card from its tint (a diagonal gradient from the tint at 12 %
// to 6 %, radius 24, a 1-unit border in white at 10 %), the padding of 24,
// and the frost behind every card (sigma 12). Lengths are design units.

#include "features/achievements/widgets/celebration_services.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

namespace AchievementsPalette {
inline constexpr QRgb background = 0xFF1E213E;
inline constexpr QRgb backgroundTop = 0xFF2D2D68;
inline constexpr QRgb amber = 0xFFFFC107;
inline constexpr QRgb amber400 = 0xFFFFCA28;
inline constexpr QRgb amber600 = 0xFFFFB300;
inline constexpr QRgb amber700 = 0xFFFFA000;
inline constexpr QRgb orange = 0xFFFF9800;
inline constexpr QRgb orange700 = 0xFFF57C00;
inline constexpr QRgb green = 0xFF4CAF50;
inline constexpr QRgb green700 = 0xFF388E3C;
inline constexpr QRgb blue = 0xFF2196F3;
inline constexpr QRgb purple = 0xFF9C27B0;
}  // namespace AchievementsPalette

class AchievementsTokens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int labelCapsSize READ labelCapsSize CONSTANT)
    Q_PROPERTY(QColor labelCapsColor READ labelCapsColor CONSTANT)
    Q_PROPERTY(int labelCapsWeight READ labelCapsWeight CONSTANT)
    Q_PROPERTY(double labelCapsSpacing READ labelCapsSpacing CONSTANT)
    Q_PROPERTY(double cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(double cardPadding READ cardPadding CONSTANT)
    Q_PROPERTY(double cardBorderWidth READ cardBorderWidth CONSTANT)
    Q_PROPERTY(QColor cardBorderColor READ cardBorderColor CONSTANT)
    Q_PROPERTY(double frostSigma READ frostSigma CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor black READ black CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor amber400 READ amber400 CONSTANT)
    Q_PROPERTY(QColor amber600 READ amber600 CONSTANT)
    Q_PROPERTY(QColor amber700 READ amber700 CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor orange700 READ orange700 CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor green700 READ green700 CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor backgroundTop READ backgroundTop CONSTANT)

public:
    using QObject::QObject;
    static int labelCapsSize() { return 10; }
    static QColor labelCapsColor() { return withOpacity(Qt::white, 0.55); }
    static int labelCapsWeight() { return 800; }
    static double labelCapsSpacing() { return 1.5; }
    static double cardRadius() { return 24; }
    static double cardPadding() { return 24; }
    static double cardBorderWidth() { return 1; }
    static QColor cardBorderColor() { return withOpacity(Qt::white, 0.1); }
    static double frostSigma() { return 12; }
    static QColor white() { return Qt::white; }
    static QColor black() { return Qt::black; }
    static QColor amber() { return QColor::fromRgba(AchievementsPalette::amber); }
    static QColor amber400() { return QColor::fromRgba(AchievementsPalette::amber400); }
    static QColor amber600() { return QColor::fromRgba(AchievementsPalette::amber600); }
    static QColor amber700() { return QColor::fromRgba(AchievementsPalette::amber700); }
    static QColor orange() { return QColor::fromRgba(AchievementsPalette::orange); }
    static QColor orange700() { return QColor::fromRgba(AchievementsPalette::orange700); }
    static QColor green() { return QColor::fromRgba(AchievementsPalette::green); }
    static QColor green700() { return QColor::fromRgba(AchievementsPalette::green700); }
    static QColor background() { return QColor::fromRgba(AchievementsPalette::background); }
    static QColor backgroundTop() { return QColor::fromRgba(AchievementsPalette::backgroundTop); }

    // The card's glass: [top left, bottom right] of its diagonal gradient.
    Q_INVOKABLE static QVariantList cardGlass(const QColor &tint);
    // `c` with its alpha set to `opacity`.
    Q_INVOKABLE static QColor tinted(const QColor &c, double opacity) { return withOpacity(c, opacity); }
};

}  // namespace korvella
