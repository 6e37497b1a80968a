#include "platform/cloud/cloud_app.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace korvella {

namespace {
std::optional<CloudAppOptions> &defaultApp() {
    static std::optional<CloudAppOptions> app;
    return app;
}
}  // namespace

void EmbeddedCloudApp::initializeDefault(const CloudAppOptions &options) {
    if (defaultApp()) {
        throw CloudAppError(QStringLiteral("duplicate-app"),
                            QStringLiteral("A default app already exists (%1)").arg(defaultApp()->projectId));
    }
    defaultApp() = options;
}

bool EmbeddedCloudApp::hasDefault() { return defaultApp().has_value(); }

QString EmbeddedCloudApp::defaultProjectId() { return defaultApp() ? defaultApp()->projectId : QString(); }

void EmbeddedCloudApp::resetForTests() { defaultApp().reset(); }

EmbeddedAppCheck::EmbeddedAppCheck(QString dataDir, AppCheckOptions options)
    : dataDir_(std::move(dataDir)), options_(options) {}

void EmbeddedAppCheck::activate(bool) {
    if (!EmbeddedCloudApp::hasDefault()) {
        throw CloudAppError(QStringLiteral("no-app"), QStringLiteral("No default app has been initialised"));
    }
    if (options_.failActivation) {
        throw CloudAppError(QStringLiteral("app-check/activation-failed"),
                            QStringLiteral("The attestation provider is not available"));
    }
    activated_ = true;
}

QCoro::Task<std::optional<QString>> EmbeddedAppCheck::getToken(bool) {
    if (!activated_) {
        throw CloudAppError(QStringLiteral("app-check/not-activated"), QStringLiteral("App Check is not activated"));
    }
    if (options_.failToken) {
        throw CloudAppError(QStringLiteral("app-check/token-error"), QStringLiteral("The token could not be refreshed"));
    }
    if (options_.noToken) co_return std::nullopt;
    QFile file(QDir(dataDir_).filePath(QStringLiteral("app_check_token")));
    if (file.open(QIODevice::ReadOnly)) {
        const QString stored = QString::fromLatin1(file.readAll()).trimmed();
        if (!stored.isEmpty()) co_return stored;
        file.close();
    }
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw CloudAppError(QStringLiteral("app-check/storage"), QStringLiteral("The token cannot be stored"));
    }
    file.write(token.toLatin1());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    co_return token;
}

}  // namespace korvella
