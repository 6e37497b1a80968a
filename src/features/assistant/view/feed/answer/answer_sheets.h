#pragma once

// The long press on the user's bubble of an answer: a medium haptic tick,
// then the rewind sheet (the conversational onboarding's text answer of a
// step) or the edit sheet (every other answer with a question), each on the
// overlay sheet host in its dimmed form, which a tap outside dismisses with
// no result. An answer without a question offers neither.

#include "features/assistant/enums/assistant_enums.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace korvella {

class AnswerFeedActions;
class AssistantCubit;
class AssistantStreamItem;
class FeedbackServiceProtocol;
class Haptics;
class OverlaySheetHost;

// The edit sheet: the stored question (thumbs-up included) to change and send again.
class EditMessageSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a long press on an answer")
    Q_PROPERTY(QString question READ question CONSTANT)
    Q_PROPERTY(bool canSend READ canSend CONSTANT)
public:
    EditMessageSheetModel(int index, QString question, AnswerFeedActions &actions, std::function<void()> close,
                          QObject *parent = nullptr);
    QString question() const { return question_; }
    bool canSend() const;
    int index() const { return index_; }
    // Sends the trimmed text in the answer's place and closes; a blank text
    // does nothing and the sheet stays open (false).
    Q_INVOKABLE bool send(const QString &text);
    Q_INVOKABLE void cancel();
    // A tap outside: closes with no result.
    Q_INVOKABLE void dismiss();

private:
    void closeOnce();
    int index_;
    QString question_;
    AnswerFeedActions &actions_;
    std::function<void()> close_;
};

// The rewind sheet: go back to the onboarding step and redo it from there.
class RewindAnswerSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a long press on an answer")
    Q_PROPERTY(bool canGoBack READ canGoBack CONSTANT)
public:
    RewindAnswerSheetModel(QString stepId, AnswerFeedActions &actions, std::function<void()> close,
                           QObject *parent = nullptr);
    bool canGoBack() const;
    const QString &stepId() const { return stepId_; }
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void dismiss();

private:
    void closeOnce();
    QString stepId_;
    AnswerFeedActions &actions_;
    std::function<void()> close_;
};

class AnswerSheets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the coach by the coach page")
public:
    static const QUrl &editSheetUrl();
    static const QUrl &rewindSheetUrl();

    AnswerSheets(AssistantCubit &coach, AnswerFeedActions &actions, Haptics &haptics, OverlaySheetHost *sheets,
                 QObject *parent = nullptr);

    // "rewind", "edit", or "" for an answer without a question (or no answer).
    static QString sheetKindFor(AssistantMode mode, const AssistantStreamItem *item);
    Q_INVOKABLE QString sheetFor(const QString &itemKey) const;
    // The haptic, then the sheet; false when the answer offers none.
    Q_INVOKABLE bool longPress(const QString &itemKey);

    // The supported-actions sheet, whose "Request an Action" goes to the
    // feedback service (none: that row is disabled).
    void setFeedback(FeedbackServiceProtocol *feedback) { feedback_ = feedback; }
    bool canShowSupportedActions() const;
    // Shows the sheet and gives the chosen example, none when it was
    // dismissed or there is no sheet host.
    QCoro::Task<std::optional<QString>> chooseSupportedAction();

private:
    AssistantCubit &coach_;
    AnswerFeedActions &actions_;
    Haptics &haptics_;
    QPointer<OverlaySheetHost> sheets_;
    FeedbackServiceProtocol *feedback_ = nullptr;
};

}  // namespace korvella
