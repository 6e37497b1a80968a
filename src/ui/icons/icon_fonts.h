#pragma once

// The app's icon fonts and the icons views draw with them.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

namespace korvella {

enum class IconStyle { solid, regular, brands, material };

// One glyph of an icon font at a size, as a view draws it: a Text with
// `font.family: icon.family`, `font.weight: icon.weight`,
// `font.pixelSize: icon.size` and `text: icon.glyph`.
struct IconGlyph {
    Q_GADGET
    QML_VALUE_TYPE(iconGlyph)
    Q_PROPERTY(QString glyph MEMBER glyph)
    Q_PROPERTY(QString family MEMBER family)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(int size MEMBER size)
public:
    QString glyph;
    QString family;
    int weight = 400;
    int size = 20;

    bool operator==(const IconGlyph &) const = default;
};

class IconFonts {
public:
    static inline const QString fontAwesomeFamily = QStringLiteral("Font Awesome 6 Free");
    static inline const QString fontAwesomeBrandsFamily = QStringLiteral("Font Awesome 6 Brands");
    static inline const QString materialFamily = QStringLiteral("Material Icons");
    // Resource paths of the embedded fonts.
    static inline const QString solidFontPath = QStringLiteral(":/korvella/fonts/fa-solid-900.ttf");
    static inline const QString regularFontPath = QStringLiteral(":/korvella/fonts/fa-regular-400.ttf");
    static inline const QString brandsFontPath = QStringLiteral(":/korvella/fonts/fa-brands-400.ttf");
    static inline const QString materialFontPath = QStringLiteral(":/korvella/fonts/MaterialIcons-Regular.ttf");

    // Registers the embedded fonts with the application once; false when one
    // of them cannot be read, and without a QGuiApplication (tried again later).
    static bool ensureLoaded();

    // A regular glyph that the free fonts have only in solid (the camera)
    // comes in solid: one substitute for every place that draws it.
    static IconGlyph icon(IconStyle style, char32_t codePoint, int size = 20);
};

// Code points of the icons the app draws.
namespace icons {
inline constexpr char32_t house = 0xE3AF;        // solid
inline constexpr char32_t stop = 0xF04D;         // solid
inline constexpr char32_t chevronLeft = 0xF053;  // solid
inline constexpr char32_t chevronRight = 0xF054; // solid
inline constexpr char32_t compass = 0xF14E;      // regular
inline constexpr char32_t chartPie = 0xF200;     // solid
inline constexpr char32_t dumbbell = 0xF44B;     // solid
inline constexpr char32_t trophy = 0xF091;       // solid
inline constexpr char32_t weightScale = 0xF496;  // solid
inline constexpr char32_t gear = 0xF013;         // solid
inline constexpr char32_t comment = 0xF075;      // solid
inline constexpr char32_t settings = 0xE8B8;     // material
inline constexpr char32_t supportAgent = 0xF0E2; // material
inline constexpr char32_t restaurant = 0xE56C;   // material
inline constexpr char32_t apple = 0xF179;        // brands
inline constexpr char32_t google = 0xF1A0;       // brands
inline constexpr char32_t breakfastDining = 0xEA54; // material
inline constexpr char32_t lunchDining = 0xEA61;     // material
inline constexpr char32_t dinnerDining = 0xEA57;    // material
inline constexpr char32_t fastfood = 0xE57A;        // material
inline constexpr char32_t localDrink = 0xE544;      // material
inline constexpr char32_t trendingDown = 0xE8E3;    // material
inline constexpr char32_t trendingUp = 0xE8E5;      // material
inline constexpr char32_t flag = 0xE153;            // material
inline constexpr char32_t chevronRightMaterial = 0xE5CC; // material
inline constexpr char32_t personOutline = 0xE7FF;   // material
inline constexpr char32_t accessibility = 0xE84E;   // material
inline constexpr char32_t bodyTracking = 0xE54D;    // solid (the body card's empty state)
}  // namespace icons

}  // namespace korvella
