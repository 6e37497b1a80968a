#pragma once

// Lets tests make a backend fail or hang on chosen operations, so the failure
// and time-out paths of its callers can be exercised.

#include "core/completer.h"
#include "platform/cloud/cloud_error.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace korvella {

// One operation as the backend is about to run it.
struct StoreOperation {
    QString kind;  // "get", "query", "set", "update", "delete", "commit", "fetch", ...
    QString path;  // document, node or collection path; empty when none applies
};

struct Fault {
    enum class Kind { fail, stall };
    Kind kind = Kind::fail;
    std::exception_ptr error;  // thrown for `fail`

    static Fault failure(CloudErrorCode code = CloudErrorCode::unavailable,
                         const QString &message = QStringLiteral("injected failure"));
    static Fault failure(std::exception_ptr error);
    static Fault stall();
};

class FaultInjector {
public:
    using Rule = std::function<std::optional<Fault>(const StoreOperation &)>;

    // Every later operation for which `rule` gives a fault fails or hangs.
    void setRule(Rule rule) { rule_ = std::move(rule); }
    void failAll(CloudErrorCode code = CloudErrorCode::unavailable);
    void stallAll();
    void clear() { rule_ = nullptr; }

    // Lets every hanging operation go on (the rule stays in force).
    void releaseStalled();
    int stalledCount() const { return stalled_; }

    // Called by the backend before each operation: throws the fault's error,
    // hangs until released, or returns at once.
    QCoro::Task<void> admit(StoreOperation operation);

private:
    Rule rule_;
    Completer<bool> release_;
    int stalled_ = 0;
};

}  // namespace korvella
