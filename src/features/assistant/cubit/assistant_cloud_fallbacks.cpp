// The coach's second route when a chat turn fails on the network, the
// sign-in or a time-out: the backend's food description and plain-question
// functions, and the user profile the latter reads.

#include "features/assistant/cubit/assistant_cubit.h"

#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/clock.h"
#include "core/fixed_text.h"
#include "core/korvella_logger.h"
#include "core/locale_helpers.h"
#include "core/real_text.h"
#include "features/assistant/domain/food_scan_parsing.h"
#include "features/assistant/domain/gemini/gemini_response.h"
#include "l10n/translations.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/crash_reporter.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <cmath>
#include <typeinfo>

namespace korvella {

namespace assistant_fallback_detail {

QString thrownText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

QString thrownTypeName(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromLatin1(typeid(e).name());
    } catch (...) {
    }
    return QStringLiteral("unknown");
}

void fallbackLog(const QString &line) {
    KorvellaLogger::log(QStringLiteral("[AssistantCubit] ") + line, EKorvellaLoggerLevels::verbose);
}

// The failures a second route may survive.
bool recoverable(const GeminiFailureClassification &c) {
    return c.code == QLatin1String("AI_NETWORK_003") || c.code == QLatin1String("AI_AUTH_001") ||
           c.code == QLatin1String("AI_TIMEOUT_004");
}

// The value of a measurement of the given kind in centimetres or kilograms.
std::optional<double> metricOf(const TrackedValuePtr &value, UnitType kind) {
    if (!value || !value->measurement || value->measurement->unit().type() != kind) return std::nullopt;
    return value->returnValue(UnitSystem::metric);
}

}  // namespace assistant_fallback_detail

using namespace assistant_fallback_detail;

QCoro::Task<AssistantCubit::FunctionOutcome> AssistantCubit::callFunction(CloudFunctions *functions, QString name,
                                                                          Json data, std::chrono::milliseconds limit) {
    FunctionOutcome out;
    try {
        if (!functions) throw FunctionsError(QStringLiteral("unavailable"), QStringLiteral("no functions host is set"));
        out.result = co_await functions->call(name, std::move(data), limit);
    } catch (...) {
        out.error = std::current_exception();
    }
    co_return out;
}

Json AssistantCubit::callableDataAsMap(const Json &data) {
    // Keys are always texts in our map type: the copy keeps them as they are.
    return data.is_object() ? data : Json::object();
}

Json AssistantCubit::currentUserInformationDictionary() const {
    Json map = Json::object();
    const auto put = [&map](const char *key, const QString &value) { map[key] = value.toStdString(); };
    put("language_code", returnCurrentBaseLocale());
    put("country_code", returnCurrentCountryCode());
    const auto user = s_.tools.users ? s_.tools.users->currentUser() : nullptr;
    if (!user) return map;
    if (user->accountDetails && user->accountDetails->firstName) put("name", *user->accountDetails->firstName);
    if (const UserBodyMetrics *m = user->bodyMetrics.get()) {
        put("activity_level", storedName(m->activityLevel));
        if (m->birthDate.isValid()) put("birth_date", isoLocalDateTime(m->birthDate));
        put("body_type", storedName(m->bodyType));
        put("experience_level", storedName(m->experienceLevel));
        put("gender", storedName(m->gender));
        put("goal", storedName(m->goal));
        if (const auto v = metricOf(m->height, UnitType::length)) put("height", realText(*v));
        if (const auto v = metricOf(m->weight, UnitType::mass)) put("weight", realText(*v));
        if (const auto v = metricOf(m->targetWeight, UnitType::mass)) put("target_weight", realText(*v));
    }
    QString equipment;
    try {
        const auto plan = s_.tools.plans ? s_.tools.plans->workoutPlan() : nullptr;
        const QString profileId = plan ? plan->equipmentProfileId : QStringLiteral("all_equipment");
        UserEquipmentProfileServiceProtocol *profiles = s_.tools.equipmentProfiles ? s_.tools.equipmentProfiles() : nullptr;
        if (!profiles) throw std::runtime_error("the equipment profile service is not available");
        const auto profile = profiles->returnEquipmentProfile(profileId);
        if (!profile) throw std::runtime_error("no equipment profile");
        if (profile->bodyweightOnly) {
            equipment = QStringLiteral("bodyweight_only");
        } else if (profile->availableEquipment) {
            QStringList ids;
            for (const auto &piece : *profile->availableEquipment) {
                if (piece && piece->equipmentId && !piece->equipmentId->trimmed().isEmpty()) ids << *piece->equipmentId;
            }
            equipment = ids.join(QLatin1Char(','));
        }
    } catch (...) {
        equipment = QStringLiteral("bodyweight");
    }
    if (!equipment.isEmpty()) put("available_equipment", equipment);
    QStringList injuries;
    if (user->bodyMetrics) {
        for (const SplitCategory c : user->bodyMetrics->injuries) injuries << storedName(c);
    }
    put("injuries", injuries.join(QLatin1Char(',')));
    const bool imperial = user->unitSystem() == UnitSystem::imperial;
    put("weight_unit", imperial ? QStringLiteral("lb") : QStringLiteral("kg"));
    put("distance_unit", imperial ? QStringLiteral("mi") : QStringLiteral("km"));
    return map;
}

