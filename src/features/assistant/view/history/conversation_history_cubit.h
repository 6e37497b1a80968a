#pragma once

// The conversation history's holder over the store it is given: it loads the
// list on first show, on pull to refresh and after a delete (a result that
// arrives after the screen closed is dropped), deletes a confirmed row, and
// hands the user's choice to its two actions. A failed load keeps the rows
// already shown (or the empty state) and shows the app-wide error; a failed
// delete reloads, so the row comes back, and shows the same error.

#include "core/async.h"
#include "core/cubit.h"
#include "features/assistant/view/history/conversation_history_model.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class AlertProtocol;
class ConversationPersistence;

struct ConversationHistoryState {
    bool loading = true;
    bool loaded = false;  // a list has been shown
    int rowCount = 0;
    bool closed = false;
    QString confirmingId;  // the row whose delete is being confirmed
    QString removingId;    // the row sliding away before its delete
    bool operator==(const ConversationHistoryState &) const = default;
};

class ConversationHistoryCubit : public Cubit<ConversationHistoryState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach page's history button")
    KORVELLA_STATE_PROPERTY(bool, loading, s.loading)
    KORVELLA_STATE_PROPERTY(bool, showsEmptyState, !s.loading && s.rowCount == 0)
    KORVELLA_STATE_PROPERTY(bool, showsList, !s.loading && s.rowCount > 0)
    KORVELLA_STATE_PROPERTY(bool, confirming, !s.confirmingId.isEmpty())
    KORVELLA_STATE_PROPERTY(QString, removingId, s.removingId)
    Q_PROPERTY(korvella::ConversationHistoryModel *rows READ rows CONSTANT)
    // How long a row takes to slide away, and to slide back.
    Q_PROPERTY(int removeDurationMs READ removeDurationMs CONSTANT)
    Q_PROPERTY(int settleDurationMs READ settleDurationMs CONSTANT)
    // The share of a row's width a swipe must pass to ask for the delete.
    Q_PROPERTY(double swipeThreshold READ swipeThreshold CONSTANT)

public:
    struct Actions {
        std::function<void(AssistantConversation)> onSelect;
        std::function<void()> onNewConversation;
        std::function<void()> onClose;  // closes the page
    };

    ConversationHistoryCubit(std::shared_ptr<ConversationPersistence> persistence, Actions actions,
                             AlertProtocol *alert, QObject *parent = nullptr);

    ConversationHistoryModel *rows() { return &rows_; }
    double swipeThreshold() const { return 0.4; }
    int removeDurationMs() const { return 300; }
    int settleDurationMs() const { return 200; }

    // A row follows a drag only from the end edge toward the start: the
    // offset it shows for a drag of `dx` (screen terms).
    Q_INVOKABLE double swipeOffset(double dx, bool rightToLeft) const;
    // A row released at offset `dx` of `width`: asks for the delete when it
    // passed 40 % of the width (true), else it slides back.
    Q_INVOKABLE bool release(const QString &id, double dx, double width, bool rightToLeft);
    // The confirmation's answer (a tap outside answers no). Yes: the row
    // slides away (removingId), then the view calls remove.
    Q_INVOKABLE void answerDelete(bool yes);

    // The screen was shown: the first load.
    Q_INVOKABLE void shown();
    // Pull to refresh.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void select(const QString &id);
    Q_INVOKABLE void newConversation();
    // The delete of a row that slid away, once its slide has ended.
    Q_INVOKABLE void remove(const QString &id);
    // The back arrow; also called when the page goes, so late results are dropped.
    Q_INVOKABLE void closeScreen();

private:
    GuardedTask loadTask();
    GuardedTask deleteTask(QString id);
    void showFailure();

    std::shared_ptr<ConversationPersistence> persistence_;
    Actions actions_;
    AlertProtocol *alert_;
    ConversationHistoryModel rows_;
    std::vector<AssistantConversation> conversations_;
    bool started_ = false;
    int generation_ = 0;  // the newest load; older results are dropped
};

}  // namespace korvella
