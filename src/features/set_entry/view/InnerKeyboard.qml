import QtQuick
import Korvella

// The middle panel the holder chooses: the time panel (230 high, keyed by
// the set's item), the band panel (keyed by the set) or the number pad.
Item {
    id: root
    objectName: "innerKeyboard"

    required property WorkoutKeyboardCubit cubit

    height: root.cubit.middlePanel === "time" ? (230 + 5) * ScreenScale.heightFactor
          : root.cubit.middlePanel === "band" ? 240 * ScreenScale.heightFactor
          : root.cubit.middlePanel === "pad" ? 4 * root.cubit.keyHeight * ScreenScale.heightFactor : 0

    // The panels' components read this view's ids, which this qmllint cannot
    // follow into them.
    // qmllint disable unqualified
    Loader {
        objectName: "timePanel"
        active: root.cubit.middlePanel === "time" && root.cubit.timeSelector !== null
        x: 5 * ScreenScale.widthFactor
        y: 5 * ScreenScale.heightFactor
        width: root.width - 15 * ScreenScale.widthFactor
        height: 230 * ScreenScale.heightFactor
        sourceComponent: TimeSelector {
            cubit: root.cubit.timeSelector
        }
    }
    Loader {
        objectName: "bandPanel"
        active: root.cubit.middlePanel === "band" && root.cubit.bandSelector !== null
        width: root.width - 10 * ScreenScale.widthFactor
        height: 240 * ScreenScale.heightFactor
        sourceComponent: ResistanceBandSelector {
            cubit: root.cubit.bandSelector
            checkIcon: root.cubit.bandCheckIcon()
        }
    }
    Loader {
        objectName: "padPanel"
        active: root.cubit.middlePanel === "pad"
        width: root.width
        height: 4 * root.cubit.keyHeight * ScreenScale.heightFactor
        sourceComponent: NumberKeys {
            cubit: root.cubit
        }
    }
}
