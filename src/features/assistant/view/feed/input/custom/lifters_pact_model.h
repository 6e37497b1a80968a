#pragma once

// The lifter's pact, the classic onboarding's last screen: the lead-in, the
// shimmering title, the four terms, and a gold signature pad that throws off
// sparks. The first stroke after the screen opened or after a clear signs
// the pact (the hint goes, `onSigned` runs: the coach's Next); clear empties
// the pad, unsigns it (the hint returns) and runs `onCleared` (the coach
// hides Next), also when nothing was drawn. The terms card, its line and the
// pad sharpen from a blur of 20 to none over the first 2 s. Nothing of the
// signature is kept or leaves the screen.

#include "features/assistant/view/feed/input/custom/magical_signature_painter.h"
#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "features/assistant/view/feed/input/display/screen_frame_ticker.h"
#include "ui/signature/signature_controller.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

namespace lifters_pact {

// The blur radius at `ms`: 20 to 0 over 2 s, ease-in-out cubic.
double blurAt(qint64 ms);
// The lead-in's (600 ms), the title's (800 ms) and the clear button's (1 s
// after 1 s, ease-out) opacity at `ms`.
double leadInOpacityAt(qint64 ms);
double titleOpacityAt(qint64 ms);
double clearOpacityAt(qint64 ms);
// Gold, width 3.0, butt caps, mitre joins.
SignatureController::Pen pen();

}  // namespace lifters_pact

struct LiftersPactServices {
    SignatureSparkServices sparks;
    std::function<void()> onSigned{};
    std::function<void()> onCleared{};
};

class LiftersPactModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(korvella::SignatureController *controller READ controller CONSTANT)
    Q_PROPERTY(korvella::MagicalSignaturePainter *pad READ pad CONSTANT)
    Q_PROPERTY(bool isSigned READ isSigned NOTIFY signedChanged)
    Q_PROPERTY(bool hintVisible READ hintVisible NOTIFY signedChanged)
    Q_PROPERTY(double blurRadius READ blurRadius NOTIFY frameChanged)
    Q_PROPERTY(double leadInOpacity READ leadInOpacity NOTIFY frameChanged)
    Q_PROPERTY(double titleOpacity READ titleOpacity NOTIFY frameChanged)
    Q_PROPERTY(double clearOpacity READ clearOpacity NOTIFY frameChanged)
    Q_PROPERTY(QString leadInText READ leadInText CONSTANT)
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    Q_PROPERTY(QStringList terms READ terms CONSTANT)
    Q_PROPERTY(QString bullet READ bullet CONSTANT)
    Q_PROPERTY(QString signText READ signText CONSTANT)
    Q_PROPERTY(QString notSavedText READ notSavedText CONSTANT)
    Q_PROPERTY(QString clearText READ clearText CONSTANT)
    Q_PROPERTY(QString hintText READ hintText CONSTANT)
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor darkGoldenrod READ darkGoldenrod CONSTANT)
    Q_PROPERTY(QColor yellow READ yellow CONSTANT)
    Q_PROPERTY(QColor goldTint READ goldTint CONSTANT)
    Q_PROPERTY(QColor goldBorder READ goldBorder CONSTANT)
    Q_PROPERTY(QColor dimmedText READ dimmedText CONSTANT)
    Q_PROPERTY(QColor hintColor READ hintColor CONSTANT)
    Q_PROPERTY(QColor highlightEdge READ highlightEdge CONSTANT)
    Q_PROPERTY(QColor highlightCentre READ highlightCentre CONSTANT)
    Q_PROPERTY(int titleShimmerMs READ titleShimmerMs CONSTANT)
    Q_PROPERTY(int termsShimmerMs READ termsShimmerMs CONSTANT)
    Q_PROPERTY(int padHeight READ padHeight CONSTANT)

