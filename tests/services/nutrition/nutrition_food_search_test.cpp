// The nutrition service's food search: the "foodSearchFlow" request, its
// two time limits and log texts, the English first-page fallback on the
// outside food database, and the reading of the answer.

#include "core/korvella_logger.h"
#include "services/nutrition/food_database_client.h"
#include "services/nutrition/food_search_fakes.h"
#include "services/nutrition/nutrition_store_fixture.h"

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

using namespace std::chrono_literals;
using FoodList = NutritionServiceProtocol::FoodList;

Json foodMap(const char *name, double kcal = 100) {
    return Json::object({{"name", name},
                         {"nutrition_per_hundred_grams", Json::object({{"calories", kcal}})},
                         {"servings", Json::array({Json::object({{"name", "cup"}, {"grams", 50}})})},
                         {"isCustomFood", false}});
}

QStringList namesOf(const FoodList &foods) {
    QStringList names;
    for (const auto &food : foods) names << food->name;
    return names;
}

class FoodSearchServiceTest : public NutritionStoreTest {
protected:
    void SetUp() override {
        NutritionStoreTest::SetUp();
        KorvellaLogger::setSink([this](const LogEntry &entry) { logs << entry.message; });
    }
    void TearDown() override {
        KorvellaLogger::setSink(nullptr);
        NutritionStoreTest::TearDown();
    }
    void startSearch(FoodDatabaseOptions database = {}, bool withFunctions = true) {
        store.reset();
        makeUserService();
        NutritionService::Options options;
        options.clock = &time;
        options.scheduler = &time;
        options.exportRecords = local.get();
        if (withFunctions) options.cloudFunctions = [this]() -> CloudFunctions * { return &functions; };
        options.foodDatabase = std::move(database);
        store = std::make_unique<NutritionService>(*dataService, *userService, options);
    }
    FoodDatabaseOptions databaseAt(const QString &host) {
        return FoodDatabaseOptions{host, QStringLiteral("0a1b2c3d"), QStringLiteral("0123456789abcdef0123456789abcdef")};
    }
    std::shared_ptr<Outcome<FoodList>> search(const char *language, int page, QString query = QStringLiteral("apple")) {
        return startTask(store->searchAIFoods(QStringLiteral("US"), QString::fromLatin1(language), page,
                                              QStringList{}, std::move(query)));
    }
    // The code of the failure the search ended with ("" when none).
    static QString failureCode(const Outcome<FoodList> &outcome) {
        if (!outcome.error) return {};
        try {
            std::rethrow_exception(outcome.error);
        } catch (const FunctionsError &e) {
            return e.code();
        } catch (const TimeoutError &) {
            return QStringLiteral("timeout");
        } catch (const std::exception &e) {
            return QStringLiteral("other");
        }
    }
    bool logged(const QString &text) const {
        return std::any_of(logs.begin(), logs.end(), [&](const QString &line) { return line.contains(text); });
    }

    ScriptedFunctions functions;
    QStringList logs;
};

TEST_F(FoodSearchServiceTest, SendsTheRequestMapAndReadsTheFoodsOfTheAnswer) {
    startSearch();
    functions.answer = [](const Json &) {
        Json list = Json::array({foodMap("Apple", 52), 7, foodMap("Apple juice", 46)});
        Json refused = foodMap("Broken");
        refused["servings"] = Json::array({5});  // a serving that is not a map
        list.push_back(refused);
        return list;
    };
    const FoodList foods = awaitTask(store->searchAIFoods(QStringLiteral("US"), QStringLiteral("en"), 2,
                                                          QStringList{"Pear", "Plum"}, QStringLiteral("  apple ")));
    ASSERT_EQ(functions.calls.size(), 1u);
    const auto &call = functions.calls[0];
    EXPECT_EQ(call.name, "foodSearchFlow");
    EXPECT_EQ(call.timeout, 25s);
    EXPECT_EQ(call.data, Json::parse(R"({"inputData": {"country_code": "US", "language_code": "en", "query": "apple",
        "limit": 10, "page": 2, "previousResults": ["Pear", "Plum"]}})"));
    EXPECT_EQ(namesOf(foods), (QStringList{"Apple", "Apple juice"}));
    EXPECT_DOUBLE_EQ(foods[0]->caloriesPerGram, 0.52);
    EXPECT_TRUE(logged("a food of the answer was skipped"));
}

TEST_F(FoodSearchServiceTest, AnAnswerThatIsNotAListGivesNoFoods) {
    startSearch();
    for (const Json &data : {Json::object({{"foods", Json::array()}}), Json("apple"), Json(), Json(3)}) {
        functions.answer = [data](const Json &) { return data; };
        EXPECT_TRUE(awaitTask(store->searchAIFoods("US", "fr", 0, {}, "apple")).empty()) << data.dump();
    }
    EXPECT_TRUE(NutritionService::foodsOfSearchAnswer(Json::array({Json::array(), nullptr, "x"})).empty());
}

