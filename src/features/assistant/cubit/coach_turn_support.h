#pragma once

// What the coach's model turns share: the text and type of a failure, a
// check of its kind, the log line and the wait of one turn on its stream.

#include "core/clock.h"
#include "core/completer.h"
#include "core/korvella_logger.h"
#include "features/assistant/domain/gemini/gemini_response.h"

#include <QString>

#include <exception>
#include <memory>
#include <typeinfo>

namespace korvella::coach_turn {

inline QString errorText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

inline QString errorTypeName(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromLatin1(typeid(e).name());
    } catch (...) {
    }
    return QStringLiteral("unknown");
}

template <typename E>
bool isError(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const E &) {
        return true;
    } catch (...) {
    }
    return false;
}

inline void turnLog(const QString &line, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose) {
    KorvellaLogger::log(QStringLiteral("[AssistantCubit] ") + line, level);
}

// The wait of one turn on its stream: done once, with the response or the
// error, and its time limit cancelled.
struct TurnWait {
    Completer<bool> done;
    GeminiResponsePtr response;
    std::exception_ptr error;
    std::unique_ptr<ScheduledTask> timer;
    bool finished = false;
    void finish(std::exception_ptr e = nullptr) {
        if (finished) return;
        finished = true;
        if (e) error = e;
        if (timer) timer->cancel();
        done.completeLater(true);
    }
};

}  // namespace korvella::coach_turn
