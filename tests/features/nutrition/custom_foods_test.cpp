// The custom food form and list over the real nutrition store and user
// service (embedded stores in a temporary folder) on virtual time in Berlin:
// validation, what a saved food stores, editing, the unit picker, deleting,
// the list's order, and editing from the food detail end to end.

#include "journal_fixture.h"

#include "features/nutrition/cubit/custom_foods/add_custom_food_cubit.h"
#include "features/nutrition/cubit/custom_foods/custom_foods_cubit.h"
#include "features/nutrition/cubit/custom_foods/serving_type.h"
#include "features/nutrition/cubit/nutrition_detail/nutrition_detail_cubit.h"
#include "platform/apple/haptics.h"
#include "support/locale_scopes.h"
#include "ui/adaptive_dialog.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

namespace {

struct AnsweringDialogs : AdaptiveDialogPresenterProtocol {
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) override {
        shown.push_back(request);
        co_return answer;
    }
    std::optional<QString> answer;
    std::vector<AdaptiveDialogRequest> shown;
};

FoodPtr shake() {
    auto food = std::make_shared<Food>();
    food->foodId = QStringLiteral("shake");
    food->name = QStringLiteral("Shake");
    food->isCustomFood = true;
    food->caloriesPerGram = 1.2;
    food->nutrientsPerGram.setCalories(1.2);
    food->nutrientsPerGram.setProtein(0.2);
    food->customDefaultServing = Serving{QStringLiteral("ml"), 250};
    food->servings = {Serving{QStringLiteral("scoop"), 30}};
    return food;
}

class CustomFoodsTest : public JournalTest {
protected:
    std::unique_ptr<AddCustomFoodCubit> form(FoodPtr food = nullptr) {
        AddCustomFoodCubit::Navigator nav{.close = [this] { ++closed; },
                                          .popFormAndDetail = [this] { ++poppedTwo; },
                                          .showSheet = [this](QUrl url, QVariantMap) { sheets << url; }};
        return std::make_unique<AddCustomFoodCubit>(
            AddCustomFoodCubit::Services{.nutrition = *store, .haptics = haptics, .dialogs = [this] { return &dialogs; },
                                         .navigator = nav},
            std::move(food));
    }
    std::unique_ptr<CustomFoodsCubit> list() {
        CustomFoodsCubit::Navigator nav{.openDetail = nullptr, .openNewFood = nullptr, .pop = [this](QVariant v) { pops << v; }};
        auto cubit = std::make_unique<CustomFoodsCubit>(*store, nullptr, nullptr, nav);
        return cubit;
    }
    static void typeInto(NutrientInputRowModel *row, const QString &text) { row->textEdited(text); }
    FoodPtr stored(const QString &id) const {
        for (const auto &f : store->customFoods())
            if (f->foodId == id) return f;
        return nullptr;
    }
    QStringList listNames(CustomFoodsCubit &cubit) const {
        QStringList names;
        for (int i = 0; i < cubit.rows()->rowCount(); ++i)
            names << cubit.rows()->data(cubit.rows()->index(i), CustomFoodRowsModel::RowRole).toMap()[QStringLiteral("name")].toString();
        return names;
    }

    RecordingHaptics haptics;
    AnsweringDialogs dialogs;
    int closed = 0;
    int poppedTwo = 0;
    QList<QUrl> sheets;
    QVariantList pops;
};

struct MessageCase {
    const char *name;
    const char *foodName;
    const char *weight;
    const char *nameMessage;
    const char *weightMessage;
};
void PrintTo(const MessageCase &c, std::ostream *os) { *os << c.name; }

const MessageCase kMessages[] = {
    {"EmptyName", "", "100", "Please enter a value", ""},
    {"SpacesOnlyNameIsAccepted", "   ", "100", "", ""},
    {"EmptyWeight", "Oats", "", "", "Please enter a value"},
    {"WeightNotANumber", "Oats", "abc", "", "Invalid number"},
    {"ZeroWeight", "Oats", "0", "", "Please enter a value greater than 0"},
    {"NegativeWeight", "Oats", "-5", "", "Please enter a value greater than 0"},
    {"BothWrong", "", "", "Please enter a value", "Please enter a value"},
};

