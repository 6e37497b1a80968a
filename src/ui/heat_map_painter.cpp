#include "ui/heat_map_painter.h"

#include "core/clock.h"
#include "core/extensions.h"
#include "l10n/translations.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace korvella {

int HeatMapPainter::columnsFor(double width) {
    if (!(width > 0)) return 0;
    return int(std::floor((width + kGap) / kPitch));
}

double HeatMapPainter::gridLeftFor(double width, int columns) {
    if (columns <= 0) return 0;
    return (width - (columns * kPitch - kGap)) / 2.0;
}

double HeatMapPainter::labelLeft(const MonthLabel &label, double textWidth, double width) {
    return std::max(0.0, std::min(label.right - textWidth, width - textWidth));
}

HeatMapPainter::Layout HeatMapPainter::layout(double width, const QDateTime &now, const std::map<QDate, int> &counts,
                                              int paletteSize, const QLocale &locale) {
    Layout out;
    out.columns = columnsFor(width);
    out.gridLeft = gridLeftFor(width, out.columns);
    if (out.columns <= 0 || paletteSize <= 0 || !now.isValid()) return out;

    // Calendar days from the Monday of the first column: adding days to a
    // date keeps every cell on its own day when the clocks change.
    const QDateTime today = DateTimeExtension::startOfDay(now);
    const QDate thisMonday = today.date().addDays(1 - today.date().dayOfWeek());
    const QDate firstMonday = thisMonday.addDays(-qint64(kDaysPerWeek) * (out.columns - 1));
    std::vector<bool> labelled(size_t(out.columns), false);
    const int cellCount = out.columns * kDaysPerWeek;
    out.cells.reserve(size_t(cellCount));
    for (int i = 0; i < cellCount; ++i) {
        Cell cell;
        const QDate day = firstMonday.addDays(i);
        cell.date = DateTimeExtension::startOfDay(QDateTime(day, QTime(12, 0), now.timeSpec()));
        cell.column = i / kDaysPerWeek;
        cell.row = i % kDaysPerWeek;
        const auto found = counts.find(day);
        cell.count = found == counts.end() ? 0 : std::max(0, found->second);
        cell.paletteIndex = std::min(cell.count, paletteSize - 1);
        cell.rect = QRectF(out.gridLeft + cell.column * kPitch, cell.row * kPitch, kCellSize, kCellSize);
        cell.today = DateTimeExtension::isSameDate(cell.date, now);
        if (day.day() == 1 && !labelled[size_t(cell.column)]) {
            labelled[size_t(cell.column)] = true;
            out.labels.push_back({cell.column, locale.toString(day, QStringLiteral("MMM")),
                                  out.gridLeft + cell.column * kPitch + kCellSize, kLabelTop});
        }
        out.cells.push_back(std::move(cell));
    }
    return out;
}

HeatMapCanvas::HeatMapCanvas(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] {
        Q_EMIT columnsChanged();
        update();
    });
}

void HeatMapCanvas::setDayValues(const QVariantMap &values) {
    if (values == dayValues_) return;
    dayValues_ = values;
    counts_.clear();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QDate day = QDate::fromString(it.key(), Qt::ISODate);
        if (day.isValid()) counts_[day] = it.value().toInt();
    }
    Q_EMIT dayValuesChanged();
    update();
}

QVariantList HeatMapCanvas::palette() const {
    QVariantList out;
    for (const QColor &c : palette_) out.push_back(c);
    return out;
}

void HeatMapCanvas::setPalette(const QVariantList &palette) {
    std::vector<QColor> next;
    for (const QVariant &v : palette) {
        // QML hands colours as colour values or as colour names.
        next.push_back(v.metaType().id() == QMetaType::QColor ? v.value<QColor>() : QColor(v.toString()));
    }
    if (next == palette_) return;
    palette_ = std::move(next);
    Q_EMIT paletteChanged();
    update();
}

void HeatMapCanvas::setLabelColor(const QColor &color) {
    if (color == labelColor_) return;
    labelColor_ = color;
    Q_EMIT labelColorChanged();
    update();
}

void HeatMapCanvas::setLabelFont(const QFont &font) {
    if (font == labelFont_) return;
    labelFont_ = font;
    Q_EMIT labelFontChanged();
    update();
}

HeatMapPainter::Layout HeatMapCanvas::currentLayout() const {
    return HeatMapPainter::layout(width(), appClock().now(), counts_, int(palette_.size()),
                                  QLocale(currentAppLocale().toString()));
}

void HeatMapCanvas::paint(QPainter *painter) {
    const HeatMapPainter::Layout grid = currentLayout();
    painter->setRenderHint(QPainter::Antialiasing);
    for (const auto &cell : grid.cells) {
        QPainterPath path;
        path.addRoundedRect(cell.rect, HeatMapPainter::kCornerRadius, HeatMapPainter::kCornerRadius);
        painter->fillPath(path, palette_[size_t(cell.paletteIndex)]);
        if (cell.today) {
            painter->strokePath(path, QPen(Qt::white, HeatMapPainter::kTodayOutlineWidth));
        }
    }
    painter->setFont(labelFont_);
    painter->setPen(labelColor_);
    const QFontMetricsF metrics(labelFont_);
    painter->setLayoutDirection(Qt::LeftToRight);
    for (const auto &label : grid.labels) {
        const double w = metrics.horizontalAdvance(label.text);
        painter->drawText(QPointF(HeatMapPainter::labelLeft(label, w, width()), label.top + metrics.ascent()), label.text);
    }
}

}  // namespace korvella
