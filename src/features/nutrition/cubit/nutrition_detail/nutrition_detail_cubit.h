#pragma once

// The food detail's state holder: one food with its servings and nutrients,
// a serving and a quantity, and Save that adds a new entry to a meal (add
// and add-again modes) or changes a logged one (edit mode). The page works
// on its own copy of the food. A custom food's default serving is shown
// first in the picker but never stored among its servings.

#include "core/async.h"
#include "core/cubit.h"
#include "domain/nutrition/meal_log_item.h"
#include "ui/icons/icon_fonts.h"
#include "ui/text_field_controller.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class AdaptiveDialogPresenterProtocol;
class Haptics;
class NutritionServiceProtocol;

struct NutritionDetailState {
    FoodPtr food{};
    MealLogItemPtr targetMeal{};
    NutritionDayLogItemPtr nutritionDayLogItem{};
    std::shared_ptr<LoggedFood> foodLogItem{};
    bool addPastFood = false;
    // Nutrient key -> amount per gram (per unit of a custom food's default
    // serving), in the order shown; an absent value shows as 0.
    std::vector<std::pair<QString, std::optional<double>>> nutrients{};
    int currentServingIndex = 0;
    double servingQuantity = 1;
    bool servingSizeFieldActive = false;

    struct Changes {
        std::optional<FoodPtr> food{};
        std::optional<std::vector<std::pair<QString, std::optional<double>>>> nutrients{};
        std::optional<int> currentServingIndex{};
        std::optional<double> servingQuantity{};
        std::optional<bool> servingSizeFieldActive{};
    };
    NutritionDetailState copyWith(Changes c) const;
    // By value over all nine fields (the food and entry by their map form,
    // the meal and day log by identity).
    bool operator==(const NutritionDetailState &other) const;
};

enum class NutritionDetailMode { add, addAgain, edit };

class NutritionDetailCubit : public Cubit<NutritionDetailState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the food detail page")
    Q_PROPERTY(korvella::TextFieldController *servingQuantityController READ servingQuantityController CONSTANT)
    Q_PROPERTY(QString quantityHint READ quantityHint CONSTANT)
    Q_PROPERTY(bool canEditFood READ canEditFood CONSTANT)
    Q_PROPERTY(korvella::IconGlyph editIcon READ editIcon CONSTANT)
    KORVELLA_STATE_PROPERTY(QString, title, titleFor(s))
    KORVELLA_STATE_PROPERTY(QString, foodName, s.food ? s.food->name : QString())
    KORVELLA_STATE_PROPERTY(bool, isCustomFood, s.food && s.food->isCustomFood)
    KORVELLA_STATE_PROPERTY(bool, showsDelete, modeOf(s) == NutritionDetailMode::edit)
    KORVELLA_STATE_PROPERTY(bool, showsEditFoodIcon, showsEditFoodIconFor(s))
    KORVELLA_STATE_PROPERTY(QString, servingBoxText, servingTextFor(s, s.currentServingIndex, false))
    KORVELLA_STATE_PROPERTY(QString, totalText, totalTextFor(s))
    KORVELLA_STATE_PROPERTY(QVariantList, nutrientRows, nutrientRowsFor(s))
    KORVELLA_STATE_PROPERTY(QStringList, pickerRows, pickerRowsFor(s))
    KORVELLA_STATE_PROPERTY(int, currentServingIndex, s.currentServingIndex)
    KORVELLA_STATE_PROPERTY(bool, servingSizeFieldActive, s.servingSizeFieldActive)

public:
    struct Navigator {
        // Pops the page's own route with the value.
        std::function<void(QVariant)> pop = nullptr;
        // Pops the page's navigator down to its first route.
        std::function<void()> popUntilRoot = nullptr;
        // Opens the custom food form for the food; completes when it closed.
        // Null while the form has no page.
        std::function<QCoro::Task<void>(FoodPtr)> editCustomFood = nullptr;
    };
    struct Services {
        NutritionServiceProtocol &nutrition;
        Haptics &haptics;
        // The dialogs over the whole window; null: Delete asks nothing and does nothing.
        std::function<AdaptiveDialogPresenterProtocol *()> dialogs = nullptr;
        Navigator navigator = {};
    };

    NutritionDetailCubit(Services services, FoodPtr food, MealLogItemPtr targetMeal, NutritionDayLogItemPtr dayLog,
                         std::shared_ptr<LoggedFood> foodLogItem, bool addPastFood, QObject *parent = nullptr);

    static NutritionDetailMode modeOf(const NutritionDetailState &s);
    NutritionDetailMode mode() const { return modeOf(state()); }
    TextFieldController *servingQuantityController() { return &quantityController_; }
    QString quantityHint() const;
    IconGlyph editIcon() const { return IconFonts::icon(IconStyle::material, 0xE3C9, 22); }
    bool canEditFood() const { return bool(services_.navigator.editCustomFood); }
    // The weight of the current serving times the quantity.
    double totalAmount() const;
    double nutrientAmount(const QString &key) const;

    Q_INVOKABLE void setCurrentServingIndex(int index);
    Q_INVOKABLE void setServingSizeFieldActive(bool active);
    Q_INVOKABLE void onQuantityChanged(const QString &text);
    Q_INVOKABLE void save();
    Q_INVOKABLE void deleteTapped();
    Q_INVOKABLE void editFoodTapped();

    // The copy made from `food` as the page shows it: a custom food's
    // default serving first, and the entry's serving found by label or put
    // first. Answers the serving index.
    static int prepareCopy(Food &copy, const LoggedFood *entry, bool &defaultInserted);

private:
    QString titleFor(const NutritionDetailState &s) const;
    bool showsEditFoodIconFor(const NutritionDetailState &s) const;
    static Serving defaultServingOf(const Food &food);
    static QString servingTextFor(const NutritionDetailState &s, int index, bool pickerRow);
    static QString totalTextFor(const NutritionDetailState &s);
    static QVariantList nutrientRowsFor(const NutritionDetailState &s);
    static QStringList pickerRowsFor(const NutritionDetailState &s);
    static double weightFor(const NutritionDetailState &s);
    // The food a new entry stores: the copy without the display-only default serving.
    FoodPtr storedFood() const;
    void load(FoodPtr food, const LoggedFood *entry, std::optional<double> quantity, std::optional<QString> servingLabel);
    GuardedTask confirmDelete();
    GuardedTask editFood();

    Services services_;
    TextFieldController quantityController_;
    bool defaultInserted_ = false;
    bool saved_ = false;
};

}  // namespace korvella
