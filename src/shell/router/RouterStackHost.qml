import QtQuick
import Korvella

// Shows the pages of one stack router, bottom first, each with the
// transition of its route kind. It decides nothing: taps, back drags and the
// end of an exit go back to the host model.
Item {
    id: root
    required property StackHostModel host

    Repeater {
        model: root.host
        // Each page reads its host model from its row.
        delegate: RoutedPage {}
    }
}
