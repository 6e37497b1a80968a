#include "services/database/owed_upload_retrier.h"

#include "core/korvella_logger.h"

#include <QTimer>

#include <algorithm>

namespace korvella {

OwedUploadRetrier::OwedUploadRetrier(Retry retry, const CloudIdentity &identity, OwedUploadRetrierOptions options)
    : retry_fn_(std::move(retry)), identity_(identity), options_(options),
      scheduler_(options.scheduler ? *options.scheduler : appScheduler()), delay_(options.firstDelay) {}

OwedUploadRetrier::~OwedUploadRetrier() = default;

void OwedUploadRetrier::trigger() {
    if (running_) {
        again_ = true;
        return;
    }
    running_ = true;
    runDetached([this] { return run(); }, QStringLiteral("OwedUploadRetrier"));
}

QCoro::Task<void> OwedUploadRetrier::run() {
    const auto alive = lifetime_.watch();
    do {
        again_ = false;
        retry_.reset();
        // The token first: an expired one would make every owed record look
        // unsendable.
        std::optional<QString> token;
        try {
            token = co_await identity_.freshIdToken(false);
        } catch (...) {
            token.reset();
        }
        if (!alive) co_return;
        if (!token || token->isEmpty()) continue;  // nobody signed in: nothing to send for
        int left = 0;
        try {
            left = co_await retry_fn_();
        } catch (...) {
            KorvellaLogger::log(QStringLiteral("[OwedUploadRetrier] the owed uploads could not be sent: ") +
                                    describeCurrentException(),
                                EKorvellaLoggerLevels::warning);
            left = -1;
        }
        if (!alive) co_return;
        ++runs_;
        if (left == 0) {
            delay_ = options_.firstDelay;
        } else {
            // The run starts on a later turn, out of the scheduler's callback,
            // since it replaces the task that callback belongs to.
            retry_ = scheduler_.schedule(delay_, [this, watch = lifetime_.watch()] {
                QTimer::singleShot(0, [this, watch] {
                    if (watch) trigger();
                });
            });
            delay_ = std::min(delay_ * 2, options_.maxDelay);
        }
    } while (again_);
    running_ = false;
}

}  // namespace korvella
