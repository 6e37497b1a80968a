#include "services/notifications/url_launcher.h"

#include "platform/device/desktop_host.h"

#include <QDesktopServices>

namespace korvella {

bool DesktopUrlLauncher::canLaunchUrl(const QUrl &url) { return isOpenableWebUrl(url); }

QCoro::Task<bool> DesktopUrlLauncher::launchUrl(QUrl url) {
    if (!isOpenableWebUrl(url)) co_return false;
    co_return QDesktopServices::openUrl(url);
}

}  // namespace korvella
