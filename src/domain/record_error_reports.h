#pragma once

// Non-fatal error reports of records (a malformed payload from the watch,
// for example). The crash reporter installs itself as the handler; without
// one the report goes to the developer log.

#include <QString>

#include <functional>

namespace korvella {

using NonFatalErrorHandler = std::function<void(const QString &reason, const QString &error)>;
void setNonFatalErrorHandler(NonFatalErrorHandler handler);
// Never throws: a failing handler is ignored.
void reportNonFatalError(const QString &reason, const QString &error);

}  // namespace korvella
