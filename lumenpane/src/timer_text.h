#pragma once

// The texts of the live timers: "M:SS" under an hour, "H:MM:SS" from an hour on.

#include <QString>

#include <QtGlobal>

namespace lumenpane {

QString formatTimerText(qint64 seconds);  // negative counts as 0

// Time since `startMs` at `nowMs`, whole seconds rounded down. A start after
// `nowMs` counts towards it, as a timer counting from a later date does.
QString elapsedTimerText(double startMs, qint64 nowMs);

// Time left until `endMs` at `nowMs`, whole seconds rounded up, never below 0.
QString countdownTimerText(double endMs, qint64 nowMs);

}  // namespace lumenpane
