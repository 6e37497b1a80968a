#include "core/async.h"

#include <QDebug>

namespace korvella {

TimeoutError::TimeoutError(std::chrono::milliseconds limit)
    : std::runtime_error("TimeoutException after " + std::to_string(limit.count()) + " ms"), limit_(limit) {}

namespace {
UncaughtHandler &handler() {
    static UncaughtHandler h;
    return h;
}
FrameworkErrorHandler &frameworkHandler() {
    static FrameworkErrorHandler h;
    return h;
}
}  // namespace

void setFrameworkErrorHandler(FrameworkErrorHandler h) { frameworkHandler() = std::move(h); }

void reportFrameworkError(const QString &error, const QString &stack) {
    if (frameworkHandler()) {
        try {
            frameworkHandler()(error, stack);
        } catch (...) {
        }
        return;
    }
    qWarning().noquote() << error << stack;
}

void setUncaughtHandler(UncaughtHandler h) { handler() = std::move(h); }

void reportUncaught(std::exception_ptr error) {
    if (handler()) {
        try {
            handler()(error);
        } catch (...) {
            // The reporter must never break the caller.
        }
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        qCritical() << "Uncaught exception:" << e.what();
    } catch (...) {
        qCritical() << "Uncaught exception of unknown type";
    }
}

}  // namespace korvella
