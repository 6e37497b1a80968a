#include "features/assistant/cubit/assistant_state.h"

namespace korvella {

namespace {
AssistantState closed(AssistantStateKind kind, AssistantStatus status, double size, double margin) {
    AssistantState s;
    s.kind = kind;
    s.status = status;
    s.assistantCharacterSize = size;
    s.bottomMargin = margin;
    return s;
}

bool sameData(const SupplementaryDataPtr &a, const SupplementaryDataPtr &b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return *a == *b;
}
}  // namespace

AssistantState AssistantState::inactiveState() {
    return closed(AssistantStateKind::inactive, AssistantStatus::inactive, 70, 20);
}
AssistantState AssistantState::hiddenState() {
    return closed(AssistantStateKind::hidden, AssistantStatus::inactive, 70, 20);
}
AssistantState AssistantState::floatRightState() {
    AssistantState s = closed(AssistantStateKind::floatRight, AssistantStatus::inactive, 50, 25);
    s.floatRight = true;
    return s;
}
AssistantState AssistantState::landedVisible() {
    return closed(AssistantStateKind::landedVisible, AssistantStatus::landed, 85, 35);
}
AssistantState AssistantState::landedHidden() {
    return closed(AssistantStateKind::landedHidden, AssistantStatus::landed, 0, 35);
}
AssistantState AssistantState::loadingState() {
    AssistantState s = closed(AssistantStateKind::loading, AssistantStatus::loading, 85, 35);
    s.isWorking = true;
    return s;
}
AssistantState AssistantState::activeState(AssistantMode mode, OnboardingInformationPtr information,
                                           SupplementaryDataPtr data) {
    AssistantState s = closed(AssistantStateKind::active, AssistantStatus::active, 80, 40);
    s.mode = mode;
    s.onboardingInformation = std::move(information);
    s.supplementaryData = std::move(data);
    return s;
}

AssistantState AssistantState::copyWith(const Changes &c) const {
    AssistantState n = *this;
    n.kind = kind == AssistantStateKind::active ? AssistantStateKind::active : AssistantStateKind::base;
    if (c.status) n.status = *c.status;
    if (c.mode) n.mode = *c.mode;
    if (c.answerStream) n.answerStream = *c.answerStream;
    if (c.inputStream) n.inputStream = *c.inputStream;
    if (c.inputOrder) n.inputOrder = *c.inputOrder;
    if (c.currentInputIndex) n.currentInputIndex = *c.currentInputIndex;
    if (c.assistantCharacterSize) n.assistantCharacterSize = *c.assistantCharacterSize;
    if (c.bottomMargin) n.bottomMargin = *c.bottomMargin;
    if (c.isWorking) n.isWorking = *c.isWorking;
    if (c.floatRight) n.floatRight = *c.floatRight;
    if (c.progress) n.progress = *c.progress;
    if (c.loadingProgress) n.loadingProgress = *c.loadingProgress;
    if (c.inputTransitioning) n.inputTransitioning = *c.inputTransitioning;
    if (c.showNextButton) n.showNextButton = *c.showNextButton;
    if (c.onboardingInformation && *c.onboardingInformation) n.onboardingInformation = *c.onboardingInformation;
    if (c.supplementaryData && *c.supplementaryData) n.supplementaryData = *c.supplementaryData;
    if (n.kind == AssistantStateKind::active) {
        n.status = AssistantStatus::active;
        n.assistantCharacterSize = 80;
        n.bottomMargin = 40;
        n.floatRight = false;
    }
    return n;
}

bool AssistantState::operator==(const AssistantState &o) const {
    return kind == o.kind && status == o.status && answerStream == o.answerStream &&
           assistantCharacterSize == o.assistantCharacterSize && isWorking == o.isWorking &&
           floatRight == o.floatRight && bottomMargin == o.bottomMargin && inputStream == o.inputStream &&
           inputOrder == o.inputOrder && inputTransitioning == o.inputTransitioning &&
           currentInputIndex == o.currentInputIndex && progress == o.progress && mode == o.mode &&
           showNextButton == o.showNextButton && onboardingInformation == o.onboardingInformation &&
           loadingProgress == o.loadingProgress && sameData(supplementaryData, o.supplementaryData);
}

QString describe(AssistantStateKind kind) {
    switch (kind) {
    case AssistantStateKind::base: return QStringLiteral("AssistantState");
    case AssistantStateKind::inactive: return QStringLiteral("AssistantInactiveState");
    case AssistantStateKind::hidden: return QStringLiteral("AssistantHiddenState");
    case AssistantStateKind::floatRight: return QStringLiteral("AssistantFloatRightState");
    case AssistantStateKind::landedVisible: return QStringLiteral("AssistantLandedStateVisible");
    case AssistantStateKind::landedHidden: return QStringLiteral("AssistantLandedStateHidden");
    case AssistantStateKind::loading: return QStringLiteral("AssistantLoadingState");
    case AssistantStateKind::active: return QStringLiteral("AssistantActiveState");
    }
    return {};
}

}  // namespace korvella
