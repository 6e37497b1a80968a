#include "platform/cloud/json_lines_recorder.h"

#include "core/json_parse.h"
#include "core/korvella_logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <string_view>

namespace korvella {

JsonLinesRecorder::JsonLinesRecorder(QString filePath) : filePath_(std::move(filePath)) {}

bool JsonLinesRecorder::isSecretName(const std::string &name) {
    std::string lower;
    lower.reserve(name.size());
    for (char c : name) lower.push_back(char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    static constexpr std::array<std::string_view, 6> parts{"token", "password", "secret", "api_key", "apikey",
                                                           "one_time_code"};
    for (std::string_view part : parts) {
        if (lower.find(part) != std::string::npos) return true;
    }
    return false;
}

Json JsonLinesRecorder::redacted(Json value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (isSecretName(it.key())) {
                // A flag saying whether a secret was given is no secret.
                if (!it.value().is_boolean()) it.value() = kRedacted;
            } else {
                it.value() = redacted(std::move(it.value()));
            }
        }
    } else if (value.is_array()) {
        for (auto &item : value) item = redacted(std::move(item));
    }
    return value;
}

void JsonLinesRecorder::record(const QString &sink, const QString &call, Json details) {
    Json line = Json::object();
    line["sink"] = text(sink);
    line["call"] = text(call);
    if (details.is_object()) {
        for (auto it = details.begin(); it != details.end(); ++it) line[it.key()] = std::move(it.value());
    }
    line = redacted(std::move(line));
    const QFileInfo info(filePath_);
    if (!QDir().mkpath(info.absolutePath())) return;
    QFile file(filePath_);
    const bool existed = file.exists();
    if (!file.open(QIODevice::Append | QIODevice::WriteOnly)) {
        KorvellaLogger::log(QStringLiteral("[JsonLinesRecorder.record] - cannot open ") + filePath_ + QStringLiteral(": ") +
                            file.errorString());
        return;
    }
    if (!existed) file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QByteArray::fromStdString(line.dump()) + '\n');
}

std::vector<Json> JsonLinesRecorder::lines() const {
    std::vector<Json> out;
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly)) return out;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty()) continue;
        if (auto json = parseJsonObject(std::string_view(line.constData(), std::size_t(line.size())))) {
            out.push_back(std::move(*json));
        }
    }
    return out;
}

std::vector<Json> JsonLinesRecorder::lines(const QString &sink) const {
    std::vector<Json> out;
    const std::string name = text(sink);
    for (auto &line : lines()) {
        if (line.value("sink", std::string()) == name) out.push_back(std::move(line));
    }
    return out;
}

}  // namespace korvella
