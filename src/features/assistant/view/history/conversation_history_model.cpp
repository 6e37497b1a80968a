#include "features/assistant/view/history/conversation_history_model.h"

#include "core/date_pattern_formatter.h"
#include "core/locale_helpers.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <memory>

namespace korvella {

namespace conversation_history_model_detail {

constexpr int kPreviewLength = 80;

}  // namespace conversation_history_model_detail

using namespace conversation_history_model_detail;

QString ConversationHistoryRow::previewOf(const AssistantConversation &conversation) {
    if (conversation.messages.empty()) return {};
    const QString &text = conversation.messages.back().text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype cut = -1;
    while (graphemes.toNextBoundary() != -1) {
        if (++count == kPreviewLength) cut = graphemes.position();
        if (count > kPreviewLength) return text.left(cut) + QStringLiteral("...");
    }
    return text;
}

QString ConversationHistoryRow::dateTextOf(const QDateTime &updatedAt, const QString &locale) {
    if (!updatedAt.isValid()) return {};
    const QString localeText = locale.isEmpty() ? returnCurrentLocale() : locale;
    const QString date = bestDatePattern(QStringLiteral("MMMd"), localeText);
    const QString time = bestDatePattern(QStringLiteral("jm"), localeText);
    if (date.isEmpty() || time.isEmpty()) return {};
    return formatDateWithPattern(updatedAt, date + QLatin1Char(' ') + time, localeText);
}

ConversationHistoryRow ConversationHistoryRow::of(const AssistantConversation &conversation) {
    return {
        .id = conversation.id,
        .title = conversation.title,
        .dateText = dateTextOf(conversation.updatedAt),
        .countText = QString::number(std::max(0, conversation.messageCount)),
        .preview = previewOf(conversation),
    };
}

int ConversationHistoryModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ConversationHistoryModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const ConversationHistoryRow &row = rows_[std::size_t(index.row())];
    switch (role) {
    case ConversationIdRole: return row.id;
    case TitleRole: return row.title;
    case DateTextRole: return row.dateText;
    case CountTextRole: return row.countText;
    case PreviewRole: return row.preview;
    default: return {};
    }
}

QHash<int, QByteArray> ConversationHistoryModel::roleNames() const {
    return {{ConversationIdRole, "conversationId"},
            {TitleRole, "title"},
            {DateTextRole, "dateText"},
            {CountTextRole, "countText"},
            {PreviewRole, "preview"}};
}

int ConversationHistoryModel::rowOf(const QString &id) const {
    const auto it = std::find_if(rows_.begin(), rows_.end(), [&](const auto &r) { return r.id == id; });
    return it == rows_.end() ? -1 : int(it - rows_.begin());
}

void ConversationHistoryModel::sync(std::vector<ConversationHistoryRow> target) {
    const auto inTarget = [&](const QString &id) {
        return std::any_of(target.begin(), target.end(), [&](const auto &r) { return r.id == id; });
    };
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        if (inTarget(rows_[std::size_t(i)].id)) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    for (int i = 0; i < int(target.size()); ++i) {
        const ConversationHistoryRow &want = target[std::size_t(i)];
        const int at = rowOf(want.id);
        if (at < 0) {
            beginInsertRows({}, i, i);
            rows_.insert(rows_.begin() + i, want);
            endInsertRows();
            continue;
        }
        if (at != i) {
            beginMoveRows({}, at, at, {}, i);
            ConversationHistoryRow moved = rows_[std::size_t(at)];
            rows_.erase(rows_.begin() + at);
            rows_.insert(rows_.begin() + i, moved);
            endMoveRows();
        }
        if (!(rows_[std::size_t(i)] == want)) {
            rows_[std::size_t(i)] = want;
            Q_EMIT dataChanged(index(i), index(i));
        }
    }
}

}  // namespace korvella
