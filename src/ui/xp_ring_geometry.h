#pragma once

// The XP ring's geometry, for every view that draws it (the achievements
// page's hero, home's achievements card): the track's radius, the progress
// arc from the top clockwise, the sweep gradient's colours and stops, and
// the arc's end point, where the two end dots sit only while there is any
// progress. Angles are in degrees, 0 at three o'clock, growing clockwise
// (the screen's y points down).

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace korvella {

class XpRingGeometry {
public:
    XpRingGeometry(double size, double strokeWidth, double progress);

    double size() const { return size_; }
    double strokeWidth() const { return stroke_; }
    // The progress limited to 0..1.
    double progress() const { return progress_; }
    QPointF centre() const { return {size_ / 2, size_ / 2}; }
    // (width - stroke) / 2.
    double radius() const { return (size_ - stroke_) / 2; }
    static constexpr double kStartDegrees = -90;
    double sweepDegrees() const { return progress_ * 360; }
    // At progress x 360 - 90 degrees on the radius.
    QPointF endPoint() const;
    bool showsEndDots() const { return progress_ > 0; }
    // The glowing dot (0.8 stroke, the second colour at 60 %, blurred with
    // sigma 8) and the white dot on it (0.4 stroke).
    double glowDotRadius() const { return 0.8 * stroke_; }
    double whiteDotRadius() const { return 0.4 * stroke_; }
    static constexpr double kGlowSigma = 8;
    static constexpr double kGlowOpacity = 0.6;
    static constexpr double kTrackOpacity = 0.1;

    // The sweep gradient: the first colour, the second, the first at 50 %,
    // at 0, 0.5 and 1, from -90 degrees over 360, turned a further -90.
    struct GradientStop {
        double position;
        QColor colour;
    };
    static std::array<GradientStop, 3> gradientStops(const QColor &first, const QColor &second);
    static constexpr double kGradientStartDegrees = -90;
    static constexpr double kGradientEndDegrees = 360;
    static constexpr double kGradientRotationDegrees = -90;
    // The gradient's colour position at a screen angle: the angle in the
    // turned frame, 0 to 360, from the start angle over the span of 450, so
    // the positions shown run from 0.2 (at the top) to 1 (back at the top).
    static double gradientPositionAt(double degrees);
    // The colour at a position, between the stops.
    static QColor gradientColourAt(double position, const QColor &first, const QColor &second);

private:
    double size_;
    double stroke_;
    double progress_;
};

// The ring drawn: the track, the arc in the sweep gradient and the end dots.
// It repaints when the progress or the first colour changes.
class XpRingItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor firstColor READ firstColor WRITE setFirstColor NOTIFY firstColorChanged)
    Q_PROPERTY(QColor secondColor READ secondColor WRITE setSecondColor NOTIFY secondColorChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    // Whether the end dots are drawn (for view tests).
    Q_PROPERTY(bool showsEndDots READ showsEndDots NOTIFY progressChanged)

public:
    explicit XpRingItem(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    double progress() const { return progress_; }
    void setProgress(double p);
    QColor firstColor() const { return first_; }
    void setFirstColor(const QColor &c);
    QColor secondColor() const { return second_; }
    void setSecondColor(const QColor &c);
    double strokeWidth() const { return stroke_; }
    void setStrokeWidth(double w);
    bool showsEndDots() const { return progress_ > 0; }

    // Whether a ring with these values needs a new paint after `old`.
    static bool shouldRepaint(double oldProgress, const QColor &oldFirst, double progress, const QColor &first) {
        return oldProgress != progress || oldFirst != first;
    }

Q_SIGNALS:
    void progressChanged();
    void firstColorChanged();
    void secondColorChanged();
    void strokeWidthChanged();

private:
    double progress_ = 0;
    QColor first_ = Qt::white;
    QColor second_ = Qt::white;
    double stroke_ = 16;
};

}  // namespace korvella
