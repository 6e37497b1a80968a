#include "core/change_notifier.h"

#include <algorithm>

namespace korvella {

ChangeNotifier::~ChangeNotifier() = default;

ChangeNotifier::ListenerId ChangeNotifier::addListener(Listener listener) {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    const ListenerId id = listeners_->nextId++;
    listeners_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void ChangeNotifier::removeListener(ListenerId id) {
    if (!listeners_) return;
    auto &entries = listeners_->entries;
    for (auto &e : entries) {
        if (e.id == id) e.listener.reset();
    }
    if (listeners_->depth == 0) std::erase_if(entries, [](const Entry &e) { return !e.listener; });
}

bool ChangeNotifier::hasListeners() const {
    return listeners_ && std::any_of(listeners_->entries.begin(), listeners_->entries.end(),
                                     [](const Entry &e) { return bool(e.listener); });
}

void ChangeNotifier::notifyListeners(const std::optional<QString> &property) {
    if (!listeners_) return;
    Listeners &state = *listeners_;
    ++state.depth;
    // Listeners added during this notification are not called until the next one.
    const size_t count = state.entries.size();
    for (size_t i = 0; i < count && i < state.entries.size(); ++i) {
        if (auto l = state.entries[i].listener) (*l)(property);
    }
    if (--state.depth == 0) std::erase_if(state.entries, [](const Entry &e) { return !e.listener; });
}

}  // namespace korvella
