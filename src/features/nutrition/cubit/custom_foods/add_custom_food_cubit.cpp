#include "features/nutrition/cubit/custom_foods/add_custom_food_cubit.h"

#include "core/number_formatters.h"
#include "features/nutrition/cubit/custom_foods/serving_type.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "ui/adaptive_dialog.h"

#include <cmath>

namespace korvella {

namespace {

constexpr Nutrient kFormNutrients[] = {Nutrient::energy, Nutrient::carbohydrate, Nutrient::protein, Nutrient::totalLipid};

// A number written through the decimal formatter; none when it does not parse
// or is not finite.
std::optional<double> formNumber(const QString &text) {
    try {
        const double value = decimalNumberFormatter().parse(text);
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

AddCustomFoodState formStateFor(const FoodPtr &food) {
    AddCustomFoodState s;
    if (!food) {
        s.defaultServing = Serving{Translations().gramsSymbol(), 100};
        return s;
    }
    // Copies: the food given stays as it is until a new food replaces it.
    s.foodName = food->name;
    s.caloriesPerGram = food->caloriesPerGram;
    s.nutrientsPerGram = food->nutrientsPerGram;
    s.servings = food->servings;
    s.food = food;
    s.defaultServing = food->customDefaultServing ? *food->customDefaultServing : Serving{QStringLiteral("g"), 100};
    return s;
}

}  // namespace

AddCustomFoodState AddCustomFoodState::copyWith(Changes c) const {
    AddCustomFoodState next = *this;
    if (c.foodName) next.foodName = *c.foodName;
    if (c.caloriesPerGram) next.caloriesPerGram = *c.caloriesPerGram;
    if (c.nutrientsPerGram) next.nutrientsPerGram = *c.nutrientsPerGram;
    if (c.servings) next.servings = *c.servings;
    if (c.defaultServing) next.defaultServing = *c.defaultServing;
    return next;
}

// --- NutrientInputRowModel ---

NutrientInputRowModel::NutrientInputRowModel(Nutrient nutrient, const QString &text, QObject *parent)
    : QObject(parent), nutrient_(nutrient), controller_(text) {}

QString NutrientInputRowModel::title() const {
    const std::optional<QString> key = Nutrients::getNutrientKey(nutrient_);
    return key ? Nutrients::getNutrientText(*key).value_or(QString()) : QString();
}

QString NutrientInputRowModel::unit() const {
    const std::optional<QString> key = Nutrients::getNutrientKey(nutrient_);
    const QString symbol = key ? Nutrients::getNutrientUnit(*key).value_or(QString()) : QString();
    return QStringLiteral("(") + symbol + QStringLiteral(")");
}

QString NutrientInputRowModel::hint() const { return formattedInt(0); }

void NutrientInputRowModel::setError(const QString &error) {
    if (error == error_) return;
    error_ = error;
    Q_EMIT errorChanged();
}

QString NutrientInputRowModel::initialText(const Nutrients &perUnit, Nutrient nutrient, double weight) {
    const double value = perUnit.getNutrientValue(nutrient);
    if (value == 0 || !std::isfinite(value)) return {};
    return decimalNumberFormatter().format(value * weight);
}

// --- ServingRowsModel ---

QVariant ServingRowsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row &r = rows_[std::size_t(index.row())];
    switch (role) {
    case RowIdRole: return r.rowId;
    case LabelRole: return r.label;
    case WeightTextRole: return r.weightText;
    case WeightErrorRole: return r.weightError;
    case HeadingRole: return heading_;
    default: return {};
    }
}

QHash<int, QByteArray> ServingRowsModel::roleNames() const {
    return {{RowIdRole, "rowId"}, {LabelRole, "label"}, {WeightTextRole, "weightText"},
            {WeightErrorRole, "weightError"}, {HeadingRole, "heading"}};
}

void ServingRowsModel::append(Row row) {
    beginInsertRows({}, int(rows_.size()), int(rows_.size()));
    rows_.push_back(std::move(row));
    endInsertRows();
}

void ServingRowsModel::removeRowId(int rowId) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].rowId != rowId) continue;
        beginRemoveRows({}, int(i), int(i));
        rows_.erase(rows_.begin() + std::ptrdiff_t(i));
        endRemoveRows();
        return;
    }
}

void ServingRowsModel::setHeading(const QString &heading) {
    if (heading == heading_) return;
    heading_ = heading;
    if (!rows_.empty()) Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1), {HeadingRole});
}

void ServingRowsModel::setErrors(const std::vector<QString> &errors) {
    for (std::size_t i = 0; i < rows_.size() && i < errors.size(); ++i) {
        if (rows_[i].weightError == errors[i]) continue;
        rows_[i].weightError = errors[i];
        Q_EMIT dataChanged(index(int(i)), index(int(i)), {WeightErrorRole});
    }
}

// --- AddCustomFoodCubit ---

