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
// width / 360, heights by its height / 690. Attached to any item, the factors
// follow the size of the window that item is shown in, so bindings such as
// `font.pixelSize: 16 * ScreenScale.fontFactor` update on every resize. An item
// not in a window (and a window of no size) uses the design frame: factor 1.
class ScreenScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("attached only: ScreenScale.widthFactor")
    QML_ATTACHED(korvella::ScreenScale)
    Q_PROPERTY(double widthFactor READ widthFactor NOTIFY widthFactorChanged)
    Q_PROPERTY(double heightFactor READ heightFactor NOTIFY heightFactorChanged)
    Q_PROPERTY(double fontFactor READ fontFactor NOTIFY fontFactorChanged)
public:
    static constexpr double kDesignWidth = 360.0;
    static constexpr double kDesignHeight = 690.0;

    struct Factors {
        double width = 1.0;
        double height = 1.0;
        double font = 1.0;
        bool operator==(const Factors &) const = default;
    };
    static Factors factorsFor(QSizeF screen);

    explicit ScreenScale(QObject *attachee = nullptr);
    static ScreenScale *qmlAttachedProperties(QObject *object) { return new ScreenScale(object); }

    double widthFactor() const { return factors_.width; }
    double heightFactor() const { return factors_.height; }
    double fontFactor() const { return factors_.font; }

Q_SIGNALS:
    void widthFactorChanged();
    void heightFactorChanged();
    void fontFactorChanged();

private:
    void followWindow(QQuickWindow *window);
    void recompute();

    QPointer<QQuickWindow> window_;
    QMetaObject::Connection widthConnection_;
    QMetaObject::Connection heightConnection_;
    Factors factors_;
};

}  // namespace korvella
