#include "features/assistant/view/feed/answer/answer_view_presenter.h"

#include "features/assistant/cubit/assistant_feed_model.h"
#include "features/assistant/cubit/assistant_stream_items.h"

namespace korvella {

AnswerViewPresenter::AnswerViewPresenter(QObject *parent) : Cubit<AnswerViewState>(AnswerViewState{}, parent) {
    connect(&watch_, &AnswerRowWatch::changed, this, &AnswerViewPresenter::refresh);
}

QString AnswerViewPresenter::displayQuestionOf(const QString &question) {
    QString shown = question;
    shown.remove(QStringLiteral(" \U0001F44D"));
    return shown;
}

QString AnswerViewPresenter::returnViewForItem(const AssistantStreamItem *item) {
    if (dynamic_cast<const AssistantStreamWorkoutAnswer *>(item)) return QStringLiteral("AssistantStreamWorkoutAnswerView");
    if (dynamic_cast<const AssistantStreamTypingIndicator *>(item)) return QStringLiteral("TypingIndicator");
    if (dynamic_cast<const AssistantStreamTextAnswer *>(item)) return QStringLiteral("AssistantStreamTextAnswerView");
    if (dynamic_cast<const AssistantStreamOnboardingInput *>(item)) return QStringLiteral("OnboardingInputView");
    if (dynamic_cast<const AssistantStreamOnboardingCard *>(item)) return QStringLiteral("OnboardingCardView");
    if (dynamic_cast<const AssistantStreamNutritionAnswer *>(item)) return QStringLiteral("AssistantStreamNutritionAnswerView");
    if (dynamic_cast<const EmptyAssistantStreamAnswer *>(item)) return QStringLiteral("EmptyAssistantStreamAnswerView");
    return {};
}

AnswerViewState AnswerViewPresenter::stateOf(const AssistantStreamItem *item) {
    AnswerViewState s;
    const auto *answer = dynamic_cast<const AssistantStreamAnswer *>(item);
    if (!answer) return s;
    s.question = answer->question;
    s.coachView = returnViewForItem(item);
    s.index = answer->index;
    if (const auto *text = dynamic_cast<const AssistantStreamTextAnswer *>(item)) {
        s.textAnswer = true;
        s.stepId = text->onboardingTextStepId;
    }
    return s;
}

void AnswerViewPresenter::setFeed(AssistantFeedModel *feed) {
    if (feed == watch_.feed()) return;
    watch_.setFeed(feed);
    Q_EMIT feedChanged();
}

void AnswerViewPresenter::setItemKey(const QString &key) {
    if (key == watch_.key()) return;
    watch_.setKey(key);
    Q_EMIT itemKeyChanged();
}

void AnswerViewPresenter::refresh() {
    const auto item = watch_.item();
    emit(stateOf(item.get()));
}

}  // namespace korvella
