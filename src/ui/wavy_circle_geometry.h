#pragma once

// The wavy circle's rings: for the clock value t (0 to 1, one 2 s period)
// and the side of its square, ten closed rings of 361 points each whose five
// ripples travel round the circle. Drawn by WavyCircle.qml.

#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

struct WavyCircleGeometry {
    static constexpr int kPointsPerRing = 361;

    // 1.0, 0.9, … lowered by 0.1 while above 0.1: ten factors in double
    // arithmetic, the last just above 0.1.
    static std::vector<double> scaleFactors();

    // The rings on a square of `side` (its centre the rings' centre). A side
    // of 0 or less gives no rings.
    static std::vector<QPolygonF> rings(double t, double side);
};

// The rings as QML draws them, recomputed when the clock or the side changes.
class WavyCircleModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double t READ t WRITE setT NOTIFY tChanged)
    Q_PROPERTY(double side READ side WRITE setSide NOTIFY sideChanged)
    // One polygon per ring, outermost first.
    Q_PROPERTY(QVariantList rings READ rings NOTIFY ringsChanged)
    Q_PROPERTY(int ringCount READ ringCount CONSTANT)
public:
    explicit WavyCircleModel(QObject *parent = nullptr);

    double t() const { return t_; }
    void setT(double t);
    double side() const { return side_; }
    void setSide(double side);
    QVariantList rings() const { return rings_; }
    int ringCount() const;

Q_SIGNALS:
    void tChanged();
    void sideChanged();
    void ringsChanged();

private:
    void rebuild();

    double t_ = 0;
    double side_ = 0;
    QVariantList rings_;
};

}  // namespace korvella
