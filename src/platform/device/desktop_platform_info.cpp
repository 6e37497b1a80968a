#include "platform/device/desktop_platform_info.h"

#include <QCoreApplication>

namespace korvella {

DesktopPlatformInfo::DesktopPlatformInfo(QString bundleId, QString systemVersion)
    : bundleId_(std::move(bundleId)), systemVersion_(std::move(systemVersion)) {}

PackageInfo DesktopPlatformInfo::packageInfo() {
    return {bundleId_, QCoreApplication::applicationVersion()};
}

}  // namespace korvella
