#include "core/number_formatters.h"

#include "core/constants.h"

#include <cmath>
#include <optional>

namespace korvella {

NumberFormatter::NumberFormatter(QLocale locale, int maxFractionDigits)
    : locale_(std::move(locale)), maxFractionDigits_(maxFractionDigits) {
    locale_.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString NumberFormatter::format(double value) const {
    if (std::isnan(value)) return locale_.toString(value);
    if (std::isinf(value)) return locale_.toString(value);
    const double scale = std::pow(10.0, maxFractionDigits_);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0) rounded = 0;  // no "-0"
    QString text = locale_.toString(rounded, 'f', maxFractionDigits_);
    if (maxFractionDigits_ > 0) {
        const QString point = locale_.decimalPoint();
        const QString zero = locale_.zeroDigit();
        const int dot = text.lastIndexOf(point);
        if (dot >= 0) {
            int end = text.size();
            while (end > dot + point.size() && text.mid(end - zero.size(), zero.size()) == zero) end -= zero.size();
            if (end == dot + point.size()) end = dot;
            text.truncate(end);
        }
    }
    return text;
}

QString NumberFormatter::format(long long value) const { return format(double(value)); }

double NumberFormatter::parse(const QString &text) const {
    bool ok = false;
    const double v = locale_.toDouble(text.trimmed(), &ok);
    if (!ok) throw FormatError("Not a number: " + text.toStdString());
    return v;
}

namespace {
std::optional<QLocale> &overrideLocale() {
    static std::optional<QLocale> l;
    return l;
}
}  // namespace

QLocale numberFormatLocale() {
    if (overrideLocale()) return *overrideLocale();
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage) {
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
    return system;
}

void setNumberFormatLocale(const QLocale &locale) { overrideLocale() = locale; }

NumberFormatter decimalNumberFormatter() { return NumberFormatter(numberFormatLocale(), 2); }
NumberFormatter integerNumberFormatter() { return NumberFormatter(numberFormatLocale(), 0); }
NumberFormatter weightNumberFormatter() { return NumberFormatter(numberFormatLocale(), 1); }

QString formatted(double value) { return decimalNumberFormatter().format(value); }
QString formatted(double value, const NumberFormatter &formatter) { return formatter.format(value); }
QString formattedInt(long long value) { return integerNumberFormatter().format(value); }

}  // namespace korvella
