#pragma once

// What the desktop's health permission window reports back: the first
// answer counts; closing the window without one is no answer.

#include <QObject>
#include <QStringList>

#include <optional>

namespace korvella {

class HealthPermissionQuestion : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList readTypes READ readTypes CONSTANT)
    Q_PROPERTY(QStringList writeTypes READ writeTypes CONSTANT)
public:
    HealthPermissionQuestion(QStringList readTypes, QStringList writeTypes, QObject *parent = nullptr)
        : QObject(parent), readTypes_(std::move(readTypes)), writeTypes_(std::move(writeTypes)) {}

    QStringList readTypes() const { return readTypes_; }
    QStringList writeTypes() const { return writeTypes_; }

    Q_INVOKABLE void answer(bool allowed) { finish(allowed); }
    Q_INVOKABLE void dismiss() { finish(std::nullopt); }
    bool isAnswered() const { return answered_; }

Q_SIGNALS:
    void finished(std::optional<bool> allowed);

private:
    void finish(std::optional<bool> allowed) {
        if (answered_) return;
        answered_ = true;
        Q_EMIT finished(allowed);
    }

    QStringList readTypes_;
    QStringList writeTypes_;
    bool answered_ = false;
};

}  // namespace korvella
