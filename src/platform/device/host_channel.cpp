#include "platform/device/host_channel.h"

#include "core/completer.h"

#include <utility>

namespace korvella {

struct HostChannel::State {
    QString name;
    Handler hostHandler;
    Handler appHandler;
    // Completed when the app sets a handler; replaced when it removes it.
    std::shared_ptr<Completer<bool>> appHandlerSet = std::make_shared<Completer<bool>>();
};

HostChannel::HostChannel(QString name) : state_(std::make_shared<State>()) { state_->name = std::move(name); }

HostChannel::~HostChannel() = default;

const QString &HostChannel::name() const { return state_->name; }

void HostChannel::setHostHandler(Handler handler) { state_->hostHandler = std::move(handler); }

QCoro::Task<Json> HostChannel::invokeMethod(QString method, Json arguments) {
    const auto state = state_;
    if (!state->hostHandler)
        throw HostChannelError(HostChannelError::notImplemented,
                               QStringLiteral("no host handler for %1 on channel %2").arg(method, state->name));
    Handler handler = state->hostHandler;  // stays valid while it runs, whatever replaces it
    co_return co_await handler(std::move(method), std::move(arguments));
}

void HostChannel::setMethodCallHandler(Handler handler) {
    state_->appHandler = std::move(handler);
    if (state_->appHandler) {
        const auto ready = state_->appHandlerSet;
        ready->complete(true);
    } else if (state_->appHandlerSet->isCompleted()) {
        state_->appHandlerSet = std::make_shared<Completer<bool>>();
    }
}

bool HostChannel::hasMethodCallHandler() const { return static_cast<bool>(state_->appHandler); }

QCoro::Task<Json> HostChannel::callApp(QString method, Json arguments) {
    const auto state = state_;
    while (!state->appHandler) {
        const auto ready = state->appHandlerSet;
        co_await ready->future();
    }
    Handler handler = state->appHandler;
    co_return co_await handler(std::move(method), std::move(arguments));
}

}  // namespace korvella
