#include "features/assistant/domain/persistence/assistant_conversation.h"

#include "platform/cloud/document_database.h"

#include <limits>

namespace korvella {

namespace {

QString textOr(const Json &map, const char *key, const QString &fallback) {
    const auto it = map.find(key);
    return it != map.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : fallback;
}

QDateTime timeOr(const Json &map, const char *key, const QDateTime &fallback) {
    const auto it = map.find(key);
    if (it == map.end()) return fallback;
    return readTimestamp(*it).value_or(fallback);
}

// An optional value: absent or null is none; another kind than `kind` throws.
const Json *optionalOf(const Json &map, const char *key, bool (Json::*kind)() const noexcept) {
    const auto it = map.find(key);
    if (it == map.end() || it->is_null()) return nullptr;
    if (!((*it).*kind)()) throw ConversationReadError(std::string("a stored message's \"") + key + "\" is of the wrong kind");
    return &*it;
}

}  // namespace

ConversationMessage ConversationMessage::user(QString text, QDateTime time) {
    ConversationMessage m;
    m.text = std::move(text);
    m.timestamp = std::move(time);
    return m;
}

Json ConversationMessage::toMap() const {
    Json map = Json::object();
    map["role"] = role.toStdString();
    map["text"] = text.toStdString();
    map["timestamp"] = timestampValue(timestamp);
    if (imageUrl) map["imageUrl"] = imageUrl->toStdString();
    if (toolsCalled) {
        Json list = Json::array();
        for (const QString &t : *toolsCalled) list.push_back(t.toStdString());
        map["toolsCalled"] = std::move(list);
    }
    map["answerType"] = answerType.toStdString();
    if (foodItems) {
        Json list = Json::array();
        for (const Json &f : *foodItems) list.push_back(f);
        map["foodItems"] = std::move(list);
    }
    if (workoutData) map["workoutData"] = *workoutData;
    if (toolName) map["toolName"] = toolName->toStdString();
    if (toolResult) map["toolResult"] = *toolResult;
    return map;
}

ConversationMessage ConversationMessage::fromMap(const Json &map, const QDateTime &now) {
    if (!map.is_object()) throw ConversationReadError("a stored message is not a map");
    ConversationMessage m;
    m.role = textOr(map, "role", QStringLiteral("user"));
    m.text = textOr(map, "text", QString());
    m.timestamp = timeOr(map, "timestamp", now);
    m.answerType = textOr(map, "answerType", QStringLiteral("text"));
    if (const Json *v = optionalOf(map, "imageUrl", &Json::is_string)) m.imageUrl = QString::fromStdString(v->get<std::string>());
    if (const Json *v = optionalOf(map, "toolName", &Json::is_string)) m.toolName = QString::fromStdString(v->get<std::string>());
    if (const Json *v = optionalOf(map, "toolsCalled", &Json::is_array)) {
        QStringList names;
        for (const Json &n : *v) {
            if (!n.is_string()) throw ConversationReadError("a stored tool name is not a text");
            names << QString::fromStdString(n.get<std::string>());
        }
        m.toolsCalled = std::move(names);
    }
    if (const Json *v = optionalOf(map, "foodItems", &Json::is_array)) {
        std::vector<Json> foods;
        for (const Json &f : *v) {
            if (!f.is_object()) throw ConversationReadError("a stored food is not a map");
            foods.push_back(f);
        }
        m.foodItems = std::move(foods);
    }
    if (const Json *v = optionalOf(map, "workoutData", &Json::is_object)) m.workoutData = *v;
    if (const Json *v = optionalOf(map, "toolResult", &Json::is_object)) m.toolResult = *v;
    return m;
}

AssistantConversation AssistantConversation::fromMap(const QString &id, const Json &map, const QDateTime &now) {
    if (!map.is_object()) throw ConversationReadError("a stored conversation is not a map");
    AssistantConversation c;
    c.id = id;
    c.createdAt = timeOr(map, "createdAt", now);
    c.updatedAt = timeOr(map, "updatedAt", now);
    c.title = textOr(map, "title", QString());
    if (const auto it = map.find("messageCount"); it != map.end() && it->is_number_integer()) {
        const auto count = it->get<long long>();
        c.messageCount = int(std::clamp<long long>(count, 0, std::numeric_limits<int>::max()));
    }
    if (const auto it = map.find("messages"); it != map.end() && it->is_array()) {
        c.messages.reserve(it->size());
        for (const Json &m : *it) c.messages.push_back(ConversationMessage::fromMap(m, now));
    }
    return c;
}

}  // namespace korvella