AddCustomFoodCubit::AddCustomFoodCubit(Services services, FoodPtr food, QObject *parent)
    : Cubit(formStateFor(food), parent), services_(std::move(services)) {
    const AddCustomFoodState &s = state();
    name_.setText(s.foodName);
    weight_.setText(decimalNumberFormatter().format(s.defaultServing.weight));
    for (Nutrient n : kFormNutrients)
        nutrientRows_.append(
            new NutrientInputRowModel(n, NutrientInputRowModel::initialText(s.nutrientsPerGram, n, s.defaultServing.weight), this));
    servingRows_.setHeading(headingFor(s));
    for (const Serving &serving : s.servings)
        servingRows_.append({nextRowId_++, serving.label, decimalNumberFormatter().format(serving.weight), {}});
    connect(this, &AddCustomFoodCubit::servingSizeHeadingChanged, this,
            [this] { servingRows_.setHeading(servingSizeHeading()); });
}

QString AddCustomFoodCubit::title() const {
    return state().food ? Translations().edit_custom_food() : Translations().add_custom_food();
}

QString AddCustomFoodCubit::weightHint() const { return formattedInt(0); }

QStringList AddCustomFoodCubit::unitLabels() const { return servingTypeLabels(); }

NutrientInputRowModel *AddCustomFoodCubit::nutrientRow(Nutrient nutrient) const {
    for (QObject *o : nutrientRows_)
        if (auto *row = static_cast<NutrientInputRowModel *>(o); row->nutrient() == nutrient) return row;
    return nullptr;
}

QString AddCustomFoodCubit::headingFor(const AddCustomFoodState &s) const {
    return Translations().serving_size() + QStringLiteral(" (") + s.defaultServing.label + QStringLiteral(")");
}

int AddCustomFoodCubit::servingTypeRowOf(const AddCustomFoodState &s) { return servingTypeRow(s.defaultServing.label); }

void AddCustomFoodCubit::setDefaultServingLabel(const QString &text) {
    Serving next = state().defaultServing;
    next.label = text;
    emit(state().copyWith({.defaultServing = next}));
}

void AddCustomFoodCubit::setDefaultServingWeight(double value) {
    Serving next = state().defaultServing;
    next.weight = value;
    emit(state().copyWith({.defaultServing = next}));
}

void AddCustomFoodCubit::applyWeightText(const QString &text) {
    if (text.isEmpty()) {
        setDefaultServingWeight(0);
        return;
    }
    if (const std::optional<double> value = formNumber(text)) setDefaultServingWeight(*value);
}

void AddCustomFoodCubit::weightEdited(const QString &text) {
    weight_.setText(text);
    applyWeightText(text);
}

void AddCustomFoodCubit::servingLabelEdited(int rowId, const QString &text) {
    for (auto &row : servingRows_.rowsForEdit())
        if (row.rowId == rowId) row.label = text;
}

void AddCustomFoodCubit::servingWeightEdited(int rowId, const QString &text) {
    for (auto &row : servingRows_.rowsForEdit())
        if (row.rowId == rowId) row.weightText = text;
}

void AddCustomFoodCubit::addServing() {
    std::vector<Serving> next = state().servings;
    next.push_back(Serving{QString(), 0});
    setServings(std::move(next));
    servingRows_.append({nextRowId_++, QString(), decimalNumberFormatter().format(0.0), {}});
    services_.haptics.mediumImpact();
}

void AddCustomFoodCubit::removeServing(int rowId) {
    const auto &rows = servingRows_.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].rowId != rowId) continue;
        std::vector<Serving> next = state().servings;
        if (i < next.size()) next.erase(next.begin() + std::ptrdiff_t(i));
        setServings(std::move(next));
        servingRows_.removeRowId(rowId);
        services_.haptics.mediumImpact();
        return;
    }
}

void AddCustomFoodCubit::unitPicked(int row) {
    const QStringList labels = servingTypeLabels();
    if (row < 0 || row >= labels.size()) return;
    setDefaultServingLabel(labels[row]);
}

void AddCustomFoodCubit::openUnitPicker() {
    if (!services_.navigator.showSheet) return;
    services_.navigator.showSheet(
        QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/nutrition/view/custom_foods/ServingUnitPickerSheet.qml")),
        {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(this)}});
}

