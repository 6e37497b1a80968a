#include "ui/theme/app_theme.h"

#include "core/extensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace korvella {

namespace {

// sRGB (D65) <-> CIE XYZ <-> CIE L*a*b*.
constexpr std::array<double, 3> kWhite{95.047, 100.0, 108.883};

double linearised(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double delinearised(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

double labF(double t) {
    constexpr double e = 216.0 / 24389.0;
    constexpr double k = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (k * t + 16) / 116;
}

double labFInverse(double f) {
    constexpr double e = 216.0 / 24389.0;
    constexpr double k = 24389.0 / 27.0;
    const double cube = f * f * f;
    return cube > e ? cube : (116 * f - 16) / k;
}

// Linear sRGB of an L*a*b* colour; channels outside 0..1 are out of gamut.
std::array<double, 3> linearRgbOfLab(double l, double a, double b) {
    const double fy = (l + 16) / 116;
    const double fx = fy + a / 500;
    const double fz = fy - b / 200;
    const double x = labFInverse(fx) * kWhite[0] / 100;
    const double y = labFInverse(fy) * kWhite[1] / 100;
    const double z = labFInverse(fz) * kWhite[2] / 100;
    return {3.2413774792388685 * x - 1.5376652402851851 * y - 0.49885366846268053 * z,
            -0.9691452513005321 * x + 1.8758853451067872 * y + 0.04156585616912061 * z,
            0.05562093689691305 * x - 0.20395524564742123 * y + 1.0571799111220335 * z};
}

bool inGamut(const std::array<double, 3> &rgb) {
    constexpr double slack = 1e-9;
    return std::ranges::all_of(rgb, [](double c) { return c >= -slack && c <= 1 + slack; });
}

std::array<double, 3> labOfLch(double l, double chroma, double hueDegrees) {
    const double h = hueDegrees * std::numbers::pi / 180;
    return {l, chroma * std::cos(h), chroma * std::sin(h)};
}

}  // namespace

TonalPalette::Lch TonalPalette::lchOf(const QColor &color) {
    const double r = linearised(color.redF());
    const double g = linearised(color.greenF());
    const double b = linearised(color.blueF());
    const double x = (0.41233895 * r + 0.35762064 * g + 0.18051042 * b) * 100;
    const double y = (0.2126 * r + 0.7152 * g + 0.0722 * b) * 100;
    const double z = (0.01932141 * r + 0.11916382 * g + 0.95034478 * b) * 100;
    const double fx = labF(x / kWhite[0]);
    const double fy = labF(y / kWhite[1]);
    const double fz = labF(z / kWhite[2]);
    const double a = 500 * (fx - fy);
    const double bb = 200 * (fy - fz);
    double hue = std::atan2(bb, a) * 180 / std::numbers::pi;
    if (hue < 0) hue += 360;
    return {116 * fy - 16, std::hypot(a, bb), hue};
}

TonalPalette TonalPalette::of(const QColor &color, double minChroma) {
    const Lch lch = lchOf(color);
    return TonalPalette(lch.hue, std::max(lch.chroma, minChroma));
}

TonalPalette TonalPalette::withChroma(const QColor &color, double chroma) {
    return TonalPalette(lchOf(color).hue, chroma);
}

QColor TonalPalette::tone(double tone) const {
    tone = std::clamp(tone, 0.0, 100.0);
    double chroma = chroma_;
    const auto rgbAt = [&](double c) {
        const auto lab = labOfLch(tone, c, hue_);
        return linearRgbOfLab(lab[0], lab[1], lab[2]);
    };
    if (!inGamut(rgbAt(chroma))) {
        // Greys are always in gamut: search the largest chroma that is.
        double lo = 0;
        double hi = chroma;
        for (int i = 0; i < 40; ++i) {
            const double mid = (lo + hi) / 2;
            (inGamut(rgbAt(mid)) ? lo : hi) = mid;
        }
        chroma = lo;
    }
    const auto rgb = rgbAt(chroma);
    const auto channel = [](double linear) { return std::clamp(delinearised(std::clamp(linear, 0.0, 1.0)), 0.0, 1.0); };
    return QColor::fromRgbF(float(channel(rgb[0])), float(channel(rgb[1])), float(channel(rgb[2])));
}

QColor AppTheme::secondarySeed() { return ColorBrightness::lighten(seed(), 0.1); }

ColorScheme AppTheme::darkSchemeFrom(const QColor &seed, const QColor &secondary) {
    // The palettes of a tonal-spot scheme: a vivid primary, a muted
    // secondary, a tertiary a sixth of the circle on, near-grey neutrals.
    const TonalPalette primary = TonalPalette::of(seed, 48);
    const TonalPalette second = TonalPalette::withChroma(secondary, 16);
    const TonalPalette tertiary(std::fmod(primary.hue() + 60, 360), 24);
    const TonalPalette neutral(primary.hue(), 4);
    const TonalPalette neutralVariant(primary.hue(), 8);
    const TonalPalette error(25, 84);

    ColorScheme s;
    s.primary = primary.tone(80);
    s.onPrimary = primary.tone(20);
    s.primaryContainer = primary.tone(30);
    s.onPrimaryContainer = primary.tone(90);
    // The secondary colour is the given one; the roles around it come from
    // its palette.
    s.secondary = secondary;
    s.onSecondary = second.tone(20);
    s.secondaryContainer = second.tone(30);
    s.onSecondaryContainer = second.tone(90);
    s.tertiary = tertiary.tone(80);
    s.onTertiary = tertiary.tone(20);
    s.error = error.tone(80);
    s.onError = error.tone(20);
    s.background = neutral.tone(10);
    s.onBackground = neutral.tone(90);
    s.surface = neutral.tone(10);
    s.onSurface = neutral.tone(90);
    s.surfaceVariant = neutralVariant.tone(30);
    s.onSurfaceVariant = neutralVariant.tone(80);
    s.outline = neutralVariant.tone(60);
    s.outlineVariant = neutralVariant.tone(30);
    s.shadow = neutral.tone(0);
    s.inverseSurface = neutral.tone(90);
    s.onInverseSurface = neutral.tone(20);
    s.inversePrimary = primary.tone(40);
    return s;
}

const ColorScheme &AppTheme::scheme() {
    static const ColorScheme scheme = darkSchemeFrom(seed(), secondarySeed());
    return scheme;
}

const TypeScale &AppTheme::typeScale() {
    static const TypeScale scale;
    return scale;
}

}  // namespace korvella
