#pragma once

// What a log line or a crash report may carry, and the app's log levels.

#include "core/json.h"

#include <QString>

#include <optional>

namespace korvella {

// An outside text (a server's error body, a model's answer, a file's
// content) as a log line or a crash report may carry it: at most `limit`
// characters, a longer one cut and followed by its full length.
inline constexpr qsizetype kLoggedTextLimit = 4096;
QString boundedForLog(const QString &text, qsizetype limit = kLoggedTextLimit);

// What a log line may say of a stored record: its id and its written size,
// never its content (it may carry a person's name, notes and weights).
QString recordForLog(const std::optional<QString> &id, const Json &record);

// The app's own levels: with `debug` false its categories ("korvella" and
// "korvella.*") write info and above only. QT_LOGGING_RULES still overrides.
void applyAppLogLevels(bool debug);
#ifdef QT_NO_DEBUG
inline constexpr bool kDebugLogByDefault = false;
#else
inline constexpr bool kDebugLogByDefault = true;
#endif

}  // namespace korvella
