import QtQuick
import Korvella

// What stands above a workout list's first item: the session summary header
// or the workout settings card, as the header's holder says, each made anew
// with its key. The loaded components are not bound: a Loader makes them.
// qmllint disable unqualified
Item {
    id: root
    objectName: "workoutListHeader"
    required property WorkoutListHeaderCubit header

    implicitHeight: loader.item ? (loader.item as Item).implicitHeight : 0

    Loader {
        id: loader
        objectName: root.header.headerKey
        width: root.width
        readonly property string key: root.header.headerKey
        onKeyChanged: { loader.active = false; loader.active = true }
        sourceComponent: root.header.kind === "summary" && root.header.summaryHeader ? summary
                         : root.header.kind === "settings" && root.header.settingsCard ? settings : null
    }
    Component {
        id: summary
        WorkoutSummaryHeader { header: root.header.summaryHeader }
    }
    Component {
        id: settings
        Item {
            implicitHeight: card.implicitHeight
            WorkoutSettingsCard {
                id: card
                x: 10 * ScreenScale.widthFactor
                width: parent.width - 20 * ScreenScale.widthFactor
                card: root.header.settingsCard
            }
        }
    }
}
