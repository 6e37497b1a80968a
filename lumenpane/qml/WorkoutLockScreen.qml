import QtQuick
import QtQuick.Layouts
import Lumenpane

// Lock screen of a running workout: logo and elapsed time (or the rest and its
// countdown), the progress of the logged sets, and the next set to log.
Rectangle {
    id: root
    required property WorkoutViewModel model

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 2 * Theme.padding
    color: Theme.background
    radius: 22

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            KorvellaLogo {
                objectName: "logo"
                visible: !root.model.resting
                Layout.preferredWidth: 100
                Layout.preferredHeight: 20
            }
            Text {
                objectName: "restText"
                visible: root.model.resting
                Layout.fillWidth: true
                text: root.model.restText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                font.pixelSize: Theme.headline
                font.bold: true
                color: Theme.text
            }
            Item { Layout.fillWidth: !root.model.resting }
            Text {
                objectName: "timerText"
                text: root.model.timerText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                font.pixelSize: Theme.headline
                font.bold: true
                color: root.model.timerColor
            }
        }

        ActivityProgressBar {
            objectName: "progressBar"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.padding
            value: root.model.progress
            tint: root.model.accentColor
            heightScale: 2
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "exerciseTitle"
                Layout.fillWidth: true
                text: root.model.exerciseTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.caption
                color: Theme.text
            }
            Text {
                objectName: "exerciseName"
                Layout.fillWidth: true
                text: root.model.exerciseName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.headline
                font.bold: true
                color: Theme.text
            }
            Text {
                objectName: "setText"
                Layout.fillWidth: true
                text: root.model.setText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.subheadline
                font.bold: true
                color: root.model.accentColor
            }
        }
    }
}
