#pragma once

// The weekly target sheet: seven options, 1 to 7 days per week. Choosing one
// hands its index to the caller and closes the sheet. No option is marked as
// the current one.

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class WorkoutHistoryNavigatorProtocol;

class WeeklyTargetOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weekly target sheet")
    Q_PROPERTY(QStringList optionTexts READ optionTexts NOTIFY optionTextsChanged)

public:
    static constexpr int kOptions = 7;

    WeeklyTargetOptions(std::function<void(int)> onSelected, WorkoutHistoryNavigatorProtocol &navigator,
                        QObject *parent = nullptr);

    // "days_per_week_count" of 1 to 7.
    QStringList optionTexts() const;
    // Option `index` (0 to 6) tapped: reports it, then closes the sheet.
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void optionTextsChanged();

private:
    std::function<void(int)> onSelected_;
    WorkoutHistoryNavigatorProtocol &navigator_;
};

}  // namespace korvella
