#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

// Light synchronous listener list for records that notify when they change.
// Listeners run in registration order; a listener may add or remove
// listeners (itself included) while a notification is running.
class ChangeNotifier {
public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(const std::optional<QString> &property)>;

    ChangeNotifier() = default;
    // Copies of a record start with no listeners.
    ChangeNotifier(const ChangeNotifier &) {}
    ChangeNotifier &operator=(const ChangeNotifier &) { return *this; }
    virtual ~ChangeNotifier();

    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);
    bool hasListeners() const;
    void notifyListeners(const std::optional<QString> &property = std::nullopt);

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;  // null once removed
    };
    struct Listeners {
        std::vector<Entry> entries;
        ListenerId nextId = 1;
        int depth = 0;
    };
    // Made by the first addListener: most loaded records are never listened
    // to, and each then holds one null pointer instead of an empty list.
    std::unique_ptr<Listeners> listeners_;
};

}  // namespace korvella
