import QtQuick
import Korvella

// The three stat cards in one row (8 units apart) and, from a two-day
// streak, the weigh-in streak banner under them.
Column {
    id: root
    objectName: "statsGrid"
    required property weightStats stats
    spacing: 8 * ScreenScale.heightFactor

    Row {
        id: cards
        width: root.width
        spacing: 8 * ScreenScale.widthFactor
        readonly property real cardWidth: (width - 2 * spacing) / 3
        StatCard { objectName: "statStarting"; width: cards.cardWidth; card: root.stats.starting }
        StatCard { objectName: "statChange"; width: cards.cardWidth; card: root.stats.change }
        StatCard { objectName: "statRate"; width: cards.cardWidth; card: root.stats.rate }
    }
    WeighInStreakBanner {
        width: root.width
        visible: root.stats.showStreak
        stats: root.stats
    }
}
