#pragma once

// One answer of the transcript: the user's bubble (the question without its
// thumbs-up, none for an absent or empty question) and the coach-side view
// chosen by the item's class. Made by the answer's delegate with the feed
// and the item's key; it follows the row as the item changes under the key
// (the loading bubble taken over by the answer).

#include "core/cubit.h"
#include "features/assistant/cubit/assistant_feed_model.h"
#include "features/assistant/view/feed/answer/answer_row_watch.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

class AssistantStreamItem;

struct AnswerViewState {
    std::optional<QString> question;
    QString coachView;  // returnViewForItem's name, "" for nothing
    int index = -1;
    std::optional<QString> stepId;  // a text answer's onboarding step
    bool textAnswer = false;

    bool operator==(const AnswerViewState &) const = default;
};

class AnswerViewPresenter : public Cubit<AnswerViewState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::AssistantFeedModel *feed READ feed WRITE setFeed NOTIFY feedChanged)
    Q_PROPERTY(QString itemKey READ itemKey WRITE setItemKey NOTIFY itemKeyChanged)
    KORVELLA_STATE_PROPERTY(QString, question, s.question.value_or(QString()))
    KORVELLA_STATE_PROPERTY(QString, displayQuestion, displayQuestionOf(s.question.value_or(QString())))
    KORVELLA_STATE_PROPERTY(bool, showsBubble, s.question.has_value() && !s.question->isEmpty())
    KORVELLA_STATE_PROPERTY(QString, coachView, s.coachView)
    KORVELLA_STATE_PROPERTY(int, itemIndex, s.index)

public:
    explicit AnswerViewPresenter(QObject *parent = nullptr);

    // The question as the bubble shows it: every " 👍" removed.
    static QString displayQuestionOf(const QString &question);
    // The coach-side view of an item: "AssistantStreamTextAnswerView",
    // "TypingIndicator", "AssistantStreamWorkoutAnswerView", "OnboardingInputView",
    // "OnboardingCardView", "AssistantStreamNutritionAnswerView",
    // "EmptyAssistantStreamAnswerView", or "" for any other class.
    static QString returnViewForItem(const AssistantStreamItem *item);
    static AnswerViewState stateOf(const AssistantStreamItem *item);

    AssistantFeedModel *feed() const { return watch_.feed(); }
    void setFeed(AssistantFeedModel *feed);
    QString itemKey() const { return watch_.key(); }
    void setItemKey(const QString &key);

Q_SIGNALS:
    void feedChanged();
    void itemKeyChanged();

private:
    void refresh();

    AnswerRowWatch watch_;
};

}  // namespace korvella
