// The embedded "foodSearchFlow" over the shipped food table: the request it
// reads, the foods it finds and their order, its paging, and the table's
// own consistency.

#include "domain/nutrition/food.h"
#include "services/food_search/embedded_cloud_functions.h"
#include "services/food_search/food_search_table.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

#include <QSet>

#include <atomic>
#include <cmath>

namespace korvella::test {
namespace {

using namespace std::chrono_literals;

Json request(Json input) { return Json::object({{"inputData", std::move(input)}}); }

Json search(EmbeddedCloudFunctions &functions, Json input) {
    return awaitTask(functions.call(EmbeddedCloudFunctions::foodSearchFlow, request(std::move(input)), 25s));
}

QStringList namesOf(const Json &answer) {
    QStringList names;
    for (const Json &food : answer) names << QString::fromStdString(food.at("name").get<std::string>());
    return names;
}

class FoodSearchFlowTest : public ::testing::Test {
protected:
    QStringList find(const char *query, const char *language = "en", int limit = 50) {
        return namesOf(search(functions, {{"query", query}, {"limit", limit}, {"language_code", language}}));
    }
    EmbeddedCloudFunctions functions;
};

TEST(SearchTextTest, FoldsCaseDropsDiacriticsAndTurnsPunctuationIntoBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"Crème Fraîche", "creme fraiche"},
        {"  Shepherd's   pie ", "shepherd s pie"},
        {"ÄPFEL", "apfel"},
        {"Straße", "strasse"},
        {"50% fat_free", "50 fat free"},
        {"%", ""},
        {"__", ""},
        {"Œuf", "œuf"},
    };
    for (const auto &[text, expected] : cases) EXPECT_EQ(searchTextOf(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
}

TEST_F(FoodSearchFlowTest, EveryQueryWordStartsAWordOfTheName) {
    const QStringList apple = find("apple");
    EXPECT_TRUE(apple.contains("Apple"));
    EXPECT_TRUE(apple.contains("Apple juice"));
    EXPECT_TRUE(apple.contains("Green apple"));
    EXPECT_FALSE(apple.contains("Pineapple"));
    EXPECT_FALSE(apple.contains("Pineapple juice"));
    // The exact name first, then the names that start with the query.
    ASSERT_GE(apple.size(), 3);
    EXPECT_EQ(apple[0], "Apple");
    EXPECT_TRUE(apple[1].startsWith("Apple")) << apple.join(", ").toStdString();

    // Either word order finds the same foods (the order of the list follows
    // which names start with the query).
    const auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    const QStringList grilled = find("grilled chicken");
    EXPECT_EQ(sorted(grilled), sorted(find("chicken grilled")));
    EXPECT_EQ(grilled, find("GRILLED   Chicken!"));
    EXPECT_EQ(grilled.value(0), "Grilled chicken salad");
    EXPECT_TRUE(grilled.contains("Chicken breast, grilled"));
    EXPECT_TRUE(grilled.contains("Grilled chicken salad"));
    EXPECT_FALSE(grilled.contains("Chicken breast, raw"));

    const QStringList creme = find("Crème");
    EXPECT_FALSE(creme.isEmpty());
    EXPECT_EQ(creme, find("creme"));
    EXPECT_TRUE(creme.contains(QString::fromUtf8("Crème fraîche")));

    EXPECT_TRUE(find("zzzz").isEmpty());
}

TEST_F(FoodSearchFlowTest, PercentAndUnderscoreAreNeverWildcards) {
    for (const char *query : {"%", "_", "%%", "_%_", "  "}) EXPECT_TRUE(find(query).isEmpty()) << query;
    // Between letters they only part words.
    EXPECT_EQ(find("apple%"), find("apple"));
    EXPECT_EQ(find("app_le"), find("app le"));
    EXPECT_TRUE(find("app_le").isEmpty());
}

TEST_F(FoodSearchFlowTest, TheLimitIsClampedAndDefaultsToTen) {
    const std::pair<Json, std::size_t> cases[] = {{0, 1}, {3, 3}, {80, 50}, {-5, 1}, {"7", 10}, {nullptr, 10}, {2.9, 2}};
    for (const auto &[limit, size] : cases) {
        Json input = {{"query", "c"}};  // more than 50 foods
        if (!limit.is_null()) input["limit"] = limit;
        EXPECT_EQ(search(functions, input).size(), size) << limit.dump();
    }
}

TEST_F(FoodSearchFlowTest, PreviousNamesPageAsThePageNumberDoes) {
    const QStringList page0 = namesOf(search(functions, {{"query", "chicken"}, {"limit", 3}}));
    const QStringList page1 = namesOf(search(functions, {{"query", "chicken"}, {"limit", 3}, {"page", 1}}));
    ASSERT_EQ(page0.size(), 3);
    ASSERT_EQ(page1.size(), 3);
    EXPECT_TRUE(QSet<QString>(page0.begin(), page0.end()).intersect(QSet<QString>(page1.begin(), page1.end())).isEmpty());
    // Page 0 with no previous names; page 1 from page 0's names (the page
    // number then counts for nothing).
    EXPECT_EQ(namesOf(search(functions, {{"query", "chicken"}, {"limit", 3}, {"previousResults", Json::array()}})), page0);
    Json previous = Json::array();
    for (const QString &name : page0) previous.push_back(name.toStdString());
    previous.push_back(42);  // not a text: ignored
    EXPECT_EQ(namesOf(search(functions, {{"query", "chicken"}, {"limit", 3}, {"page", 1}, {"previousResults", previous}})),
              page1);
    EXPECT_EQ(namesOf(search(functions, {{"query", "chicken"}, {"limit", 3}, {"page", 0}, {"previousResults", previous}})),
              page1);
    // Far past the end: nothing.
    EXPECT_TRUE(search(functions, {{"query", "chicken"}, {"page", 1000}}).empty());
}

TEST_F(FoodSearchFlowTest, NamesInTheRequestedLanguageFallBackToEnglish) {
    // A German name is found and shown; an English query finds it too and
    // shows it in German; a food without a German name shows its English one.
    EXPECT_EQ(find("Apfel", "de").value(0), QStringLiteral("Apfel"));
    EXPECT_TRUE(find("apple", "de").contains(QStringLiteral("Apfel")));
    EXPECT_FALSE(find("apple", "de").contains(QStringLiteral("Apple")));
    EXPECT_EQ(find("papaya", "de"), QStringList{"Papaya"});
    EXPECT_EQ(find("Apfel", "de_AT").value(0), QStringLiteral("Apfel"));
    // In English, the German name is not searched.
    EXPECT_TRUE(find("Apfel", "en").isEmpty());
    // French, with its diacritics folded.
    EXPECT_TRUE(find("peche", "fr").contains(QString::fromUtf8("Pêche")));
}

TEST_F(FoodSearchFlowTest, MalformedRequestsFailAsInvalidArguments) {
    const Json cases[] = {
        Json(),
        Json::object(),
        Json::object({{"inputData", "apple"}}),
        request({{"limit", 3}}),
        request({{"query", 5}}),
        request({{"query", std::string(101, 'a')}}),
    };
    for (const Json &data : cases) {
        try {
            awaitTask(functions.call(EmbeddedCloudFunctions::foodSearchFlow, data, 25s));
            ADD_FAILURE() << data.dump();
        } catch (const FunctionsError &e) {
            EXPECT_EQ(e.code(), "invalid-argument") << data.dump();
        }
    }
    // Trimmed first: 100 characters between blanks are allowed.
    EXPECT_NO_THROW(search(functions, {{"query", "  " + std::string(100, 'a') + "  "}}));
}

TEST_F(FoodSearchFlowTest, AnswersReadBackAsFoodsWithTheTablesAmounts) {
    const Json answer = search(functions, {{"query", "Apple"}, {"limit", 1}});
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].at("isCustomFood"), false);
    const FoodPtr food = Food::fromKorvellaDictionary(answer[0]);
    EXPECT_EQ(food->name, "Apple");
    EXPECT_DOUBLE_EQ(food->caloriesPerGram, 0.52);
    EXPECT_DOUBLE_EQ(*food->nutrientsPerGram.carbs(), 0.138);
    EXPECT_DOUBLE_EQ(*food->nutrientsPerGram.protein(), 0.003);
    EXPECT_DOUBLE_EQ(*food->nutrientsPerGram.fat(), 0.002);
    const std::vector<Serving> units = Food::unitServings();
    ASSERT_EQ(food->servings.size(), 2 + units.size());
    EXPECT_EQ(food->servings[0], (Serving{"medium apple", 182}));
    EXPECT_EQ(food->servings[1], (Serving{"cup, sliced", 109}));
    EXPECT_TRUE(std::equal(units.begin(), units.end(), food->servings.begin() + 2));
}

