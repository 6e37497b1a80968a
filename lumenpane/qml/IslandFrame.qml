import QtQuick
import Lumenpane

// The black, round-cornered shape of an island presentation.
Rectangle {
    color: Theme.background
    radius: Math.min(width, height) / 2
    antialiasing: true
}
