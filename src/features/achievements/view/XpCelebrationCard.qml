import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The post-workout XP card: it grows in elastically, pulses a glow in the
// rank's colour, counts the XP up, fills the bar towards the next rank and
// names the current and next rank. Everything it shows comes from `card`;
// the frost blurs `backdrop` (what lies behind) where shaders run.
Item {
    id: root
    objectName: "xpCelebrationCard"
    required property XpCelebrationCardModel card
    property Item backdrop: null

    readonly property real inset: 20 * ScreenScale.widthFactor
    readonly property real padding: 24 * ScreenScale.widthFactor
    readonly property real cornerRadius: 24 * ScreenScale.radiusFactor
    readonly property color primary: root.card.primaryColor
    readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software

    // 0.3 .. 0.8, back and forth.
    property real glow: root.card.glowMin
    property real grown
    property real fill

    implicitHeight: content.implicitHeight + 2 * root.padding

    Component.onCompleted: root.card.shown()
    Component.onDestruction: root.card.close()

    NumberAnimation on grown {
        from: 0; to: 1; duration: root.card.scaleMs; easing.type: Easing.OutElastic
    }
    SequentialAnimation on glow {
        loops: Animation.Infinite
        NumberAnimation {
            from: root.card.glowMin; to: root.card.glowMax
            duration: root.card.glowMs; easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            from: root.card.glowMax; to: root.card.glowMin
            duration: root.card.glowMs; easing.type: Easing.InOutQuad
        }
    }
    NumberAnimation on fill {
        from: 0; to: root.card.barFraction; duration: root.card.barMs; easing.type: Easing.OutCubic
    }

    Item {
        id: panel
        objectName: "xpCardPanel"
        x: root.inset
        width: root.width - 2 * root.inset
        height: root.height
        scale: root.grown

        // The outer glow, pulsing with the glow value.
        RectangularGlow {
            anchors.fill: parent
            visible: root.shaders
            glowRadius: 30
            spread: 0.1
            cornerRadius: root.cornerRadius + glowRadius
            color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, root.glow * 0.4)
        }
        BackdropFrost {
            anchors.fill: parent
            backdrop: root.backdrop
            sigma: root.card.blurSigma
            radius: root.cornerRadius
        }
        Rectangle {
            id: ground
            anchors.fill: parent
            radius: root.cornerRadius
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.3)
            Rectangle {
                id: groundShape
                anchors.fill: parent
                radius: root.cornerRadius
                visible: false
            }
            // The dark diagonal ground, slightly see-through over the frost.
            LinearGradient {
                anchors.fill: parent
                visible: root.shaders
                start: Qt.point(0, 0)
                end: Qt.point(width, height)
                source: groundShape
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(0.176, 0.176, 0.408, 0.92) }
                    GradientStop { position: 1; color: Qt.rgba(0.118, 0.129, 0.243, 0.92) }
                }
            }
        }
        Rectangle {
            // Where no shader runs: the gradient's plain form.
            anchors.fill: parent
            visible: !root.shaders
            radius: root.cornerRadius
            border.width: 1
            border.color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.3)
            gradient: Gradient {
                GradientStop { position: 0; color: "#2D2D68" }
                GradientStop { position: 1; color: "#1E213E" }
            }
        }

        ColumnLayout {
            id: content
            x: root.padding
            y: root.padding
            width: panel.width - 2 * root.padding
            spacing: 16 * ScreenScale.heightFactor

            Text {
                objectName: "xpCardHeading"
                Layout.alignment: Qt.AlignHCenter
                text: root.card.heading
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.7)
                font.weight: Font.Bold
                font.letterSpacing: 2
                font.pixelSize: 14 * ScreenScale.fontFactor
            }

            // The emblem follows the glow only.
            Item {
                id: emblem
                objectName: "xpCardEmblem"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: root.card.emblemSize * ScreenScale.widthFactor
                implicitHeight: emblem.implicitWidth
                RectangularGlow {
                    anchors.fill: disc
                    visible: root.shaders
                    glowRadius: 30
                    spread: 0.1
                    cornerRadius: disc.radius + glowRadius
                    color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, root.glow * 0.5)
                }
                Rectangle {
                    id: disc
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                }
                RadialGradient {
                    anchors.fill: parent
                    visible: root.shaders
                    source: disc
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.3) }
                        GradientStop { position: 0.5; color: "transparent" }
                    }
                }
                Image {
                    objectName: "xpCardRankPicture"
                    anchors.centerIn: parent
                    width: parent.width * 0.85
                    height: width
                    source: root.card.rankPicture
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 480
                    sourceSize.height: 480
                }
            }

            // The XP line follows the count only.
            Row {
                id: xpLine
                Layout.alignment: Qt.AlignHCenter
                spacing: 8 * ScreenScale.widthFactor
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36 * ScreenScale.widthFactor
                    height: width
                    source: root.card.boltPicture
                    sourceSize.width: 144
                    sourceSize.height: 144
                }
                Text {
                    objectName: "xpCardCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.card.countText
                    textFormat: Text.PlainText
                    color: "#FFC107"
                    style: Text.Raised
                    styleColor: Qt.rgba(1, 0.757, 0.027, 0.35)
                    font.weight: Font.Black
                    font.pixelSize: 44 * ScreenScale.fontFactor
                }
                Text {
                    anchors.baseline: parent.children[1].baseline
                    text: root.card.xpUnit
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 0.757, 0.027, 0.8)
                    font.weight: Font.Bold
                    font.pixelSize: 20 * ScreenScale.fontFactor
                }
            }

            // The bar towards the next rank.
            Item {
                Layout.fillWidth: true
                implicitHeight: 12 * ScreenScale.heightFactor
                Rectangle {
                    id: track
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.1)
                }
                RectangularGlow {
                    anchors.fill: barFill
                    visible: root.shaders && barFill.width > 0
                    glowRadius: 8
                    spread: 0.1
                    cornerRadius: barFill.radius + glowRadius
                    color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.5)
                }
                Rectangle {
                    id: barFill
                    objectName: "xpCardBarFill"
                    height: parent.height
                    width: track.width * Math.max(0, Math.min(1, root.fill))
                    x: root.LayoutMirroring.enabled ? track.width - width : 0
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: root.LayoutMirroring.enabled ? root.card.secondaryColor : root.card.primaryColor }
                        GradientStop { position: 1; color: root.LayoutMirroring.enabled ? root.card.primaryColor : root.card.secondaryColor }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: -8 * ScreenScale.heightFactor
                Text {
                    objectName: "xpCardTotal"
                    text: root.card.totalXpText
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.weight: Font.DemiBold
                    font.pixelSize: 12 * ScreenScale.fontFactor
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "xpCardToNext"
                    text: root.card.xpToNextRankText
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                }
            }

            // The rank box.
            Rectangle {
                objectName: "xpCardRankBox"
                Layout.fillWidth: true
                implicitHeight: rankRow.implicitHeight + 24 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                color: Qt.rgba(1, 1, 1, 0.05)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.08)
                RowLayout {
                    id: rankRow
                    anchors.fill: parent
                    anchors.margins: 12 * ScreenScale.widthFactor
                    Column {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 4 * ScreenScale.heightFactor
                        Text {
                            width: parent.width
                            text: root.card.currentRankLabel
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            color: Qt.rgba(1, 1, 1, 0.5)
                            font.letterSpacing: 1
                            font.pixelSize: 10 * ScreenScale.fontFactor
                        }
                        Text {
                            objectName: "xpCardCurrentRank"
                            width: parent.width
                            text: root.card.currentRankName
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            color: root.primary
                            font.weight: Font.Black
                            font.pixelSize: 16 * ScreenScale.fontFactor
                            elide: Text.ElideRight
                        }
                    }
                    Text {
                        objectName: "xpCardChevron"
                        text: "\u203A"
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.4)
                        font.pixelSize: 28 * ScreenScale.fontFactor
                        rotation: root.LayoutMirroring.enabled ? 180 : 0
                    }
                    Column {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 4 * ScreenScale.heightFactor
                        Text {
                            width: parent.width
                            text: root.card.nextRankLabel
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            color: Qt.rgba(1, 1, 1, 0.5)
                            font.letterSpacing: 1
                            font.pixelSize: 10 * ScreenScale.fontFactor
                        }
                        Text {
                            objectName: "xpCardNextRank"
                            width: parent.width
                            text: root.card.nextRankName
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            color: Qt.rgba(1, 1, 1, 0.6)
                            font.weight: Font.Black
                            font.pixelSize: 16 * ScreenScale.fontFactor
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
