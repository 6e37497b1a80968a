#include "features/assistant/domain/tools/tool_arguments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvella {

namespace {

using ArgReason = ToolArgumentError::Reason;

QString argumentName(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

QString limitBoundText(double value) {
    if (std::trunc(value) == value && std::fabs(value) < 1e15) return QString::number(qint64(value));
    return QString::number(value, 'g', 12);
}

[[noreturn]] void throwWrongKind(std::string_view name, const char *what) {
    throw ToolArgumentError(ArgReason::wrongKind, std::string(name),
                            argumentName(name) + QStringLiteral(" must be ") + QLatin1String(what) + QLatin1Char('.'));
}

QString jsonStringText(const Json &value) { return QString::fromStdString(value.get_ref<const std::string &>()); }

// The largest magnitude a whole number without a range of its own may have:
// every such value converts to a long long and back exactly.
constexpr double kMaxPlainWhole = 9007199254740992.0;  // 2^53

// How many values `value` holds (itself included), stopping past `budget`;
// -1 when it nests deeper than `depthLeft` allows.
long long countArgumentValues(const Json &value, int depthLeft, long long budget) {
    if (!value.is_object() && !value.is_array()) return 1;
    if (depthLeft <= 0) return -1;
    long long count = 1;
    const auto visit = [&](const Json &child) {
        const long long n = countArgumentValues(child, depthLeft - 1, budget - count);
        if (n < 0) return false;
        count += n;
        return count <= budget;
    };
    if (value.is_object()) {
        for (const auto &[key, child] : value.items()) {
            if (!visit(child)) return count > budget ? count : -1;
        }
    } else {
        for (const Json &child : value) {
            if (!visit(child)) return count > budget ? count : -1;
        }
    }
    return count;
}

Json boundedArgumentValue(const ToolArgumentLimit &row, const Json &value, int depth) {
    const auto tooLarge = [&](const QString &message) {
        throw ToolArgumentError(ArgReason::tooLarge, std::string(row.argument), message);
    };
    const QString name = argumentName(row.argument);
    const auto text = [&](const std::string &utf8) {
        const QString cleaned = withoutControlCharacters(QString::fromStdString(utf8));
        if (row.maxTextUnits > 0 && cleaned.size() > row.maxTextUnits) {
            tooLarge(name + QStringLiteral(" texts must be at most ") + QString::number(row.maxTextUnits) +
                     QStringLiteral(" characters."));
        }
        return cleaned.toStdString();
    };
    if (value.is_string()) return text(value.get_ref<const std::string &>());
    if (!value.is_object() && !value.is_array()) {
        if (value.is_number_float() && !std::isfinite(value.get<double>())) return nullptr;
        return value;
    }
    if (row.maxDepth > 0 && depth > row.maxDepth) {
        tooLarge(name + QStringLiteral(" may nest at most ") + QString::number(row.maxDepth) +
                 QStringLiteral(" levels."));
    }
    if (row.maxItems > 0 && value.size() > std::size_t(row.maxItems)) {
        tooLarge(name + QStringLiteral(" may hold at most ") + QString::number(row.maxItems) +
                 QStringLiteral(" keys or items per level."));
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json &child : value) out.push_back(boundedArgumentValue(row, child, depth + 1));
        return out;
    }
    Json out = Json::object();
    for (const auto &[key, child] : value.items()) out[text(key)] = boundedArgumentValue(row, child, depth + 1);
    return out;
}

int argumentDepth(const Json &value) {
    if (!value.is_object() && !value.is_array()) return 0;
    int deepest = 0;
    for (const Json &child : value) deepest = std::max(deepest, argumentDepth(child));
    return deepest + 1;
}

bool argumentTextsWithin(const Json &value, int units) {
    if (value.is_string()) return QString::fromStdString(value.get_ref<const std::string &>()).size() <= units;
    if (value.is_object()) {
        for (const auto &[key, child] : value.items()) {
            if (QString::fromStdString(key).size() > units || !argumentTextsWithin(child, units)) return false;
        }
    } else if (value.is_array()) {
        for (const Json &child : value) {
            if (!argumentTextsWithin(child, units)) return false;
        }
    }
    return true;
}

bool argumentItemsWithin(const Json &value, int items) {
    if (!value.is_object() && !value.is_array()) return true;
    if (value.size() > std::size_t(items)) return false;
    for (const Json &child : value) {
        if (!argumentItemsWithin(child, items)) return false;
    }
    return true;
}

}  // namespace

