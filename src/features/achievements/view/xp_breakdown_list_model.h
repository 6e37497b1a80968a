#pragma once

// What the post-workout XP breakdown shows of one workout result: one row
// per source above 0 (base, records, streak, duration, volume, variety, in
// that order; records and streak highlighted), the header's total, and the
// rows' entrance. One controller of n x stagger + 600 ms runs once, 500 ms
// after the list is shown (and only while it still is); row i animates over
// (i x stagger) / T to (i x stagger + 400) / T of it along ease-out-back,
// shifted right by (1 - v) x 30 px at opacity v clamped to 0..1.

#include "features/achievements/view/timed_progress.h"
#include "services/gamification/gamification_service_protocol.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

struct XpBreakdownItem {
    QString label;
    int xp = 0;
    IconGlyph icon;
    QColor color;
    bool highlighted = false;
};

class XpBreakdownListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for a workout result")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString totalText READ totalText CONSTANT)
    Q_PROPERTY(QUrl boltPicture READ boltPicture CONSTANT)
    // {label, xpText, xpUnit, icon, color, highlighted}
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount CONSTANT)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
    Q_PROPERTY(int durationMs READ durationMs CONSTANT)
    Q_PROPERTY(double blurSigma READ blurSigma CONSTANT)
    Q_PROPERTY(QColor panelColor READ panelColor CONSTANT)

public:
    static constexpr std::chrono::milliseconds kStartDelay{500};
    static constexpr int kRowMs = 400;
    static constexpr double kShift = 30;

    XpBreakdownListModel(GamificationResult result, std::chrono::milliseconds staggerDelay, Clock *clock = nullptr,
                         Scheduler *scheduler = nullptr, QObject *parent = nullptr);
    ~XpBreakdownListModel() override;

    Q_INVOKABLE void shown();
    Q_INVOKABLE void close();

    // The rows of a result, in source order, only those above 0.
    static std::vector<XpBreakdownItem> buildBreakdownItems(const GamificationResult &result);
    const std::vector<XpBreakdownItem> &items() const { return items_; }

    static QString title();
    QString totalText() const { return QStringLiteral("+") + QString::number(result_.xpGained) + QStringLiteral(" XP"); }
    static QUrl boltPicture() { return QUrl(QStringLiteral("qrc:/assets/achievements/xp_bolt.webp")); }
    QVariantList rows() const;
    int rowCount() const { return int(items_.size()); }
    double progress() const { return progress_.value(); }
    bool started() const { return progress_.started(); }
    int durationMs() const { return int(progress_.duration().count()); }
    static double blurSigma() { return 10; }
    static QColor panelColor() { return QColor::fromRgba(0x992D2D68); }

    // Row i's interval of the controller's run, as fractions, clamped to 0..1.
    std::pair<double, double> interval(int row) const;
    // Row i's animation value at the controller value t (0 for a row with no animation).
    Q_INVOKABLE double rowValueAt(int row, double t) const;
    Q_INVOKABLE double rowValue(int row) const { return rowValueAt(row, progress()); }
    Q_INVOKABLE static double rowShift(double v) { return (1 - v) * kShift; }
    Q_INVOKABLE static double rowOpacity(double v) { return std::clamp(v, 0.0, 1.0); }

Q_SIGNALS:
    void progressChanged();
    void startedChanged();

private:
    GamificationResult result_;
    std::chrono::milliseconds stagger_;
    std::vector<XpBreakdownItem> items_;
    int animatedRows_ = 0;
    Clock &clock_;
    Scheduler &scheduler_;
    TimedProgress progress_;
    std::unique_ptr<ScheduledTask> delay_;
    bool shown_ = false;
    bool closed_ = false;
};

}  // namespace korvella
