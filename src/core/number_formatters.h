#pragma once

// Number texts in the device locale. Every number a user reads or types goes
// through a NumberFormatter: "0" (integers), "0.##" (decimals) or "0.#"
// (weights), for returnSystemLocale() (core/locale_helpers.h), without digit
// grouping, rounding half away from zero.

#include <QString>

#include <memory>
#include <optional>

namespace korvella {

class NumberFormatter {
public:
    // The pattern "0" with up to `maxFractionDigits` optional decimals, for
    // the number locale in force now; built for "en_US" when that locale's
    // formatter cannot be built. Formatters are cached per locale and
    // pattern, so building one is cheap, and a change of the device locale
    // shows at the next one built.
    explicit NumberFormatter(int maxFractionDigits);

    // Trailing zero decimals are dropped; a value that rounds to zero is "0",
    // never "-0".
    QString format(double value) const;
    QString format(long long value) const;
    // Reads a number written in the formatter's locale ("22,5" in de_DE);
    // blanks around it are ignored. Throws FormatError (core/constants.h)
    // when the text is not such a number, and std::runtime_error for any
    // other failure of the formatting library.
    double parse(const QString &text) const;

    int maxFractionDigits() const;
    // The locale the formatter was built for ("de_DE", or "en_US" after a fallback).
    QString localeName() const;

    struct Impl;

private:
    std::shared_ptr<const Impl> d_;
};

NumberFormatter decimalNumberFormatter();  // "0.##"
NumberFormatter integerNumberFormatter();  // "0"
NumberFormatter weightNumberFormatter();   // "0.#"

// FormattedDoubleExtension.formatted: through the given formatter, or the
// decimal one.
QString formatted(double value);
QString formatted(double value, const NumberFormatter &formatter);
// FormattedIntExtension.formatted: through the integer formatter.
QString formattedInt(long long value);
// The pattern "###,###,###" for returnSystemLocale() (en_US when that
// locale's formatter cannot be built): grouped, rounded half away from zero
// to a whole number ("12,346" for 12345.6 in en_US, "12.346" in de_DE).
QString formattedGroupedWhole(double value);
// A fraction as a percentage in returnSystemLocale()'s percent pattern (en_US
// when that locale's formatter cannot be built), whole percents rounded half
// away from zero: 0.4 is "40%" in en_US and "40 %" (a no-break space) in de_DE.
// A value that is not finite counts as 0.
QString formattedPercent(double fraction);

// A number the user typed into a value field: blanks around it are ignored,
// and "." as well as the device locale's decimal separator (getDecimalSeparator)
// is read as the decimal point ("80,5" and "80.5" on a German device). No
// grouping, sign-free or signed digits only; none for anything else or a
// value that is not finite.
std::optional<double> parseTypedDecimal(const QString &text);

}  // namespace korvella
