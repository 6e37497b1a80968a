#pragma once

#include <QCoreApplication>

namespace korvella {

// Delivers the events still queued for this thread, so that none is left
// when the application object goes. Deferred deletions are not among them:
// an object handed to deleteLater at the end is left as it was. Qt
// deletes the events left at that point while it holds the queue's lock;
// an event that holds the last reference to an object with events of its
// own (a media pipeline's video sink, held by a queued frame) then
// destroys a QObject that asks for the same lock, and the process never
// ends.
inline void drainPostedEvents() {
    // A delivered event may queue another; a few rounds take those too.
    for (int round = 0; round < 3; ++round) QCoreApplication::sendPostedEvents();
}

// Drains when it goes: declared right after the application object, it
// goes after everything declared later and before the application.
struct DrainPostedEventsAtExit {
    DrainPostedEventsAtExit() = default;
    DrainPostedEventsAtExit(const DrainPostedEventsAtExit &) = delete;
    DrainPostedEventsAtExit &operator=(const DrainPostedEventsAtExit &) = delete;
    ~DrainPostedEventsAtExit() { drainPostedEvents(); }
};

}  // namespace korvella
