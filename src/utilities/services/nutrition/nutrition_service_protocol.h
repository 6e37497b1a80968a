#pragma once

namespace korvella {

// The nutrition service as the sign-out sequence resets it.
class NutritionServiceProtocol {
public:
    virtual ~NutritionServiceProtocol() = default;
    // Clears every in-memory list, cache, queue and flag, cancels its pending
    // timers and notifies its listeners.
    virtual void reset() = 0;
};

}  // namespace korvella
