#include "timer_text.h"

#include <cmath>

namespace lumenpane {

namespace {
// Far beyond any real date; keeps the arithmetic in range for absurd values.
constexpr double kMaxSeconds = 1.0e13;

qint64 boundedSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    return static_cast<qint64>(std::min(seconds, kMaxSeconds));
}
}  // namespace

QString formatTimerText(qint64 seconds) {
    if (seconds < 0) seconds = 0;
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds % 3600) / 60;
    const qint64 s = seconds % 60;
    if (h > 0) {
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QString elapsedTimerText(double startMs, qint64 nowMs) {
    if (!std::isfinite(startMs)) startMs = 0;
    return formatTimerText(boundedSeconds(std::floor(std::fabs(static_cast<double>(nowMs) - startMs) / 1000.0)));
}

QString countdownTimerText(double endMs, qint64 nowMs) {
    if (!std::isfinite(endMs)) return formatTimerText(0);
    return formatTimerText(boundedSeconds(std::ceil((endMs - static_cast<double>(nowMs)) / 1000.0)));
}

}  // namespace lumenpane
