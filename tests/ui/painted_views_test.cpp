#include "ui/theme/app_theme.h"
#include "ui/checkmark_painter.h"
#include "ui/clock_markings_painter.h"
#include "ui/korvella_logo_content.h"
#include "support/view_harness.h"

#include <QColor>
#include <QImage>
#include <QJSValue>

#include <gtest/gtest.h>

namespace painted_views_test {

using namespace korvella;
using namespace Qt::StringLiterals;

namespace {
// Whether a rectangle draws a gradient (its property holds a Gradient object).
bool hasGradient(const QQuickItem *item) { return item->property("gradient").value<QJSValue>().isQObject(); }

QPointF scaled(QPointF fraction, QSizeF size) { return {fraction.x() * size.width(), fraction.y() * size.height()}; }
}  // namespace

TEST(CheckmarkPainter, OutlineRunsThroughTheMainPointsAndCloses) {
    const QSizeF size(200, 100);
    const QList<QPointF> &points = CheckmarkPainter::mainPoints();
    ASSERT_EQ(points.size(), 14);
    const auto segments = CheckmarkPainter::outline(size);
    ASSERT_EQ(segments.size(), points.size());
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QPointF expected = scaled(points[(i + 1) % points.size()], size);
        EXPECT_NEAR(segments[i].to.x(), expected.x(), 1e-9) << i;
        EXPECT_NEAR(segments[i].to.y(), expected.y(), 1e-9) << i;
    }
    // The straight edges: into the inner corner, up to the top end, down to
    // the bottom and back to the start; the three ends are rounded.
    const std::vector<bool> curves = {true, true, true, true, false, false, true,
                                      true, true, true, false, true, true, false};
    for (qsizetype i = 0; i < segments.size(); ++i) EXPECT_EQ(segments[i].curve, curves[size_t(i)]) << i;
    // A rounded end leaves its first point along the edge that arrives there.
    const auto &intoTop = segments[5];  // inner corner -> (0.797, 0.128)
    const auto &roundTop = segments[6];
    const QPointF edge = intoTop.to - scaled(points[5], size);
    const QPointF tangent = roundTop.control1 - intoTop.to;
    EXPECT_GT(edge.x() * tangent.x() + edge.y() * tangent.y(), 0);

    const QString path = CheckmarkPainter::svgPath(QSizeF(100, 100));
    EXPECT_TRUE(path.startsWith(u"M 4.400 60.500 C "_s)) << path.toStdString();
    EXPECT_TRUE(path.endsWith(u" L 4.400 60.500 Z"_s)) << path.toStdString();
}

TEST(ClockMarkingsPainter, SixtyTicksClockwiseFromThreeOClock) {
    const QPointF center(80, 80);
    const auto ticks = ClockMarkingsPainter::ticks(center, 100);
    ASSERT_EQ(ticks.size(), 60);
    const struct { int index; QPointF inner, outer; } expected[] = {
        {0, {165, 80}, {180, 80}},            // 3 o'clock, a long mark
        {1, {80 + 92.5 * std::cos(M_PI / 30), 80 + 92.5 * std::sin(M_PI / 30)},
         {80 + 100 * std::cos(M_PI / 30), 80 + 100 * std::sin(M_PI / 30)}},  // short, just below it
        {15, {80, 165}, {80, 180}},           // 6 o'clock
        {30, {-5, 80}, {-20, 80}},            // 9 o'clock
        {45, {80, -5}, {80, -20}},            // 12 o'clock
    };
    for (const auto &e : expected) {
        EXPECT_NEAR(ticks[e.index].x1(), e.inner.x(), 1e-9) << e.index;
        EXPECT_NEAR(ticks[e.index].y1(), e.inner.y(), 1e-9) << e.index;
        EXPECT_NEAR(ticks[e.index].x2(), e.outer.x(), 1e-9) << e.index;
        EXPECT_NEAR(ticks[e.index].y2(), e.outer.y(), 1e-9) << e.index;
    }
    int longMarks = 0;
    for (const QLineF &t : ticks) longMarks += qFuzzyCompare(t.length(), 15.0) ? 1 : 0;
    EXPECT_EQ(longMarks, 12);
    EXPECT_TRUE(ClockMarkingsPainter::svgPath(center, 0).isEmpty());
}

