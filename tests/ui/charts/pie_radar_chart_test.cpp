// The kit's pie and radar: the pie's angles in proportion from 0 clockwise,
// its ring radii, the empty centre, the badge at each section's middle and
// the bad values; the radar's vertices for nine axes, its tick circles, the
// title positions and the scale from the smallest to the largest value; the
// linear move of both; and their gallery section loading headless.

#include "ui/charts/pie_chart_geometry.h"
#include "ui/charts/pie_chart_model.h"
#include "ui/charts/radar_chart_geometry.h"
#include "ui/charts/radar_chart_model.h"

#include "support/view_harness.h"

#include <QFile>
#include <QQmlError>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace korvella::test::pie_radar_chart_test {

namespace {

QPointF polar(QPointF c, double r, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {c.x() + r * std::cos(a), c.y() + r * std::sin(a)};
}

void expectNear(QPointF a, QPointF b) {
    EXPECT_NEAR(a.x(), b.x(), 1e-6);
    EXPECT_NEAR(a.y(), b.y(), 1e-6);
}

}  // namespace

TEST(PieGeometry, SectionsInProportionFromZeroClockwiseWithTheirOwnRadii) {
    PieChartInput in;
    in.size = QSizeF(300, 240);
    in.centerRadius = 50;
    in.sections = {{2, 40}, {1, 60}, {1, 45}};
    const PieChartGeometry g = layoutPieChart(in);
    expectNear(g.center, QPointF(150, 120));
    ASSERT_EQ(g.sections.size(), 3u);
    EXPECT_DOUBLE_EQ(g.sections[0].startAngle, 0);
    EXPECT_DOUBLE_EQ(g.sections[0].sweepAngle, 180);
    EXPECT_DOUBLE_EQ(g.sections[1].startAngle, 180);
    EXPECT_DOUBLE_EQ(g.sections[1].sweepAngle, 90);
    EXPECT_DOUBLE_EQ(g.sections[2].startAngle, 270);
    EXPECT_DOUBLE_EQ(g.sections[2].sweepAngle, 90);
    for (const auto &s : g.sections) EXPECT_DOUBLE_EQ(s.innerRadius, 50);
    EXPECT_DOUBLE_EQ(g.sections[0].outerRadius, 90);
    EXPECT_DOUBLE_EQ(g.sections[1].outerRadius, 110);
    // Badges at the middle of each section, halfway across its ring.
    expectNear(g.sections[0].badge, polar(g.center, 70, 90));    // below the centre (screen y grows down)
    expectNear(g.sections[1].badge, polar(g.center, 80, 225));
    expectNear(g.sections[2].badge, polar(g.center, 72.5, 315));
    for (const auto &s : g.sections) EXPECT_FALSE(s.path.isEmpty());
}

TEST(PieGeometry, APieLargerThanItsItemIsScaledDownAsAWhole) {
    PieChartInput in;
    in.size = QSizeF(300, 200);  // room for an outer radius of 100
    in.centerRadius = 50;
    in.sections = {{1, 40}, {1, 75}};
    const PieChartGeometry g = layoutPieChart(in);
    ASSERT_EQ(g.sections.size(), 2u);
    const double k = 100.0 / 125.0;
    EXPECT_DOUBLE_EQ(g.sections[0].innerRadius, 50 * k);
    EXPECT_DOUBLE_EQ(g.sections[0].outerRadius, 90 * k);
    EXPECT_DOUBLE_EQ(g.sections[1].outerRadius, 100);  // the widest just fits
    EXPECT_DOUBLE_EQ(g.sections[1].sweepAngle, 180);   // the shares stay
    // One that fits keeps its sizes.
    in.sections = {{1, 40}, {1, 50}};
    EXPECT_DOUBLE_EQ(layoutPieChart(in).sections[1].outerRadius, 100);
    EXPECT_DOUBLE_EQ(layoutPieChart(in).sections[0].innerRadius, 50);
}

