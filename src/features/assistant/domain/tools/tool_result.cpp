#include "features/assistant/domain/tools/tool_result.h"

#include "features/assistant/domain/tools/tool_arguments.h"

namespace korvella {

Json toolSuccess() { return Json{{"status", "success"}}; }

Json toolError(const QString &message) { return Json{{"status", "error"}, {"message", message.toStdString()}}; }

QString settingsDocumentPath(const QString &userId, const QString &name) {
    if (userId.isEmpty() || userId.contains(QLatin1Char('/'))) {
        throw std::invalid_argument("the user id does not name one user");
    }
    return QStringLiteral("users/") + userId + QStringLiteral("/settings/") + name;
}

Json toolFailure(const QString &failurePrefix, std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
        return toolError(failurePrefix + QStringLiteral("unknown error"));
    } catch (const ToolArgumentError &e) {
        if (e.standsAlone()) return toolError(QString::fromStdString(e.what()));
        return toolError(failurePrefix + QString::fromStdString(e.what()));
    } catch (const std::exception &e) {
        return toolError(failurePrefix + QString::fromUtf8(e.what()));
    } catch (...) {
        return toolError(failurePrefix + QStringLiteral("unknown error"));
    }
}

}  // namespace korvella
