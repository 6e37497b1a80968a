#include "shell/frame/permission_prompt_controller.h"

#include "l10n/translations.h"

namespace korvella {

PermissionPromptTexts trackingPermissionPromptTexts() {
    const AppLocalizations &l10n = Translations();
    return PermissionPromptTexts{
        .title = l10n.tracking_permission_title(),
        .message = l10n.tracking_permission_message(),
        .denyLabel = l10n.tracking_permission_deny(),
        .allowLabel = l10n.tracking_permission_allow(),
    };
}

PermissionPromptController::PermissionPromptController(QObject *parent) : Cubit(PermissionPromptState{}, parent) {}

PermissionPromptController::~PermissionPromptController() {
    for (Question &question : questions_) question.answer.completeLater(std::nullopt);
}

QCoro::Task<bool> PermissionPromptController::ask(PermissionPromptTexts texts) {
    Completer<Answer> answer;
    questions_.push_back(Question{std::move(texts), answer});
    if (questions_.size() == 1) showFront();
    return awaitAnswer(answer);
}

QCoro::Task<bool> PermissionPromptController::awaitAnswer(Completer<Answer> answer) {
    const Answer given = co_await answer.future();
    if (!given) throw PermissionPromptClosed();
    co_return *given;
}

void PermissionPromptController::answer(bool allowed) {
    if (questions_.empty()) return;
    Completer<Answer> answered = questions_.front().answer;
    questions_.pop_front();
    showFront();
    answered.completeLater(allowed);
}

int PermissionPromptController::waitingCount() const { return questions_.empty() ? 0 : int(questions_.size()) - 1; }

void PermissionPromptController::showFront() {
    emit(PermissionPromptState{questions_.empty() ? std::nullopt : std::optional(questions_.front().texts)});
}

}  // namespace korvella