class CustomFoodMessages : public CustomFoodsTest, public ::testing::WithParamInterface<MessageCase> {};

}  // namespace

TEST_P(CustomFoodMessages, ShowTheFieldMessagesAndSaveOnlyWhenValid) {
    const MessageCase &c = GetParam();
    auto f = form();
    f->nameEdited(QString::fromUtf8(c.foodName));
    f->weightEdited(QString::fromUtf8(c.weight));
    const bool valid = QByteArray(c.nameMessage).isEmpty() && QByteArray(c.weightMessage).isEmpty();
    EXPECT_EQ(f->submitForm(), valid);
    EXPECT_EQ(f->nameError(), QString::fromUtf8(c.nameMessage));
    EXPECT_EQ(f->weightError(), QString::fromUtf8(c.weightMessage));
    EXPECT_EQ(store->customFoods().size(), valid ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, CustomFoodMessages, ::testing::ValuesIn(kMessages),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CustomFoodsTest, ANewFoodStoresItsAmountsPerUnitOfTheDefaultServing) {
    struct Case {
        const char *unit;
        const char *weight;
        double caloriesPerUnit;
    };
    for (const Case &c : {Case{"g", "100", 2.5}, Case{"ml", "250", 1.0}}) {
        store->reset();
        haptics.clear();
        auto f = form();
        EXPECT_EQ(f->weightController()->text(), QStringLiteral("100"));
        EXPECT_EQ(f->unitLabel(), QStringLiteral("g"));
        f->nameEdited(QStringLiteral("Soup"));
        f->unitPicked(int(servingTypeLabels().indexOf(QString::fromUtf8(c.unit))));
        f->weightEdited(QString::fromUtf8(c.weight));
        typeInto(f->nutrientRow(Nutrient::energy), QStringLiteral("250"));
        typeInto(f->nutrientRow(Nutrient::protein), QStringLiteral("10"));
        // Carbohydrate and fat left empty.
        ASSERT_TRUE(f->submitForm()) << c.unit;
        ASSERT_EQ(store->customFoods().size(), 1u);
        const Json saved = store->customFoods().front()->toJson();
        EXPECT_DOUBLE_EQ(saved["caloriesPerGram"].get<double>(), c.caloriesPerUnit) << c.unit;
        EXPECT_DOUBLE_EQ(saved["nutrientsPerGram"]["calories"].get<double>(), c.caloriesPerUnit) << c.unit;
        EXPECT_DOUBLE_EQ(saved["nutrientsPerGram"]["total_carbohydrates"].get<double>(), 0) << "empty stores 0";
        EXPECT_DOUBLE_EQ(saved["nutrientsPerGram"]["total_fat"].get<double>(), 0);
        EXPECT_EQ(saved["brand"], "");
        EXPECT_EQ(saved["isCustomFood"], true);
        EXPECT_EQ(saved["customDefaultServing"]["label"], c.unit);
        EXPECT_EQ(store->customFoods().front()->dateCreated.dateTime(), time.now());
        EXPECT_EQ(store->customFoods().front()->lastDateUpdated.dateTime(), time.now());
        EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    }
}

// A number field whose text the device's notation cannot read says so and
// nothing is stored; the decimal comma is read where it is the separator.
TEST_F(CustomFoodsTest, ANumberTheDeviceCannotReadIsRefusedUnderItsField) {
    struct Case {
        const char *locale;
        const char *calories;
        const char *servingWeight;
        const char *caloriesMessage;
        const char *servingMessage;
        double storedCalories;  // per gram, when saved
    };
    const Case cases[] = {
        {"en_US", "245,5", "30", "Invalid number", "", 0},
        {"en_US", "lots", "30", "Invalid number", "", 0},
        {"en_US", "245.5", "30,5", "", "Invalid number", 0},
        {"en_US", "245.5", "30", "", "", 2.455},
        {"de_DE", "245,5", "30,5", "", "", 2.455},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.calories + " " + c.servingWeight);
        DeviceLocaleScope device{QString::fromUtf8(c.locale)};
        store->reset();
        auto f = form();
        f->nameEdited(QStringLiteral("Oat bar"));
        typeInto(f->nutrientRow(Nutrient::energy), QString::fromUtf8(c.calories));
        f->addServing();
        const int rowId = f->servingRows()->data(f->servingRows()->index(0), ServingRowsModel::RowIdRole).toInt();
        f->servingWeightEdited(rowId, QString::fromUtf8(c.servingWeight));
        const bool valid = QByteArray(c.caloriesMessage).isEmpty() && QByteArray(c.servingMessage).isEmpty();
        EXPECT_EQ(f->submitForm(), valid);
        EXPECT_EQ(f->nutrientRow(Nutrient::energy)->error(), QString::fromUtf8(c.caloriesMessage));
        EXPECT_EQ(f->nutrientRow(Nutrient::protein)->error(), QString()) << "an empty field is 0, not an error";
        EXPECT_EQ(f->servingRows()->data(f->servingRows()->index(0), ServingRowsModel::WeightErrorRole).toString(),
                  QString::fromUtf8(c.servingMessage));
        ASSERT_EQ(store->customFoods().size(), valid ? 1u : 0u);
        if (valid) {
            EXPECT_NEAR(store->customFoods().front()->caloriesPerGram, c.storedCalories, 1e-9);
        }
    }
    // Corrected, the message goes at the next Save.
    store->reset();
    auto f = form();
    f->nameEdited(QStringLiteral("Oat bar"));
    QSignalSpy errorChanged(f->nutrientRow(Nutrient::energy), &NutrientInputRowModel::errorChanged);
    typeInto(f->nutrientRow(Nutrient::energy), QStringLiteral("245,5"));
    EXPECT_FALSE(f->submitForm());
    typeInto(f->nutrientRow(Nutrient::energy), QStringLiteral("245"));
    EXPECT_TRUE(f->submitForm());
    EXPECT_EQ(f->nutrientRow(Nutrient::energy)->error(), QString());
    EXPECT_EQ(errorChanged.count(), 2);
}