TEST(PieGeometry, BadValuesCountAsZeroAndNothingToShareDrawsNothing) {
    PieChartInput in;
    in.size = QSizeF(200, 200);
    in.sections = {{std::nan(""), 40}, {-3, 40}, {1, 40}};
    PieChartGeometry g = layoutPieChart(in);
    EXPECT_DOUBLE_EQ(g.sections[0].sweepAngle, 0);
    EXPECT_DOUBLE_EQ(g.sections[1].sweepAngle, 0);
    EXPECT_DOUBLE_EQ(g.sections[2].sweepAngle, 360);
    EXPECT_TRUE(g.sections[0].path.isEmpty());
    EXPECT_FALSE(g.sections[2].path.isEmpty());  // a whole ring
    in.sections = {{0, 40}, {0, 40}};
    g = layoutPieChart(in);
    for (const auto &s : g.sections) {
        EXPECT_DOUBLE_EQ(s.sweepAngle, 0);
        EXPECT_TRUE(s.path.isEmpty());
    }
}

TEST(PieGeometry, AGapAndTheBorderCutIntoTheSectionNotBeyondIt) {
    // The path's first point: on the outer edge, moved in by half the gap
    // and half the border, as an angle at that radius.
    const QString path = annularSectorPath(QPointF(0, 0), 50, 100, 0, 90, 2, 0.5);
    ASSERT_TRUE(path.startsWith(QStringLiteral("M ")));
    const QStringList parts = path.mid(2).split(QLatin1Char(' '));
    const double r = 99.5;
    const double angle = (1 + 0.5) / r;
    EXPECT_NEAR(parts[0].toDouble(), r * std::cos(angle), 1e-3);
    EXPECT_NEAR(parts[1].toDouble(), r * std::sin(angle), 1e-3);
    // A sector too thin for its gap is not drawn.
    EXPECT_TRUE(annularSectorPath(QPointF(0, 0), 50, 100, 0, 0.5, 2, 0.5).isEmpty());
}

TEST(PieModel, NewSectionsMoveLinearlyFromTheOldShape) {
    PieChartModel m;
    m.setWidth(200);
    m.setHeight(200);
    m.setSections({QVariantMap{{QStringLiteral("value"), 1}}, QVariantMap{{QStringLiteral("value"), 1}}});
    QSignalSpy moves(&m, &PieChartModel::moveStarted);
    m.setSections({QVariantMap{{QStringLiteral("value"), 3}}, QVariantMap{{QStringLiteral("value"), 1}}});
    ASSERT_EQ(moves.count(), 1);
    EXPECT_DOUBLE_EQ(m.drawn()[0].sweepAngle, 180);
    m.setProgress(0.5);
    EXPECT_DOUBLE_EQ(m.drawn()[0].sweepAngle, 225);
    m.setProgress(1);
    EXPECT_DOUBLE_EQ(m.drawn()[0].sweepAngle, 270);
    EXPECT_EQ(m.slices().size(), 2);
}

