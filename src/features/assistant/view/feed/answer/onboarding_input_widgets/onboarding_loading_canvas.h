#pragma once

// Draws the plan-building animation's background and connection lines for
// the model's current progress at the item's own size; the labels are views
// of their own above it.

#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_model.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace korvella {

class OnboardingLoadingCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::OnboardingLoadingModel *model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit OnboardingLoadingCanvas(QQuickItem *parent = nullptr);

    OnboardingLoadingModel *model() const { return model_; }
    void setModel(OnboardingLoadingModel *model);

    void paint(QPainter *painter) override;
    // One frame of the scene at a size and progress (also for benchmarks).
    static void paintScene(QPainter *painter, QSizeF size, double progress,
                           const std::vector<loading_scene::ItemFrame> &items);

Q_SIGNALS:
    void modelChanged();

private:
    QPointer<OnboardingLoadingModel> model_;
    QMetaObject::Connection progress_;
};

}  // namespace korvella
