#include "features/home/cubit/home_welcome_check.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "domain/user/user_service_protocol.h"
#include "features/welcome/welcome_overlay_protocol.h"

#include <QPointer>

#include <exception>

namespace korvella {

namespace {

FrameScheduler &appFrames() {
    static QtFrameScheduler frames;
    return frames;
}

}  // namespace

HomeWelcomeCheck::HomeWelcomeCheck(Services services, QObject *parent)
    : QObject(parent),
      users_(services.users),
      overlay_(services.overlay),
      isOnScreen_(std::move(services.isOnScreen)),
      scheduler_(services.scheduler ? *services.scheduler : appScheduler()) {
    userListener_ = connect(&users_, &UserServiceProtocol::changed, this, [this] { onUserServiceChanged(); },
                            Qt::DirectConnection);
    FrameScheduler &frames = services.frames ? *services.frames : appFrames();
    frames.addPostFrameCallback([self = QPointer<HomeWelcomeCheck>(this)] {
        if (self && !self->closed_) runGuarded(self.data(), QStringLiteral("HomeWelcomeCheck.firstFrame"),
                                               &HomeWelcomeCheck::maybeShowWelcomeOverlay);
    });
}

HomeWelcomeCheck::~HomeWelcomeCheck() { close(); }

void HomeWelcomeCheck::close() {
    closed_ = true;
    disconnect(userListener_);
    if (userChangeDelay_) userChangeDelay_->cancel();
    userChangeDelay_.reset();
    userChangePending_ = false;
}

void HomeWelcomeCheck::onUserServiceChanged() {
    if (closed_ || userChangePending_) return;
    userChangePending_ = true;
    userChangeDelay_ = scheduler_.schedule(kUserChangeDebounce, [self = QPointer<HomeWelcomeCheck>(this)] {
        if (!self || self->closed_) return;
        self->userChangePending_ = false;
        if (self->isOnScreen_ && !self->isOnScreen_()) return;
        runGuarded(self.data(), QStringLiteral("HomeWelcomeCheck.userChanged"),
                   &HomeWelcomeCheck::maybeShowWelcomeOverlay);
    });
}

GuardedTask HomeWelcomeCheck::maybeShowWelcomeOverlay() {
    if (isCheckingDialogs_) co_return;
    isCheckingDialogs_ = true;
    try {
        if (!users_.isUserLoggedIn() || (isOnScreen_ && !isOnScreen_()) || !overlay_ || closed_) {
            isCheckingDialogs_ = false;
            co_return;
        }
        co_await overlay_->showIfNeededForCurrentUser();
    } catch (const std::exception &error) {
        KorvellaLogger::log(QStringLiteral("The welcome check failed: ") + QString::fromUtf8(error.what()),
                            EKorvellaLoggerLevels::warning);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("The welcome check failed"), EKorvellaLoggerLevels::warning);
    }
    isCheckingDialogs_ = false;
}

}  // namespace korvella
