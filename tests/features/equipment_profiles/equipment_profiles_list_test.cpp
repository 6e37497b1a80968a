// The equipment profile list and its two option sheets through the router,
// on the real profile service: which options a tap offers, the add flow and
// its shimmer, duplicate and delete with the app-wide confirmation, the
// count texts; and a whole flow whose profiles are found again after a
// restart.

#include "features/equipment_profiles/sheet_router_fixture.h"

#include "navigation/route_args_exercises.h"
#include "features/equipment_profiles/cubit/equipment_profile_action_options.h"
#include "features/equipment_profiles/cubit/equipment_profile_detail_cubit.h"
#include "features/equipment_profiles/cubit/equipment_profiles_cubit.h"
#include "features/equipment_profiles/cubit/equipment_weight_selection_model.h"

namespace korvella::test::equipment_profiles_list_test {

class ProfileList : public SheetRouterTest {
protected:
    void SetUp() override {
        SheetRouterTest::SetUp();
        startRouter({"equipmentProfileRoutes"});
    }
    UserEquipmentProfilePtr stored(const QString &id, const QString &name, int pieces = 1) {
        auto p = std::make_shared<UserEquipmentProfile>(user, Json(), id);
        p->name = name;
        for (int i = 0; i < pieces; ++i)
            p->availableEquipment->push_back(UserEquipment::create(Json{{"equipment_id", "dumbbell"}}));
        profiles->saveEquipmentProfile(p);
        drain();
        return p;
    }
    // Opens the list with `current` applied; Apply reports to `applied`.
    EquipmentProfilesCubit *openList(UserEquipmentProfilePtr current) {
        push(router::makeRoute(router::EquipmentProfilesRouteArgs{
            .currentEquipmentProfile = std::move(current),
            .onApplyPressed = [this](UserEquipmentProfilePtr p) { applied << p->id; }}));
        EXPECT_EQ(topName(), QStringLiteral("EquipmentProfilesRoute"));
        return topHolder<EquipmentProfilesCubit>("cubit");
    }
    QStringList customNames(EquipmentProfilesCubit *cubit) const {
        QStringList out;
        for (const auto &c : cubit->customProfiles()->cells()) out << c.name;
        return out;
    }
    QStringList selectedCells(EquipmentProfilesCubit *cubit) const {
        QStringList out;
        for (auto *model : {cubit->defaultProfiles(), cubit->customProfiles()})
            for (const auto &c : model->cells())
                if (c.selected) out << c.profileId;
        return out;
    }
    // The keys of the option sheet on top, or "none" when no sheet opened.
    QString optionsOnTop() const {
        if (topName() != QStringLiteral("EquipmentProfileSelectionOptionsRoute") &&
            topName() != QStringLiteral("EquipmentProfileOptionsRoute"))
            return QStringLiteral("none");
        return topHolder<EquipmentProfileActionOptions>("options")->optionKeys().join(QLatin1Char(','));
    }
    void closeTop() {
        root->pop();
        QCoreApplication::processEvents();
    }

