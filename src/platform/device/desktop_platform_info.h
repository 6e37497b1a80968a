#pragma once

#include "platform/device/platform_info.h"

namespace korvella {

// Package and device information on the desktop. The bundle identifier and
// the system version the app reports are settings (the desktop stands in for
// a phone), the version is the application's own.
class DesktopPlatformInfo : public PlatformInfoProtocol {
public:
    DesktopPlatformInfo(QString bundleId, QString systemVersion);
    PackageInfo packageInfo() override;
    QString systemVersion() override { return systemVersion_; }
    // Playback mixes with other apps' audio on the desktop by default.
    void configureAudioSession() override {}

private:
    QString bundleId_;
    QString systemVersion_;
};

}  // namespace korvella
