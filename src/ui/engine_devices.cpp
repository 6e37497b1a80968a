#include "ui/engine_devices.h"

#include <QQmlEngine>

namespace korvella {

EngineDevices::EngineDevices(QQmlEngine &engine, Haptics &haptics, PhotoPicker &picker)
    : QObject(&engine), haptics_(haptics), picker_(picker) {}

void EngineDevices::install(QQmlEngine &engine, Haptics &haptics, PhotoPicker &picker) {
    uninstall(engine);
    new EngineDevices(engine, haptics, picker);
}

void EngineDevices::uninstall(QQmlEngine &engine) {
    delete engine.findChild<EngineDevices *>(QString(), Qt::FindDirectChildrenOnly);
}

EngineDevices &EngineDevices::of(const QObject *object) {
    QQmlEngine *engine = object ? qmlEngine(object) : nullptr;
    auto *devices = engine ? engine->findChild<EngineDevices *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!devices) {
        qFatal("%s has no device layers: it was not made by a QML engine with EngineDevices installed",
               object ? object->metaObject()->className() : "a null object");
    }
    return *devices;
}

}  // namespace korvella
