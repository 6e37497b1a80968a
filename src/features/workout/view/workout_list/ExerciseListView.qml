import QtQuick
import Korvella

// A workout's items (or a superset's members) as a reorderable list of
// cards, virtualised, with a header above the first card and the plus button
// with its blank area below the last. Every row follows the hub's swipe by
// its own offset; a card let go elsewhere asks for the reorder.
ListView {
    id: root
    objectName: "exerciseListView"
    required property WorkoutListItemsModel rows
    required property WorkoutListScrollModel scroll
    property real footerBlankHeight: 400 * ScreenScale.heightFactor
    property bool longPressLifts: false
    property Component headerView: null
    signal reorderRequested(int oldIndex, int newIndex)
    signal addRequested()

    model: root.rows
    boundsBehavior: Flickable.DragOverBounds
    // Cards about to scroll in are made ahead, a screen's height beyond each
    // edge, by the window's incubation between frames: a scroll never waits
    // for a card to be made.
    cacheBuffer: Math.max(0, root.height)
    readonly property WorkoutListIcons icons: WorkoutListIcons {}

    onContentHeightChanged: root.scroll.setMaxExtent(Math.max(0, root.contentHeight - root.height))
    Component.onCompleted: root.scroll.attach(Math.max(0, root.contentHeight - root.height))
    Component.onDestruction: root.scroll.detach()
    Connections {
        target: root.scroll
        function onScrollRequested(offset: real, durationMs: int) {
            scrollAnimation.to = offset + root.originY;
            scrollAnimation.duration = durationMs;
            scrollAnimation.restart();
        }
    }
    NumberAnimation {
        id: scrollAnimation
        target: root
        property: "contentY"
        easing.type: Easing.InOutCubic
    }

    // The header, the delegate and the footer read the list's ids, which this qmllint cannot follow into them.
    // qmllint disable unqualified
    header: Loader {
        width: root.width
        sourceComponent: root.headerView
    }

    delegate: Item {
        id: wrapper
        required property int index
        required property string itemId
        required property string rowKey
        required property real offset
        required property QtObject content
        objectName: "workoutRow_" + wrapper.itemId
        width: root.width
        height: rowLoader.implicitHeight + 10 * ScreenScale.heightFactor
        z: (rowLoader.item as WorkoutItemRow)?.lifted ? 10 : 0

        // Keyed by the row key: a refresh rebuilds the card.
        Loader {
            id: rowLoader
            objectName: "rowKey_" + wrapper.rowKey
            x: 10 * ScreenScale.widthFactor + wrapper.offset
            y: 10 * ScreenScale.heightFactor
            width: wrapper.width - 20 * ScreenScale.widthFactor
            active: wrapper.content !== null
            sourceComponent: WorkoutItemRow {
                row: wrapper.content as WorkoutItemRowContent
                longPressLifts: root.longPressLifts
                onDropped: function (centerY) {
                    const point = rowLoader.mapToItem(root.contentItem, 0, centerY);
                    let target = root.indexAt(root.width / 2, point.y);
                    if (target < 0) target = point.y < wrapper.y ? 0 : root.count - 1;
                    if (target === wrapper.index) return;
                    root.reorderRequested(wrapper.index, target > wrapper.index ? target + 1 : target);
                }
            }
        }
    }

    footer: Column {
        width: root.width
        Item { width: 1; height: 10 * ScreenScale.heightFactor }
        Rectangle {
            objectName: "addExercisesButton"
            x: 10 * ScreenScale.widthFactor
            width: root.width - 20 * ScreenScale.widthFactor
            height: 80 * ScreenScale.heightFactor
            radius: 20 * ScreenScale.radiusFactor
            color: Qt.lighter("#2D2D68", 1.1)
            Text {
                anchors.centerIn: parent
                text: root.icons.plus.glyph
                font.family: root.icons.plus.family
                font.weight: root.icons.plus.weight
                font.pixelSize: 18 * ScreenScale.fontFactor
                color: "white"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.addRequested()
            }
        }
        Item {
            objectName: "listBlankArea"
            width: 1
            height: root.footerBlankHeight * ScreenScale.heightFactor
        }
    }
}
