#include "features/assistant/domain/tools/rich_card_data/card_value_text.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <limits>

namespace korvella {

namespace {
QString cardTrimmedText(const Json &value) { return QString::fromStdString(value.get_ref<const std::string &>()).trimmed(); }
}  // namespace

std::optional<double> numberOrNumericText(const Json &value) {
    double d = 0;
    if (value.is_number()) {
        d = value.get<double>();
    } else if (value.is_string()) {
        bool ok = false;
        d = QLocale::c().toDouble(cardTrimmedText(value), &ok);
        if (!ok) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<qint64> wholeOrWholeText(const Json &value) {
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())) return std::nullopt;
        return qint64(value.get<std::uint64_t>());
    }
    if (value.is_number_integer()) return qint64(value.get<std::int64_t>());
    if (value.is_number()) {
        const double d = std::trunc(value.get<double>());
        if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) return std::nullopt;
        return qint64(d);
    }
    if (value.is_string()) {
        bool ok = false;
        const qint64 n = QLocale::c().toLongLong(cardTrimmedText(value), &ok);
        if (ok) return n;
    }
    return std::nullopt;
}

std::optional<qint64> truncatedNumber(const Json &value) {
    if (value.is_number_unsigned()) {
        return qint64(std::min<std::uint64_t>(value.get<std::uint64_t>(), std::uint64_t(std::numeric_limits<qint64>::max())));
    }
    if (value.is_number_integer()) return qint64(value.get<std::int64_t>());
    if (!value.is_number()) return std::nullopt;
    const double d = std::trunc(value.get<double>());
    if (std::isnan(d)) return std::nullopt;
    if (d >= 9223372036854775808.0) return std::numeric_limits<qint64>::max();
    if (d < -9223372036854775808.0) return std::numeric_limits<qint64>::min();
    return qint64(d);
}

}  // namespace korvella
