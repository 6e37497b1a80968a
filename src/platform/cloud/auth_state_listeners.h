#pragma once

// The auth-state listeners of a backend: each one's entry, and the
// registration whose end marks the entry dead and takes it off the list. The
// list is held by a shared pointer, so a registration outliving its backend
// finds the list gone and does nothing.

#include "platform/cloud/auth_backend.h"

#include <memory>
#include <vector>

namespace korvella {

struct AuthStateListenerEntry {
    AuthBackend::AuthStateListener listener;
    bool alive = true;
};

using AuthStateListenerList = std::vector<std::shared_ptr<AuthStateListenerEntry>>;

class AuthStateListenerRegistration : public ListenerRegistration {
public:
    AuthStateListenerRegistration(std::weak_ptr<AuthStateListenerList> list,
                                  std::shared_ptr<AuthStateListenerEntry> entry)
        : list_(std::move(list)), entry_(std::move(entry)) {}
    ~AuthStateListenerRegistration() override {
        entry_->alive = false;
        if (auto list = list_.lock()) std::erase(*list, entry_);
    }

private:
    std::weak_ptr<AuthStateListenerList> list_;
    std::shared_ptr<AuthStateListenerEntry> entry_;
};

}  // namespace korvella
