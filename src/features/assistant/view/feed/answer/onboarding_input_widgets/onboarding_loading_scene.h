#pragma once

// The plan-building animation's scene, one frame at a time: the user's
// answers as labels that fly in, circle the coach and are drawn into it one
// by one, the lines from the centre to them, and the moving network, waves
// and particles behind. Everything here is a pure function of the progress
// (0 to 1 over the run) and the view's size.

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include "ui/icons/icon_fonts.h"

#include <utility>
#include <vector>

namespace korvella {

class OnboardingInformation;

struct OnboardingDataItem {
    QString label;
    char32_t icon = 0;
    QColor color;
    IconStyle iconStyle = IconStyle::material;
    bool operator==(const OnboardingDataItem &) const = default;
};

// The labels of the user's answers, in their fixed order.
std::vector<OnboardingDataItem> onboardingDataItems(const OnboardingInformation &info);

namespace loading_scene {

inline constexpr double kRunMs = 9000;

// Where item i of n begins to be absorbed, and when it is marked dropped.
double absorptionStart(int i, int n);
double absorptionLength(int n);
double dropAt(int i, int n);

struct ItemFrame {
    double angle = 0;       // radians on the ring
    double radius = 0;      // 1 on the view's edges, 0 at the centre
    double opacity = 0;
    double scale = 1;
    double blur = 0;
    double strength = 0;    // of its connection line
    QColor color;
    // Alignment in the view, −1 and 1 at its edges.
    double alignX() const;
    double alignY() const;
};

ItemFrame itemFrame(int i, int n, double v, const QColor &itemColor);
// Slate until h − 0.08, blending to the item's colour until h.
QColor itemColorAt(int i, int n, double v, const QColor &itemColor);
QColor slate();

// 8-bit alpha of an opacity: round(opacity × 255), within 0..255.
int alpha(double opacity);

struct Line {
    QPointF from;
    QPointF to;
    double width = 0;
    QColor color;  // with its alpha
};
struct Dot {
    QPointF at;
    double radius = 0;
    QColor color;
};
struct Circle {
    double radius = 0;
    QColor color;
};

struct Background {
    std::vector<Line> network;
    std::vector<Dot> nodes;
    std::vector<Circle> waves;
    std::vector<Dot> particles;
    std::vector<Line> trails;
};

// The network's nodes: an 80-pixel grid over the view and one ring beyond,
// each moved by its own wave.
std::vector<QPointF> networkNodes(QSizeF size, double v);
// The joined pairs (indices into networkNodes), closer than 120 pixels: only
// nodes within two grid steps are compared (a node moves at most 15√2).
std::vector<std::pair<int, int>> networkPairs(QSizeF size, double v);
// The same by comparing every pair.
std::vector<std::pair<int, int>> networkPairsFull(QSizeF size, double v);

Background background(QSizeF size, double v);
// The connection lines of the items, in the view.
std::vector<Line> connectionLines(QSizeF size, const std::vector<ItemFrame> &items);

double easeInOutCubic(double t);
double easeOutCubic(double t);

}  // namespace loading_scene
}  // namespace korvella
