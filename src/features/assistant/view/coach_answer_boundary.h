#pragma once

// The QML edge of the coach's typed answers: a plain QML value from a hosted
// view becomes the AnswerValue the item's shape asks for, or is refused.
//
//   text          a string
//   integer       a number with no fractional part
//   real          any finite number
//   flag          a boolean
//   date          a JavaScript Date (or a date)
//   trackedValue  {"value": number, "unit": stored unit symbol such as "kg"}
//   enumeration   the value's stored name as a string (the shape names the type)
//   list          an array, each element read by the shape's element kind
//   map           an object; its entries are read by their own kind (a string
//                 is a text, an object {"enumType": type, "value": name} an
//                 enumeration, {"value", "unit"} a tracked value)
//
// Anything else (null, undefined, a string for a number, a fraction for a
// whole number, a function) is refused with the reason.

#include "features/assistant/model/answer_value.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace korvella {

struct QmlAnswer {
    std::optional<AnswerValue> value;
    QString refusal;  // why the value was refused (no user text); empty when read
};

QmlAnswer answerFromQml(const QVariant &value, const AnswerShape &shape);

}  // namespace korvella
