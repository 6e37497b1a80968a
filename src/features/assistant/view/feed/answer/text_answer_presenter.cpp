#include "features/assistant/view/feed/answer/text_answer_presenter.h"

#include "features/assistant/cubit/assistant_stream_items.h"
#include "ui/safe_markdown.h"

namespace korvella {

TextAnswerPresenter::TextAnswerPresenter(QObject *parent) : Cubit<TextAnswerViewState>(TextAnswerViewState{}, parent) {
    connect(&watch_, &AnswerRowWatch::changed, this, [this] { emit(stateOf(watch_.item().get())); });
}

QUrl TextAnswerPresenter::mediaUrlOf(const QString &address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return isWebLink(url) ? url : QUrl();
}

TextAnswerViewState TextAnswerPresenter::stateOf(const AssistantStreamItem *item) {
    TextAnswerViewState s;
    const auto *text = dynamic_cast<const AssistantStreamTextAnswer *>(item);
    if (!text) return s;
    s.reply = text->answer;
    s.media = mediaUrlOf(text->imageUrl.value_or(QString()));
    s.failedFoodScan = text->isFailedFoodScan();
    return s;
}

void TextAnswerPresenter::setFeed(AssistantFeedModel *feed) {
    if (feed == watch_.feed()) return;
    watch_.setFeed(feed);
    Q_EMIT feedChanged();
}

void TextAnswerPresenter::setItemKey(const QString &key) {
    if (key == watch_.key()) return;
    watch_.setKey(key);
    Q_EMIT itemKeyChanged();
}

}  // namespace korvella
