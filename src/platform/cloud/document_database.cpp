#include "platform/cloud/document_database.h"

#include <QTimeZone>

namespace korvella {

namespace {
const char *const timestampKey = "__timestamp__";
}

Json timestampValue(const QDateTime &time) {
    Json value = Json::object();
    value[timestampKey] = time.toUTC().toString(Qt::ISODateWithMs).toStdString();
    return value;
}

std::optional<QDateTime> readTimestamp(const Json &value) {
    if (!value.is_object() || value.size() != 1) return std::nullopt;
    auto it = value.find(timestampKey);
    if (it == value.end() || !it->is_string()) return std::nullopt;
    QDateTime time = QDateTime::fromString(QString::fromStdString(it->get<std::string>()), Qt::ISODateWithMs);
    if (!time.isValid()) return std::nullopt;
    return time;
}

namespace cloudpath {

QStringList segments(const QString &path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    if (path.isEmpty() || parts.contains(QString())) {
        throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("Invalid path \"%1\"").arg(path));
    }
    return parts;
}

QStringList documentSegments(const QString &path) {
    QStringList parts = segments(path);
    if (parts.size() % 2 != 0) {
        throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("\"%1\" is not a document path").arg(path));
    }
    return parts;
}

QStringList collectionSegments(const QString &path) {
    QStringList parts = segments(path);
    if (parts.size() % 2 != 1) {
        throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("\"%1\" is not a collection path").arg(path));
    }
    return parts;
}

}  // namespace cloudpath

namespace jsonmerge {

Json deepMerge(Json base, const Json &patch) {
    if (!base.is_object() || !patch.is_object()) return patch;
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        auto existing = base.find(it.key());
        if (existing != base.end() && existing->is_object() && it->is_object()) {
            *existing = deepMerge(std::move(*existing), *it);
        } else {
            base[it.key()] = *it;
        }
    }
    return base;
}

Json applyFieldUpdates(Json base, const Json &fields) {
    if (!base.is_object()) base = Json::object();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const QStringList path = QString::fromStdString(it.key()).split(QLatin1Char('.'));
        Json *node = &base;
        for (qsizetype i = 0; i + 1 < path.size(); ++i) {
            Json &child = (*node)[path[i].toStdString()];
            if (!child.is_object()) child = Json::object();
            node = &child;
        }
        (*node)[path.back().toStdString()] = *it;
    }
    return base;
}

}  // namespace jsonmerge

}  // namespace korvella
