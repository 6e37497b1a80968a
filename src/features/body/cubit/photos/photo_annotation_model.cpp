#include "features/body/cubit/photos/photo_annotation_model.h"

#include "core/temporary_files.h"
#include "features/body/cubit/photos/photo_comparison_model.h"
#include "features/body/cubit/photos/photo_texts.h"
#include "l10n/translations.h"
#include "services/share/share_helper.h"
#include "ui/item_capture.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace korvella {

namespace {

const std::array<QColor, 5> kAnnotationSwatches{QColor(0x00, 0x7A, 0xFF), QColor(0x4A, 0xD9, 0xA0),
                                                QColor(0xE7, 0x4C, 0x3C), QColor(0xF3, 0x9C, 0x12),
                                                QColor(0xFF, 0xFF, 0xFF)};

// A polyline through the points: the same stroke as a path of straight
// segments, drawn by the rasterizer's faster polyline route.
void drawPoints(QPainter &painter, const QList<QPointF> &points, const QColor &color, double width) {
    if (points.size() < 2) return;
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points.constData(), int(points.size()));
}

// Where the fitted photo lies in the drawing area; empty while it shows none.
QRectF photoRectIn(QQuickItem *area) {
    if (!area) return {};
    for (QQuickItem *child : area->childItems()) {
        if (child->objectName() != QLatin1String("annotationImage")) continue;
        if (child->property("status").toInt() != 1) return {};  // Image.Ready
        const double w = child->property("paintedWidth").toDouble(), h = child->property("paintedHeight").toDouble();
        const QRectF box(child->position(), child->size());
        return QRectF(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
    }
    return {};
}

}  // namespace

QImage composeAnnotated(const QImage &captured, const QRectF &photoRect, qreal pixelRatio,
                        const std::function<void(QPainter &)> &paintStrokes) {
    QImage out(captured.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return out;
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.scale(pixelRatio, pixelRatio);
    if (paintStrokes) paintStrokes(painter);  // the margins: the strokes over nothing
    painter.resetTransform();
    const QRectF photo(photoRect.x() * pixelRatio, photoRect.y() * pixelRatio, photoRect.width() * pixelRatio,
                       photoRect.height() * pixelRatio);
    if (!photo.isEmpty()) {
        painter.setClipRect(photo);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Pixel for pixel, whatever pixel ratio the capture carries.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(out.size())), captured, QRectF(QPointF(0, 0), QSizeF(captured.size())));
    }
    painter.end();
    return out;
}

void paintAnnotationStrokes(QPainter &painter, const std::vector<AnnotationStroke> &strokes,
                            const QList<QPointF> &inProgress, const QColor &color, double width) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const AnnotationStroke &s : strokes) drawPoints(painter, s.points, s.color, s.width);
    drawPoints(painter, inProgress, color, width);
}

void AnnotationStrokeCache::paint(QPainter &painter, const AnnotationModel &model, QSize pixelSize, qreal pixelRatio) {
    const std::vector<AnnotationStroke> &strokes = model.strokes();
    const bool sameLayer = finished_.size() == pixelSize && ratio_ == pixelRatio;
    if (sameLayer && revision_ + 1 == model.strokesRevision() && strokes.size() == count_ + 1) {
        // One stroke finished: only it is added to the layer.
        QPainter layer(&finished_);
        layer.scale(pixelRatio, pixelRatio);
        paintAnnotationStrokes(layer, {strokes.back()}, {}, model.currentColor(), model.currentWidth());
    } else if (!sameLayer || revision_ != model.strokesRevision()) {
        finished_ = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
        finished_.fill(Qt::transparent);
        QPainter layer(&finished_);
        layer.scale(pixelRatio, pixelRatio);
        paintAnnotationStrokes(layer, strokes, {}, model.currentColor(), model.currentWidth());
    }
    revision_ = model.strokesRevision();
    count_ = strokes.size();
    ratio_ = pixelRatio;
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(0, 0), finished_);
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing);
    paintAnnotationStrokes(painter, {}, model.inProgress(), model.currentColor(), model.currentWidth());
}

AnnotationModel::AnnotationModel(ProgressPhoto photo, Services services, QObject *parent)
    : QObject(parent), photo_(std::move(photo)), services_(std::move(services)) {}

QString AnnotationModel::title() const { return Translations().annotate(); }
QString AnnotationModel::imageSource() const { return progressPhotoAddressFor(photo_); }

QVariantList AnnotationModel::swatches() const {
    QVariantList out;
    for (const QColor &c : kAnnotationSwatches)
        out << QVariantMap{{QStringLiteral("color"), c}, {QStringLiteral("selected"), c == color_}};
    return out;
}

QVariantMap AnnotationModel::icons() const {
    return {{QStringLiteral("undo"), QVariant::fromValue(photo_texts::materialIcon(0xE166, 24))},
            {QStringLiteral("share"), QVariant::fromValue(photo_texts::materialIcon(0xE80D, 22))}};
}

