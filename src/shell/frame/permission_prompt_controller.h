#pragma once

// The platform's permission questions, asked inside the app window in the
// app's theme, over everything the frame shows (PermissionPrompt.qml): one at
// a time, in the order they were asked. A question is answered only by one of
// its two buttons; no tap beside it and no newer question closes it. The view
// only reports the button; the holder hides the question, and the asker
// resumes on the event loop's next turn, after the view's handler returned.

#include "core/completer.h"
#include "core/cubit.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <optional>

namespace korvella {

// What one question shows.
struct PermissionPromptTexts {
    QString title;
    QString message;
    QString denyLabel;
    QString allowLabel;
    bool operator==(const PermissionPromptTexts &) const = default;
};

// The tracking-permission question, from the current catalogue.
PermissionPromptTexts trackingPermissionPromptTexts();

struct PermissionPromptState {
    std::optional<PermissionPromptTexts> shown;  // none: no question open
    bool operator==(const PermissionPromptState &) const = default;
};

// The question could not be answered: the frame went away while it was open.
class PermissionPromptClosed : public std::runtime_error {
public:
    PermissionPromptClosed() : std::runtime_error("the permission question was closed unanswered") {}
};

class PermissionPromptController : public Cubit<PermissionPromptState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the app frame")
    KORVELLA_STATE_PROPERTY(bool, active, s.shown.has_value())
    KORVELLA_STATE_PROPERTY(QString, title, s.shown ? s.shown->title : QString())
    KORVELLA_STATE_PROPERTY(QString, message, s.shown ? s.shown->message : QString())
    KORVELLA_STATE_PROPERTY(QString, denyLabel, s.shown ? s.shown->denyLabel : QString())
    KORVELLA_STATE_PROPERTY(QString, allowLabel, s.shown ? s.shown->allowLabel : QString())

public:
    explicit PermissionPromptController(QObject *parent = nullptr);
    // Questions still open or waiting get PermissionPromptClosed, on the
    // event loop's next turn.
    ~PermissionPromptController() override;

    // Shows the question (after those asked before it) and gives true when
    // the user allows, false when they deny. The task does not need this
    // holder once started.
    QCoro::Task<bool> ask(PermissionPromptTexts texts);

    // The shown question's buttons.
    Q_INVOKABLE void answer(bool allowed);

    // Questions waiting behind the shown one.
    int waitingCount() const;

private:
    using Answer = std::optional<bool>;  // none: closed unanswered
    struct Question {
        PermissionPromptTexts texts;
        Completer<Answer> answer;
    };
    static QCoro::Task<bool> awaitAnswer(Completer<Answer> answer);
    void showFront();

    std::deque<Question> questions_;  // the front one is shown
};

}  // namespace korvella
