#include "features/nutrition/cubit/food_options/food_log_options_cubit.h"

#include "features/alert/cubit/alert_protocol.h"
#include "l10n/translations.h"
#include "services/nutrition/nutrition_service_protocol.h"

namespace korvella {

FoodLogOptionsCubit::FoodLogOptionsCubit(Services services, FoodLogItemPtr entry, MealLogItemPtr meal,
                                         NutritionDayLogItemPtr dayLog, QObject *parent)
    : QObject(parent), services_(std::move(services)), entry_(std::move(entry)), meal_(std::move(meal)), dayLog_(std::move(dayLog)) {
    connect(&services_.nutrition, &NutritionServiceProtocol::changed, this, &FoodLogOptionsCubit::favoriteChanged);
}

bool FoodLogOptionsCubit::isFavorite() const {
    return entry_ && services_.favorites.isFavorite && services_.favorites.isFavorite(*entry_);
}

QString FoodLogOptionsCubit::favoriteTitle() const {
    return isFavorite() ? Translations().remove_from_favorites() : Translations().add_to_favorites();
}

IconGlyph FoodLogOptionsCubit::favoriteIcon() const {
    // Material "star" filled, or "star_border".
    return IconFonts::icon(IconStyle::material, isFavorite() ? 0xE838 : 0xE83A, 20);
}

IconGlyph FoodLogOptionsCubit::editIcon() const { return IconFonts::icon(IconStyle::material, 0xE3C9, 20); }
IconGlyph FoodLogOptionsCubit::deleteIcon() const { return IconFonts::icon(IconStyle::material, 0xE872, 20); }

void FoodLogOptionsCubit::favoriteTapped() {
    if (!canToggleFavorite()) return;
    runGuarded(this, QStringLiteral("FoodLogOptionsCubit.favoriteTapped"), &FoodLogOptionsCubit::toggleFavorite);
}

GuardedTask FoodLogOptionsCubit::toggleFavorite() {
    co_await services_.favorites.toggle(entry_);
    if (services_.close) services_.close(QStringLiteral("favoriteChanged"));
}

void FoodLogOptionsCubit::editTapped() {
    if (services_.close) services_.close(QStringLiteral("edit"));
}

void FoodLogOptionsCubit::deleteTapped() {
    runGuarded(this, QStringLiteral("FoodLogOptionsCubit.deleteTapped"), &FoodLogOptionsCubit::confirmDelete);
}

GuardedTask FoodLogOptionsCubit::confirmDelete() {
    std::vector<AlertButton> buttons{{Translations().cancel(), AlertButtonType::cancel},
                                     {Translations().delete_(), AlertButtonType::confirm}};
    const QString title = Translations().delete_();
    const std::optional<QString> message = Translations().delete_food_message();
    const bool confirmed = co_await services_.alert.showAlertWithConfirmation(buttons, title, message);
    if (!confirmed || !entry_ || !meal_) co_return;
    meal_->removeFoodLog(entry_);
    if (dayLog_) services_.nutrition.saveNutritionDayLog(dayLog_);
    Q_EMIT services_.nutrition.changed(QString());
    if (dayLog_) dayLog_->notifyListeners();
    if (services_.close) services_.close(QStringLiteral("deleted"));
}

}  // namespace korvella
