#pragma once

// The device locale as this platform reports it: the system locale of the
// desktop (QLocale::system()), standing in for the phone's language and
// region. Installed as core's device-locale source when the library loads.

#include <QString>

#include <optional>

namespace korvella::DeviceLocaleInfo {

// The platform's locale name ("de_DE"), or the name set by setLocaleName.
QString localeName();
// Replaces what the platform reports (tests, and the desktop host's flag);
// none returns to the system locale. UI thread.
void setLocaleName(std::optional<QString> name);

}  // namespace korvella::DeviceLocaleInfo
