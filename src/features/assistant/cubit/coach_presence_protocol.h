#pragma once

// What the account and settings pages need of the app-wide coach: its status,
// showing and hiding its character, a tap on it, whether it can open a given
// kind of conversation now, and rebuilding its chat service.

#include "features/assistant/cubit/assistant_status.h"

#include <QObject>

namespace korvella {

class CoachPresenceProtocol : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CoachPresenceProtocol() override = default;

    virtual AssistantStatus status() const = 0;
    // Brings a hidden character back onto the page.
    virtual void showHiddenAssistant() = 0;
    virtual void hideAssistant() = 0;
    // A tap on the character (opens the conversation the current page calls for).
    virtual void onTapAssistant() = 0;
    // Whether a tap would open a conversation of `mode` now.
    virtual bool canOpen(AssistantMode mode) const = 0;
    // Drops the coach's chat service: the next request builds a new one for
    // the account's current personality.
    virtual void invalidateGeminiService() = 0;

Q_SIGNALS:
    void statusChanged();
};

}  // namespace korvella
