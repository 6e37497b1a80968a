#pragma once

// The signature pad's controller: the points drawn so far (each a position
// in the pad's coordinates and a kind: the press that starts a stroke is a
// tap point, every later position of that stroke a move point), the stroke
// history, the pen, and the start, move and end callbacks of each stroke.
// An owner that takes over a callback gets the previous one back, so it can
// keep calling it. Everything lives in memory only: nothing of a signature is
// saved, exported or sent.

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace korvella {

struct SignaturePoint {
    enum class Kind { tap, move };
    QPointF position;
    Kind kind = Kind::tap;
    bool operator==(const SignaturePoint &) const = default;
};

// The pen the strokes are drawn with.
struct SignaturePen {
    QColor color = Qt::black;
    double width = 3.0;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    bool operator==(const SignaturePen &) const = default;
};

class SignatureController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor NOTIFY penChanged)
    Q_PROPERTY(double penWidth READ penWidth WRITE setPenWidth NOTIFY penChanged)
    Q_PROPERTY(bool drawing READ drawing NOTIFY drawingChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY pointsChanged)

public:
    using Callback = std::function<void()>;
    using Pen = SignaturePen;

    explicit SignatureController(QObject *parent = nullptr);
    explicit SignatureController(Pen pen, QObject *parent = nullptr);

    const Pen &pen() const { return pen_; }
    QColor penColor() const { return pen_.color; }
    void setPenColor(const QColor &color);
    double penWidth() const { return pen_.width; }
    void setPenWidth(double width);
    const std::vector<SignaturePoint> &points() const { return points_; }
    // Each stroke's points, oldest first.
    const std::vector<std::vector<SignaturePoint>> &strokes() const { return strokes_; }
    const SignaturePoint *lastPoint() const { return points_.empty() ? nullptr : &points_.back(); }
    bool isEmpty() const { return points_.empty(); }
    bool drawing() const { return drawing_; }

    // Each sets the callback and returns the one it replaces.
    Callback setOnDrawStart(Callback callback);
    Callback setOnDrawMove(Callback callback);
    Callback setOnDrawEnd(Callback callback);

    // A stroke begins at `position` with a tap point (then the start callback).
    Q_INVOKABLE void beginStroke(QPointF position);
    // The stroke moves: `position` is recorded as a move point when given
    // (none: the finger is outside the pad), then the move callback runs.
    // Nothing happens without a stroke.
    void moveStroke(std::optional<QPointF> position);
    Q_INVOKABLE void moveStrokeTo(QPointF position) { moveStroke(position); }
    // The stroke ends (then the end callback); nothing without a stroke.
    Q_INVOKABLE void endStroke();
    // Ends a stroke in progress, then empties the points and the history.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void pointsChanged();
    void penChanged();
    void drawingChanged();

private:
    Pen pen_;
    std::vector<SignaturePoint> points_;
    std::vector<std::vector<SignaturePoint>> strokes_;
    bool drawing_ = false;
    Callback onStart_, onMove_, onEnd_;
};

}  // namespace korvella
