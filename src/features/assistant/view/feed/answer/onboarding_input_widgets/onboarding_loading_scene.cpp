#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_scene.h"

#include "domain/enums.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/assistant/model/onboarding_information.h"
#include "l10n/translations.h"

#include <QEasingCurve>
#include <QPointF>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvella {

namespace {

namespace glyphs {
constexpr char32_t person = 0xE7FD;
constexpr char32_t restaurant = 0xE56C;
constexpr char32_t trendingUp = 0xE8E5;
constexpr char32_t accessibility = 0xE84E;
constexpr char32_t timer = 0xE425;
constexpr char32_t calendar = 0xE935;
constexpr char32_t home = 0xE88A;
constexpr char32_t directionsRun = 0xE566;
constexpr char32_t male = 0xE58E;
constexpr char32_t female = 0xE590;
constexpr char32_t height = 0xEA16;
}  // namespace glyphs

const QColor kSceneBlue(0x21, 0x96, 0xF3);
const QColor kSceneCyan(0x00, 0xBC, 0xD4);
const QColor kSceneGreen(0x4C, 0xAF, 0x50);

double bezier(double x1, double y1, double x2, double y2, double t) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

double sceneEaseInOut(double t) {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

// Overshoots a little past 1 before settling.
double sceneEaseOutBack(double t) {
    // The curve's control points lie above 1; QEasingCurve keeps them.
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.175, 0.885), QPointF(0.32, 1.275), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

QColor withAlpha(QColor c, double opacity) {
    c.setAlpha(loading_scene::alpha(opacity));
    return c;
}

QColor mix(const QColor &a, const QColor &b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

bool isFitnessGoal(const OnboardingInformation &info) {
    const bool trains = info.workoutDuration > 0 || !info.workoutDays.empty();
    return info.goal != GoalType::weight_loss || trains;
}

constexpr double kGridStep = 80;
constexpr double kJoinDistance = 120;

struct Grid {
    int columns = 0;  // nodes across, the extra ring included
    int rows = 0;
};

Grid gridOf(QSizeF size) {
    if (!(size.width() > 0) || !(size.height() > 0)) return {};
    return {int(std::ceil(size.width() / kGridStep)) + 3, int(std::ceil(size.height() / kGridStep)) + 3};
}

}  // namespace

std::vector<OnboardingDataItem> onboardingDataItems(const OnboardingInformation &info) {
    const auto &t = Translations();
    std::vector<OnboardingDataItem> out;
    const bool full = info.appIntention == AppIntention::fullService;
    const bool fitness = full && isFitnessGoal(info);
    if (!info.firstName.trimmed().isEmpty()) out.push_back({info.firstName, glyphs::person, kSceneBlue});
    out.push_back({full ? t.full_service() : t.nutrition_tracking(), full ? icons::dumbbell : glyphs::restaurant,
                   QColor(0x9C, 0x27, 0xB0), full ? IconStyle::solid : IconStyle::material});
    if (full) {
        out.push_back({GoalTypeExtension::translatedString(info.goal), icons::dumbbell, QColor(0xFF, 0x98, 0x00), IconStyle::solid});
    } else if (info.nutritionGoal) {
        out.push_back({NutritionGoalTypeExtension::translatedString(*info.nutritionGoal), glyphs::restaurant, QColor(0xFF, 0x98, 0x00)});
    }
    if (fitness) {
        out.push_back({ExeperienceLevelExtension::translatedString(info.experienceLevel), glyphs::trendingUp, QColor(0x4C, 0xAF, 0x50)});
        out.push_back({BodyTypeExtension::translatedString(info.bodyType), glyphs::accessibility, QColor(0x00, 0x96, 0x88)});
        if (info.workoutDuration > 0) {
            out.push_back({t.minutes(qint64(std::trunc(info.workoutDuration))), glyphs::timer, QColor(0x3F, 0x51, 0xB5)});
        }
        if (!info.workoutDays.empty()) {
            out.push_back({QString::number(info.workoutDays.size()) + QLatin1Char(' ') + t.per_week(), glyphs::calendar,
                           QColor(0xE9, 0x1E, 0x63)});
        }
        out.push_back({WorkoutLocationExtension::translatedString(info.workoutLocation),
                       info.workoutLocation == WorkoutLocation::gym ? icons::dumbbell : glyphs::home,
                       QColor(0xFF, 0xC1, 0x07),
                       info.workoutLocation == WorkoutLocation::gym ? IconStyle::solid : IconStyle::material});
    }
    out.push_back({ActivityLevelExtension::translatedString(info.activityLevel), glyphs::directionsRun, kSceneCyan});
    const UserBodyMetrics *body = info.bodyMetrics.get();
    const UserGender gender = body ? body->gender : UserGender::male;
    out.push_back({UserGenderExtenstion::translatedString(gender), gender == UserGender::female ? glyphs::female : glyphs::male,
                   QColor(0xFF, 0x57, 0x22)});
    if (body && body->weight) {
        if (const auto kg = body->weight->returnValue(UnitSystem::metric)) {
            out.push_back({QString::number(qint64(std::trunc(*kg))) + t.kilogramsSymbol(), icons::weightScale,
                           QColor(0x8B, 0xC3, 0x4A), IconStyle::solid});
        }
    }
    if (body && body->height) {
        if (const auto cm = body->height->returnValue(UnitSystem::metric)) {
            out.push_back({QString::number(qint64(std::trunc(*cm))) + t.centimetersSymbol(), glyphs::height,
                           QColor(0x67, 0x3A, 0xB7)});
        }
    }
    return out;
}

namespace loading_scene {

double easeInOutCubic(double t) { return bezier(0.645, 0.045, 0.355, 1, t); }
double easeOutCubic(double t) { return bezier(0.215, 0.61, 0.355, 1, t); }

double absorptionLength(int n) { return n > 0 ? 1.5 * 0.5 / n : 0; }
double absorptionStart(int i, int n) { return n > 0 ? 0.5 + 0.6 * i * (0.5 / n) : 1; }
double dropAt(int i, int n) { return n > 0 ? 0.9 * (0.5 + 0.8 * i * (0.5 / n) + 1.5 * (0.5 / n)) : 1; }

int alpha(double opacity) {
    if (!std::isfinite(opacity)) return 0;
    return std::clamp(int(std::lround(opacity * 255)), 0, 255);
}

QColor slate() {
    // #2D2D68 lightened by a fifth towards white: (87, 87, 134).
    const auto towardsWhite = [](int c) { return int(std::lround(c + (255 - c) * 0.2)); };
    return QColor(towardsWhite(0x2D), towardsWhite(0x2D), towardsWhite(0x68));
}

QColor itemColorAt(int i, int n, double v, const QColor &itemColor) {
    const double h = absorptionStart(i, n);
    if (v < h - 0.08) return slate();
    if (v >= h) return itemColor;
    return mix(slate(), itemColor, sceneEaseInOut((v - (h - 0.08)) / 0.08));
}

double ItemFrame::alignX() const { return std::cos(angle) * radius; }
double ItemFrame::alignY() const { return std::sin(angle) * radius * 0.6; }

ItemFrame itemFrame(int i, int n, double v, const QColor &itemColor) {
    ItemFrame f;
    if (n <= 0) return f;
    const double h = absorptionStart(i, n);
    const double length = absorptionLength(n);
    f.angle = 2 * std::numbers::pi * (double(i) / n + v);
    f.color = itemColorAt(i, n, v, itemColor);
    if (v < 0.25) {
        const double stagger = 0.08 * i;
        const double p = stagger < 1 ? std::clamp((4 * v - stagger) / (1 - stagger), 0.0, 1.0) : 0.0;
        const double e = easeInOutCubic(p);
        f.opacity = e;
        f.scale = 0.6 + 0.4 * e;
        f.radius = 2.5 + (1 - 2.5) * easeOutCubic(p);
        f.blur = 8 * (1 - easeOutCubic(p));
        f.strength = e;
    } else if (v < h) {
        f.radius = 1;
        f.opacity = 1;
        f.scale = 1 + 0.03 * std::sin(4 * std::numbers::pi * v + i * std::numbers::pi / 3);
        f.strength = 1;
    } else if (v < h + length) {
        const double k = easeInOutCubic((v - h) / length);
        f.radius = 1 - k;
        f.opacity = 1 - k;
        f.scale = 1 + 0.3 * sceneEaseOutBack(k);
        f.strength = 1 - k;
    } else {
        f.radius = 0;
        f.opacity = 0;
        f.scale = 1.3;
        f.strength = 0;
    }
    return f;
}

std::vector<QPointF> networkNodes(QSizeF size, double v) {
    const Grid g = gridOf(size);
    std::vector<QPointF> out;
    out.reserve(size_t(g.columns) * size_t(g.rows));
    for (int row = 0; row < g.rows; ++row) {
        for (int column = 0; column < g.columns; ++column) {
            const int i = column - 1;
            const int j = row - 1;
            out.emplace_back(i * kGridStep + 15 * std::sin(2 * v + 0.5 * i + 0.3 * j),
                             j * kGridStep + 15 * std::cos(1.5 * v + 0.3 * i + 0.5 * j));
        }
    }
    return out;
}

namespace {
bool joined(const QPointF &a, const QPointF &b) { return QLineF(a, b).length() < kJoinDistance; }
}  // namespace

std::vector<std::pair<int, int>> networkPairs(QSizeF size, double v) {
    const Grid g = gridOf(size);
    const std::vector<QPointF> nodes = networkNodes(size, v);
    // Two steps apart in a straight line can still meet (160 − 2 × 15√2 <
    // 120); a knight's step or more cannot (80√5 − 2 × 15√2 > 120).
    static constexpr int kOffsets[][2] = {{1, 0}, {2, 0}, {-1, 1}, {0, 1}, {1, 1}, {0, 2}};
    std::vector<std::pair<int, int>> out;
    for (int row = 0; row < g.rows; ++row) {
        for (int column = 0; column < g.columns; ++column) {
            const int a = row * g.columns + column;
            for (const auto &o : kOffsets) {
                const int c = column + o[0];
                const int r = row + o[1];
                if (c < 0 || c >= g.columns || r >= g.rows) continue;
                const int b = r * g.columns + c;
                if (joined(nodes[size_t(a)], nodes[size_t(b)])) out.emplace_back(std::min(a, b), std::max(a, b));
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::pair<int, int>> networkPairsFull(QSizeF size, double v) {
    const std::vector<QPointF> nodes = networkNodes(size, v);
    std::vector<std::pair<int, int>> out;
    for (int a = 0; a < int(nodes.size()); ++a) {
        for (int b = a + 1; b < int(nodes.size()); ++b) {
            if (joined(nodes[size_t(a)], nodes[size_t(b)])) out.emplace_back(a, b);
        }
    }
    return out;
}

Background background(QSizeF size, double v) {
    Background out;
    if (!(size.width() > 0) || !(size.height() > 0)) return out;
    const double e = easeInOutCubic(v);
    const QPointF centre(size.width() / 2, size.height() / 2);
    const std::vector<QPointF> nodes = networkNodes(size, v);
    for (const auto &[a, b] : networkPairs(size, v)) {
        const double distance = QLineF(nodes[size_t(a)], nodes[size_t(b)]).length();
        out.network.push_back(
            {nodes[size_t(a)], nodes[size_t(b)], 0.5, withAlpha(kSceneCyan, (1 - distance / kJoinDistance) * 0.2 * e)});
    }
    const double reach = 0.6 * size.width();
    for (const QPointF &node : nodes) {
        const double distance = QLineF(node, centre).length();
        if (distance >= reach) continue;
        out.nodes.push_back({node, 2 + std::sin(3 * v + 0.01 * node.x() + 0.01 * node.y()),
                             withAlpha(kSceneCyan, (1 - distance / reach) * 0.5 * e)});
    }
    const double waveSpan = 0.8 * size.width();
    for (int k = 0; k < 4; ++k) {
        const double radius = std::fmod(200 * v + 80 * k, waveSpan);
        const double opacity = (1 - radius / waveSpan) * 0.15 * e;
        if (opacity <= 0.01) continue;
        out.waves.push_back({radius, withAlpha(kSceneBlue, opacity)});
    }
    for (int k = 0; k < 30; ++k) {
        const double angle = std::fmod(0.5 * v + 2 * std::numbers::pi * k / 30, 2 * std::numbers::pi);
        const double distance = 100 + 150 * std::sin(2 * v + 0.5 * k);
        const QPointF at = centre + QPointF(std::cos(angle) * distance,
                                            std::sin(angle) * distance * 0.6 + 60 * std::sin(1.5 * v + 0.3 * k));
        const double opacity = (0.5 + 0.3 * std::sin(4 * v + 0.8 * k)) * 0.3 * e;
        out.particles.push_back({at, 1 + 0.5 * std::sin(3 * v + 0.7 * k), withAlpha(kSceneGreen, opacity)});
        if (k % 3 == 0) {
            out.trails.push_back({at, at - QPointF(20 * std::cos(angle), 12 * std::sin(angle)), 0.5,
                                  withAlpha(kSceneGreen, 0.3 * opacity)});
        }
    }
    return out;
}

std::vector<Line> connectionLines(QSizeF size, const std::vector<ItemFrame> &items) {
    std::vector<Line> out;
    if (!(size.width() > 0) || !(size.height() > 0)) return out;
    const QPointF centre(size.width() / 2, size.height() / 2);
    for (const ItemFrame &f : items) {
        if (f.strength <= 0.05) continue;
        const QPointF end = centre + QPointF(std::cos(f.angle) * f.radius * 0.45 * size.width(),
                                             std::sin(f.angle) * f.radius * 0.6 * 0.45 * size.height());
        out.push_back({centre, end, f.strength, withAlpha(f.color, 0.6 * f.strength)});
        out.push_back({centre, end, 3 * f.strength, withAlpha(f.color, 0.1 * f.strength)});
    }
    return out;
}

}  // namespace loading_scene
}  // namespace korvella
