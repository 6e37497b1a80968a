import QtQuick
// Fixture of the layer check: a shell view that platform code must not load.
Item {}
