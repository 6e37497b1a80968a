// The outline painters: where they draw, in which order, what they stroke
// and fill, and when a replacement repaints.

#include "ui/muscle_view_components/cardio_muscle_painter.h"
#include "ui/muscle_view_components/front/front_muscle_painters.h"
#include "ui/muscle_view_components/muscle_painter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace muscle_painter_test {

using namespace korvella;

// A paint device that keeps every path drawn with the pen and brush it was
// drawn with, in order.
class RecordingEngine : public QPaintEngine {
public:
    struct Call {
        QPainterPath path;
        QPen pen;
        QBrush brush;
    };
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override {
        if (state.state() & DirtyPen) pen_ = state.pen();
        if (state.state() & DirtyBrush) brush_ = state.brush();
    }
    void drawPath(const QPainterPath &path) override { calls.push_back({path, pen_, brush_}); }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override {
        QPainterPath p;
        p.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        calls.push_back({p, pen_, brush_});
    }
    Type type() const override { return User; }
    std::vector<Call> calls;

private:
    QPen pen_;
    QBrush brush_;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size) : size_(size) {}
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return 0;
        default: return 0;
        }
    }

private:
    QSize size_;
};

std::vector<RecordingEngine::Call> record(const MusclePainter &p, QSize size) {
    RecordingDevice device(size);
    {
        QPainter painter(&device);
        p.paint(painter, QSizeF(size));
    }
    return device.engine.calls;
}

TEST(MusclePainter, PlacesTheFirstCalfPointOnTheCanvas) {
    const FrontCalvesMusclePainter calves(2, Qt::black, Qt::red);
    const QPainterPath path = outlinePath(calves.outline(), QSizeF(170, 320));
    ASSERT_GT(path.elementCount(), 0);
    EXPECT_NEAR(path.elementAt(0).x, 64.173912, 1e-6);
    EXPECT_NEAR(path.elementAt(0).y, 233.265216, 1e-6);
    EXPECT_EQ(path.fillRule(), Qt::WindingFill);
}

TEST(MusclePainter, StrokesThenFillsAndDoublingTheCanvasKeepsTheStrokeWidth) {
    const FrontCalvesMusclePainter calves(1.75, Qt::white, QColor(0xF5, 0x7C, 0x00));
    const auto small = record(calves, QSize(170, 320));
    const auto big = record(calves, QSize(340, 640));
    ASSERT_EQ(small.size(), 2u);
    ASSERT_EQ(big.size(), 2u);
    // stroke first: the pen's width and colour, no brush
    EXPECT_EQ(small[0].pen.color(), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(small[0].pen.widthF(), 1.75);
    EXPECT_EQ(small[0].brush.style(), Qt::NoBrush);
    // then the fill: the colour, no pen
    EXPECT_EQ(small[1].pen.style(), Qt::NoPen);
    EXPECT_EQ(small[1].brush.color(), QColor(0xF5, 0x7C, 0x00));
    EXPECT_DOUBLE_EQ(big[0].pen.widthF(), 1.75);
    const QPainterPath &a = small[1].path;
    const QPainterPath &b = big[1].path;
    ASSERT_EQ(a.elementCount(), b.elementCount());
    for (int i = 0; i < a.elementCount(); ++i) {
        EXPECT_NEAR(b.elementAt(i).x, 2 * a.elementAt(i).x, 1e-9);
        EXPECT_NEAR(b.elementAt(i).y, 2 * a.elementAt(i).y, 1e-9);
    }
}

TEST(MusclePainter, CardioOnlyFills) {
    const CardioMusclePainter cardio(2, Qt::black, QColor::fromRgba(0xFFF44336));
    const auto calls = record(cardio, QSize(170, 320));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].pen.style(), Qt::NoPen);
    EXPECT_EQ(calls[0].brush.color(), QColor::fromRgba(0xFFF44336));
}

TEST(MusclePainter, AZeroWidthDrawsNoHairlineAndAnEmptyCanvasNothingVisible) {
    const FrontCalvesMusclePainter calves(0, Qt::white, Qt::red);
    const auto calls = record(calves, QSize(170, 320));
    ASSERT_EQ(calls.size(), 1u);  // the fill only
    EXPECT_EQ(calls[0].pen.style(), Qt::NoPen);
    const QPainterPath empty = outlinePath(calves.outline(), QSizeF(0, 0));
    EXPECT_TRUE(empty.boundingRect().isEmpty());
}

struct RepaintCase {
    const char *name;
    double width;
    QRgb stroke, fill;
    bool repaint;
};
void PrintTo(const RepaintCase &c, std::ostream *os) { *os << c.name; }

const RepaintCase kRepaints[] = {
    {"AllEqual", 2, 0xFF000000, 0xFF9E9E9E, false},
    {"OtherWidth", 2.5, 0xFF000000, 0xFF9E9E9E, true},
    {"OtherStroke", 2, 0xFFFFFFFF, 0xFF9E9E9E, true},
    {"OtherFill", 2, 0xFF000000, 0xFFFF9800, true},
    {"OtherFillAlpha", 2, 0xFF000000, 0x669E9E9E, true},
};

class ShouldRepaint : public ::testing::TestWithParam<RepaintCase> {};

TEST_P(ShouldRepaint, ComparesWidthStrokeAndFill) {
    const RepaintCase &c = GetParam();
    const FrontCalvesMusclePainter old(2, QColor::fromRgba(0xFF000000), QColor::fromRgba(0xFF9E9E9E));
    const FrontCalvesMusclePainter next(c.width, QColor::fromRgba(c.stroke), QColor::fromRgba(c.fill));
    EXPECT_EQ(next.shouldRepaint(old), c.repaint);
}

INSTANTIATE_TEST_SUITE_P(Table, ShouldRepaint, ::testing::ValuesIn(kRepaints),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MusclePainter, EveryNamedPainterIsMadeWithItsOwnTable) {
    for (std::string_view name : muscleOutlineNames()) {
        const auto p = makeMusclePainter(name, 1, Qt::black, Qt::gray);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->name(), name);
        EXPECT_FALSE(p->outline().empty()) << name;
    }
    EXPECT_EQ(makeMusclePainter("NoSuchPainter", 1, Qt::black, Qt::gray), nullptr);
}

}  // namespace muscle_painter_test
