#pragma once

// What the account pages need of the app-wide coach: its status, showing and
// hiding its character, a tap on it, and whether it can open a given kind of
// conversation now.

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

Q_SIGNALS:
    void statusChanged();
};

}  // namespace korvella
