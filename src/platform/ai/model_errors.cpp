#include "platform/ai/model_errors.h"

namespace korvella {

ModelError::ModelError(const QString &text) : std::runtime_error(text.toStdString()) {}

namespace {
QString httpText(int status, const QString &statusName, const QString &message) {
    QString text = QStringLiteral("HTTP status %1").arg(status);
    if (!statusName.isEmpty() || !message.isEmpty()) {
        if (!statusName.isEmpty()) text += QLatin1Char(' ') + statusName;
        text += QStringLiteral(": ") + message;
    }
    return text;
}
}  // namespace

ModelHttpError::ModelHttpError(int status, const QString &statusName, const QString &message)
    : ModelError(httpText(status, statusName, message)), status_(status), statusName_(statusName) {}

ModelSocketError::ModelSocketError(const QString &what) : ModelError(QStringLiteral("SocketException: ") + what) {}

ModelTimeoutError::ModelTimeoutError(const QString &what) : ModelError(QStringLiteral("TimeoutException: ") + what) {}

ModelFormatError::ModelFormatError(const QString &what) : ModelError(QStringLiteral("FormatException: ") + what) {}

ModelUnhandledFormatError::ModelUnhandledFormatError(const QString &type, const QString &value)
    : ModelError(QStringLiteral("Unhandled format for %1: %2").arg(type, value)) {}

ModelPromptBlockedError::ModelPromptBlockedError(const QString &reason)
    : ModelError(QStringLiteral("Prompt blocked by the safety filter (%1)").arg(reason)), reason_(reason) {}

ModelResponseTooLargeError::ModelResponseTooLargeError(const QString &what)
    : ModelError(QStringLiteral("ResponseTooLargeException: ") + what) {}

ModelCancelledError::ModelCancelledError() : ModelError(QStringLiteral("The model request was cancelled.")) {}

ModelNotConfiguredError::ModelNotConfiguredError()
    : ModelError(QStringLiteral("The AI model is not configured on this device.")) {}

}  // namespace korvella
