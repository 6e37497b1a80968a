#pragma once

// The logged-food sheet: the options of one entry of a meal. The favourite
// option follows the nutrition service (its icon and title rebuilt on each
// of its notifications) and closes with "favoriteChanged"; Edit closes with
// "edit"; Delete asks first, then removes the entry, saves the day and
// closes with "deleted".

#include "core/async.h"
#include "domain/nutrition/meal_log_item.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class AlertProtocol;
class NutritionServiceProtocol;

// The favourite calls of the nutrition service; null while the service
// has none (the option is then shown disabled).
struct FavoriteFoods {
    std::function<bool(const FoodLogItem &)> isFavorite = nullptr;
    std::function<QCoro::Task<bool>(FoodLogItemPtr)> toggle = nullptr;
};

class FoodLogOptionsCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the logged-food sheet")
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY favoriteChanged)
    Q_PROPERTY(QString favoriteTitle READ favoriteTitle NOTIFY favoriteChanged)
    Q_PROPERTY(korvella::IconGlyph favoriteIcon READ favoriteIcon NOTIFY favoriteChanged)
    Q_PROPERTY(bool canToggleFavorite READ canToggleFavorite CONSTANT)
    Q_PROPERTY(korvella::IconGlyph editIcon READ editIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph deleteIcon READ deleteIcon CONSTANT)
public:
    struct Services {
        NutritionServiceProtocol &nutrition;
        AlertProtocol &alert;
        FavoriteFoods favorites = {};
        // Closes the sheet with the value while it is the top route.
        std::function<void(QVariant)> close = nullptr;
    };

    FoodLogOptionsCubit(Services services, FoodLogItemPtr entry, MealLogItemPtr meal, NutritionDayLogItemPtr dayLog,
                        QObject *parent = nullptr);

    bool isFavorite() const;
    QString favoriteTitle() const;
    IconGlyph favoriteIcon() const;
    bool canToggleFavorite() const { return bool(services_.favorites.toggle); }
    IconGlyph editIcon() const;
    IconGlyph deleteIcon() const;

    Q_INVOKABLE void favoriteTapped();
    Q_INVOKABLE void editTapped();
    Q_INVOKABLE void deleteTapped();

Q_SIGNALS:
    void favoriteChanged();

private:
    GuardedTask toggleFavorite();
    GuardedTask confirmDelete();

    Services services_;
    FoodLogItemPtr entry_;
    MealLogItemPtr meal_;
    NutritionDayLogItemPtr dayLog_;
};

}  // namespace korvella
