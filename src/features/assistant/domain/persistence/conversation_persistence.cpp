#include "features/assistant/domain/persistence/conversation_persistence.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/random_source.h"
#include "platform/cloud/document_database.h"

namespace korvella {

ConversationPersistence::ConversationPersistence(DocumentDatabase &database, QString userId, Clock &clock,
                                                 RandomSource *random)
    : database_(database), userId_(std::move(userId)), clock_(clock) {
    if (!random) {
        ownRandom_ = std::make_unique<EntropyRandomSource>();
        random = ownRandom_.get();
    }
    random_ = random;
}

ConversationPersistence::~ConversationPersistence() = default;

QString ConversationPersistence::conversationsRef() const {
    return QStringLiteral("users/") + userId_ + QStringLiteral("/assistant_conversations");
}

QString ConversationPersistence::documentPath(const QString &conversationId) const {
    // An id that would reach another document is refused.
    if (conversationId.isEmpty() || conversationId.contains(QLatin1Char('/')) || conversationId == QLatin1String(".") ||
        conversationId == QLatin1String("..")) {
        throw CloudError(CloudErrorCode::invalidArgument, QStringLiteral("not a conversation id"));
    }
    return conversationsRef() + QLatin1Char('/') + conversationId;
}

QString ConversationPersistence::titleFor(const QString &text) {
    if (text.size() <= kTitleLength) return text;
    int length = kTitleLength;
    if (text.at(length - 1).isHighSurrogate()) --length;
    return text.left(length) + QStringLiteral("...");
}

QCoro::Task<QString> ConversationPersistence::createConversation(QString firstUserText) {
    const QDateTime now = clock_.now();
    Json messages = Json::array();
    messages.push_back(ConversationMessage::user(firstUserText, now).toMap());
    Json document = Json::object();
    document["createdAt"] = timestampValue(now);
    document["updatedAt"] = timestampValue(now);
    document["title"] = titleFor(firstUserText).toStdString();
    document["messageCount"] = 1;
    document["messages"] = std::move(messages);
    const QString path = co_await addDocument(database_, conversationsRef(), std::move(document), *random_);
    co_return path.section(QLatin1Char('/'), -1);
}

QCoro::Task<void> ConversationPersistence::addMessage(QString conversationId, ConversationMessage message) {
    const QString path = documentPath(conversationId);
    Json one = Json::array();
    one.push_back(message.toMap());
    Json fields = Json::object();
    fields["messages"] = FieldValue::arrayUnion(std::move(one));
    fields["updatedAt"] = FieldValue::serverTimestamp();
    fields["messageCount"] = FieldValue::increment(1);
    co_await database_.update(path, std::move(fields));
}

QCoro::Task<std::vector<AssistantConversation>> ConversationPersistence::loadConversations() {
    DocumentQuery query(conversationsRef());
    query.order("updatedAt", true).take(kListLimit);
    const QuerySnapshot snapshot = co_await database_.query(std::move(query));
    const QDateTime now = clock_.now();
    std::vector<AssistantConversation> out;
    out.reserve(snapshot.documents.size());
    for (const DocumentSnapshot &doc : snapshot.documents) {
        try {
            out.push_back(AssistantConversation::fromMap(doc.id(), doc.data, now));
        } catch (const std::exception &e) {
            KorvellaLogger::log(QStringLiteral("[ConversationPersistence] skipped conversation ") + doc.id() +
                                    QStringLiteral(": ") + QString::fromUtf8(e.what()),
                                EKorvellaLoggerLevels::warning);
        }
    }
    co_return out;
}

QCoro::Task<void> ConversationPersistence::deleteConversation(QString conversationId) {
    co_await database_.remove(documentPath(conversationId));
}

}  // namespace korvella
