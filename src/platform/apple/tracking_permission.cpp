#include "platform/apple/tracking_permission.h"

#include "core/async.h"
#include "core/json_parse.h"
#include "core/korvella_logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSaveFile>
#include <QUrl>

#include <stdexcept>
#include <string_view>

namespace korvella {

QString toString(TrackingStatus status) {
    switch (status) {
    case TrackingStatus::notDetermined: return QStringLiteral("TrackingStatus.notDetermined");
    case TrackingStatus::restricted: return QStringLiteral("TrackingStatus.restricted");
    case TrackingStatus::denied: return QStringLiteral("TrackingStatus.denied");
    case TrackingStatus::authorized: return QStringLiteral("TrackingStatus.authorized");
    case TrackingStatus::notSupported: return QStringLiteral("TrackingStatus.notSupported");
    }
    return {};
}

namespace {

constexpr char kStatusKey[] = "status";

std::optional<TrackingStatus> readStoredAnswer(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(4096);
    const auto json = parseJsonObject(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!json) {
        KorvellaLogger::log(QStringLiteral("[StoredTrackingPermission] - unreadable answer in ") + path);
        return std::nullopt;
    }
    // Any other shape of the field is a damaged answer: unanswered.
    const auto field = json->find(kStatusKey);
    if (field == json->end() || !field->is_string()) return std::nullopt;
    const std::string &status = field->get_ref<const std::string &>();
    if (status == "authorized") return TrackingStatus::authorized;
    if (status == "denied") return TrackingStatus::denied;
    return std::nullopt;
}

// Writes the answer whole or not at all; false when it could not be kept.
bool storeAnswer(const QString &path, TrackingStatus status) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const Json json{{kStatusKey, status == TrackingStatus::authorized ? "authorized" : "denied"}};
    file.write(QByteArray::fromStdString(json.dump()));
    return file.commit();
}

}  // namespace

StoredTrackingPermission::StoredTrackingPermission(QString filePath, Ask ask)
    : filePath_(std::move(filePath)), ask_(std::move(ask)) {}

TrackingStatus StoredTrackingPermission::status() const {
    return readStoredAnswer(filePath_).value_or(TrackingStatus::notDetermined);
}

QCoro::Task<StoredTrackingPermission::Answer> StoredTrackingPermission::askAndStore(Ask ask, QString filePath) {
    Answer result;
    try {
        const bool allowed = co_await ask();
        result = allowed ? TrackingStatus::authorized : TrackingStatus::denied;
        if (!storeAnswer(filePath, *result)) {
            KorvellaLogger::log(QStringLiteral("[StoredTrackingPermission.request] - the answer could not be kept in ") +
                                filePath);
        }
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[StoredTrackingPermission.request] - the question failed: ") +
                            describeCurrentException());
    }
    co_return result;
}

QCoro::Task<TrackingStatus> StoredTrackingPermission::request() { return requestStored(filePath_, ask_, question_); }

QCoro::Task<TrackingStatus> StoredTrackingPermission::requestStored(QString filePath, Ask ask,
                                                                    SingleFlight<Answer> question) {
    if (const auto stored = readStoredAnswer(filePath)) co_return *stored;
    SingleFlight<Answer>::Operation operation = [ask, filePath] { return askAndStore(ask, filePath); };
    const Answer result = co_await question.run(std::move(operation));
    if (!result) throw std::runtime_error("the tracking question could not be asked");
    co_return *result;
}

void TrackingQuestion::answer(bool allowed) {
    if (answered_) return;
    answered_ = true;
    Q_EMIT answered(allowed);
}

QCoro::Task<bool> askYesNoWithDialog(QString url, std::function<void(QObject *window)> shown) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    TrackingQuestion question;
    QQmlComponent component(&engine, QUrl(url));
    std::unique_ptr<QObject> window(
        component.createWithInitialProperties({{QStringLiteral("question"), QVariant::fromValue<QObject *>(&question)}}));
    if (!window) throw std::runtime_error(component.errorString().toStdString());
    Completer<bool> answer;
    // The window answers from inside its own handler: this coroutine, which
    // destroys the window, resumes only after that handler has returned.
    QObject::connect(&question, &TrackingQuestion::answered, [answer](bool allowed) mutable { answer.completeLater(allowed); });
    if (shown) shown(window.get());
    co_return co_await answer.future();
}

}  // namespace korvella
