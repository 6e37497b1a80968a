#include "features/assistant/model/answer_value.h"

#include <cmath>

namespace korvella {

AnswerValue AnswerValue::text(QString value) {
    AnswerValue a(Kind::text);
    a.text_ = std::move(value);
    return a;
}
AnswerValue AnswerValue::integer(qint64 value) {
    AnswerValue a(Kind::integer);
    a.integer_ = value;
    return a;
}
AnswerValue AnswerValue::real(double value) {
    if (!std::isfinite(value)) throw WrongAnswerKind("a real answer must be finite");
    AnswerValue a(Kind::real);
    a.real_ = value;
    return a;
}
AnswerValue AnswerValue::flag(bool value) {
    AnswerValue a(Kind::flag);
    a.flag_ = value;
    return a;
}
AnswerValue AnswerValue::date(QDateTime value) {
    AnswerValue a(Kind::date);
    a.date_ = std::move(value);
    return a;
}
AnswerValue AnswerValue::tracked(std::shared_ptr<TrackedValue> value) {
    AnswerValue a(Kind::trackedValue);
    a.tracked_ = std::move(value);
    return a;
}
AnswerValue AnswerValue::enumeration(QString type, QString value) {
    AnswerValue a(Kind::enumeration);
    a.enumType_ = std::move(type);
    a.text_ = std::move(value);
    return a;
}
AnswerValue AnswerValue::list(std::vector<AnswerValue> items) {
    AnswerValue a(Kind::list);
    a.list_ = std::move(items);
    return a;
}
AnswerValue AnswerValue::map(std::vector<std::pair<QString, AnswerValue>> entries) {
    AnswerValue a(Kind::map);
    a.map_ = std::move(entries);
    return a;
}

QString AnswerValue::kindName(Kind kind) {
    switch (kind) {
    case Kind::text: return QStringLiteral("text");
    case Kind::integer: return QStringLiteral("whole number");
    case Kind::real: return QStringLiteral("real");
    case Kind::flag: return QStringLiteral("flag");
    case Kind::date: return QStringLiteral("date");
    case Kind::trackedValue: return QStringLiteral("tracked value");
    case Kind::enumeration: return QStringLiteral("enumeration");
    case Kind::list: return QStringLiteral("list");
    case Kind::map: return QStringLiteral("map");
    }
    return {};
}

QString AnswerValue::describeKind() const {
    if (kind_ == Kind::enumeration) return QStringLiteral("enumeration ") + enumType_;
    return kindName(kind_);
}

void AnswerValue::expect(Kind kind) const {
    if (kind_ != kind)
        throw WrongAnswerKind(("expected a " + kindName(kind) + " answer, got " + describeKind()).toStdString());
}

const QString &AnswerValue::asText() const {
    expect(Kind::text);
    return text_;
}
qint64 AnswerValue::asInteger() const {
    expect(Kind::integer);
    return integer_;
}
double AnswerValue::asReal() const {
    if (kind_ == Kind::integer) return double(integer_);
    expect(Kind::real);
    return real_;
}
bool AnswerValue::asFlag() const {
    expect(Kind::flag);
    return flag_;
}
const QDateTime &AnswerValue::asDate() const {
    expect(Kind::date);
    return date_;
}
const std::shared_ptr<TrackedValue> &AnswerValue::asTracked() const {
    expect(Kind::trackedValue);
    return tracked_;
}
const QString &AnswerValue::enumType() const {
    expect(Kind::enumeration);
    return enumType_;
}
const QString &AnswerValue::enumValue() const {
    expect(Kind::enumeration);
    return text_;
}
const std::vector<AnswerValue> &AnswerValue::asList() const {
    expect(Kind::list);
    return list_;
}
const std::vector<std::pair<QString, AnswerValue>> &AnswerValue::asMap() const {
    expect(Kind::map);
    return map_;
}
const AnswerValue *AnswerValue::entry(const QString &key) const {
    for (const auto &[k, v] : asMap()) {
        if (k == key) return &v;
    }
    return nullptr;
}

bool AnswerShape::accepts(const AnswerValue &value) const {
    if (value.kind() != kind) {
        // A whole number is a real without a fraction.
        return kind == AnswerValue::Kind::real && value.kind() == AnswerValue::Kind::integer;
    }
    if (kind == AnswerValue::Kind::enumeration) return value.enumType() == enumType;
    if (kind == AnswerValue::Kind::list && element) {
        for (const AnswerValue &item : value.asList()) {
            if (item.kind() != *element) return false;
            if (*element == AnswerValue::Kind::enumeration && item.enumType() != enumType) return false;
        }
    }
    return true;
}

}  // namespace korvella
