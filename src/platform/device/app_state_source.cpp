#include "platform/device/app_state_source.h"

#include <QGuiApplication>

namespace korvella {

AppStateSource::AppStateSource(QObject *parent) : QObject(parent) {}

AppStateSource::~AppStateSource() = default;

std::optional<bool> AppStateSource::foregroundFor(Qt::ApplicationState state) {
    switch (state) {
    case Qt::ApplicationActive: return true;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended: return false;
    case Qt::ApplicationInactive: return std::nullopt;
    }
    return std::nullopt;
}

void AppStateSource::applyApplicationState(Qt::ApplicationState state) {
    if (state == state_) return;
    state_ = state;
    Q_EMIT applicationStateChanged(state);
    const std::optional<bool> foreground = foregroundFor(state);
    if (!foreground || *foreground == foreground_) return;
    foreground_ = *foreground;
    Q_EMIT foregroundChanged(foreground_);
}

DesktopAppStateSource::DesktopAppStateSource(QObject *parent) : AppStateSource(parent) {
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app) return;
    // The state at construction is taken over silently: nobody listens yet.
    const Qt::ApplicationState now = QGuiApplication::applicationState();
    {
        const QSignalBlocker quiet(this);
        applyApplicationState(now);
    }
    connect(app, &QGuiApplication::applicationStateChanged, this, &AppStateSource::applyApplicationState);
}

DesktopAppStateSource::~DesktopAppStateSource() = default;

}  // namespace korvella
