#include "features/nutrition/cubit/search_foods_page/search_result_row.h"

#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "core/relative_time.h"
#include "domain/nutrition/favorite_food_snapshot.h"
#include "l10n/translations.h"

#include <cmath>

namespace korvella {

namespace {

QString whole(double value) { return integerNumberFormatter().format(std::isfinite(value) ? value : 0.0); }

QString servingSubtitle(const Food &food, const Serving &serving) {
    return whole(food.caloriesPerGram * serving.weight) + QLatin1Char(' ') + Translations().caloriesSymbol() +
           QStringLiteral(", ") + serving.label + QStringLiteral(" (") + whole(serving.weight) +
           Translations().gramsSymbol() + QLatin1Char(')');
}

}  // namespace

QVariantMap SearchResultRow::toVariant() const {
    return {{QStringLiteral("age"), age},
            {QStringLiteral("customFood"), customFood},
            {QStringLiteral("name"), name},
            {QStringLiteral("subtitle"), subtitle}};
}

SearchResultRow searchResultRow(const Food &food, const LoggedFood *pastLog) {
    SearchResultRow row;
    row.customFood = food.isCustomFood;
    row.name = food.name;
    if (pastLog) {
        const QDateTime created = pastLog->dateCreated.dateTime();
        if (created.isValid()) row.age = timeAgoFormat(created);
    }
    if (pastLog && pastLog->trackedServing) {
        row.subtitle = servingSubtitle(food, *pastLog->trackedServing);
    } else if (!food.isCustomFood && !food.servings.empty()) {
        row.subtitle = servingSubtitle(food, food.servings.front());
    } else if (!food.isCustomFood) {
        row.subtitle = Translations().noServingsAvailable();
    } else {
        // A custom food without a default serving reads as 100 grams.
        const Serving def = food.customDefaultServing.value_or(Serving{Translations().gramsSymbol(), 100});
        row.subtitle = whole(food.caloriesPerGram * def.weight) + QLatin1Char(' ') + Translations().caloriesSymbol() +
                       QStringLiteral(", ") + whole(def.weight) + def.label;
    }
    return row;
}

std::optional<FavoriteResultRow> favoriteResultRow(const FavoriteFoodSnapshot &favorite) {
    FavoriteFoodSnapshot snapshot = favorite;
    FoodLogItemPtr stored;
    std::shared_ptr<LoggedFood> opens;
    try {
        stored = snapshot.foodLogItem();
        if (!stored) return std::nullopt;
        if (std::dynamic_pointer_cast<LoggedFood>(stored)) {
            opens = std::dynamic_pointer_cast<LoggedFood>(snapshot.createLogItem());
        } else {
            opens = snapshot.createEditableLoggedFood();
        }
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("Food search: a favourite could not be read: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::warning);
        return std::nullopt;
    }
    if (!opens || !opens->food) return std::nullopt;
    FavoriteResultRow result;
    result.opens = opens;
    double calories = stored->getCalories();
    QString servingText;
    if (auto logged = std::dynamic_pointer_cast<LoggedFood>(stored)) {
        result.row.name = logged->food ? logged->food->name : QString();
        const Serving serving = logged->trackedServing.value_or(Serving{});
        const double quantity = logged->quantity.value_or(1);
        calories = (logged->food ? logged->food->caloriesPerGram : 0) * serving.weight * quantity;
        if (logged->food && logged->food->isCustomFood) {
            // A custom food is measured in its default serving's unit ("g",
            // "ml"): the amount eaten in that unit, as the food's detail
            // writes it ("60 g"), where "1 g" would misstate it.
            const QString unit = logged->food->customDefaultServing ? logged->food->customDefaultServing->label : serving.label;
            servingText = whole(serving.weight * quantity) + QLatin1Char(' ') + unit;
        } else {
            servingText = (logged->quantity ? decimalNumberFormatter().format(*logged->quantity) : QStringLiteral("1")) +
                          QLatin1Char(' ') + serving.label;
        }
    } else {
        result.row.name = stored->getTitle();
        servingText = opens->trackedServing ? opens->trackedServing->label : QString();
    }
    result.row.subtitle = whole(calories) + QLatin1Char(' ') + Translations().caloriesSymbol();
    if (!servingText.trimmed().isEmpty()) result.row.subtitle += QStringLiteral(", ") + servingText;
    return result;
}

}  // namespace korvella
