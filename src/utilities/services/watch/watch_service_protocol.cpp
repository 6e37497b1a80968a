#include "utilities/services/watch/watch_service_protocol.h"

#include <algorithm>

namespace korvella {

WatchServiceProtocol::ContextListenerId WatchServiceProtocol::listenToIncomingContexts(ContextListener listener) {
    const ContextListenerId id = nextContextListenerId_++;
    contextListeners_.push_back({id, std::make_shared<ContextListener>(std::move(listener))});
    return id;
}

void WatchServiceProtocol::cancelIncomingContexts(ContextListenerId id) {
    std::erase_if(contextListeners_, [id](const Entry &entry) { return entry.id == id; });
}

void WatchServiceProtocol::publishIncomingContext(const Json &context) {
    // A listener may cancel itself or others while the context goes round.
    const std::vector<Entry> current = contextListeners_;
    for (const Entry &entry : current) {
        const bool listening = std::any_of(contextListeners_.begin(), contextListeners_.end(),
                                           [&](const Entry &e) { return e.id == entry.id; });
        if (listening) (*entry.listener)(context);
    }
}

}  // namespace korvella
