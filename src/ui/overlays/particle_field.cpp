#include "ui/overlays/particle_field.h"

#include <QPainter>

namespace korvella {

ParticleField::ParticleField(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void ParticleField::setSource(ParticleFieldSource *source) {
    if (source_ == source) return;
    QObject::disconnect(frame_);
    source_ = source;
    if (source_) frame_ = connect(source_, &ParticleFieldSource::frameChanged, this, [this] { update(); });
    update();
    Q_EMIT sourceChanged();
}

void ParticleField::paint(QPainter *painter) {
    if (!source_) return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (const ParticleCircle &c : source_->circles(size())) {
        painter->setBrush(c.color);
        painter->drawEllipse(c.centre, c.radius, c.radius);
    }
}

}  // namespace korvella
