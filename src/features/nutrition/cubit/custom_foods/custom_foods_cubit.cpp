#include "features/nutrition/cubit/custom_foods/custom_foods_cubit.h"

#include "features/nutrition/cubit/search_foods_page/search_result_row.h"
#include "l10n/translations.h"
#include "services/nutrition/nutrition_service_protocol.h"

namespace korvella {

bool CustomFoodsState::operator==(const CustomFoodsState &o) const {
    if (targetMeal != o.targetMeal || nutritionDayLogItem != o.nutritionDayLogItem) return false;
    if (customFoods.size() != o.customFoods.size()) return false;
    for (std::size_t i = 0; i < customFoods.size(); ++i) {
        const FoodPtr &a = customFoods[i];
        const FoodPtr &b = o.customFoods[i];
        if (a == b) continue;
        if (!a || !b || a->toJson() != b->toJson()) return false;
    }
    return true;
}

QVariant CustomFoodRowsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row &r = rows_[std::size_t(index.row())];
    if (role == RowIdRole) return r.id;
    if (role == RowRole) return r.row;
    return {};
}

FoodPtr CustomFoodRowsModel::food(int row) const {
    return row >= 0 && row < int(rows_.size()) ? rows_[std::size_t(row)].food : nullptr;
}

void CustomFoodRowsModel::show(const std::vector<FoodPtr> &foods) {
    std::vector<Row> next;
    for (const FoodPtr &f : foods)
        if (f) next.push_back({f->foodId, f, searchResultRow(*f, nullptr).toVariant()});
    // Rows whose food is gone leave; the others move to their new place.
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        const bool kept = std::any_of(next.begin(), next.end(), [&](const Row &n) { return n.id == rows_[std::size_t(i)].id; });
        if (kept) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    for (std::size_t i = 0; i < next.size(); ++i) {
        std::size_t at = i;
        while (at < rows_.size() && rows_[at].id != next[i].id) ++at;
        if (at == rows_.size()) {
            beginInsertRows({}, int(i), int(i));
            rows_.insert(rows_.begin() + std::ptrdiff_t(i), next[i]);
            endInsertRows();
            continue;
        }
        if (at != i) {
            beginMoveRows({}, int(at), int(at), {}, int(i));
            Row moved = std::move(rows_[at]);
            rows_.erase(rows_.begin() + std::ptrdiff_t(at));
            rows_.insert(rows_.begin() + std::ptrdiff_t(i), std::move(moved));
            endMoveRows();
        }
        Row &row = rows_[i];
        row.food = next[i].food;
        if (row.row != next[i].row) {
            row.row = next[i].row;
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {RowRole});
        }
    }
}

CustomFoodsCubit::CustomFoodsCubit(NutritionServiceProtocol &nutrition, MealLogItemPtr targetMeal,
                                   NutritionDayLogItemPtr dayLog, Navigator navigator, QObject *parent)
    : Cubit(CustomFoodsState{{}, std::move(targetMeal), std::move(dayLog)}, parent),
      nutrition_(nutrition),
      navigator_(std::move(navigator)) {
    listener_ = connect(&nutrition_, &NutritionServiceProtocol::changed, this, [this] { loadCustomFoods(); });
    loadCustomFoods();
}

QString CustomFoodsCubit::title() const { return Translations().custom_foods(); }
QString CustomFoodsCubit::emptyText() const { return Translations().no_custom_foods_text(); }

void CustomFoodsCubit::loadCustomFoods() {
    if (isClosed()) return;
    nutrition_.sortCustomFoodsNewestFirst();
    CustomFoodsState next = state();
    next.customFoods = nutrition_.customFoods();
    emit(next);
    rows_.show(state().customFoods);
}

void CustomFoodsCubit::onClose() { disconnect(listener_); }

void CustomFoodsCubit::foodTapped(int row) {
    FoodPtr food = rows_.food(row);
    if (!food || !navigator_.openDetail) return;
    runGuarded(this, QStringLiteral("CustomFoodsCubit.foodTapped"), &CustomFoodsCubit::openDetail, std::move(food));
}

GuardedTask CustomFoodsCubit::openDetail(FoodPtr food) {
    const QVariant result = co_await navigator_.openDetail(std::move(food));
    if (result.toBool() && navigator_.pop) navigator_.pop(true);
}

void CustomFoodsCubit::addTapped() {
    if (!navigator_.openNewFood) return;
    runGuarded(this, QStringLiteral("CustomFoodsCubit.addTapped"), &CustomFoodsCubit::openNewFood);
}

GuardedTask CustomFoodsCubit::openNewFood() { co_await navigator_.openNewFood(); }

}  // namespace korvella
