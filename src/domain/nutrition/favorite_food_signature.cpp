#include "domain/nutrition/favorite_food_signature.h"

#include "core/constants.h"
#include "core/real_text.h"

#include <QUuid>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace korvella::FavoriteFoodSignature {

namespace {

// Keys that identify one logged instance rather than the food itself.
constexpr std::array<std::string_view, 9> kInstanceKeys{
    "identifier",          "user_id",    "previous_user_id", "previous_user_first_name", "date_created",
    "last_date_updated",   "created_by_app_version", "share_link", "visibility"};

void writeText(const QString &text, QString &out) {
    out += QLatin1Char('"');
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default:
            if (u < 0x20) {
                out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    out += QLatin1Char('"');
}

void write(const Json &value, QString &out) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += QLatin1Char('{');
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first) out += QLatin1Char(',');
            first = false;
            writeText(QString::fromStdString(it.key()), out);
            out += QLatin1Char(':');
            write(it.value(), out);
        }
        out += QLatin1Char('}');
        break;
    }
    case Json::value_t::array: {
        out += QLatin1Char('[');
        bool first = true;
        for (const auto &element : value) {
            if (!first) out += QLatin1Char(',');
            first = false;
            write(element, out);
        }
        out += QLatin1Char(']');
        break;
    }
    case Json::value_t::string:
        writeText(QString::fromStdString(value.get_ref<const std::string &>()), out);
        break;
    case Json::value_t::number_float: {
        const double d = value.get<double>();
        if (!std::isfinite(d)) throw FormatError("A non-finite number cannot be written as JSON");
        out += realText(d);
        break;
    }
    case Json::value_t::number_integer:
        out += QString::number(value.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        out += QString::number(value.get<std::uint64_t>());
        break;
    case Json::value_t::boolean:
        out += value.get<bool>() ? QLatin1String("true") : QLatin1String("false");
        break;
    default:
        out += QLatin1String("null");
    }
}

}  // namespace

Json canonicalize(const Json &value) {
    if (value.is_object()) {
        std::vector<std::pair<QString, const Json *>> entries;
        entries.reserve(value.size());
        for (auto it = value.begin(); it != value.end(); ++it) {
            entries.emplace_back(QString::fromStdString(it.key()), &it.value());
        }
        // QString orders by UTF-16 code units.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        Json out = Json::object();
        for (const auto &[key, v] : entries) out[key.toStdString()] = canonicalize(*v);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto &element : value) out.push_back(canonicalize(element));
        return out;
    }
    return value;
}

QString compactJsonText(const Json &value) {
    QString out;
    write(value, out);
    return out;
}

QString signatureOfEntryMap(const Json &entryMap) {
    Json copy = entryMap.is_object() ? entryMap : Json::object();
    for (const auto key : kInstanceKeys) copy.erase(std::string(key));
    return compactJsonText(canonicalize(copy));
}

QString storageIdentifierForSignature(const QString &signature) {
    static const QUuid urlNamespace(QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8"));
    const QString name = QStringLiteral("korvella:favorite-food:") + signature;
    QByteArray bytes;
    bytes.reserve(name.size());
    for (const QChar c : name) bytes.append(char(c.unicode() & 0xFF));
    return QUuid::createUuidV5(urlNamespace, bytes).toString(QUuid::WithoutBraces);
}

}  // namespace korvella::FavoriteFoodSignature
