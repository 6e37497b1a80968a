import QtQuick
import Korvella
// Fixture of the layer check: a platform dialog typing a property with the
// kit's value type.
Item {
    property fineBadge badge
}
