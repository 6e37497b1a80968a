import QtQuick
import Korvella
// Fixture of the layer check: a kit view that reads the shell's theme.
Rectangle {
    color: ShellTheme.accent
}
