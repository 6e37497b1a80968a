#include "core/change_notifier.h"

#include <algorithm>

namespace korvella {

ChangeNotifier::ListenerId ChangeNotifier::addListener(Listener listener) {
    const ListenerId id = nextId_++;
    entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void ChangeNotifier::removeListener(ListenerId id) {
    for (auto &e : entries_) {
        if (e.id == id) e.listener.reset();
    }
    if (depth_ == 0) std::erase_if(entries_, [](const Entry &e) { return !e.listener; });
}

bool ChangeNotifier::hasListeners() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry &e) { return bool(e.listener); });
}

void ChangeNotifier::notifyListeners(const std::optional<QString> &property) {
    ++depth_;
    // Listeners added during this notification are not called until the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (auto l = entries_[i].listener) (*l)(property);
    }
    if (--depth_ == 0) std::erase_if(entries_, [](const Entry &e) { return !e.listener; });
}

}  // namespace korvella