QVariantMap AnnotationModel::colors() const {
    return {{QStringLiteral("background"), QColor(Qt::black)},
            {QStringLiteral("white"), QColor(Qt::white)},
            {QStringLiteral("disabled"), photo_texts::whiteAt(0.38)},
            {QStringLiteral("toolBar"), QColor(0x1A, 0x1D, 0x3A)},
            {QStringLiteral("ring"), QColor(Qt::white)},
            {QStringLiteral("track"), QColor(0x00, 0x7A, 0xFF)},
            {QStringLiteral("trackInactive"), photo_texts::whiteAt(0.24)},
            {QStringLiteral("clear"), QColor(0, 0, 0, 0)}};
}

void AnnotationModel::dragStarted(double x, double y) {
    points_ = QList<QPointF>{QPointF(x, y)};
    Q_EMIT inProgressChanged();
}

void AnnotationModel::dragMoved(double x, double y) {
    points_.append(QPointF(x, y));
    Q_EMIT inProgressChanged();
}

void AnnotationModel::dragEnded() {
    if (points_.isEmpty()) return;  // an end without a start
    const bool enabledBefore = shareEnabled();
    strokes_.push_back(AnnotationStroke{.points = points_, .color = color_, .width = width_});
    ++revision_;
    points_ = QList<QPointF>();
    Q_EMIT inProgressChanged();
    Q_EMIT strokesChanged();
    if (enabledBefore != shareEnabled()) Q_EMIT shareStateChanged();
}

void AnnotationModel::undo() {
    if (strokes_.empty()) return;
    const bool enabledBefore = shareEnabled();
    strokes_.pop_back();
    ++revision_;
    Q_EMIT strokesChanged();
    if (enabledBefore != shareEnabled()) Q_EMIT shareStateChanged();
}

void AnnotationModel::selectColor(int index) {
    if (index < 0 || index >= int(kAnnotationSwatches.size())) return;
    if (color_ == kAnnotationSwatches[std::size_t(index)]) return;
    color_ = kAnnotationSwatches[std::size_t(index)];
    Q_EMIT toolChanged();
}

void AnnotationModel::setCurrentWidth(double width) {
    const double w = std::clamp(width, minWidth(), maxWidth());
    if (w == width_) return;
    width_ = w;
    Q_EMIT toolChanged();
}

void AnnotationModel::paint(QPainter &painter) const { paintAnnotationStrokes(painter, strokes_, points_, color_, width_); }

void AnnotationModel::setSharing(bool sharing) {
    if (sharing_ == sharing) return;
    sharing_ = sharing;
    Q_EMIT shareStateChanged();
}

void AnnotationModel::share(QQuickItem *area, QQuickItem *page) {
    if (!shareEnabled()) return;
    runGuarded(this, QStringLiteral("AnnotationModel.share"), &AnnotationModel::shareFlow, QPointer<QQuickItem>(area),
               QPointer<QQuickItem>(page));
}

GuardedTask AnnotationModel::shareFlow(QPointer<QQuickItem> area, QPointer<QQuickItem> page) {
    setSharing(true);
    std::exception_ptr failure;
    try {
        auto steps = shareSteps(area, page);
        co_await std::move(steps);
    } catch (...) {
        failure = std::current_exception();
    }
    if (shown_) setSharing(false);
    if (failure) {
        if (services_.reportError)
            services_.reportError(failure);
        else
            reportUncaught(failure, QStringLiteral("AnnotationModel.share"));
    }
    Q_EMIT shareFinished();
}

QCoro::Task<void> AnnotationModel::shareSteps(QPointer<QQuickItem> area, QPointer<QQuickItem> page) {
    QPointer<AnnotationModel> self(this);
    if (!area) co_return;
    const QRectF photoRect = photoRectIn(area);
    auto capturing = services_.capture ? services_.capture(area, kSharePixelRatio) : captureItem(area, kSharePixelRatio);
    const QImage captured = co_await std::move(capturing);
    if (!self || captured.isNull()) co_return;
    // The capture is opaque on some scene graph backends: the margins are the
    // strokes alone, over transparent pixels.
    const QImage image = composeAnnotated(captured, photoRect, kSharePixelRatio, [this](QPainter &p) { paint(p); });
    const QByteArray bytes = encodePng(image);
    if (bytes.isEmpty()) co_return;
    const QString name = QStringLiteral("annotated_photo");
    auto saving = services_.save ? services_.save(bytes, name) : saveTemporaryImage(bytes, name);
    const QString path = co_await std::move(saving);
    if (!self) co_return;
    lastImage_ = path;
    if (!shown_ || !page) co_return;
    if (!services_.share) throw std::runtime_error("no share sheet");
    auto sharing = services_.share->shareFiles(page, QStringList{path}, Translations().annotatedProgressPhoto(),
                                               std::nullopt, QStringLiteral("photos/annotation"));
    co_await std::move(sharing);
}

void AnnotationModel::pageHidden() { shown_ = false; }

}  // namespace korvella
