#include "features/assistant/view/feed/answer/answer_sheets.h"

#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/view/feed/answer_feed_actions.h"
#include "features/assistant/view/feed/input/supported_actions.h"
#include "platform/apple/haptics.h"
#include "ui/overlay_sheet_host.h"

#include <memory>

namespace korvella {

EditMessageSheetModel::EditMessageSheetModel(int index, QString question, AnswerFeedActions &actions,
                                             std::function<void()> close, QObject *parent)
    : QObject(parent), index_(index), question_(std::move(question)), actions_(actions), close_(std::move(close)) {}

bool EditMessageSheetModel::canSend() const { return actions_.canEditMessage(); }

void EditMessageSheetModel::closeOnce() {
    if (auto close = std::exchange(close_, nullptr)) close();
}

bool EditMessageSheetModel::send(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !canSend() || !close_) return false;
    closeOnce();
    actions_.editMessage(index_, trimmed);
    return true;
}

void EditMessageSheetModel::cancel() { closeOnce(); }
void EditMessageSheetModel::dismiss() { closeOnce(); }

RewindAnswerSheetModel::RewindAnswerSheetModel(QString stepId, AnswerFeedActions &actions, std::function<void()> close,
                                               QObject *parent)
    : QObject(parent), stepId_(std::move(stepId)), actions_(actions), close_(std::move(close)) {}

bool RewindAnswerSheetModel::canGoBack() const { return actions_.canRewindOnboarding(); }

void RewindAnswerSheetModel::closeOnce() {
    if (auto close = std::exchange(close_, nullptr)) close();
}

void RewindAnswerSheetModel::goBack() {
    if (!canGoBack() || !close_) return;
    closeOnce();
    actions_.rewindOnboardingToStep(stepId_);
}

void RewindAnswerSheetModel::cancel() { closeOnce(); }
void RewindAnswerSheetModel::dismiss() { closeOnce(); }

const QUrl &AnswerSheets::editSheetUrl() {
    static const QUrl url(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/answer/EditMessageSheet.qml"));
    return url;
}

const QUrl &AnswerSheets::rewindSheetUrl() {
    static const QUrl url(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/answer/RewindAnswerSheet.qml"));
    return url;
}

AnswerSheets::AnswerSheets(AssistantCubit &coach, AnswerFeedActions &actions, Haptics &haptics,
                           OverlaySheetHost *sheets, QObject *parent)
    : QObject(parent), coach_(coach), actions_(actions), haptics_(haptics), sheets_(sheets) {}

QString AnswerSheets::sheetKindFor(AssistantMode mode, const AssistantStreamItem *item) {
    const auto *answer = dynamic_cast<const AssistantStreamAnswer *>(item);
    if (!answer || answer->question.value_or(QString()).isEmpty()) return {};
    const auto *text = dynamic_cast<const AssistantStreamTextAnswer *>(answer);
    if (mode == AssistantMode::conversationalOnboarding && text && text->onboardingTextStepId) {
        return QStringLiteral("rewind");
    }
    return QStringLiteral("edit");
}

QString AnswerSheets::sheetFor(const QString &itemKey) const {
    const auto item = coach_.answerFeed()->itemAt(coach_.answerFeed()->rowOfKey(itemKey));
    return sheetKindFor(coach_.state().mode, item.get());
}

bool AnswerSheets::longPress(const QString &itemKey) {
    const QString sheet = sheetFor(itemKey);
    if (sheet.isEmpty()) return false;
    haptics_.mediumImpact();
    if (!sheets_) return false;
    const auto item = coach_.answerFeed()->itemAt(coach_.answerFeed()->rowOfKey(itemKey));
    const auto *answer = dynamic_cast<const AssistantStreamAnswer *>(item.get());
    // The page's number, known once it is shown; the model closes that page only.
    auto pageId = std::make_shared<int>(0);
    QPointer<OverlaySheetHost> host = sheets_;
    auto close = [host, pageId] {
        if (host) host->closePage(*pageId);
    };
    QObject *model = nullptr;
    QUrl url;
    if (sheet == QStringLiteral("rewind")) {
        const auto *text = dynamic_cast<const AssistantStreamTextAnswer *>(answer);
        model = new RewindAnswerSheetModel(*text->onboardingTextStepId, actions_, close, this);
        url = rewindSheetUrl();
    } else {
        model = new EditMessageSheetModel(answer->index, *answer->question, actions_, close, this);
        url = editSheetUrl();
    }
    QPointer<QObject> owned(model);
    *pageId = sheets_->show(url, {{QStringLiteral("sheet"), QVariant::fromValue(model)}}, [owned] {
        if (owned) owned->deleteLater();
    });
    return true;
}

bool AnswerSheets::canShowSupportedActions() const { return !sheets_.isNull(); }

QCoro::Task<std::optional<QString>> AnswerSheets::chooseSupportedAction() {
    OverlaySheetHost *host = sheets_;
    if (!host) co_return std::nullopt;
    FeedbackServiceProtocol *feedback = feedback_;
    co_return co_await showSupportedActions(host, feedback);
}

}  // namespace korvella
