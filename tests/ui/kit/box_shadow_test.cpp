// The box shadow's picture: where it reaches, how soft its edges are, its
// offset, spread and rounded corners, at one and two device pixels per unit.

#include "ui/box_shadow.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using korvella::BoxShadowPainter;
using korvella::BoxShadowStyle;

namespace {

const QSizeF kBox(200, 100);
// The alert card's shadow: black at 25 %, offset 0/10, blur 10, spread 10.
const BoxShadowStyle kCard{.color = QColor(0, 0, 0, 64), .cornerRadius = 20, .offsetX = 0, .offsetY = 10,
                           .blurRadius = 10, .spreadRadius = 10};
const BoxShadowStyle kSharp{.color = QColor(0, 0, 0, 64), .cornerRadius = 20, .offsetX = 0, .offsetY = 10,
                            .blurRadius = 0, .spreadRadius = 10};

// The shadow's alpha at `point` of the box's coordinates.
int alphaAt(const BoxShadowStyle &style, QPointF point, double scale) {
    const QImage image = BoxShadowPainter::paint(kBox, style, scale);
    const QRectF area = BoxShadowPainter::area(kBox, style);
    const QPoint pixel(int(std::floor((point.x() - area.left()) * scale)), int(std::floor((point.y() - area.top()) * scale)));
    if (!image.rect().contains(pixel)) return 0;
    return qAlpha(image.pixel(pixel));
}

struct AlphaCase {
    const char *name;
    BoxShadowStyle style;
    QPointF point;
    int alpha;       // of 255; the colour's own alpha is 64
    int tolerance;
};
void PrintTo(const AlphaCase &c, std::ostream *os) { *os << c.name; }
// The card's shadow spans x -10 to 210 and, moved down by 10, y 0 to 120;
// its blur reaches 19 (three deviations of 6.27) beyond that. A point is
// read from the pixel it falls in, so edge points read just inside.
const AlphaCase kAlphas[] = {
    {"FullUnderTheCard", kCard, {100, 60}, 64, 1},
    {"FullThreeDeviationsInside", kCard, {-10 + 19, 60}, 64, 1},
    {"HalfOnTheSpreadEdge", kCard, {-10, 60}, 34, 3},
    {"HalfOnTheRightSpreadEdge", kCard, {209.9, 60}, 34, 3},
    {"HalfOnTheTopEdgeMovedDown", kCard, {100, 0}, 34, 3},
    {"HalfOnTheBottomEdgeMovedDown", kCard, {100, 119.9}, 34, 3},
    {"NoneThreeDeviationsOutside", kCard, {-10 - 18.5, 60}, 0, 1},
    {"NoneAboveTheBlurredTop", kCard, {100, -18.5}, 0, 1},
    {"SharpFullAtTheEdge", kSharp, {-9.5, 60}, 64, 1},
    // Inside a corner of radius 20, outside one of 30: the spread grows it.
    {"SharpCornerRoundedBySpreadToo", kSharp, {-2.5, 7.5}, 0, 1},
};
class BoxShadowAlpha : public ::testing::TestWithParam<AlphaCase> {};

}  // namespace

TEST_P(BoxShadowAlpha, MatchesTheShapeAndItsBlur) {
    const AlphaCase &c = GetParam();
    for (double scale : {1.0, 2.0}) {
        EXPECT_NEAR(alphaAt(c.style, c.point, scale), c.alpha, c.tolerance) << "scale " << scale;
    }
}
INSTANTIATE_TEST_SUITE_P(Table, BoxShadowAlpha, ::testing::ValuesIn(kAlphas),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(BoxShadowPainter, AreaIsTheShapeOutToThreeDeviations) {
    EXPECT_DOUBLE_EQ(BoxShadowPainter::sigmaFor(0), 0);
    EXPECT_NEAR(BoxShadowPainter::sigmaFor(10), 6.2735, 1e-9);
    EXPECT_EQ(BoxShadowPainter::area(kBox, kCard), QRectF(-29, -19, 258, 158));
    EXPECT_EQ(BoxShadowPainter::area(kBox, kSharp), QRectF(-10, 0, 220, 120));
    const QImage twice = BoxShadowPainter::paint(kBox, kCard, 2.0);
    EXPECT_EQ(twice.size(), QSize(516, 316));
    EXPECT_DOUBLE_EQ(twice.devicePixelRatio(), 2.0);
}

TEST(BoxShadowPainter, NothingToDraw) {
    BoxShadowStyle clear = kCard;
    clear.color = Qt::transparent;
    EXPECT_TRUE(BoxShadowPainter::paint(kBox, clear).isNull());
    EXPECT_TRUE(BoxShadowPainter::paint(QSizeF(0, 100), kCard).isNull());
    BoxShadowStyle shrunk = kCard;
    shrunk.spreadRadius = -60;   // more than half the box's height
    EXPECT_TRUE(BoxShadowPainter::paint(kBox, shrunk).isNull());
}