TEST(PaintedViews, CheckmarkIsASquareAndItsOutlineOnlyWithAWidth) {
    test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        Item {
            property alias outlineWidth: mark.outlineWidth
            Checkmark { id: mark; objectName: "mark"; width: 200; height: 100; fillColor: "green" }
        })"));
    QQuickItem *shape = view.item(u"checkmarkShape"_s);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->size(), QSizeF(100, 100));
    EXPECT_EQ(shape->position(), QPointF(50, 0));
    auto *outline = shape->findChild<QObject *>(u"checkmarkOutline"_s);
    auto *fill = shape->findChild<QObject *>(u"checkmarkFill"_s);
    ASSERT_TRUE(outline && fill);
    EXPECT_LT(outline->property("strokeWidth").toDouble(), 0);  // width 0: only the filled shape
    EXPECT_EQ(fill->property("fillColor").value<QColor>(), QColor(u"green"_s));
    view.root()->setProperty("outlineWidth", 1);
    EXPECT_DOUBLE_EQ(outline->property("strokeWidth").toDouble(), 1);
    view.screenshot(u"checkmark"_s);
}

TEST(PaintedViews, ClockFaceIsA160BoxWhoseLargerFaceDrawsBeyondIt) {
    test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        Rectangle { color: "black"; ClockFaceWidget { objectName: "clock"; x: 40; y: 40; radius: 100 } })"));
    QQuickItem *clock = view.item(u"clock"_s);
    ASSERT_TRUE(clock);
    const double k = view.scale().width;  // the box is square in design units of the width
    EXPECT_EQ(clock->size(), QSizeF(160 * k, 160 * k));
    auto *painter = clock->findChild<ClockMarkingsPainter *>();
    ASSERT_TRUE(painter);
    EXPECT_EQ(painter->center(), QPointF(80 * k, 80 * k));
    EXPECT_DOUBLE_EQ(painter->strokeWidth(), 0.9);
    view.screenshot(u"clock_face"_s);
}

TEST(PaintedViews, SkeletonIs20By20AndShimmersOnlyWhileAnimating) {
    test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        Item {
            Skeleton { objectName: "still" }
            Skeleton { objectName: "moving"; x: 40; width: 120; height: 30; animate: true }
        })"));
    QQuickItem *still = view.item(u"still"_s);
    ASSERT_TRUE(still);
    const auto k = view.scale();  // design units to the window's pixels
    EXPECT_EQ(still->size(), QSizeF(20 * k.width, 20 * k.height));
    EXPECT_DOUBLE_EQ(still->property("radius").toDouble(), 10 * k.radius);
    EXPECT_NEAR(still->property("color").value<QColor>().alphaF(), 0.1, 0.01);
    EXPECT_FALSE(hasGradient(still));  // a plain grey box

    QQuickItem *moving = view.item(u"moving"_s);
    EXPECT_EQ(moving->size(), QSizeF(120, 30));
    EXPECT_TRUE(hasGradient(moving));
    const double startSweep = moving->property("sweep").toDouble();
    EXPECT_TRUE(view.waitUntil([&] { return moving->property("sweep").toDouble() != startSweep; }));
    EXPECT_DOUBLE_EQ(still->property("sweep").toDouble(), -0.5);
    moving->setProperty("animate", false);
    EXPECT_FALSE(hasGradient(moving));
}

TEST(KorvellaLogo, DrawsTheArtworkInTheTintOnly) {
    ASSERT_FALSE(KorvellaLogoContent::naturalSize().isEmpty());
    const QImage image = KorvellaLogoContent::render(QSize(120, 120), QColor(255, 0, 0));
    int covered = 0, clear = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0) {
                ++clear;
            } else if (c.alpha() == 255) {
                ++covered;
                ASSERT_EQ(c.rgb(), qRgb(255, 0, 0)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(covered, 120 * 120 / 10);
    EXPECT_GT(clear, 120 * 120 / 4);
}

TEST(KorvellaLogo, TakesTheGivenColourElseTheThemes) {
    test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        Item {
            KorvellaLogo { objectName: "plain"; width: 60; height: 60 }
            KorvellaLogo { objectName: "tinted"; x: 80; width: 60; height: 60; color: "orange" }
        })"));
    auto colorOf = [&](const QString &name) {
        auto *content = view.item(name)->findChild<KorvellaLogoContent *>();
        return content ? content->color() : QColor();
    };
    EXPECT_EQ(colorOf(u"plain"_s), AppTheme::scheme().inverseSurface);
    EXPECT_EQ(colorOf(u"tinted"_s), QColor(u"orange"_s));
    view.screenshot(u"korvella_logo"_s);
}

}  // namespace painted_views_test
