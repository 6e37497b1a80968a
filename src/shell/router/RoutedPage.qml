import QtQuick
import Korvella

// One page of a stack router with its transition: progress runs from 0 (off
// screen) to 1 (in place) as the page enters, and back as it leaves.
Item {
    id: page
    objectName: "routedPage_" + page.routeName

    required property StackHostModel hostModel
    required property int rowId
    required property string routeName
    required property url source
    required property var pageProperties
    required property string transitionStyle
    required property int enterMs
    required property int exitMs
    required property var enterCurve
    required property var exitCurve
    required property bool opaque
    required property color barrierColor
    required property bool barrierDismissible
    required property bool backDrag
    required property bool leaving
    required property bool covered
    required property StackHostModel childStack
    required property TabHostModel childTabs

    // A section page that lays out its own tabs says so with the property
    // "hostsTabs": it is handed the tab router's tabs as its `tabs` and the
    // view that shows them as `tabsView`, and no page view of the host's own
    // is drawn over it.
    readonly property bool refusesSystemBack: !!page.pageProperties && page.pageProperties.refusesSystemBack === true
    readonly property bool pageHostsTabs: !!page.pageProperties && page.pageProperties.hostsTabs === true
    Binding {
        target: pageLoader.item
        property: "tabsView"
        value: Qt.resolvedUrl("SectionPageView.qml")
        when: page.pageHostsTabs && !!pageLoader.item
    }
    Binding {
        target: pageLoader.item
        property: "tabs"
        value: page.childTabs
        when: page.pageHostsTabs && !!pageLoader.item
    }

    // A page that draws its nested router itself, under layers of its own,
    // says so with the property "hostsStack": it is handed the router's stack
    // as its `stack` and the view that shows it as `stackView`, and the host
    // draws no stack of its own over it.
    readonly property bool pageHostsStack: !!page.pageProperties && page.pageProperties.hostsStack === true
    Binding {
        target: pageLoader.item
        property: "stackView"
        value: Qt.resolvedUrl("RouterStackHost.qml")
        when: page.pageHostsStack && !!pageLoader.item
    }
    Binding {
        target: pageLoader.item
        property: "stack"
        value: page.childStack
        when: page.pageHostsStack && !!pageLoader.item
    }

    // Set before the first frame, so a page without a transition never
    // shows a frame off its place.
    property real progress: page.transitionStyle === "none" ? 1 : 0
    // Pixels a back drag has moved the page towards the end edge.
    property real dragOffset: 0
    readonly property bool mirrored: LayoutMirroring.enabled

    anchors.fill: parent
    enabled: !page.leaving && !page.covered

    // Dims what lies beneath a sheet or a side menu; modal: it takes every
    // tap, and a dismissible one pops the page.
    Rectangle {
        objectName: "barrier"
        anchors.fill: parent
        visible: page.barrierColor.a > 0
        color: page.barrierColor
        opacity: page.progress
        MouseArea {
            anchors.fill: parent
            onClicked: if (page.barrierDismissible) page.hostModel.pop()
        }
    }

    // A sheet's tap-away layer: a tap anywhere outside the sheet pops it.
    MouseArea {
        objectName: "tapAwayLayer"
        anchors.fill: parent
        visible: page.transitionStyle === "sheet"
        onClicked: if (page.hostModel.canPop) page.hostModel.pop()
    }

    Item {
        id: frame
        objectName: "pageFrame"
        readonly property real fullWidth: page.width
        readonly property real fullHeight: page.height
        readonly property bool sheet: page.transitionStyle === "sheet"
        readonly property Item pageItem: pageLoader.item as Item
        readonly property real sheetWidth: frame.pageItem && frame.pageItem.implicitWidth > 0
                                            ? Math.min(frame.pageItem.implicitWidth, frame.fullWidth) : frame.fullWidth
        readonly property real sheetHeight: frame.pageItem && frame.pageItem.implicitHeight > 0
                                             ? Math.min(frame.pageItem.implicitHeight, frame.fullHeight) : frame.fullHeight

        width: frame.sheet ? frame.sheetWidth : frame.fullWidth
        height: frame.sheet ? frame.sheetHeight : frame.fullHeight
        opacity: page.transitionStyle === "fade" ? page.progress : 1
        x: {
            switch (page.transitionStyle) {
            case "sheet":
                return (frame.fullWidth - frame.width) / 2
            case "sideMenu":
                // Always from the left edge, whatever the text direction.
                return -(1 - page.progress) * frame.width
            case "slide":
                return ((1 - page.progress) * frame.width + page.dragOffset) * (page.mirrored ? -1 : 1)
            default:
                return 0
            }
        }
        y: frame.sheet ? frame.fullHeight - frame.height + (1 - page.progress) * frame.height : 0

        // Keeps taps on the sheet's empty parts from the tap-away layer.
        MouseArea {
            objectName: "sheetTapCatcher"
            anchors.fill: parent
            enabled: frame.sheet
        }

        // An opaque page covers the pages beneath it: a press on a part of it
        // that takes none itself, or one that a handler only watches (a
        // TapHandler's passive grab), ends here instead of reaching a control
        // of the page below.
        MouseArea {
            objectName: "coveredPagesGuard"
            anchors.fill: parent
            enabled: page.opaque && !frame.sheet
            visible: enabled
            acceptedButtons: Qt.AllButtons
        }

        Loader {
            id: pageLoader
            objectName: "pageLoader"
            anchors.fill: parent
        }

        // The page's nested navigator, once it has one: loaded by URL, as a
        // host holds pages that may hold hosts.
        Loader {
            id: nestedStack
            objectName: "nestedStackLoader"
            readonly property StackHostModel nested: page.childStack
            anchors.fill: parent
            onNestedChanged: nestedStack.load()
            Component.onCompleted: nestedStack.load()
            function load() {
                if (nestedStack.nested && !page.pageHostsStack)
                    nestedStack.setSource(Qt.resolvedUrl("RouterStackHost.qml"), {host: nestedStack.nested})
                else
                    nestedStack.source = ""
            }
        }

        Loader {
            id: nestedTabs
            objectName: "nestedTabsLoader"
            readonly property TabHostModel nested: page.childTabs
            anchors.fill: parent
            onNestedChanged: nestedTabs.load()
            Component.onCompleted: nestedTabs.load()
            function load() {
                if (nestedTabs.nested && !page.pageHostsTabs)
                    nestedTabs.setSource(Qt.resolvedUrl("SectionPageView.qml"), {tabs: nestedTabs.nested})
                else
                    nestedTabs.source = ""
            }
        }
    }

    // The back drag: from a strip along the start edge.
    MouseArea {
        id: backDragArea
        objectName: "backDragArea"
        property real startX: 0
        property real lastX: 0
        property real lastTime: 0
        property real velocity: 0
        width: 20 * ScreenScale.widthFactor
        height: parent.height
        anchors.left: parent.left   // mirrored with the layout: the start edge
        // The host goes before its leaving pages when its route is removed.
        // A page that refuses the system's back gesture says so with the
        // property "refusesSystemBack".
        enabled: page.backDrag && !page.refusesSystemBack && !!page.hostModel && page.hostModel.canPop && !page.leaving
        visible: enabled
        onPressed: mouse => {
            backDragArea.startX = mouse.x + backDragArea.x
            backDragArea.lastX = backDragArea.startX
            backDragArea.lastTime = Date.now()
            backDragArea.velocity = 0
            snapBack.stop()
        }
        onPositionChanged: mouse => {
            const now = Date.now()
            const pos = mouse.x + backDragArea.x
            const sign = page.mirrored ? -1 : 1
            if (now > backDragArea.lastTime)
                backDragArea.velocity = sign * (pos - backDragArea.lastX) / page.width * 1000 / (now - backDragArea.lastTime)
            backDragArea.lastX = pos
            backDragArea.lastTime = now
            page.dragOffset = Math.max(0, sign * (pos - backDragArea.startX))
        }
        onReleased: {
            if (!page.hostModel.endBackDrag(page.dragOffset / page.width, backDragArea.velocity))
                snapBack.start()
        }
    }

    NumberAnimation {
        id: snapBack
        target: page
        property: "dragOffset"
        to: 0
        duration: page.enterMs
        easing.type: Easing.BezierSpline
        easing.bezierCurve: page.enterCurve
    }

    NumberAnimation {
        id: enter
        objectName: "enterAnimation"
        target: page
        property: "progress"
        from: 0
        to: 1
        duration: page.enterMs
        easing.type: Easing.BezierSpline
        easing.bezierCurve: page.enterCurve
        onFinished: if (page.hostModel) page.hostModel.pageEntered(page.rowId)
    }

    NumberAnimation {
        id: exit
        target: page
        property: "progress"
        to: 0
        duration: page.exitMs
        easing.type: Easing.BezierSpline
        easing.bezierCurve: page.exitCurve
        onFinished: if (page.hostModel) page.hostModel.leaveFinished(page.rowId)
    }

    onLeavingChanged: {
        if (!page.leaving)
            return
        enter.stop()
        if (page.transitionStyle === "none") {
            if (page.hostModel)
                page.hostModel.leaveFinished(page.rowId)
        }
        else
            exit.start()
    }

    Component.onCompleted: {
        pageLoader.setSource(page.source, page.pageProperties)
        if (page.transitionStyle !== "none")
            enter.start()
        page.hostModel.pageShown(page.rowId, page.parent)
        if (page.transitionStyle === "none")
            page.hostModel.pageEntered(page.rowId)
    }
}
