import QtQuick
// Fixture of the layer check: a feature's view.
Item {}
