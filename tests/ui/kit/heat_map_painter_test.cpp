// The heat map's geometry: columns and centring, cell dates and colours,
// today's outline, the month labels, and the view painting it.

#include "ui/heat_map_painter.h"

#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <ctime>

namespace heat_map_painter_test {

using korvella::HeatMapPainter;

namespace {

const QLocale kEnglish(QStringLiteral("en_US"));

QDateTime at(int y, int m, int d, int hour = 10) { return QDateTime(QDate(y, m, d), QTime(hour, 0)); }

const HeatMapPainter::Cell *cellOn(const HeatMapPainter::Layout &l, QDate day) {
    for (const auto &c : l.cells)
        if (c.date.date() == day) return &c;
    return nullptr;
}

struct WidthCase {
    const char *name;
    double width;
    int columns;
    double gridLeft;
};
void PrintTo(const WidthCase &c, std::ostream *os) { *os << c.name; }
const WidthCase kWidths[] = {
    {"ThirtyTwoGivesTwo", 32, 2, 0},
    {"ThirtyOneGivesOneCentred", 31, 1, 8.5},
    {"ExactlyOneCell", 14, 1, 0},
    {"BelowOneCell", 13.9, 0, 0},
    {"Zero", 0, 0, 0},
    {"Negative", -5, 0, 0},
    {"Phone", 360, 20, 2},
};
class HeatMapWidths : public ::testing::TestWithParam<WidthCase> {};

}  // namespace

TEST_P(HeatMapWidths, ColumnsAndLeftEdge) {
    const auto &c = GetParam();
    const auto l = HeatMapPainter::layout(c.width, at(2024, 5, 15), {}, 2, kEnglish);
    EXPECT_EQ(l.columns, c.columns);
    EXPECT_EQ(l.cells.size(), size_t(c.columns * 7));
    if (c.columns > 0) {
        EXPECT_DOUBLE_EQ(l.gridLeft, c.gridLeft);
        EXPECT_DOUBLE_EQ(l.cells.front().rect.left(), c.gridLeft);
        // Centred: as much room on the right as on the left.
        EXPECT_DOUBLE_EQ(c.width - l.cells.back().rect.right(), c.gridLeft);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, HeatMapWidths, ::testing::ValuesIn(kWidths),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HeatMapPainter, CellsRunMondayToSundayEndingWithTheCurrentWeek) {
    // Wednesday 15 May 2024; three columns start on Monday 29 April.
    const auto l = HeatMapPainter::layout(50, at(2024, 5, 15), {}, 2, QLocale(QStringLiteral("ar_EG")));
    ASSERT_EQ(l.columns, 3);
    ASSERT_EQ(l.cells.size(), 21u);
    EXPECT_EQ(l.cells.front().date, QDateTime(QDate(2024, 4, 29), QTime(0, 0)));
    EXPECT_EQ(l.cells.back().date.date(), QDate(2024, 5, 19));   // the Sunday after today
    for (size_t i = 0; i < l.cells.size(); ++i) {
        const auto &c = l.cells[i];
        EXPECT_EQ(c.column, int(i / 7));
        EXPECT_EQ(c.row, int(i % 7));
        EXPECT_EQ(c.date.date().dayOfWeek(), c.row + 1) << i;
        EXPECT_EQ(c.rect, QRectF(l.gridLeft + c.column * 18, c.row * 18, 14, 14)) << i;
    }
}

TEST(HeatMapPainter, PaletteIndexedByCountWithTheLastForHigherCounts) {
    const std::map<QDate, int> counts{{QDate(2024, 5, 13), 1}, {QDate(2024, 5, 14), 2}, {QDate(2024, 5, 15), 7},
                                      {QDate(2024, 5, 17), 1}};
    const struct { int paletteSize; int mon, tue, wed, thu, fri; } cases[] = {
        {1, 0, 0, 0, 0, 0},
        {2, 1, 1, 1, 0, 1},
        {3, 1, 2, 2, 0, 1},
    };
    for (const auto &c : cases) {
        const auto l = HeatMapPainter::layout(32, at(2024, 5, 15), counts, c.paletteSize, kEnglish);
        EXPECT_EQ(cellOn(l, QDate(2024, 5, 13))->paletteIndex, c.mon) << c.paletteSize;
        EXPECT_EQ(cellOn(l, QDate(2024, 5, 14))->paletteIndex, c.tue) << c.paletteSize;
        EXPECT_EQ(cellOn(l, QDate(2024, 5, 15))->paletteIndex, c.wed) << c.paletteSize;
        // After today: the count-0 colour unless the map holds the day.
        EXPECT_EQ(cellOn(l, QDate(2024, 5, 16))->paletteIndex, c.thu) << c.paletteSize;
        EXPECT_EQ(cellOn(l, QDate(2024, 5, 17))->paletteIndex, c.fri) << c.paletteSize;
    }
}

TEST(HeatMapPainter, EmptyPaletteDrawsNothing) {
    const auto l = HeatMapPainter::layout(360, at(2024, 5, 15), {{QDate(2024, 5, 15), 3}}, 0, kEnglish);
    EXPECT_TRUE(l.cells.empty());
    EXPECT_TRUE(l.labels.empty());
}

TEST(HeatMapPainter, OnlyTodayIsOutlinedEvenAtCountZero) {
    const auto l = HeatMapPainter::layout(100, at(2024, 5, 15, 23), {}, 2, kEnglish);
    int outlined = 0;
    for (const auto &c : l.cells) {
        if (!c.today) continue;
        ++outlined;
        EXPECT_EQ(c.date.date(), QDate(2024, 5, 15));
        EXPECT_EQ(c.paletteIndex, 0);
    }
    EXPECT_EQ(outlined, 1);
}

TEST(HeatMapPainter, MonthLabelOverTheColumnOfItsFirstDayWhateverTheWeekday) {
    // Months of 2024 that begin on each weekday: Jan Mon, Oct Tue, May Wed,
    // Feb Thu, Mar Fri, Jun Sat, Sep Sun.
    const int months[] = {1, 10, 5, 2, 3, 6, 9};
    for (int m : months) {
        const QDate first(2024, m, 1);
        // Today two weeks into the month: the grid reaches back before it.
        const auto l = HeatMapPainter::layout(18 * 8 - 4, QDateTime(first.addDays(14), QTime(9, 0)), {}, 2, kEnglish);
        const auto *cell = cellOn(l, first);
        ASSERT_NE(cell, nullptr) << m;
        EXPECT_EQ(cell->row, first.dayOfWeek() - 1);
        int found = 0;
        for (const auto &label : l.labels) {
            if (label.column != cell->column) continue;
            ++found;
            EXPECT_EQ(label.text, kEnglish.toString(first, QStringLiteral("MMM")));
            EXPECT_DOUBLE_EQ(label.right, l.gridLeft + cell->column * 18 + 14);
            EXPECT_DOUBLE_EQ(label.top, 130);
        }
        EXPECT_EQ(found, 1) << m;
        // One label per month start in the grid, never two in a column.
        std::set<int> columns;
        for (const auto &label : l.labels) EXPECT_TRUE(columns.insert(label.column).second) << m;
        EXPECT_EQ(l.labels.size(), size_t(std::count_if(l.cells.begin(), l.cells.end(),
                                                        [](const auto &c) { return c.date.date().day() == 1; })));
    }
    const auto jan = HeatMapPainter::layout(100, at(2024, 1, 10), {}, 2, kEnglish);
    ASSERT_EQ(jan.labels.size(), 1u);
    EXPECT_EQ(jan.labels[0].text, "Jan");
}

// A label wider than the room left of its column's right edge starts at the
// chart's left edge; one past the right edge ends at it; others keep to
// their column.
TEST(HeatMapPainter, MonthLabelsStayInsideTheChart) {
    struct Case {
        double right, textWidth, width, left;
    } const cases[] = {
        {17, 25, 300, 0},     // the first column's "Sep", 3 wide of margin
        {14, 14, 300, 0},     // exactly as wide as the room
        {150, 25, 300, 125},  // a middle column
        {310, 25, 300, 275},  // past the right edge
        {10, 40, 30, 0},      // wider than the chart: from its left edge
    };
    for (const Case &c : cases) {
        HeatMapPainter::MonthLabel label;
        label.right = c.right;
        EXPECT_DOUBLE_EQ(HeatMapPainter::labelLeft(label, c.textWidth, c.width), c.left)
            << c.right << " " << c.textWidth << " " << c.width;
    }
}

namespace {
// The process's local zone set to `zone` for one scope.
class LocalZoneScope {
public:
    explicit LocalZoneScope(const char *zone) : old_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZoneScope() {
        qputenv("TZ", old_);
        tzset();
    }

private:
    QByteArray old_;
};
}  // namespace

TEST(HeatMapPainter, DaylightSavingWeeksMapToConsecutiveDays) {
    LocalZoneScope zone("Europe/Berlin");
    ASSERT_NE(at(2024, 3, 30, 12).offsetFromUtc(), at(2024, 4, 1, 12).offsetFromUtc());   // the zone took effect
    // The clocks go forward on 31 March and back on 27 October 2024.
    for (const QDateTime &now : {at(2024, 3, 31, 12), at(2024, 4, 2, 1), at(2024, 10, 27, 23), at(2024, 10, 28, 0)}) {
        const auto l = HeatMapPainter::layout(18 * 4, now, {{now.date(), 1}}, 2, kEnglish);
        ASSERT_EQ(l.cells.size(), 28u);
        for (size_t i = 1; i < l.cells.size(); ++i) {
            EXPECT_EQ(l.cells[i - 1].date.date().addDays(1), l.cells[i].date.date()) << now.toString().toStdString() << i;
            EXPECT_EQ(l.cells[i].date.time(), QTime(0, 0)) << now.toString().toStdString() << i;
        }
        const auto *today = cellOn(l, now.date());
        ASSERT_NE(today, nullptr);
        EXPECT_TRUE(today->today);
        EXPECT_EQ(today->paletteIndex, 1);
        EXPECT_EQ(today->column, 3);
    }
}

TEST(HeatMapView, PaintsFromTheAppClockAndSurvivesBadInput) {
    korvella::test::VirtualTime time(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    time.install();
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        Item {
            HeatMap {
                width: 360
                dayValues: ({"2024-05-15": 1, "2024-05-14": 0, "bad": 4})
                palette: ["#42000000", "red"]
            }
        })"));
    auto *canvas = qobject_cast<korvella::HeatMapCanvas *>(view.item("heatMapCanvas"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_DOUBLE_EQ(canvas->height(), 120);
    EXPECT_EQ(canvas->columns(), 20);
    const auto l = canvas->currentLayout();
    const auto *today = cellOn(l, QDate(2024, 5, 15));
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->today);
    EXPECT_EQ(today->paletteIndex, 1);

    QImage image(360, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        canvas->paint(&p);
    }
    // Today's cell is red inside its white outline.
    EXPECT_EQ(QColor(image.pixel(today->rect.center().toPoint())), QColor(Qt::red));

    // No colours, or no room for a cell: nothing is drawn.
    const struct { const char *name; double width; QVariantList palette; } bad[] = {
        {"EmptyPalette", 360, {}},
        {"NarrowerThanACell", 13, {QColor(Qt::red)}},
    };
    for (const auto &c : bad) {
        canvas->parentItem()->setWidth(c.width);
        canvas->setPalette(c.palette);
        EXPECT_TRUE(canvas->currentLayout().cells.empty()) << c.name;
        image.fill(Qt::transparent);
        QPainter p(&image);
        canvas->paint(&p);
        p.end();
        EXPECT_EQ(image.pixel(7, 7), 0u) << c.name;
    }
}

}  // namespace heat_map_painter_test
