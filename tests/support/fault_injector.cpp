#include "support/fault_injector.h"

namespace korvella {

Fault Fault::failure(CloudErrorCode code, const QString &message) {
    return failure(std::make_exception_ptr(CloudError(code, message)));
}

Fault Fault::failure(std::exception_ptr error) {
    Fault f;
    f.kind = Kind::fail;
    f.error = std::move(error);
    return f;
}

Fault Fault::stall() {
    Fault f;
    f.kind = Kind::stall;
    return f;
}

void FaultInjector::failAll(CloudErrorCode code) {
    setRule([code](const StoreOperation &) { return Fault::failure(code); });
}

void FaultInjector::stallAll() {
    setRule([](const StoreOperation &) { return Fault::stall(); });
}

void FaultInjector::releaseStalled() {
    auto waiting = release_;
    release_ = Completer<bool>();
    waiting.complete(true);
}

QCoro::Task<void> FaultInjector::admit(StoreOperation operation) {
    if (!rule_) co_return;
    const std::optional<Fault> fault = rule_(operation);
    if (!fault) co_return;
    if (fault->kind == Fault::Kind::fail) std::rethrow_exception(fault->error);
    auto waiting = release_;
    ++stalled_;
    co_await waiting.future();
    --stalled_;
}

}  // namespace korvella
