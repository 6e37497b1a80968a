#pragma once

// The keys of the workout keyboard's layouts. (QML takes enumeration values
// only when they start in upper case: views read the keys they name through
// the keyboard holder's constants.)

#include <QObject>
#include <QString>

#include <optional>

namespace korvella {
namespace keyboard_keys {
Q_NAMESPACE

enum class KeyboardKey {
    zero,
    one,
    two,
    three,
    four,
    five,
    six,
    seven,
    eight,
    nine,
    decimal,
    backspace,
    close,
    increment,
    decrement,
    start_timer,
};
Q_ENUM_NS(KeyboardKey)

}  // namespace keyboard_keys

using keyboard_keys::KeyboardKey;

// The on-screen key a key of the computer's keyboard stands for: the digits
// (of the main block or the keypad), the decimal point or comma, Backspace,
// and Enter or Return as done; none for any other.
std::optional<KeyboardKey> keyboardKeyForHardwareKey(int qtKey, const QString &text);

// The digit of zero ... nine; -1 for every other key.
constexpr int digitOf(KeyboardKey key) {
    const int value = int(key);
    return value <= int(KeyboardKey::nine) ? value : -1;
}

}  // namespace korvella
