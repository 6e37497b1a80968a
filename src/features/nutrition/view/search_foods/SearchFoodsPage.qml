import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The food search page: the meal's name and the custom foods button, the
// search row, and one of three bodies (the paged results, the favourites
// and past logs, or nothing). The presenter decides everything shown.
Rectangle {
    id: root
    objectName: "searchFoodsPage"
    required property SearchFoodsPagePresenter presenter
    readonly property SearchFoodsCubit cubit: root.presenter.cubit
    color: AppTheme.background

    Item {
        id: appBar
        objectName: "searchFoodsAppBar"
        width: parent.width
        height: 50 * ScreenScale.heightFactor + searchRow.height

        Text {
            objectName: "searchFoodsTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14 * ScreenScale.heightFactor
            text: root.presenter.title
            textFormat: Text.PlainText
            color: AppTheme.onSurface
            font.bold: true
            font.pixelSize: 18 * ScreenScale.fontFactor
        }
        ToolButton {
            objectName: "customFoodsButton"
            anchors.right: parent.right
            anchors.rightMargin: 8 * ScreenScale.widthFactor
            y: 4 * ScreenScale.heightFactor
            enabled: root.presenter.canOpenCustomFoods
            opacity: enabled ? 1 : 0.4
            contentItem: Text {
                text: root.presenter.folderIcon.glyph
                font.family: root.presenter.folderIcon.family
                font.pixelSize: 24 * ScreenScale.fontFactor
                color: AppTheme.onSurface
                textFormat: Text.PlainText
            }
            onClicked: root.presenter.openCustomFoods()
        }
        RowLayout {
            id: searchRow
            objectName: "searchRow"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 16 * ScreenScale.widthFactor
            anchors.rightMargin: 16 * ScreenScale.widthFactor
            height: 80 * ScreenScale.heightFactor
            spacing: 8 * ScreenScale.widthFactor

            TextField {
                id: field
                objectName: "searchField"
                Layout.fillWidth: true
                Layout.preferredHeight: 48 * ScreenScale.heightFactor
                leftPadding: 40 * ScreenScale.widthFactor
                rightPadding: 36 * ScreenScale.widthFactor
                color: AppTheme.onSurface
                font.pixelSize: 16 * ScreenScale.fontFactor
                placeholderText: Translations.current.text("search_for_a_food")
                inputMethodHints: Qt.ImhNoPredictiveText
                text: root.cubit.searchTextController.text
                onTextEdited: root.presenter.textEdited(field.text)
                onAccepted: root.presenter.submit(field.text)
                onActiveFocusChanged: root.presenter.fieldFocusChanged(field.activeFocus)
                Connections {
                    target: root.cubit.searchFocusNode
                    function onHasFocusChanged() {
                        if (root.cubit.searchFocusNode.hasFocus) field.forceActiveFocus()
                        else field.focus = false
                    }
                }
                background: Rectangle {
                    radius: 40 * ScreenScale.radiusFactor
                    color: Qt.rgba(1, 1, 1, 0.08)
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12 * ScreenScale.widthFactor
                        text: root.presenter.searchIcon.glyph
                        font.family: root.presenter.searchIcon.family
                        font.pixelSize: 20 * ScreenScale.fontFactor
                        color: AppTheme.onSurface
                        opacity: 0.6
                        textFormat: Text.PlainText
                    }
                }
                ToolButton {
                    objectName: "searchClearButton"
                    visible: root.presenter.showsClear
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    contentItem: Text {
                        text: root.presenter.clearIcon.glyph
                        font.family: root.presenter.clearIcon.family
                        font.pixelSize: 18 * ScreenScale.fontFactor
                        color: AppTheme.onSurface
                        textFormat: Text.PlainText
                    }
                    onClicked: root.presenter.clear()
                }
            }
            Button {
                objectName: "searchCancelButton"
                visible: root.presenter.showsCancel
                flat: true
                text: Translations.current.text("cancel")
                onClicked: root.presenter.cancel()
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 0.5
            color: Qt.rgba(1, 1, 1, 0.24)
        }
    }

    // 1. The paged results.
    ListView {
        id: results
        objectName: "searchResultsList"
        visible: root.presenter.showsResults
        anchors.fill: parent
        anchors.topMargin: appBar.height
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: root.cubit.pagingController
        spacing: 8 * ScreenScale.heightFactor
        header: Item { width: 1; height: 10 * ScreenScale.heightFactor }
        delegate: SearchResultBox {
            required property int index
            objectName: "searchResult_" + index
            x: 16 * ScreenScale.widthFactor
            width: results.width - 32 * ScreenScale.widthFactor
            row: root.presenter.resultRow(index)
            addIcon: root.presenter.addIcon
            onTapped: root.presenter.openResult(index)
        }
        onAtYEndChanged: if (results.atYEnd && results.count > 0) root.cubit.pagingController.requestNextPage()
        footer: Item {
            width: results.width
            height: footerColumn.implicitHeight + 100 * ScreenScale.heightFactor
            Column {
                id: footerColumn
                width: parent.width
                BusyIndicator {
                    objectName: "searchLoadingMore"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.presenter.showsLoadingMore
                    running: visible
                }
                Text {
                    objectName: "searchMoreError"
                    visible: root.presenter.showsMoreError
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.presenter.listTitle
                    textFormat: Text.PlainText
                    color: AppTheme.onSurface
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.cubit.pagingController.retryLastFailedRequest()
                    }
                }
            }
        }
    }
    // The list's first-page states.
    Column {
        objectName: "searchListState"
        visible: results.visible && results.count === 0
        anchors.centerIn: parent
        width: parent.width - 60 * ScreenScale.widthFactor
        spacing: 10 * ScreenScale.heightFactor
        BusyIndicator {
            objectName: "searchLoadingFirst"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.presenter.showsLoadingFirst
            running: visible
        }
        Text {
            objectName: "searchListTitle"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.presenter.listTitle
            textFormat: Text.PlainText
            color: AppTheme.onSurface
            font.bold: true
            font.pixelSize: 18 * ScreenScale.fontFactor
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "searchListText"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.presenter.listText
            textFormat: Text.PlainText
            color: AppTheme.onSurface
            opacity: 0.7
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "searchTryAgain"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.presenter.listButton !== ""
            text: root.presenter.listButton
            icon.source: ""
            onClicked: root.cubit.pagingController.refresh()
        }
    }

    // 2. The favourites and the past logs. The favourites are the list's
    // rows, made as they scroll into view; the past logs (a few) follow in
    // its footer. The list's header and footer are made in a context of
    // their own, which a bound component refuses, so this file's components
    // are not bound and reach the page's ids by name.
    // qmllint disable unqualified
    ListView {
        id: saved
        objectName: "savedFoodsList"
        visible: root.presenter.showsSaved
        anchors.fill: parent
        anchors.topMargin: appBar.height + 10 * ScreenScale.heightFactor
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        clip: true
        spacing: 8 * ScreenScale.heightFactor
        model: root.presenter.favoriteRows
        header: RowLayout {
            objectName: "favoritesHeader"
            visible: root.presenter.favoriteRows.length > 0
            width: saved.width
            height: visible ? implicitHeight + saved.spacing : 0
            spacing: 10 * ScreenScale.widthFactor
            Text {
                text: root.presenter.starIcon.glyph
                font.family: root.presenter.starIcon.family
                font.pixelSize: 20 * ScreenScale.fontFactor
                color: AppTheme.onSurface
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: Translations.current.text("favorites")
                textFormat: Text.PlainText
                color: AppTheme.onSurface
                font.bold: true
                font.pixelSize: 16 * ScreenScale.fontFactor
            }
        }
        delegate: FavoriteFoodResultBox {
            required property var modelData
            required property int index
            objectName: "favoriteResult_" + index
            width: saved.width
            row: modelData
            addIcon: root.presenter.addIcon
            onTapped: root.presenter.openFavorite(index)
        }
        footer: Column {
            width: saved.width
            spacing: 8 * ScreenScale.heightFactor
            Item {
                objectName: "savedFoodsGap"
                visible: root.presenter.showsGap
                width: 1
                // 24 between the two lists, with the column's spacing.
                height: 24 * ScreenScale.heightFactor - saved.spacing
            }
            RowLayout {
                objectName: "pastLogsHeader"
                visible: root.presenter.pastRows.length > 0
                width: parent.width
                spacing: 10 * ScreenScale.widthFactor
                Text {
                    text: root.presenter.historyIcon.glyph
                    font.family: root.presenter.historyIcon.family
                    font.pixelSize: 20 * ScreenScale.fontFactor
                    color: AppTheme.onSurface
                    textFormat: Text.PlainText
                }
                Text {
                    Layout.fillWidth: true
                    text: Translations.current.text("past_logs")
                    textFormat: Text.PlainText
                    color: AppTheme.onSurface
                    font.bold: true
                    font.pixelSize: 16 * ScreenScale.fontFactor
                }
            }
            Repeater {
                model: root.presenter.pastRows
                delegate: SearchResultBox {
                    required property var modelData
                    required property int index
                    objectName: "pastLogResult_" + index
                    width: saved.width
                    row: modelData
                    addIcon: root.presenter.addIcon
                    onTapped: root.presenter.openPastLog(index)
                }
            }
            Item { width: 1; height: 100 * ScreenScale.heightFactor }
        }
    }
    // qmllint enable unqualified
}
