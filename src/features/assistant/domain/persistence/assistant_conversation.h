#pragma once

// A stored coach conversation and its messages, as the conversation
// documents hold them.

#include "core/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace korvella {

// A stored conversation whose values cannot be read.
class ConversationReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ConversationMessage {
    QString role = QStringLiteral("user");  // "user" or "assistant"
    QString text;
    QDateTime timestamp;
    std::optional<QString> imageUrl;
    std::optional<QStringList> toolsCalled;
    QString answerType = QStringLiteral("text");  // "text", "nutrition" or "workout"
    std::optional<std::vector<Json>> foodItems;
    std::optional<Json> workoutData;
    std::optional<QString> toolName;
    std::optional<Json> toolResult;

    // A user message of `text` at `time`.
    static ConversationMessage user(QString text, QDateTime time);

    // The stored map: the keys in their fixed order, the optional ones only
    // when set; the time stamp as a document time stamp.
    Json toMap() const;
    // Reads a stored map. Absent (or unreadable) role, text, time stamp and
    // answer type take "user", "", `now` and "text"; an optional value of
    // the wrong kind throws ConversationReadError.
    static ConversationMessage fromMap(const Json &map, const QDateTime &now);

    bool isFromUser() const { return role == QLatin1String("user"); }
    bool isAnswer() const { return role == QLatin1String("assistant") || role == QLatin1String("model"); }
};

struct AssistantConversation {
    QString id;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString title;
    int messageCount = 0;
    std::vector<ConversationMessage> messages;

    // Reads a stored document. Absent (or unreadable) times, title, count and
    // messages take `now`, "", 0 and none; a message that is not a map or
    // cannot be read throws ConversationReadError.
    static AssistantConversation fromMap(const QString &id, const Json &map, const QDateTime &now);
};

}  // namespace korvella
