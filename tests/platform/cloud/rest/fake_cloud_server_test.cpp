// fake-cloud-server as a process: the URL on its first line, the realtime
// database's query and every other fake reached on that one port by a plain
// HTTP client, its end on SIGTERM with the port closed, and
// tools/cloud/emulators.py starting and stopping it beside the emulators.

#include "core/json_parse.h"
#include "shell/app_config.h"
#include "support/event_loop.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fake_cloud_server_test {

using namespace korvella;
using korvella::test::settleEventLoop;

struct Answer {
    int status = 0;
    QByteArray body;
};

Answer send(QNetworkAccessManager &network, const QByteArray &method, const QUrl &url, const QByteArray &body = {}) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
    settleEventLoop([&] { return reply->isFinished(); }, 10000);
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// An unsigned token of the authentication emulator's form naming `uid`.
QString tokenOf(const char *uid) {
    const QByteArray claims = QByteArray("{\"sub\":\"") + uid + "\"}";
    return QStringLiteral("e30.%1.").arg(QString::fromLatin1(
        claims.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
}

QUrl realtimeUrl(const QString &base, const QString &path, QList<std::pair<QString, QString>> items, const char *uid) {
    QUrl url(base + QStringLiteral("/realtime/") + path + QStringLiteral(".json"));
    QUrlQuery query;
    for (const auto &[name, value] : items) query.addQueryItem(name, QString::fromUtf8(QUrl::toPercentEncoding(value)));
    query.addQueryItem(QStringLiteral("auth"), tokenOf(uid));
    url.setQuery(query);
    return url;
}

// The client's query of the sessions by "user_id" equal to `owner`, sent as `uid`.
QUrl userIdQuery(const QString &base, const char *owner, const char *uid) {
    return realtimeUrl(base, QStringLiteral("workout_sessions"),
                       {{QStringLiteral("orderBy"), QStringLiteral("\"user_id\"")},
                        {QStringLiteral("equalTo"), QStringLiteral("\"%1\"").arg(QLatin1String(owner))}},
                       uid);
}

bool listens(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(1000);
}

// Whether `pid` runs (a zombie left to its reaper counts as ended).
bool processAlive(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray fields = stat.readAll();
    const qsizetype end = fields.lastIndexOf(") ");
    return end >= 0 && fields.mid(end + 2, 1) != "Z";
}

TEST(FakeCloudServerProcess, PrintsItsUrlServesEveryFakeOnThatPortAndEndsOnSigterm) {
    QProcess process;
    process.start(QStringLiteral(FAKE_CLOUD_SERVER), {});
    ASSERT_TRUE(process.waitForStarted(5000));
    ASSERT_TRUE(settleEventLoop([&] { return process.canReadLine(); }, 10000)) << process.readAllStandardError().toStdString();
    const QString base = QString::fromUtf8(process.readLine().trimmed());
    const QUrl url(base);
    ASSERT_EQ(url.scheme(), QStringLiteral("http"));
    ASSERT_EQ(url.host(), QStringLiteral("127.0.0.1"));
    ASSERT_GT(url.port(), 0);
    ASSERT_TRUE(url.path().isEmpty()) << base.toStdString();

    QNetworkAccessManager network;
    // Two accounts' records, then the query by "user_id" the client sends.
    for (const auto &[key, owner] : {std::pair{"s1", "alice"}, {"s2", "bob"}, {"s3", "alice"}}) {
        const Answer put = send(network, "PUT",
                                realtimeUrl(base, QStringLiteral("workout_sessions/%1").arg(QLatin1String(key)),
                                            {{QStringLiteral("print"), QStringLiteral("silent")}}, owner),
                                QByteArray("{\"user_id\":\"") + owner + "\",\"duration\":60.0}");
        ASSERT_EQ(put.status, 204) << key << put.body.toStdString();
    }
    const Answer query = send(network, "GET", userIdQuery(base, "alice", "alice"));
    ASSERT_EQ(query.status, 200) << query.body.toStdString();
    EXPECT_EQ(parseJson(query.body.toStdString()),
              parseJson(R"({"s1": {"user_id": "alice", "duration": 60}, "s3": {"user_id": "alice", "duration": 60}})"));
    // The fake's rules hold: another account's query is refused.
    const Answer others = send(network, "GET", userIdQuery(base, "bob", "alice"));
    EXPECT_EQ(others.status, 401);
    EXPECT_EQ(parseJson(others.body.toStdString()), parseJson(R"({"error": "Permission denied"})"));

    // Each other path reaches its own fake (their first refusals), and a
    // path no fake serves is not found.
    struct Row {
        const char *method;
        const char *path;
        int status;
        const char *contains;
    };
    const Row rows[] = {
        {"POST", "/storage/v0/b/demo-korvella.appspot.com/o?name=food_images%2Fa.jpg", 401, "Invalid HTTP method/URL pair."},
        {"POST", "/installations/v1/projects/demo-korvella/installations", 403, "missing a valid API key"},
        {"POST", "/remote-config/v1/projects/demo-korvella/namespaces/firebase:fetch", 403, "missing a valid API key"},
        {"POST", "/oauth/token", 400, "invalid_request"},
        {"GET", "/oauth/authorize?redirect_uri=http%3A%2F%2F127.0.0.1%3A9%2F", 400, "invalid_request"},
        {"GET", "/realtimeX/workout_sessions.json", 404, "no fake serves this path"},
        {"GET", "/", 404, "no fake serves this path"},
    };
    for (const Row &row : rows) {
        const Answer answer = send(network, row.method, QUrl(base + QLatin1String(row.path)), "{}");
        EXPECT_EQ(answer.status, row.status) << row.path;
        EXPECT_TRUE(answer.body.contains(row.contains)) << row.path << ": " << answer.body.toStdString();
    }

    process.terminate();  // SIGTERM
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(listens(quint16(url.port())));
    EXPECT_TRUE(process.readAllStandardError().isEmpty());
}

// What emulators.py needs to start the emulators; empty when all is there.
QString missingForTheEmulators() {
    if (QStandardPaths::findExecutable(QStringLiteral("java")).isEmpty()) return QStringLiteral("java");
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) return QStringLiteral("node");
    QString tools = qEnvironmentVariable("KORVELLA_FIREBASE_TOOLS");
    if (tools.isEmpty()) tools = QDir::homePath() + QStringLiteral("/.cache/korvella/firebase-tools");
    if (!QFile::exists(tools + QStringLiteral("/node_modules/.bin/firebase"))) return tools;
    QString jar = qEnvironmentVariable("KORVELLA_FIRESTORE_EMULATOR_JAR");
    if (jar.isEmpty())
        jar = QStringLiteral("/usr/lib/google-cloud-sdk/platform/cloud-firestore-emulator/cloud-firestore-emulator.jar");
    if (!QFile::exists(jar)) return jar;
    return {};
}

int runEmulators(const QStringList &arguments, QByteArray *output) {
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("python3"), QStringList{QStringLiteral(EMULATORS_PY)} + arguments);
    if (!script.waitForStarted(5000)) return -1;
    settleEventLoop([&] { return script.state() == QProcess::NotRunning; }, 240000);
    *output = script.readAll();
    return script.state() == QProcess::NotRunning && script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
}

