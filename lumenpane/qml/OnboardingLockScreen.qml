import QtQuick
import QtQuick.Layouts
import Lumenpane

// Lock screen of the onboarding: logo, step counter and status, a motivational
// message over the progress, and a call to continue or the celebration.
Rectangle {
    id: root
    required property OnboardingViewModel model

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 2 * Theme.padding
    color: Theme.background
    radius: 22

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            KorvellaLogo {
                objectName: "logo"
                Layout.preferredWidth: 120
                Layout.preferredHeight: 24
            }
            Item { Layout.fillWidth: true }
            ColumnLayout {
                spacing: 2
                Layout.maximumWidth: 180
                Text {
                    objectName: "stepCounter"
                    Layout.alignment: Qt.AlignRight
                    Layout.maximumWidth: 180
                    text: root.model.stepCounter
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.caption
                    color: Theme.secondaryText
                }
                Text {
                    objectName: "statusWord"
                    Layout.alignment: Qt.AlignRight
                    Layout.maximumWidth: 180
                    text: root.model.statusWord
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.headline
                    font.bold: true
                    color: root.model.accentColor
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            Text {
                objectName: "motivationalMessage"
                Layout.fillWidth: true
                text: root.model.motivationalMessage
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.subheadline
                font.weight: Font.Medium
                color: Theme.text
            }
            ActivityProgressBar {
                objectName: "progressBar"
                Layout.fillWidth: true
                value: root.model.progress
                tint: root.model.accentColor
                heightScale: 2.5
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Text {
                objectName: "footerText"
                Layout.maximumWidth: 300
                text: root.model.footerText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: root.model.complete ? Theme.title2 : Theme.caption
                font.weight: root.model.complete ? Font.Normal : Font.Medium
                color: root.model.endColor
            }
        }
    }
}
