#include "features/assistant/view/history/conversation_history_cubit.h"

#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/domain/persistence/conversation_persistence.h"
#include "l10n/translations.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace korvella {

namespace conversation_history_cubit_detail {

void historyLog(const QString &line) {
    KorvellaLogger::log(QStringLiteral("[ConversationHistoryCubit] ") + line, EKorvellaLoggerLevels::error);
}

QString reasonOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

}  // namespace conversation_history_cubit_detail

using namespace conversation_history_cubit_detail;

ConversationHistoryCubit::ConversationHistoryCubit(std::shared_ptr<ConversationPersistence> persistence, Actions actions,
                                                   AlertProtocol *alert, QObject *parent)
    : Cubit(ConversationHistoryState{}, parent), persistence_(std::move(persistence)), actions_(std::move(actions)),
      alert_(alert) {}

void ConversationHistoryCubit::shown() {
    if (started_) return;
    started_ = true;
    refresh();
}

void ConversationHistoryCubit::refresh() {
    if (state().closed || !persistence_) return;
    ConversationHistoryState next = state();
    next.loading = true;
    emit(next);
    runGuarded(this, QStringLiteral("ConversationHistoryCubit::load"), &ConversationHistoryCubit::loadTask);
}

GuardedTask ConversationHistoryCubit::loadTask() {
    const int generation = ++generation_;
    const std::shared_ptr<ConversationPersistence> store = persistence_;
    std::vector<AssistantConversation> list;
    std::exception_ptr failure;
    try {
        list = co_await store->loadConversations();
    } catch (...) {
        failure = std::current_exception();
    }
    // Closed meanwhile, or a newer load runs: this result is dropped.
    if (state().closed || generation != generation_) co_return;
    ConversationHistoryState next = state();
    next.loading = false;
    if (failure) {
        next.removingId.clear();
        historyLog(QStringLiteral("the conversations could not be loaded: ") + reasonOf(failure));
        emit(next);
        showFailure();
        co_return;
    }
    next.removingId.clear();
    conversations_ = std::move(list);
    std::vector<ConversationHistoryRow> rows;
    rows.reserve(conversations_.size());
    for (const AssistantConversation &c : conversations_) rows.push_back(ConversationHistoryRow::of(c));
    rows_.sync(std::move(rows));
    next.loaded = true;
    next.rowCount = rows_.rowCount();
    emit(next);
}

double ConversationHistoryCubit::swipeOffset(double dx, bool rightToLeft) const {
    // The start edge is the left one, or the right one in right-to-left.
    return rightToLeft ? std::max(0.0, dx) : std::min(0.0, dx);
}

bool ConversationHistoryCubit::release(const QString &id, double dx, double width, bool rightToLeft) {
    if (state().closed || width <= 0 || !state().confirmingId.isEmpty()) return false;
    const double travelled = std::abs(swipeOffset(dx, rightToLeft));
    if (travelled <= swipeThreshold() * width) return false;
    ConversationHistoryState next = state();
    next.confirmingId = id;
    emit(next);
    return true;
}

void ConversationHistoryCubit::answerDelete(bool yes) {
    if (state().confirmingId.isEmpty()) return;
    ConversationHistoryState next = state();
    if (yes) next.removingId = next.confirmingId;
    next.confirmingId.clear();
    emit(next);
}

void ConversationHistoryCubit::remove(const QString &id) {
    if (state().closed || !persistence_ || id.isEmpty()) return;
    runGuarded(this, QStringLiteral("ConversationHistoryCubit::delete"), &ConversationHistoryCubit::deleteTask, id);
}

GuardedTask ConversationHistoryCubit::deleteTask(QString id) {
    const std::shared_ptr<ConversationPersistence> store = persistence_;
    std::exception_ptr failure;
    try {
        co_await store->deleteConversation(id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (state().closed) co_return;
    if (failure) {
        historyLog(QStringLiteral("a conversation could not be deleted: ") + reasonOf(failure));
        showFailure();
    }
    // Also after a failure: the row that slid away comes back.
    refresh();
}

void ConversationHistoryCubit::select(const QString &id) {
    if (state().closed) return;
    const auto it = std::find_if(conversations_.begin(), conversations_.end(), [&](const auto &c) { return c.id == id; });
    if (it == conversations_.end() || !actions_.onSelect) return;
    actions_.onSelect(*it);
}

void ConversationHistoryCubit::newConversation() {
    if (state().closed || !actions_.onNewConversation) return;
    actions_.onNewConversation();
}

void ConversationHistoryCubit::closeScreen() {
    if (state().closed) return;
    ConversationHistoryState next = state();
    next.closed = true;
    emit(next);
    if (actions_.onClose) actions_.onClose();
}

void ConversationHistoryCubit::showFailure() {
    if (!alert_) return;
    const AppLocalizations &l = Translations();
    alert_->showAlert(l.error(), l.ai_generic_error_description());
}

}  // namespace korvella
