#pragma once

// Scoped device and app locales for tests; both return to their defaults
// (the system locale, en_US) when the scope ends.

#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "platform/device/device_locale_info.h"

#include <QString>

#include <ostream>
#include <string>
#include <tuple>

namespace korvella::test {

class DeviceLocaleScope {
public:
    explicit DeviceLocaleScope(const QString &name) { DeviceLocaleInfo::setLocaleName(name); }
    ~DeviceLocaleScope() { DeviceLocaleInfo::setLocaleName(std::nullopt); }
    DeviceLocaleScope(const DeviceLocaleScope &) = delete;
    DeviceLocaleScope &operator=(const DeviceLocaleScope &) = delete;
};

class AppLocaleScope {
public:
    explicit AppLocaleScope(const QString &name) { setAppLocale(AppLocale::fromName(name)); }
    ~AppLocaleScope() { setAppLocale(AppLocale{QStringLiteral("en"), QString(), QStringLiteral("US")}); }
    AppLocaleScope(const AppLocaleScope &) = delete;
    AppLocaleScope &operator=(const AppLocaleScope &) = delete;
};

// The two device locales every number table runs under.
inline const std::string kNumberLocales[] = {"en_US", "de_DE"};

// `text` as the device locale writes it: en_US texts use ".", de_DE ",".
inline QString inLocale(const char *text, const std::string &locale) {
    QString out = QString::fromUtf8(text);
    if (locale == "de_DE") out.replace(QLatin1Char('.'), QLatin1Char(','));
    return out;
}

// Names a test of a (case, device locale) table after both: "DecimalZero_de_DE".
struct CaseAndLocaleName {
    template <typename Info>
    std::string operator()(const Info &info) const {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    }
};

}  // namespace korvella::test
