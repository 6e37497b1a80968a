// Fixture of the layer check: platform code loading a shell view by its URL.
const char *kDialog = "qrc:/qt/qml/Korvella/shell/ShellDialog.qml";
