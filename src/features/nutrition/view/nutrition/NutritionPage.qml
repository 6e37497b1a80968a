import QtQuick
import Korvella

// The nutrition tab: history, day journal and meals side by side in the tab
// router's page view (not swipeable; the tab router picks the child), and,
// for a user without a nutrition plan, the invitation to make one with the
// coach laid over them, with a blur of the pages under it where the scene
// graph can draw one.
Rectangle {
    id: root
    objectName: "nutritionPage"
    required property NutritionCubit cubit
    required property QtObject navigation
    property bool hostsTabs: true
    property var tabs: null
    property url tabsView

    color: "#2D2D68"

    Item {
        id: pages
        anchors.fill: parent
        PageViewRouteWrapper {
            id: wrapper
            anchors.fill: parent
            tabs: root.tabs
            navigation: root.navigation
            pageView: pageViewLoader.item as Flickable
            NumberAnimation on opacity { from: 0; to: 1; duration: 300; easing.type: Easing.OutQuad }
        }
        Loader {
            id: pageViewLoader
            objectName: "nutritionPageViewLoader"
            function load() {
                if (root.tabs && String(root.tabsView) !== "" && !pageViewLoader.item)
                    pageViewLoader.setSource(root.tabsView, {tabs: root.tabs})
            }
        }
    }
    onTabsChanged: pageViewLoader.load()
    onTabsViewChanged: pageViewLoader.load()
    Component.onCompleted: pageViewLoader.load()
    Binding {
        target: pageViewLoader.item
        property: "interactive"
        value: false
        when: !!pageViewLoader.item
    }
    Binding {
        target: pageViewLoader.item
        property: "objectName"
        value: "nutritionPageView"
        when: !!pageViewLoader.item
    }
    Connections {
        target: pageViewLoader.item as Flickable
        function onContentXChanged() {
            const view = pageViewLoader.item as Flickable
            if (view && view.width > 0)
                root.cubit.pagePositionChanged((view.contentX - view.originX) / view.width)
        }
    }

    Item {
        id: invitation
        objectName: "nutritionInvitation"
        anchors.fill: parent
        visible: root.cubit.showsInvitation
        readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown

        Loader {
            objectName: "invitationBlur"
            anchors.fill: parent
            active: invitation.visible && invitation.effects
            source: "qrc:/qt/qml/Korvella/ui/effects/BlurEffect.qml"
            onLoaded: {
                item.sourceItem = pages
                item.sigma = 5
            }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.2) }
                GradientStop { position: 1; color: "#2D2D68" }
            }
        }
        // Takes every touch meant for the pages under it.
        MouseArea { anchors.fill: parent; hoverEnabled: true }
        Column {
            anchors.centerIn: parent
            width: parent.width - 60 * ScreenScale.widthFactor
            spacing: 16 * ScreenScale.heightFactor
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Translations.current.text("korvella_nutrition")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 24 * ScreenScale.fontFactor
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Translations.current.text("korvella_nutrition_description")
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.85)
                font.pixelSize: 14 * ScreenScale.fontFactor
            }
            Rectangle {
                objectName: "getStartedButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: label.implicitWidth + 48 * ScreenScale.widthFactor
                height: 46 * ScreenScale.heightFactor
                radius: height / 2
                color: "#007AFF"
                enabled: root.cubit.canGetStarted
                opacity: enabled ? 1 : 0.4
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: Translations.current.text("get_started")
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 15 * ScreenScale.fontFactor
                }
                TapHandler {
                    onTapped: root.cubit.getStarted()
                }
            }
        }
    }
}