TEST_F(FoodSearchServiceTest, FailuresAreLoggedWithTheirOwnTextsAndPassedOnWithoutAFallback) {
    startSearch();
    struct Case {
        std::function<Json(const Json &)> answer;
        QString log;
        QString code;
    };
    const Case cases[] = {
        {[](const Json &) -> Json { throw FunctionsError("deadline-exceeded", "late"); },
         "foodSearchFlow timed out after 25s", "deadline-exceeded"},
        {[](const Json &) -> Json { throw FunctionsError("internal", "INTERNAL"); }, "foodSearchFlow failed: code=internal",
         "internal"},
        {[](const Json &) -> Json { throw std::runtime_error("boom"); }, "foodSearchFlow failed: type=std::runtime_error",
         "other"},
    };
    for (const Case &c : cases) {
        logs.clear();
        functions.answer = c.answer;
        const auto outcome = search("fr", 0);
        ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
        EXPECT_EQ(failureCode(*outcome), c.code);
        EXPECT_TRUE(logged("[NutritionService.searchAIFoods] " + c.log)) << logs.join("\n").toStdString();
        EXPECT_FALSE(logged("Falling back")) << c.log.toStdString();
    }
}

TEST_F(FoodSearchServiceTest, TheAnswerIsAwaitedAtMost27Seconds) {
    startSearch();
    functions.hang = true;
    const auto outcome = search("de", 0);
    time.advance(26'999ms);
    EXPECT_FALSE(outcome->done);
    time.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(failureCode(*outcome), "timeout");
    EXPECT_TRUE(logged("[NutritionService.searchAIFoods] foodSearchFlow timed out after 25s"));
}

TEST_F(FoodSearchServiceTest, OnlyEnglishFirstPagesFallBackOnTheFoodDatabase) {
    FoodDatabaseFake database;
    database.body = FoodDatabaseFake::hints(12);
    startSearch(databaseAt(database.host()));
    functions.answer = [](const Json &) -> Json { throw FunctionsError("unavailable", "down"); };
    struct Case {
        const char *language;
        int page;
        int foods;  // -1: the failure passes on
    };
    for (const Case c : {Case{"fr", 0, -1}, Case{"en", 1, -1}, Case{"en", 0, 10}, Case{"en_GB", 0, 10}}) {
        const int asked = int(database.paths.size());
        const auto outcome = search(c.language, c.page);
        ASSERT_TRUE(waitUntil([&] { return outcome->done; })) << c.language;
        if (c.foods < 0) {
            EXPECT_EQ(failureCode(*outcome), "unavailable") << c.language << c.page;
            EXPECT_EQ(int(database.paths.size()), asked) << c.language << c.page;
        } else {
            ASSERT_FALSE(outcome->error) << c.language;
            EXPECT_EQ(int(outcome->value->size()), c.foods);
            EXPECT_EQ(outcome->value->front()->name, "Food 1");
            EXPECT_DOUBLE_EQ(outcome->value->front()->caloriesPerGram, 2.5);
            EXPECT_EQ(int(database.paths.size()), asked + 1);
        }
    }
    EXPECT_TRUE(logged("Falling back to legacy food search"));
}

TEST_F(FoodSearchServiceTest, AnEmptyOrFailedFallbackPassesTheBackendsFailureOn) {
    FoodDatabaseFake database;
    startSearch(databaseAt(database.host()));
    functions.hang = true;
    // A time-out, then a food database answer of another status.
    database.status = 500;
    auto outcome = search("en", 0);
    time.advance(27s);
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(failureCode(*outcome), "timeout");
    EXPECT_EQ(database.paths.size(), 1u);
    // A time-out, then hits: at most 10 of them.
    database.status = 200;
    database.body = FoodDatabaseFake::hints(15);
    outcome = search("en", 0);
    time.advance(27s);
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    ASSERT_FALSE(outcome->error);
    EXPECT_EQ(outcome->value->size(), 10u);
}

TEST_F(FoodSearchServiceTest, TheFallbackGivesUpAfterTenSeconds) {
    SilentHost silent;
    startSearch(databaseAt(silent.host()));
    functions.answer = [](const Json &) -> Json { throw FunctionsError("internal", "INTERNAL"); };
    const auto outcome = search("en", 0);
    ASSERT_TRUE(waitUntil([&] { return silent.server.hasPendingConnections() || !silent.server.isListening(); }));
    time.advance(9'999ms);
    EXPECT_FALSE(outcome->done);
    time.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(failureCode(*outcome), "internal");
    EXPECT_TRUE(logged("legacy food search fallback failed"));
}

TEST_F(FoodSearchServiceTest, WithoutCallableFunctionsTheSearchIsUnavailable) {
    startSearch({}, false);
    const auto outcome = search("en", 0);
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(failureCode(*outcome), "unavailable");
}

}  // namespace
}  // namespace korvella::test
