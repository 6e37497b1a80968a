#pragma once

// The photo annotation page: freehand strokes over the fitted photo (a drag
// starts a stroke, each move appends a point, the end finishes it with a
// copy of its points, the colour and the width of the moment), undo of the
// last stroke, the five colour swatches and the width (1 to 10, from 3),
// which never change a finished stroke, and the share: the drawing area
// captured at pixel ratio 3 as PNG (the margins outside the photo stay
// transparent), saved as "annotated_photo.png" in the app-private temporary
// folder and handed to the share sheet while the page is shown. A failed
// share clears the sharing flag and goes to the app's handler of uncaught
// errors; a second share tap while one runs does nothing. The strokes are
// never stored.

#include "core/async.h"
#include "domain/body/body_tracking_records.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace korvella {

class ShareHelper;

struct AnnotationStroke {
    QList<QPointF> points;
    QColor color;
    double width = 3;
};

// Every finished stroke, then the one in progress: polylines with round caps
// and joins; a stroke of fewer than two points draws nothing.
void paintAnnotationStrokes(QPainter &painter, const std::vector<AnnotationStroke> &strokes,
                            const QList<QPointF> &inProgress, const QColor &color, double width);

// The shared picture: `captured` (the drawing area at `pixelRatio`) inside
// the photo's rectangle (area units), and outside it only what
// `paintStrokes` draws (in area units) over transparent pixels.
QImage composeAnnotated(const QImage &captured, const QRectF &photoRect, qreal pixelRatio,
                        const std::function<void(QPainter &)> &paintStrokes);

class AnnotationModel;

// The finished strokes drawn once into an image of the layer's pixel size and
// kept until they change, so a frame while drawing costs one copy of that
// image and the stroke in progress.
class AnnotationStrokeCache {
public:
    // Paints the model's layer onto `painter`, whose device is `pixelSize`
    // pixels at `pixelRatio` per logical unit.
    void paint(QPainter &painter, const AnnotationModel &model, QSize pixelSize, qreal pixelRatio);

private:
    QImage finished_;
    int revision_ = -1;
    std::size_t count_ = 0;
    qreal ratio_ = 0;
};

class AnnotationModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the annotation page's route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(bool showUndo READ showUndo NOTIFY strokesChanged)
    Q_PROPERTY(bool shareEnabled READ shareEnabled NOTIFY shareStateChanged)
    Q_PROPERTY(bool sharing READ sharing NOTIFY shareStateChanged)
    Q_PROPERTY(int strokeCount READ strokeCount NOTIFY strokesChanged)
    // Per swatch {"color", "selected"}.
    Q_PROPERTY(QVariantList swatches READ swatches NOTIFY toolChanged)
    Q_PROPERTY(QColor currentColor READ currentColor NOTIFY toolChanged)
    Q_PROPERTY(double currentWidth READ currentWidth NOTIFY toolChanged)
    Q_PROPERTY(double minWidth READ minWidth CONSTANT)
    Q_PROPERTY(double maxWidth READ maxWidth CONSTANT)
    // {"undo", "share"}.
    Q_PROPERTY(QVariantMap icons READ icons CONSTANT)
    // {"background", "white", "toolBar", "ring", "track", "trackInactive"}.
    Q_PROPERTY(QVariantMap colors READ colors CONSTANT)
public:
    struct Services {
        ShareHelper *share = nullptr;
        // The item captured as an image at a pixel ratio; captureItem when empty.
        std::function<QCoro::Task<QImage>(QPointer<QQuickItem>, qreal)> capture = {};
        // Writes the PNG bytes; saveTemporaryImage when empty.
        std::function<QCoro::Task<QString>(QByteArray, QString)> save = {};
        // A failed share; reportUncaught when empty.
        std::function<void(std::exception_ptr)> reportError = {};
    };
    static constexpr qreal kSharePixelRatio = 3.0;

    AnnotationModel(ProgressPhoto photo, Services services, QObject *parent = nullptr);

    QString title() const;
    QString imageSource() const;
    bool showUndo() const { return !strokes_.empty(); }
    bool shareEnabled() const { return !strokes_.empty() && !sharing_; }
    bool sharing() const { return sharing_; }
    int strokeCount() const { return int(strokes_.size()); }
    QVariantList swatches() const;
    QColor currentColor() const { return color_; }
    double currentWidth() const { return width_; }
    double minWidth() const { return 1; }
    double maxWidth() const { return 10; }
    QVariantMap icons() const;
    QVariantMap colors() const;
    const std::vector<AnnotationStroke> &strokes() const { return strokes_; }
    const QList<QPointF> &inProgress() const { return points_; }
    QString lastSharedImage() const { return lastImage_; }
    // Raised at every change of the finished strokes.
    int strokesRevision() const { return revision_; }

    Q_INVOKABLE void dragStarted(double x, double y);
    Q_INVOKABLE void dragMoved(double x, double y);
    Q_INVOKABLE void dragEnded();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void selectColor(int index);
    Q_INVOKABLE void setCurrentWidth(double width);
    // `area` is the drawing area, captured; `page` the share's origin.
    Q_INVOKABLE void share(QQuickItem *area, QQuickItem *page);
    Q_INVOKABLE void pageHidden();

    void paint(QPainter &painter) const;

Q_SIGNALS:
    void strokesChanged();
    void inProgressChanged();
    void shareStateChanged();
    void toolChanged();
    void shareFinished();

private:
    GuardedTask shareFlow(QPointer<QQuickItem> area, QPointer<QQuickItem> page);
    QCoro::Task<void> shareSteps(QPointer<QQuickItem> area, QPointer<QQuickItem> page);
    void setSharing(bool sharing);

    ProgressPhoto photo_;
    Services services_;
    std::vector<AnnotationStroke> strokes_;
    QList<QPointF> points_;
    QColor color_{0x00, 0x7A, 0xFF};
    double width_ = 3;
    bool sharing_ = false;
    bool shown_ = true;
    QString lastImage_;
    int revision_ = 0;
};

}  // namespace korvella
