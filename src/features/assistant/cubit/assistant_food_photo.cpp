// The coach's food-photo turn: the photo uploaded to the backend's storage
// beside the model request, the model asked to identify the foods, and the
// backend's food scan function as its second route; opening the food camera
// from the chat.

#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/cubit/coach_turn_support.h"

#include "domain/nutrition/meal_log_item.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/completer.h"
#include "core/fixed_text.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "core/locale_helpers.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/domain/food_scan_parsing.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "features/assistant/domain/gemini/gemini_failure_classification.h"
#include "features/assistant/domain/gemini/gemini_response.h"
#include "l10n/translations.h"
#include "platform/ai/generative_model.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/cloud/file_storage.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include <QFile>
#include <QFileInfo>

#include <typeinfo>

namespace korvella {

namespace assistant_photo_detail {

class FoodPhotoTimeout : public std::runtime_error {
public:
    FoodPhotoTimeout() : std::runtime_error("Food photo analysis timed out after 60s") {}
};

const char *kPhotoSurface = "assistant_food_photo";

using coach_turn::errorText;
using coach_turn::errorTypeName;
using coach_turn::isError;
using coach_turn::turnLog;
using coach_turn::TurnWait;

bool isPhotoTimeout(std::exception_ptr error) { return isError<FoodPhotoTimeout>(error); }

const QString kGuidelines = QStringLiteral(
    "Guidelines: 1. Be SPECIFIC \u2014 identify the exact food item (e.g., \"fried egg on toast\" not \"eggs "
    "benedict\", \"black coffee\" not \"latte\"). 2. Estimate quantities using visual cues (plate size, utensils, hand "
    "comparisons) with common units (e.g., \"1 cup\", \"2 slices\", \"150 grams\"). 3. Use USDA FoodData Central as a "
    "reference for nutritional values. 4. List each distinct food item separately with its own portion. 5. Adjust "
    "nutrient values based on visible preparation method (fried vs boiled vs grilled). 6. Keep very low-calorie "
    "unsweetened drinks deterministic: plain water has 0 kcal/0g macros, and lemon or lime water has 5 kcal and 1g "
    "carbs per cup unless sugar, honey, syrup, or another sweetener is visible or mentioned. ");

}  // namespace assistant_photo_detail

using namespace assistant_photo_detail;

struct AssistantCubit::PendingUpload {
    Completer<std::optional<QString>> done;  // the address, or none; never fails
};

QString AssistantCubit::foodPhotoPrompt(const std::optional<QString> &additionalText, bool voiceNote) {
    const QString country = returnCurrentCountryCode();
    const QString hint = country.isEmpty() ? QString()
                                           : QStringLiteral("Country: ") + country + QStringLiteral(". Language: ") +
                                                 returnCurrentBaseLocale() +
                                                 QStringLiteral(". Consider local food names and regional variations. ");
    const QString guidelines = kGuidelines + hint + QStringLiteral("Use the scan_food tool with the results.");
    if (voiceNote) {
        return QStringLiteral("Analyze this food photo. Additional context is in the attached voice note. ") + guidelines;
    }
    if (additionalText && !additionalText->isEmpty()) {
        return QStringLiteral("Analyze this food photo. Additional context: ") + *additionalText + QStringLiteral(". ") +
               guidelines;
    }
    return QStringLiteral("Analyze this food photo. Identify each distinct food item with estimated portions, calories, "
                          "protein, carbs, and fats. ") +
           guidelines;
}

// ---- the temporary upload ---------------------------------------------------------

QCoro::Task<QString> AssistantCubit::uploadTemporaryFile(QString photo) {
    if (!s_.cloudIdentity || !s_.cloudIdentity->currentUserId() || s_.cloudIdentity->currentUserId()->isEmpty()) {
        throw std::runtime_error("Cannot upload file: user is not authenticated");
    }
    const QString folder = QStringLiteral("food_images");
    try {
        FileStorage *storage = s_.storage ? s_.storage() : nullptr;
        if (!storage) throw std::runtime_error("the file storage is not available");
        const QString objectPath = folder + QLatin1Char('/') + ids_.newId();
        std::map<QString, QString> metadata{
            {QStringLiteral("expiration"), isoLocalDateTime(clock_.now().addSecs(3600))}};
        co_await withTimeout(storage->putFile(objectPath, photo, std::move(metadata)), s_.timings.uploadStepLimit,
                             scheduler_);
        const QUrl address = co_await withTimeout(storage->downloadUrl(objectPath), s_.timings.uploadStepLimit,
                                                  scheduler_);
        co_return address.toString();
    } catch (const TimeoutError &) {
        turnLog(QStringLiteral("Temporary file upload timed out: folder=") + folder);
        throw;
    } catch (...) {
        turnLog(QStringLiteral("Temporary file upload failed: folder=") + folder + QStringLiteral(" type=") +
                 errorTypeName(std::current_exception()));
        throw;
    }
}

QCoro::Task<QString> AssistantCubit::uploadTemporaryImage(QString photo) {
    co_return co_await uploadTemporaryFile(std::move(photo));
}

QCoro::Task<std::optional<QString>> AssistantCubit::uploadTemporaryImageBestEffort(QString photo) {
    const QString surface = QLatin1String(kPhotoSurface);
    const auto record = [this](const QString &reason, std::exception_ptr error) {
        if (!s_.crashReporter) return;
        s_.crashReporter->recordError(CrashReporterProtocol::Report{
            .exception = errorText(error), .stackTrace = {}, .fatal = false, .reason = reason, .information = {}});
    };
    try {
        co_return co_await withTimeout(uploadTemporaryImage(std::move(photo)), s_.timings.uploadLimit, scheduler_);
    } catch (const TimeoutError &) {
        turnLog(QStringLiteral("Temporary image upload timed out: surface=") + surface);
        record(QStringLiteral("Temporary image upload timed out: ") + surface, std::current_exception());
    } catch (...) {
        const QString type = errorTypeName(std::current_exception());
        turnLog(QStringLiteral("Temporary image upload failed: surface=") + surface + QStringLiteral(" type=") + type);
        record(QStringLiteral("Temporary image upload failed: ") + surface + QLatin1Char(' ') + type,
               std::current_exception());
    }
    co_return std::nullopt;
}

GuardedTask AssistantCubit::uploadTask(QString photo, std::shared_ptr<PendingUpload> pending) {
    const std::optional<QString> address = co_await uploadTemporaryImageBestEffort(std::move(photo));
    pending->done.complete(address);
}

// ---- the photo turn ----------------------------------------------------------------

void AssistantCubit::analyzeImageForNutrition(std::optional<QString> additionalText, std::optional<QString> photo,
                                              bool isAudio) {
    runGuarded(this, QStringLiteral("AssistantCubit.analyzeImageForNutrition"), &AssistantCubit::foodPhotoTurn,
               std::move(additionalText), std::move(photo), isAudio);
}

void AssistantCubit::sendFoodPhotoNote(const QString &text, bool isAudio) {
    const QString *image = supplementaryValue<QString>(state().supplementaryData, QStringLiteral("image"));
    analyzeImageForNutrition(text, image ? std::optional<QString>(*image) : std::nullopt, isAudio);
}

GuardedTask AssistantCubit::foodPhotoTurn(std::optional<QString> additionalText, std::optional<QString> photo,
                                          bool isAudio) {
    // 1.
    if (!photo || photo->isEmpty()) {
        turnLog(QStringLiteral("No image provided for analysis"), EKorvellaLoggerLevels::info);
        co_return;
    }
    const bool configured = modelConfigured();
    auto pending = std::make_shared<PendingUpload>();
    // 2. The upload runs beside the model request; without a model there is
    // no turn to serve, so nothing leaves the device.
    if (configured) {
        runGuarded(this, QStringLiteral("AssistantCubit.uploadTemporaryImage"), &AssistantCubit::uploadTask, *photo,
                   pending);
    } else {
        pending->done.complete(std::nullopt);
    }
    AssistantStreamAnswerPtr bubble;
    std::exception_ptr failure;
    bool isTimeout = false;
    // A spoken note goes to the model as its recording; the backend's scan
    // function then has no text of it.
    std::optional<QString> note = isAudio ? std::nullopt : additionalText;
    try {
        // 3.
        if (configured && !geminiService_) {
            const int generation = geminiGeneration_;
            const SingleFlight<ChatServiceInit>::Operation build = chatServiceBuild();
            const ChatServiceInit result = co_await geminiInit_.run(build);
            adoptChatService(result, generation);
        }
        emitCopy({.isWorking = true});
        // 4.
        bubble = loadEmptyAnswer(Translations().analyzing_photo(), false, *photo);
        if (!configured) {
            const QString code = QStringLiteral("AI_CONFIG_006");
            const QString shown =
                Translations().ai_not_configured_description() + QStringLiteral(" [code: ") + code + QLatin1Char(']');
            turnLog(QStringLiteral("a food photo without a configured AI model was refused"),
                     EKorvellaLoggerLevels::info);
            replaceLoadingBubbleWithAiError(bubble, shown);
            showAiErrorDialog(shown, code, nullptr, QLatin1String(kPhotoSurface));
        } else {
            // 5.
            QFile file(*photo);
            if (QFileInfo(*photo).size() > kMaxPhotoBytes) throw std::runtime_error("the photo is larger than 10 MB");
            if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the photo cannot be read");
            const QByteArray bytes = file.readAll();
            file.close();
            std::optional<QByteArray> audio;
            if (isAudio && additionalText && !additionalText->isEmpty()) audio = readRecording(*additionalText);
            // 6.
            const QString prompt = foodPhotoPrompt(additionalText, audio.has_value());
            // 7.
            const std::shared_ptr<GeminiChatService> service = geminiService_;
            if (!service) throw std::runtime_error("The chat service is not available");
            auto stream = sendThroughChat(*service, prompt, bytes, audio);
            auto wait = std::make_shared<TurnWait>();
            wait->timer = scheduler_.schedule(s_.timings.photoTurnLimit,
                                              [weakWait = std::weak_ptr<TurnWait>(wait),
                                               weakStream = std::weak_ptr<GeminiChatStream>(stream)] {
                                                  if (auto s = weakStream.lock()) s->cancel();
                                                  if (auto w = weakWait.lock())
                                                      w->finish(std::make_exception_ptr(FoodPhotoTimeout()));
                                              });
            const QString bubbleKey = bubble->key;
            const std::optional<QString> question = bubble->question;
            QObject::connect(stream.get(), &GeminiChatStream::event, this,
                             [this, wait, bubbleKey, question](const GeminiStreamEvent &event) {
                                 if (wait->finished) return;
                                 if (const auto *delta = std::get_if<GeminiStreamTextDelta>(&event)) {
                                     showPartialAnswer(bubbleKey, question, delta->text);
                                 } else {
                                     wait->response = std::get<GeminiStreamDone>(event).response;
                                 }
                             });
            QObject::connect(stream.get(), &GeminiChatStream::failed, this,
                             [wait](std::exception_ptr e) { wait->finish(e); });
            QObject::connect(stream.get(), &GeminiChatStream::ended, this, [wait] { wait->finish(); });
            stream->start();
            co_await wait->done.future();
            QObject::disconnect(stream.get(), nullptr, this, nullptr);
            if (wait->error) {
                isTimeout = isPhotoTimeout(wait->error);
                std::rethrow_exception(wait->error);
            }
            if (!wait->response) {
                // 8. The stream ended without its final response.
                if (s_.crashReporter) {
                    s_.crashReporter->recordError(CrashReporterProtocol::Report{
                        .exception = QString::fromUtf8(
                            GeminiStreamGuard::missingResponseError(QLatin1String(kPhotoSurface)).what()),
                        .stackTrace = {},
                        .fatal = false,
                        .reason = QStringLiteral("Food photo stream ended without final response"),
                        .information = {}});
                }
                invalidateGeminiService();
                const QString shown = Translations().server_error_description() + QStringLiteral(" [code: ") +
                                      QLatin1String(geminiStreamIncompleteCode) + QLatin1Char(']');
                replaceLoadingBubbleWithAiError(bubble, shown);
                if (s_.alert) s_.alert->showAlert(Translations().error(), shown);
            } else {
                // 9. The upload's address when it is ready within the grace.
                std::optional<QString> address;
                try {
                    address = co_await withTimeout(pending->done.future(), s_.timings.uploadGrace, scheduler_);
                } catch (const TimeoutError &) {
                }
                bubble->inputImageURL = address;
                // 10.
                AssistantStreamAnswerPtr item;
                if (const auto *workout = dynamic_cast<const GeminiWorkoutResponse *>(wait->response.get())) {
                    auto text = std::make_shared<AssistantStreamTextAnswer>(workout->text());
                    text->question = question;
                    item = text;
                } else {
                    item = answerFromResponse(*wait->response, bubble);
                }
                // 11.
                if (state().isActive()) loadAnswer(item, bubble);
                persistConversationMessage(prompt, *wait->response);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && !isClosed()) {
        const QString type = errorTypeName(failure);
        if (isTimeout) {
            turnLog(QStringLiteral("Food photo analysis timeout: ") + errorText(failure));
        } else {
            turnLog(QStringLiteral("Food photo analysis error (") + type + QStringLiteral("): ") +
                     errorText(failure));
        }
        if (s_.crashReporter) {
            s_.crashReporter->recordError(CrashReporterProtocol::Report{
                .exception = errorText(failure),
                .stackTrace = {},
                .fatal = false,
                .reason = isTimeout ? QStringLiteral("Food photo analysis timed out")
                                    : QStringLiteral("Food photo analysis failed: ") + type,
                .information = {}});
        }
        const GeminiFailureClassification c = classifyGeminiFailure(failure, isTimeout);
        invalidateGeminiService();
        const bool answered = co_await tryCloudFoodPhotoFallback(note, c, bubble, pending, failure);
        if (!answered && !isClosed()) showTurnFailure(c, failure, QLatin1String(kPhotoSurface));
    }
    // 12.
    if (!isClosed()) emitCopy({.isWorking = false});
}

QCoro::Task<bool> AssistantCubit::tryCloudFoodPhotoFallback(std::optional<QString> additionalText,
                                                           GeminiFailureClassification c,
                                                           AssistantStreamAnswerPtr bubble,
                                                           std::shared_ptr<PendingUpload> pending,
                                                           std::exception_ptr error) {
    // 1.
    if (!bubble) co_return false;
    try {
        // 2.
        turnLog(QStringLiteral("Gemini direct food photo path failed (") + c.code +
                 QStringLiteral("); trying foodScanFlow fallback."));
        // 3.
        const std::optional<QString> address = co_await pending->done.future();
        if (!address || address->isEmpty()) co_return false;
        // 4.
        Json input = Json::object();
        input["image_url"] = address->toStdString();
        input["country_code"] = returnCurrentCountryCode().toStdString();
        input["language_code"] = returnCurrentBaseLocale().toStdString();
        if (additionalText && !additionalText->isEmpty()) input["additional_info"] = additionalText->toStdString();
        Json request = Json::object();
        request["inputData"] = std::move(input);
        const FunctionOutcome outcome = co_await callFunction(s_.functions, QStringLiteral("foodScanFlow"),
                                                              std::move(request), s_.timings.functionCallLimit);
        if (outcome.error) std::rethrow_exception(outcome.error);
        const Json result = callableDataAsMap(outcome.result);
        const auto foods = parseFoodScanFlowResponse(result);
        if (foods.empty() || isClosed()) co_return false;
        // 5.
        const SupplementaryDataPtr data = state().supplementaryData;
        const auto *daySlot = supplementaryValue<std::shared_ptr<NutritionDayLogItem>>(data, QStringLiteral("nutritionDayLogItem"));
        std::shared_ptr<NutritionDayLogItem> day = daySlot ? *daySlot : nullptr;
        if (!day) {
            if (!s_.tools.nutrition) throw std::runtime_error("the nutrition service is not available");
            day = s_.tools.nutrition->nutritionDayLogForDate(clock_.now());
        }
        bubble->inputImageURL = address;
        const auto *targetSlot = supplementaryValue<std::shared_ptr<MealLogItem>>(data, QStringLiteral("targetMeal"));
        const std::shared_ptr<MealLogItem> target = targetSlot ? *targetSlot : nullptr;
        const auto summary = result.find("conversation_summary");
        const QString text = summary != result.end() && summary->is_string()
                                 ? QString::fromStdString(summary->get<std::string>()).trimmed()
                                 : QString();
        // 6.
        GeminiNutritionResponse response(text, foods, false, std::nullopt);
        auto item = std::make_shared<AssistantStreamNutritionAnswer>(response.foods(), day, bubble->question, target);
        item->textResponse = response.text();
        item->followUpPlaceholder = Translations().nutrition_follow_up_placeholder();
        item->inputImage = bubble->inputImage;
        item->inputImageURL = address;
        // 7.
        if (state().isActive()) {
            loadAnswer(item, bubble);
            scrollToTopOfAnswer(item);
        }
        persistConversationMessage(Translations().analyzing_photo(), response);
    } catch (...) {
        recordFallbackFailure(QStringLiteral("foodScanFlow fallback failed: "),
                              QStringLiteral("Cloud food photo fallback failed after assistant_food_photo error"),
                              std::current_exception());
        co_return false;
    }
    // 8.
    logRecovered(c, error, kPhotoSurface, "food_scan_flow");
    co_return true;
}

// ---- the food camera from the chat ---------------------------------------------------

void AssistantCubit::snapMealFromChat() {
    if (isClosed()) return;
    if (!canOpen(AssistantMode::nutritionCamera)) {
        logNotAvailable(AssistantMode::nutritionCamera, "snapping a meal");
        return;
    }
    try {
        const auto day = s_.tools.nutrition->nutritionDayLogForDate(clock_.now());
        if (!day) throw std::runtime_error("no day log for today");
        const MealLogItemPtr meal = day->mealLogItemForType(detectMealType(clock_.now().toLocalTime()));
        auto data = std::make_shared<SupplementaryData>();
        (*data)[QStringLiteral("targetMeal")] = meal;
        (*data)[QStringLiteral("nutritionDayLogItem")] = day;
        toggle(AssistantMode::nutritionCamera, data);
    } catch (const std::exception &e) {
        turnLog(QStringLiteral("snapMealFromChat: ") + QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
    }
}

}  // namespace korvella
