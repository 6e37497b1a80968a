#include "platform/device/microphone_permission.h"

#include "platform/apple/tracking_permission.h"

namespace korvella {

QCoro::Task<bool> askMicrophonePermissionWithDialog(std::function<void(QObject *window)> shown) {
    return askYesNoWithDialog(QString::fromLatin1(kMicrophoneDialogUrl), std::move(shown));
}

}  // namespace korvella
