#pragma once

// The nutrition tab's holder: the position of the tab's page view (history,
// day journal, meals; the journal's place 1 at start), and the invitation
// over the tab for a user without a nutrition plan, decided anew at every
// notification of the user service and every navigation state.

#include "core/cubit.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class NutritionCoachProtocol;
class UserServiceProtocol;
class CurrentUserSource;

struct NutritionState {
    double pagePosition = 1;
    bool showsInvitation = false;
    bool canGetStarted = false;
    bool operator==(const NutritionState &) const = default;
};

class NutritionCubit : public Cubit<NutritionState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the nutrition tab's page")
    KORVELLA_STATE_PROPERTY(double, pagePosition, s.pagePosition)
    KORVELLA_STATE_PROPERTY(bool, showsInvitation, s.showsInvitation)
    KORVELLA_STATE_PROPERTY(bool, canGetStarted, s.canGetStarted)

public:
    // The invitation's button opens the coach's guided nutrition plan (none:
    // the button is shown disabled).
    NutritionCubit(UserServiceProtocol &users, NutritionCoachProtocol *coach, QObject *parent = nullptr);

    // The page view's position, reported while it moves.
    Q_INVOKABLE void pagePositionChanged(double position);
    // Decides the invitation again (a navigation state, a user notification).
    Q_INVOKABLE void recompute();
    Q_INVOKABLE void getStarted();

private:
    UserServiceProtocol &users_;
    NutritionCoachProtocol *coach_;
};

}  // namespace korvella