void AssistantCubit::logRecovered(const GeminiFailureClassification &c, std::exception_ptr error, const char *surface,
                                  const char *recovered) {
    if (!s_.analytics) return;
    try {
        Json parameters = Json::object();
        parameters["code"] = c.code.toStdString();
        parameters["runtime_type"] = thrownTypeName(error).toStdString();
        parameters["surface"] = surface;
        parameters["recovered"] = recovered;
        s_.analytics->logCustomEventWithParameters(KVAnalyticsEvent::ai_assistant_error, parameters);
    } catch (...) {
        // A failure of the logging is ignored.
    }
}

void AssistantCubit::recordFallbackFailure(const QString &line, const QString &reason, std::exception_ptr error) {
    fallbackLog(line + thrownText(error));
    if (!s_.crashReporter) return;
    s_.crashReporter->recordError(CrashReporterProtocol::Report{
        .exception = thrownText(error), .stackTrace = {}, .fatal = false, .reason = reason, .information = {}});
}

std::optional<Json> AssistantCubit::foodDescriptionFallbackRequest(const GeminiFailureClassification &c,
                                                                   const AssistantStreamAnswerPtr &bubble,
                                                                   const TurnFacts &facts) {
    const auto *target =
        supplementaryValue<std::shared_ptr<MealLogItem>>(state().supplementaryData, QStringLiteral("targetMeal"));
    if (!recoverable(c)) return std::nullopt;
    if (!bubble || facts.voice || facts.image || !facts.mealContext || !target || !*target ||
        (*target)->type == MealType::water) {
        return std::nullopt;
    }
    if (facts.foodLogged) {
        // The foods of the failed send are in the day log already: asking
        // again would log them twice.
        fallbackLog(QStringLiteral("foodDescriptionFlow fallback skipped: log_food already ran in the failed send."));
        return std::nullopt;
    }
    fallbackLog(QStringLiteral("Gemini direct path failed (") + c.code +
                QStringLiteral("); trying foodDescriptionFlow fallback."));
    Json input = Json::object();
    input["description"] = facts.text.toStdString();
    input["country_code"] = returnCurrentCountryCode().toStdString();
    input["language_code"] = returnCurrentBaseLocale().toStdString();
    Json request = Json::object();
    request["inputData"] = std::move(input);
    return request;
}

