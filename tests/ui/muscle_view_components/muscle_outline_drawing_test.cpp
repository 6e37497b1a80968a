// The muscle map's outline tables, as the build generated them from our
// drawings: every painter's shapes, where they sit, that they are closed,
// and the box of their points; and the generator's refusals.

#include "ui/muscle_view_components/muscle_outlines.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace muscle_outline_drawing_test {

using korvella::muscleOutline;
using korvella::muscleOutlineNames;
using korvella::OutlineStep;

struct PainterCase {
    const char *name;
    int shapes, left, right, middle;
    double x0, x1, y0, y1;
};
void PrintTo(const PainterCase &c, std::ostream *os) { *os << c.name; }

const PainterCase kPainters[] = {
    {"FrontAbsMusclePainter", 7, 3, 3, 1, 0.411, 0.570, 0.250, 0.488},
    {"FromBicepsMusclePainter", 2, 1, 1, 0, 0.212, 0.774, 0.216, 0.334},
    {"FrontCalvesMusclePainter", 2, 1, 1, 0, 0.349, 0.637, 0.707, 0.811},
    {"FrontChestMusclePainter", 2, 1, 1, 0, 0.330, 0.657, 0.167, 0.265},
    {"FrontForearmsMusclePainter", 4, 2, 2, 0, 0.106, 0.881, 0.312, 0.440},
    {"FrontLatsMusclePainter", 6, 3, 3, 0, 0.324, 0.660, 0.255, 0.367},
    {"FrontObliquesMusclePainter", 2, 1, 1, 0, 0.346, 0.636, 0.355, 0.474},
    {"FrontOtherMusclePainter", 16, 7, 7, 2, 0.283, 0.702, 0.012, 0.841},
    {"FrontQuadricepsMusclePainter", 14, 7, 7, 0, 0.295, 0.693, 0.408, 0.673},
    {"FrontShouldersMusclePainter", 2, 1, 1, 0, 0.247, 0.735, 0.164, 0.249},
    {"FrontTrapsMusclePainter", 2, 1, 1, 0, 0.385, 0.608, 0.136, 0.170},
    {"BackCalvesMusclePainter", 4, 2, 2, 0, 0.264, 0.745, 0.663, 0.794},
    {"BackForearmsMusclePainter", 2, 1, 1, 0, 0.106, 0.898, 0.306, 0.454},
    {"BackGlutesMusclePainter", 4, 2, 2, 0, 0.324, 0.693, 0.392, 0.525},
    {"BackHamstringsMusclePainter", 10, 5, 5, 0, 0.317, 0.700, 0.496, 0.698},
    {"BackLatsMusclePainter", 6, 3, 3, 0, 0.340, 0.677, 0.188, 0.346},
    {"BackLowerBackMusclePainter", 2, 1, 1, 0, 0.426, 0.613, 0.261, 0.421},
    {"BackMiddleBackMusclePainter", 2, 1, 1, 0, 0.363, 0.669, 0.152, 0.263},
    {"BackObliquesMusclePainter", 2, 1, 1, 0, 0.360, 0.653, 0.321, 0.400},
    {"BackOtherMusclePainter", 3, 1, 1, 1, 0.429, 0.593, 0.005, 0.162},
    {"BackShouldersMusclePainter", 2, 1, 1, 0, 0.250, 0.759, 0.156, 0.226},
    {"BackTrapsMusclePainter", 2, 1, 1, 0, 0.409, 0.601, 0.075, 0.151},
    {"BackTricepsMusclePainter", 6, 3, 3, 0, 0.201, 0.807, 0.211, 0.327},
    {"CardioMusclePainter", 1, 0, 0, 1, 0.143, 0.847, 0.161, 0.356},
};

