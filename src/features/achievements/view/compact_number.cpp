#include "features/achievements/view/compact_number.h"

namespace korvella {

QString formatCompactNumber(long long n) {
    if (n > 999'999) return QString::number(double(n) / 1'000'000.0, 'f', 1) + QLatin1Char('M');
    if (n < 1'000) return QString::number(n);
    return QString::number(double(n) / 1'000.0, 'f', 1) + QLatin1Char('K');
}

}  // namespace korvella
