#pragma once

// The user's permission to record from the microphone. The answer is kept in
// a file of the data folder, so the user is asked once; the question itself
// is put by `ask` (a small dialog on the desktop; tests script it): true
// grants, false refuses, and an exception leaves the question open.

#include "core/single_flight.h"

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

inline constexpr char kMicrophonePermissionFileName[] = "microphone_permission.json";

class MicrophonePermission {
public:
    using Ask = std::function<QCoro::Task<bool>()>;

    MicrophonePermission(QString filePath, Ask ask);

    // The answer given so far; none before one.
    std::optional<bool> answer() const;
    // The stored answer, or the user's once asked. Requests made while the
    // question is open wait for the same answer; a failed question refuses.
    // A request outlives the permission (it runs over copies and shared
    // state).
    QCoro::Task<bool> request();

private:
    using Answer = std::optional<bool>;  // none: the question failed
    static QCoro::Task<bool> requestStored(QString filePath, Ask ask, SingleFlight<Answer> question);
    // Puts the question and keeps its answer; never throws.
    static QCoro::Task<Answer> askAndStore(Ask ask, QString filePath);

    QString filePath_;
    Ask ask_;
    SingleFlight<Answer> question_;
};

inline constexpr char kMicrophoneDialogUrl[] = "qrc:/qt/qml/Korvella/platform/device/MicrophonePermissionDialog.qml";

// The desktop's question: a small window with two buttons; closing it refuses.
QCoro::Task<bool> askMicrophonePermissionWithDialog(std::function<void(QObject *window)> shown = {});

}  // namespace korvella
