#pragma once

// The user's permission to record from the microphone, kept like every
// device permission (device_permission.h) in its own file of the data folder.

#include "platform/device/device_permission.h"

#include <QObject>

#include <functional>

namespace korvella {

inline constexpr char kMicrophonePermissionFileName[] = "microphone_permission.json";

using MicrophonePermission = DevicePermission;

inline constexpr char kMicrophoneDialogUrl[] = "qrc:/qt/qml/Korvella/platform/device/MicrophonePermissionDialog.qml";

// The desktop's question: a small window with two buttons; closing it refuses.
QCoro::Task<bool> askMicrophonePermissionWithDialog(std::function<void(QObject *window)> shown = {});

}  // namespace korvella
