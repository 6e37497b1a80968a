import QtQuick
import QtQuick.Controls

// Shown for a route whose page is not registered yet: names the route.
Page {
    id: root
    required property string routeName

    Label {
        objectName: "routeNameLabel"
        anchors.centerIn: parent
        text: root.routeName
        textFormat: Text.PlainText
    }
}
