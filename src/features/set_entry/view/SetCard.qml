import QtQuick
import QtQuick.Layouts
import Korvella

// One set card: the set's title with its more icon, the set's row of fields
// and its rest row; on the top card the log and delete panels show as it is
// dragged. The card's holder is looked up by the swiper's index.
// The card is made by the swiper, outside any bound context.
// qmllint disable unqualified
Item {
    id: root

    // Given by the swiper.
    property int cardIndex: -1
    required property SetCardStackCubit stack
    property bool isTopCard: false
    property bool firstFrameDrawn: true
    property real screenWidth: width

    readonly property SetCardCubit card: {
        void root.stack.cardsRevision
        return root.stack.cardAt(root.cardIndex)
    }
    readonly property real swipeProgress: root.isTopCard && root.stack.controller ? root.stack.controller.swipeProgress.x : 0

    objectName: "setCard" + root.cardIndex

    Rectangle {
        id: body
        objectName: "setCardBody"
        visible: root.card !== null
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.screenWidth * 0.9
        height: Math.min(parent.height, column.implicitHeight + 24 * ScreenScale.heightFactor)
        anchors.verticalCenter: parent.verticalCenter
        radius: 20 * ScreenScale.radiusFactor
        color: {
            if (!root.card) return "transparent"
            void root.card.setLogged  // the base colour follows the set's mark
            return root.card.cardColor(root.swipeProgress, root.isTopCard)
        }
        clip: true

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12 * ScreenScale.widthFactor
            spacing: 8 * ScreenScale.heightFactor

            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "setCardTitle"
                    horizontalAlignment: Text.AlignLeft  // mirrored with the layout
                    Layout.fillWidth: true
                    text: root.card ? root.card.title : ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "setCardMore"
                    text: root.card ? root.card.moreIcon.glyph : ""
                    font.family: root.card ? root.card.moreIcon.family : ""
                    font.weight: root.card ? root.card.moreIcon.weight : 400
                    font.pixelSize: (root.card ? root.card.moreIcon.size : 20) * ScreenScale.fontFactor
                    color: "white"
                    // A mouse area, not a tap handler: the card stack hands
                    // its taps on to the mouse areas of the top card.
                    MouseArea {
                        objectName: "setCardMoreTapArea"
                        anchors.fill: parent
                        anchors.margins: -8 * ScreenScale.widthFactor
                        onClicked: if (root.card) root.card.openOptions()
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: setRow.item ? (setRow.item as Item).implicitHeight : 0
                Loader {
                    id: setRow
                    objectName: "setCardRowLoader"
                    width: parent.width
                    active: root.card !== null
                    sourceComponent: SetRow {
                        row: root.card.row
                        isTopCard: root.isTopCard
                        swipeProgress: root.swipeProgress
                    }
                }
                ShimmerSweep {
                    id: openingShimmer
                    anchors.fill: setRow
                    cornerRadius: 15 * ScreenScale.radiusFactor
                    delay: 400
                    duration: 1000
                }
                Component.onCompleted: if (root.isTopCard && !root.firstFrameDrawn) openingShimmer.start()
            }

            Rectangle {
                objectName: "setCardRestRow"
                Layout.fillWidth: true
                Layout.preferredHeight: restField.implicitHeight + 12 * ScreenScale.heightFactor
                radius: 10 * ScreenScale.radiusFactor
                color: root.card ? root.card.restBandColor : "transparent"
                enabled: root.card ? root.card.restEditable : false
                SetFieldView {
                    id: restField
                    anchors.verticalCenter: parent.verticalCenter
                    x: 10 * ScreenScale.widthFactor
                    width: parent.width - 20 * ScreenScale.widthFactor
                    field: root.card ? root.card.restField : null
                }
            }
        }

        Rectangle {
            objectName: "logSetPanel"
            anchors.fill: parent
            enabled: false
            color: root.card ? root.card.logPanelColor : "transparent"
            opacity: root.card ? root.card.logPanelOpacity(root.swipeProgress, root.isTopCard) : 0
            visible: opacity > 0
            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 24 * ScreenScale.widthFactor
                text: Translations.current.text("log_set")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: AppTheme.headlineMediumSize * ScreenScale.fontFactor
            }
        }
        Rectangle {
            objectName: "deleteSetPanel"
            anchors.fill: parent
            enabled: false
            color: root.card ? root.card.deletePanelColor : "transparent"
            opacity: root.card ? root.card.deletePanelOpacity(root.swipeProgress, root.isTopCard) : 0
            visible: opacity > 0
            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 24 * ScreenScale.widthFactor
                text: Translations.current.text("delete_set")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: AppTheme.headlineMediumSize * ScreenScale.fontFactor
            }
        }
    }
}
