import QtQuick
import Korvella

// The band panel: a horizontal strip of the six tiles, inset 50 at both
// ends, the highlighted one scrolled into view as its holder decides, under
// a band that fades the tiles out at both edges.
Item {
    id: root
    objectName: "resistanceBandSelector"

    required property ResistanceBandSelectorCubit cubit
    // The screen's width, over which the edge gradient lies.
    property real fadeWidth: root.width
    property iconGlyph checkIcon

    height: 240 * ScreenScale.heightFactor

    // The delegate reads this view's ids, which this qmllint cannot follow.
    // qmllint disable unqualified
    ListView {
        id: strip
        objectName: "bandStrip"
        anchors.fill: parent
        orientation: ListView.Horizontal
        leftMargin: 50 * ScreenScale.widthFactor
        rightMargin: 50 * ScreenScale.widthFactor
        model: root.cubit.tiles
        property bool userScrolled: false
        onMovementStarted: strip.userScrolled = true
        delegate: BandSelect {
            required property var modelData
            required property int index
            objectName: "bandTile" + index
            height: strip.height
            label: modelData.label
            isSelected: modelData.selected
            checkIcon: root.checkIcon
            onTapped: root.cubit.tileTapped(index)
        }
        NumberAnimation {
            id: scroll
            target: strip
            property: "contentX"
            duration: 400
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
        }
    }

    // After each build, once the frame is drawn: the holder says where to.
    function autoScroll() {
        const target = root.cubit.autoScrollTarget(!root.visible || strip.userScrolled)
        strip.userScrolled = false
        if (target < 0) return
        scroll.to = target * ScreenScale.widthFactor - strip.leftMargin
        scroll.restart()
    }
    // Every build of the strip (a new state) asks once its frame is drawn.
    readonly property int builds: root.cubit.updateCount
    onBuildsChanged: afterFrame.restart()
    Component.onCompleted: afterFrame.restart()
    Timer {
        id: afterFrame
        interval: 0
        onTriggered: root.autoScroll()
    }

    Rectangle {
        objectName: "bandEdgeFade"
        enabled: false
        width: root.fadeWidth
        height: 220 * ScreenScale.heightFactor
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Qt.rgba(0, 0.478, 1, 1) }
            GradientStop { position: 0.2; color: Qt.rgba(0, 0.478, 1, 0) }
            GradientStop { position: 0.4; color: Qt.rgba(0, 0.478, 1, 0) }
            GradientStop { position: 0.6; color: Qt.rgba(0, 0.478, 1, 0) }
            GradientStop { position: 0.8; color: Qt.rgba(0, 0.478, 1, 0) }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0.478, 1, 1) }
        }
    }
}