struct Box {
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    void add(double x, double y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
};

struct Shape {
    Box box;
    bool closed = false;
    bool endsOnStart = false;
};

// Splits a table into its shapes; every point (control points too) counts
// towards the box.
std::vector<Shape> shapesOf(std::span<const OutlineStep> steps, std::string *badKinds) {
    std::vector<Shape> shapes;
    double sx = 0, sy = 0, cx = 0, cy = 0;
    for (const OutlineStep &s : steps) {
        switch (s.kind) {
        case OutlineStep::Move:
            shapes.push_back({});
            sx = cx = s.x1;
            sy = cy = s.y1;
            shapes.back().box.add(s.x1, s.y1);
            break;
        case OutlineStep::Line:
            cx = s.x1;
            cy = s.y1;
            shapes.back().box.add(cx, cy);
            break;
        case OutlineStep::Cubic:
            shapes.back().box.add(s.x1, s.y1);
            shapes.back().box.add(s.x2, s.y2);
            cx = s.x3;
            cy = s.y3;
            shapes.back().box.add(cx, cy);
            break;
        case OutlineStep::Close:
            shapes.back().closed = true;
            shapes.back().endsOnStart = cx == sx && cy == sy;
            break;
        default: *badKinds += std::to_string(int(s.kind)) + " ";
        }
    }
    return shapes;
}

class OutlineTable : public ::testing::TestWithParam<PainterCase> {};

TEST_P(OutlineTable, HasItsShapesOnTheirSidesClosedWithinItsBox) {
    const PainterCase &c = GetParam();
    const auto steps = muscleOutline(c.name);
    ASSERT_FALSE(steps.empty());
    std::string badKinds;
    const auto shapes = shapesOf(steps, &badKinds);
    EXPECT_EQ(badKinds, "");  // only move, line, cubic and close
    EXPECT_EQ(steps.front().kind, OutlineStep::Move);
    ASSERT_EQ(int(shapes.size()), c.shapes);
    int left = 0, right = 0, middle = 0;
    Box all;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape &s = shapes[i];
        EXPECT_TRUE(s.closed) << "shape " << i;
        EXPECT_TRUE(s.endsOnStart) << "shape " << i;
        // across the middle: the shape crosses the midline
        if (s.box.x0 < 0.5 && s.box.x1 > 0.5) ++middle;
        else if ((s.box.x0 + s.box.x1) / 2 < 0.5) ++left;
        else ++right;
        all.add(s.box.x0, s.box.y0);
        all.add(s.box.x1, s.box.y1);
    }
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(middle, c.middle);
    EXPECT_NEAR(all.x0, c.x0, 0.0005);
    EXPECT_NEAR(all.x1, c.x1, 0.0005);
    EXPECT_NEAR(all.y0, c.y0, 0.0005);
    EXPECT_NEAR(all.y1, c.y1, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(Painters, OutlineTable, ::testing::ValuesIn(kPainters),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(OutlineTables, NameExactlyTheTwentyFourPainters) {
    EXPECT_EQ(muscleOutlineNames().size(), std::size(kPainters));
    EXPECT_TRUE(muscleOutline("FrontBicepsMusclePainter").empty());  // the front biceps are "From..."
}

// The figure's named parts lie where the drawing places them: the front's
// head and the abs' lower shape across the middle, the back's head.
TEST(OutlineTables, MiddleShapesSpanTheirRows) {
    std::string bad;
    const auto front = shapesOf(muscleOutline("FrontOtherMusclePainter"), &bad);
    const auto head = std::ranges::min_element(front, {}, [](const Shape &s) { return s.box.y0; });
    EXPECT_NEAR(head->box.y0, 0.012, 0.0005);
    EXPECT_NEAR(head->box.y1, 0.130, 0.002);
    const auto back = shapesOf(muscleOutline("BackOtherMusclePainter"), &bad);
    const auto backHead = std::ranges::min_element(back, {}, [](const Shape &s) { return s.box.y0; });
    EXPECT_NEAR(backHead->box.y0, 0.005, 0.0005);
    EXPECT_NEAR(backHead->box.y1, 0.101, 0.002);
    const auto abs = shapesOf(muscleOutline("FrontAbsMusclePainter"), &bad);
    const auto lower = std::ranges::find_if(abs, [](const Shape &s) { return s.box.x0 < 0.5 && s.box.x1 > 0.5; });
    ASSERT_NE(lower, abs.end());
    EXPECT_NEAR(lower->box.y0, 0.357, 0.002);
    EXPECT_NEAR(lower->box.y1, 0.488, 0.0005);
}

TEST(OutlineTables, FrontCalvesAreTheFixedTwelveSteps) {
    using K = OutlineStep;
    const OutlineStep expected[] = {
        {K::Move, 0.3774936, 0.7289538, 0, 0, 0, 0},
        {K::Cubic, 0.3838875, 0.7213451, 0.3920716, 0.7136005, 0.4023018, 0.7066712},
        {K::Cubic, 0.4023018, 0.7068071, 0.4023018, 0.7068071, 0.4023018, 0.7069429},
        {K::Cubic, 0.401023, 0.7267799, 0.4030691, 0.7443071, 0.3976982, 0.7577582},
        {K::Cubic, 0.3936061, 0.7676766, 0.369821, 0.7899592, 0.3570332, 0.8107473},
        {K::Cubic, 0.3493606, 0.782894, 0.355243, 0.7546332, 0.3774936, 0.7289538},
        {K::Close, 0, 0, 0, 0, 0, 0},
        {K::Move, 0.5849105, 0.7091168, 0, 0, 0, 0},
        {K::Cubic, 0.6191816, 0.7373777, 0.6368286, 0.7740625, 0.6268542, 0.8077582},
        {K::Cubic, 0.614578, 0.7900951, 0.5933504, 0.7694429, 0.587468, 0.7584375},
        {K::Cubic, 0.5828645, 0.7497418, 0.584399, 0.727731, 0.5849105, 0.7091168},
        {K::Close, 0, 0, 0, 0, 0, 0},
    };
    const auto steps = muscleOutline("FrontCalvesMusclePainter");
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const OutlineStep &a = steps[i];
        const OutlineStep &e = expected[i];
        EXPECT_EQ(a.kind, e.kind) << "step " << i + 1;
        const double got[] = {a.x1, a.y1, a.x2, a.y2, a.x3, a.y3};
        const double want[] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3};
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], want[k], 5e-8) << "step " << i + 1 << " value " << k;
    }
}

