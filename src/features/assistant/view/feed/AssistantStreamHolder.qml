import QtQuick

// Holds the one view of an input item, shown unchanged.
Item {
    id: root
    objectName: "streamHolder"
    default property alias content: holder.data
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    height: implicitHeight

    Item {
        id: holder
        width: root.width
        height: childrenRect.height
    }
}
