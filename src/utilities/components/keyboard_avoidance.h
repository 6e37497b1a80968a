#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

// Lifts a view that the on-screen keyboard would cover. The view's natural
// bottom edge (screen coordinates) is measured only while the keyboard is
// hidden; while it is shown, the view is lifted by the overlap plus the
// extra offset, when that is above zero.
class KeyboardAvoidance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY liftChanged)
    Q_PROPERTY(double extraOffset READ extraOffset WRITE setExtraOffset NOTIFY liftChanged)
    Q_PROPERTY(double screenHeight READ screenHeight WRITE setScreenHeight NOTIFY liftChanged)
    Q_PROPERTY(double keyboardInset READ keyboardInset WRITE setKeyboardInset NOTIFY liftChanged)
    Q_PROPERTY(double lift READ lift NOTIFY liftChanged)
public:
    explicit KeyboardAvoidance(QObject *parent = nullptr) : QObject(parent) {}

    static double liftFor(std::optional<double> naturalBottom, bool enabled, double screenHeight,
                          double keyboardInset, double extraOffset);

    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { update(enabled_, v); }
    double extraOffset() const { return extraOffset_; }
    void setExtraOffset(double v) { update(extraOffset_, v); }
    double screenHeight() const { return screenHeight_; }
    void setScreenHeight(double v) { update(screenHeight_, v); }
    double keyboardInset() const { return keyboardInset_; }
    void setKeyboardInset(double v) { update(keyboardInset_, v); }
    double lift() const { return liftFor(naturalBottom_, enabled_, screenHeight_, keyboardInset_, extraOffset_); }

    // Reports the view's bottom edge; kept only while the keyboard is hidden
    // and the view is not lifted, and when it moved by more than 1.
    Q_INVOKABLE void measure(double bottom);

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
