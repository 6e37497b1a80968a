#include "features/nutrition/cubit/nutrition_detail/nutrition_detail_cubit.h"

#include "core/number_formatters.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "ui/adaptive_dialog.h"

#include <cmath>

namespace korvella {

namespace {

bool sameFood(const FoodPtr &a, const FoodPtr &b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->toJson() == b->toJson();
}

bool sameEntry(const std::shared_ptr<LoggedFood> &a, const std::shared_ptr<LoggedFood> &b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->dictionaryObject() == b->dictionaryObject();
}

QString whole(double value) { return integerNumberFormatter().format(std::isfinite(value) ? value : 0.0); }

std::vector<std::pair<QString, std::optional<double>>> nutrientsOf(const Food &food) {
    return {{QStringLiteral("calories"), food.nutrientsPerGram.calories()},
            {QStringLiteral("total_carbohydrates"), food.nutrientsPerGram.carbs()},
            {QStringLiteral("total_fat"), food.nutrientsPerGram.fat()},
            {QStringLiteral("protein"), food.nutrientsPerGram.protein()}};
}

QString nutrientTitle(const QString &key) {
    const auto &t = Translations();
    if (key == QLatin1String("calories")) return t.calories();
    if (key == QLatin1String("total_carbohydrates")) return t.carbs();
    if (key == QLatin1String("total_fat")) return t.fat();
    return t.protein();
}

QString nutrientUnit(const QString &key) {
    return key == QLatin1String("calories") ? Translations().caloriesSymbol() : Translations().gramsSymbol();
}

}  // namespace

NutritionDetailState NutritionDetailState::copyWith(Changes c) const {
    NutritionDetailState next = *this;
    if (c.food) next.food = *c.food;
    if (c.nutrients) next.nutrients = *c.nutrients;
    if (c.currentServingIndex) next.currentServingIndex = *c.currentServingIndex;
    if (c.servingQuantity) next.servingQuantity = *c.servingQuantity;
    if (c.servingSizeFieldActive) next.servingSizeFieldActive = *c.servingSizeFieldActive;
    return next;
}

bool NutritionDetailState::operator==(const NutritionDetailState &o) const {
    return sameFood(food, o.food) && targetMeal == o.targetMeal && nutritionDayLogItem == o.nutritionDayLogItem &&
           sameEntry(foodLogItem, o.foodLogItem) && addPastFood == o.addPastFood && nutrients == o.nutrients &&
           currentServingIndex == o.currentServingIndex && servingQuantity == o.servingQuantity &&
           servingSizeFieldActive == o.servingSizeFieldActive;
}

NutritionDetailMode NutritionDetailCubit::modeOf(const NutritionDetailState &s) {
    if (!s.foodLogItem) return NutritionDetailMode::add;
    return s.addPastFood ? NutritionDetailMode::addAgain : NutritionDetailMode::edit;
}

NutritionDetailCubit::NutritionDetailCubit(Services services, FoodPtr food, MealLogItemPtr targetMeal,
                                           NutritionDayLogItemPtr dayLog, std::shared_ptr<LoggedFood> foodLogItem,
                                           bool addPastFood, QObject *parent)
    : Cubit(NutritionDetailState{.food = food,
                                 .targetMeal = std::move(targetMeal),
                                 .nutritionDayLogItem = std::move(dayLog),
                                 .foodLogItem = foodLogItem,
                                 .addPastFood = addPastFood},
            parent),
      services_(std::move(services)) {
    std::optional<double> quantity;
    std::optional<QString> label;
    if (foodLogItem) {
        quantity = foodLogItem->quantity.value_or(1);
        if (foodLogItem->trackedServing) label = foodLogItem->trackedServing->label;
    }
    load(food ? food : std::make_shared<Food>(), foodLogItem.get(), quantity, label);
}

Serving NutritionDetailCubit::defaultServingOf(const Food &food) {
    if (food.customDefaultServing) return *food.customDefaultServing;
    // An older custom food without one: grams, 100 of them, as the form edits it.
    return Serving{Translations().gramsSymbol(), 100};
}

int NutritionDetailCubit::prepareCopy(Food &copy, const LoggedFood *entry, bool &defaultInserted) {
    defaultInserted = false;
    if (copy.isCustomFood) {
        const Serving def = defaultServingOf(copy);
        if (copy.servings.empty() || !(copy.servings.front() == def)) {
            copy.servings.insert(copy.servings.begin(), def);
            defaultInserted = true;
        }
    }
    if (!entry || !entry->trackedServing) return 0;
    const QString &label = entry->trackedServing->label;
    for (std::size_t i = 0; i < copy.servings.size(); ++i)
        if (copy.servings[i].label == label) return int(i);
    copy.servings.insert(copy.servings.begin(), *entry->trackedServing);
    return 0;
}

void NutritionDetailCubit::load(FoodPtr food, const LoggedFood *entry, std::optional<double> quantity,
                                std::optional<QString> servingLabel) {
    FoodPtr copy = food->copyObject();
    int index = prepareCopy(*copy, entry, defaultInserted_);
    if (!entry && servingLabel) {
        for (std::size_t i = 0; i < copy->servings.size(); ++i)
            if (copy->servings[i].label == *servingLabel) {
                index = int(i);
                break;
            }
    }
    const double q = quantity.value_or(1);
    quantityController_.setText(integerNumberFormatter().format(q));
    emit(state().copyWith({.food = copy, .nutrients = nutrientsOf(*copy), .currentServingIndex = index, .servingQuantity = q}));
}

QString NutritionDetailCubit::quantityHint() const { return formattedInt(1); }

QString NutritionDetailCubit::titleFor(const NutritionDetailState &s) const {
    return modeOf(s) == NutritionDetailMode::edit ? Translations().edit_food() : Translations().add_food();
}

bool NutritionDetailCubit::showsEditFoodIconFor(const NutritionDetailState &s) const {
    return s.food && s.food->isCustomFood && modeOf(s) == NutritionDetailMode::add;
}

double NutritionDetailCubit::weightFor(const NutritionDetailState &s) {
    if (!s.food || s.currentServingIndex < 0 || s.currentServingIndex >= int(s.food->servings.size())) return 0;
    return s.food->servings[std::size_t(s.currentServingIndex)].weight;
}

QString NutritionDetailCubit::servingTextFor(const NutritionDetailState &s, int index, bool pickerRow) {
    if (!s.food || index < 0 || index >= int(s.food->servings.size())) return {};
    const Serving &serving = s.food->servings[std::size_t(index)];
    if (s.food->isCustomFood) {
        QString prefix;
        if (pickerRow && index > 0 && !serving.label.isEmpty()) prefix = serving.label + QStringLiteral(" - ");
        return prefix + whole(serving.weight) + QLatin1Char(' ') + defaultServingOf(*s.food).label;
    }
    return serving.label + QStringLiteral(" (") + whole(serving.weight) + QLatin1Char(' ') + Translations().gramsSymbol() +
           QLatin1Char(')');
}

QString NutritionDetailCubit::totalTextFor(const NutritionDetailState &s) {
    if (!s.food) return {};
    const QString unit = s.food->isCustomFood ? defaultServingOf(*s.food).label : Translations().gramsSymbol();
    return whole(weightFor(s) * s.servingQuantity) + QLatin1Char(' ') + unit;
}

QVariantList NutritionDetailCubit::nutrientRowsFor(const NutritionDetailState &s) {
    QVariantList rows;
    const double w = weightFor(s);
    for (const auto &[key, perGram] : s.nutrients) {
        const double amount = perGram.value_or(0) * s.servingQuantity * w;
        rows.append(QVariantMap{
            {QStringLiteral("key"), key},
            {QStringLiteral("title"), nutrientTitle(key)},
            {QStringLiteral("amount"), decimalNumberFormatter().format(std::isfinite(amount) ? amount : 0.0) +
                                           QLatin1Char(' ') + nutrientUnit(key)},
        });
    }
    return rows;
}

QStringList NutritionDetailCubit::pickerRowsFor(const NutritionDetailState &s) {
    QStringList rows;
    if (!s.food) return rows;
    for (int i = 0; i < int(s.food->servings.size()); ++i) rows << servingTextFor(s, i, true);
    return rows;
}

double NutritionDetailCubit::totalAmount() const { return weightFor(state()) * state().servingQuantity; }

double NutritionDetailCubit::nutrientAmount(const QString &key) const {
    for (const auto &[k, perGram] : state().nutrients)
        if (k == key) return perGram.value_or(0) * state().servingQuantity * weightFor(state());
    return 0;
}

void NutritionDetailCubit::setCurrentServingIndex(int index) {
    if (!state().food || index < 0 || index >= int(state().food->servings.size())) return;
    emit(state().copyWith({.currentServingIndex = index}));
}

void NutritionDetailCubit::setServingSizeFieldActive(bool active) { emit(state().copyWith({.servingSizeFieldActive = active})); }

void NutritionDetailCubit::onQuantityChanged(const QString &text) {
    if (quantityController_.text() != text) quantityController_.setText(text);
    if (text.isEmpty()) {
        emit(state().copyWith({.servingQuantity = 1.0}));
        return;
    }
    double value = 0;
    try {
        value = decimalNumberFormatter().parse(formattedInt(0) + text);
    } catch (const std::exception &) {
        return;
    }
    if (!std::isfinite(value)) return;
    emit(state().copyWith({.servingQuantity = value}));
}

FoodPtr NutritionDetailCubit::storedFood() const {
    FoodPtr food = state().food->copyObject();
    if (defaultInserted_ && !food->servings.empty()) food->servings.erase(food->servings.begin());
    return food;
}

void NutritionDetailCubit::save() {
    if (saved_ || isClosed()) return;
    saved_ = true;
    const NutritionDetailState &s = state();
    const int index = s.currentServingIndex;
    const bool hasServing = s.food && index >= 0 && index < int(s.food->servings.size());
    if (modeOf(s) == NutritionDetailMode::edit) {
        s.foodLogItem->quantity = s.servingQuantity;
        if (hasServing) s.foodLogItem->trackedServing = s.food->servings[std::size_t(index)];
        if (s.targetMeal) s.targetMeal->updateFoodLog(s.foodLogItem);
    } else {
        auto entry = std::make_shared<LoggedFood>();
        entry->food = storedFood();
        entry->quantity = s.servingQuantity;
        if (hasServing) entry->trackedServing = s.food->servings[std::size_t(index)];
        if (s.targetMeal) s.targetMeal->addFoodLog(entry);
    }
    if (s.nutritionDayLogItem) services_.nutrition.saveNutritionDayLog(s.nutritionDayLogItem);
    Q_EMIT services_.nutrition.changed(QString());
    if (s.nutritionDayLogItem) s.nutritionDayLogItem->notifyListeners();
    services_.haptics.mediumImpact();
    if (services_.navigator.pop) services_.navigator.pop(true);
}

void NutritionDetailCubit::deleteTapped() {
    if (modeOf(state()) != NutritionDetailMode::edit) return;
    runGuarded(this, QStringLiteral("NutritionDetailCubit.deleteTapped"), &NutritionDetailCubit::confirmDelete);
}

GuardedTask NutritionDetailCubit::confirmDelete() {
    AdaptiveDialogPresenterProtocol *dialogs = services_.dialogs ? services_.dialogs() : nullptr;
    if (!dialogs) co_return;
    AdaptiveDialogRequest request{
        .title = Translations().delete_(),
        .message = Translations().delete_food_message(),
        .content = {},
        .contentProperties = {},
        .actions = {{.label = Translations().cancel(), .value = QStringLiteral("cancel"), .isDestructive = false, .isDefault = false},
                    {.label = Translations().delete_(), .value = QStringLiteral("delete"), .isDestructive = true, .isDefault = false}},
        .barrierDismissible = false,
        .navigator = DialogNavigator::root,
    };
    const std::optional<QString> answer = co_await dialogs->showAdaptiveDialog(std::move(request));
    if (answer != QStringLiteral("delete") || isClosed()) co_return;
    const NutritionDetailState s = state();
    if (s.targetMeal) s.targetMeal->removeFoodLog(s.foodLogItem);
    if (s.nutritionDayLogItem) services_.nutrition.saveNutritionDayLog(s.nutritionDayLogItem);
    Q_EMIT services_.nutrition.changed(QString());
    if (s.nutritionDayLogItem) s.nutritionDayLogItem->notifyListeners();
    if (services_.navigator.popUntilRoot) services_.navigator.popUntilRoot();
    services_.haptics.mediumImpact();
}

void NutritionDetailCubit::editFoodTapped() {
    if (!showsEditFoodIcon() || !canEditFood()) return;
    runGuarded(this, QStringLiteral("NutritionDetailCubit.editFoodTapped"), &NutritionDetailCubit::editFood);
}

GuardedTask NutritionDetailCubit::editFood() {
    // The form edits the stored food, not this page's display copy.
    const QString foodId = state().food->foodId;
    FoodPtr stored;
    for (const auto &f : services_.nutrition.customFoods())
        if (f && f->foodId == foodId) stored = f;
    if (!stored) stored = storedFood();
    co_await services_.navigator.editCustomFood(stored);
    if (isClosed()) co_return;
    FoodPtr reloaded;
    for (const auto &f : services_.nutrition.customFoods())
        if (f && f->foodId == foodId) reloaded = f;
    if (!reloaded) co_return;
    const double quantity = state().servingQuantity;
    const int index = state().currentServingIndex;
    std::optional<QString> label;
    if (index >= 0 && index < int(state().food->servings.size())) label = state().food->servings[std::size_t(index)].label;
    const QString text = quantityController_.text();
    load(reloaded, nullptr, quantity, label);
    quantityController_.setText(text);
}

}  // namespace korvella
