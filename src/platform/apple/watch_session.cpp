#include "platform/apple/watch_session.h"

#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/cloud/crash_reporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <string_view>
#include <utility>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcWatchLink, "korvella.watch.link")

void logWatchLink(const QString &message, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose) {
    KorvellaLogger::log(lcWatchLink(), QStringLiteral("[WatchLink] ") + message, level);
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser | QFileDevice::ExeUser;

// Makes `path` a folder that only this user may enter.
bool makePrivateFolder(const QString &path) {
    const QFileInfo info(path);
    if (info.isSymLink()) return false;
    if (!QDir().mkpath(path)) return false;
    if (!QFile::setPermissions(path, kOwnerOnly)) return false;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (QFileInfo(path).permissions() & others) == QFileDevice::Permissions();
}

}  // namespace

WatchContextListeners::Id WatchContextListeners::add(Listener listener) {
    const Id id = nextId_++;
    entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void WatchContextListeners::remove(Id id) {
    std::erase_if(entries_, [id](const Entry &entry) { return entry.id == id; });
}

bool WatchContextListeners::contains(Id id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry &entry) { return entry.id == id; });
}

void WatchContextListeners::publish(const Json &context) const {
    const std::vector<Entry> current = entries_;
    for (const Entry &entry : current) {
        if (contains(entry.id)) (*entry.listener)(context);
    }
}

QCoro::Task<void> WatchSession::updateApplicationContextText(std::string context) {
    std::optional<Json> map = parseJsonObject(context);
    if (!map) throw WatchSessionError("an application context must be a map");
    co_await updateApplicationContext(std::move(*map));
}

// A session is a handle on the link: its context handler is registered with
// the link for as long as the session lives.
class LocalWatchLink::Session : public WatchSession {
public:
    explicit Session(LocalWatchLink *link) : link_(link) {}
    ~Session() override {
        if (link_ && handlerId_) link_->handlers_.remove(handlerId_);
    }

    QCoro::Task<bool> isPaired() override { co_return link_ && link_->hasCompanion(); }
    QCoro::Task<bool> isReachable() override { co_return link_ && link_->hasCompanion(); }

    QCoro::Task<void> updateApplicationContext(Json context) override {
        if (!link_) throw WatchSessionError("the watch link is gone");
        link_->update(context);
        co_return;
    }

    QCoro::Task<void> updateApplicationContextText(std::string context) override {
        if (!link_) throw WatchSessionError("the watch link is gone");
        link_->updateText(std::move(context));
        co_return;
    }

    void setContextHandler(ContextHandler handler) override {
        if (!link_) return;
        if (handlerId_) link_->handlers_.remove(handlerId_);
        handlerId_ = handler ? link_->handlers_.add(std::move(handler)) : 0;
    }

private:
    QPointer<LocalWatchLink> link_;
    WatchContextListeners::Id handlerId_ = 0;
};

LocalWatchLink::LocalWatchLink(QString folder, CrashReporterProtocol *reporter, Clock &clock, QObject *parent)
    : QObject(parent), folder_(std::move(folder)), reporter_(reporter), clock_(clock) {}

LocalWatchLink::~LocalWatchLink() {
    if (server_) server_->close();
}

QString LocalWatchLink::folderIn(const QString &dataDir) { return QDir(dataDir).absoluteFilePath(QStringLiteral("watch")); }

QString LocalWatchLink::socketPath() const { return QDir(folder_).absoluteFilePath(QStringLiteral("companion.sock")); }

bool LocalWatchLink::isListening() const { return server_ && server_->isListening(); }

bool LocalWatchLink::hasCompanion() const { return companion_ != nullptr; }

bool LocalWatchLink::listen() {
    if (isListening()) return true;
    if (!makePrivateFolder(folder_)) {
        logWatchLink(QStringLiteral("cannot make the private folder %1; no companion can connect").arg(folder_),
                     EKorvellaLoggerLevels::warning);
        return false;
    }
    QLocalServer::removeServer(socketPath());
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketPath())) {
        logWatchLink(QStringLiteral("cannot listen for a companion: ") + server->errorString(),
                     EKorvellaLoggerLevels::warning);
        delete server;
        return false;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &LocalWatchLink::acceptCompanion);
    return true;
}

void LocalWatchLink::acceptCompanion() {
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        // The newest companion wins: a watch app that reconnects replaces
        // the connection it left behind.
        if (companion_) {
            QLocalSocket *former = companion_;
            companion_ = nullptr;
            former->disconnect(this);
            former->abort();
            former->deleteLater();
        }
        companion_ = socket;
        pending_.clear();
        pendingScanned_ = 0;
        connect(socket, &QLocalSocket::readyRead, this, &LocalWatchLink::readCompanion);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { dropCompanion(socket); });
        logWatchLink(QStringLiteral("a companion connected"), EKorvellaLoggerLevels::info);
        Q_EMIT companionChanged(true);
        if (latestContext_ && companion_ == socket) {
            socket->write(latestContext_->data(), qint64(latestContext_->size()));
            socket->write("\n", 1);
            socket->flush();
        }
    }
}

