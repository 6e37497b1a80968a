#include "features/nutrition/cubit/quick_add/quick_add_cubit.h"

#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "ui/progress_overlay_protocol.h"

#include <cmath>

namespace korvella {

NutrientInputFieldModel::NutrientInputFieldModel(Nutrient nutrient, std::function<LoggedCalories *()> entry, QObject *parent)
    : QObject(parent), nutrient_(nutrient), entry_(std::move(entry)) {
    if (LoggedCalories *e = entry_()) controller_.setText(decimalNumberFormatter().format(valueOf(*e, nutrient_)));
}

QString NutrientInputFieldModel::title() const {
    switch (nutrient_) {
    case Nutrient::energy: return Translations().calories();
    case Nutrient::carbohydrate: return Translations().carbs();
    case Nutrient::protein: return Translations().protein();
    default: return Translations().fat();
    }
}

QString NutrientInputFieldModel::unit() const {
    return QStringLiteral("(") + (nutrient_ == Nutrient::energy ? Translations().caloriesSymbol() : Translations().gramsSymbol()) +
           QStringLiteral(")");
}

QString NutrientInputFieldModel::hint() const { return integerNumberFormatter().format(0LL); }

double NutrientInputFieldModel::valueOf(const LoggedCalories &entry, Nutrient nutrient) {
    switch (nutrient) {
    case Nutrient::energy: return entry.calories;
    case Nutrient::carbohydrate: return entry.carbs;
    case Nutrient::protein: return entry.protein;
    default: return entry.fats;
    }
}

void NutrientInputFieldModel::textEdited(const QString &text) {
    controller_.setText(text);
    LoggedCalories *entry = entry_();
    if (!entry) return;
    QString normalized = text;
    normalized.replace(QLatin1Char(','), QLatin1Char('.'));
    double value = 0;
    try {
        value = decimalNumberFormatter().parse(normalized);
    } catch (const std::exception &) {
        // A locale whose separator is not the full stop still reads "12.5".
        const std::optional<double> typed = parseTypedDecimal(normalized);
        if (!typed) {
            KorvellaLogger::log(QStringLiteral("Quick add: the text of the %1 box is not a number")
                                    .arg(QString::fromUtf8(toString(nutrient_).data())),
                                EKorvellaLoggerLevels::verbose);
            return;
        }
        value = *typed;
    }
    if (!std::isfinite(value)) return;
    if (value < 0) value = 0;
    switch (nutrient_) {
    case Nutrient::energy: entry->calories = value; break;
    case Nutrient::carbohydrate: entry->carbs = value; break;
    case Nutrient::protein: entry->protein = value; break;
    default: entry->fats = value; break;
    }
}

namespace {

std::shared_ptr<LoggedCalories> editableCopy(const std::shared_ptr<LoggedCalories> &entry) {
    if (!entry) return std::make_shared<LoggedCalories>();
    auto copy = std::dynamic_pointer_cast<LoggedCalories>(entry->clone());
    if (!copy) copy = std::make_shared<LoggedCalories>(entry->dictionaryObject(), entry->identifier);
    copy->identifier = entry->identifier;
    return copy;
}

}  // namespace

QuickAddCubit::QuickAddCubit(Services services, MealLogItemPtr targetMeal, NutritionDayLogItemPtr dayLog,
                             std::shared_ptr<LoggedCalories> entry, QObject *parent)
    : Cubit(QuickAddState{editableCopy(entry), std::move(targetMeal), std::move(dayLog)}, parent),
      services_(std::move(services)),
      description_(state().entry->description) {
    for (Nutrient n : {Nutrient::energy, Nutrient::carbohydrate, Nutrient::protein, Nutrient::totalLipid})
        fields_.append(new NutrientInputFieldModel(n, [this] { return state().entry.get(); }, this));
}

NutrientInputFieldModel *QuickAddCubit::field(Nutrient nutrient) const {
    for (QObject *o : fields_)
        if (auto *f = static_cast<NutrientInputFieldModel *>(o); f->nutrient() == nutrient) return f;
    return nullptr;
}

void QuickAddCubit::setSaving(bool value) {
    if (saving_ == value) return;
    saving_ = value;
    Q_EMIT savingChanged();
}

void QuickAddCubit::save() {
    if (saving_ || isClosed()) return;
    setSaving(true);
    const std::shared_ptr<LoggedCalories> entry = state().entry;
    const bool accepted = entry->calories > 0 || entry->carbs > 0 || entry->protein > 0 || entry->fats > 0;
    if (!accepted) {
        setSaving(false);
        services_.haptics.heavyImpact();
        services_.progress.show(ProgressOverlayStyle::toast, Translations().please_enter_value_greater_than_zero());
        return;
    }
    entry->description = description_.text();
    const MealLogItemPtr meal = state().targetMeal;
    const NutritionDayLogItemPtr dayLog = state().nutritionDayLogItem;
    if (meal) meal->updateFoodLog(entry);
    if (dayLog) {
        services_.nutrition.saveNutritionDayLog(dayLog);
        dayLog->notifyListeners();
    }
    services_.haptics.mediumImpact();
    updateCaloriesLog(entry);
    Q_EMIT services_.nutrition.changed(QString());
    if (services_.close) services_.close();
}

void QuickAddCubit::pop() {
    if (services_.close) services_.close();
}

}  // namespace korvella
