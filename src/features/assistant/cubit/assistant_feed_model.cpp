#include "features/assistant/cubit/assistant_feed_model.h"

#include <QQmlEngine>
#include <QSet>

namespace korvella {

AssistantFeedModel::~AssistantFeedModel() = default;

std::shared_ptr<const RichCardData> AssistantFeedModel::recordOf(const AssistantStreamItem &item) {
    const auto *text = dynamic_cast<const AssistantStreamTextAnswer *>(&item);
    return text ? text->richCardData : nullptr;
}

bool AssistantFeedModel::syncCard(Row &row) const {
    auto record = recordOf(*row.item);
    if (record == row.record) return false;
    row.record = std::move(record);
    row.card = makeRichCardPresenter(row.record, documents_);
    // The row owns it; QML only shows it.
    if (row.card) QQmlEngine::setObjectOwnership(row.card.get(), QQmlEngine::CppOwnership);
    return true;
}

int AssistantFeedModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QHash<int, QByteArray> AssistantFeedModel::roleNames() const {
    return {{KeyRole, "itemKey"},   {ItemIdRole, "itemId"}, {ViewRole, "view"},          {TextRole, "text"},
            {QuestionRole, "question"}, {IsLastRole, "isLast"}, {ParametersRole, "parameters"},
            {KindRole, "kind"},
            {CardRole, "card"}};
}

QString AssistantFeedModel::textOf(const AssistantStreamItem &item) {
    if (const auto *t = dynamic_cast<const AssistantStreamTextAnswer *>(&item)) return t->answer;
    if (const auto *w = dynamic_cast<const AssistantStreamWorkoutAnswer *>(&item)) return w->answer;
    if (const auto *n = dynamic_cast<const AssistantStreamNutritionAnswer *>(&item)) return n->textResponse.value_or(QString());
    if (const auto *b = dynamic_cast<const AssistantStreamButtonsInput *>(&item)) return b->message;
    if (const auto *c = dynamic_cast<const AssistantStreamChatInput *>(&item)) return c->message;
    if (const auto *c = dynamic_cast<const AssistantStreamCustomInput *>(&item)) return c->message.value_or(QString());
    if (const auto *d = dynamic_cast<const AssistantStreamDisplayInput *>(&item)) return d->message.value_or(QString());
    return {};
}

QString AssistantFeedModel::kindOf(const AssistantStreamItem &item) {
    if (dynamic_cast<const AssistantStreamTextInput *>(&item)) return QStringLiteral("text");
    if (dynamic_cast<const AssistantStreamDisplayInput *>(&item)) return QStringLiteral("display");
    if (dynamic_cast<const AssistantStreamCustomInput *>(&item)) return QStringLiteral("custom");
    if (dynamic_cast<const AssistantStreamChatInput *>(&item)) return QStringLiteral("chat");
    if (dynamic_cast<const AssistantStreamButtonsInput *>(&item)) return QStringLiteral("buttons");
    return {};
}

QVariant AssistantFeedModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return {};
    const Row &row = rows_[std::size_t(index.row())];
    const AssistantStreamItem &item = *row.item;
    switch (role) {
    case KeyRole: return row.key;
    case ItemIdRole: return item.id;
    case ViewRole: return item.viewName();
    case TextRole: return textOf(item);
    case QuestionRole: {
        const auto *answer = dynamic_cast<const AssistantStreamAnswer *>(&item);
        return answer ? answer->question.value_or(QString()) : QString();
    }
    case IsLastRole: return row.isLast;
    case ParametersRole: return item.viewParameters;
    case CardRole: return QVariant::fromValue<QObject *>(row.card.get());
    case KindRole: return kindOf(item);
    default: return {};
    }
}

int AssistantFeedModel::rowOfKey(const QString &key) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].key == key) return int(i);
    }
    return -1;
}

std::shared_ptr<AssistantStreamItem> AssistantFeedModel::itemAt(int row) const {
    return row >= 0 && row < int(rows_.size()) ? rows_[std::size_t(row)].item : nullptr;
}

void AssistantFeedModel::sync(const std::vector<std::shared_ptr<AssistantStreamItem>> &items) {
    // 1. Remove the rows whose key is gone (from the end, so rows keep their places).
    QSet<QString> wanted;
    for (const auto &item : items) wanted.insert(item->key);
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        if (!wanted.contains(rows_[std::size_t(i)].key)) {
            beginRemoveRows({}, i, i);
            rows_.erase(rows_.begin() + i);
            endRemoveRows();
        }
    }
    // 2. Walk the new order: keep a matching row, move or insert otherwise.
    for (std::size_t target = 0; target < items.size(); ++target) {
        const auto &item = items[target];
        const int at = [&] {
            for (std::size_t i = target; i < rows_.size(); ++i) {
                if (rows_[i].key == item->key) return int(i);
            }
            return -1;
        }();
        if (at < 0) {
            beginInsertRows({}, int(target), int(target));
            Row row{item->key, item, item->index, item->isLastIndex, nullptr, nullptr};
            syncCard(row);
            rows_.insert(rows_.begin() + std::ptrdiff_t(target), std::move(row));
            endInsertRows();
            continue;
        }
        if (std::size_t(at) != target) {
            beginMoveRows({}, at, at, {}, int(target));
            Row moved = std::move(rows_[std::size_t(at)]);
            rows_.erase(rows_.begin() + at);
            rows_.insert(rows_.begin() + std::ptrdiff_t(target), std::move(moved));
            endMoveRows();
        }
        Row &row = rows_[target];
        QList<int> roles;
        if (row.item != item) {
            const bool sameView = row.item->viewName() == item->viewName();
            const bool sameKind = kindOf(*row.item) == kindOf(*item);
            row.item = item;
            roles = {ItemIdRole, TextRole, QuestionRole, ParametersRole};
            if (!sameView) roles << ViewRole;
            if (!sameKind) roles << KindRole;
            if (syncCard(row)) roles << CardRole;
        }
        const bool isLast = target + 1 == items.size();
        if (row.isLast != isLast) {
            row.isLast = isLast;
            roles << IsLastRole;
        }
        if (!roles.isEmpty()) {
            const QModelIndex i = index(int(target));
            Q_EMIT dataChanged(i, i, roles);
        }
    }
}

}  // namespace korvella
