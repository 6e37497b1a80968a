#include "app/models/record_error_reports.h"

#include "app/korvella_logger.h"

namespace korvella {

namespace {
NonFatalErrorHandler &handler() {
    static NonFatalErrorHandler h;
    return h;
}
}  // namespace

void setNonFatalErrorHandler(NonFatalErrorHandler h) { handler() = std::move(h); }

void reportNonFatalError(const QString &reason, const QString &error) {
    try {
        if (handler()) {
            handler()(reason, error);
        } else {
            KorvellaLogger::log(reason + QStringLiteral(": ") + error, EKorvellaLoggerLevels::error);
        }
    } catch (...) {
    }
}

}  // namespace korvella
