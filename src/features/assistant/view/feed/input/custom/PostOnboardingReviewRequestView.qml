pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The review request: the pulsing rating card (stars with their glint, the
// shimmering "4.7", the verified line), the community row and pill, the ten
// testimonials sliding in, and the space that keeps the last one clear of
// the coach's continue. Every animation value comes from the model.
Item {
    id: root
    objectName: "postOnboardingReviewRequestView"

    required property PostOnboardingReviewRequestModel model
    readonly property real sidePadding: 20 * ScreenScale.widthFactor
    readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software

    implicitHeight: column.height
    opacity: root.model.fade

    Column {
        id: column
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        spacing: 24 * ScreenScale.heightFactor

        // ---- the rating card ----
        Rectangle {
            id: ratingCard
            objectName: "reviewRatingCard"
            width: parent.width
            height: ratingColumn.implicitHeight + 40 * ScreenScale.heightFactor
            radius: 24 * ScreenScale.radiusFactor
            scale: root.model.pulse
            border.width: 1
            border.color: root.model.goldBorder
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.model.goldTint }
                GradientStop { position: 1; color: root.model.orangeTint }
            }

            Column {
                id: ratingColumn
                anchors.centerIn: parent
                spacing: 8 * ScreenScale.heightFactor

                Row {
                    objectName: "reviewStars"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4 * ScreenScale.widthFactor
                    Repeater {
                        model: root.model.stars
                        delegate: Text {
                            required property var modelData
                            text: root.model.starIcon.glyph
                            font.family: root.model.starIcon.family
                            font.pixelSize: root.model.starIcon.size * ScreenScale.fontFactor
                            color: modelData.color
                            scale: modelData.scale
                        }
                    }
                }
                Item {
                    objectName: "reviewRating"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: rating.implicitWidth
                    height: rating.implicitHeight
                    // The shimmer's clock: its sweep, moving across every period.
                    ShimmerSweep {
                        id: ratingShimmer
                        visible: false
                        repeating: true
                        period: root.model.shimmerPeriodMs
                    }
                    // Drawn in the sweep's gradient, gold to white and back, in
                    // one pass over its own layer.
                    Text {
                        id: rating
                        textFormat: Text.PlainText
                        text: root.model.ratingText
                        color: root.model.gold
                        font.pixelSize: 56 * ScreenScale.fontFactor
                        font.weight: Font.Black
                        layer.enabled: root.shaders
                        layer.effect: ThreeStopSweep {
                            firstColor: root.model.gold
                            middleColor: root.model.highlight
                            lastColor: root.model.gold
                            firstStop: ratingShimmer.sweep - 0.3
                            middleStop: ratingShimmer.sweep
                            lastStop: ratingShimmer.sweep + 0.3
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6 * ScreenScale.widthFactor
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.verifiedIcon.glyph
                        font.family: root.model.verifiedIcon.family
                        font.pixelSize: root.model.verifiedIcon.size * ScreenScale.fontFactor
                        color: root.model.green
                    }
                    Text {
                        objectName: "reviewVerifiedRatings"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.model.verifiedRatingsText
                        color: root.model.mutedTextColor
                        font.pixelSize: 14 * ScreenScale.fontFactor
                    }
                }
            }
        }

        // ---- the community ----
        Column {
            width: parent.width
            spacing: 14 * ScreenScale.heightFactor

            Item {
                objectName: "reviewAvatarRow"
                width: parent.width
                height: 70 * ScreenScale.widthFactor
                RadialGradient {
                    anchors.centerIn: parent
                    width: avatarRow.width * 1.4
                    height: parent.height * 1.6
                    gradient: Gradient {
                        GradientStop { position: 0; color: root.model.goldTint }
                        GradientStop { position: 0.5; color: root.model.glowEnd }
                    }
                }
                Row {
                    id: avatarRow
                    anchors.centerIn: parent
                    spacing: 6 * ScreenScale.widthFactor
                    Repeater {
                        model: root.model.avatars
                        delegate: Rectangle {
                            id: avatar
                            required property string modelData
                            required property int index
                            width: 64 * ScreenScale.widthFactor
                            height: width
                            radius: width / 2
                            color: root.model.gold
                            scale: root.model.avatarScales[avatar.index]
                            // The portrait cut round in one pass over its own layer.
                            Image {
                                objectName: "reviewAvatarPicture"
                                anchors.fill: parent
                                anchors.margins: 3 * ScreenScale.widthFactor
                                source: avatar.modelData
                                sourceSize.width: width * 2
                                sourceSize.height: height * 2
                                fillMode: Image.PreserveAspectCrop
                                layer.enabled: root.shaders
                                layer.effect: CircleMask {}
                            }
                        }
                    }
                }
            }
            Rectangle {
                objectName: "reviewCommunityPill"
                anchors.horizontalCenter: parent.horizontalCenter
                width: pillRow.implicitWidth + 32 * ScreenScale.widthFactor
                height: pillRow.implicitHeight + 16 * ScreenScale.heightFactor
                radius: height / 2
                color: root.model.goldTint
                border.width: 1
                border.color: root.model.goldBorder
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 8 * ScreenScale.widthFactor
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.peopleIcon.glyph
                        font.family: root.model.peopleIcon.family
                        font.pixelSize: root.model.peopleIcon.size * ScreenScale.fontFactor
                        color: root.model.gold
                    }
                    Text {
                        objectName: "reviewUsers"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.model.usersText
                        color: root.model.textColor
                        font.pixelSize: 15 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                    }
                }
            }
        }

        // ---- the testimonials ----
        Repeater {
            model: root.model.testimonials
            delegate: Item {
                id: card
                required property var modelData
                required property int index
                objectName: "reviewCard" + card.index
                width: column.width
                height: cardBox.height
                Rectangle {
                    id: cardBox
                    x: root.model.cardOffsets[card.index] * card.width
                    width: card.width
                    height: cardColumn.implicitHeight + 32 * ScreenScale.heightFactor
                    radius: 20 * ScreenScale.radiusFactor
                    border.width: 1
                    border.color: card.modelData.border
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: card.modelData.fillStart }
                        GradientStop { position: 1; color: card.modelData.fillEnd }
                    }

                    Column {
                        id: cardColumn
                        x: 16 * ScreenScale.widthFactor
                        y: 16 * ScreenScale.heightFactor
                        width: parent.width - 32 * ScreenScale.widthFactor
                        spacing: 12 * ScreenScale.heightFactor

                        Row {
                            width: parent.width
                            spacing: 12 * ScreenScale.widthFactor
                            Rectangle {
                                id: ring
                                width: 44 * ScreenScale.widthFactor
                                height: width
                                radius: width / 2
                                gradient: Gradient {
                                    GradientStop { position: 0; color: card.modelData.start }
                                    GradientStop { position: 1; color: card.modelData.end }
                                }
                                Text {
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: card.modelData.initial
                                    color: root.model.textColor
                                    font.pixelSize: 18 * ScreenScale.fontFactor
                                    font.weight: Font.Bold
                                }
                            }
                            Column {
                                width: parent.width - ring.width - parent.spacing
                                spacing: 4 * ScreenScale.heightFactor
                                Text {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: card.modelData.handle
                                    color: root.model.textColor
                                    font.pixelSize: 15 * ScreenScale.fontFactor
                                    font.weight: Font.DemiBold
                                }
                                Row {
                                    spacing: 2 * ScreenScale.widthFactor
                                    Repeater {
                                        model: 5
                                        delegate: Text {
                                            text: root.model.starIcon.glyph
                                            font.family: root.model.starIcon.family
                                            font.pixelSize: 14 * ScreenScale.fontFactor
                                            color: root.model.gold
                                        }
                                    }
                                    Text {
                                        leftPadding: 4 * ScreenScale.widthFactor
                                        textFormat: Text.PlainText
                                        text: root.model.cardRatingText
                                        color: root.model.gold
                                        font.pixelSize: 13 * ScreenScale.fontFactor
                                        font.weight: Font.DemiBold
                                    }
                                }
                                Rectangle {
                                    width: Math.min(parent.width, titleText.implicitWidth + 20 * ScreenScale.widthFactor)
                                    height: titleText.height + 8 * ScreenScale.heightFactor
                                    radius: 10 * ScreenScale.radiusFactor
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop { position: 0; color: card.modelData.pillStart }
                                        GradientStop { position: 1; color: card.modelData.pillEnd }
                                    }
                                    Text {
                                        id: titleText
                                        anchors.centerIn: parent
                                        width: parent.width - 20 * ScreenScale.widthFactor
                                        wrapMode: Text.WordWrap
                                        horizontalAlignment: Text.AlignHCenter
                                        textFormat: Text.PlainText
                                        text: card.modelData.title
                                        color: root.model.textColor
                                        font.pixelSize: 12 * ScreenScale.fontFactor
                                        font.weight: Font.DemiBold
                                    }
                                }
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: quoteColumn.implicitHeight + 24 * ScreenScale.heightFactor
                            radius: 14 * ScreenScale.radiusFactor
                            color: root.model.quoteFill
                            Column {
                                id: quoteColumn
                                x: 12 * ScreenScale.widthFactor
                                y: 12 * ScreenScale.heightFactor
                                width: parent.width - 24 * ScreenScale.widthFactor
                                spacing: 8 * ScreenScale.heightFactor
                                Text {
                                    text: root.model.quoteIcon.glyph
                                    font.family: root.model.quoteIcon.family
                                    font.pixelSize: root.model.quoteIcon.size * ScreenScale.fontFactor
                                    color: card.modelData.start
                                }
                                Text {
                                    width: parent.width
                                    wrapMode: Text.WordWrap
                                    textFormat: Text.PlainText
                                    text: card.modelData.text
                                    color: root.model.mutedTextColor
                                    font.pixelSize: 14 * ScreenScale.fontFactor
                                    lineHeight: 1.25
                                }
                                Row {
                                    spacing: 6 * ScreenScale.widthFactor
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: root.model.verifiedIcon.glyph
                                        font.family: root.model.verifiedIcon.family
                                        font.pixelSize: 14 * ScreenScale.fontFactor
                                        color: root.model.green
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        textFormat: Text.PlainText
                                        text: root.model.verifiedReviewText
                                        color: root.model.green
                                        font.pixelSize: 12 * ScreenScale.fontFactor
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Item {
            objectName: "reviewBottomSpace"
            width: 1
            height: root.model.bottomSpace * ScreenScale.heightFactor
        }
    }
}