bool AssistantCubit::finishFoodDescriptionFallback(const GeminiFailureClassification &c,
                                                   const AssistantStreamAnswerPtr &bubble, const QString &userText,
                                                   std::exception_ptr error, const FunctionOutcome &outcome) {
    try {
        if (outcome.error) std::rethrow_exception(outcome.error);
        const auto foods = scannedFoodsFromFoodDescriptionData(callableDataAsMap(outcome.result));
        if (foods.empty() || isClosed()) return false;
        // The target meal as it is now: the turn's own opening data.
        const auto *targetSlot =
            supplementaryValue<std::shared_ptr<MealLogItem>>(state().supplementaryData, QStringLiteral("targetMeal"));
        if (!targetSlot || !*targetSlot) return false;
        const MealType type = (*targetSlot)->type;
        const auto *daySlot = supplementaryValue<std::shared_ptr<NutritionDayLogItem>>(
            state().supplementaryData, QStringLiteral("nutritionDayLogItem"));
        std::shared_ptr<NutritionDayLogItem> day = daySlot ? *daySlot : nullptr;
        if (!day) {
            if (!s_.tools.nutrition) throw std::runtime_error("the nutrition service is not available");
            day = s_.tools.nutrition->nutritionDayLogForDate(clock_.now());
        }
        if (!day) throw std::runtime_error("no day log to log the foods to");
        const MealLogItemPtr meal = day->mealLogItemForType(type);
        if (!meal) throw std::runtime_error("the day log has no meal of the target type");
        double calories = 0;
        for (const auto &food : foods) {
            meal->addFoodLog(food);  // skips an entry already there; notifies after each addition
            calories += food->calories;
        }
        if (s_.tools.nutrition) s_.tools.nutrition->saveNutritionDayLog(day);
        mealLoggedFromChat_ = true;
        const QString message = Translations().meal_logged_success(QString::number(std::round(calories), 'f', 0),
                                                                   MealTypeExtensions::returnLabel(type));
        GeminiNutritionResponse response(message, foods, true, storedName(type));
        auto item = std::make_shared<AssistantStreamNutritionAnswer>(response.foods(), day, bubble->question, meal);
        item->textResponse = response.text();
        item->isAlreadyLogged = true;
        item->inputImage = bubble->inputImage;
        item->inputImageURL = bubble->inputImageURL;
        item->followUpPlaceholder = Translations().nutrition_follow_up_placeholder();
        if (state().isActive()) {
            loadAnswer(item, bubble);
            scrollToTopOfAnswer(item);
        }
        persistConversationMessage(userText, response);
        refreshChips();
    } catch (...) {
        recordFallbackFailure(QStringLiteral("foodDescriptionFlow fallback failed: "),
                              QStringLiteral("Cloud food fallback failed after assistant_chat error"),
                              std::current_exception());
        return false;
    }
    logRecovered(c, error, "assistant_chat", "food_description_flow");
    return true;
}

std::optional<Json> AssistantCubit::generalChatFallbackRequest(const GeminiFailureClassification &c,
                                                               const AssistantStreamAnswerPtr &bubble,
                                                               const TurnFacts &facts) {
    if (!recoverable(c)) return std::nullopt;
    if (!bubble || facts.image || facts.mealContext || facts.workout || facts.voice) return std::nullopt;
    fallbackLog(QStringLiteral("Gemini direct path failed (") + c.code +
                QStringLiteral("); trying generalChatFlow fallback."));
    Json request = Json::object();
    request["user_input"] = facts.text.toStdString();
    request["user_data"] = currentUserInformationDictionary();
    return request;
}

bool AssistantCubit::finishGeneralChatFallback(const GeminiFailureClassification &c,
                                               const AssistantStreamAnswerPtr &bubble, const QString &userText,
                                               std::exception_ptr error, const FunctionOutcome &outcome) {
    try {
        if (outcome.error) std::rethrow_exception(outcome.error);
        const Json result = callableDataAsMap(outcome.result);
        const auto it = result.find("answer");
        const QString answer =
            it != result.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()).trimmed() : QString();
        if (answer.isEmpty() || isClosed()) return false;
        GeminiTextResponse response(answer, nullptr, std::nullopt, std::nullopt);
        auto item = std::make_shared<AssistantStreamTextAnswer>(response.text());
        item->question = bubble->question;
        if (state().isActive()) {
            loadAnswer(item, bubble);
            scrollToTopOfAnswer(item);
        }
        persistConversationMessage(userText, response);
    } catch (...) {
        recordFallbackFailure(QStringLiteral("generalChatFlow fallback failed: "),
                              QStringLiteral("Cloud general chat fallback failed after assistant_chat error"),
                              std::current_exception());
        return false;
    }
    logRecovered(c, error, "assistant_chat", "general_chat_flow");
    return true;
}

}  // namespace korvella
