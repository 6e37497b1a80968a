#include "core/serial_worker.h"

#include "core/completer.h"

#include <exception>
#include <memory>

namespace korvella {

namespace {
// A task cannot carry a bare exception_ptr.
struct JobResult {
    std::exception_ptr error;
};
}  // namespace

SerialWorker::SerialWorker() {
    pool_.setMaxThreadCount(1);
    pool_.setExpiryTimeout(-1);
}

SerialWorker::~SerialWorker() { pool_.waitForDone(); }

void SerialWorker::post(std::function<void()> job) { pool_.start(std::move(job)); }

QCoro::Task<void> SerialWorker::run(std::function<void()> job) {
    auto done = std::make_shared<Completer<JobResult>>();
    QObject *context = &context_;
    pool_.start([job = std::move(job), done, context] {
        JobResult result;
        try {
            job();
        } catch (...) {
            result.error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            context, [done, result] { done->complete(result); }, Qt::QueuedConnection);
    });
    const JobResult result = co_await done->future();
    if (result.error) std::rethrow_exception(result.error);
}

}  // namespace korvella
