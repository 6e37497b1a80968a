pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The user's custom foods: the centred title with the add icon, then either
// the placeholder or one SearchResultBox per food, newest first.
Rectangle {
    id: root
    objectName: "customFoodsPage"
    required property CustomFoodsCubit cubit
    color: AppTheme.background

    Item {
        id: appBar
        width: parent.width
        height: 50 * ScreenScale.heightFactor
        Text {
            objectName: "customFoodsTitle"
            anchors.centerIn: parent
            text: root.cubit.title
            textFormat: Text.PlainText
            color: AppTheme.onSurface
            font.bold: true
            font.pixelSize: 18 * ScreenScale.fontFactor
        }
        ToolButton {
            objectName: "customFoodsAdd"
            anchors.right: parent.right
            anchors.rightMargin: 8 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            contentItem: Text {
                text: root.cubit.addIcon.glyph
                font.family: root.cubit.addIcon.family
                font.pixelSize: 24 * ScreenScale.fontFactor
                color: AppTheme.onSurface
                textFormat: Text.PlainText
            }
            onClicked: root.cubit.addTapped()
        }
    }

    Column {
        objectName: "customFoodsPlaceholder"
        visible: root.cubit.showsPlaceholder
        anchors.top: appBar.bottom
        width: parent.width
        height: 200 * ScreenScale.heightFactor
        topPadding: 50 * ScreenScale.heightFactor
        spacing: 20 * ScreenScale.heightFactor
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.cubit.emptyIcon.glyph
            font.family: root.cubit.emptyIcon.family
            font.pixelSize: 40 * ScreenScale.fontFactor
            color: AppTheme.onSurface
            textFormat: Text.PlainText
        }
        Text {
            objectName: "customFoodsEmptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 40 * ScreenScale.widthFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.cubit.emptyText
            textFormat: Text.PlainText
            color: AppTheme.onSurface
            font.pixelSize: 16 * ScreenScale.fontFactor
        }
    }

    ListView {
        objectName: "customFoodsList"
        visible: !root.cubit.showsPlaceholder
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: 10 * ScreenScale.heightFactor
        topMargin: 10 * ScreenScale.heightFactor
        bottomMargin: 100 * ScreenScale.heightFactor
        model: root.cubit.rows
        delegate: SearchResultBox {
            required property int index
            objectName: "customFood_" + index
            x: 16 * ScreenScale.widthFactor
            width: ListView.view.width - 32 * ScreenScale.widthFactor
            addIcon: root.cubit.rowAddIcon
            onTapped: root.cubit.foodTapped(index)
        }
    }
}
