#include "features/assistant/cubit/assistant_answer_format.h"

#include "domain/enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "core/extensions.h"
#include "l10n/translations.h"

#include <cmath>

namespace korvella {

namespace {

template <DomainEnum E>
std::optional<E> enumOf(const AnswerValue &v) {
    const std::string_view type = EnumTraits<E>::typeName;
    if (v.kind() != AnswerValue::Kind::enumeration || v.enumType() != QLatin1String(type.data(), qsizetype(type.size())))
        return std::nullopt;
    return tryFromString<E>(v.enumValue().toStdString());
}

// A value's display label, for the enumerations a bubble shows by name.
std::optional<QString> enumLabel(const AnswerValue &v) {
    if (auto e = enumOf<TrainerPersonality>(v)) return TrainerPersonalityExtension::displayName(*e);
    if (auto e = enumOf<GoalType>(v)) return GoalTypeExtension::translatedString(*e);
    if (auto e = enumOf<UserGender>(v)) return UserGenderExtenstion::translatedString(*e);
    if (auto e = enumOf<ExperienceLevel>(v)) return ExeperienceLevelExtension::translatedString(*e);
    if (auto e = enumOf<ActivityLevel>(v)) return ActivityLevelExtension::translatedString(*e);
    if (auto e = enumOf<NutritionNutrientRatio>(v)) return NutritionNutrientRatioExtension::translatedString(*e);
    if (auto e = enumOf<BodyType>(v)) return BodyTypeExtension::translatedString(*e);
    if (auto e = enumOf<EatingStyle>(v)) return EatingStyleExtension::translatedString(*e);
    if (auto e = enumOf<SplitCategory>(v)) return SplitCategoryExtension::translatedString(*e);
    if (auto e = enumOf<OnboardingEquipment>(v)) return OnboardingEquipmentExtension::translatedString(*e);
    return std::nullopt;
}

std::optional<double> numberOf(const AnswerValue *v) {
    if (!v) return std::nullopt;
    if (v->kind() == AnswerValue::Kind::integer) return double(v->asInteger());
    if (v->kind() == AnswerValue::Kind::real) return v->asReal();
    return std::nullopt;
}

QString plainText(const AnswerValue &v) {
    switch (v.kind()) {
    case AnswerValue::Kind::text: return v.asText();
    case AnswerValue::Kind::integer: return QString::number(v.asInteger());
    case AnswerValue::Kind::real: return QString::number(v.asReal());
    case AnswerValue::Kind::flag: return v.asFlag() ? QStringLiteral("true") : QStringLiteral("false");
    case AnswerValue::Kind::enumeration: return v.enumValue();
    default: return QString();
    }
}

}  // namespace

QString formatUserAnswer(const AnswerValue &value, const QDateTime &today) {
    const AppLocalizations &l = Translations();
    switch (value.kind()) {
    case AnswerValue::Kind::text: return value.asText();
    case AnswerValue::Kind::integer: return QString::number(value.asInteger());
    case AnswerValue::Kind::real: return QString::number(std::round(value.asReal() * 10) / 10, 'f', 1) + QStringLiteral(" kg");
    case AnswerValue::Kind::date: return QString::number(DateTimeExtension::age(value.asDate(), today)) + QStringLiteral(" years old");
    case AnswerValue::Kind::enumeration: return enumLabel(value).value_or(value.enumValue());
    case AnswerValue::Kind::map: {
        if (const AnswerValue *pace = value.entry(QStringLiteral("paceLabel")); pace && pace->kind() == AnswerValue::Kind::text)
            return pace->asText();
        const std::optional<double> cm = numberOf(value.entry(QStringLiteral("heightCm")));
        if (!cm) return l.answerSubmitted();
        const AnswerValue *unit = value.entry(QStringLiteral("unitSystem"));
        const bool imperial = unit && ((unit->kind() == AnswerValue::Kind::enumeration && unit->enumValue() == QLatin1String("imperial")) ||
                                       (unit->kind() == AnswerValue::Kind::text && unit->asText() == QLatin1String("imperial")));
        if (!imperial) return QString::number(std::lround(*cm)) + QStringLiteral(" cm");
        const double inches = *cm / 2.54;
        long feet = long(inches / 12);
        long rest = std::lround(std::fmod(inches, 12.0));
        if (rest == 12) {  // 5'11.6" reads 6'0", never 5'12"
            ++feet;
            rest = 0;
        }
        return QString::number(feet) + QLatin1Char('\'') + QString::number(rest) + QLatin1Char('"');
    }
    case AnswerValue::Kind::list: {
        const auto &items = value.asList();
        if (items.empty()) return l.answerNone();
        const bool days = std::all_of(items.begin(), items.end(), [](const AnswerValue &v) { return enumOf<WeekDay>(v).has_value(); });
        QStringList parts;
        for (const AnswerValue &item : items) {
            if (days) parts << WeekDayExtension::translatedNarrowString(*enumOf<WeekDay>(item));
            else if (item.kind() == AnswerValue::Kind::text && item.asText() == QLatin1String("none")) parts << l.noneImGood();
            else if (auto label = enumLabel(item)) parts << *label;
            else parts << plainText(item);
        }
        return parts.join(QStringLiteral(", "));
    }
    default: return plainText(value);
    }
}

}  // namespace korvella
