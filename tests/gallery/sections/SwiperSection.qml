import QtQuick
import Korvella

// Gallery: a card stack at rest, with its blurred background cards.
Item {
    id: section
    width: 360
    implicitWidth: 360
    // Below the top card, room for the background cards that stand out
    // beneath it.
    implicitHeight: swiper.y + swiper.height + 90

    SectionTitle {
        id: title
        y: 12
        text: "CardSwiper"
    }

    CardSwiper {
        id: swiper
        objectName: "gallerySwiper"
        x: 40
        anchors.top: title.bottom
        anchors.topMargin: 16
        width: 280
        height: 300
        numberOfCards: 5
        backgroundDepth: 3
        controller: CardSwiperController {}
        cardDelegate: Rectangle {
            property int cardIndex
            radius: 16
            color: ["#3b82f6", "#10b981", "#f59e0b", "#ef4444", "#8b5cf6"][cardIndex % 5]
            border.color: "#1f2937"
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: "Set " + (parent.cardIndex + 1)
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 28
                font.bold: true
            }
        }
    }
}
