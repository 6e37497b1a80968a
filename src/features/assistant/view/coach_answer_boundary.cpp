#include "features/assistant/view/coach_answer_boundary.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"

#include <QDateTime>
#include <QJSValue>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace korvella {

namespace coach_answer_boundary_detail {

using Kind = AnswerValue::Kind;

QVariant unwrap(const QVariant &value) {
    // A value handed over from JavaScript may still be a QJSValue.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) return value.value<QJSValue>().toVariant();
    return value;
}

bool isNumber(const QVariant &v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

struct Reader {
    QString refusal;

    std::optional<AnswerValue> refuse(const QString &why) {
        if (refusal.isEmpty()) refusal = why;
        return std::nullopt;
    }

    std::optional<AnswerValue> tracked(const QVariant &v) {
        if (v.metaType().id() != QMetaType::QVariantMap) return refuse(QStringLiteral("a tracked value must be an object"));
        const QVariantMap m = v.toMap();
        const QVariant number = unwrap(m.value(QStringLiteral("value")));
        const QVariant unit = unwrap(m.value(QStringLiteral("unit")));
        if (!isNumber(number) || !std::isfinite(number.toDouble()))
            return refuse(QStringLiteral("a tracked value needs a finite number \"value\""));
        if (unit.metaType().id() != QMetaType::QString)
            return refuse(QStringLiteral("a tracked value needs a \"unit\" text"));
        const MeasurementUnit *u = returnUnit(unit.toString().toStdString());
        if (!u) return refuse(QStringLiteral("a tracked value's unit is not known"));
        return AnswerValue::tracked(TrackedValue::fromValueAndUnit(number.toDouble(), *u));
    }

    std::optional<AnswerValue> read(const QVariant &raw, Kind kind, const QString &enumType) {
        const QVariant v = unwrap(raw);
        const int type = v.metaType().id();
        switch (kind) {
        case Kind::text:
            if (type != QMetaType::QString) return refuse(QStringLiteral("expected a text"));
            return AnswerValue::text(v.toString());
        case Kind::integer: {
            if (!isNumber(v)) return refuse(QStringLiteral("expected a whole number"));
            const double d = v.toDouble();
            if (!std::isfinite(d) || std::trunc(d) != d || std::abs(d) > 9.0e15)
                return refuse(QStringLiteral("expected a whole number"));
            return AnswerValue::integer(qint64(d));
        }
        case Kind::real: {
            if (!isNumber(v) || !std::isfinite(v.toDouble())) return refuse(QStringLiteral("expected a finite number"));
            return AnswerValue::real(v.toDouble());
        }
        case Kind::flag:
            if (type != QMetaType::Bool) return refuse(QStringLiteral("expected a flag"));
            return AnswerValue::flag(v.toBool());
        case Kind::date:
            if (type == QMetaType::QDateTime && v.toDateTime().isValid()) return AnswerValue::date(v.toDateTime());
            if (type == QMetaType::QDate && v.toDate().isValid())
                return AnswerValue::date(v.toDate().startOfDay());
            return refuse(QStringLiteral("expected a date"));
        case Kind::trackedValue:
            return tracked(v);
        case Kind::enumeration:
            if (type != QMetaType::QString || v.toString().isEmpty())
                return refuse(QStringLiteral("expected a value name"));
            return AnswerValue::enumeration(enumType, v.toString());
        case Kind::list:
            return refuse(QStringLiteral("a list needs its element kind"));
        case Kind::map:
            return map(v);
        }
        return refuse(QStringLiteral("unknown kind"));
    }

    std::optional<AnswerValue> list(const QVariant &raw, Kind element, const QString &enumType) {
        const QVariant v = unwrap(raw);
        if (v.metaType().id() != QMetaType::QVariantList && v.metaType().id() != QMetaType::QStringList)
            return refuse(QStringLiteral("expected a list"));
        std::vector<AnswerValue> items;
        for (const QVariant &e : v.toList()) {
            auto item = read(e, element, enumType);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return AnswerValue::list(std::move(items));
    }

    // An entry of a map (or a list inside one): its own kind tells.
    std::optional<AnswerValue> untyped(const QVariant &raw) {
        const QVariant v = unwrap(raw);
        switch (v.metaType().id()) {
        case QMetaType::QString: return AnswerValue::text(v.toString());
        case QMetaType::Bool: return AnswerValue::flag(v.toBool());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: return read(v, Kind::integer, {});
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            if (std::isfinite(d) && std::trunc(d) == d && std::abs(d) <= 9.0e15) return AnswerValue::integer(qint64(d));
            return read(v, Kind::real, {});
        }
        case QMetaType::QDateTime:
        case QMetaType::QDate: return read(v, Kind::date, {});
        case QMetaType::QStringList:
        case QMetaType::QVariantList: {
            std::vector<AnswerValue> items;
            for (const QVariant &e : v.toList()) {
                auto item = untyped(e);
                if (!item) return std::nullopt;
                items.push_back(std::move(*item));
            }
            return AnswerValue::list(std::move(items));
        }
        case QMetaType::QVariantMap: {
            const QVariantMap m = v.toMap();
            if (m.size() == 2 && m.contains(QStringLiteral("enumType")) && m.contains(QStringLiteral("value"))) {
                const QVariant type = unwrap(m.value(QStringLiteral("enumType")));
                if (type.metaType().id() != QMetaType::QString || type.toString().isEmpty())
                    return refuse(QStringLiteral("an enumeration needs its type name"));
                return read(m.value(QStringLiteral("value")), Kind::enumeration, type.toString());
            }
            if (m.size() == 2 && m.contains(QStringLiteral("value")) && m.contains(QStringLiteral("unit")))
                return tracked(v);
            return map(v);
        }
        default:
            return refuse(QStringLiteral("a value of no answer kind"));
        }
    }

    std::optional<AnswerValue> map(const QVariant &v) {
        if (v.metaType().id() != QMetaType::QVariantMap) return refuse(QStringLiteral("expected an object"));
        const QVariantMap m = v.toMap();
        std::vector<std::pair<QString, AnswerValue>> entries;
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            auto entry = untyped(it.value());
            if (!entry) return std::nullopt;
            entries.emplace_back(it.key(), std::move(*entry));
        }
        return AnswerValue::map(std::move(entries));
    }
};

}  // namespace coach_answer_boundary_detail

using namespace coach_answer_boundary_detail;

QmlAnswer answerFromQml(const QVariant &value, const AnswerShape &shape) {
    Reader reader;
    std::optional<AnswerValue> read =
        shape.kind == Kind::list ? reader.list(value, shape.element.value_or(Kind::text), shape.enumType)
                                 : reader.read(value, shape.kind, shape.enumType);
    if (read && !shape.accepts(*read)) {
        read.reset();
        reader.refuse(QStringLiteral("the value does not fit the item"));
    }
    QmlAnswer out;
    if (read) out.value = std::move(*read);
    else out.refusal = reader.refusal;
    return out;
}

}  // namespace korvella
