pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The lifter's pact: the lead-in, the shimmering title, the shimmering terms
// card, the line, the gold signature pad with its sparks, sweeping highlight
// and hint, the note that nothing is saved, and the clear button. The card,
// the line and the pad sharpen from the model's blur. Every value comes
// from the model.
Item {
    id: root
    objectName: "liftersPactView"

    required property LiftersPactModel model
    readonly property real sidePadding: 20 * ScreenScale.widthFactor
    readonly property real blur: root.model.blurRadius
    // The shimmers, the blur and the highlight are shader effects: the
    // software scene graph draws none of them, so there the title and the
    // terms show in their base colours, unblurred and unlit.
    readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software
                                    && GraphicsInfo.api !== GraphicsInfo.Unknown
    readonly property bool blurred: root.shaders && root.blur > 0.05

    implicitHeight: column.height

    // The reveal's Gaussian blur of `amount` (the same in x and y).
    component Blurred: GaussianBlur {
        property real amount: 0
        deviation: amount
        radius: Math.min(40, Math.ceil(amount * 2))
        samples: radius * 2 + 1
        transparentBorder: true
    }

    Column {
        id: column
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        spacing: 16 * ScreenScale.heightFactor

        Text {
            objectName: "pactLeadIn"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.model.leadInText
            color: root.model.white
            font.pixelSize: 16 * ScreenScale.fontFactor
            opacity: root.model.leadInOpacity
        }

        Item {
            objectName: "pactTitle"
            width: parent.width
            height: title.implicitHeight
            opacity: root.model.titleOpacity
            // The shimmer's clock: its sweep, moving across every period.
            ShimmerSweep {
                id: titleShimmer
                visible: false
                repeating: true
                period: root.model.titleShimmerMs
            }
            Text {
                id: title
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.model.titleText
                color: root.model.gold
                font.pixelSize: 30 * ScreenScale.fontFactor
                font.weight: Font.Black
                layer.enabled: root.shaders
                layer.effect: ThreeStopSweep {
                    firstColor: root.model.amber
                    middleColor: root.model.white
                    lastColor: root.model.amber
                    firstStop: titleShimmer.sweep - 0.3
                    middleStop: titleShimmer.sweep
                    lastStop: titleShimmer.sweep + 0.3
                }
            }
        }

        // The terms card, drawn through its shimmer, then blurred.
        Item {
            id: terms
            objectName: "pactTerms"
            width: parent.width
            height: termsCard.height
            layer.enabled: root.blurred
            layer.effect: Blurred { amount: root.blur }
            Rectangle {
                id: termsCard
                width: parent.width
                height: termsColumn.implicitHeight + 32 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                color: root.model.goldTint
                border.width: 1
                border.color: root.model.goldBorder
            }
            ShimmerSweep {
                id: termsShimmer
                visible: false
                repeating: true
                period: root.model.termsShimmerMs
            }
            Item {
                id: termsText
                anchors.fill: termsCard
                layer.enabled: root.shaders
                layer.effect: ThreeStopSweep {
                    firstColor: root.model.darkGoldenrod
                    middleColor: root.model.gold
                    lastColor: root.model.darkGoldenrod
                    firstStop: termsShimmer.sweep - 0.3
                    middleStop: termsShimmer.sweep
                    lastStop: termsShimmer.sweep + 0.3
                }
                Column {
                    id: termsColumn
                    x: 16 * ScreenScale.widthFactor
                    y: 16 * ScreenScale.heightFactor
                    width: parent.width - 32 * ScreenScale.widthFactor
                    spacing: 12 * ScreenScale.heightFactor
                    Repeater {
                        model: root.model.terms
                        delegate: Row {
                            id: term
                            required property string modelData
                            required property int index
                            width: termsColumn.width
                            Text {
                                id: bullet
                                textFormat: Text.PlainText
                                text: root.model.bullet
                                color: root.model.yellow
                                font.pixelSize: 15 * ScreenScale.fontFactor
                                font.weight: Font.Bold
                            }
                            Text {
                                objectName: "pactTerm" + term.index
                                width: term.width - bullet.width
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: term.modelData
                                color: root.model.white
                                font.pixelSize: 15 * ScreenScale.fontFactor
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }
        }

        Text {
            objectName: "pactSignBelow"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.model.signText
            color: root.model.white
            font.pixelSize: 15 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
            layer.enabled: root.blurred
            layer.effect: Blurred { amount: root.blur }
        }

        // The pad: the strokes and sparks, the highlight over only them, and the hint.
        Item {
            id: pad
            objectName: "pactPad"
            width: parent.width
            height: root.model.padHeight * ScreenScale.heightFactor
            clip: true
            layer.enabled: root.blurred
            layer.effect: Blurred { amount: root.blur }
            Rectangle {
                id: padBox
                anchors.fill: parent
                radius: 16 * ScreenScale.radiusFactor
                color: root.model.goldTint
                border.width: 1
                border.color: root.model.goldBorder
            }
            // The strokes and sparks, with the highlight lying over only
            // what they draw.
            Item {
                id: padContent
                objectName: "pactHighlight"
                anchors.fill: parent
                readonly property real bandFrom: (root.model.pad.highlightStart + 1) / 2
                readonly property real bandTo: (root.model.pad.highlightEnd + 1) / 2
                layer.enabled: root.shaders
                layer.effect: ThreeStopSweep {
                    atopSource: true
                    firstColor: root.model.highlightEdge
                    middleColor: root.model.highlightCentre
                    lastColor: root.model.highlightEdge
                    firstStop: padContent.bandFrom + (padContent.bandTo - padContent.bandFrom) * 0.35
                    middleStop: padContent.bandFrom + (padContent.bandTo - padContent.bandFrom) * 0.5
                    lastStop: padContent.bandFrom + (padContent.bandTo - padContent.bandFrom) * 0.65
                }
                SignaturePad {
                    objectName: "signaturePad"
                    anchors.fill: parent
                    controller: root.model.controller
                }
                ParticlePainter {
                    objectName: "pactSparks"
                    anchors.fill: parent
                    enabled: false
                    source: root.model.pad
                }
            }
            Text {
                objectName: "pactHint"
                anchors.centerIn: parent
                visible: root.model.hintVisible
                textFormat: Text.PlainText
                text: root.model.hintText
                color: root.model.hintColor
                font.pixelSize: 16 * ScreenScale.fontFactor
                font.italic: true
            }
        }

        Text {
            objectName: "pactNotSaved"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.model.notSavedText
            color: root.model.dimmedText
            font.pixelSize: 12 * ScreenScale.fontFactor
        }

        Item {
            width: parent.width
            height: clearButton.implicitHeight
            SmallActionButton {
                id: clearButton
                objectName: "pactClear"
                anchors.horizontalCenter: parent.horizontalCenter
                opacity: root.model.clearOpacity
                enabled: opacity > 0
                title: root.model.clearText
                contentColor: root.model.gold
                backgroundColor: root.model.highlightEdge
                onClicked: root.model.clear()
            }
        }
    }
}
