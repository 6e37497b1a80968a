#include "platform/cloud/document_database.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <QTimeZone>

namespace korvella {

QCoro::Task<void> DocumentDatabase::commitLocally(WriteBatch batch) { co_await commit(std::move(batch)); }

QCoro::Task<void> DocumentDatabase::setLocally(QString path, Json data, bool merge) {
    WriteBatch batch;
    batch.set(std::move(path), std::move(data), merge);
    co_await commitLocally(std::move(batch));
}

QCoro::Task<bool> DocumentDatabase::waitForPendingWrites(std::chrono::milliseconds timeout) {
    (void)timeout;
    co_return true;
}

QCoro::Task<void> DocumentDatabase::holdPendingWrites(const QString &account) {
    (void)account;
    co_return;
}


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

namespace FieldValue {

namespace {
Json transform(const char *kind) { return Json::object({{"__transform__", kind}}); }
}  // namespace

Json arrayUnion(Json elements) {
    Json t = transform("arrayUnion");
    t["elements"] = elements.is_array() ? std::move(elements) : Json::array();
    return t;
}

Json increment(Json by) {
    Json t = transform("increment");
    t["by"] = by.is_number() ? std::move(by) : Json(0);
    return t;
}

Json serverTimestamp() { return transform("serverTimestamp"); }

}  // namespace FieldValue

QString automaticDocumentId(RandomSource &random) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    id.reserve(20);
    for (int i = 0; i < 20; ++i) id += QLatin1Char(alphabet[random.uniformIndex(sizeof(alphabet) - 1)]);
    return id;
}

namespace {
QCoro::Task<QString> pathOnceWritten(QCoro::Task<void> write, QString path) {
    co_await std::move(write);
    co_return path;
}
}  // namespace

QCoro::Task<QString> addDocument(DocumentDatabase &database, const QString &collectionPath, Json data,
                                 RandomSource &random) {
    cloudpath::collectionSegments(collectionPath);
    const QString path = collectionPath + QLatin1Char('/') + automaticDocumentId(random);
    // The id is made here, so the new document's path is known once this
    // device holds it: offline the write waits in the queue.
    QCoro::Task<void> write = database.setLocally(path, std::move(data));
    return pathOnceWritten(std::move(write), path);
}

namespace documentcheck {

namespace {

CloudError invalid(const QString &message) { return CloudError(CloudErrorCode::invalidArgument, message); }

bool isReservedName(QStringView name) {
    return name.size() >= 4 && name.startsWith(QLatin1String("__")) && name.endsWith(QLatin1String("__"));
}

bool isTransform(const Json &value) { return value.is_object() && value.contains("__transform__"); }

qint64 valueSize(const Json &value);

qint64 mapSize(const Json &map) {
    qint64 size = 0;
    for (auto it = map.begin(); it != map.end(); ++it) size += qint64(it.key().size()) + 1 + valueSize(*it);
    return size;
}

qint64 valueSize(const Json &value) {
    if (value.is_string()) return qint64(value.get_ref<const std::string &>().size()) + 1;
    if (value.is_null() || value.is_boolean()) return 1;
    if (value.is_number()) return 8;
    if (readTimestamp(value)) return 8;
    if (value.is_array()) {
        qint64 size = 0;
        for (const Json &e : value) size += valueSize(e);
        return size;
    }
    if (value.is_object()) return mapSize(value);
    return 0;
}

void checkValue(const Json &value, bool insideList, const QString &path) {
    if (value.is_array()) {
        if (insideList) throw invalid(QStringLiteral("\"%1\" holds a list directly inside a list").arg(path));
        for (const Json &e : value) checkValue(e, true, path);
        return;
    }
    // A timestamp map is a value even when its text does not read as a time
    // (an unset time is stored as an empty text, as it always was).
    const bool timestampShape = value.is_object() && value.size() == 1 && value.contains(timestampKey) &&
                                value.at(timestampKey).is_string();
    if (!value.is_object() || timestampShape || isTransform(value)) return;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const QString name = QString::fromStdString(it.key());
        if (name.isEmpty()) throw invalid(QStringLiteral("\"%1\" holds a field with an empty name").arg(path));
        if (qsizetype(it.key().size()) > maxFieldNameBytes)
            throw invalid(QStringLiteral("\"%1\" holds a field name over %2 bytes").arg(path).arg(maxFieldNameBytes));
        if (isReservedName(name))
            throw invalid(QStringLiteral("\"%1\" holds the reserved field name \"%2\"").arg(path, name));
        checkValue(*it, false, path);
    }
}

}  // namespace

