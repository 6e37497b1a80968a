#pragma once

// The device layers one QML engine hands to the state holders its views
// create: objects made by QML have no constructor arguments, so they find the
// haptics and the photo picker through the engine that made them. The root
// installs the app's own on its engine; a test's engine gets stand-ins.

#include "platform/apple/haptics.h"
#include "platform/device/photo_picker.h"

#include <QObject>

class QQmlEngine;

namespace korvella {

class EngineDevices : public QObject {
    Q_OBJECT

public:
    // Installs `haptics` and `picker` on `engine` (replacing what it had);
    // both must outlive the engine's objects that use them.
    static void install(QQmlEngine &engine, Haptics &haptics, PhotoPicker &picker);
    // Takes them off again, for an owner that goes before its engine.
    static void uninstall(QQmlEngine &engine);
    // The devices of the engine that created `object`. Aborts with a message
    // naming `object` when no engine made it or its engine has none installed.
    static EngineDevices &of(const QObject *object);

    Haptics &haptics() const { return haptics_; }
    PhotoPicker &photoPicker() const { return picker_; }

private:
    EngineDevices(QQmlEngine &engine, Haptics &haptics, PhotoPicker &picker);

    Haptics &haptics_;
    PhotoPicker &picker_;
};

}  // namespace korvella
