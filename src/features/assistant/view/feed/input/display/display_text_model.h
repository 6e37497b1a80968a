#pragma once

// The display inputs' typed-text screens: one text typed out character by
// character (as a reader counts them: grapheme clusters, so an emoji or an
// accented letter never shows half), once; a fixed time after the screen is
// made it asks its host for Next. The goal's screen also has a box for the
// world ping, empty until its flag is set, after which the ping fades in.
//
// Every delayed step runs on the screen's own delays, so nothing happens
// once the screen has gone.

#include "features/assistant/model/onboarding_information.h"
#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "features/assistant/view/feed/input/display/screen_frame_ticker.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class Clock;
class FrameScheduler;
class Scheduler;

namespace typewriter {

// The end offset of each grapheme cluster of `text`, in order.
std::vector<qsizetype> graphemeEnds(const QString &text);
// The first `count` clusters of `text` (all of it past the end).
QString prefix(const QString &text, int count);

}  // namespace typewriter

struct DisplayTextSetup {
    QString text;
    int characterMs = 10;
    int nextAfterMs = 0;
    bool hasPing = false;
    double lineHeight = 1.0;
    int bottomSpace = 0;  // points of space after the text
    bool operator==(const DisplayTextSetup &) const = default;
};

namespace display_screens {

// The five typed-text screens by view name, with their texts for `record`
// (no record: no first name, the beginner's text); none for another name.
std::optional<DisplayTextSetup> setupFor(const QString &viewName, const OnboardingInformationPtr &record);
// The view names setupFor answers, in the classic order's sequence.
const QStringList &typedTextViews();

}  // namespace display_screens

struct DisplayScreenServices {
    const Clock *clock = nullptr;
    Scheduler *scheduler = nullptr;
    FrameScheduler *frames = nullptr;
    // The host's Next button; none: nothing is asked for.
    std::function<void()> showNextButton{};
};

class DisplayTextModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString visibleText READ visibleText NOTIFY visibleTextChanged)
    Q_PROPERTY(bool hasPing READ hasPing CONSTANT)
    Q_PROPERTY(bool pingShown READ pingShown NOTIFY pingShownChanged)
    Q_PROPERTY(double pingOpacity READ pingOpacity NOTIFY pingOpacityChanged)
    Q_PROPERTY(QUrl pingSource READ pingSource CONSTANT)
    Q_PROPERTY(int pingBoxHeight READ pingBoxHeight CONSTANT)
    Q_PROPERTY(double lineHeight READ lineHeight CONSTANT)
    Q_PROPERTY(int bottomSpace READ bottomSpace CONSTANT)
    Q_PROPERTY(int fontSize READ fontSize CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    // The world ping's look: its globe's lines, its pings, and where and
    // when the pings rise (each {x, y} as parts of the globe's box from its
    // centre, -0.5 to 0.5, and delay in ms).
    Q_PROPERTY(QColor globeColor READ globeColor CONSTANT)
    Q_PROPERTY(QColor pingColor READ pingColor CONSTANT)
    Q_PROPERTY(QVariantList pingPlaces READ pingPlaces CONSTANT)
    Q_PROPERTY(int pingPeriodMs READ pingPeriodMs CONSTANT)

public:
    static constexpr int kPingAfterMs = 500;
    static constexpr int kPingFadeMs = 1000;

    DisplayTextModel(DisplayTextSetup setup, DisplayScreenServices services, QObject *parent = nullptr,
                     QUrl pingSource = defaultPingSource());

    static QUrl defaultPingSource();

    QString text() const { return setup_.text; }
    QString visibleText() const;
    int visibleCount() const { return shown_; }
    int totalCount() const { return int(ends_.size()); }
    bool hasPing() const { return setup_.hasPing; }
    bool pingShown() const { return pingShown_; }
    double pingOpacity() const { return pingOpacity_; }
    QUrl pingSource() const { return pingSource_; }
    int pingBoxHeight() const { return setup_.hasPing ? 180 : 0; }
    double lineHeight() const { return setup_.lineHeight; }
    int bottomSpace() const { return setup_.bottomSpace; }
    int fontSize() const { return 17; }
    static QColor textColor() { return QColor(Qt::white); }
    static QColor globeColor() { return QColor::fromRgbF(0.4f, 0.7f, 1.0f, 0.45f); }
    static QColor pingColor() { return QColor(0x34, 0xC7, 0x59); }
    static QVariantList pingPlaces();
    int pingPeriodMs() const { return 2400; }

Q_SIGNALS:
    void visibleTextChanged();
    void pingShownChanged();
    void pingOpacityChanged();

private:
    void typeNext();
    bool fadePing();

    DisplayTextSetup setup_;
    DisplayScreenServices services_;
    QUrl pingSource_;
    std::vector<qsizetype> ends_;
    int shown_ = 0;
    bool pingShown_ = false;
    double pingOpacity_ = 0;
    qint64 pingStartedAt_ = 0;
    ScreenBoundDelays delays_;
    ScreenFrameTicker pingFade_;
};

}  // namespace korvella
