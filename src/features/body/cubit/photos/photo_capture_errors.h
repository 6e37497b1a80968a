#pragma once

// The text of a failure the capture and import pages log and report.

#include <QString>

#include <exception>

namespace korvella {

inline QString photoFailureText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

}  // namespace korvella
