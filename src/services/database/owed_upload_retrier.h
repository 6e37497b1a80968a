#pragma once

// Sends the uploads the cloud still owes (DataService's owed-uploads list)
// again while a cloud project serves the app: after a signed-in restore,
// when connectivity comes back and on a return to the foreground (the
// registry calls trigger() for each), one run at a time. A run that leaves
// records owed tries again after 1 s, doubling to 60 s; a run that sends
// everything starts the wait over.

#include "core/async.h"
#include "core/clock.h"
#include "platform/cloud/cloud_identity.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

namespace korvella {

struct OwedUploadRetrierOptions {
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    std::chrono::milliseconds firstDelay{1000};
    std::chrono::milliseconds maxDelay{60000};
};

class OwedUploadRetrier {
public:
    // `retry` sends the owed records for the signed-in account and gives how
    // many are still owed (DataService::retryPendingUploads). `identity`
    // outlives the retrier.
    using Retry = std::function<QCoro::Task<int>()>;
    OwedUploadRetrier(Retry retry, const CloudIdentity &identity, OwedUploadRetrierOptions options = {});
    ~OwedUploadRetrier();

    // A run now, or right after the one under way.
    void trigger();

    bool isRunning() const { return running_; }
    // Runs that reached the owed list, and when the next try is due (none
    // while none is planned).
    int runs() const { return runs_; }
    bool retryPlanned() const { return retry_ != nullptr; }
    std::chrono::milliseconds nextDelay() const { return delay_; }

private:
    QCoro::Task<void> run();

    Retry retry_fn_;
    const CloudIdentity &identity_;
    OwedUploadRetrierOptions options_;
    Scheduler &scheduler_;
    bool running_ = false;
    bool again_ = false;
    int runs_ = 0;
    std::chrono::milliseconds delay_;
    std::unique_ptr<ScheduledTask> retry_;
    Lifetime lifetime_;
};

}  // namespace korvella
