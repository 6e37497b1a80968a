import QtQuick
import Korvella

// The day journal's route page: owns the journal's state holder, offered to
// every route of its nested router, whose pages (the journal's content
// first) the route's host draws on top.
Rectangle {
    id: root
    objectName: "dayJournalPage"
    required property DayJournalCubit dayJournalCubit
    // Offered to the journal's content, which shows its card.
    required property FastingTimerCubit fastingTimerCubit

    color: root.dayJournalCubit.backgroundColor
}
