#pragma once

// The coach personality picker: the five personalities as cards, the chosen
// one marked, the "17+" lock on the unfiltered one until the account has
// confirmed the age, and the age question before that one is applied. A
// choice is stored on the account, announced, handed to the coach and the
// sheet closed.

#include "domain/domain_enums.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class CoachPresenceProtocol;
class Haptics;
class UserService;

class CoachPersonalityPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the picker's page")
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    // Each {name, quote, portrait, chosen, locked}, in the personalities' order.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY cardsChanged)
    Q_PROPERTY(bool askingAge READ askingAge NOTIFY askingAgeChanged)
    Q_PROPERTY(QString ageTitle READ ageTitle NOTIFY textsChanged)
    Q_PROPERTY(QString ageMessage READ ageMessage NOTIFY textsChanged)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY textsChanged)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY textsChanged)
public:
    struct Services {
        UserService &users;
        Haptics &haptics;
        CoachPresenceProtocol *coach = nullptr;  // none: the choice is still stored
        std::function<void()> close;             // pops the sheet's route
    };

    explicit CoachPersonalityPickerModel(Services services, QObject *parent = nullptr);

    QString title() const;
    QVariantList cards() const;
    int selectedIndex() const { return int(selected_); }
    TrainerPersonality selected() const { return selected_; }
    bool askingAge() const { return askingAge_; }
    QString ageTitle() const;
    QString ageMessage() const;
    QString cancelText() const;
    QString confirmText() const;

    // A tap on the card of the personality at `index`.
    Q_INVOKABLE void select(int index);
    // The age question's answers; a tap on its barrier is a cancel.
    Q_INVOKABLE void confirmAge();
    Q_INVOKABLE void cancelAge();
    // Closes the sheet without a choice (dragged to its minimum).
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void cardsChanged();
    void askingAgeChanged();
    void textsChanged();

private:
    bool ageVerified() const;
    void applyPersonality(TrainerPersonality p);
    void setAskingAge(bool asking);

    Services services_;
    TrainerPersonality selected_ = TrainerPersonality::dataDriven;
    bool askingAge_ = false;
};

}  // namespace korvella
