#include "features/assistant/view/assistant_character_presenter.h"

#include "features/assistant/cubit/assistant_cubit.h"

namespace korvella {

AssistantCharacterPlacement AssistantCharacterPlacement::of(const AssistantState &s, bool rightToLeft) {
    return {
        .status = s.status,
        .shown = (s.answerStream.empty() && s.status != AssistantStatus::loading) || s.isWorking,
        .hidden = s.kind == AssistantStateKind::hidden,
        .floatRight = s.floatRight,
        .size = s.assistantCharacterSize,
        .bottomMargin = s.bottomMargin,
        .rightToLeft = rightToLeft,
    };
}

AssistantCharacterPresenter::AssistantCharacterPresenter(AssistantCubit &coach, AssistantCharacterKey &key,
                                                         FrameScheduler &frames, Clock &clock, QObject *parent)
    : Cubit(AssistantCharacterPlacement{}, parent), coach_(coach), key_(key), frames_(frames), clock_(clock) {
    follow(coach.state());
    coach.listen(this, [this](const AssistantState &s) { follow(s); });
}

AssistantCharacterPresenter::~AssistantCharacterPresenter() {
    if (canvas_) key_.detach(canvas_.get());
}

void AssistantCharacterPresenter::follow(const AssistantState &s) {
    emit(AssistantCharacterPlacement::of(s, state().rightToLeft));
    if (state().shown && !canvas_) {
        canvas_ = std::make_unique<AssistantCharacterCanvasState>(frames_, clock_);
        key_.attach(canvas_.get());
        Q_EMIT canvasChanged();
    } else if (!state().shown && canvas_) {
        key_.detach(canvas_.get());
        canvas_.reset();
        Q_EMIT canvasChanged();
    }
    if (canvas_) canvas_->follow(s);
}

void AssistantCharacterPresenter::setRightToLeft(bool rightToLeft) {
    AssistantCharacterPlacement next = state();
    next.rightToLeft = rightToLeft;
    emit(next);
}

void AssistantCharacterPresenter::tap() { coach_.onTapAssistant(); }

bool AssistantCharacterPresenter::centred(const AssistantCharacterPlacement &s) {
    return s.status == AssistantStatus::loading || s.status == AssistantStatus::landed;
}

int AssistantCharacterPresenter::horizontalAlignment(const AssistantCharacterPlacement &s) {
    if (centred(s)) return 0;
    if (s.status != AssistantStatus::active && s.floatRight) return s.rightToLeft ? -1 : 1;
    return 0;
}

}  // namespace korvella
