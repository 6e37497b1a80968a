#pragma once

#include <QString>

namespace korvella {

// What the platform reports of the app and the device.
struct PackageInfo {
    QString packageName;  // bundle identifier
    QString version;
};

class PlatformInfoProtocol {
public:
    virtual ~PlatformInfoProtocol() = default;
    virtual PackageInfo packageInfo() = 0;  // may throw
    virtual QString systemVersion() = 0;    // may throw
    virtual void configureAudioSession() = 0;  // may throw
};

}  // namespace korvella
