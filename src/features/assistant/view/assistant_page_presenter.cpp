#include "features/assistant/view/assistant_page_presenter.h"

#include "features/assistant/cubit/assistant_cubit.h"
#include "services/feedback/feedback_service_protocol.h"

namespace korvella {

namespace assistant_page_presenter_detail {

bool flag(const AssistantState &s, const char *key) {
    const bool *b = supplementaryValue<bool>(s.supplementaryData, QString::fromLatin1(key));
    return b && *b;
}

}  // namespace assistant_page_presenter_detail

using namespace assistant_page_presenter_detail;

AssistantPageState AssistantPageState::of(const AssistantState &s, bool modelConfigured, bool rightToLeft) {
    return {
        .status = s.status,
        .mode = s.mode,
        .feedEmpty = s.answerStream.empty(),
        .isWorking = s.isWorking,
        .hasOnboardingInformation = s.onboardingInformation != nullptr,
        .hideTopBar = flag(s, "hide_top_bar"),
        .hideCloseButton = flag(s, "hide_close_button"),
        .modelConfigured = modelConfigured,
        .rightToLeft = rightToLeft,
    };
}

AssistantPagePresenter::AssistantPagePresenter(AssistantCubit &coach, FeedbackServiceProtocol *feedback,
                                               QObject *parent)
    : Cubit(AssistantPageState::of(coach.state(), coach.modelConfigured(), false), parent), coach_(coach),
      feedback_(feedback) {
    coach.listen(this, [this](const AssistantState &s) { follow(s); });
}

void AssistantPagePresenter::follow(const AssistantState &s) {
    emit(AssistantPageState::of(s, coach_.modelConfigured(), state().rightToLeft));
}

// Material icons: "cancel", "support_agent", "history".
IconGlyph AssistantPagePresenter::closeIcon() { return IconFonts::icon(IconStyle::material, 0xE5C9, 30); }
IconGlyph AssistantPagePresenter::supportIcon() { return IconFonts::icon(IconStyle::material, icons::supportAgent, 30); }
IconGlyph AssistantPagePresenter::historyIcon() { return IconFonts::icon(IconStyle::material, 0xE889, 24); }

bool AssistantPagePresenter::canAskSupport() const { return feedback_ != nullptr && feedback_->supportChatShown(); }

void AssistantPagePresenter::askSupport() {
    if (canAskSupport()) feedback_->askQuestion();
}

void AssistantPagePresenter::setRightToLeft(bool rightToLeft) {
    AssistantPageState next = state();
    next.rightToLeft = rightToLeft;
    emit(next);
}

bool AssistantPagePresenter::planBuildingShown(const AssistantPageState &s) {
    return s.status == AssistantStatus::loading &&
           (s.mode == AssistantMode::onboarding || s.mode == AssistantMode::conversationalOnboarding) &&
           s.hasOnboardingInformation;
}

bool AssistantPagePresenter::historyShown(const AssistantPageState &s) {
    return s.status == AssistantStatus::active && s.mode == AssistantMode::chat && s.feedEmpty && !s.isWorking;
}

}  // namespace korvella
