#pragma once

// The body page's state: no fields, one constant initial state.

namespace korvella {

struct BodyState {
    bool operator==(const BodyState &) const = default;
};

}  // namespace korvella
