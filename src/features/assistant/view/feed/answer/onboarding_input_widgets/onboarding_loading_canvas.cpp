#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_canvas.h"

#include <QPainter>
#include <QPen>

namespace korvella {

OnboardingLoadingCanvas::OnboardingLoadingCanvas(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void OnboardingLoadingCanvas::setModel(OnboardingLoadingModel *model) {
    if (model_ == model) return;
    disconnect(progress_);
    model_ = model;
    if (model_) {
        progress_ = connect(model_, &OnboardingLoadingModel::progressChanged, this, [this] { update(); });
    }
    update();
    Q_EMIT modelChanged();
}

void OnboardingLoadingCanvas::paint(QPainter *painter) {
    if (!model_) return;
    paintScene(painter, size(), model_->progress(), model_->itemFrames());
}

void OnboardingLoadingCanvas::paintScene(QPainter *painter, QSizeF size, double progress,
                                         const std::vector<loading_scene::ItemFrame> &items) {
    if (!(size.width() > 0) || !(size.height() > 0)) return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    const loading_scene::Background scene = loading_scene::background(size, progress);
    const auto stroke = [painter](const loading_scene::Line &line, Qt::PenCapStyle cap) {
        if (line.color.alpha() == 0) return;
        QPen pen(line.color, line.width);
        pen.setCapStyle(cap);
        painter->setPen(pen);
        painter->drawLine(line.from, line.to);
    };
    painter->setBrush(Qt::NoBrush);
    for (const auto &line : scene.network) stroke(line, Qt::FlatCap);
    painter->setPen(Qt::NoPen);
    for (const auto &dot : scene.nodes) {
        if (dot.color.alpha() == 0) continue;
        painter->setBrush(dot.color);
        painter->drawEllipse(dot.at, dot.radius, dot.radius);
    }
    const QPointF centre(size.width() / 2, size.height() / 2);
    painter->setBrush(Qt::NoBrush);
    for (const auto &wave : scene.waves) {
        painter->setPen(QPen(wave.color, 1));
        painter->drawEllipse(centre, wave.radius, wave.radius);
    }
    painter->setPen(Qt::NoPen);
    for (const auto &dot : scene.particles) {
        if (dot.color.alpha() == 0) continue;
        painter->setBrush(dot.color);
        painter->drawEllipse(dot.at, dot.radius, dot.radius);
    }
    painter->setBrush(Qt::NoBrush);
    for (const auto &line : scene.trails) stroke(line, Qt::FlatCap);
    for (const auto &line : loading_scene::connectionLines(size, items)) stroke(line, Qt::RoundCap);
}

}  // namespace korvella