TEST_F(CustomFoodsTest, EditingShowsTheFoodsValuesAndClearedCaloriesStoreZeroInBothPlaces) {
    FoodPtr original = shake();
    store->saveCustomFood(original);
    auto f = form(original);
    EXPECT_EQ(f->title(), QStringLiteral("Edit Custom Food"));
    EXPECT_TRUE(f->showsDelete());
    EXPECT_EQ(f->nameController()->text(), QStringLiteral("Shake"));
    EXPECT_EQ(f->weightController()->text(), QStringLiteral("250"));
    EXPECT_EQ(f->nutrientRow(Nutrient::energy)->controller()->text(), QStringLiteral("300"));
    EXPECT_EQ(f->nutrientRow(Nutrient::protein)->controller()->text(), QStringLiteral("50"));
    EXPECT_EQ(f->nutrientRow(Nutrient::carbohydrate)->controller()->text(), QString()) << "0 shows empty";
    EXPECT_EQ(f->servingSizeHeading(), QStringLiteral("Serving Size (ml)"));

    typeInto(f->nutrientRow(Nutrient::energy), QString());
    f->nameEdited(QStringLiteral("Shake 2"));
    ASSERT_TRUE(f->submitForm());
    EXPECT_EQ(original->name, QStringLiteral("Shake")) << "the food given stays as it was";
    FoodPtr saved = stored(QStringLiteral("shake"));
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(saved, original) << "a new food replaces the old one";
    EXPECT_EQ(store->customFoods().size(), 1u);
    EXPECT_DOUBLE_EQ(saved->caloriesPerGram, 0);
    EXPECT_DOUBLE_EQ(saved->nutrientsPerGram.calories().value_or(-1), 0);
    EXPECT_DOUBLE_EQ(saved->nutrientsPerGram.protein().value_or(0), 0.2);
    ASSERT_TRUE(saved->customDefaultServing);
    EXPECT_EQ(*saved->customDefaultServing, (Serving{QStringLiteral("ml"), 250})) << "unit and weight kept";
}

