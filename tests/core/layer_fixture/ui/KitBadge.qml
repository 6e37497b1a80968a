import QtQuick
// Fixture of the layer check: a QML file whose name a C++ class also takes.
Item {}
