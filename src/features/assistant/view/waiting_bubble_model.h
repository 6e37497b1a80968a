#pragma once

// The waiting bubble of a running turn: its label by the coach's mode, and
// for a food-photo turn the photo (from the app's resources when its path
// begins with "assets/", else from the local file; an unreadable one shows
// an empty square) under the scan drawing, labelled "analyzing photo".

#include "core/cubit.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace korvella {

struct WaitingBubbleInput {
    QString mode;
    QString photoPath;
    bool operator==(const WaitingBubbleInput &) const = default;
};

class WaitingBubbleModel : public Cubit<WaitingBubbleInput> {
    Q_OBJECT
    QML_ELEMENT
    // The coach's mode by its stored name, and the input photo's path ("" when none).
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY labelKeyChanged)
    Q_PROPERTY(QString photoPath READ photoPath WRITE setPhotoPath NOTIFY hasPhotoChanged)
    KORVELLA_STATE_PROPERTY(bool, hasPhoto, !s.photoPath.isEmpty())
    // The catalogue key of the dots' label; "" for none.
    KORVELLA_STATE_PROPERTY(QString, labelKey, labelKeyOf(s))
    // The photo to show; empty when it cannot be read.
    KORVELLA_STATE_PROPERTY(QUrl, photoSource, photoSourceOf(s.photoPath))
    // The photo's square is as wide as the screen less this (design units).
    Q_PROPERTY(double photoInset READ photoInset CONSTANT)
    Q_PROPERTY(double photoRadius READ photoRadius CONSTANT)

public:
    explicit WaitingBubbleModel(QObject *parent = nullptr) : Cubit(WaitingBubbleInput{}, parent) {}
    QString mode() const { return state().mode; }
    QString photoPath() const { return state().photoPath; }
    void setMode(const QString &mode) { emit({mode, state().photoPath}); }
    void setPhotoPath(const QString &path) { emit({state().mode, path}); }
    double photoInset() const { return 80; }
    double photoRadius() const { return 16; }

    static QString labelKeyOf(const WaitingBubbleInput &s);
    static QUrl photoSourceOf(const QString &path);
};

}  // namespace korvella