ToolArgumentError::ToolArgumentError(Reason reason, std::string argument, const QString &message)
    : std::runtime_error(message.toStdString()), reason_(reason), argument_(std::move(argument)) {}

ToolArguments::ToolArguments(const Json &arguments, std::string_view tool)
    : ToolArguments(arguments, tool, toolArgumentLimits()) {}

ToolArguments::ToolArguments(const Json &arguments, std::string_view tool, std::span<const ToolArgumentLimit> limits)
    : arguments_(arguments), tool_(tool), limits_(limits) {}

const ToolArgumentLimit &ToolArguments::row(std::string_view name) const {
    const ToolArgumentLimit *found = nullptr;
    for (const ToolArgumentLimit &limit : limits_) {
        if (limit.tool == tool_ && limit.argument == name) found = &limit;
    }
    if (!found) throw std::logic_error("no argument limit for " + tool_ + "." + std::string(name));
    return *found;
}

const Json &ToolArguments::at(std::string_view name) const {
    static const Json none;
    if (!arguments_.is_object()) return none;
    const auto it = arguments_.find(name);
    return it == arguments_.end() ? none : *it;
}

const Json &ToolArguments::raw(std::string_view name) const { return at(name); }

std::optional<QString> ToolArguments::text(std::string_view name) {
    const ToolArgumentLimit &limit = row(name);
    const Json &value = at(name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) throwWrongKind(name, "text");
    QString result = jsonStringText(value);
    if (limit.maxLength > 0 && result.size() > limit.maxLength) {
        if (limit.rule != ToolArgumentRule::cut) {
            throw ToolArgumentError(ArgReason::tooLong, std::string(name),
                                    argumentName(name) + QStringLiteral(" must be at most ") +
                                        QString::number(limit.maxLength) + QStringLiteral(" characters."));
        }
        result = leadingUnits(result, limit.maxLength);
    }
    record(limit, result.toStdString());
    return result;
}

std::optional<QString> ToolArguments::oneOf(std::string_view name) {
    const ToolArgumentLimit &limit = row(name);
    const Json &value = at(name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) throwWrongKind(name, "text");
    const std::string &utf8 = value.get_ref<const std::string &>();
    for (std::string_view choice : limit.choices) {
        if (choice == utf8) {
            record(limit, value);
            return jsonStringText(value);
        }
    }
    QStringList names;
    for (std::string_view choice : limit.choices) names << argumentName(choice);
    throw ToolArgumentError(ArgReason::wrongKind, std::string(name),
                            argumentName(name) + QStringLiteral(" must be one of: ") + names.join(QStringLiteral(", ")) +
                                QLatin1Char('.'));
}

std::optional<double> ToolArguments::number(std::string_view name) {
    const ToolArgumentLimit &limit = row(name);
    const Json &value = at(name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_number()) throwWrongKind(name, "a number");
    double real = value.get<double>();
    if (!std::isfinite(real)) throwWrongKind(name, "a finite number");
    switch (limit.rule) {
    case ToolArgumentRule::clamp:
        real = std::clamp(real, limit.low, limit.high);
        break;
    case ToolArgumentRule::refuse:
        if (real < limit.low || real > limit.high) {
            QString message = argumentName(name) + QStringLiteral(" must be between ") + limitBoundText(limit.low) +
                              QStringLiteral(" and ") + limitBoundText(limit.high);
            if (!limit.unit.empty()) message += QLatin1Char(' ') + argumentName(limit.unit);
            throw ToolArgumentError(ArgReason::outOfRange, std::string(name), message + QLatin1Char('.'));
        }
        break;
    default:
        break;
    }
    if (real == 0) real = 0;  // -0 reads as 0
    if (limit.kind != ToolArgumentKind::wholeNumber) record(limit, real);
    return real;
}

std::optional<long long> ToolArguments::wholeNumber(std::string_view name) {
    const ToolArgumentLimit &limit = row(name);
    const Json &value = at(name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_number()) throwWrongKind(name, "a whole number");
    // Integers that a real cannot hold exactly are still in range or not as
    // reals; the range check below decides before any conversion.
    std::optional<double> real = number(name);
    double whole = std::trunc(*real);
    if (limit.rule == ToolArgumentRule::none && std::fabs(whole) > kMaxPlainWhole) {
        throw ToolArgumentError(ArgReason::outOfRange, std::string(name),
                                argumentName(name) + QStringLiteral(" is too large."));
    }
    const long long result = static_cast<long long>(whole);
    record(limit, result);
    return result;
}

