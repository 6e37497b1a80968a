#include "platform/device/microphone_permission.h"

#include "core/async.h"
#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/apple/tracking_permission.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string_view>

namespace korvella {

namespace {

constexpr char kGrantedKey[] = "granted";

std::optional<bool> readAnswer(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(4096);
    const auto json = parseJsonObject(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!json || !json->contains(kGrantedKey) || !(*json)[kGrantedKey].is_boolean()) {
        KorvellaLogger::log(QStringLiteral("[MicrophonePermission] - unreadable answer in ") + path);
        return std::nullopt;
    }
    return (*json)[kGrantedKey].get<bool>();
}

bool storeAnswer(const QString &path, bool granted) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const Json json{{kGrantedKey, granted}};
    file.write(QByteArray::fromStdString(json.dump()));
    return file.commit();
}

}  // namespace

MicrophonePermission::MicrophonePermission(QString filePath, Ask ask)
    : filePath_(std::move(filePath)), ask_(std::move(ask)) {}

std::optional<bool> MicrophonePermission::answer() const { return readAnswer(filePath_); }

QCoro::Task<void> MicrophonePermission::askAndStore(Ask ask, QString filePath,
                                                    std::shared_ptr<Completer<std::optional<bool>>> out) {
    std::optional<bool> result;
    try {
        result = co_await ask();
        if (!storeAnswer(filePath, *result)) {
            KorvellaLogger::log(QStringLiteral("[MicrophonePermission.request] - the answer could not be kept in ") +
                                filePath);
        }
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[MicrophonePermission.request] - the question failed: ") +
                            describeCurrentException());
    }
    out->complete(result);
}

QCoro::Task<bool> MicrophonePermission::request() {
    if (const auto stored = readAnswer(filePath_)) co_return *stored;
    auto pending = pending_;
    if (!pending) {
        pending = std::make_shared<Completer<std::optional<bool>>>();
        pending_ = pending;
        runDetached(askAndStore(ask_, filePath_, pending));
    }
    const std::optional<bool> result = co_await pending->future();
    if (pending_ == pending) pending_.reset();
    co_return result.value_or(false);
}

QCoro::Task<bool> askMicrophonePermissionWithDialog(std::function<void(QObject *window)> shown) {
    return askYesNoWithDialog(QString::fromLatin1(kMicrophoneDialogUrl), std::move(shown));
}

}  // namespace korvella
