#pragma once

// Follows one row of a coach feed by its item's key: `changed` fires when the
// row appears, goes, or its data changes. The answer views' presenters read
// their item through it.

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace korvella {

class AssistantFeedModel;
class AssistantStreamItem;

class AnswerRowWatch : public QObject {
    Q_OBJECT
public:
    explicit AnswerRowWatch(QObject *parent = nullptr);

    void setFeed(AssistantFeedModel *feed);
    AssistantFeedModel *feed() const { return feed_; }
    void setKey(const QString &key);
    const QString &key() const { return key_; }
    // The item of the watched row, or null.
    std::shared_ptr<AssistantStreamItem> item() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<AssistantFeedModel> feed_;
    QString key_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace korvella
