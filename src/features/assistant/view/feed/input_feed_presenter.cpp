#include "features/assistant/view/feed/input_feed_presenter.h"

#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/cubit/assistant_state.h"
#include "l10n/translations.h"

#include <algorithm>

namespace korvella {

InputFeedPresenter::InputFeedPresenter(QObject *parent) : Cubit<InputFeedViewState>(InputFeedViewState{}, parent) {
    followLanguage(&InputFeedPresenter::nextText, &InputFeedPresenter::nextTextChanged);
}

void InputFeedPresenter::follow(AssistantCubit &coach) {
    coach_ = &coach;
    modelConfigured_ = coach.modelConfigured();
    connect(&coach, &AssistantCubit::inputFeedScrollRequested, this, &InputFeedPresenter::scrollRequested);
    coach.listen(this, [this](const AssistantState &s) { onCoachState(s); });
    onCoachState(coach.state());
}

void InputFeedPresenter::onCoachState(const AssistantState &coach) {
    InputFeedViewState next = state();
    next.active = coach.isActive();
    next.hasInputs = !coach.inputStream.empty();
    next.transitioning = coach.inputTransitioning;
    next.showNext = coach.showNextButton;
    next.tour = coach.mode == AssistantMode::postOnboarding;
    next.backAllowed = coach.currentInputIndex > 0 && !coach.inputOrder.empty();
    next.ringAllowed = coach.status == AssistantStatus::loading && coach.loadingProgress > 0 &&
                       !(coach.mode == AssistantMode::onboarding && coach.onboardingInformation);
    next.loadingProgress = std::clamp(coach.loadingProgress, 0.0, 1.0);
    const bool *hide = supplementaryValue<bool>(coach.supplementaryData, QStringLiteral("hide_top_bar"));
    next.hideTopBar = hide && *hide;
    next.notConfiguredChat = coach.isActive() && coach.mode == AssistantMode::chat && !modelConfigured_;
    const auto *meal = coach.answerStream.empty()
                           ? nullptr
                           : dynamic_cast<const AssistantStreamNutritionAnswer *>(coach.answerStream.back().get());
    next.foodScanShown = meal && meal->isFoodScanResult();
    next.backgroundView = coach.inputStream.empty() ? QString()
                                                    : coach.inputStream.back()->backgroundView.value_or(QString());
    emit(std::move(next));
}

void InputFeedPresenter::setModelConfigured(bool configured) { modelConfigured_ = configured; }

void InputFeedPresenter::setTopInset(double px) {
    InputFeedViewState next = state();
    next.topInset = std::max(0.0, px);
    emit(std::move(next));
}

void InputFeedPresenter::setHeightFactor(double factor) {
    if (!(factor > 0)) return;
    InputFeedViewState next = state();
    next.heightFactor = factor;
    emit(std::move(next));
}

void InputFeedPresenter::setRightToLeft(bool rightToLeft) {
    InputFeedViewState next = state();
    next.rightToLeft = rightToLeft;
    emit(std::move(next));
}

void InputFeedPresenter::pressNext() {
    if (coach_ && state().showing()) coach_->pressNext();
}

void InputFeedPresenter::pressBack() {
    if (coach_ && backShown()) coach_->goToNextInput(true);
}

QString InputFeedPresenter::nextText() const { return Translations().continue_text(); }

}  // namespace korvella
