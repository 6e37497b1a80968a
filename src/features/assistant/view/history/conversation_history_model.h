#pragma once

// The rows of the conversation history: one per stored conversation, by its
// id, with the texts its row shows. A new list becomes removes, moves,
// inserts and data changes by id.

#include "features/assistant/domain/persistence/assistant_conversation.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

struct ConversationHistoryRow {
    QString id;
    QString title;
    QString dateText;   // empty for a date that cannot be read
    QString countText;
    QString preview;    // empty without messages
    bool operator==(const ConversationHistoryRow &) const = default;

    // The row of `conversation` in the current locale.
    static ConversationHistoryRow of(const AssistantConversation &conversation);
    // The last message's text, cut to 80 characters as the user sees them
    // (grapheme clusters) and "..." when longer; empty without messages.
    static QString previewOf(const AssistantConversation &conversation);
    // The date by the skeleton "MMMd" and then the hour-and-minute skeleton,
    // in `locale` (the app's when empty), at the date's own offset.
    static QString dateTextOf(const QDateTime &updatedAt, const QString &locale = {});
};

class ConversationHistoryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the conversation history")
public:
    enum Role { ConversationIdRole = Qt::UserRole + 1, TitleRole, DateTextRole, CountTextRole, PreviewRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void sync(std::vector<ConversationHistoryRow> rows);
    const std::vector<ConversationHistoryRow> &rows() const { return rows_; }
    Q_INVOKABLE int rowOf(const QString &id) const;

private:
    std::vector<ConversationHistoryRow> rows_;
};

}  // namespace korvella
