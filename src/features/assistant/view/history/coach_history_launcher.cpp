#include "features/assistant/view/history/coach_history_launcher.h"

#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/domain/persistence/conversation_persistence.h"
#include "features/assistant/view/history/conversation_history_cubit.h"
#include "ui/overlay_sheet_host.h"

#include <QTimer>

namespace korvella {

CoachHistoryLauncher::CoachHistoryLauncher(AssistantCubit &coach, OverlaySheetHost &pages, AlertProtocol *alert,
                                           QObject *parent)
    : QObject(parent), coach_(coach), pages_(pages), alert_(alert) {}

CoachHistoryLauncher::~CoachHistoryLauncher() {
    if (screen_) screen_->close();
}

void CoachHistoryLauncher::open() {
    if (opening_ || screen_) return;
    opening_ = true;
    runGuarded(this, QStringLiteral("CoachHistoryLauncher::open"), &CoachHistoryLauncher::openTask);
}

GuardedTask CoachHistoryLauncher::openTask() {
    std::shared_ptr<ConversationPersistence> store;
    try {
        store = co_await coach_.getConversationPersistence();
    } catch (...) {
        store = nullptr;
    }
    opening_ = false;
    if (!store || screen_) co_return;
    QPointer<AssistantCubit> coach(&coach_);
    screen_ = std::make_unique<ConversationHistoryCubit>(
        std::move(store),
        ConversationHistoryCubit::Actions{
            .onSelect =
                [this, coach](AssistantConversation conversation) {
                    if (coach) runDetached(coach->resumeConversation(std::move(conversation)));
                    closePage();
                },
            .onNewConversation =
                [this, coach] {
                    if (coach) runDetached(coach->startNewConversation());
                    closePage();
                },
            .onClose = [this] { closePage(); },
        },
        alert_);
    Q_EMIT screenChanged();
    const QUrl page(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/history/ConversationHistoryScreen.qml"));
    const int id = pages_.show(page, {{QStringLiteral("cubit"), QVariant::fromValue(screen_.get())}},
                               [this, guard = QPointer<CoachHistoryLauncher>(this)] {
                                   if (guard) pageClosed(pageId_);
                               });
    pageId_ = id;
}

void CoachHistoryLauncher::closePage() {
    if (pageId_) pages_.closePage(pageId_);
}

void CoachHistoryLauncher::pageClosed(int pageId) {
    if (pageId != pageId_ || !screen_) return;
    pageId_ = 0;
    // Late results of the screen's loads are dropped from here on; the
    // holder goes once the page's view has gone (it is destroyed later).
    ConversationHistoryCubit *screen = screen_.release();
    screen->closeScreen();
    screen->close();
    Q_EMIT screenChanged();
    screen->deleteLater();
}

}  // namespace korvella
