#pragma once

#include <QObject>
#include <QPointer>

#include <optional>

namespace korvella {

// The height by which the on-screen keyboard covers the bottom of the app's
// window: the platform input method's keyboard rectangle while it is shown,
// else 0. The desktop has no such keyboard, so the host and the tests can
// simulate one: a simulated inset replaces the platform's until it is
// cleared. Process-wide, UI thread.
class KeyboardInset : public QObject {
    Q_OBJECT
    Q_PROPERTY(double inset READ inset NOTIFY insetChanged)
public:
    // The one instance, made on first use; it needs the QGuiApplication and
    // lives as long as it.
    static KeyboardInset &instance();

    // Simulates a keyboard covering `px` (a negative value counts as 0) until
    // it is cleared with nullopt. May be called before the application
    // object exists (the host's `--keyboard-inset PX`).
    static void setSimulatedInset(std::optional<double> px);
    static std::optional<double> simulatedInset();

    double inset() const;

Q_SIGNALS:
    void insetChanged();

private:
    explicit KeyboardInset(QObject *parent);
    void refresh();

    double last_ = 0;
};

}  // namespace korvella
