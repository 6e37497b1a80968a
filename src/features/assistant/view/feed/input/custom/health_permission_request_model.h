#pragma once

// The card that asks for Apple Health access: idle, loading, or idle with an
// error line. "Connect Now" asks for access (at most 60 s; a run-out is a
// failure) and, only when granted, reads the latest weight and then the
// latest height (at most 10 s each; a run-out or a failed read is no value),
// then hands (granted, weight, height) to the host's continue. "Skip for now"
// hands (false, none, none) at once and reads nothing. Both refuse taps while
// loading.
//
// The request holds its own continue and service: when the card goes while
// it runs, the continue is still called when it ends, and the card's state
// is touched afterwards only while the card exists. A failure (the access
// run-out, a throwing continue) shows the catalogue's error text, goes to
// the log and frees the buttons.

#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

namespace korvella {

class HealthKitServiceProtocol;
class Scheduler;

// (granted, weight or none, height or none). May throw.
using HealthPermissionContinue = std::function<void(bool, TrackedValuePtr, TrackedValuePtr)>;

struct HealthPermissionInputs {
    HealthKitServiceProtocol *health = nullptr;  // none: "Connect Now" is disabled
    Scheduler *scheduler = nullptr;              // required
    HealthPermissionContinue onContinue{};
    std::chrono::milliseconds accessLimit{std::chrono::seconds(60)};
    std::chrono::milliseconds readLimit{std::chrono::seconds(10)};
};

class HealthPermissionRequestModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString connectLabel READ connectLabel CONSTANT)
    Q_PROPERTY(QString skipLabel READ skipLabel CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool connectEnabled READ connectEnabled NOTIFY loadingChanged)
    Q_PROPERTY(bool skipEnabled READ skipEnabled NOTIFY loadingChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorTextChanged)
    Q_PROPERTY(korvella::IconGlyph badgeIcon READ badgeIcon CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor badgeFill READ badgeFill CONSTANT)
    Q_PROPERTY(QColor panelColor READ panelColor CONSTANT)
    Q_PROPERTY(QColor titleColor READ titleColor CONSTANT)
    Q_PROPERTY(QColor descriptionColor READ descriptionColor CONSTANT)
    Q_PROPERTY(QColor errorColor READ errorColor CONSTANT)
    Q_PROPERTY(QColor skipColor READ skipColor CONSTANT)

public:
    explicit HealthPermissionRequestModel(HealthPermissionInputs inputs, QObject *parent = nullptr);

    QString title() const;
    QString description() const;
    QString connectLabel() const;
    QString skipLabel() const;
    bool loading() const { return loading_; }
    bool connectEnabled() const { return !loading_ && in_.health; }
    bool skipEnabled() const { return !loading_; }
    QString errorText() const { return errorText_; }
    bool hasError() const { return !errorText_.isEmpty(); }
    IconGlyph badgeIcon() const;
    static QColor accent() { return QColor(0x00, 0x7A, 0xFF); }
    static QColor badgeFill() { return QColor::fromRgbF(0, 0.478f, 1, 0.15f); }
    static QColor panelColor() { return QColor(0x1C, 0x1C, 0x1E); }
    static QColor titleColor() { return QColor(Qt::white); }
    static QColor descriptionColor() { return QColor(0x8E, 0x8E, 0x93); }
    static QColor errorColor() { return QColor(0xFF, 0x3B, 0x30); }
    static QColor skipColor() { return QColor::fromRgbF(1, 1, 1, 0.6f); }

    Q_INVOKABLE void connectNow();
    Q_INVOKABLE void skip();

Q_SIGNALS:
    void loadingChanged();
    void errorTextChanged();

private:
    void setLoading(bool loading);
    void setErrorText(const QString &text);
    // Calls the continue; a throw shows the error.
    void report(bool granted, TrackedValuePtr weight, TrackedValuePtr height);

    HealthPermissionInputs in_;
    bool loading_ = false;
    QString errorText_;
};

}  // namespace korvella
