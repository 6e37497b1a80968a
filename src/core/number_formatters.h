#pragma once

#include <QLocale>
#include <QString>

namespace korvella {

// A number formatter with a fixed maximum of fraction digits and no digit
// grouping: rounds half away from zero and drops trailing fraction zeros.
class NumberFormatter {
public:
    NumberFormatter(QLocale locale, int maxFractionDigits);
    QString format(double value) const;
    QString format(long long value) const;
    // Reads a number written in the formatter's locale; throws FormatError.
    double parse(const QString &text) const;
    const QLocale &locale() const { return locale_; }
    int maxFractionDigits() const { return maxFractionDigits_; }

private:
    QLocale locale_;
    int maxFractionDigits_;
};

// The locale the formatters use: the device's, or en_US when it is not one
// the app supports. Tests and the language setting may replace it.
QLocale numberFormatLocale();
void setNumberFormatLocale(const QLocale &locale);

NumberFormatter decimalNumberFormatter();  // "0.##"
NumberFormatter integerNumberFormatter();  // "0"
NumberFormatter weightNumberFormatter();   // "0.#"

// FormattedDoubleExtension / FormattedIntExtension
QString formatted(double value);
QString formatted(double value, const NumberFormatter &formatter);
QString formattedInt(long long value);

}  // namespace korvella