TEST_F(CustomFoodsTest, ServingsAreAddedRemovedAndStoredInFormOrder) {
    auto f = form(shake());
    QAbstractItemModelTester tester(f->servingRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    f->addServing();
    f->addServing();
    ASSERT_EQ(f->servingRows()->rowCount(), 3);
    const int second = f->servingRows()->data(f->servingRows()->index(1), ServingRowsModel::RowIdRole).toInt();
    const int third = f->servingRows()->data(f->servingRows()->index(2), ServingRowsModel::RowIdRole).toInt();
    f->servingLabelEdited(second, QStringLiteral("bowl"));
    f->servingWeightEdited(second, QStringLiteral("x"));
    f->removeServing(third);
    f->servingWeightEdited(
        f->servingRows()->data(f->servingRows()->index(0), ServingRowsModel::RowIdRole).toInt(), QStringLiteral("35"));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 3);
    EXPECT_FALSE(f->submitForm()) << "a weight that is no number";
    EXPECT_EQ(f->servingRows()->data(f->servingRows()->index(1), ServingRowsModel::WeightErrorRole).toString(),
              QStringLiteral("Invalid number"));
    f->servingWeightEdited(second, QStringLiteral("0"));
    ASSERT_TRUE(f->submitForm());
    const FoodPtr saved = stored(QStringLiteral("shake"));
    EXPECT_EQ(saved->servings, (std::vector<Serving>{{QStringLiteral("scoop"), 35}, {QStringLiteral("bowl"), 0}}));

    // An untouched added serving passes and stores "" and 0; an emptied weight fails.
    auto g = form();
    g->nameEdited(QStringLiteral("Rice"));
    g->addServing();
    EXPECT_EQ(g->servingRows()->data(g->servingRows()->index(0), ServingRowsModel::WeightTextRole).toString(), QStringLiteral("0"));
    const int row = g->servingRows()->data(g->servingRows()->index(0), ServingRowsModel::RowIdRole).toInt();
    g->servingWeightEdited(row, QString());
    EXPECT_FALSE(g->submitForm());
    EXPECT_EQ(g->servingRows()->data(g->servingRows()->index(0), ServingRowsModel::WeightErrorRole).toString(),
              QStringLiteral("Please enter a value"));
    g->servingWeightEdited(row, QStringLiteral("0"));
    ASSERT_TRUE(g->submitForm());
    EXPECT_EQ(store->customFoods().back()->servings, (std::vector<Serving>{{QString(), 0}}));
}

TEST_F(CustomFoodsTest, ThePickerChangesTheButtonAndTheHeadingsAtOnce) {
    auto f = form(shake());
    EXPECT_EQ(f->unitPickerStartRow(), 1) << "ml";
    f->openUnitPicker();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].toString().endsWith(QStringLiteral("ServingUnitPickerSheet.qml")));
    QSignalSpy label(f.get(), &AddCustomFoodCubit::unitLabelChanged);
    f->unitPicked(3);
    EXPECT_EQ(label.count(), 1);
    EXPECT_EQ(f->unitLabel(), QStringLiteral("lb"));
    EXPECT_EQ(f->servingRows()->data(f->servingRows()->index(0), ServingRowsModel::HeadingRole).toString(),
              QStringLiteral("Serving Size (lb)"));

    // A label that is none of the five starts the wheel at the first row.
    FoodPtr other = shake();
    other->customDefaultServing = Serving{QStringLiteral("Stück"), 1};
    EXPECT_EQ(form(other)->unitPickerStartRow(), 0);
    other->customDefaultServing.reset();
    auto older = form(other);
    EXPECT_EQ(older->unitLabel(), QStringLiteral("g")) << "a food without a default serving";
    EXPECT_EQ(older->weightController()->text(), QStringLiteral("100"));
}

