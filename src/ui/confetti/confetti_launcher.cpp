#include "ui/confetti/confetti_launcher.h"

#include "core/korvella_logger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace korvella {

namespace {

class ItemConfettiHandle : public ConfettiHandle {
public:
    explicit ItemConfettiHandle(QQuickItem *layer) : layer_(layer) {}
    void kill() override {
        if (!layer_) return;
        QQuickItem *layer = layer_.data();
        layer_.clear();
        layer->setVisible(false);
        layer->deleteLater();
    }
    bool isAlive() const override { return layer_ && layer_->isVisible(); }

private:
    QPointer<QQuickItem> layer_;
};

}  // namespace

ItemConfettiLauncher::ItemConfettiLauncher(QQmlEngine &engine, HostLookup host)
    : engine_(engine), host_(std::move(host)) {}

std::shared_ptr<ConfettiHandle> ItemConfettiLauncher::launch(const ConfettiOptions &options) {
    QQuickItem *host = host_ ? host_() : nullptr;
    if (!host) {
        KorvellaLogger::log(QStringLiteral("[ItemConfettiLauncher.launch] no confetti host: nothing is shown"),
                            EKorvellaLoggerLevels::info);
        return nullptr;
    }
    QQmlComponent component(&engine_, QUrl(layerUrl()));
    QObject *created = component.beginCreate(engine_.rootContext());
    auto *layer = qobject_cast<QQuickItem *>(created);
    if (!layer) {
        delete created;
        KorvellaLogger::log(QStringLiteral("[ItemConfettiLauncher.launch] the confetti layer could not be made"),
                            EKorvellaLoggerLevels::warning, component.errorString());
        return nullptr;
    }
    component.setInitialProperties(layer, {{QStringLiteral("terms"), ConfettiLayerTerms::of(options).layerProperties()}});
    layer->setParentItem(host);
    layer->setParent(host);
    component.completeCreate();
    auto handle = std::make_shared<ItemConfettiHandle>(layer);
    // Emptied: the layer goes by itself (a handle then finds it gone).
    QObject::connect(layer, SIGNAL(finished()), layer, SLOT(deleteLater()));
    return handle;
}

}  // namespace korvella
