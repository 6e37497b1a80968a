#pragma once

// Where the exercise screens get an exercise's demonstration video from: the
// app hands in a maker of the player's holder and the view that shows it
// (which takes the holder as its property "player"). Each player belongs to
// the item that asked for it and goes with it.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class ExerciseVideoSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exercise pages' builders")
    Q_PROPERTY(QUrl playerView READ playerView CONSTANT)
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    using MakePlayer = std::function<QObject *(const QString &exerciseId, QObject *owner)>;

    ExerciseVideoSource(MakePlayer makePlayer, QUrl playerView, QObject *parent = nullptr);

    QUrl playerView() const { return playerView_; }
    // A maker and a view were given.
    bool available() const { return bool(makePlayer_) && playerView_.isValid(); }
    // A new player of the video of `exerciseId`, deleted with `owner`; null
    // without a maker, an id or an owner.
    Q_INVOKABLE QObject *playerFor(const QString &exerciseId, QObject *owner);

private:
    MakePlayer makePlayer_;
    QUrl playerView_;
};

}  // namespace korvella
