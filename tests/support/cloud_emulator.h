#pragma once

// The authentication emulator the cloud-rest cases share (started by the
// `cloud_emulators` CTest fixture, tools/cloud/emulators.py), and the admin
// calls only set-up makes: the sent codes, disabling and looking up accounts.
// Admin calls carry the emulator's owner credential, which the client never
// sends.

#include "core/json.h"
#include "core/json_write.h"
#include "platform/cloud/rest/rest_auth_backend.h"
#include "platform/cloud/rest/rest_cloud_options.h"
#include "platform/cloud/rest/rest_http.h"
#include "support/await_task.h"
#include "support/virtual_time.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace korvella::test {

struct CloudEmulator {
    QString host;
    int port = 0;
    QString projectId;
    QString fakesUrl;  // empty without the fakes
    int firestorePort = 0;  // the document database emulator; 0 when it was not started

    QString base() const { return QStringLiteral("http://%1:%2").arg(host).arg(port); }
    QString identity() const { return base() + QStringLiteral("/identitytoolkit.googleapis.com"); }
    QString secureToken() const { return base() + QStringLiteral("/securetoken.googleapis.com"); }
    QString firestore() const { return QStringLiteral("http://%1:%2").arg(host).arg(firestorePort); }

    // The project's options pointing at the emulator, with a key of this run.
    RestCloudOptions project(const QString &apiKey) const {
        RestCloudOptions o;
        o.projectId = projectId;
        o.apiKey = apiKey;
        o.appId = QStringLiteral("1:0:web:0");
        o.databaseUrl = QStringLiteral("http://127.0.0.1:9/realtime");
        o.storageBucket = projectId + QStringLiteral(".appspot.com");
        o.endpoints[QStringLiteral("identity")] = identity();
        o.endpoints[QStringLiteral("secure_token")] = secureToken();
        if (firestorePort) o.endpoints[QStringLiteral("firestore")] = firestore();
        return o;
    }

    // The same with a project id of its own ("demo-<random>"): the document
    // emulator keeps each project's documents apart, and accepts the
    // authentication emulator's tokens in any of them.
    RestCloudOptions freshProject(const QString &apiKey) const {
        RestCloudOptions o = project(apiKey);
        o.projectId = QStringLiteral("demo-") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        return o;
    }

    // A request to the document emulator with its admin credential, which
    // bypasses the rules; the answer's status and JSON.
    std::pair<int, Json> firestoreAdmin(const QByteArray &method, const QString &path, const Json &body = nullptr,
                                        bool withAdmin = true) const {
        RestHttp http;
        RestRequest request;
        request.method = method;
        request.url = QUrl(firestore() + path);
        if (withAdmin) request.headers.push_back({"Authorization", "Bearer owner"});
        request.headers.push_back({"Content-Type", "application/json"});
        if (!body.is_null()) request.body = QByteArray::fromStdString(jsonText(body));
        const RestAnswer answer = awaitTask(http.send(std::move(request)), 20000);
        return {answer.status, readJsonBody(answer.body).value_or(Json())};
    }
    static QString documents(const QString &projectId) {
        return QStringLiteral("/v1/projects/%1/databases/(default)/documents").arg(projectId);
    }
    // The stored document in the service's own form (null when absent).
    Json rawDocument(const QString &projectId, const QString &path) const {
        const auto [status, json] = firestoreAdmin("GET", documents(projectId) + QLatin1Char('/') + path);
        return status == 200 ? json : Json();
    }
    // Writes a document in the service's own form ({"field": {"stringValue": ...}}).
    void seedRaw(const QString &projectId, const QString &path, const Json &fields) const {
        const QString name = QStringLiteral("projects/%1/databases/(default)/documents/%2").arg(projectId, path);
        const auto [status, json] = firestoreAdmin(
            "POST", documents(projectId) + QStringLiteral(":commit"),
            Json{{"writes", Json::array({Json{{"update", {{"name", name.toStdString()}, {"fields", fields}}}}})}});
        if (status != 200) throw std::runtime_error("seeding " + path.toStdString() + " answered " + jsonText(json));
    }

