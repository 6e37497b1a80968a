import QtQuick
import Korvella

// A chart card: the kit's share frame, square, in the kind's colours, with
// the chart view of its kind made anew whenever the card's key changes.
Item {
    id: root
    objectName: "chartCard"
    required property ChartCardModel model
    // Hides the frame's share icon while a host captures the card itself.
    property bool shareIconHidden: false
    readonly property Item captureArea: frame.captureArea

    // A square of the given share of the screen (360 design units wide).
    implicitWidth: 360 * ScreenScale.widthFactor * root.model.sideShare
    implicitHeight: implicitWidth

    // The component runs in the share frame's loader, which qmllint cannot follow.
    // qmllint disable unqualified
    Component {
        id: chart
        Loader {
            id: chartLoader
            objectName: "chartCardChart"
            // The key the shown chart was made for: a new key, a new chart.
            property string madeFor: ""
            function refresh() {
                if (chartLoader.madeFor === root.model.key) return
                chartLoader.madeFor = root.model.key
                chartLoader.setSource(root.model.chartSource, { model: root.model.chartModel })
            }
            Component.onCompleted: chartLoader.refresh()
            Connections {
                target: root.model
                function onKeyChanged() { chartLoader.refresh() }
            }
        }
    }
    // qmllint enable unqualified

    ShareCard {
        id: frame
        width: root.width
        controller: root.model.controller
        title: root.model.title
        subtitle: root.model.subtitle
        backgroundColor: root.model.backgroundColor
        textColor: root.model.textColor
        horizontalPadding: root.model.horizontalPadding * ScreenScale.widthFactor
        horizontalMargin: root.model.horizontalMargin * ScreenScale.widthFactor
        frameHeight: root.height
        logoWidth: root.model.logoWidth
        shareIconHidden: root.shareIconHidden
        content: chart
    }
}
