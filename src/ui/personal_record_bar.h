#pragma once

// The personal-record bar's holder: what the bar shows for one logged set
// (PersonalRecordBarContent, built again when the app state changes), its
// colours and glyphs, whether it is up, and its share action: after 200 ms
// the card is captured, saved as a temporary PNG named after the "New
// Record!" text, a medium haptic is given and the share sheet opens with
// "@Korvella!" anchored to the bar; a successful share is counted in the
// analytics. A capture that yields nothing ends the share silently; every
// error is logged, never shown.

#include "ui/icons/icon_fonts.h"
#include "ui/personal_record_bar_content.h"

#include "core/async.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQuickItem;

namespace korvella {

class AnalyticsServiceProtocol;
class Haptics;
class ProgressOverlayProtocol;
class Scheduler;
class ShareHelper;

class PersonalRecordBarController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the personal-record celebration")
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY contentChanged)
    Q_PROPERTY(QString exerciseName READ exerciseName NOTIFY contentChanged)
    Q_PROPERTY(QString shareTitle READ shareTitle NOTIFY contentChanged)
    // One {label, value} per record field.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY contentChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QColor barColor READ barColor CONSTANT)
    Q_PROPERTY(QColor cardColor READ cardColor CONSTANT)
    Q_PROPERTY(QColor deepColor READ deepColor CONSTANT)
    Q_PROPERTY(QColor cardBorderColor READ cardBorderColor CONSTANT)
    Q_PROPERTY(QColor medalColor READ medalColor CONSTANT)
    Q_PROPERTY(QColor buttonColor READ buttonColor CONSTANT)
    Q_PROPERTY(QColor gripColor READ gripColor CONSTANT)
    Q_PROPERTY(korvella::IconGlyph medalIcon READ medalIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph trophyIcon READ trophyIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph rowTrophyIcon READ rowTrophyIcon CONSTANT)

public:
    // Shared, all outliving the bar; those marked so may be null.
    struct Services {
        Haptics *haptics = nullptr;                       // required
        ShareHelper *share = nullptr;                     // no share when null
        AnalyticsServiceProtocol *analytics = nullptr;    // may be null
        ProgressOverlayProtocol *progress = nullptr;      // may be null
        Scheduler *scheduler = nullptr;                   // appScheduler() when null
        // The card as an image; QQuickItem::grabToImage when empty.
        std::function<QCoro::Task<QImage>(QPointer<QQuickItem>)> capture;
    };
    static constexpr std::chrono::milliseconds kShareDelay{200};

    PersonalRecordBarController(RecordsMap records, ExerciseStandardSetPtr set, UnitSystem unitSystem,
                                Services services, QObject *parent = nullptr);

    QString title() const { return content_.title; }
    QString subtitle() const { return content_.subtitle; }
    QString exerciseName() const { return content_.exerciseName; }
    QString shareTitle() const { return content_.shareTitle; }
    QVariantList rows() const;
    const PersonalRecordBarContent &content() const { return content_; }
    bool shown() const { return shown_; }

    QColor barColor() const { return PersonalRecordBarColors::yellow600(); }
    QColor cardColor() const { return PersonalRecordBarColors::yellow400(); }
    QColor deepColor() const { return PersonalRecordBarColors::deep(); }
    QColor cardBorderColor() const { return withAlpha(deepColor(), 0.4); }
    QColor medalColor() const { return withAlpha(deepColor(), 0.1); }
    QColor buttonColor() const { return PersonalRecordBarColors::button(); }
    QColor gripColor() const { return withAlpha(deepColor(), 0.5); }
    static IconGlyph medalIcon();
    static IconGlyph trophyIcon();
    static IconGlyph rowTrophyIcon();

    // The app state changed (its language or its units): the texts are
    // computed again.
    void rebuild(UnitSystem unitSystem);
    // Swiped away.
    Q_INVOKABLE void dismiss();
    // The share button: `card` is captured, `origin` anchors the sheet.
    Q_INVOKABLE void share(QQuickItem *card, QQuickItem *origin);

Q_SIGNALS:
    void contentChanged();
    void shownChanged();
    // A share ran to its end: `shared` when the sheet reported success.
    void shareFinished(bool shared);

private:
    static QColor withAlpha(QColor color, double alpha) {
        color.setAlphaF(float(alpha));
        return color;
    }
    GuardedTask shareCard(QPointer<QQuickItem> card, QPointer<QQuickItem> origin);

    RecordsMap records_;
    ExerciseStandardSetPtr set_;
    Services services_;
    PersonalRecordBarContent content_;
    bool shown_ = true;
};

}  // namespace korvella
