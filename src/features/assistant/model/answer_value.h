#pragma once

// The typed answer of a question-flow input or an onboarding step, as a view
// hands it to the coach: a text, a whole number, a real, a flag, a date, a
// tracked value, a value of one of the flows' enumerations (by its type's
// name and the value's stored name), a list of answers or a map of them.
// Reading it as another kind throws WrongAnswerKind.

#include "domain/domain_enums.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korvella {

class TrackedValue;

class WrongAnswerKind : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class AnswerValue {
public:
    enum class Kind { text, integer, real, flag, date, trackedValue, enumeration, list, map };

    static AnswerValue text(QString value);
    static AnswerValue integer(qint64 value);
    static AnswerValue real(double value);
    static AnswerValue flag(bool value);
    static AnswerValue date(QDateTime value);
    static AnswerValue tracked(std::shared_ptr<TrackedValue> value);
    // `type` names the enumeration ("MealType"), `value` the stored name.
    static AnswerValue enumeration(QString type, QString value);
    template <DomainEnum E>
    static AnswerValue of(E value, QString type) {
        return enumeration(std::move(type), storedName(value));
    }
    static AnswerValue list(std::vector<AnswerValue> items);
    static AnswerValue map(std::vector<std::pair<QString, AnswerValue>> entries);

    Kind kind() const { return kind_; }
    static QString kindName(Kind kind);

    const QString &asText() const;
    qint64 asInteger() const;
    double asReal() const;
    bool asFlag() const;
    const QDateTime &asDate() const;
    const std::shared_ptr<TrackedValue> &asTracked() const;
    // The enumeration's type name and the value's stored name.
    const QString &enumType() const;
    const QString &enumValue() const;
    // The value of `E` this answer names; throws WrongAnswerKind when the
    // answer is no enumeration of `type` or names no value of E.
    template <DomainEnum E>
    E asEnum(const QString &type) const {
        if (kind_ != Kind::enumeration || enumType_ != type)
            throw WrongAnswerKind(("expected a " + type + " value").toStdString());
        const auto name = text_.toStdString();
        const auto value = tryFromString<E>(name);
        if (!value) throw WrongAnswerKind(("no " + type + " named " + text_).toStdString());
        return *value;
    }
    const std::vector<AnswerValue> &asList() const;
    const std::vector<std::pair<QString, AnswerValue>> &asMap() const;
    // The entry `key` of a map answer, or null.
    const AnswerValue *entry(const QString &key) const;

    // A short description for log lines (no user text).
    QString describeKind() const;

private:
    explicit AnswerValue(Kind kind) : kind_(kind) {}
    void expect(Kind kind) const;

    Kind kind_;
    QString text_;  // text, or an enumeration's value name
    QString enumType_;
    qint64 integer_ = 0;
    double real_ = 0;
    bool flag_ = false;
    QDateTime date_;
    std::shared_ptr<TrackedValue> tracked_;
    std::vector<AnswerValue> list_;
    std::vector<std::pair<QString, AnswerValue>> map_;
};

// What an input accepts: the kind, and for an enumeration (or a list of
// them) its type name.
struct AnswerShape {
    AnswerValue::Kind kind = AnswerValue::Kind::text;
    QString enumType = QString();                             // enumeration, or a list of enumerations
    std::optional<AnswerValue::Kind> element = std::nullopt;  // a list's element kind
    bool accepts(const AnswerValue &value) const;
};

}  // namespace korvella