// The generator, run on small drawings.
struct GeneratorRun {
    int exitCode;
    QString errors;
    QString table;
};

GeneratorRun runGenerator(const QString &fixture) {
    const QDir fixtures(QStringLiteral(KORVELLA_MUSCLE_OUTLINE_FIXTURES));
    QTemporaryDir out;
    const QString table = out.filePath(QStringLiteral("table.cpp"));
    QProcess p;
    p.start(QStringLiteral(KORVELLA_PYTHON3), {QStringLiteral(KORVELLA_MUSCLE_OUTLINE_TOOL), QStringLiteral("--out"),
                                               table, fixtures.absoluteFilePath(fixture)});
    p.waitForFinished(30000);
    QFile f(table);
    QString text;
    if (f.open(QIODevice::ReadOnly)) text = QString::fromUtf8(f.readAll());
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), text};
}

struct RefusalCase {
    const char *fixture;
    const char *names;  // the painter and shape named
    const char *why;
};
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.fixture; }

const RefusalCase kRefusals[] = {
    {"quadratic.svg", "FixtureQuadPainter, shape 1", "quadratic"},
    {"arc.svg", "FixtureArcPainter, shape 2", "arc"},
    {"open.svg", "FixtureOpenPainter, shape 1", "not closed"},
    {"off_start.svg", "FixtureGapPainter, shape 1", "not on the first point"},
};

class GeneratorRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(GeneratorRefusal, StopsNamingThePainterAndShape) {
    const RefusalCase &c = GetParam();
    const GeneratorRun run = runGenerator(QString::fromUtf8(c.fixture));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.names))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.why))) << run.errors.toStdString();
    EXPECT_TRUE(run.table.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GeneratorRefusal, ::testing::ValuesIn(kRefusals), [](const auto &info) {
    std::string n = info.param.fixture;
    return n.substr(0, n.find('.'));
});

// Relative commands, H, V and S become absolute lines and cubics.
TEST(Generator, WritesRelativeAndShorthandCommandsAsLinesAndCubics) {
    const GeneratorRun run = runGenerator(QStringLiteral("relative.svg"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // m17 32 h17 v32 c0 8 -4 8 -8 8 s-9 -8 -9 -40 z, on the 170 x 320 canvas
    EXPECT_TRUE(run.table.contains(QStringLiteral("S{M, 0.1000000, 0.1000000, 0, 0, 0, 0},")));
    EXPECT_TRUE(run.table.contains(QStringLiteral("S{L, 0.2000000, 0.1000000, 0, 0, 0, 0},")));
    EXPECT_TRUE(run.table.contains(QStringLiteral("S{L, 0.2000000, 0.2000000, 0, 0, 0, 0},")));
    EXPECT_TRUE(run.table.contains(
        QStringLiteral("S{C, 0.2000000, 0.2250000, 0.1764706, 0.2250000, 0.1529412, 0.2250000},")));
    // S reflects the previous control point about the current point
    EXPECT_TRUE(run.table.contains(
        QStringLiteral("S{C, 0.1294118, 0.2250000, 0.1000000, 0.2000000, 0.1000000, 0.1000000},")));
    EXPECT_FALSE(run.table.contains(QStringLiteral("S{H")));
}

}  // namespace muscle_outline_drawing_test
