#include "ui/confetti/confetti_launcher.h"

#include "core/korvella_logger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

namespace korvella {

namespace {

class ItemConfettiHandle : public ConfettiHandle {
public:
    explicit ItemConfettiHandle(QQuickItem *layer) : layer_(layer) {}
    void kill() override {
        if (!layer_) return;
        QQuickItem *layer = layer_.data();
        layer_.clear();
        // Gone at once: a kill never comes from the layer's own handlers.
        QMetaObject::invokeMethod(layer, "stop");
        delete layer;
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
    // Emptied: the layer goes by itself on the next turn (a handle then finds
    // it gone), deleted outright, as a deferred delete may wait past the app.
    auto *reaper = new QTimer(host);
    reaper->setSingleShot(true);
    reaper->setInterval(0);
    QObject::connect(layer, SIGNAL(finished()), reaper, SLOT(start()));
    QObject::connect(reaper, &QTimer::timeout, host, [layer = QPointer<QQuickItem>(layer), reaper] {
        delete layer.data();
        reaper->deleteLater();
    });
    QObject::connect(layer, &QObject::destroyed, reaper, [reaper] { reaper->deleteLater(); });
    return handle;
}

}  // namespace korvella