public:
    LiftersPactModel(LiftersPactServices services, QObject *parent = nullptr);
    ~LiftersPactModel() override;

    SignatureController *controller() { return &controller_; }
    MagicalSignaturePainter *pad() { return pad_; }
    bool isSigned() const { return signed_; }
    bool hintVisible() const { return !signed_; }
    qint64 elapsedMs() const { return elapsed_; }
    double blurRadius() const { return lifters_pact::blurAt(elapsed_); }
    double leadInOpacity() const { return lifters_pact::leadInOpacityAt(elapsed_); }
    double titleOpacity() const { return lifters_pact::titleOpacityAt(elapsed_); }
    double clearOpacity() const { return lifters_pact::clearOpacityAt(elapsed_); }
    QString leadInText() const;
    QString titleText() const;
    QStringList terms() const;
    QString bullet() const { return QStringLiteral("• "); }
    QString signText() const;
    QString notSavedText() const;
    QString clearText() const;
    QString hintText() const;
    static QColor gold() { return QColor(0xFF, 0xD7, 0x00); }
    static QColor amber() { return QColor(0xFF, 0xC1, 0x07); }
    static QColor white() { return QColor(Qt::white); }
    static QColor darkGoldenrod() { return QColor(0xB8, 0x86, 0x0B); }
    static QColor yellow() { return QColor(0xFF, 0xEB, 0x3B); }
    static QColor goldTint() { return QColor::fromRgbF(1, 0.843f, 0, 0.1f); }
    static QColor goldBorder() { return QColor::fromRgbF(1, 0.843f, 0, 0.4f); }
    static QColor dimmedText() { return QColor::fromRgbF(1, 1, 1, 0.5f); }
    static QColor hintColor() { return QColor::fromRgbF(1, 0.843f, 0, 0.35f); }
    static QColor highlightEdge() { return QColor::fromRgbF(1, 0.843f, 0, 0); }
    static QColor highlightCentre() { return QColor(0xFF, 0xF5, 0x9D); }
    int titleShimmerMs() const { return 3000; }
    int termsShimmerMs() const { return 4000; }
    int padHeight() const { return 150; }

    // Empties the pad and unsigns it; runs onCleared.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void signedChanged();
    void frameChanged();

private:
    void strokeStarted();
    bool frame();

    LiftersPactServices services_;
    SignatureController controller_;
    MagicalSignaturePainter *pad_ = nullptr;
    bool signed_ = false;
    qint64 startedAt_ = 0;
    qint64 elapsed_ = 0;
    ScreenBoundDelays delays_;
    ScreenFrameTicker ticker_;
};

// The pact's background: dark gold through a repeating shimmer (gold
// highlight, 6 s), its opacity the product of a 600 ms fade-in (ease-out
// cubic) and a 3 s fade-out (ease-in cubic): gone after 3 s.
namespace golden_background {
double opacityAt(qint64 ms);
}

class GoldenShimmerBackgroundModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)
    Q_PROPERTY(QColor baseColor READ baseColor CONSTANT)
    Q_PROPERTY(QColor highlightColor READ highlightColor CONSTANT)
    Q_PROPERTY(int shimmerMs READ shimmerMs CONSTANT)

public:
    static constexpr int kGoneAfterMs = 3000;
    GoldenShimmerBackgroundModel(const Clock &clock, Scheduler &scheduler, FrameScheduler &frames,
                                 QObject *parent = nullptr);
    double opacity() const { return opacity_; }
    static QColor baseColor() { return QColor(0xAA, 0x7C, 0x11); }
    static QColor highlightColor() { return QColor(0xFF, 0xD7, 0x00); }
    int shimmerMs() const { return 6000; }

Q_SIGNALS:
    void opacityChanged();

private:
    const Clock &clock_;
    qint64 startedAt_ = 0;
    double opacity_ = 0;
    ScreenBoundDelays delays_;
    ScreenFrameTicker ticker_;
};

}  // namespace korvella
