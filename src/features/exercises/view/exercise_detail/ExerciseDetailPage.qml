import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// One catalogue exercise in full: the logo, the name with a soft shadow on a
// dark box, the video (never for a custom exercise), and over the lower part
// a sheet with its description that opens at 35 %, never gets smaller and
// never closes; it slides in from 300 below as the page opens.
Rectangle {
    id: root
    objectName: "exerciseDetailPage"

    required property ExerciseDetailHost host

    color: "#2D2D68"

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 50 * ScreenScale.heightFactor
        spacing: 14 * ScreenScale.heightFactor

        KorvellaLogo {
            objectName: "exerciseDetailLogo"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200 * ScreenScale.widthFactor
        }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.width - 40
            Layout.preferredWidth: name.implicitWidth + 32
            Layout.preferredHeight: name.implicitHeight + 16
            radius: 12 * ScreenScale.radiusFactor
            color: Qt.rgba(0, 0, 0, 0.35)
            Text {
                id: name
                objectName: "exerciseDetailName"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, root.width - 72 * ScreenScale.widthFactor)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.host.detail ? root.host.detail.name : ""
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 22 * ScreenScale.fontFactor
                layer.enabled: true
                layer.effect: DropShadow {
                    radius: 8 * ScreenScale.radiusFactor
                    samples: 17
                    color: Qt.rgba(0, 0, 0, 0.6)
                    verticalOffset: 2
                }
            }
        }
        ExerciseVideoSlot {
            objectName: "exerciseDetailVideo"
            visible: !!root.host.detail && root.host.detail.showsVideo
            Layout.fillWidth: true
            Layout.leftMargin: 20 * ScreenScale.widthFactor
            Layout.rightMargin: 20 * ScreenScale.widthFactor
            Layout.preferredHeight: 300 * ScreenScale.heightFactor
            exerciseId: root.host.detail ? root.host.detail.exerciseId : ""
            videos: root.host.videos
        }
    }

    DraggableSheet {
        id: sheet
        objectName: "exerciseDetailSheet"
        anchors.bottom: parent.bottom
        width: root.width
        availableHeight: root.height
        initialExtent: 0.35
        minExtent: 0.35
        transform: Translate {
            id: slide
            objectName: "exerciseDetailSheetSlide"
            y: 300 * ScreenScale.heightFactor
        }
        NumberAnimation {
            target: slide
            property: "y"
            running: true
            from: 300 * ScreenScale.heightFactor
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }

        BottomSheetWrapper {
            anchors.fill: parent
            backgroundColor: ColorShades.darken("#007AFF", 0.25)

            ExerciseDescriptionContent {
                anchors.fill: parent
                description: root.host.description
            }
        }
    }
}
