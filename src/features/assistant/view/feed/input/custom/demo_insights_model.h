#pragma once

// The insights demo: eleven chart cards of fixed sample numbers on a
// carousel that turns one page every 1.2 s by itself, from the first card to
// the last and back to the first, until the user drags it. The whole demo
// fades in over 2 s (ease-out cubic) while it grows from 0.8 to 1
// (elastic-out); the streak number pulses between 1.0 and 1.05 (1.5 s each
// way). The coach's Next button is asked for once, at the start. Nothing is
// read of the user and nothing on the cards takes a tap.
//
// The view reports whether the carousel knows its size, its continuous page
// position on every scroll, the start of a drag and the end of the turn it
// was asked for; the model asks it to turn to a page.

#include "features/assistant/view/feed/input/custom/showcase_ticker.h"
#include "ui/charts/radar_chart_model.h"
#include "ui/charts/series_chart_model.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace korvella {

namespace insights_demo {

inline constexpr int kPages = 11;
inline constexpr int kStepMs = 1200;
inline constexpr int kTurnMs = 800;
inline constexpr int kFadeMs = 2000;
inline constexpr int kPulseMs = 1500;

// The sample series.
inline constexpr std::array<double, 7> kWeeklyVolume{65, 78, 82, 75, 88, 92, 85};
inline constexpr std::array<double, 5> kStrength{45, 67, 89, 72, 95};
inline constexpr std::array<double, 5> kZoneShares{0.25, 0.35, 0.45, 0.3, 0.15};
inline constexpr std::array<double, 10> kDuration{52, 48, 55, 62, 58, 65, 61, 59, 63, 57};
inline constexpr std::array<double, 6> kMuscleBalance{85, 78, 92, 88, 75, 82};

struct PageLook {
    double opacity = 1;
    double scale = 1;
    bool operator==(const PageLook &) const = default;
};
// Page `page` seen from the carousel's position p: d = |p − page|, opacity
// clamp(1 − 0.3 d, 0, 1), scale that value through the standard ease-out;
// both 1 while the carousel does not know its size.
PageLook lookAt(int page, double position, bool sized);

// The page after `page` on the automatic turn: the next, after the last the
// first.
int nextPage(int page);
// Where a drag that started at `startPosition` and let go at `position`
// comes to rest: a move of more than 0.15 of a page in a direction turns at
// least one page that way (the nearest whole page otherwise), held to the
// pages.
int settlePage(double startPosition, double position);

// A zone's share as the whole part of share × 100 and "%".
QString zonePercent(double share);
// names[x] for 0 <= x < size, else empty (an axis label).
QString labelAt(const QStringList &names, int x);

}  // namespace insights_demo

class DemoInsightsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(double fade READ fade NOTIFY frameChanged)
    Q_PROPERTY(double growth READ growth NOTIFY frameChanged)
    Q_PROPERTY(double pulse READ pulse NOTIFY frameChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool autoAdvance READ autoAdvance NOTIFY autoAdvanceChanged)
    Q_PROPERTY(bool programmatic READ programmatic NOTIFY programmaticChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    // Each page's {opacity, scale} at the current position.
    Q_PROPERTY(QVariantList looks READ looks NOTIFY positionChanged)
    // Each dot's {width, current}.
    Q_PROPERTY(QVariantList dots READ dots NOTIFY currentPageChanged)
    // Each page's {title, subtitle, hasIcon, icon (glyph), iconFamily,
    // tintStart, tintEnd, kind}.
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(double pageFraction READ pageFraction CONSTANT)
    Q_PROPERTY(int dotMs READ dotMs CONSTANT)
    // The app's language reads right to left: the first card is on the right.
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)

    // Page 0: the streak.
    Q_PROPERTY(QString streakNumber READ streakNumber CONSTANT)
    Q_PROPERTY(QString streakUnit READ streakUnit CONSTANT)
    Q_PROPERTY(double streakProgress READ streakProgress CONSTANT)
    Q_PROPERTY(QString milestoneText READ milestoneText CONSTANT)
    // Page 1: the strength bars.
    Q_PROPERTY(korvella::BarChartModel *strengthChart READ strengthChart CONSTANT)
    // Page 2: the macros, as the kit's pie takes its sections.
    Q_PROPERTY(QVariantList macroSections READ macroSections CONSTANT)
    Q_PROPERTY(double pieCenterRadius READ pieCenterRadius CONSTANT)
    Q_PROPERTY(double pieGap READ pieGap CONSTANT)
    // Page 3: {label, fraction, percent, color} per zone.
    Q_PROPERTY(QVariantList zones READ zones CONSTANT)
    // Page 4: the week's calories.
    Q_PROPERTY(QString caloriesNumber READ caloriesNumber CONSTANT)
    Q_PROPERTY(QString caloriesUnit READ caloriesUnit CONSTANT)
    Q_PROPERTY(QString caloriesIncrease READ caloriesIncrease CONSTANT)
    // Pages 5 and 8: the line charts.
    Q_PROPERTY(korvella::SeriesChartModel *durationChart READ durationChart CONSTANT)
    Q_PROPERTY(korvella::SeriesChartModel *volumeChart READ volumeChart CONSTANT)
    // Page 6: the radar.
    Q_PROPERTY(QVariantList radarEntries READ radarEntries CONSTANT)
    Q_PROPERTY(QStringList radarTitles READ radarTitles CONSTANT)
    // Page 7: the recovery ring.
    Q_PROPERTY(double recoveryValue READ recoveryValue CONSTANT)
    Q_PROPERTY(QString recoveryNumber READ recoveryNumber CONSTANT)
    Q_PROPERTY(QString recoveryLabel READ recoveryLabel CONSTANT)
    // Page 9: {name, fraction, count} per exercise.
    Q_PROPERTY(QVariantList topExercises READ topExercises CONSTANT)
    // Page 10: {name, weight, rising, icon, iconColor} per record.
    Q_PROPERTY(QVariantList records READ records CONSTANT)

    Q_PROPERTY(korvella::IconGlyph flagIcon READ flagIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph risingIcon READ risingIcon CONSTANT)
    Q_PROPERTY(QColor cyan READ cyan CONSTANT)
    Q_PROPERTY(QColor cyanLight READ cyanLight CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor purple READ purple CONSTANT)
    Q_PROPERTY(QColor pink READ pink CONSTANT)
    Q_PROPERTY(QColor cyanGlow READ cyanGlow CONSTANT)
    Q_PROPERTY(QColor cyanFill READ cyanFill CONSTANT)
    Q_PROPERTY(QColor redGlow READ redGlow CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor mutedColor READ mutedColor CONSTANT)
    Q_PROPERTY(QColor trackColor READ trackColor CONSTANT)
    Q_PROPERTY(QColor boxColor READ boxColor CONSTANT)
    Q_PROPERTY(QColor borderColor READ borderColor CONSTANT)
    Q_PROPERTY(QColor shadowColor READ shadowColor CONSTANT)
    Q_PROPERTY(QColor dotColor READ dotColor CONSTANT)
    // The charts' grid lines (dashed 3 on, 3 off, 1 wide) and axis lines.
    Q_PROPERTY(QColor gridColor READ gridColor CONSTANT)
    Q_PROPERTY(QVariantList gridDash READ gridDash CONSTANT)
    Q_PROPERTY(QColor axisColor READ axisColor CONSTANT)
    // The room of the left labels, and of the labels under the line and the
    // bar charts.
    Q_PROPERTY(double leftLabelRoom READ leftLabelRoom CONSTANT)
    Q_PROPERTY(double barLabelRoom READ barLabelRoom CONSTANT)
    // In design units: the demo's height (half the screen's) and the gap
    // above it, under the coach's bubble.
    Q_PROPERTY(double designHeight READ designHeight CONSTANT)
    Q_PROPERTY(double topGap READ topGap CONSTANT)
    Q_PROPERTY(double cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(double blurSigma READ blurSigma CONSTANT)

public:
    explicit DemoInsightsModel(ShowcaseServices services, QObject *parent = nullptr);
    ~DemoInsightsModel() override;

    double fade() const;
    double growth() const;
    double pulse() const;
    int currentPage() const { return currentPage_; }
    bool autoAdvance() const { return autoAdvance_; }
    bool programmatic() const { return programmatic_; }
    double position() const { return position_; }
    bool sized() const { return sized_; }
    QVariantList looks() const;
    QVariantList dots() const;
    QVariantList pages() const;
    static int pageCount() { return insights_demo::kPages; }
    static double pageFraction() { return 0.85; }
    static int dotMs() { return 300; }
    bool rightToLeft() const { return rightToLeft_; }
    // Milliseconds since the start, at the last frame.
    qint64 elapsedMs() const { return ticker_.elapsedMs(); }

    QString streakNumber() const;
    QString streakUnit() const;
    static double streakProgress() { return 0.77; }
    QString milestoneText() const;
    BarChartModel *strengthChart() { return &strength_; }
    QVariantList macroSections() const;
    static double pieCenterRadius() { return 30; }
    static double pieGap() { return 2; }
    QVariantList zones() const;
    static QString caloriesNumber() { return QStringLiteral("2,847"); }
    QString caloriesUnit() const;
    QString caloriesIncrease() const;
    SeriesChartModel *durationChart() { return &duration_; }
    SeriesChartModel *volumeChart() { return &volume_; }
    QVariantList radarEntries() const;
    QStringList radarTitles() const;
    static double recoveryValue() { return 0.78; }
    static QString recoveryNumber() { return QStringLiteral("78"); }
    QString recoveryLabel() const;
    QVariantList topExercises() const;
    QVariantList records() const;

    IconGlyph flagIcon() const;
    IconGlyph risingIcon() const;
    static QColor cyan() { return QColor(0x00, 0xBC, 0xD4); }
    static QColor cyanLight() { return QColor(0x4D, 0xD0, 0xE1); }
    static QColor red() { return QColor(0xF4, 0x43, 0x36); }
    static QColor orange() { return QColor(0xFF, 0x98, 0x00); }
    static QColor purple() { return QColor(0x9C, 0x27, 0xB0); }
    static QColor pink() { return QColor(0xE9, 0x1E, 0x63); }
    static QColor cyanGlow() { return QColor(0x00, 0xBC, 0xD4, 0x80); }
    static QColor cyanFill() { return QColor(0x00, 0xBC, 0xD4, 0x26); }
    static QColor redGlow() { return QColor(0xF4, 0x43, 0x36, 0x99); }
    static QColor textColor() { return QColor(Qt::white); }
    static QColor mutedColor() { return QColor::fromRgbF(1, 1, 1, 0.7f); }
    static QColor trackColor() { return QColor::fromRgbF(1, 1, 1, 0.1f); }
    static QColor boxColor() { return QColor::fromRgbF(1, 1, 1, 0.05f); }
    static QColor borderColor() { return QColor::fromRgbF(1, 1, 1, 0.2f); }
    static QColor shadowColor() { return QColor::fromRgbF(0, 0, 0, 0.25f); }
    static QColor dotColor() { return QColor::fromRgbF(1, 1, 1, 0.3f); }
    static QColor gridColor() { return QColor::fromRgbF(1, 1, 1, 0.1f); }
    static QVariantList gridDash() { return {3.0, 3.0}; }
    static QColor axisColor() { return QColor::fromRgbF(1, 1, 1, 0.2f); }
    static double leftLabelRoom() { return 35; }
    static double barLabelRoom() { return 35; }
    static double designHeight() { return 0.5 * 690; }
    static double topGap() { return 20; }
    static double cardRadius() { return 28; }
    static double blurSigma() { return 20; }

    // The view: the carousel knows its size (or no longer does).
    Q_INVOKABLE void setSized(bool sized);
    // The view: the carousel's continuous page position; the page it
    // rounds to becomes the current page (a report beyond the pages is held
    // to them).
    Q_INVOKABLE void reportPosition(double position);
    // The view: a scroll started by a drag.
    Q_INVOKABLE void scrollStarted();
    // The view: the turn it was asked for has ended (or was cut short).
    Q_INVOKABLE void turnFinished();
    Q_INVOKABLE int settlePage(double startPosition, double position) const {
        return insights_demo::settlePage(startPosition, position);
    }

Q_SIGNALS:
    void frameChanged();
    void currentPageChanged();
    void autoAdvanceChanged();
    void programmaticChanged();
    void positionChanged();
    // The view turns the carousel to `page` over `durationMs`, ease-out cubic.
    void turnRequested(int page, int durationMs);

private:
    void scheduleStep();
    void step();
    void setCurrentPage(int page);
    void setProgrammatic(bool on);

    ShowcaseServices services_;
    ShowcaseTicker ticker_;
    BarChartModel strength_;
    SeriesChartModel duration_;
    SeriesChartModel volume_;
    int currentPage_ = 0;
    bool autoAdvance_ = true;
    bool programmatic_ = false;
    double position_ = 0;
    bool sized_ = false;
    bool rightToLeft_ = false;
};

}  // namespace korvella
