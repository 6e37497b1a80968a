#pragma once

// The annotation page's drawing layer: paints its model's finished strokes
// and then the stroke in progress, and repaints whenever either changes.

#include "features/body/cubit/photos/photo_annotation_model.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class AnnotationPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::AnnotationModel *model READ model WRITE setModel NOTIFY modelChanged)
public:
    explicit AnnotationPainter(QQuickItem *parent = nullptr);

    AnnotationModel *model() const { return model_; }
    void setModel(AnnotationModel *model);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void modelChanged();

private:
    QPointer<AnnotationModel> model_;
    AnnotationStrokeCache cache_;
};

}  // namespace korvella
