import QtQuick
import QtQuick.Layouts
import Korvella

// The exercise table: the title bar (add and filter buttons, the filter blue
// while a filter is set), the chip line of the filters, and the list: a top
// gap, the search field, the rows or "No exercises", a bottom gap.
Rectangle {
    id: root
    objectName: "exerciseTableContentPage"

    required property ExerciseTableCubit table
    required property ExercisesPageCubit picks
    required property ExerciseTableScreen screen
    readonly property ExerciseScreenIcons icons: ExerciseScreenIcons {}

    color: "#2D2D68"

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 50 * ScreenScale.heightFactor
        spacing: 6 * ScreenScale.heightFactor

        RowLayout {
            objectName: "exerciseTableTitleBar"
            Layout.fillWidth: true
            Layout.leftMargin: 16 * ScreenScale.widthFactor
            Layout.rightMargin: 16 * ScreenScale.widthFactor
            Text {
                objectName: "exerciseTableTitle"
                // Mirrored with the layout.
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                text: Translations.current.text("exercises")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 28 * ScreenScale.fontFactor
            }
            Rectangle {
                objectName: "exerciseTableAdd"
                Layout.preferredWidth: 44 * ScreenScale.widthFactor
                Layout.preferredHeight: 44 * ScreenScale.widthFactor
                radius: 22 * ScreenScale.radiusFactor
                color: "black"
                Text {
                    anchors.centerIn: parent
                    text: root.icons.add.glyph
                    font.family: root.icons.add.family
                    font.pixelSize: root.icons.add.size
                    color: "white"
                }
                MouseArea {
                    objectName: "exerciseTableAddArea"
                    anchors.fill: parent
                    onClicked: root.table.navigateToAddCustomExerciseOptions()
                }
            }
            Rectangle {
                objectName: "exerciseTableFilter"
                Layout.preferredWidth: 44 * ScreenScale.widthFactor
                Layout.preferredHeight: 44 * ScreenScale.widthFactor
                radius: 22 * ScreenScale.radiusFactor
                color: root.table.filterHighlighted ? "#007AFF" : "black"
                Text {
                    anchors.centerIn: parent
                    text: root.icons.tune.glyph
                    font.family: root.icons.tune.family
                    font.pixelSize: root.icons.tune.size
                    color: "white"
                }
                MouseArea {
                    objectName: "exerciseTableFilterArea"
                    anchors.fill: parent
                    onClicked: root.table.navigateToExerciseTableFilter()
                }
            }
        }

        ListView {
            id: chipLine
            objectName: "exerciseTableChips"
            visible: root.table.showsFilterChips
            Layout.fillWidth: true
            Layout.preferredHeight: chipLine.visible ? 44 : 0
            Layout.leftMargin: 16 * ScreenScale.widthFactor
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: root.screen.chips
            // The chips read the page's ids, which qmllint cannot follow into a delegate.
            // qmllint disable unqualified
            delegate: Rectangle {
                id: chip
                required property var modelData
                required property int index
                objectName: "exerciseTableChip_" + chip.index
                height: 40 * ScreenScale.heightFactor
                width: chipRow.implicitWidth + 16 * ScreenScale.widthFactor
                radius: 20 * ScreenScale.radiusFactor
                color: Qt.rgba(1, 1, 1, 0.12)
                RowLayout {
                    id: chipRow
                    x: 6 * ScreenScale.widthFactor
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6 * ScreenScale.widthFactor
                    MuscleIcon {
                        visible: chip.modelData.kind === "muscle"
                        primaryMuscles: chip.modelData.kind === "muscle" ? [chip.modelData.group] : []
                        size: 28
                        cornerRadius: 14
                    }
                    Text {
                        objectName: "exerciseTableChipLabel"
                        text: chip.modelData.label
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 13 * ScreenScale.fontFactor
                    }
                    Text {
                        text: root.icons.chipDelete.glyph
                        font.family: root.icons.chipDelete.family
                        font.pixelSize: root.icons.chipDelete.size
                        color: Qt.rgba(1, 1, 1, 0.7)
                        MouseArea {
                            objectName: "exerciseTableChipDelete_" + chip.index
                            anchors.fill: parent
                            anchors.margins: -6
                            onClicked: root.screen.removeChip(chip.index)
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }

        ListView {
            id: list
            objectName: "exerciseTableList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.screen.rows
            // The positions read the page's ids, which qmllint cannot follow into a delegate.
            // qmllint disable unqualified
            delegate: Loader {
                id: position
                required property int index
                required property string kind
                required property string rowKey
                required property string name
                required property bool isCustom
                required property var muscles
                required property string buttonIcon
                required property bool buttonHighlighted
                objectName: "exerciseTablePosition_" + position.kind
                width: list.width
                sourceComponent: position.kind === "search" ? searchField
                                 : position.kind === "empty" ? emptyState
                                 : position.kind === "exercise" ? exerciseRow
                                 : position.kind === "topGap" ? topGap : bottomGap
                Component {
                    id: exerciseRow
                    ExerciseRow {
                        index: position.index
                        rowKey: position.rowKey
                        name: position.name
                        isCustom: position.isCustom
                        muscles: position.muscles
                        buttonIcon: position.buttonIcon
                        buttonHighlighted: position.buttonHighlighted
                        screen: root.screen
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    // The positions read the page's ids, which qmllint cannot follow into components.
    // qmllint disable unqualified
    Component {
        id: topGap
        Item { objectName: "exerciseTableTopGap"; height: 8 }
    }
    Component {
        id: bottomGap
        Item { objectName: "exerciseTableBottomGap"; height: 240 }
    }
    Component {
        id: emptyState
        Text {
            objectName: "exerciseTableEmpty"
            height: 80 * ScreenScale.heightFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Translations.current.text("no_exercises")
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 16 * ScreenScale.fontFactor
        }
    }
    Component {
        id: searchField
        Rectangle {
            objectName: "exerciseTableSearch"
            height: 48 * ScreenScale.heightFactor
            radius: 12 * ScreenScale.radiusFactor
            color: Qt.rgba(1, 1, 1, 0.1)
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12 * ScreenScale.widthFactor
                anchors.rightMargin: 12 * ScreenScale.widthFactor
                spacing: 8 * ScreenScale.widthFactor
                Text {
                    text: root.icons.fieldSearch.glyph
                    font.family: root.icons.fieldSearch.family
                    font.pixelSize: root.icons.fieldSearch.size
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
                TextInput {
                    id: input
                    objectName: "exerciseTableSearchInput"
                    Layout.fillWidth: true
                    color: "white"
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    clip: true
                    text: root.table.searchController ? root.table.searchController.text : ""
                    onTextEdited: root.table.setSearchQuery(input.text)
                    Connections {
                        target: root.table.searchController
                        function onTextChanged() {
                            if (input.text !== root.table.searchController.text)
                                input.text = root.table.searchController.text
                        }
                    }
                }
                Text {
                    objectName: "exerciseTableSearchClear"
                    visible: root.table.showsSearchClear
                    text: root.icons.clear.glyph
                    font.family: root.icons.clear.family
                    font.pixelSize: root.icons.clear.size
                    color: Qt.rgba(1, 1, 1, 0.7)
                    MouseArea {
                        objectName: "exerciseTableSearchClearArea"
                        anchors.fill: parent
                        anchors.margins: -8
                        onClicked: root.table.clearSearchQuery()
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
