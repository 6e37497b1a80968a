#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

// Lifts a view that the on-screen keyboard would cover. The view's natural
// bottom edge (window coordinates) is measured only while the keyboard is
// hidden and the view shows no lift; while the keyboard is shown, the view is
// lifted by the overlap plus the extra offset, when that is above zero. The
// keyboard's inset comes from KeyboardInset (the platform's, or a simulated
// one).
class KeyboardAvoidance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY liftChanged)
    Q_PROPERTY(double extraOffset READ extraOffset WRITE setExtraOffset NOTIFY liftChanged)
    Q_PROPERTY(double screenHeight READ screenHeight WRITE setScreenHeight NOTIFY liftChanged)
    Q_PROPERTY(double keyboardInset READ keyboardInset NOTIFY liftChanged)
    Q_PROPERTY(bool keyboardShown READ keyboardShown NOTIFY liftChanged)
    Q_PROPERTY(double lift READ lift NOTIFY liftChanged)
    Q_PROPERTY(bool lifted READ lifted NOTIFY liftChanged)
public:
    explicit KeyboardAvoidance(QObject *parent = nullptr);

    // The lift: 0 unless the natural bottom is known, the wrapper is enabled
    // and the keyboard is shown (inset above 0); then the overlap (natural
    // bottom less the screen height less the inset) plus the extra offset,
    // when the overlap and that sum are above 0, else 0.
    static double liftFor(std::optional<double> naturalBottom, bool enabled, double screenHeight,
                          double keyboardInset, double extraOffset);

    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { update(enabled_, v); }
    double extraOffset() const { return extraOffset_; }
    void setExtraOffset(double v) { update(extraOffset_, v); }
    double screenHeight() const { return screenHeight_; }
    void setScreenHeight(double v) { update(screenHeight_, v); }
    double keyboardInset() const { return keyboardInset_; }
    bool keyboardShown() const { return keyboardInset_ > 0; }
    double lift() const { return liftFor(naturalBottom_, enabled_, screenHeight_, keyboardInset_, extraOffset_); }
    bool lifted() const { return lift() > 0; }
    std::optional<double> naturalBottom() const { return naturalBottom_; }

    // Reports the view's bottom edge while `shownPadding` is the padding the
    // view shows now (it may still be easing back from a lift). Kept only
    // while the keyboard is hidden, the view is not lifted and shows no
    // padding, and when it moved by more than 1 or nothing was stored yet.
    Q_INVOKABLE void measure(double bottom, double shownPadding = 0);

Q_SIGNALS:
    void liftChanged();

private:
    template <typename T>
    void update(T &field, T value) {
        if (field == value) return;
        field = value;
        Q_EMIT liftChanged();
    }
    bool enabled_ = true;
    double extraOffset_ = 0;
    double screenHeight_ = 0;
    double keyboardInset_ = 0;
    std::optional<double> naturalBottom_;
};

}  // namespace korvella