std::optional<bool> ToolArguments::flag(std::string_view name) {
    const ToolArgumentLimit &limit = row(name);
    const Json &value = at(name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_boolean()) throwWrongKind(name, "true or false");
    record(limit, value);
    return value.get<bool>();
}

std::optional<Json> ToolArguments::list(std::string_view name) {
    const ToolArgumentLimit &limit = row(name);
    const Json &value = at(name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_array()) throwWrongKind(name, "a list");
    if (limit.maxLength > 0 && value.size() > std::size_t(limit.maxLength)) {
        throw ToolArgumentError(ArgReason::tooLong, std::string(name),
                                argumentName(name) + QStringLiteral(" must hold at most ") +
                                    QString::number(limit.maxLength) + QStringLiteral(" items."));
    }
    Json result = boundedCopy(limit, value);
    record(limit, result);
    return result;
}

std::optional<Json> ToolArguments::map(std::string_view name) {
    const ToolArgumentLimit &limit = row(name);
    const Json &value = at(name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_object()) throwWrongKind(name, "an object");
    Json result = boundedCopy(limit, value);
    record(limit, result);
    return result;
}

Json ToolArguments::boundedCopy(const ToolArgumentLimit &row, const Json &value) {
    return boundedArgumentValue(row, value, 1);
}

bool ToolArguments::withinLimits(const ToolArgumentLimit &row, const Json &value) {
    switch (row.kind) {
    case ToolArgumentKind::text:
    case ToolArgumentKind::oneOf: {
        if (!value.is_string()) return false;
        if (row.maxLength > 0 && QString::fromStdString(value.get_ref<const std::string &>()).size() > row.maxLength)
            return false;
        if (row.kind == ToolArgumentKind::oneOf) {
            return std::any_of(row.choices.begin(), row.choices.end(),
                               [&](std::string_view c) { return c == value.get_ref<const std::string &>(); });
        }
        return true;
    }
    case ToolArgumentKind::number:
    case ToolArgumentKind::wholeNumber: {
        if (!value.is_number() || value.is_boolean()) return false;
        const double real = value.get<double>();
        if (!std::isfinite(real)) return false;
        if (row.kind == ToolArgumentKind::wholeNumber && !value.is_number_integer()) return false;
        if (row.rule == ToolArgumentRule::clamp || row.rule == ToolArgumentRule::refuse)
            return real >= row.low && real <= row.high;
        return true;
    }
    case ToolArgumentKind::flag:
        return value.is_boolean();
    case ToolArgumentKind::list:
    case ToolArgumentKind::map: {
        if (row.kind == ToolArgumentKind::list ? !value.is_array() : !value.is_object()) return false;
        if (row.kind == ToolArgumentKind::list && row.maxLength > 0 && value.size() > std::size_t(row.maxLength))
            return false;
        if (row.maxDepth > 0 && argumentDepth(value) > row.maxDepth) return false;
        if (row.maxItems > 0 && !argumentItemsWithin(value, row.maxItems)) return false;
        if (row.maxTextUnits > 0 && !argumentTextsWithin(value, row.maxTextUnits)) return false;
        return true;
    }
    }
    return false;
}

bool argumentsTooLarge(const Json &arguments) {
    const long long n = countArgumentValues(arguments, kMaxArgumentDepth, kMaxArgumentValues);
    return n < 0 || n > kMaxArgumentValues;
}

QString leadingUnits(const QString &text, int units) {
    if (units <= 0) return {};
    if (text.size() <= units) return text;
    qsizetype end = units;
    if (text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate()) --end;
    return text.left(end);
}

QString trailingUnits(const QString &text, int units) {
    if (units <= 0) return {};
    if (text.size() <= units) return text;
    qsizetype start = text.size() - units;
    if (text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate()) ++start;
    return text.mid(start);
}

QString withoutControlCharacters(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || !(u < 0x20 || (u >= 0x7f && u <= 0x9f))) out.append(c);
    }
    return out;
}

}  // namespace korvella
