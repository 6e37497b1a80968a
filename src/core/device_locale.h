#pragma once

// The device locale: the language and region the phone is set to, as the
// platform reports it ("de_DE", "en_US", "zh_Hant_TW"). Number formatting and
// the decimal separator follow it; texts follow the app locale instead.
//
// The platform layer (platform/device/device_locale_info) supplies the name;
// core reads it through this one function at each call, so a change of the
// device locale shows at the next call.

#include <QString>

namespace korvella {

// The device locale's name; "en_US" until the platform layer has installed
// its source.
QString deviceLocaleName();

using DeviceLocaleSource = QString (*)();
// Installs the function that reports the device locale; nullptr removes it.
void setDeviceLocaleSource(DeviceLocaleSource source) noexcept;

}  // namespace korvella
