#pragma once

// The achievements page's short form of a number: above 999,999 millions
// with one decimal and "M", below 1,000 the whole number, otherwise
// thousands with one decimal and "K" (999,999 gives "1000.0K"). ASCII digits
// whatever the locale.

#include <QString>

namespace korvella {

QString formatCompactNumber(long long n);

}  // namespace korvella
