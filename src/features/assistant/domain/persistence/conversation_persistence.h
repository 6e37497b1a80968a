#pragma once

// The coach's stored conversations of one user: one document per
// conversation under users/{uid}/assistant_conversations, its messages in an
// array.

#include "features/assistant/domain/persistence/assistant_conversation.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <memory>
#include <vector>

namespace korvella {

class Clock;
class DocumentDatabase;
class RandomSource;

class ConversationPersistence {
public:
    // `random` picks the automatic document ids (an entropy source when null).
    ConversationPersistence(DocumentDatabase &database, QString userId, Clock &clock, RandomSource *random = nullptr);
    ~ConversationPersistence();

    static constexpr int kListLimit = 20;
    static constexpr int kTitleLength = 50;  // UTF-16 units

    const QString &userId() const { return userId_; }
    QString conversationsRef() const;
    // The first user text when it has at most 50 units, else its first 50
    // (one fewer when the 50th would split a surrogate pair) and "...".
    static QString titleFor(const QString &firstUserText);

    // A new conversation holding the first user message; its id.
    QCoro::Task<QString> createConversation(QString firstUserText);
    // Appends the message, stamps "updatedAt" and counts it.
    QCoro::Task<void> addMessage(QString conversationId, ConversationMessage message);
    // The 20 most recently updated, newest first. A document that cannot be
    // read is skipped and logged; a failed read throws.
    QCoro::Task<std::vector<AssistantConversation>> loadConversations();
    QCoro::Task<void> deleteConversation(QString conversationId);

private:
    QString documentPath(const QString &conversationId) const;

    DocumentDatabase &database_;
    QString userId_;
    Clock &clock_;
    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource *random_;
};

}  // namespace korvella
