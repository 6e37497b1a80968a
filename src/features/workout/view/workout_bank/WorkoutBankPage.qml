import QtQuick
import QtQuick.Layouts
import Korvella

// The workout bank: a sheet at 95 % of the window's height, dragged between
// 80 % (where it closes) and the full height, with the logo, the two tabs
// (saved workouts first, then instant workouts) and the chosen tab's page.
Item {
    id: root
    objectName: "workoutBankPage"
    required property WorkoutBankCubit bankCubit
    required property SavedWorkoutsCubit savedCubit
    required property InstantWorkoutsCubit instantCubit
    // The tab shown: 0 saved workouts, 1 instant workouts.
    property int currentTab: 0
    readonly property WorkoutBankIcons icons: WorkoutBankIcons {}
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.bankCubit
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "workoutBankSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.95
        minExtent: 0.8
        maxExtent: 1.0

        BottomSheetWrapper {
            anchors.fill: parent

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                KorvellaLogo {
                    objectName: "workoutBankLogo"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 155 * ScreenScale.widthFactor
                    Layout.preferredHeight: 155 * ScreenScale.widthFactor * implicitHeight / Math.max(1, implicitWidth)
                }
                Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
                RowLayout {
                    objectName: "workoutBankTabs"
                    Layout.fillWidth: true
                    spacing: 0
                    // The delegates read the page's ids, which qmllint cannot follow into them.
                    // qmllint disable unqualified
                    Repeater {
                        model: [
                            { key: "saved_workouts", icon: root.icons.bookmark, name: "savedWorkoutsTab" },
                            { key: "instant_workouts", icon: root.icons.bolt, name: "instantWorkoutsTab" }
                        ]
                        delegate: Item {
                            id: tab
                            required property var modelData
                            required property int index
                            objectName: modelData.name
                            readonly property bool selected: root.currentTab === tab.index
                            Layout.fillWidth: true
                            Layout.preferredHeight: 44 * ScreenScale.heightFactor
                            RowLayout {
                                anchors.centerIn: parent
                                spacing: 6 * ScreenScale.widthFactor
                                Text {
                                    text: tab.modelData.icon.glyph
                                    font.family: tab.modelData.icon.family
                                    font.weight: tab.modelData.icon.weight
                                    font.pixelSize: tab.modelData.icon.size * ScreenScale.fontFactor
                                    color: tab.selected ? "white" : Qt.rgba(1, 1, 1, 0.54)
                                }
                                Text {
                                    text: Translations.current.text(tab.modelData.key)
                                    textFormat: Text.PlainText
                                    color: tab.selected ? "white" : Qt.rgba(1, 1, 1, 0.54)
                                    font.bold: true
                                    font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                                }
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 2 * ScreenScale.heightFactor
                                color: tab.selected ? "white" : "transparent"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.currentTab = tab.index
                            }
                        }
                    }
                }
                StackLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: root.currentTab
                    SavedWorkoutsPage {
                        cubit: root.savedCubit
                    }
                    InstantWorkoutsPage {
                        cubit: root.instantCubit
                    }
                }
            }
        }
    }
}
