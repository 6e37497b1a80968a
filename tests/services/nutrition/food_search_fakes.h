#pragma once

// Fakes of the food search's two outside services: callable functions that
// answer from a script (or never), and the outside food database as a
// Qt HttpServer on loopback.

#include "core/async.h"
#include "core/completer.h"
#include "platform/cloud/cloud_functions.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella::test {

class ScriptedFunctions : public CloudFunctions {
public:
    struct Call {
        QString name;
        Json data;
        std::chrono::milliseconds timeout;
    };
    QCoro::Task<Json> call(QString name, Json data, std::chrono::milliseconds timeout) override {
        calls.push_back({name, data, timeout});
        if (hang) {
            Completer<Json> never = pending;
            co_return co_await never.future();
        }
        co_return answer(data);
    }
    std::vector<Call> calls;
    // The answer to a call; throws to fail it.
    std::function<Json(const Json &)> answer = [](const Json &) { return Json::array(); };
    bool hang = false;  // never answers
    Completer<Json> pending;
};

// The food database's parser endpoint: answers every request with `status`
// and `body`, and keeps what it was asked.
class FoodDatabaseFake {
public:
    FoodDatabaseFake() {
        server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            paths << request.url().path();
            queries.push_back(QUrlQuery(request.url()));
            responder.write(body, "application/json", QHttpServerResponder::StatusCode(status));
        });
        port = server.listen(QHostAddress::LocalHost);
    }
    QString host() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    // A body of `count` hints named "Food 1", "Food 2", ...
    static QByteArray hints(int count, double kcal = 250) {
        QJsonArray list;
        for (int i = 1; i <= count; ++i) {
            list.append(QJsonObject{{"food", QJsonObject{{"foodId", QStringLiteral("f%1").arg(i)},
                                                         {"label", QStringLiteral("Food %1").arg(i)},
                                                         {"nutrients", QJsonObject{{"ENERC_KCAL", kcal}}}}}});
        }
        return QJsonDocument(QJsonObject{{"hints", list}}).toJson(QJsonDocument::Compact);
    }

    QHttpServer server;
    quint16 port = 0;
    int status = 200;
    QByteArray body = hints(0);
    QStringList paths;
    std::vector<QUrlQuery> queries;
};

// A host that takes connections and never answers.
class SilentHost {
public:
    SilentHost() { server.listen(QHostAddress::LocalHost); }
    QString host() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }
    QTcpServer server;
};

// Runs `task` to its end without blocking, keeping its result or failure.
template <typename T>
struct Outcome {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
};
template <typename T>
std::shared_ptr<Outcome<T>> startTask(QCoro::Task<T> task) {
    auto outcome = std::make_shared<Outcome<T>>();
    auto holder = std::make_shared<QCoro::Task<T>>(std::move(task));
    runDetached([outcome, holder]() -> QCoro::Task<void> {
        try {
            outcome->value = co_await std::move(*holder);
        } catch (...) {
            outcome->error = std::current_exception();
        }
        outcome->done = true;
    });
    return outcome;
}

}  // namespace korvella::test
