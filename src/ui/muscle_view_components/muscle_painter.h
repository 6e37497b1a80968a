#pragma once

// The painter contract of the muscle map: one painter draws the shapes of one
// muscle group (or of the figure's non-muscle parts) on one side of the
// figure, from its outline table. It strokes the path with its stroke width
// and colour, then fills it with its colour, so the fill covers the inner half
// of the outline. The stroke width is in the canvas's logical pixels: it does
// not grow with the canvas.

#include "ui/muscle_view_components/muscle_outlines.h"

#include <QColor>
#include <QPainter>
#include <QSizeF>

#include <memory>
#include <string_view>

namespace korvella {

class MusclePainter {
public:
    MusclePainter(double strokeWidth, QColor strokeColor, QColor color)
        : strokeWidth_(strokeWidth), strokeColor_(strokeColor), color_(color) {}
    virtual ~MusclePainter() = default;

    double strokeWidth() const { return strokeWidth_; }
    QColor strokeColor() const { return strokeColor_; }
    QColor color() const { return color_; }

    // The painter's class name, which names its outline table.
    virtual std::string_view name() const = 0;
    std::span<const OutlineStep> outline() const { return muscleOutline(name()); }

    // Builds the path for `size` afresh and draws it: stroke, then fill.
    virtual void paint(QPainter &painter, QSizeF size) const;

    // Whether this painter draws differently from `oldPainter`: true when the
    // stroke width, the stroke colour or the fill colour differs.
    bool shouldRepaint(const MusclePainter &oldPainter) const;

protected:
    void fill(QPainter &painter, const QPainterPath &path) const;

private:
    double strokeWidth_;
    QColor strokeColor_;
    QColor color_;
};

// A painter by its class name; nullptr for a name that is not a painter.
std::unique_ptr<MusclePainter> makeMusclePainter(std::string_view name, double strokeWidth, QColor strokeColor,
                                                 QColor color);

#define KORVELLA_MUSCLE_PAINTER(Name)                                  \
    class Name : public MusclePainter {                                \
    public:                                                            \
        using MusclePainter::MusclePainter;                            \
        std::string_view name() const override { return #Name; }       \
    }

}  // namespace korvella
