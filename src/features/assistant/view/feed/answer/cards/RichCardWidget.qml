import QtQuick
import Korvella

// The card under a coach answer: 8 points of space, then the card view its
// presenter names. A presenter no card view knows shows only the space.
Item {
    id: root
    objectName: "richCardWidget"
    required property RichCardPresenter presenter

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: spacer.height + (loader.item ? loader.item.implicitHeight : 0)

    Item {
        id: spacer
        objectName: "richCardSpace"
        width: 1
        height: 8 * ScreenScale.heightFactor
    }

    Component { id: calorie; CalorieSummaryCardWidget { presenter: root.presenter as CalorieSummaryCardPresenter } }
    Component { id: weekly; WeeklyStatsCardWidget { presenter: root.presenter as WeeklyStatsCardPresenter } }
    Component { id: comparison; ComparisonCardWidget { presenter: root.presenter as ComparisonCardPresenter } }
    Component { id: achievement; AchievementCardWidget { presenter: root.presenter as AchievementCardPresenter } }
    Component { id: insights; DietInsightCardWidget { presenter: root.presenter as DietInsightCardPresenter } }
    Component { id: compliance; DietComplianceCardWidget { presenter: root.presenter as DietComplianceCardPresenter } }
    Component { id: fasting; FastingStatusCardWidget { presenter: root.presenter as FastingStatusCardPresenter } }

    Loader {
        id: loader
        objectName: "richCardLoader"
        y: spacer.height
        width: root.width
        readonly property var views: ({
            "CalorieSummaryCardWidget": calorie,
            "WeeklyStatsCardWidget": weekly,
            "ComparisonCardWidget": comparison,
            "AchievementCardWidget": achievement,
            "DietInsightCardWidget": insights,
            "DietComplianceCardWidget": compliance,
            "FastingStatusCardWidget": fasting
        })
        sourceComponent: root.presenter && root.presenter.view in views ? views[root.presenter.view] : null
    }
}
