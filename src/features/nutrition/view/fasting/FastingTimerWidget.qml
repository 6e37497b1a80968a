pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The fasting card of the day journal: over the blurred journal behind it,
// a tinted card with the status badge, the two lines and, for the
// time-window styles, the countdown pill. It takes no space while hidden.
Item {
    id: root
    objectName: "fastingTimerCard"
    required property FastingTimerCubit cubit
    // What the frost blurs: the journal's content behind the card.
    property Item backdrop: null

    visible: root.cubit.shown
    implicitHeight: root.cubit.shown ? 76 * ScreenScale.heightFactor : 0

    Item {
        id: card
        x: 10 * ScreenScale.widthFactor
        y: 8 * ScreenScale.heightFactor
        width: root.width - 20 * ScreenScale.widthFactor
        height: root.height - 16 * ScreenScale.heightFactor

        BackdropFrost {
            anchors.fill: parent
            backdrop: root.backdrop
            radius: 20 * ScreenScale.radiusFactor
        }
        Rectangle {
            objectName: "fastingTint"
            anchors.fill: parent
            radius: 20 * ScreenScale.radiusFactor
            border.width: 1
            border.color: root.cubit.borderColor
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.cubit.tintStart }
                GradientStop { position: 1; color: root.cubit.tintEnd }
            }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12 * ScreenScale.widthFactor
            anchors.rightMargin: 12 * ScreenScale.widthFactor
            spacing: 12 * ScreenScale.widthFactor

            Rectangle {
                objectName: "fastingStatusIcon"
                Layout.preferredWidth: 40 * ScreenScale.widthFactor
                Layout.preferredHeight: 40 * ScreenScale.widthFactor
                radius: width / 2
                color: root.cubit.badgeColor
                Text {
                    anchors.centerIn: parent
                    text: root.cubit.statusIcon.glyph
                    font.family: root.cubit.statusIcon.family
                    font.pixelSize: 22 * ScreenScale.fontFactor
                    color: root.cubit.iconColor
                    textFormat: Text.PlainText
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2 * ScreenScale.heightFactor
                Text {
                    objectName: "fastingFirstLine"
                    Layout.fillWidth: true
                    text: root.cubit.firstLine
                    textFormat: Text.PlainText
                    color: root.cubit.firstLineColor
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "fastingSecondLine"
                    Layout.fillWidth: true
                    visible: root.cubit.secondLine !== ""
                    text: root.cubit.secondLine
                    textFormat: Text.PlainText
                    color: AppTheme.onSurface
                    opacity: 0.6
                    font.pixelSize: 13 * ScreenScale.fontFactor
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                objectName: "fastingCountdown"
                visible: root.cubit.showsCountdown
                Layout.preferredHeight: 28 * ScreenScale.heightFactor
                Layout.preferredWidth: digits.width + 20 * ScreenScale.widthFactor
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.12)
                // Equal-width digits: each character in a cell of the widest digit.
                TextMetrics {
                    id: widest
                    font.bold: true
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    text: "0"
                }
                Row {
                    id: digits
                    anchors.centerIn: parent
                    LayoutMirroring.enabled: false
                    Repeater {
                        model: root.cubit.countdown.length
                        delegate: Text {
                            required property int index
                            width: root.cubit.countdown.charAt(index) === ":" ? implicitWidth : widest.advanceWidth
                            horizontalAlignment: Text.AlignHCenter
                            text: root.cubit.countdown.charAt(index)
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 14 * ScreenScale.fontFactor
                        }
                    }
                }
            }
        }
    }
}
