#pragma once

// The calendar heat map: a grid of rounded day cells, one column per week
// (Monday at the top, Sunday at the bottom, the current week on the right),
// each coloured by the day's count, with the months' short names under the
// columns where they begin. HeatMapPainter computes where everything goes;
// HeatMapCanvas paints it.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <vector>

namespace korvella {

class HeatMapPainter {
public:
    static constexpr double kCellSize = 14.0;
    static constexpr double kGap = 4.0;
    static constexpr double kPitch = kCellSize + kGap;
    static constexpr double kCornerRadius = 4.0;
    static constexpr double kTodayOutlineWidth = 1.0;
    static constexpr double kLabelTop = 130.0;
    static constexpr int kDaysPerWeek = 7;

    struct Cell {
        QDateTime date;      // local midnight of the day
        int column = 0;
        int row = 0;         // 0 Monday ... 6 Sunday
        QRectF rect;
        int count = 0;
        int paletteIndex = 0;
        bool today = false;
        bool operator==(const Cell &) const = default;
    };
    struct MonthLabel {
        int column = 0;
        QString text;        // the month's "MMM" name
        double right = 0;    // the right edge of the column's cells
        double top = kLabelTop;
        bool operator==(const MonthLabel &) const = default;
    };
    // Where a label `textWidth` wide starts: right-aligned to its column,
    // moved in so that it stays inside a chart `width` wide (the first
    // column's "Sep" is wider than its cells and the margin left of them).
    static double labelLeft(const MonthLabel &label, double textWidth, double width);
    struct Layout {
        int columns = 0;
        double gridLeft = 0;
        std::vector<Cell> cells;
        std::vector<MonthLabel> labels;
    };

    // Whole week columns that fit in `width`: the last column needs no gap.
    static int columnsFor(double width);
    // The left edge that centres `columns` columns in `width`.
    static double gridLeftFor(double width, int columns);
    // The whole grid for a canvas `width` wide on the day of `now`. Counts are
    // keyed by local date; a palette of `paletteSize` colours is indexed by
    // count, counts at or above its size taking the last. An empty palette
    // or a width without a whole cell gives no cells and no labels.
    static Layout layout(double width, const QDateTime &now, const std::map<QDate, int> &counts,
                         int paletteSize, const QLocale &locale);
};

// Paints a HeatMapPainter layout: the day cells, today's outline and the
// month labels. Today is read from the app clock at each paint.
class HeatMapCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Counts by day: keys are dates as "yyyy-MM-dd"; days not given count 0.
    Q_PROPERTY(QVariantMap dayValues READ dayValues WRITE setDayValues NOTIFY dayValuesChanged)
    Q_PROPERTY(QVariantList palette READ palette WRITE setPalette NOTIFY paletteChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY labelColorChanged)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY labelFontChanged)
    Q_PROPERTY(int columns READ columns NOTIFY columnsChanged)
public:
    explicit HeatMapCanvas(QQuickItem *parent = nullptr);

    QVariantMap dayValues() const { return dayValues_; }
    void setDayValues(const QVariantMap &values);
    QVariantList palette() const;
    void setPalette(const QVariantList &palette);
    QColor labelColor() const { return labelColor_; }
    void setLabelColor(const QColor &color);
    QFont labelFont() const { return labelFont_; }
    void setLabelFont(const QFont &font);
    int columns() const { return HeatMapPainter::columnsFor(width()); }

    // The layout the next paint draws, for the views' tests.
    HeatMapPainter::Layout currentLayout() const;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void dayValuesChanged();
    void paletteChanged();
    void labelColorChanged();
    void labelFontChanged();
    void columnsChanged();

private:
    QVariantMap dayValues_;
    std::map<QDate, int> counts_;
    std::vector<QColor> palette_;
    QColor labelColor_ = QColor(0, 0, 0, 97);
    QFont labelFont_;
};

}  // namespace korvella
