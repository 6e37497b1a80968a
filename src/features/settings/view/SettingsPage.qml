import QtQuick
import QtQuick.Layouts
import Korvella

// The settings page: no title bar, one scrolling grouped list. Above the
// sections the create-account card while signed out; below them the
// footer. Every text, value and visibility comes from the page model.
// No `pragma ComponentBehavior: Bound` here: Qt 6.4 then makes none of the
// list's section headers ("QQmlComponent: Component is not ready").
Rectangle {
    id: root
    objectName: "settingsPage"
    required property SettingsCubit cubit
    required property SettingsPageModel model

    color: "#1E213E"

    // The video cache's size is asked again each time the page shows.
    Component.onCompleted: {
        root.model.rebuild()
        root.model.setReportsFrames(true)
    }
    Component.onDestruction: root.model.setReportsFrames(false)
    // A chosen language is saved once the window has drawn it.
    Connections {
        target: root.Window.window
        enabled: root.model.awaitingFrame
        function onAfterSynchronizing() { root.model.frameSynchronised() }
        function onFrameSwapped() { root.model.framePresented() }
    }

    ListView {
        id: list
        objectName: "settingsList"
        anchors.fill: parent
        model: root.model.rows
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        topMargin: 50 * ScreenScale.heightFactor
        bottomMargin: 40 * ScreenScale.heightFactor

        header: Item {
            width: list.width
            height: card.visible ? card.height + 20 * ScreenScale.heightFactor : 0
            Rectangle {
                id: card
                objectName: "settingsCreateAccountCard"
                visible: root.model.showCreateAccount
                x: 16 * ScreenScale.widthFactor
                width: parent.width - 32 * ScreenScale.widthFactor
                height: cardColumn.implicitHeight + 32 * ScreenScale.heightFactor
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.06)
                ColumnLayout {
                    id: cardColumn
                    x: 16 * ScreenScale.widthFactor
                    y: 16 * ScreenScale.heightFactor
                    width: card.width - 32 * ScreenScale.widthFactor
                    spacing: 12 * ScreenScale.heightFactor
                    Text {
                        objectName: "settingsCreateAccountText"
                        Layout.fillWidth: true
                        text: root.model.createAccountText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: "white"
                        font.pixelSize: 15 * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignHCenter
                    }
                    ActionButton {
                        objectName: "settingsCreateAccountButton"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44 * ScreenScale.heightFactor
                        title: root.model.createAccountButton
                        onClicked: root.model.createAccount()
                    }
                }
            }
        }

        section.property: "sectionTitle"
        section.criteria: ViewSection.FullString
        section.delegate: SettingsSectionHeader {
            width: list.width
        }

        delegate: SettingsListRow {
            width: list.width
            onTapped: rowId => root.model.tap(rowId)
            onFlipped: (rowId, value) => root.model.flip(rowId, value)
        }

        footer: Column {
            width: list.width
            topPadding: 30 * ScreenScale.heightFactor
            spacing: 6 * ScreenScale.heightFactor
            Text {
                objectName: "settingsFooterTitle"
                width: parent.width
                text: root.model.footerTitle
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 13 * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "settingsFooterVersion"
                width: parent.width
                text: root.model.footerVersion
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.4)
                font.pixelSize: 12 * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
