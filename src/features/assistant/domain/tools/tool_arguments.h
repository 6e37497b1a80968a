#pragma once

// The one reader of a coach tool's arguments. The model's arguments are
// untrusted: the model reads the user's texts and photos, so what it sends can
// be steered. Every value a tool uses goes through here and is checked against
// its row of tool_argument_limits: its kind, its range, its length.
//
// A tool reads all its arguments in a pure step (argument map in, checked
// values or a ToolArgumentError out) before it touches a service.

#include "core/json.h"
#include "features/assistant/domain/tools/tool_argument_limits.h"

#include <QString>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvella {

class ToolArgumentError : public std::runtime_error {
public:
    enum class Reason {
        wrongKind,   // a value of another kind, or a text outside its choices
        tooLong,     // a text or list longer than its bound
        outOfRange,  // a fact about the user outside its range
        tooLarge,    // a map nested too deep or holding too much
    };
    ToolArgumentError(Reason reason, std::string argument, const QString &message);
    Reason reason() const { return reason_; }
    const std::string &argument() const { return argument_; }
    // True when the message is the whole answer ({"status": "error",
    // "message": it}); a wrong kind is answered by the tool's catch-all,
    // after its "Failed to ..." phrase.
    bool standsAlone() const { return reason_ != Reason::wrongKind; }

private:
    Reason reason_;
    std::string argument_;
};

class ToolArguments {
public:
    // `arguments` must outlive the reader. A map that is not an object reads
    // as an empty one.
    ToolArguments(const Json &arguments, std::string_view tool);
    // The same over another table of rows (which must outlive the reader).
    ToolArguments(const Json &arguments, std::string_view tool, std::span<const ToolArgumentLimit> limits);

    // Each reads the argument of its row's kind; absent and null give none.
    // A value of another kind throws ToolArgumentError. A tool that asks for
    // an argument without a row is a programming error (std::logic_error).
    std::optional<QString> text(std::string_view name);
    // Finite numbers only: a flag or "12" is not a number. Clamped or
    // refused by the row's rule, on the real value.
    std::optional<double> number(std::string_view name);
    // A number whose range is checked first, then cut toward zero.
    std::optional<long long> wholeNumber(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    std::optional<Json> list(std::string_view name);
    // A map, bounded by the row's depth, items and text units (control
    // characters other than line feeds removed from its texts).
    std::optional<Json> map(std::string_view name);
    // A text that must be one of the row's choices.
    std::optional<QString> oneOf(std::string_view name);

    // The value as sent (null when absent), for an argument whose several
    // accepted kinds the tool tells apart itself. Nothing is checked.
    const Json &raw(std::string_view name) const;
    // The row of an argument of this tool (std::logic_error when none).
    const ToolArgumentLimit &row(std::string_view name) const;

    const std::string &tool() const { return tool_; }
    // The whole map being read.
    const Json &arguments() const { return arguments_; }

    // What was handed out, in order: every value a tool took from here.
    struct Read {
        const ToolArgumentLimit *row;
        Json value;
    };
    const std::vector<Read> &reads() const { return reads_; }

    // Whether a value handed out for `row` lies within it.
    static bool withinLimits(const ToolArgumentLimit &row, const Json &value);
    // `value` (a map or list) checked against the row's depth, items and text
    // units, its texts without control characters; throws ToolArgumentError.
    static Json boundedCopy(const ToolArgumentLimit &row, const Json &value);

private:
    const Json &at(std::string_view name) const;
    void record(const ToolArgumentLimit &row, Json value) { reads_.push_back({&row, std::move(value)}); }

    const Json &arguments_;
    std::string tool_;
    std::span<const ToolArgumentLimit> limits_;
    std::vector<Read> reads_;
};

// True when a whole argument map nests deeper than kMaxArgumentDepth or holds
// more than kMaxArgumentValues values; counting stops as soon as it is.
bool argumentsTooLarge(const Json &arguments);

// Text helpers shared by the tools (lengths in UTF-16 units).
// The first `units` units, one less when the cut would split a surrogate pair.
QString leadingUnits(const QString &text, int units);
// The last `units` units, one less when the cut would split a surrogate pair.
QString trailingUnits(const QString &text, int units);
// The text without control characters other than line feeds.
QString withoutControlCharacters(const QString &text);

}  // namespace korvella
