#pragma once

// Callable cloud functions: call a function of the app's backend by name
// with a JSON argument and get its JSON result.

#include "core/clock.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>


namespace korvella {

class RestHttp;

class CloudIdentity;

// A failed call. `code` is one of "unavailable", "deadline-exceeded",
// "unauthenticated", "permission-denied", "not-found", "resource-exhausted",
// "invalid-argument", "internal", "unknown". Text form:
// "[cloud_functions/<code>] <message>".
class FunctionsError : public std::runtime_error {
public:
    FunctionsError(QString code, QString message, Json details = nullptr);
    QString code() const { return code_; }
    QString message() const { return message_; }
    const Json &details() const { return details_; }

private:
    QString code_;
    QString message_;
    Json details_;
};

class CloudFunctions {
public:
    virtual ~CloudFunctions() = default;
    // The function's result; fails with FunctionsError. A call that takes
    // longer than `timeout` fails with "deadline-exceeded".
    virtual QCoro::Task<Json> call(QString name, Json data, std::chrono::milliseconds timeout) = 0;
};

// Whether `name` may name a function: letters, digits, "_" and "-".
bool isValidFunctionName(const QString &name);

// The result of a callable function's response body, or the FunctionsError
// it stands for. `status` is the HTTP status.
Json functionResult(int status, std::string_view body);

// The callable protocol over HTTP: POST {functionsUrl}/{name} with
// {"data": data}, the signed-in user's ID token as a bearer token and the
// app's check token.
class RestCloudFunctions : public CloudFunctions {
public:
    using AppCheckToken = std::function<QCoro::Task<std::optional<QString>>()>;
    RestCloudFunctions(QString functionsUrl, const CloudIdentity &identity, AppCheckToken appCheckToken,
                       Scheduler &scheduler = appScheduler());
    ~RestCloudFunctions() override;

    QCoro::Task<Json> call(QString name, Json data, std::chrono::milliseconds timeout) override;

private:
    QString functionsUrl_;
    const CloudIdentity &identity_;
    AppCheckToken appCheckToken_;
    std::shared_ptr<RestHttp> http_;
};

// A device without a functions host: every call fails with "unavailable".
class NotConfiguredCloudFunctions : public CloudFunctions {
public:
    QCoro::Task<Json> call(QString name, Json data, std::chrono::milliseconds timeout) override;
};

}  // namespace korvella
