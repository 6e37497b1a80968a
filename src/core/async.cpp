#include "core/async.h"

#include <QDebug>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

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

void reportFrameworkError(const QString &error, const QString &stack, const QStringList &information) {
    if (frameworkHandler()) {
        try {
            frameworkHandler()(error, stack, information);
        } catch (...) {
        }
        return;
    }
    qWarning().noquote() << error << stack << information.join(QLatin1Char('\n'));
}

void setUncaughtHandler(UncaughtHandler h) { handler() = std::move(h); }

QString exceptionTypeName(std::exception_ptr error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (...) {
        const std::type_info *type = abi::__cxa_current_exception_type();
        if (!type) return QStringLiteral("unknown");
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                        &std::free);
        return QString::fromUtf8(status == 0 && name ? name.get() : type->name());
    }
}

void reportUncaught(std::exception_ptr error, const QString &task) {
    if (handler()) {
        try {
            handler()(error, task);
        } catch (...) {
            // The reporter must never break the caller.
        }
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        qCritical() << "Uncaught exception in" << task << exceptionTypeName(error) << e.what();
    } catch (...) {
        qCritical() << "Uncaught exception of unknown type in" << task;
    }
}

}  // namespace korvella
