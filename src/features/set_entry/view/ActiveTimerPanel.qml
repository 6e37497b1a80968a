import QtQuick
import Korvella

// The timer sheet's page: the logo at the top, the close and check buttons
// at the bottom, and in the middle the exercise's name over a ring that
// empties as the time runs, the status and the time in its centre.
Rectangle {
    id: root
    objectName: "activeTimerPanel"

    required property ActiveTimerPanelCubit cubit

    color: "#2D2D68"

    // The frame layer.
    Item {
        anchors.fill: parent
        anchors.leftMargin: 35 * ScreenScale.widthFactor
        anchors.rightMargin: 35 * ScreenScale.widthFactor
        anchors.topMargin: 30 * ScreenScale.heightFactor
        anchors.bottomMargin: 35 * ScreenScale.heightFactor

        KorvellaLogo {
            objectName: "timerLogo"
            anchors.left: parent.left
            anchors.top: parent.top
            height: 35 * ScreenScale.heightFactor
            width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : height
            color: "white"
        }
        SmallActionButton {
            objectName: "timerCloseButton"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            buttonHeight: 60 * ScreenScale.heightFactor
            cornerRadius: 40 * ScreenScale.radiusFactor
            minimumWidth: 90 * ScreenScale.widthFactor
            backgroundColor: "red"
            contentColor: "white"
            buttonIcon: root.cubit.closeIcon
            iconSize: 30 * ScreenScale.fontFactor
            onClicked: root.cubit.closeTapped()
        }
        SmallActionButton {
            objectName: "timerCheckButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            buttonHeight: 60 * ScreenScale.heightFactor
            cornerRadius: 40 * ScreenScale.radiusFactor
            minimumWidth: 90 * ScreenScale.widthFactor
            backgroundColor: "cyan"
            contentColor: "black"
            buttonIcon: root.cubit.checkIcon
            iconSize: 30 * ScreenScale.fontFactor
            onClicked: root.cubit.checkTapped()
        }
    }

    // The centre layer.
    Column {
        anchors.centerIn: parent
        width: root.width
        spacing: 0

        Text {
            objectName: "currentExerciseLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Translations.current.text("current_exercise")
            color: "white"
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            textFormat: Text.PlainText
        }
        Text {
            objectName: "exerciseName"
            x: 20 * ScreenScale.widthFactor
            width: parent.width - 40 * ScreenScale.widthFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.cubit.exerciseName
            color: "white"
            font.bold: true
            font.pixelSize: 32 * ScreenScale.fontFactor
            textFormat: Text.PlainText
        }
        Item { width: 1; height: 40 * ScreenScale.heightFactor }
        ProgressRing {
            id: ringBox
            objectName: "progressRing"
            anchors.horizontalCenter: parent.horizontalCenter
            radius: root.width * 0.4
            lineWidth: 40 * ScreenScale.widthFactor
            trackColor: Qt.rgba(0, 0, 0, 0.5)
            progressColor: "cyan"
            roundCap: false
            samples: 4
            value: ringBox.shown

            property real shown: root.cubit.ringProgress
            Behavior on shown { NumberAnimation { duration: 1000; easing.type: Easing.Linear } }

            Column {
                anchors.centerIn: parent
                Text {
                    objectName: "timerStatus"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.cubit.statusString
                    color: "white"
                    font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "timerText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.cubit.timerString
                    color: "white"
                    font.bold: true
                    font.pixelSize: 45 * ScreenScale.fontFactor
                    textFormat: Text.PlainText
                }
            }
        }
        Item { width: 1; height: 80 * ScreenScale.heightFactor }
    }
}
