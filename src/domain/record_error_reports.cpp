#include "domain/record_error_reports.h"

#include "core/korvella_logger.h"

namespace korvella {

namespace {
NonFatalErrorHandler &nonFatalHandler() {
    static NonFatalErrorHandler h;
    return h;
}
}  // namespace

void setNonFatalErrorHandler(NonFatalErrorHandler h) { nonFatalHandler() = std::move(h); }

void reportNonFatalError(const QString &reason, const QString &error) {
    try {
        if (nonFatalHandler()) {
            nonFatalHandler()(reason, error);
        } else {
            KorvellaLogger::log(reason + QStringLiteral(": ") + error, EKorvellaLoggerLevels::error);
        }
    } catch (...) {
    }
}

}  // namespace korvella
