#pragma once

// The coach while the app has none: never shown, never active, unable to
// open any conversation; showing and hiding it change nothing.

#include "features/assistant/cubit/coach_presence_protocol.h"

namespace korvella {

class NoCoach : public CoachPresenceProtocol {
    Q_OBJECT
public:
    using CoachPresenceProtocol::CoachPresenceProtocol;

    AssistantStatus status() const override { return AssistantStatus::inactive; }
    void showHiddenAssistant() override {}
    void hideAssistant() override {}
    void onTapAssistant() override {}
    bool canOpen(AssistantMode) const override { return false; }
};

}  // namespace korvella
