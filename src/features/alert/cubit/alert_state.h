#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace korvella {

enum class AlertButtonType { cancel, confirm };

struct AlertButton {
    QString label;
    AlertButtonType type = AlertButtonType::cancel;
    bool operator==(const AlertButton &) const = default;
};

// Inactive (no alert) or active. Two inactive states are equal; active states
// compare every field except the buttons.
struct AlertState {
    bool active = false;
    QString title;
    std::optional<QString> message;
    bool isConfirmation = false;
    std::vector<AlertButton> buttons;
    bool hasTextField = false;
    std::optional<QString> textFieldHint;
    std::optional<QString> textFieldLabel;
    std::optional<QString> textFieldInitialValue;

    static AlertState inactive() { return {}; }

    bool operator==(const AlertState &o) const {
        if (active != o.active) return false;
        if (!active) return true;
        return title == o.title && message == o.message && isConfirmation == o.isConfirmation &&
               hasTextField == o.hasTextField && textFieldHint == o.textFieldHint &&
               textFieldLabel == o.textFieldLabel && textFieldInitialValue == o.textFieldInitialValue;
    }
};

}  // namespace korvella
