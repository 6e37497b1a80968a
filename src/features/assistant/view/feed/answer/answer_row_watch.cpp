#include "features/assistant/view/feed/answer/answer_row_watch.h"

#include "features/assistant/cubit/assistant_feed_model.h"

namespace korvella {

AnswerRowWatch::AnswerRowWatch(QObject *parent) : QObject(parent) {}

void AnswerRowWatch::setFeed(AssistantFeedModel *feed) {
    if (feed == feed_) return;
    for (const auto &c : connections_) disconnect(c);
    connections_.clear();
    feed_ = feed;
    if (feed) {
        const auto notify = [this] { Q_EMIT changed(); };
        connections_ << connect(feed, &QAbstractItemModel::dataChanged, this, notify)
                     << connect(feed, &QAbstractItemModel::rowsInserted, this, notify)
                     << connect(feed, &QAbstractItemModel::rowsRemoved, this, notify)
                     << connect(feed, &QAbstractItemModel::rowsMoved, this, notify)
                     << connect(feed, &QAbstractItemModel::modelReset, this, notify);
    }
    Q_EMIT changed();
}

void AnswerRowWatch::setKey(const QString &key) {
    if (key == key_) return;
    key_ = key;
    Q_EMIT changed();
}

std::shared_ptr<AssistantStreamItem> AnswerRowWatch::item() const {
    if (!feed_ || key_.isEmpty()) return nullptr;
    return feed_->itemAt(feed_->rowOfKey(key_));
}

}  // namespace korvella
