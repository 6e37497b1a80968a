#include "platform/device/device_permission.h"

#include "core/async.h"
#include "core/json_parse.h"
#include "core/korvella_logger.h"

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
        KorvellaLogger::log(QStringLiteral("[DevicePermission] - unreadable answer in ") + path);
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

DevicePermission::DevicePermission(QString filePath, Ask ask)
    : filePath_(std::move(filePath)), ask_(std::move(ask)) {}

std::optional<bool> DevicePermission::answer() const { return readAnswer(filePath_); }

QCoro::Task<DevicePermission::Answer> DevicePermission::askAndStore(Ask ask, QString filePath) {
    Answer result;
    try {
        result = co_await ask();
        if (!storeAnswer(filePath, *result)) {
            KorvellaLogger::log(QStringLiteral("[DevicePermission.request] - the answer could not be kept in ") +
                                filePath);
        }
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[DevicePermission.request] - the question failed: ") +
                            describeCurrentException());
    }
    co_return result;
}

QCoro::Task<bool> DevicePermission::request() { return requestStored(filePath_, ask_, question_); }

QCoro::Task<bool> DevicePermission::requestStored(QString filePath, Ask ask, SingleFlight<Answer> question) {
    if (const auto stored = readAnswer(filePath)) co_return *stored;
    SingleFlight<Answer>::Operation operation = [ask, filePath] { return askAndStore(ask, filePath); };
    const Answer result = co_await question.run(std::move(operation));
    co_return result.value_or(false);
}

}  // namespace korvella