    // The emulator of the state file KORVELLA_CLOUD_EMULATORS names; throws
    // with how to start it when there is none.
    static CloudEmulator fromEnvironment() {
        const QString path = qEnvironmentVariable("KORVELLA_CLOUD_EMULATORS");
        const QString howTo = QStringLiteral(
            "start the emulators with `tools/cloud/emulators.py start --state DIR` and set "
            "KORVELLA_CLOUD_EMULATORS=DIR/emulators.json, or run the case through `ctest -L cloud-rest`");
        if (path.isEmpty()) throw std::runtime_error(("KORVELLA_CLOUD_EMULATORS is not set: " + howTo).toStdString());
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error((path + QStringLiteral(" cannot be read: ") + howTo).toStdString());
        }
        const std::optional<Json> json = readJsonBody(file.readAll());
        if (!json || !json->is_object() || !json->contains("port")) {
            throw std::runtime_error((path + QStringLiteral(" holds no emulator: ") + howTo).toStdString());
        }
        CloudEmulator e;
        e.host = QString::fromStdString(json->value("host", std::string("127.0.0.1")));
        e.port = json->value("port", 0);
        e.projectId = QString::fromStdString(json->value("project", std::string("demo-korvella")));
        e.fakesUrl = QString::fromStdString(json->value("fakes_url", std::string()));
        e.firestorePort = json->value("firestore_port", 0);
        return e;
    }

    // An admin request; the answer's JSON.
    Json admin(const QByteArray &method, const QString &path, const Json &body = nullptr) const {
        RestHttp http;
        RestRequest request;
        request.method = method;
        request.url = QUrl(base() + path);
        request.headers = {{"Authorization", "Bearer owner"}, {"Content-Type", "application/json"}};
        if (!body.is_null()) request.body = QByteArray::fromStdString(jsonText(body));
        const RestAnswer answer = awaitTask(http.send(std::move(request)), 20000);
        if (answer.status != 200) {
            throw std::runtime_error(QStringLiteral("admin %1 %2 answered %3: %4")
                                         .arg(QString::fromLatin1(method), path)
                                         .arg(answer.status)
                                         .arg(QString::fromUtf8(answer.body))
                                         .toStdString());
        }
        return readJsonBody(answer.body).value_or(Json());
    }

    // The codes the emulator has sent: {"email", "requestType", "oobCode", "newEmail"?}.
    Json oobCodes() const {
        return admin("GET", QStringLiteral("/emulator/v1/projects/%1/oobCodes").arg(projectId)).value("oobCodes", Json::array());
    }
    // The last code of `requestType` sent to `email`; empty with none.
    QString lastCode(const QString &email, const char *requestType) const {
        QString code;
        for (const Json &c : oobCodes()) {
            if (c.value("email", std::string()) == email.toStdString() &&
                c.value("requestType", std::string()) == requestType)
                code = QString::fromStdString(c.value("oobCode", std::string()));
        }
        return code;
    }
    void disable(const QString &uid) const {
        admin("POST", QStringLiteral("/identitytoolkit.googleapis.com/v1/projects/%1/accounts:update").arg(projectId),
              Json{{"localId", uid.toStdString()}, {"disableUser", true}});
    }
    // The account's record; null when it does not exist.
    Json lookup(const QString &uid) const {
        const Json answer =
            admin("POST", QStringLiteral("/identitytoolkit.googleapis.com/v1/projects/%1/accounts:lookup").arg(projectId),
                  Json{{"localId", Json::array({uid.toStdString()})}});
        const Json users = answer.value("users", Json::array());
        return users.empty() ? Json() : users[0];
    }
};

// A fresh e-mail address for a case: the cases share the emulator.
inline QString freshEmail(const char *tag = "user") {
    return QStringLiteral("%1-%2@example.test").arg(QLatin1String(tag), QUuid::createUuid().toString(QUuid::Id128).left(12));
}

// A key of this run, so that a scan for it finds only leaks.
inline QString randomApiKey() {
    return QStringLiteral("key-") + QString::number(QRandomGenerator::global()->generate64(), 36);
}

// A new account of the emulator, signed up and so signed in: its session
// kept in `folder`, its clock and timers `time`.
struct EmulatorAccount {
    std::unique_ptr<RestAuthBackend> auth;
    QString uid;
};
inline EmulatorAccount signedUpAccount(const RestCloudOptions &project, const QString &folder, VirtualTime &time,
                                       const char *tag) {
    EmulatorAccount a;
    RestAuthBackendOptions o;
    o.clock = &time;
    o.scheduler = &time;
    QDir().mkpath(folder);
    a.auth = std::make_unique<RestAuthBackend>(project, folder, o);
    a.uid = awaitTask(a.auth->createUserWithEmailAndPassword(freshEmail(tag), QStringLiteral("secret-1")), 20000)
                .account.uid;
    return a;
}

}  // namespace korvella::test
