#include "features/settings/settings_fixture.h"

#include "features/settings/cubit/coach_personality_picker_model.h"

#include <QSignalSpy>

namespace korvella::test::coach_personality_picker_test {

using namespace settings_fixture;

class Picker : public SettingsTest {
protected:
    CoachPersonalityPickerModel &make() {
        picker = std::make_unique<CoachPersonalityPickerModel>(CoachPersonalityPickerModel::Services{
            .users = *users, .haptics = haptics, .coach = &coach, .close = [this] { ++closes; }});
        return *picker;
    }
    QVariantMap card(int i) { return picker->cards().at(i).toMap(); }
    std::unique_ptr<CoachPersonalityPickerModel> picker;
    int closes = 0;
};

TEST_F(Picker, ANewAccountShowsDataDrivenWithTheLockOnUnfiltered) {
    CoachPersonalityPickerModel &p = make();
    EXPECT_EQ(p.selected(), TrainerPersonality::dataDriven);
    ASSERT_EQ(p.cards().size(), 5);
    EXPECT_TRUE(card(3).value("chosen").toBool());
    EXPECT_TRUE(card(4).value("locked").toBool());
    EXPECT_FALSE(card(0).value("locked").toBool());
    EXPECT_EQ(card(0).value("name").toString(), QStringLiteral("Tough Love"));
    EXPECT_EQ(card(0).value("quote").toString(), QStringLiteral("\"No excuses. You signed up for results, not comfort.\""));
    EXPECT_EQ(card(2).value("portrait").toString(), QStringLiteral("qrc:/assets/images/personalities/chill_coach.webp"));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/assets/images/personalities/chill_coach.webp")));
}

TEST_F(Picker, UnfilteredAsksTheAgeFirst) {
    CoachPersonalityPickerModel &p = make();
    int notifications = 0;
    QObject::connect(users.get(), &UserServiceProtocol::changed, [&] { ++notifications; });

    p.select(4);
    EXPECT_TRUE(p.askingAge());
    p.cancelAge();  // or a tap on the barrier
    EXPECT_FALSE(p.askingAge());
    EXPECT_EQ(p.selected(), TrainerPersonality::dataDriven);
    EXPECT_TRUE(card(4).value("locked").toBool());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(notifications, 0);

    p.select(4);
    p.confirmAge();
    EXPECT_TRUE(user()->accountDetails->ageVerifiedFor17Plus);
    EXPECT_EQ(user()->accountDetails->trainerPersonality, TrainerPersonality::unfiltered);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(coach.invalidations, 1);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    EXPECT_FALSE(card(4).value("locked").toBool());

    // Confirmed once: applied at once from then on.
    make().select(4);
    EXPECT_FALSE(picker->askingAge());
    EXPECT_EQ(closes, 2);
}

TEST_F(Picker, TheChosenOneAgainSavesAndInvalidatesAgain) {
    coach.failing = true;  // an error of the coach is ignored
    CoachPersonalityPickerModel &p = make();
    p.select(3);
    p.select(3);
    EXPECT_EQ(coach.invalidations, 2);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(user()->accountDetails->trainerPersonality, TrainerPersonality::dataDriven);
}

TEST_F(Picker, TheOtherFourNeverAsk) {
    for (int i : {0, 1, 2, 3}) {
        CoachPersonalityPickerModel &p = make();
        p.select(i);
        EXPECT_FALSE(p.askingAge()) << i;
        EXPECT_EQ(p.selectedIndex(), i);
        EXPECT_EQ(int(user()->accountDetails->trainerPersonality), i);
    }
    EXPECT_EQ(closes, 4);
    EXPECT_FALSE(user()->accountDetails->ageVerifiedFor17Plus);
}

}  // namespace korvella::test::coach_personality_picker_test