void LocalWatchLink::dropCompanion(QLocalSocket *socket) {
    if (companion_ != socket) return;
    companion_ = nullptr;
    pending_.clear();
    pendingScanned_ = 0;
    socket->disconnect(this);
    socket->deleteLater();
    logWatchLink(QStringLiteral("the companion disconnected"), EKorvellaLoggerLevels::info);
    Q_EMIT companionChanged(false);
}

void LocalWatchLink::readCompanion() {
    // A handler that runs the event loop could bring the next readyRead in
    // here; the outer call takes what arrived meanwhile.
    if (reading_) return;
    reading_ = true;
    const QPointer<QLocalSocket> socket = companion_;
    // One reading of the clock for all the lines that came together.
    const qint64 nowMs = clock_.nowMs();
    while (socket && socket == companion_ && socket->bytesAvailable() > 0) {
        pending_ += socket->readAll();
        if (!takeCompanionLines(socket, nowMs)) break;
    }
    reading_ = false;
}

bool LocalWatchLink::takeCompanionLines(QLocalSocket *socket, qint64 nowMs) {
    qsizetype start = 0;
    while (socket == companion_) {
        const qsizetype end = pending_.indexOf('\n', std::max(start, pendingScanned_));
        const qsizetype length = (end < 0 ? pending_.size() : end) - start;
        if (length > maxLineBytes) {
            // Refused as soon as it has passed the limit, ended or not: what
            // follows it could only be read as the rest of this line.
            ++droppedLines_;
            reportDroppedLine(QStringLiteral("the companion sent a line longer than %1 bytes; it was disconnected")
                                  .arg(maxLineBytes));
            socket->abort();
            dropCompanion(socket);
            return false;
        }
        if (end < 0) {
            pendingScanned_ = pending_.size();
            break;
        }
        const QByteArrayView line = QByteArrayView(pending_).sliced(start, length);
        start = end + 1;
        if (withinLineBudget(nowMs)) takeCompanionLine(line);
    }
    if (socket != companion_) return false;
    pending_.remove(0, start);
    pendingScanned_ = std::max<qsizetype>(0, pendingScanned_ - start);
    return true;
}

bool LocalWatchLink::withinLineBudget(qint64 nowMs) {
    // A clock set back starts a new second too.
    if (nowMs < budgetStartMs_ || nowMs - budgetStartMs_ >= 1000) {
        budgetStartMs_ = nowMs;
        linesInBudget_ = 0;
    }
    if (++linesInBudget_ <= maxLinesPerSecond) return true;
    ++droppedLines_;
    if (linesInBudget_ == maxLinesPerSecond + 1) {
        reportDroppedLine(QStringLiteral("the companion sent more than %1 lines within a second; "
                                         "the rest of that second was dropped")
                              .arg(maxLinesPerSecond));
    }
    return false;
}

void LocalWatchLink::takeCompanionLine(QByteArrayView line) {
    line = line.trimmed();
    if (line.isEmpty()) return;
    std::string why;
    const auto context = parseJsonObject(std::string_view(line.data(), std::size_t(line.size())), &why);
    if (!context) {
        ++droppedLines_;
        reportDroppedLine(QStringLiteral("a line from the companion that is not a JSON object was dropped (%1)")
                              .arg(QString::fromStdString(why)));
        return;
    }
    handlers_.publish(*context);
}

void LocalWatchLink::reportDroppedLine(const QString &why) {
    logWatchLink(why, EKorvellaLoggerLevels::warning);
    if (!reporter_) return;
    CrashReporterProtocol::Report report;
    report.exception = why;
    report.fatal = false;
    report.reason = dropReason;
    reporter_->recordError(report);
}

void LocalWatchLink::update(const Json &context) {
    if (failUpdates_) throw WatchSessionError("the context update failed (injected)");
    if (!context.is_object()) throw WatchSessionError("an application context must be a map");
    std::string text;
    try {
        text = context.dump();
    } catch (const std::exception &e) {
        throw WatchSessionError(std::string("the context cannot be encoded: ") + e.what());
    }
    updateText(std::move(text));
}

void LocalWatchLink::updateText(std::string context) {
    if (failUpdates_) throw WatchSessionError("the context update failed (injected)");
    if (context.size() < 2 || context.front() != '{' || context.back() != '}') {
        throw WatchSessionError("an application context must be a map");
    }
    latestContext_ = std::move(context);
    if (!companion_) return;
    const qint64 size = qint64(latestContext_->size());
    if (companion_->write(latestContext_->data(), size) != size || companion_->write("\n", 1) != 1)
        throw WatchSessionError("the context could not be sent to the companion: " +
                                companion_->errorString().toStdString());
    companion_->flush();
}

std::optional<Json> LocalWatchLink::latestContext() const {
    if (!latestContext_) return std::nullopt;
    return parseJsonObject(*latestContext_);
}

std::shared_ptr<WatchSession> LocalWatchLink::activate() { return std::make_shared<Session>(this); }

}  // namespace korvella
