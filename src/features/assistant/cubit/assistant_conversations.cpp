// The coach's stored conversations: each shown turn appended to the current
// conversation, resuming a stored one into the chat, editing an earlier
// message and starting afresh.

#include "features/assistant/cubit/assistant_cubit.h"

#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "features/assistant/domain/gemini/gemini_response.h"
#include "features/assistant/domain/persistence/conversation_persistence.h"
#include "platform/ai/model_content.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/remote_values/remote_values_service.h"
#include "services/workout_plan/exercise_service.h"

#include <QPointer>

namespace korvella {

namespace assistant_conversation_detail {

void conversationLog(const QString &line) {
    KorvellaLogger::log(QStringLiteral("[AssistantCubit] ") + line, EKorvellaLoggerLevels::verbose);
}

QString thrownWhat(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

}  // namespace assistant_conversation_detail

using namespace assistant_conversation_detail;

std::shared_ptr<ConversationPersistence> AssistantCubit::storeFor(const std::optional<QString> &userId) const {
    if (!userId || userId->isEmpty() || !s_.tools.firestore) return nullptr;
    return std::make_shared<ConversationPersistence>(*s_.tools.firestore, *userId, clock_, s_.random);
}

ConversationMessage AssistantCubit::buildPersistedAssistantMessage(const GeminiResponse &response,
                                                                   const QDateTime &time) {
    ConversationMessage m;
    m.role = QStringLiteral("assistant");
    m.text = response.text();
    m.timestamp = time;
    if (const auto *nutrition = dynamic_cast<const GeminiNutritionResponse *>(&response)) {
        m.answerType = QStringLiteral("nutrition");
        std::vector<Json> foods;
        for (const auto &food : nutrition->foods()) {
            if (food) foods.push_back(food->dictionaryObject());
        }
        m.foodItems = std::move(foods);
    } else if (const auto *workout = dynamic_cast<const GeminiWorkoutResponse *>(&response)) {
        m.answerType = QStringLiteral("workout");
        if (workout->workout()) m.workoutData = workout->workout()->dictionaryObject();
    } else if (const auto *text = dynamic_cast<const GeminiTextResponse *>(&response)) {
        m.toolName = text->toolName();
        m.toolResult = text->toolResult();
    }
    return m;
}

void AssistantCubit::persistConversationMessage(const QString &userText, const GeminiResponse &response) {
    if (!conversationPersistence_) return;
    const QDateTime now = clock_.now();
    ConversationMessage answer;
    try {
        answer = buildPersistedAssistantMessage(response, now);
    } catch (const std::exception &e) {
        conversationLog(QStringLiteral("Failed to persist conversation: ") + QString::fromUtf8(e.what()));
        return;
    }
    runGuarded(this, QStringLiteral("AssistantCubit.persistConversationMessage"), &AssistantCubit::persistTask,
               conversationPersistence_, userText, std::move(answer), now);
}

GuardedTask AssistantCubit::persistTask(std::shared_ptr<ConversationPersistence> store, QString userText,
                                        ConversationMessage answer, QDateTime time) {
    std::exception_ptr failure;
    try {
        if (!currentConversationId_) {
            const QString id = co_await store->createConversation(userText);
            currentConversationId_ = id;
            co_await store->addMessage(id, answer);
        } else {
            const QString id = *currentConversationId_;
            co_await store->addMessage(id, ConversationMessage::user(userText, time));
            co_await store->addMessage(id, answer);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) conversationLog(QStringLiteral("Failed to persist conversation: ") + thrownWhat(failure));
}

AssistantStreamAnswerPtr AssistantCubit::rebuildAnswerFromMessage(std::optional<QString> question,
                                                                  const ConversationMessage *message) {
    const auto textAnswer = [&question](const QString &text) {
        auto item = std::make_shared<AssistantStreamTextAnswer>(text);
        item->question = question;
        return item;
    };
    if (!message) return textAnswer(QString());
    if (message->answerType == QLatin1String("nutrition") && message->foodItems && !message->foodItems->empty()) {
        try {
            std::vector<std::shared_ptr<ScannedFood>> foods;
            for (const Json &map : *message->foodItems) foods.push_back(std::make_shared<ScannedFood>(map));
            std::shared_ptr<NutritionDayLogItem> today;
            try {
                if (s_.tools.nutrition) today = s_.tools.nutrition->nutritionDayLogForDate(clock_.now());
            } catch (const std::exception &e) {
                conversationLog(QStringLiteral("today's day log could not be read: ") + QString::fromUtf8(e.what()));
            }
            auto item = std::make_shared<AssistantStreamNutritionAnswer>(std::move(foods), today, question, nullptr);
            item->textResponse = message->text;
            item->isAlreadyLogged = true;
            return item;
        } catch (const std::exception &e) {
            // A stored food that cannot be read: the answer's text is kept.
            conversationLog(QStringLiteral("a stored nutrition answer could not be rebuilt: ") + QString::fromUtf8(e.what()));
            return textAnswer(message->text);
        }
    }
    if (message->answerType == QLatin1String("nutrition")) return textAnswer(message->text);
    if (message->answerType == QLatin1String("workout")) {
        if (!message->workoutData) return textAnswer(message->text);
        try {
            auto workout = Workout::create(s_.tools.exercises, s_.tools.users, *message->workoutData);
            auto item = std::make_shared<AssistantStreamWorkoutAnswer>(message->text, std::move(workout), false);
            item->question = question;
            return item;
        } catch (const std::exception &e) {
            conversationLog(QStringLiteral("a stored workout could not be rebuilt: ") + QString::fromUtf8(e.what()));
            return textAnswer(message->text);
        }
    }
    auto item = textAnswer(message->text);
    if (message->toolName && message->toolResult) {
        try {
            item->richCardData =
                GeminiChatService::rebuildRichCardData(s_.cardFactory, message->toolName, message->toolResult);
        } catch (const std::exception &e) {
            conversationLog(QStringLiteral("a stored card could not be rebuilt: ") + QString::fromUtf8(e.what()));
        }
        item->toolName = message->toolName;
    }
    return item;
}

QCoro::Task<void> AssistantCubit::resumeConversation(AssistantConversation conversation) {
    QPointer<AssistantCubit> self(this);
    // 1. The chat service (and with it the store) as for a turn.
    if (modelConfigured() && !geminiService_) {
        const int generation = geminiGeneration_;
        const SingleFlight<ChatServiceInit>::Operation build = chatServiceBuild();
        const ChatServiceInit result = co_await geminiInit_.run(build);
        if (!self || isClosed()) co_return;
        adoptChatService(result, generation);
    }
    if (!conversationPersistence_) conversationPersistence_ = storeFor(s_.tools.users->currentUserId());
    // 2.
    currentConversationId_ = conversation.id;
    // 3. Blank messages leave both the history and the answers.
    std::vector<const ConversationMessage *> kept;
    kept.reserve(conversation.messages.size());
    for (const ConversationMessage &m : conversation.messages) {
        if (!m.text.trimmed().isEmpty()) kept.push_back(&m);
    }
    // 4.
    if (geminiService_) {
        std::vector<ModelContent> history;
        history.reserve(kept.size());
        for (const ConversationMessage *m : kept) {
            std::vector<Json> parts{ModelPart::text(m->text)};
            history.push_back(m->isFromUser() ? ModelContent::user(std::move(parts)) : ModelContent::model(std::move(parts)));
        }
        geminiService_->resumeWithHistory(std::move(history));
    }
    // 5., 6.
    std::vector<AssistantStreamAnswerPtr> answers;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const ConversationMessage *m = kept[i];
        if (m->isFromUser()) {
            const ConversationMessage *next = i + 1 < kept.size() && kept[i + 1]->isAnswer() ? kept[i + 1] : nullptr;
            answers.push_back(rebuildAnswerFromMessage(m->text, next));
        } else if (m->isAnswer()) {
            if (i == 0 || kept[i - 1]->isAnswer()) answers.push_back(rebuildAnswerFromMessage(std::nullopt, m));
        }
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        answers[i]->index = int(i);
        answers[i]->isLastIndex = i + 1 == answers.size();
    }
    // 7.
    AssistantState open = AssistantState::activeState(AssistantMode::chat, informationFromUser());
    open.answerStream = std::move(answers);
    emit(open);
    refreshChips();
}

QCoro::Task<void> AssistantCubit::editMessage(int index, QString text) {
    auto feed = state().answerStream;
    const std::size_t from = std::size_t(std::clamp<qsizetype>(index, 0, qsizetype(feed.size())));
    feed.erase(feed.begin() + qsizetype(from), feed.end());
    if (!feed.empty()) feed.back()->isLastIndex = true;
    emitCopy({.answerStream = feed});
    if (geminiService_) geminiService_->truncateHistoryTo(int(from));
    processChatAction(false, text);
    co_return;
}

QCoro::Task<void> AssistantCubit::startNewConversation() {
    QPointer<AssistantCubit> self(this);
    RemoteValuesServiceProtocol *remote = s_.remoteValues;
    if (remote) {
        co_await remote->ready();
        if (!self) co_return;
        co_await remote->fetchCloudValues();
        if (!self) co_return;
    }
    invalidateGeminiService();
    currentConversationId_.reset();
    if (modelConfigured() && !isClosed()) {
        const int generation = geminiGeneration_;
        const SingleFlight<ChatServiceInit>::Operation build = chatServiceBuild();
        const ChatServiceInit result = co_await geminiInit_.run(build);
        if (!self || isClosed()) co_return;
        adoptChatService(result, generation);
        if (geminiService_) geminiService_->startNewSession();
    }
}

QCoro::Task<std::shared_ptr<ConversationPersistence>> AssistantCubit::getConversationPersistence() {
    QPointer<AssistantCubit> self(this);
    if (modelConfigured() && !geminiService_) {
        const int generation = geminiGeneration_;
        const SingleFlight<ChatServiceInit>::Operation build = chatServiceBuild();
        const ChatServiceInit result = co_await geminiInit_.run(build);
        if (!self) co_return std::shared_ptr<ConversationPersistence>();
        adoptChatService(result, generation);
    }
    // Without a model no chat service is built: the store still lists what was kept.
    if (!conversationPersistence_) conversationPersistence_ = storeFor(s_.tools.users->currentUserId());
    co_return copied(conversationPersistence_);
}

}  // namespace korvella