TEST_F(CustomFoodsTest, ALanguageWithAnotherGramsSymbolStoresThatSymbol) {
    AppLocaleScope language{QStringLiteral("ru")};
    const QString grams = Translations().gramsSymbol();
    ASSERT_NE(grams, QStringLiteral("g"));
    auto f = form();
    f->nameEdited(QStringLiteral("Каша"));
    ASSERT_TRUE(f->submitForm());
    EXPECT_EQ(store->customFoods().front()->customDefaultServing->label, grams);
}

TEST_F(CustomFoodsTest, TheListShowsTheNewestFirstAndFollowsEditsAndDeletes) {
    auto l = list();
    QAbstractItemModelTester tester(l->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(l->showsPlaceholder());
    EXPECT_EQ(l->emptyText(), QStringLiteral("You have no custom foods yet!"));

    for (const char *name : {"Oats", "Soup", "Tea"}) {
        time.advance(1min);
        auto f = form();
        f->nameEdited(QString::fromUtf8(name));
        ASSERT_TRUE(f->submitForm());
    }
    EXPECT_FALSE(l->showsPlaceholder());
    EXPECT_EQ(listNames(*l), (QStringList{QStringLiteral("Tea"), QStringLiteral("Soup"), QStringLiteral("Oats")}));

    // Editing keeps the id, replaces the food and moves it to the top.
    FoodPtr oats = store->customFoods().back();
    const QString id = oats->foodId;
    time.advance(1min);
    auto edit = form(oats);
    edit->nameEdited(QStringLiteral("Oats 2"));
    ASSERT_TRUE(edit->submitForm());
    EXPECT_EQ(listNames(*l), (QStringList{QStringLiteral("Oats 2"), QStringLiteral("Tea"), QStringLiteral("Soup")}));
    EXPECT_EQ(store->customFoods().front()->foodId, id);
    EXPECT_EQ(store->customFoods().size(), 3u);

    // Delete from the form: the dialog, the food gone, the form and detail popped.
    auto del = form(store->customFoods().front());
    dialogs.answer = QStringLiteral("cancel");
    del->deleteTapped();
    EXPECT_EQ(poppedTwo, 0);
    EXPECT_EQ(store->customFoods().size(), 3u);
    dialogs.answer = QStringLiteral("delete");
    del->deleteTapped();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].message, QStringLiteral("Are you sure you want to delete this custom food?"));
    EXPECT_EQ(poppedTwo, 1);
    EXPECT_EQ(listNames(*l), (QStringList{QStringLiteral("Tea"), QStringLiteral("Soup")}));
}

TEST_F(CustomFoodsTest, EditingFromTheDetailTwiceKeepsTheStoredServingsAndTheDetailLogsTheNewValues) {
    FoodPtr food = shake();
    store->saveCustomFood(food);
    NutritionDayLogItemPtr day = logDay(berlinClock(2024, 3, 7, 9), {300});
    MealLogItemPtr meal = day->breakfast;
    int edits = 0;
    NutritionDetailCubit::Navigator nav{.pop = [](QVariant) {}, .popUntilRoot = [] {}};
    nav.editCustomFood = [&](FoodPtr given) -> QCoro::Task<void> {
        auto f = form(std::move(given));
        ++edits;
        typeInto(f->nutrientRow(Nutrient::energy), QString::number(100 * edits));
        EXPECT_TRUE(f->submitForm());
        co_return;
    };
    NutritionDetailCubit detail({.nutrition = *store, .haptics = haptics, .dialogs = nullptr, .navigator = nav}, food, meal,
                                day, nullptr, false);
    detail.editFoodTapped();
    detail.editFoodTapped();
    ASSERT_EQ(edits, 2);
    EXPECT_EQ(stored(QStringLiteral("shake"))->servings, (std::vector<Serving>{{QStringLiteral("scoop"), 30}}))
        << "the detail's display-only default serving is never stored";
    detail.save();
    const auto entry = std::dynamic_pointer_cast<LoggedFood>(meal->foodLogs.back());
    ASSERT_NE(entry, nullptr);
    EXPECT_DOUBLE_EQ(entry->food->caloriesPerGram, 200.0 / 250);
}
