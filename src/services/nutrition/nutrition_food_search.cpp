// The food search operations of the nutrition service: the app backend's
// "foodSearchFlow" and the outside food database it falls back on.

#include "core/async.h"
#include "core/korvella_logger.h"
#include "domain/nutrition/food.h"
#include "domain/record_reading.h"
#include "platform/cloud/cloud_functions.h"
#include "services/nutrition/nutrition_service.h"

#include <QPointer>

namespace korvella {

namespace {

void logSearch(const QString &text, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::warning) {
    KorvellaLogger::log(QStringLiteral("[NutritionService.searchAIFoods] ") + text, level);
}

// The log text of a failed "foodSearchFlow" call.
QString searchFailureText(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const TimeoutError &) {
        return QStringLiteral("foodSearchFlow timed out after 25s");
    } catch (const FunctionsError &e) {
        if (e.code() == QLatin1String("deadline-exceeded")) return QStringLiteral("foodSearchFlow timed out after 25s");
        return QStringLiteral("foodSearchFlow failed: code=") + e.code();
    } catch (...) {
        return QStringLiteral("foodSearchFlow failed: type=") + exceptionTypeName(error);
    }
}

}  // namespace

NutritionService::FoodList NutritionService::foodsOfSearchAnswer(const Json &data) {
    FoodList foods;
    if (!data.is_array()) return foods;
    for (const Json &element : data) {
        if (!element.is_object()) continue;
        try {
            foods.push_back(Food::fromKorvellaDictionary(element));
        } catch (const FormatError &e) {  // RecordReadError among them
            logSearch(QStringLiteral("a food of the answer was skipped: ") + QString::fromUtf8(e.what()));
        }
    }
    return foods;
}

Scheduler &NutritionService::searchScheduler() const {
    return options_.scheduler ? *options_.scheduler : appScheduler();
}

QCoro::Task<NutritionService::FoodList> NutritionService::searchAIFoods(QString countryCode, QString languageCode,
                                                                        int page, QStringList previousResultNames,
                                                                        QString query) {
    const QPointer<NutritionService> alive(this);
    Json previous = Json::array();
    for (const QString &name : previousResultNames) previous.push_back(name.toStdString());
    Json input = Json::object();
    input["country_code"] = countryCode.toStdString();
    input["language_code"] = languageCode.toStdString();
    input["query"] = query.trimmed().toStdString();
    input["limit"] = searchPageSize;
    input["page"] = page;
    input["previousResults"] = std::move(previous);
    Json request = Json::object();
    request["inputData"] = std::move(input);

    Scheduler &scheduler = searchScheduler();
    CloudFunctions *functions = options_.cloudFunctions ? options_.cloudFunctions() : nullptr;
    std::exception_ptr failure;
    Json answer;
    try {
        if (!functions) {
            throw FunctionsError(QStringLiteral("unavailable"),
                                 QStringLiteral("Cloud functions are not configured on this device."));
        }
        QCoro::Task<Json> call = functions->call(QStringLiteral("foodSearchFlow"), std::move(request), searchCallTimeout);
        answer = co_await withTimeout(std::move(call), searchWaitLimit, scheduler);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return foodsOfSearchAnswer(answer);

    logSearch(searchFailureText(failure));
    if (!alive) std::rethrow_exception(failure);
    QCoro::Task<FoodList> fallback = searchFoodsWithLegacyFallback(languageCode, page, query);
    FoodList foods = co_await std::move(fallback);
    if (!foods.empty()) co_return foods;
    std::rethrow_exception(failure);
}

QCoro::Task<NutritionService::FoodList> NutritionService::searchFoodsWithLegacyFallback(QString languageCode, int page,
                                                                                        QString query) {
    if (!languageCode.toLower().contains(QLatin1String("en")) || page != 0) co_return FoodList();
    KorvellaLogger::log(QStringLiteral("[NutritionService.searchFoodsWithLegacyFallback] Falling back to legacy food search"),
                        EKorvellaLoggerLevels::info);
    Scheduler &scheduler = searchScheduler();
    FoodList foods;
    try {
        QCoro::Task<FoodList> search = searchFoods(languageCode, query);
        foods = co_await withTimeout(std::move(search), legacySearchLimit, scheduler);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[NutritionService.searchFoodsWithLegacyFallback] legacy food search fallback "
                                           "failed: ") +
                                exceptionTypeName(std::current_exception()),
                            EKorvellaLoggerLevels::warning);
        co_return FoodList();
    }
    if (foods.size() > std::size_t(searchPageSize)) foods.resize(std::size_t(searchPageSize));
    co_return foods;
}

QCoro::Task<NutritionService::FoodList> NutritionService::searchFoods(QString languageCode, QString query) {
    if (!languageCode.contains(QLatin1String("en"))) co_return FoodList();
    if (!foodDatabase_) foodDatabase_ = std::make_unique<FoodDatabaseClient>(options_.foodDatabase);
    QCoro::Task<FoodList> search = foodDatabase_->search(query);
    co_return co_await std::move(search);
}

}  // namespace korvella
