#include "platform/cloud/remote_config.h"

namespace korvella {

QString RemoteConfig::getString(const std::string &key) const {
    const Json v = value(key);
    if (v.is_null()) return {};
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    return QString::fromStdString(v.dump());
}

bool RemoteConfig::getBool(const std::string &key) const {
    const Json v = value(key);
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    if (v.is_string()) {
        const QString text = QString::fromStdString(v.get<std::string>()).trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes") ||
               text == QLatin1String("on") || text == QLatin1String("y") || text == QLatin1String("t");
    }
    return false;
}

std::int64_t RemoteConfig::getInt(const std::string &key) const {
    const Json v = value(key);
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number()) return static_cast<std::int64_t>(v.get<double>());
    if (v.is_string()) return QString::fromStdString(v.get<std::string>()).trimmed().toLongLong();
    return 0;
}

double RemoteConfig::getDouble(const std::string &key) const {
    const Json v = value(key);
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return QString::fromStdString(v.get<std::string>()).trimmed().toDouble();
    return 0;
}

}  // namespace korvella
