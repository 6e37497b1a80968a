#include "core/number_formatters.h"

#include "core/constants.h"
#include "core/locale_helpers.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/unistr.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace korvella {

struct NumberFormatter::Impl {
    std::unique_ptr<icu::DecimalFormat> format;
    int maxFractionDigits = 0;
    QString localeName;
    double zeroBelow = 0.5;  // magnitudes below this round to zero
};

namespace {

QString fromIcu(const icu::UnicodeString &s) {
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

icu::UnicodeString toIcu(const QString &s) {
    return icu::UnicodeString(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
}

std::unique_ptr<icu::DecimalFormat> buildFormat(const QString &localeName, int digits) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeName.toLatin1().constData());
    if (locale.isBogus()) return nullptr;
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(locale, status);
    if (U_FAILURE(status)) return nullptr;
    icu::UnicodeString pattern(u"0");
    if (digits > 0) {
        pattern.append(u'.');
        for (int i = 0; i < digits; ++i) pattern.append(u'#');
    }
    auto format = std::make_unique<icu::DecimalFormat>(pattern, symbols.release(), status);
    if (U_FAILURE(status)) return nullptr;
    format->setGroupingUsed(false);
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    return format;
}

std::shared_ptr<const NumberFormatter::Impl> makeImpl(const QString &localeName, int digits) {
    auto impl = std::make_shared<NumberFormatter::Impl>();
    impl->maxFractionDigits = digits;
    impl->zeroBelow = 0.5 * std::pow(10.0, -digits);
    impl->localeName = localeName;
    impl->format = buildFormat(localeName, digits);
    if (!impl->format) {
        impl->localeName = QStringLiteral("en_US");
        impl->format = buildFormat(impl->localeName, digits);
    }
    if (!impl->format) throw std::runtime_error("No number formatter can be built, not even for en_US");
    return impl;
}

// Built formatters by locale and number of decimals. A handful of entries at
// most: the device locale changes rarely.
std::shared_ptr<const NumberFormatter::Impl> cachedImpl(int digits) {
    thread_local std::map<std::pair<QString, int>, std::shared_ptr<const NumberFormatter::Impl>> cache;
    auto key = std::make_pair(returnSystemLocale(), digits);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= 32) cache.clear();
    auto impl = makeImpl(key.first, digits);
    cache.emplace(std::move(key), impl);
    return impl;
}

}  // namespace

NumberFormatter::NumberFormatter(int maxFractionDigits) : d_(cachedImpl(maxFractionDigits < 0 ? 0 : maxFractionDigits)) {}

QString NumberFormatter::format(double value) const {
    if (std::abs(value) < d_->zeroBelow) value = 0.0;  // no "-0"
    icu::UnicodeString out;
    d_->format->format(value, out);
    return fromIcu(out);
}

QString NumberFormatter::format(long long value) const {
    icu::UnicodeString out;
    d_->format->format(int64_t(value), out);
    return fromIcu(out);
}

double NumberFormatter::parse(const QString &text) const {
    const QString trimmed = text.trimmed();
    const icu::UnicodeString source = toIcu(trimmed);
    icu::Formattable result;
    icu::ParsePosition position(0);
    d_->format->parse(source, result, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != source.length() || trimmed.isEmpty()) {
        throw FormatError("Not a number: \"" + text.toStdString() + "\"");
    }
    UErrorCode status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Reading a number failed: ") + u_errorName(status));
    }
    return value;
}

int NumberFormatter::maxFractionDigits() const { return d_->maxFractionDigits; }
QString NumberFormatter::localeName() const { return d_->localeName; }

NumberFormatter decimalNumberFormatter() { return NumberFormatter(2); }
NumberFormatter integerNumberFormatter() { return NumberFormatter(0); }
NumberFormatter weightNumberFormatter() { return NumberFormatter(1); }

QString formatted(double value) { return decimalNumberFormatter().format(value); }
QString formatted(double value, const NumberFormatter &formatter) { return formatter.format(value); }
QString formattedInt(long long value) { return integerNumberFormatter().format(value); }

QString formattedGroupedWhole(double value) {
    const auto build = [](const QString &localeName) -> std::unique_ptr<icu::DecimalFormat> {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale(localeName.toLatin1().constData());
        if (locale.isBogus()) return nullptr;
        auto symbols = std::make_unique<icu::DecimalFormatSymbols>(locale, status);
        if (U_FAILURE(status)) return nullptr;
        auto format = std::make_unique<icu::DecimalFormat>(icu::UnicodeString(u"###,###,###"), symbols.release(), status);
        if (U_FAILURE(status)) return nullptr;
        format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
        format->setMaximumFractionDigits(0);
        return format;
    };
    auto format = build(returnSystemLocale());
    if (!format) format = build(QStringLiteral("en_US"));
    if (!format) throw std::runtime_error("No number formatter can be built, not even for en_US");
    if (std::abs(value) < 0.5) value = 0.0;  // no "-0"
    icu::UnicodeString out;
    format->format(value, out);
    return fromIcu(out);
}

QString formattedPercent(double fraction) {
    const auto build = [](const QString &localeName) -> std::unique_ptr<icu::NumberFormat> {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale(localeName.toLatin1().constData());
        if (locale.isBogus()) return nullptr;
        std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(locale, status));
        if (U_FAILURE(status) || !format) return nullptr;
        if (auto *decimal = dynamic_cast<icu::DecimalFormat *>(format.get()))
            decimal->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
        format->setMaximumFractionDigits(0);
        return format;
    };
    auto format = build(returnSystemLocale());
    if (!format) format = build(QStringLiteral("en_US"));
    if (!format) throw std::runtime_error("No percent formatter can be built, not even for en_US");
    if (!std::isfinite(fraction) || std::abs(fraction) < 0.005) fraction = 0.0;  // no "-0%"
    icu::UnicodeString out;
    format->format(fraction, out);
    return fromIcu(out);
}

std::optional<double> parseTypedDecimal(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const QString separator = getDecimalSeparator();
    int at = 0;
    if (trimmed[0] == QLatin1Char('-') || trimmed[0] == QLatin1Char('+')) at = 1;
    QString plain = trimmed.left(at) == QLatin1String("-") ? QStringLiteral("-") : QString();
    bool digits = false;
    bool point = false;
    for (; at < trimmed.size(); ++at) {
        const QChar c = trimmed[at];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain += c;
            digits = true;
        } else if (!point && (c == QLatin1Char('.') || (separator.size() == 1 && c == separator[0]))) {
            plain += QLatin1Char('.');
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace korvella