    QStringList applied;
};

TEST_F(ProfileList, ShowsBothSectionsWithTheirTexts) {
    stored(QStringLiteral("a"), QStringLiteral("Empty"), 0);
    stored(QStringLiteral("b"), QStringLiteral("One"), 1);
    stored(QStringLiteral("c"), QString(), 3);
    auto *cubit = openList(profiles->returnEquipmentProfile(QStringLiteral("b")));
    const auto &defaults = cubit->defaultProfiles()->cells();
    ASSERT_EQ(defaults.size(), 2u);
    EXPECT_EQ(defaults[0].name, QStringLiteral("All Equipment"));
    EXPECT_EQ(defaults[1].name, QStringLiteral("Bodyweight Only"));
    EXPECT_FALSE(defaults[0].showsDetails || defaults[1].showsDetails);
    QStringList counts;
    for (const auto &c : cubit->customProfiles()->cells()) counts << c.countText;
    EXPECT_EQ(counts, (QStringList{"No Equipment", "1 Piece of Equipment", "3 Pieces of Equipment"}));
    EXPECT_EQ(customNames(cubit), (QStringList{"Empty", "One", ""}));
    EXPECT_EQ(selectedCells(cubit), QStringList{"b"});

    ViewHarness &view = showTop();
    EXPECT_EQ(view.text(QStringLiteral("equipmentProfilesTitle")), QStringLiteral("Equipment Profiles"));
    auto *cell = view.item(QStringLiteral("equipmentProfileCell:c"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(ViewHarness::findIn(cell, QStringLiteral("equipmentProfileCellName"))->property("text").toString(),
              QString());
    EXPECT_FALSE(ViewHarness::findIn(view.item(QStringLiteral("equipmentProfileCell:all_equipment")),
                                     QStringLiteral("equipmentProfileCellOptions"))
                     ->isVisible());
    view.screenshot(QStringLiteral("equipment_profiles_ltr"));
    views.clear();
    ViewHarness &mirrored = showTop(true);
    const auto x = [&](const char *name) {
        return ViewHarness::findIn(mirrored.item(QStringLiteral("equipmentProfileCell:b")), QLatin1String(name))
            ->mapToScene({0, 0})
            .x();
    };
    EXPECT_GT(x("equipmentProfileCellMark"), x("equipmentProfileCellOptions"));
    mirrored.screenshot(QStringLiteral("equipment_profiles_rtl"));
}

TEST_F(ProfileList, ALongNameIsElidedInTheCell) {
    const QString longName(300, QLatin1Char('W'));
    stored(QStringLiteral("long"), longName);
    openList(nullptr);
    ViewHarness &view = showTop();
    auto *name = ViewHarness::findIn(view.item(QStringLiteral("equipmentProfileCell:long")),
                                     QStringLiteral("equipmentProfileCellName"));
    EXPECT_EQ(name->property("text").toString(), longName);
    EXPECT_TRUE(name->property("truncated").toBool());
}

TEST_F(ProfileList, ATapOffersWhatTheProfileAllows) {
    const auto gym = stored(QStringLiteral("gym"), QStringLiteral("Gym"));
    stored(QStringLiteral("home"), QStringLiteral("Home"));
    struct Case {
        const char *applied;
        const char *tapped;
        bool optionsButton;
        const char *offered;
    };
    const Case cases[] = {
        {"all_equipment", "all_equipment", false, "none"},
        {"all_equipment", "no_equipment", false, "apply"},
        {"gym", "gym", false, "edit"},
        {"gym", "home", false, "apply,edit"},
        {"gym", "gym", true, "duplicate,delete"},
        {"all_equipment", "all_equipment", true, "none"},  // built-ins have no options button
    };
    for (const Case &c : cases) {
        auto *cubit = openList(profiles->returnEquipmentProfile(QString::fromLatin1(c.applied)));
        if (c.optionsButton) cubit->openOptions(QString::fromLatin1(c.tapped));
        else cubit->tapProfile(QString::fromLatin1(c.tapped));
        QCoreApplication::processEvents();
        EXPECT_EQ(optionsOnTop(), QLatin1String(c.offered)) << c.applied << " " << c.tapped;
        if (optionsOnTop() != QLatin1String("none")) closeTop();
        closeTop();
    }
    // Apply hands the profile to the caller and closes only its own sheet;
    // the list's mark stays where it was.
    auto *cubit = openList(gym);
    cubit->tapProfile(QStringLiteral("no_equipment"));
    QCoreApplication::processEvents();
    ViewHarness &sheet = showTop();
    EXPECT_EQ(sheet.text(QStringLiteral("actionSheetOptionTitle_0")), QStringLiteral("Apply"));
    sheet.screenshot(QStringLiteral("equipment_profile_selection_options"));
    sheet.click(QStringLiteral("actionSheetOptionArea_0"));
    views.clear();  // the closed sheet's view goes with its route
    QCoreApplication::processEvents();
    EXPECT_EQ(applied, QStringList{"no_equipment"});
    EXPECT_EQ(topName(), QStringLiteral("EquipmentProfilesRoute"));
    EXPECT_EQ(selectedCells(cubit), QStringList{"gym"});
    // Edit opens the detail sheet over the list, and it stays open.
    cubit->tapProfile(QStringLiteral("home"));
    QCoreApplication::processEvents();
    topHolder<EquipmentProfileActionOptions>("options")->select(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(topName(), QStringLiteral("EquipmentProfileDetailRoute"));
    EXPECT_EQ(root->depth(), 3);
    EXPECT_FALSE(topHolder<EquipmentProfileDetailCubit>("cubit")->focusesName());
}

TEST_F(ProfileList, TheAddFlowReadsTheListAgainAndANewProfileShimmersOnce) {
    auto *cubit = openList(nullptr);
    ViewHarness &list = showTop();
    list.click(QStringLiteral("equipmentProfilesAdd"));
    ASSERT_EQ(topName(), QStringLiteral("EquipmentProfileDetailRoute"));
    root->pop();  // closed without saving
    QCoreApplication::processEvents();
    EXPECT_TRUE(cubit->customProfiles()->cells().empty());
    stored(QStringLiteral("old"), QStringLiteral("Old"));  // stored meanwhile: the re-read shows it
    list.click(QStringLiteral("equipmentProfilesAdd"));
    auto *detail = topHolder<EquipmentProfileDetailCubit>("cubit");
    detail->updateName(QStringLiteral("New"));
    detail->toggleEquipment(Equipment::bench);
    detail->save();
    QCoreApplication::processEvents();
    ASSERT_EQ(topName(), QStringLiteral("EquipmentProfilesRoute"));
    EXPECT_EQ(customNames(cubit), (QStringList{"Old", "New"}));
    const QString newId = cubit->customProfiles()->cells().back().profileId;
    QQuickItem *cell = nullptr;
    ASSERT_TRUE(list.waitUntil([&] { return (cell = list.item(QStringLiteral("equipmentProfileCell:") + newId)); }));
    auto *shimmer = cell->findChild<QObject *>(QStringLiteral("equipmentProfileCellShimmerAnimation"));
    ASSERT_NE(shimmer, nullptr);
    EXPECT_EQ(shimmer->property("duration").toInt(), 1000);
    EXPECT_TRUE(shimmer->property("running").toBool());
    EXPECT_FALSE(ViewHarness::findIn(list.item(QStringLiteral("equipmentProfileCell:old")),
                                     QStringLiteral("equipmentProfileCellShimmer"))
                     ->isVisible());
    ASSERT_TRUE(list.waitUntil([&] { return !shimmer->property("running").toBool(); }, 3000));
    EXPECT_FALSE(cubit->customProfiles()->cells().back().shimmers);
    EXPECT_FALSE(profiles->userEquipmentProfiles().back()->shouldHighlight);
    cubit->refreshEquipmentProfiles();  // a rebuild does not play it again
    QCoreApplication::processEvents();
    EXPECT_FALSE(shimmer->property("running").toBool());
}

TEST_F(ProfileList, DuplicateAndDeleteThroughTheOptionsSheet) {
    const auto gym = stored(QStringLiteral("gym"), QStringLiteral("My Gym"), 2);
    auto *cubit = openList(gym);
    cubit->openOptions(QStringLiteral("gym"));
    QCoreApplication::processEvents();
    ViewHarness &sheet = showTop();
    sheet.screenshot(QStringLiteral("equipment_profile_options"));
    sheet.click(QStringLiteral("actionSheetOptionArea_0"));  // Duplicate
    views.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(topName(), QStringLiteral("EquipmentProfilesRoute"));
    EXPECT_EQ(customNames(cubit), (QStringList{"My Gym", "My Gym Copy"}));
    EXPECT_FALSE(cubit->customProfiles()->cells().back().shimmers);
    EXPECT_EQ(cubit->customProfiles()->cells().back().countText, QStringLiteral("2 Pieces of Equipment"));

    for (const bool confirm : {false, true}) {
        cubit->openOptions(QStringLiteral("gym"));
        QCoreApplication::processEvents();
        topHolder<EquipmentProfileActionOptions>("options")->select(1);  // Delete
        QCoreApplication::processEvents();
        EXPECT_EQ(topName(), QStringLiteral("EquipmentProfilesRoute"));
        ASSERT_TRUE(alert->active());
        EXPECT_EQ(alert->title(), QStringLiteral("Delete"));
        EXPECT_EQ(alert->message(), QStringLiteral("Are you sure you want to delete this equipment profile?"));
        EXPECT_EQ(alert->buttonLabels(), (QStringList{"Cancel", "Delete"}));
        alert->pressButton(confirm ? 1 : 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(customNames(cubit), confirm ? QStringList{"My Gym Copy"} : (QStringList{"My Gym", "My Gym Copy"}));
    }
    // The applied profile is gone: no cell is marked, and the caller was not told.
    EXPECT_TRUE(selectedCells(cubit).isEmpty());
    EXPECT_TRUE(applied.isEmpty());
}

// Create "My Gym" with dumbbells, untick 2.5 kg, save; duplicate it and
// delete the copy; a new service on the same data folder finds the same.
TEST_F(ProfileList, AWholeFlowIsFoundAgainAfterARestart) {
    auto *cubit = openList(nullptr);
    cubit->addProfile();
    auto *detail = topHolder<EquipmentProfileDetailCubit>("cubit");
    detail->updateName(QStringLiteral("My Gym"));
    detail->equipment()->toggle(QStringLiteral("dumbbell"));
    detail->equipment()->tap(QStringLiteral("dumbbell"));
    QCoreApplication::processEvents();
    ASSERT_EQ(topName(), QStringLiteral("EquipmentWeightSelectionRoute"));
    auto *weights = topHolder<EquipmentWeightSelectionModel>("weights");
    ASSERT_EQ(weights->data(weights->index(2), EquipmentWeightSelectionModel::WeightTextRole).toString(),
              QStringLiteral("2.5 kg"));
    weights->toggleWeight(2);
    weights->pop();
    QCoreApplication::processEvents();
    EXPECT_TRUE(detail->equipment()->rows()[1].weightsText.startsWith(QStringLiteral("1, 2, 3,")));
    detail->save();
    QCoreApplication::processEvents();
    ASSERT_EQ(customNames(cubit), QStringList{"My Gym"});
    const QString gymId = cubit->customProfiles()->cells().front().profileId;
    cubit->duplicateEquipmentProfile(profiles->userEquipmentProfiles().front());
    cubit->deleteEquipmentProfile(profiles->userEquipmentProfiles().back());
    alert->pressButton(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(customNames(cubit), QStringList{"My Gym"});
    drain();

    makeProfiles();
    awaitTask(profiles->loadLocalEquipmentProfiles());
    ASSERT_EQ(profiles->userEquipmentProfiles().size(), 1u);
    const auto again = profiles->userEquipmentProfiles().front();
    EXPECT_EQ(again->id, gymId);
    EXPECT_EQ(again->name, QStringLiteral("My Gym"));
    ASSERT_EQ(again->availableEquipment->size(), 1u);
    const auto &kg = *again->availableEquipment->front()->kgAvailableWeights;
    EXPECT_EQ(kg.size(), 44u);
    EXPECT_EQ(kg[2], (std::pair<double, bool>{2.5, false}));
    EXPECT_TRUE(kg[1].second);
}

}  // namespace korvella::test::equipment_profiles_list_test
