#pragma once

// The XP sources showcase of the classic onboarding: five ways of earning
// experience points on the frosted showcase card, each row with its icon
// tile, title, description and amount, sliding in one after another. The
// amounts are display texts, the same in every language. The host's Next
// button shows 800 ms after the start. It only shows.

#include "features/assistant/view/feed/input/custom/showcase_card_frame.h"
#include "features/assistant/view/feed/input/custom/showcase_ticker.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

namespace xp_sources {

// The catalogue's text of the plain key `id`, or the id unchanged.
QString textOf(const QString &id);
// Row i's offset as a part of its width (0.3 → 0, ease-out-cubic) and its
// opacity (0 → 1, ease-out), `t` along its entrance.
double rowOffset(double t);
double rowOpacity(double t);

}  // namespace xp_sources

class PostOnboardingEarnXpModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(korvella::ShowcaseCardFrame *card READ card CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    // Each: {title, description, amount, icon (IconGlyph), color, tile, pill}.
    Q_PROPERTY(QVariantList sources READ sources CONSTANT)
    Q_PROPERTY(double fade READ fade NOTIFY frameChanged)
    // As parts of each row's width; positive: to the right.
    Q_PROPERTY(QVariantList rowOffsets READ rowOffsets NOTIFY frameChanged)
    Q_PROPERTY(QVariantList rowOpacities READ rowOpacities NOTIFY frameChanged)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor mutedTextColor READ mutedTextColor CONSTANT)
    Q_PROPERTY(QColor rowColor READ rowColor CONSTANT)

public:
    static constexpr int kNextDelayMs = 800;
    static constexpr int kRowMs = 500;
    static constexpr int kRows = 5;

    explicit PostOnboardingEarnXpModel(ShowcaseServices services, QObject *parent = nullptr);
    ~PostOnboardingEarnXpModel() override;

    ShowcaseCardFrame *card() { return &card_; }
    // Milliseconds since the screen started, at the last frame.
    qint64 elapsedMs() const { return ticker_.elapsedMs(); }
    QString title() const;
    QString subtitle() const;
    QVariantList sources() const;
    // The rows' titles and amounts, in order.
    QStringList titles() const;
    QStringList amounts() const;
    double fade() const;
    QVariantList rowOffsets() const;
    QVariantList rowOpacities() const;
    static QColor textColor() { return QColor(Qt::white); }
    static QColor mutedTextColor() { return QColor::fromRgbF(1, 1, 1, 0.6f); }
    static QColor rowColor() { return QColor::fromRgbF(1, 1, 1, 0.05f); }

    // When row i started its entrance, in ms since the screen started.
    std::optional<qint64> rowStart(int i) const;

Q_SIGNALS:
    void frameChanged();

private:
    double rowAt(int i) const;

    ShowcaseServices services_;
    ShowcaseCardFrame card_;
    ShowcaseTicker ticker_;
    std::array<std::optional<qint64>, kRows> rows_{};
};

}  // namespace korvella
