#pragma once

// The coach's side of a text answer: the media image above the reply (only
// an http or https address; anything else shows nothing), the reply itself
// (none for an empty text) and whether the retake-photo row of a failed food
// scan follows. Made by the view with the feed and the item's key.

#include "core/cubit.h"
#include "features/assistant/cubit/assistant_feed_model.h"
#include "features/assistant/view/feed/answer/answer_row_watch.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class AssistantStreamItem;

struct TextAnswerViewState {
    QString reply;
    QUrl media;  // empty unless a web address
    bool failedFoodScan = false;

    bool operator==(const TextAnswerViewState &) const = default;
};

class TextAnswerPresenter : public Cubit<TextAnswerViewState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::AssistantFeedModel *feed READ feed WRITE setFeed NOTIFY feedChanged)
    Q_PROPERTY(QString itemKey READ itemKey WRITE setItemKey NOTIFY itemKeyChanged)
    KORVELLA_STATE_PROPERTY(QString, reply, s.reply)
    KORVELLA_STATE_PROPERTY(bool, showsReply, !s.reply.isEmpty())
    KORVELLA_STATE_PROPERTY(QUrl, mediaUrl, s.media)
    KORVELLA_STATE_PROPERTY(bool, showsMedia, !s.media.isEmpty())
    KORVELLA_STATE_PROPERTY(bool, failedFoodScan, s.failedFoodScan)

public:
    explicit TextAnswerPresenter(QObject *parent = nullptr);

    static TextAnswerViewState stateOf(const AssistantStreamItem *item);
    // An image address the view may load: http or https with a host.
    static QUrl mediaUrlOf(const QString &address);

    AssistantFeedModel *feed() const { return watch_.feed(); }
    void setFeed(AssistantFeedModel *feed);
    QString itemKey() const { return watch_.key(); }
    void setItemKey(const QString &key);

Q_SIGNALS:
    void feedChanged();
    void itemKeyChanged();

private:
    AnswerRowWatch watch_;
};

}  // namespace korvella