TEST_F(FoodSearchFlowTest, EveryOtherFunctionIsUnavailable) {
    for (const char *name : {"generateWorkoutPlan", "foodsearchflow", "", "foodSearchFlow2"}) {
        try {
            awaitTask(functions.call(QString::fromLatin1(name), request({{"query", "apple"}}), 25s));
            ADD_FAILURE() << name;
        } catch (const FunctionsError &e) {
            EXPECT_EQ(e.code(), "unavailable");
            EXPECT_EQ(e.message(), "Cloud functions are not configured on this device.");
        }
    }
}

TEST(EmbeddedCloudFunctionsTest, TheTableIsReadOnceForCallsThatWaitTogether) {
    std::atomic<int> reads = 0;
    EmbeddedCloudFunctions functions([&reads] {
        ++reads;
        return FoodSearchTable::fromJson(Json::parse(R"({"version": 2, "foods": [
            {"id": "a", "names": {"en": "Oat 100%"}, "per_100g": {"kcal": 1, "carbohydrate": 0, "protein": 0, "fat": 0},
             "servings": [{"label": "cup", "grams": 10}]}]})"));
    });
    auto both = [&]() -> QCoro::Task<std::pair<Json, Json>> {
        QCoro::Task<Json> first = functions.call(EmbeddedCloudFunctions::foodSearchFlow, request({{"query", "oat"}}), 1s);
        QCoro::Task<Json> second = functions.call(EmbeddedCloudFunctions::foodSearchFlow, request({{"query", "100"}}), 1s);
        Json a = co_await std::move(first);
        Json b = co_await std::move(second);
        co_return std::pair{a, b};
    };
    const auto [a, b] = awaitTask(both);
    EXPECT_EQ(namesOf(a), QStringList{"Oat 100%"});
    EXPECT_EQ(namesOf(b), QStringList{"Oat 100%"});
    EXPECT_EQ(reads.load(), 1);
}

