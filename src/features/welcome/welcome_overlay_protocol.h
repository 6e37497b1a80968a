#pragma once

// The welcome overlay as the home page asks for it: the sequence the current
// user is due, shown over the whole window unless it has been seen.

#include <qcoro/qcorotask.h>

namespace korvella {

class WelcomeOverlayProtocol {
public:
    virtual ~WelcomeOverlayProtocol() = default;
    // True once the overlay was shown and has closed; false when the
    // current user's sequence had been seen already.
    virtual QCoro::Task<bool> showIfNeededForCurrentUser() = 0;
};

}  // namespace korvella
