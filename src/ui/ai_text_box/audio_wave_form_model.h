#pragma once

// The level strip of a recording: one bar per level sample, newest first.
// A bar is 640 / clamp(|dB|, 1, 160) high, at most the strip's height, so a
// louder sample gives a taller bar. Five minutes give about 4,300 rows, which
// the view shows in a virtualised list.

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class AudioWaveFormModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by AiTextBoxCubit")
    Q_PROPERTY(double maxBarHeight READ maxBarHeight CONSTANT)
public:
    enum Role { LevelRole = Qt::UserRole + 1, BarHeightRole };
    Q_ENUM(Role)

    static constexpr double kMaxBarHeight = 20;

    using QAbstractListModel::QAbstractListModel;

    static double barHeightFor(double levelDb, double maxHeight = kMaxBarHeight);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    double maxBarHeight() const { return kMaxBarHeight; }

    // A new sample goes to the front.
    void addSample(double levelDb);
    void clear();

private:
    std::vector<double> levels_;   // oldest first; row 0 is the last element
};

}  // namespace korvella
