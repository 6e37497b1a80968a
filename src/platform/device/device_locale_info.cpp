#include "platform/device/device_locale_info.h"

#include "core/device_locale.h"

#include <QLocale>

namespace korvella::DeviceLocaleInfo {

namespace {
std::optional<QString> &localeNameOverride() {
    static std::optional<QString> name;
    return name;
}

// Runs when the library is loaded: from then on core reads the platform's answer.
[[maybe_unused]] const bool kDeviceLocaleSourceInstalled = [] {
    setDeviceLocaleSource(&localeName);
    return true;
}();
}  // namespace

QString localeName() {
    if (const auto &name = localeNameOverride()) return *name;
    return QLocale::system().name();
}

void setLocaleName(std::optional<QString> name) { localeNameOverride() = std::move(name); }

}  // namespace korvella::DeviceLocaleInfo
