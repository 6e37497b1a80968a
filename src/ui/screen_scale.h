#pragma once

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

namespace korvella {

// Design units of views, scaled to the screen. Views are laid out for a design
// frame of 360 x 690 logical pixels: widths and font sizes scale by the window's
// width / 360, heights by its height / 690, corner radii by the smaller of
// the two. Attached to any item, the factors
// follow the size of the window that item is shown in, so bindings such as
// `font.pixelSize: 16 * ScreenScale.fontFactor` update on every resize. An item
// not in a window (and a window of no size) uses the design frame: factor 1.
// The app frame sets the adaptation up once (setUp); every attached scale
// follows the new setup at once.
class ScreenScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("attached only: ScreenScale.widthFactor")
    QML_ATTACHED(korvella::ScreenScale)
    Q_PROPERTY(double widthFactor READ widthFactor NOTIFY widthFactorChanged)
    Q_PROPERTY(double heightFactor READ heightFactor NOTIFY heightFactorChanged)
    Q_PROPERTY(double fontFactor READ fontFactor NOTIFY fontFactorChanged)
    // Corner radii scale by the smaller of the width and height factors.
    Q_PROPERTY(double radiusFactor READ radiusFactor NOTIFY radiusFactorChanged)
public:
    static constexpr double kDesignWidth = 360.0;
    static constexpr double kDesignHeight = 690.0;

    // How sizes adapt. With minTextAdapt, font sizes scale by the smaller of
    // the two factors; with splitScreenMode, the height counts as at least
    // 700, so a window split in two keeps readable heights.
    struct Setup {
        QSizeF designSize{kDesignWidth, kDesignHeight};
        bool minTextAdapt = false;
        bool splitScreenMode = false;
        bool operator==(const Setup &) const = default;
    };
    static void setUp(const Setup &setup);
    static Setup setup();

    struct Factors {
        double width = 1.0;
        double height = 1.0;
        double font = 1.0;
        double radius = 1.0;
        bool operator==(const Factors &) const = default;
    };
    // Under the current setup.
    static Factors factorsFor(QSizeF screen);
    static Factors factorsFor(QSizeF screen, const Setup &setup);

    explicit ScreenScale(QObject *attachee = nullptr);
    static ScreenScale *qmlAttachedProperties(QObject *object) { return new ScreenScale(object); }

    double widthFactor() const { return factors_.width; }
    double heightFactor() const { return factors_.height; }
    double fontFactor() const { return factors_.font; }
    double radiusFactor() const { return factors_.radius; }

Q_SIGNALS:
    void widthFactorChanged();
    void heightFactorChanged();
    void fontFactorChanged();
    void radiusFactorChanged();
    // On the process-wide notifier only.
    void setupChanged();

private:
    static ScreenScale &notifier();
    void followWindow(QQuickWindow *window);
    void recompute();

    QPointer<QQuickWindow> window_;
    QMetaObject::Connection widthConnection_;
    QMetaObject::Connection heightConnection_;
    Factors factors_;
};

}  // namespace korvella
