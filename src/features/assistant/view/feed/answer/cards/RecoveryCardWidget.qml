pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The recovery card: one pill per muscle group, in the colour of its
// recovery status.
Item {
    id: root
    objectName: "recoveryCard"
    required property RecoveryCardPresenter presenter
    // Nothing to show: no height at all.
    visible: root.presenter.showCard
    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: root.presenter.showCard ? panel.implicitHeight : 0

    CardPanel {
        id: panel
        width: root.width
        panelStyle: "navy"

        CardHeaderRow {
            width: parent.width
            icon: root.presenter.headerIcon
            title: root.presenter.title
        }
        Item { width: 1; height: 10 * ScreenScale.heightFactor }
        Flow {
            id: flow
            width: parent.width
            spacing: 6 * ScreenScale.widthFactor
            Repeater {
                model: root.presenter.pills
                Rectangle {
                    id: pill
                    required property var modelData
                    required property int index
                    objectName: "recoveryPill" + pill.index
                    readonly property color tint: pill.modelData.color
                    readonly property real padX: 8 * ScreenScale.widthFactor
                    // A long muscle text is cut, so the pill fits the card.
                    width: Math.min(dot.width + pillRow.spacing + pillText.implicitWidth + 2 * pill.padX, flow.width)
                    height: pillRow.implicitHeight + 8 * ScreenScale.heightFactor
                    radius: 10 * ScreenScale.radiusFactor
                    color: Qt.rgba(pill.tint.r, pill.tint.g, pill.tint.b, 0.15)
                    border.width: 1
                    border.color: Qt.rgba(pill.tint.r, pill.tint.g, pill.tint.b, 0.4)
                    Row {
                        id: pillRow
                        anchors.centerIn: parent
                        spacing: 5 * ScreenScale.widthFactor
                        Rectangle {
                            id: dot
                            width: 6 * ScreenScale.radiusFactor
                            height: width
                            radius: width / 2
                            color: pill.tint
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            id: pillText
                            objectName: "recoveryPillText" + pill.index
                            width: pill.width - 2 * pill.padX - dot.width - pillRow.spacing
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: pill.modelData.text
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignLeft
                            color: pill.tint
                            font.pixelSize: 11 * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
