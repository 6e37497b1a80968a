#pragma once

// The app's one theme: dark, with its colour scheme generated from the
// standard blue (the seed) and the standard blue lightened by 0.1 (the
// secondary colour), touch feedback without splash or highlight, and the
// text sizes of the design's type scale. Views read it as the QML singleton
// `AppTheme`; C++ reads AppTheme::scheme() and AppTheme::typeScale(). It
// lives in the UI kit, the lowest layer with views, so that the kit's own
// components read it as the features and the shell do.

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

namespace korvella {

// A tonal palette: one hue and chroma, any tone (CIE L*, 0 black .. 100
// white). The chroma is lowered as far as needed for the tone to be shown in
// sRGB; the hue never changes.
class TonalPalette {
public:
    TonalPalette(double hueDegrees, double chroma) : hue_(hueDegrees), chroma_(chroma) {}
    // The palette of a colour's own hue, with its chroma or `minChroma`,
    // whichever is larger.
    static TonalPalette of(const QColor &color, double minChroma = 0);
    // Fixed chroma at the colour's hue.
    static TonalPalette withChroma(const QColor &color, double chroma);

    QColor tone(double tone) const;
    double hue() const { return hue_; }
    double chroma() const { return chroma_; }

    // CIE L*, hue (degrees) and chroma of an sRGB colour.
    struct Lch {
        double lightness = 0;
        double chroma = 0;
        double hue = 0;
    };
    static Lch lchOf(const QColor &color);

private:
    double hue_;
    double chroma_;
};

// The dark colour scheme's roles.
struct ColorScheme {
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor tertiary, onTertiary;
    QColor error, onError;
    QColor background, onBackground;
    QColor surface, onSurface, surfaceVariant, onSurfaceVariant;
    QColor outline, outlineVariant, shadow;
    QColor inverseSurface, onInverseSurface, inversePrimary;

    bool operator==(const ColorScheme &) const = default;
};

// Text sizes of the type scale, in design units (scaled by ScreenScale).
struct TypeScale {
    int headlineMedium = 28;
    int titleLarge = 22;
    int titleMedium = 16;
    int titleSmall = 14;
    int bodyLarge = 16;
    int bodyMedium = 14;
    int bodySmall = 12;
    int labelLarge = 14;
    int labelMedium = 12;
};

class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark CONSTANT)
    Q_PROPERTY(bool splash READ splash CONSTANT)
    Q_PROPERTY(QColor splashColor READ splashColor CONSTANT)
    Q_PROPERTY(QColor highlightColor READ highlightColor CONSTANT)
    Q_PROPERTY(int changeDurationMs READ changeDurationMs CONSTANT)
    Q_PROPERTY(QColor seedColor READ seedColor CONSTANT)
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor onPrimary READ onPrimary CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary READ onSecondary CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor onSurface READ onSurface CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(int headlineMediumSize READ headlineMediumSize CONSTANT)
    Q_PROPERTY(int titleMediumSize READ titleMediumSize CONSTANT)
    Q_PROPERTY(int titleSmallSize READ titleSmallSize CONSTANT)
    Q_PROPERTY(int bodyMediumSize READ bodyMediumSize CONSTANT)
    Q_PROPERTY(int labelLargeSize READ labelLargeSize CONSTANT)
    // Text and lines over the app's dark grounds: full white, the white of
    // second lines (70 %), of small titles (60 %) and of chart axes (20 %).
    Q_PROPERTY(QColor textOnDark READ textOnDark CONSTANT)
    Q_PROPERTY(QColor textOnDarkSecondary READ textOnDarkSecondary CONSTANT)
    Q_PROPERTY(QColor textOnDarkMuted READ textOnDarkMuted CONSTANT)
    Q_PROPERTY(QColor chartAxis READ chartAxis CONSTANT)
    Q_PROPERTY(QColor carbsColor READ carbsColor CONSTANT)
    Q_PROPERTY(QColor proteinColor READ proteinColor CONSTANT)
    Q_PROPERTY(QColor fatColor READ fatColor CONSTANT)

public:
    // The standard blue, and the secondary colour made from it.
    static QColor seed() { return QColor(0x21, 0x96, 0xF3); }
    static QColor secondarySeed();
    static const ColorScheme &scheme();
    static const TypeScale &typeScale();
    // The scheme made from a seed and a secondary colour (dark roles).
    static ColorScheme darkSchemeFrom(const QColor &seed, const QColor &secondary);

    explicit AppTheme(QObject *parent = nullptr) : QObject(parent) {}

    bool dark() const { return true; }
    bool splash() const { return false; }
    QColor splashColor() const { return Qt::transparent; }
    QColor highlightColor() const { return Qt::transparent; }
    int changeDurationMs() const { return 200; }
    QColor seedColor() const { return seed(); }
    QColor primary() const { return scheme().primary; }
    QColor onPrimary() const { return scheme().onPrimary; }
    QColor secondary() const { return scheme().secondary; }
    QColor onSecondary() const { return scheme().onSecondary; }
    QColor surface() const { return scheme().surface; }
    QColor onSurface() const { return scheme().onSurface; }
    QColor background() const { return scheme().background; }
    QColor inverseSurface() const { return scheme().inverseSurface; }
    QColor error() const { return scheme().error; }
    int headlineMediumSize() const { return typeScale().headlineMedium; }
    int titleMediumSize() const { return typeScale().titleMedium; }
    int titleSmallSize() const { return typeScale().titleSmall; }
    int bodyMediumSize() const { return typeScale().bodyMedium; }
    int labelLargeSize() const { return typeScale().labelLarge; }
    static QColor textOnDark() { return QColor(255, 255, 255); }
    static QColor textOnDarkSecondary() { return QColor::fromRgbF(1, 1, 1, 0.7f); }
    static QColor textOnDarkMuted() { return QColor::fromRgbF(1, 1, 1, 0.6f); }
    static QColor chartAxis() { return QColor::fromRgbF(1, 1, 1, 0.2f); }
    // The macronutrients' colours (bars, donut sections, ratio charts).
    static QColor carbs() { return seed(); }
    static QColor protein() { return QColor(0x9C, 0x27, 0xB0); }
    static QColor fat() { return QColor(0xFF, 0xEB, 0x3B); }
    QColor carbsColor() const { return carbs(); }
    QColor proteinColor() const { return protein(); }
    QColor fatColor() const { return fat(); }
};

}  // namespace korvella
