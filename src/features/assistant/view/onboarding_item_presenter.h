#pragma once

// What an onboarding item in the transcript shows of its item: whether its
// input still takes touches (an answered step fades to half and ignores
// them) and whether its control sits at the end of its row. It follows the
// coach's states for the item with its key.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class AssistantCubit;

class OnboardingItemPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::AssistantCubit *coach READ coach WRITE setCoach NOTIFY coachChanged)
    Q_PROPERTY(QString itemKey READ itemKey WRITE setItemKey NOTIFY itemKeyChanged)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool alignEnd READ alignEnd NOTIFY changed)
    Q_PROPERTY(double opacity READ opacity NOTIFY changed)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)
    Q_PROPERTY(double sideMargin READ sideMargin CONSTANT)
    Q_PROPERTY(double verticalMargin READ verticalMargin CONSTANT)

public:
    explicit OnboardingItemPresenter(QObject *parent = nullptr);

    AssistantCubit *coach() const { return coach_; }
    void setCoach(AssistantCubit *coach);
    QString itemKey() const { return itemKey_; }
    void setItemKey(const QString &key);
    bool active() const { return active_; }
    bool alignEnd() const { return alignEnd_; }
    double opacity() const { return active_ ? 1.0 : 0.5; }
    int fadeMs() const { return 300; }
    double sideMargin() const { return 12; }
    double verticalMargin() const { return 4; }

Q_SIGNALS:
    void coachChanged();
    void itemKeyChanged();
    void changed();

private:
    void refresh();

    QPointer<AssistantCubit> coach_;
    QMetaObject::Connection listening_;
    QString itemKey_;
    bool active_ = true;
    bool alignEnd_ = false;
};

}  // namespace korvella
