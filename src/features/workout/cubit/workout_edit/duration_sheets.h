#pragma once

// The two small duration sheets: the workout duration selection (six fixed
// durations in minutes, in a grid of three columns, closing with the chosen
// minutes) and the duration picker (hours, minutes and seconds wheels that
// report every movement; there is no confirm, the last movement counts).

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <vector>

namespace korvella {

class WorkoutDurationSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the duration selection sheet")
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(int columns READ columns CONSTANT)
    // Each cell is this many times as wide as high.
    Q_PROPERTY(double cellAspectRatio READ cellAspectRatio CONSTANT)

public:
    // `close` closes the sheet with the chosen minutes, or with no value.
    explicit WorkoutDurationSelection(std::function<void(QVariant)> close, QObject *parent = nullptr);

    static const std::vector<int> &durations();
    QStringList labels() const;
    int columns() const { return 3; }
    double cellAspectRatio() const { return 1.8; }
    Q_INVOKABLE void select(int index);
    // Closed without a choice (dragged down).
    Q_INVOKABLE void pop();

private:
    std::function<void(QVariant)> close_;
};

class DurationPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the duration picker sheet")
    Q_PROPERTY(QStringList hourItems READ hourItems CONSTANT)
    Q_PROPERTY(QStringList minuteItems READ minuteItems CONSTANT)
    Q_PROPERTY(int startHours READ startHours CONSTANT)
    Q_PROPERTY(int startMinutes READ startMinutes CONSTANT)
    Q_PROPERTY(int startSeconds READ startSeconds CONSTANT)

public:
    DurationPickerModel(std::chrono::seconds initial, std::function<void(std::chrono::seconds)> onDurationChanged,
                        std::function<void()> close = {}, QObject *parent = nullptr);

    QStringList hourItems() const;
    QStringList minuteItems() const;
    int startHours() const { return int(initial_.count() / 3600); }
    int startMinutes() const { return int(initial_.count() / 60 % 60); }
    int startSeconds() const { return int(initial_.count() % 60); }
    // A wheel moved.
    Q_INVOKABLE void changed(int hours, int minutes, int seconds);
    // Dragged to its smallest size: the sheet closes.
    Q_INVOKABLE void pop();

private:
    std::function<void()> close_;
    std::chrono::seconds initial_;
    std::function<void(std::chrono::seconds)> onDurationChanged_;
};

}  // namespace korvella
