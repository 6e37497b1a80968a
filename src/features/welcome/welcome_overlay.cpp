#include "features/welcome/welcome_overlay.h"

#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/device/shared_prefs.h"

#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantMap>

#include <qcoro/qcorosignal.h>

#include <memory>
#include <stdexcept>

namespace korvella {

WelcomeOverlayModel::WelcomeOverlayModel(WelcomeSequence sequence, SharedPrefs &prefs, Haptics *haptics,
                                         QUrl visualView, QObject *parent)
    : QObject(parent), sequence_(std::move(sequence)), prefs_(prefs), haptics_(haptics),
      visualView_(std::move(visualView)),
      rightToLeft_(QLocale(currentAppLocale().toString()).textDirection() == Qt::RightToLeft) {
    if (sequence_.steps.empty()) throw std::invalid_argument("a welcome sequence needs at least one step");
}

QVariantList WelcomeOverlayModel::steps() const {
    QVariantList list;
    for (const WelcomeStep &step : sequence_.steps) {
        list << QVariantMap{{QStringLiteral("emoji"), step.emoji},
                            {QStringLiteral("title"), step.title},
                            {QStringLiteral("subtitle"), step.subtitle},
                            {QStringLiteral("accent"), step.accentColor},
                            {QStringLiteral("kind"), step.isWelcomePage() ? QStringLiteral("welcome")
                                                                          : QStringLiteral("feature")},
                            {QStringLiteral("hasVisual"), step.visual != WelcomeStep::Visual::none}};
    }
    return list;
}

QColor WelcomeOverlayModel::accent() const { return sequence_.steps[size_t(currentPage_)].accentColor; }

QString WelcomeOverlayModel::buttonLabel() const {
    const AppLocalizations &t = Translations();
    return isLastPage() ? t.welcomeDone() : t.next();
}

QString WelcomeOverlayModel::skipLabel() const { return Translations().skip(); }

void WelcomeOverlayModel::setCurrentPage(int page) {
    if (page < 0 || page >= stepCount() || page == currentPage_) return;
    currentPage_ = page;
    Q_EMIT currentPageChanged();
}

void WelcomeOverlayModel::next() {
    if (dismissed_) return;
    if (haptics_) haptics_->lightImpact();
    if (isLastPage()) {
        dismiss();
        return;
    }
    Q_EMIT pageMoveRequested(currentPage_ + 1, kPageMoveMs);
}

void WelcomeOverlayModel::dismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    sequence_.markSeen(prefs_);
    Q_EMIT dismissedChanged();
}

void WelcomeOverlayModel::finishClosing() {
    if (closed_) return;
    closed_ = true;
    Q_EMIT closed();
}

WelcomeOverlay::WelcomeOverlay(Services services) : services_(std::move(services)) {
    if (!services_.engine || !services_.prefs || !services_.host)
        throw std::invalid_argument("the welcome overlay needs an engine, the preferences and a host");
}

QCoro::Task<void> WelcomeOverlay::show(WelcomeSequence sequence) {
    QQuickItem *host = services_.host();
    if (!host) throw std::logic_error("the welcome overlay was asked for without a host item");
    QQmlEngine &engine = *services_.engine;
    auto model = std::make_unique<WelcomeOverlayModel>(std::move(sequence), *services_.prefs, services_.haptics,
                                                       services_.characterView);
    QQmlComponent component(&engine, QUrl(overlayUrl()));
    QObject *created = component.beginCreate(engine.rootContext());
    auto *item = qobject_cast<QQuickItem *>(created);
    if (!item) {
        delete created;
        throw std::logic_error(("the welcome overlay could not be made: " + component.errorString()).toStdString());
    }
    // The blur shows what the host held before the overlay came.
    QQuickItem *backdrop = nullptr;
    for (QQuickItem *child : host->childItems()) {
        if (child->isVisible()) {
            backdrop = child;
            break;
        }
    }
    component.setInitialProperties(item, {{QStringLiteral("model"), QVariant::fromValue(model.get())},
                                          {QStringLiteral("backdrop"), QVariant::fromValue(backdrop)}});
    item->setParentItem(host);
    item->setParent(host);
    component.completeCreate();
    // The host going away (the app closing) closes the overlay unseen.
    QObject::connect(item, &QObject::destroyed, model.get(), &WelcomeOverlayModel::finishClosing);
    QPointer<QQuickItem> shown(item);
    co_await qCoro(model.get(), &WelcomeOverlayModel::closed);
    // The item may still be inside its own handler: both go on the next turn.
    if (shown) {
        QObject::disconnect(shown, &QObject::destroyed, model.get(), nullptr);
        shown->setVisible(false);
        shown->deleteLater();
    }
    model.release()->deleteLater();
}

QCoro::Task<bool> WelcomeOverlay::showIfNeeded(WelcomeSequence sequence) {
    if (sequence.hasBeenSeen(*services_.prefs)) co_return false;
    co_await show(std::move(sequence));
    co_return true;
}

QCoro::Task<bool> WelcomeOverlay::showIfNeededForCurrentUser() {
    co_return co_await showIfNeeded(WelcomeSequence::forCurrentUser(*services_.prefs));
}

}  // namespace korvella
