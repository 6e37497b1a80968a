#pragma once

// The custom foods list's state holder: the nutrition service's custom foods,
// newest first, kept in step with every notification of the service, with
// the meal and day log a food opened from here is logged into. The rows are
// a list model with the food id as their identity.

#include "core/async.h"
#include "core/cubit.h"
#include "domain/nutrition/meal_log_item.h"
#include "ui/icons/icon_fonts.h"

#include <QAbstractListModel>
#include <QMetaObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

class NutritionServiceProtocol;

struct CustomFoodsState {
    std::vector<FoodPtr> customFoods{};
    MealLogItemPtr targetMeal{};
    NutritionDayLogItemPtr nutritionDayLogItem{};
    // The foods by their map form, the meal and day log by identity.
    bool operator==(const CustomFoodsState &other) const;
};

// One SearchResultBox per food, in the state's order.
class CustomFoodRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by CustomFoodsCubit")
public:
    enum Role { RowIdRole = Qt::UserRole + 1, RowRole };
    explicit CustomFoodRowsModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{RowIdRole, "rowId"}, {RowRole, "row"}}; }
    void show(const std::vector<FoodPtr> &foods);
    FoodPtr food(int row) const;

private:
    struct Row {
        QString id;
        FoodPtr food;
        QVariantMap row;
    };
    std::vector<Row> rows_;
};

class CustomFoodsCubit : public Cubit<CustomFoodsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the custom foods page")
    Q_PROPERTY(korvella::CustomFoodRowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(korvella::IconGlyph addIcon READ addIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph rowAddIcon READ rowAddIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph emptyIcon READ emptyIcon CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    KORVELLA_STATE_PROPERTY(bool, showsPlaceholder, s.customFoods.empty())

public:
    struct Navigator {
        // Opens the food detail (add mode); completes with what it closed with.
        std::function<QCoro::Task<QVariant>(FoodPtr)> openDetail = nullptr;
        // Opens the empty custom food form; completes when it closed.
        std::function<QCoro::Task<QVariant>()> openNewFood = nullptr;
        // Pops the list's own route with the value.
        std::function<void(QVariant)> pop = nullptr;
    };

    CustomFoodsCubit(NutritionServiceProtocol &nutrition, MealLogItemPtr targetMeal, NutritionDayLogItemPtr dayLog,
                     Navigator navigator, QObject *parent = nullptr);

    CustomFoodRowsModel *rows() { return &rows_; }
    IconGlyph addIcon() const { return IconFonts::icon(IconStyle::material, 0xE145, 24); }
    IconGlyph rowAddIcon() const { return IconFonts::icon(IconStyle::material, 0xE145, 24); }
    IconGlyph emptyIcon() const { return IconFonts::icon(IconStyle::material, 0xE56C, 40); }
    QString title() const;
    QString emptyText() const;

    // Sorts the service's list newest first and shows a copy of it.
    void loadCustomFoods();
    Q_INVOKABLE void foodTapped(int row);
    Q_INVOKABLE void addTapped();
protected:
    void onClose() override;

private:
    GuardedTask openDetail(FoodPtr food);
    GuardedTask openNewFood();

    NutritionServiceProtocol &nutrition_;
    Navigator navigator_;
    CustomFoodRowsModel rows_;
    QMetaObject::Connection listener_;
};

}  // namespace korvella
