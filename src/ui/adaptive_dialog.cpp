#include "ui/adaptive_dialog.h"


#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <qcoro/qcorosignal.h>

#include <memory>
#include <stdexcept>

namespace korvella {

AdaptiveDialogController::AdaptiveDialogController(AdaptiveDialogRequest request, QObject *parent)
    : QObject(parent), request_(std::move(request)) {}

QVariantList AdaptiveDialogController::actions() const {
    QVariantList list;
    for (const AdaptiveDialogAction &action : request_.actions) {
        list << QVariantMap{{QStringLiteral("label"), action.label},
                            {QStringLiteral("destructive"), action.isDestructive},
                            {QStringLiteral("isDefault"), action.isDefault},
                            {QStringLiteral("enabled"), action.isEnabled}};
    }
    return list;
}

void AdaptiveDialogController::choose(int index) {
    if (index < 0 || index >= int(request_.actions.size())) return;
    if (!request_.actions[size_t(index)].isEnabled) return;
    finish(request_.actions[size_t(index)].value);
}

void AdaptiveDialogController::setActionEnabled(int index, bool enabled) {
    if (index < 0 || index >= int(request_.actions.size())) return;
    if (request_.actions[size_t(index)].isEnabled == enabled) return;
    request_.actions[size_t(index)].isEnabled = enabled;
    Q_EMIT actionsChanged();
}

void AdaptiveDialogController::tapBarrier() {
    if (request_.barrierDismissible) finish(std::nullopt);
}

void AdaptiveDialogController::dismiss() { finish(std::nullopt); }

void AdaptiveDialogController::finish(std::optional<QString> answer) {
    if (finished_) return;
    finished_ = true;
    answer_ = std::move(answer);
    Q_EMIT finished();
}

ItemAdaptiveDialogPresenter::ItemAdaptiveDialogPresenter(QQmlEngine &engine, QQuickItem *rootHost,
                                                         QQuickItem *overlayHost)
    : engine_(engine), rootHost_(rootHost), overlayHost_(overlayHost) {}

QCoro::Task<std::optional<QString>> ItemAdaptiveDialogPresenter::showAdaptiveDialog(AdaptiveDialogRequest request) {
    QQuickItem *host = request.navigator == DialogNavigator::overlay && overlayHost_ ? overlayHost_.data()
                                                                                      : rootHost_.data();
    if (!host) throw std::logic_error("an adaptive dialog was asked for without a host item");
    auto controller = std::make_unique<AdaptiveDialogController>(std::move(request));
    QQmlComponent component(&engine_, QUrl(dialogUrl()));
    QObject *created = component.beginCreate(engine_.rootContext());
    auto *item = qobject_cast<QQuickItem *>(created);
    if (!item) {
        delete created;
        throw std::logic_error(("the adaptive dialog could not be made: " + component.errorString()).toStdString());
    }
    component.setInitialProperties(item, {{QStringLiteral("controller"), QVariant::fromValue(controller.get())}});
    item->setParentItem(host);
    item->setParent(host);
    component.completeCreate();
    // The host going away (a page popped) dismisses the dialog.
    QObject::connect(item, &QObject::destroyed, controller.get(), &AdaptiveDialogController::dismiss);
    QPointer<QQuickItem> shown(item);
    if (!controller->isFinished()) co_await qCoro(controller.get(), &AdaptiveDialogController::finished);
    const std::optional<QString> answer = controller->answer();
    // The item may still be inside its own handler: both go on the next turn.
    if (shown) {
        QObject::disconnect(shown, &QObject::destroyed, controller.get(), nullptr);
        shown->setVisible(false);
        shown->deleteLater();
    }
    controller.release()->deleteLater();
    co_return answer;
}

}  // namespace korvella
