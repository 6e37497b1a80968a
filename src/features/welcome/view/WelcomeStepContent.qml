pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// One page of the welcome overlay, centred vertically with 24 points on each
// side: a welcome page (a large title and the subtitle), or a feature page
// (the coach's visual or the emoji in a glowing circle, the title and the
// subtitle).
Item {
    id: root
    // emoji, title, subtitle, kind ("welcome" or "feature"), hasVisual.
    required property var step
    required property color accent
    // The view shown for a step with a visual, in a 100-point square.
    property url visualView

    readonly property bool isWelcomePage: step.kind === "welcome"
    readonly property real wf: ScreenScale.widthFactor
    readonly property real hf: ScreenScale.heightFactor
    readonly property real ff: ScreenScale.fontFactor

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 24 * root.wf
        width: parent.width - 2 * 24 * root.wf

        // The feature page's visual.
        Item {
            id: visualBox
            objectName: "welcomeVisual"
            visible: !root.isWelcomePage && root.step.hasVisual
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100 * root.wf
            height: visible ? width : 0
            // Empty while loading or when the view cannot load.
            Loader {
                id: visual
                objectName: "welcomeVisualLoader"
                anchors.fill: parent
                active: visualBox.visible && String(root.visualView) !== ""
                source: root.visualView
                onLoaded: {
                    if (item && ("activated" in item)) item["activated"] = true
                }
                onStatusChanged: {
                    if (status === Loader.Error) console.warn("WelcomeStepContent: the visual could not load")
                }
            }
        }

        Item {
            id: emojiBox
            objectName: "welcomeEmojiCircle"
            visible: !root.isWelcomePage && !root.step.hasVisual && root.step.emoji !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72 * root.wf
            height: visible ? width : 0
            RectangularGlow {
                anchors.fill: circle
                glowRadius: 12 * root.wf
                spread: 0.2
                color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.2)
                cornerRadius: circle.radius + glowRadius
            }
            // The circle's shape, which the gradient is cut to.
            Rectangle {
                id: circle
                anchors.fill: parent
                radius: width / 2
                visible: false
            }
            RadialGradient {
                anchors.fill: parent
                source: circle
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.20) }
                    GradientStop { position: 0.5; color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.06) }
                }
            }
            Text {
                objectName: "welcomeEmoji"
                anchors.centerIn: parent
                text: root.step.emoji
                textFormat: Text.PlainText
                font.pixelSize: 32 * root.ff
                font.family: "Noto Color Emoji"
            }
        }

        Item {
            width: 1
            height: root.isWelcomePage ? 0 : 18 * root.hf
        }

        Text {
            objectName: "welcomeTitle"
            width: parent.width
            text: root.step.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.pixelSize: (root.isWelcomePage ? 26 : 19) * root.ff
            font.weight: root.isWelcomePage ? Font.Black : Font.ExtraBold
            font.letterSpacing: root.isWelcomePage ? -0.3 : 0
            lineHeightMode: Text.ProportionalHeight
            lineHeight: root.isWelcomePage ? 1.15 : 1.2
        }

        Item {
            width: 1
            height: 8 * root.hf
        }

        Text {
            objectName: "welcomeSubtitle"
            width: parent.width
            text: root.step.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Qt.rgba(1, 1, 1, root.isWelcomePage ? 0.4 : 0.5)
            font.pixelSize: (root.isWelcomePage ? 14 : 13) * root.ff
            lineHeightMode: Text.ProportionalHeight
            lineHeight: root.isWelcomePage ? 1.4 : 1.45
        }
    }
}
