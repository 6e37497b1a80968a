#pragma once

// The embedded cloud's app object and its app-attestation check. One default
// app exists per process; a second initialisation fails with the code
// "duplicate-app". The attestation hands out this installation's token, kept
// in the data folder; it can be told to fail, for tests and for trying out
// how the app copes.

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>

namespace korvella {

class CloudAppError : public std::runtime_error {
public:
    CloudAppError(QString code, const QString &message)
        : std::runtime_error(QStringLiteral("[%1] %2").arg(code, message).toStdString()), code_(std::move(code)) {}
    const QString &code() const { return code_; }

private:
    QString code_;
};

// The settings an app is initialised with: the project's identifiers. The
// embedded cloud keeps only the project id for its logs.
struct CloudAppOptions {
    QString projectId = QStringLiteral("embedded");
};

class EmbeddedCloudApp {
public:
    // Throws CloudAppError "duplicate-app" when a default app exists.
    static void initializeDefault(const CloudAppOptions &options);
    static bool hasDefault();
    static QString defaultProjectId();
    // Drops the default app (tests).
    static void resetForTests();
};

struct AppCheckOptions {
    bool failActivation = false;  // activate() throws
    bool failToken = false;       // getToken() throws
    bool noToken = false;         // getToken() answers none
};

class EmbeddedAppCheck {
public:
    // The token lives in `<dataDir>/app_check_token`, made on first use.
    EmbeddedAppCheck(QString dataDir, AppCheckOptions options = {});

    // Throws CloudAppError when told to fail or when no default app exists.
    void activate(bool debug);
    bool isActivated() const { return activated_; }
    // This installation's token (never logged by anyone).
    QCoro::Task<std::optional<QString>> getToken(bool forceRefresh);

private:
    QString dataDir_;
    AppCheckOptions options_;
    bool activated_ = false;
};

}  // namespace korvella