bool AddCustomFoodCubit::validate() {
    const auto &t = Translations();
    QString nameError = name_.text().isEmpty() ? t.please_enter_a_value() : QString();
    QString weightError;
    const QString weightText = weight_.text();
    if (weightText.isEmpty()) {
        weightError = t.please_enter_a_value();
    } else {
        double value = 0;
        bool parsed = true;
        try {
            value = decimalNumberFormatter().parse(weightText);
        } catch (const std::exception &) {
            parsed = false;
        }
        if (!parsed) weightError = t.invalid_number();
        else if (!(value > 0)) weightError = t.please_enter_value_greater_than_zero();
    }
    // A number field with a text that is no number in the device's notation
    // ("245,5" where the decimal separator is ".") says so: stored as 0 or
    // left at its last value, the food would be saved with made-up amounts.
    const auto numberError = [&t](const QString &text) {
        return !text.isEmpty() && !formNumber(text) ? t.invalid_number() : QString();
    };
    bool nutrientsValid = true;
    for (QObject *o : nutrientRows_) {
        auto *row = static_cast<NutrientInputRowModel *>(o);
        const QString error = numberError(row->controller()->text());
        row->setError(error);
        nutrientsValid = nutrientsValid && error.isEmpty();
    }
    std::vector<QString> servingErrors;
    bool servingsValid = true;
    for (const auto &row : servingRows_.rows()) {
        const QString error = row.weightText.isEmpty() ? t.please_enter_a_value() : numberError(row.weightText);
        servingErrors.push_back(error);
        servingsValid = servingsValid && error.isEmpty();
    }
    servingRows_.setErrors(servingErrors);
    if (nameError != nameError_) {
        nameError_ = nameError;
        Q_EMIT nameErrorChanged();
    }
    if (weightError != weightError_) {
        weightError_ = weightError;
        Q_EMIT weightErrorChanged();
    }
    return nameError.isEmpty() && weightError.isEmpty() && nutrientsValid && servingsValid;
}

void AddCustomFoodCubit::saveNutrient(NutrientInputRowModel &row) {
    const double w = state().defaultServing.weight;
    const QString text = row.controller()->text();
    double perUnit = 0;
    // Validation has refused a text that is no number.
    if (const std::optional<double> number = text.isEmpty() ? std::nullopt : formNumber(text)) perUnit = *number / w;
    Nutrients next = state().nutrientsPerGram;
    switch (row.nutrient()) {
    case Nutrient::energy:
        next.setCalories(perUnit);
        setCaloriesPerGram(perUnit);
        break;
    case Nutrient::carbohydrate: next.setCarbs(perUnit); break;
    case Nutrient::protein: next.setProtein(perUnit); break;
    default: next.setFat(perUnit); break;
    }
    setNutrientsPerGram(std::move(next));
}

bool AddCustomFoodCubit::submitForm() {
    if (isClosed() || !validate()) return false;
    // The fields in form order: the nutrients divide by the weight saved here.
    setFoodName(name_.text());
    applyWeightText(weight_.text());
    for (QObject *o : nutrientRows_) saveNutrient(*static_cast<NutrientInputRowModel *>(o));
    std::vector<Serving> servings = state().servings;
    const auto &rows = servingRows_.rows();
    for (std::size_t i = 0; i < rows.size() && i < servings.size(); ++i) {
        servings[i].label = rows[i].label;
        if (const std::optional<double> weight = formNumber(rows[i].weightText)) servings[i].weight = *weight;
    }
    setServings(servings);

    const AddCustomFoodState &s = state();
    auto food = std::make_shared<Food>();  // both dates now, a new id
    if (s.food) food->foodId = s.food->foodId;
    food->name = s.foodName;
    food->brand = QString();
    food->caloriesPerGram = s.caloriesPerGram;
    food->nutrientsPerGram = s.nutrientsPerGram;
    food->servings = s.servings;
    food->isCustomFood = true;
    food->customDefaultServing = s.defaultServing;
    services_.nutrition.saveCustomFood(food);
    services_.haptics.mediumImpact();
    return true;
}

void AddCustomFoodCubit::save() {
    if (submitted_) return;
    if (!submitForm()) return;
    submitted_ = true;
    if (services_.navigator.close) services_.navigator.close();
}

void AddCustomFoodCubit::close() {
    if (services_.navigator.close) services_.navigator.close();
}

void AddCustomFoodCubit::deleteTapped() {
    if (!state().food) return;
    runGuarded(this, QStringLiteral("AddCustomFoodCubit.deleteTapped"), &AddCustomFoodCubit::confirmDelete);
}

GuardedTask AddCustomFoodCubit::confirmDelete() {
    AdaptiveDialogPresenterProtocol *dialogs = services_.dialogs ? services_.dialogs() : nullptr;
    if (!dialogs) co_return;
    const auto &t = Translations();
    AdaptiveDialogRequest request{
        .title = t.delete_(),
        .message = t.delete_custom_food_message(),
        .content = {},
        .contentProperties = {},
        .actions = {{.label = t.cancel(), .value = QStringLiteral("cancel"), .isDestructive = false, .isDefault = false},
                    {.label = t.delete_(), .value = QStringLiteral("delete"), .isDestructive = true, .isDefault = false}},
        .barrierDismissible = false,
        .navigator = DialogNavigator::root,
    };
    const std::optional<QString> answer = co_await dialogs->showAdaptiveDialog(std::move(request));
    if (answer != QStringLiteral("delete") || isClosed()) co_return;
    services_.nutrition.deleteCustomFood(state().food);
    if (services_.navigator.popFormAndDetail) services_.navigator.popFormAndDetail();
    services_.haptics.mediumImpact();
}

}  // namespace korvella