qint64 documentSize(const QString &path, const Json &data) {
    qint64 name = 16;
    for (const QString &p : path.split(QLatin1Char('/'))) name += qint64(p.toUtf8().size()) + 1;
    return name + (data.is_object() ? mapSize(data) : 0) + 32;
}

void checkDocument(const QString &path, const Json &data) {
    if (!data.is_object()) return;
    checkValue(data, false, path);
    if (documentSize(path, data) > maxDocumentBytes)
        throw invalid(QStringLiteral("\"%1\" is over the largest document size of %2 bytes").arg(path).arg(maxDocumentBytes));
}

bool sameValue(const Json &a, const Json &b) {
    if (a.is_number() && b.is_number()) {
        if (a.is_number_float() || b.is_number_float()) {
            const double x = a.get<double>();
            const double y = b.get<double>();
            return (std::isnan(x) && std::isnan(y)) || x == y;
        }
        return a == b;
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto other = b.find(it.key());
            if (other == b.end() || !sameValue(*it, *other)) return false;
        }
        return true;
    }
    return a == b;
}

}  // namespace documentcheck

namespace jsonmerge {

namespace {

const Json *transformOf(const Json &value) {
    if (!value.is_object()) return nullptr;
    auto it = value.find("__transform__");
    return it != value.end() && it->is_string() ? &*it : nullptr;
}

Json incremented(const Json &stored, const Json &by) {
    if (stored.is_number_integer() && by.is_number_integer()) {
        const auto a = stored.get<std::int64_t>();
        const auto b = by.get<std::int64_t>();
        std::int64_t sum;
        if (__builtin_add_overflow(a, b, &sum)) {
            sum = b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        }
        return sum;
    }
    if (!stored.is_number()) return by;
    return stored.get<double>() + by.get<double>();
}

Json resolved(Json value, const Json *stored, const QDateTime &now) {
    if (const Json *kind = transformOf(value)) {
        const std::string name = kind->get<std::string>();
        if (name == "serverTimestamp") return timestampValue(now);
        if (name == "increment") return incremented(stored ? *stored : Json(), value.value("by", Json(0)));
        if (name == "arrayUnion") {
            Json result = stored && stored->is_array() ? *stored : Json::array();
            for (const Json &element : value.value("elements", Json::array())) {
                if (std::none_of(result.begin(), result.end(), [&](const Json &e) { return documentcheck::sameValue(e, element); }))
                    result.push_back(element);
            }
            return result;
        }
        throw CloudError(CloudErrorCode::invalidArgument,
                         QStringLiteral("Unknown field transform \"%1\"").arg(QString::fromStdString(name)));
    }
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            const Json *child = nullptr;
            if (stored && stored->is_object()) {
                auto found = stored->find(it.key());
                if (found != stored->end()) child = &*found;
            }
            *it = resolved(std::move(*it), child, now);
        }
    }
    return value;
}

}  // namespace

Json resolveTransforms(Json data, const Json &stored, const QDateTime &now, bool dottedKeys) {
    if (!data.is_object()) return data;
    for (auto it = data.begin(); it != data.end(); ++it) {
        const Json *current = stored.is_object() ? &stored : nullptr;
        const QStringList path = dottedKeys ? QString::fromStdString(it.key()).split(QLatin1Char('.'))
                                            : QStringList{QString::fromStdString(it.key())};
        for (const QString &segment : path) {
            if (!current || !current->is_object()) {
                current = nullptr;
                break;
            }
            auto found = current->find(segment.toStdString());
            current = found != current->end() ? &*found : nullptr;
        }
        *it = resolved(std::move(*it), current, now);
    }
    return data;
}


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
