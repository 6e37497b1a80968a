#pragma once

// The coach page's way into the conversation history: asks the coach for the
// user's store (none without a user id: nothing opens) and shows the history
// screen as a full page on the overlay navigator. Choosing a conversation
// resumes it, asking for a new one starts one; both close the page at once,
// without waiting for the coach.

#include "core/async.h"
#include "features/assistant/view/history/conversation_history_cubit.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class AlertProtocol;
class AssistantCubit;
class OverlaySheetHost;

class CoachHistoryLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app root")
    // The history shown, null when none.
    Q_PROPERTY(korvella::ConversationHistoryCubit *screen READ screen NOTIFY screenChanged)
public:
    CoachHistoryLauncher(AssistantCubit &coach, OverlaySheetHost &pages, AlertProtocol *alert,
                         QObject *parent = nullptr);
    ~CoachHistoryLauncher() override;

    Q_INVOKABLE void open();
    ConversationHistoryCubit *screen() const { return screen_.get(); }

Q_SIGNALS:
    void screenChanged();

private:
    GuardedTask openTask();
    void closePage();
    void pageClosed(int pageId);

    AssistantCubit &coach_;
    OverlaySheetHost &pages_;
    AlertProtocol *alert_;
    std::unique_ptr<ConversationHistoryCubit> screen_;
    int pageId_ = 0;
    bool opening_ = false;
};

}  // namespace korvella
