import QtQuick
import QtQuick.Layouts
import Korvella

// One profile of the list: a filled check circle when it is the applied
// profile (with a highlighted border and name), an empty circle otherwise;
// the name in bold and, for a user profile, the count of its equipment and
// an options button. A profile marked for it shimmers once for a second: a
// bright band crossing the tile, after which the holder clears the mark.
Rectangle {
    id: root

    required property int index
    required property string profileId
    required property string name
    required property bool selected
    required property bool showsDetails
    required property string countText
    required property bool shimmers
    required property EquipmentProfilesCubit cubit

    readonly property color highlight: "#007AFF"

    objectName: "equipmentProfileCell:" + root.profileId
    implicitHeight: Math.max(64 * ScreenScale.heightFactor, texts.implicitHeight + 24 * ScreenScale.heightFactor)
    radius: 16 * ScreenScale.radiusFactor
    color: ColorShades.lighten("#1E213E", 0.3)
    border.width: root.selected ? 2 : 1
    border.color: root.selected ? root.highlight : ColorShades.lighten("#1E213E", 0.35)
    clip: true

    MouseArea {
        objectName: "equipmentProfileCellArea:" + root.profileId
        anchors.fill: parent
        onClicked: root.cubit.tapProfile(root.profileId)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 8 * ScreenScale.widthFactor
        spacing: 12 * ScreenScale.widthFactor

        Text {
            objectName: "equipmentProfileCellMark"
            // Material check_circle and radio_button_unchecked.
            text: root.selected ? "\ue86c" : "\ue836"
            font.family: "Material Icons"
            font.pixelSize: 24 * ScreenScale.fontFactor
            color: root.selected ? root.highlight : Qt.rgba(1, 1, 1, 0.6)
            textFormat: Text.PlainText
        }
        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            spacing: 2 * ScreenScale.heightFactor
            Text {
                objectName: "equipmentProfileCellName"
                Layout.fillWidth: true
                text: root.name
                textFormat: Text.PlainText
                color: root.selected ? root.highlight : "white"
                font.bold: true
                font.pixelSize: 16 * ScreenScale.fontFactor
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                objectName: "equipmentProfileCellCount"
                visible: root.showsDetails
                Layout.fillWidth: true
                text: root.countText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 13 * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignLeft
            }
        }
        Text {
            objectName: "equipmentProfileCellOptions"
            visible: root.showsDetails
            // Material more_vert.
            text: "\ue5d4"
            font.family: "Material Icons"
            font.pixelSize: 24 * ScreenScale.fontFactor
            color: "white"
            textFormat: Text.PlainText
            MouseArea {
                objectName: "equipmentProfileCellOptionsArea:" + root.profileId
                anchors.fill: parent
                anchors.margins: -10
                onClicked: root.cubit.openOptions(root.profileId)
            }
        }
    }

    // The shimmer: a soft white band moving across the tile, no shader.
    Rectangle {
        id: band
        objectName: "equipmentProfileCellShimmer"
        visible: shimmer.running
        y: 0
        width: root.width / 2
        height: root.height
        x: -band.width
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0) }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.25) }
            GradientStop { position: 1.0; color: Qt.rgba(1, 1, 1, 0) }
        }
    }
    NumberAnimation {
        id: shimmer
        objectName: "equipmentProfileCellShimmerAnimation"
        target: band
        property: "x"
        from: -band.width
        to: root.width
        duration: 1000
        onFinished: root.cubit.shimmerFinished(root.profileId)
    }
    function startShimmer() {
        if (root.shimmers && !shimmer.running)
            shimmer.start()
    }
    onShimmersChanged: root.startShimmer()
    Component.onCompleted: root.startShimmer()
}