TEST(FakeCloudServerProcess, EmulatorsScriptStartsItWithTheEmulatorsAndStopLeavesNothing) {
    const QString missing = missingForTheEmulators();
    if (!missing.isEmpty()) GTEST_SKIP() << "the emulators cannot start here: " << missing.toStdString() << " is missing";
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    QByteArray output;
    const int started = runEmulators({QStringLiteral("start"), QStringLiteral("--fakes"), QStringLiteral(FAKE_CLOUD_SERVER),
                                      QStringLiteral("--state"), state.path()},
                                     &output);
    QFile recordFile(state.filePath(QStringLiteral("emulators.json")));
    const bool recorded = recordFile.open(QIODevice::ReadOnly);
    const std::optional<Json> record = recorded ? parseJson(recordFile.readAll().toStdString()) : std::nullopt;
    recordFile.close();
    // Whatever started is stopped however the checks below end.
    int stopped = -1;
    QByteArray stopOutput;
    bool stoppedOnce = false;
    const auto stopAll = [&] {
        if (stoppedOnce) return;
        stoppedOnce = true;
        stopped = runEmulators({QStringLiteral("stop"), QStringLiteral("--state"), state.path()}, &stopOutput);
    };
    const std::unique_ptr<void, std::function<void(void *)>> stopGuard(&stoppedOnce, [&](void *) { stopAll(); });
    ASSERT_EQ(started, 0) << output.toStdString();
    ASSERT_TRUE(record && record->is_object()) << output.toStdString();

    // The fakes' URL is recorded, and the project block points at it.
    const QString fakes = QString::fromStdString(record->value("fakes_url", std::string()));
    QFile configFile(state.filePath(QStringLiteral("app-config.json")));
    std::optional<Json> config;
    if (configFile.open(QIODevice::ReadOnly)) config = parseJson(configFile.readAll().toStdString());
    EXPECT_TRUE(fakes.startsWith(QStringLiteral("http://127.0.0.1:"))) << fakes.toStdString();
    ASSERT_TRUE(config && config->is_object());
    // The app takes the block as written: complete in every environment,
    // with the fakes' addresses.
    try {
        const AppSettings settings = AppSettings::fromFile(configFile.fileName());
        for (const char *environment : {"development", "staging", "production"}) {
            const auto it = settings.cloudProjects.find(QLatin1String(environment));
            ASSERT_NE(it, settings.cloudProjects.end()) << environment;
            EXPECT_TRUE(it->second.problem(QLatin1String(environment)).isEmpty())
                << it->second.problem(QLatin1String(environment)).toStdString();
            EXPECT_EQ(it->second.options.databaseUrl, fakes + QStringLiteral("/realtime"));
            EXPECT_EQ(it->second.options.endpoint(QStringLiteral("storage")), fakes + QStringLiteral("/storage"));
        }
    } catch (const ConfigError &e) {
        ADD_FAILURE() << e.what();
    }

    // The recorded database address answers a query.
    QNetworkAccessManager network;
    const Answer answer = send(network, "GET", userIdQuery(fakes, "carol", "carol"));
    EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
    EXPECT_EQ(parseJson(answer.body.toStdString()), parseJson("{}"));

    std::vector<std::pair<qint64, std::vector<int>>> processes;
    for (const Json &p : record->at("processes")) {
        std::vector<int> ports;
        for (const Json &port : p.at("ports")) ports.push_back(port.get<int>());
        processes.emplace_back(p.at("pid").get<qint64>(), ports);
    }
    EXPECT_EQ(processes.size(), 3U);  // the authentication emulator, the document database emulator, the fakes

    stopAll();
    EXPECT_EQ(stopped, 0) << stopOutput.toStdString();
    for (const auto &[pid, ports] : processes) {
        EXPECT_TRUE(settleEventLoop([pid = pid] { return !processAlive(pid); }, 5000)) << "process " << pid << " lives";
        for (int port : ports) EXPECT_FALSE(listens(quint16(port))) << "port " << port << " listens";
    }
    EXPECT_FALSE(QFile::exists(state.filePath(QStringLiteral("emulators.json"))));
}

}  // namespace fake_cloud_server_test
