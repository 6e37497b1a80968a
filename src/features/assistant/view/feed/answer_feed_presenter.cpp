#include "features/assistant/view/feed/answer_feed_presenter.h"

#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/cubit/assistant_state.h"
#include "features/assistant/view/feed/answer_feed_actions.h"
#include "l10n/translations.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>

namespace korvella {

bool AnswerFeedViewState::fieldShown() const {
    if (!active || empty || working) return false;
    return !conversational() || stepId.has_value();
}

AnswerFeedPresenter::AnswerFeedPresenter(AnswerFeedActions &actions, QObject *parent)
    : Cubit<AnswerFeedViewState>(AnswerFeedViewState{}, parent), actions_(actions) {}

void AnswerFeedPresenter::follow(AssistantCubit &coach) {
    coach_ = &coach;
    connect(&coach, &AssistantCubit::answerFeedScrollRequested, this, &AnswerFeedPresenter::scrollRequested);
    QPointer<AssistantCubit> watched(&coach);
    coach.listen(this, [this, watched](const AssistantState &s) {
        if (watched) onCoachState(s, watched->suggestedChips());
    });
    onCoachState(coach.state(), coach.suggestedChips());
}

void AnswerFeedPresenter::onCoachState(const AssistantState &coach, const QStringList &chips) {
    const AppLocalizations &l = Translations();
    AnswerFeedViewState next = state();
    next.active = coach.isActive();
    next.empty = coach.answerStream.empty();
    next.working = coach.isWorking;
    next.mode = coach.mode;
    const QString *step = supplementaryValue<QString>(coach.supplementaryData, QStringLiteral("onboarding_text_step_id"));
    next.stepId = step ? std::optional<QString>(*step) : std::nullopt;
    const QString *placeholder =
        supplementaryValue<QString>(coach.supplementaryData, QStringLiteral("onboarding_text_placeholder"));
    next.stepPlaceholder = placeholder ? *placeholder : QString();
    const QStringList *autofill =
        supplementaryValue<QStringList>(coach.supplementaryData, QStringLiteral("onboarding_text_autofill"));
    next.stepAutofill = autofill ? *autofill : QStringList();
    const QString *image = supplementaryValue<QString>(coach.supplementaryData, QStringLiteral("image"));
    next.image = image ? *image : QString();
    next.followUpPlaceholder = coach.answerStream.empty() ? std::nullopt : coach.answerStream.back()->followUpPlaceholder;
    next.chips = chips;
    next.snapMealText = l.snap_meal_chip();
    next.snapAnotherText = l.snap_another_chip();
    next.followUpDefault = l.answer_follow_up_placeholder();
    emit(std::move(next));
}

void AnswerFeedPresenter::reportGeometry(bool onScreen, double viewportHeight, double maxScrollExtent) {
    if (coach_) coach_->reportAnswerFeedGeometry(onScreen, viewportHeight, maxScrollExtent);
}

void AnswerFeedPresenter::reportItemHeight(const QString &key, double height) {
    if (coach_) coach_->reportItemHeight(key, height);
}

void AnswerFeedPresenter::setKeyboardInset(double px) {
    AnswerFeedViewState next = state();
    next.keyboardInset = std::max(0.0, px);
    emit(std::move(next));
}

void AnswerFeedPresenter::setHeightFactor(double factor) {
    if (!(factor > 0)) return;
    AnswerFeedViewState next = state();
    next.heightFactor = factor;
    emit(std::move(next));
}

void AnswerFeedPresenter::setTopInset(double px) {
    AnswerFeedViewState next = state();
    next.topInset = std::max(0.0, px);
    emit(std::move(next));
}

double AnswerFeedPresenter::bottomBandFor(const AnswerFeedViewState &s) {
    const double band = s.conversational() ? (s.working ? kConversationalWorkingBand : kConversationalBand) : kBand;
    return band * s.heightFactor + s.keyboardInset;
}

bool AnswerFeedPresenter::isCameraChip(const QString &text) const {
    return text == state().snapMealText || text == state().snapAnotherText;
}

QVariantList AnswerFeedPresenter::chipsFor(const AnswerFeedViewState &s) const {
    QVariantList out;
    for (const QString &chip : s.chips) {
        const bool camera = chip == s.snapMealText || chip == s.snapAnotherText;
        out.push_back(QVariantMap{{QStringLiteral("text"), chip},
                                  {QStringLiteral("enabled"), !camera || actions_.canSnapMeal()}});
    }
    return out;
}

QString AnswerFeedPresenter::fieldIdentityFor(const AnswerFeedViewState &s) {
    if (!s.fieldShown()) return {};
    return s.conversational() ? QStringLiteral("onboarding_text_") + *s.stepId : QStringLiteral("follow_up");
}

QString AnswerFeedPresenter::fieldPlaceholderFor(const AnswerFeedViewState &s) {
    if (!s.fieldShown()) return {};
    if (s.conversational()) return s.stepPlaceholder;
    return s.followUpPlaceholder.value_or(s.followUpDefault);
}

bool AnswerFeedPresenter::fieldEnabledFor(const AnswerFeedViewState &s) const {
    if (!s.fieldShown()) return false;
    if (s.conversational()) return actions_.canAnswerOnboardingStep();
    if (s.mode == AssistantMode::nutritionCamera) return actions_.canAnalyzeImage();
    return true;
}

bool AnswerFeedPresenter::send(const QString &text, bool isAudio) {
    const AnswerFeedViewState &s = state();
    if (!fieldEnabledFor(s)) return false;
    if (s.conversational()) {
        actions_.onConversationalOnboardingStepAnswered(*s.stepId, text);
    } else if (s.mode == AssistantMode::nutritionCamera) {
        actions_.analyzeImageForNutrition(text, s.image, isAudio);
    } else {
        actions_.processChatAction(isAudio, text);
    }
    return true;
}

bool AnswerFeedPresenter::tapChip(const QString &text) {
    if (isCameraChip(text)) {
        if (!actions_.canSnapMeal()) return false;
        actions_.snapMealFromChat();
        return true;
    }
    actions_.processChatAction(false, text);
    return true;
}

}  // namespace korvella