TEST(RadarGeometry, NineAxesFromTheTopClockwiseScaledFromSmallestToLargest) {
    RadarChartInput in;
    in.size = QSizeF(220, 220);
    in.entries = {0.1, 1.0, 0.55, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
    in.tickCount = 4;
    in.titleOffset = 0.1;
    const RadarChartGeometry g = layoutRadarChart(in);
    ASSERT_TRUE(g.drawable);
    EXPECT_DOUBLE_EQ(g.radius, 100);
    EXPECT_DOUBLE_EQ(g.minimum, 0.1);
    EXPECT_DOUBLE_EQ(g.maximum, 1.0);
    ASSERT_EQ(g.vertices.size(), 9u);
    EXPECT_DOUBLE_EQ(g.axisAngles[0], -90);
    EXPECT_DOUBLE_EQ(g.axisAngles[1], -50);
    expectNear(g.vertices[0], g.center);                     // the smallest value: the centre
    expectNear(g.vertices[1], polar(g.center, 100, -50));    // the largest: the outer circle
    expectNear(g.vertices[2], polar(g.center, 50, -10));     // halfway
    expectNear(g.titlePositions[0], QPointF(110, 110 - 110));  // 10 % beyond the circle, straight up
    // Each title leans away from the circle: the top one above its point,
    // those on the right from it, those on the left up to it, the two
    // nearest the bottom (160 and 200 degrees round) to either side.
    ASSERT_EQ(g.titleAnchors.size(), 9u);
    expectNear(g.titleAnchors[0], QPointF(0.5, 1));
    EXPECT_LT(g.titleAnchors[2].x(), 0.1);                  // -10 degrees: on the right
    EXPECT_LT(g.titleAnchors[4].x(), 0.5);                  // 70 degrees: below, a little right
    EXPECT_GT(g.titleAnchors[5].x(), 0.5);                  // 110 degrees: below, a little left
    EXPECT_LT(g.titleAnchors[4].y(), 0.1);                  // hanging under its point
    EXPECT_GT(g.titleAnchors[7].x(), 0.9);                  // 190 degrees: on the left
    ASSERT_EQ(g.tickRadii.size(), 4u);
    EXPECT_DOUBLE_EQ(g.tickRadii[0], 25);
    EXPECT_DOUBLE_EQ(g.tickRadii[3], 100);
    EXPECT_NEAR(g.tickValues[1], 0.55, 1e-9);
    EXPECT_FALSE(g.ticksPath.isEmpty());
    EXPECT_FALSE(g.gridPath.isEmpty());
    EXPECT_TRUE(g.dataPath.endsWith(QStringLiteral("Z")));
}

TEST(RadarGeometry, EqualValuesSitOnTheCircleAndFewerThanThreeAxesDrawNothing) {
    RadarChartInput in;
    in.size = QSizeF(100, 100);
    in.titleOffset = 0;
    in.entries = {5, 5, 5};
    const RadarChartGeometry g = layoutRadarChart(in);
    ASSERT_TRUE(g.drawable);
    for (std::size_t i = 0; i < 3; ++i) expectNear(g.vertices[i], g.axisEnds[i]);
    in.tickCount = 1;
    EXPECT_EQ(layoutRadarChart(in).tickRadii.size(), 1u);
    in.entries = {1, 2};
    EXPECT_FALSE(layoutRadarChart(in).drawable);
}

TEST(RadarModel, NewEntriesMoveLinearly) {
    RadarChartModel m;
    m.setWidth(200);
    m.setHeight(200);
    m.setTitleOffset(0);
    m.setEntries({0.0, 1.0, 1.0});
    QSignalSpy moves(&m, &RadarChartModel::moveStarted);
    m.setEntries({0.0, 0.0, 1.0});
    ASSERT_EQ(moves.count(), 1);
    m.setProgress(0.5);
    // The second axis halfway between the outer circle and the centre.
    const QPointF c = m.geometry().center;
    const QPointF v = m.geometry().vertices[1];
    EXPECT_NEAR(std::hypot(v.x() - c.x(), v.y() - c.y()), m.radius() / 2, 1e-6);
    m.setTitles({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    EXPECT_EQ(m.titleItems()[1].toMap().value(QStringLiteral("text")).toString(), QStringLiteral("B"));
    EXPECT_EQ(m.gridColor(), QColor(0xE0, 0xE0, 0xE0));
}

namespace {
QStringList captured;
void capture(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg) captured << message;
}
}  // namespace

TEST(PieRadarGallery, TheSectionDrawsBothWithoutWarnings) {
    const QString file = QStringLiteral(KORVELLA_TEST_DATA "/../../gallery/sections/PieRadarChartsSection.qml");
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    {
        ViewHarness view;
        QList<QQmlError> errors;
        QObject::connect(&view.engine(), &QQmlEngine::warnings, [&](const QList<QQmlError> &w) { errors << w; });
        ASSERT_TRUE(view.loadFile(file));
        auto *root = qobject_cast<QQuickItem *>(view.root());
        view.resize(360, int(root->implicitHeight()));
        EXPECT_TRUE(view.item(QStringLiteral("galleryPieChart")));
        EXPECT_TRUE(view.item(QStringLiteral("galleryRadarChart")));
        EXPECT_TRUE(view.item(QStringLiteral("pieSlice4")));
        EXPECT_TRUE(view.item(QStringLiteral("pieBadge0")));
        EXPECT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("radarTitle8")) != nullptr; }));
        view.screenshot(QStringLiteral("PieRadarChartsSection"));
        for (const auto &e : errors) ADD_FAILURE() << e.toString().toStdString();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(captured.isEmpty()) << captured.join(QLatin1Char('\n')).toStdString();
}

}  // namespace korvella::test::pie_radar_chart_test
