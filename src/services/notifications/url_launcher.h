#pragma once

// Opening a URL with the system: whether something can open it, and opening it.

#include <qcoro/qcorotask.h>

#include <QUrl>

namespace korvella {

class UrlLauncherProtocol {
public:
    virtual ~UrlLauncherProtocol() = default;
    virtual bool canLaunchUrl(const QUrl &url) = 0;
    // Whether the system took the URL.
    virtual QCoro::Task<bool> launchUrl(QUrl url) = 0;
};

// The desktop's URL opener, for web addresses (http and https with a host)
// only: it says it cannot open anything else.
class DesktopUrlLauncher : public UrlLauncherProtocol {
public:
    bool canLaunchUrl(const QUrl &url) override;
    QCoro::Task<bool> launchUrl(QUrl url) override;
};

}  // namespace korvella
