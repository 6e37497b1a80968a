#include "features/assistant/view/onboarding_item_presenter.h"

#include "features/assistant/cubit/assistant_cubit.h"

namespace korvella {

OnboardingItemPresenter::OnboardingItemPresenter(QObject *parent) : QObject(parent) {}

void OnboardingItemPresenter::setCoach(AssistantCubit *coach) {
    if (coach_ == coach) return;
    QObject::disconnect(listening_);
    coach_ = coach;
    if (coach_) listening_ = coach_->listen(this, [this](const AssistantState &) { refresh(); });
    Q_EMIT coachChanged();
    refresh();
}

void OnboardingItemPresenter::setItemKey(const QString &key) {
    if (itemKey_ == key) return;
    itemKey_ = key;
    Q_EMIT itemKeyChanged();
    refresh();
}

void OnboardingItemPresenter::refresh() {
    bool active = true;
    bool alignEnd = false;
    if (coach_) {
        for (const auto &item : coach_->state().answerStream) {
            if (item->key != itemKey_) continue;
            if (const auto *input = dynamic_cast<const AssistantStreamOnboardingInput *>(item.get())) {
                active = input->isActive;
                alignEnd = input->alignEnd;
            }
        }
    }
    if (active == active_ && alignEnd == alignEnd_) return;
    active_ = active;
    alignEnd_ = alignEnd;
    Q_EMIT changed();
}

}  // namespace korvella