TEST(EmbeddedCloudFunctionsTest, ATableThatCannotBeReadFailsAsInternal) {
    EmbeddedCloudFunctions functions([]() -> FoodSearchTable {
        return FoodSearchTable::fromJson(Json::parse(R"({"version": 1, "foods": [{"id": "x"}]})"));
    });
    try {
        awaitTask(functions.call(EmbeddedCloudFunctions::foodSearchFlow, request({{"query", "oat"}}), 1s));
        ADD_FAILURE();
    } catch (const FunctionsError &e) {
        EXPECT_EQ(e.code(), "internal");
    }
}

// The shipped table's own consistency.
TEST(ShippedFoodTableTest, HoldsAbout350ConsistentGenericFoods) {
    const FoodSearchTable table = FoodSearchTable::shipped();
    EXPECT_GE(table.version(), 1);
    const auto &foods = table.entries();
    EXPECT_GE(foods.size(), 300u);
    EXPECT_LE(foods.size(), 400u);
    QSet<QString> names;
    QSet<QString> ids;
    for (const auto &food : foods) {
        const std::string what = food.englishName.toStdString();
        EXPECT_FALSE(names.contains(searchTextOf(food.englishName))) << what;
        names.insert(searchTextOf(food.englishName));
        EXPECT_FALSE(ids.contains(food.id)) << what;
        ids.insert(food.id);
        for (double v : {food.kcal, food.carbohydrate, food.protein, food.fat}) {
            EXPECT_TRUE(std::isfinite(v) && v >= 0) << what;
        }
        EXPECT_LE(food.carbohydrate + food.protein + food.fat, 100.0) << what;
        const double atwater = 4 * food.carbohydrate + 4 * food.protein + 9 * food.fat;
        const bool explained = food.energyNote == "alcohol" || food.energyNote == "fibre" ||
                               food.energyNote == "sugar alcohols";
        if (!explained) {
            EXPECT_LE(std::abs(food.kcal - atwater), std::max(15.0, 0.15 * atwater))
                << what << ": " << food.kcal << " kcal against " << atwater;
        } else {
            // A reason is given only where the sum is off.
            EXPECT_GT(std::abs(food.kcal - atwater), std::max(15.0, 0.15 * atwater)) << what;
        }
        EXPECT_FALSE(food.servings.empty()) << what;
        EXPECT_LE(food.servings.size(), 4u) << what;
        for (const auto &serving : food.servings) {
            EXPECT_GT(serving.grams, 0) << what;
            EXPECT_FALSE(serving.label.isEmpty()) << what;
        }
    }
}

}  // namespace
}  // namespace korvella::test
