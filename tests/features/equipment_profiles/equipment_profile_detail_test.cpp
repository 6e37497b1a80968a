// The equipment profile detail sheet and the weights sheet: the holder's
// working copy (toggles, names, weights, Save and what a close without Save
// leaves), the section rows, and the sheets as the router opens them.

#include "features/equipment_profiles/sheet_router_fixture.h"

#include "navigation/route_args_exercises.h"
#include "features/equipment_profiles/cubit/equipment_list_model.h"
#include "features/equipment_profiles/cubit/equipment_profile_detail_cubit.h"
#include "features/equipment_profiles/cubit/equipment_profiles_navigator.h"
#include "features/equipment_profiles/cubit/equipment_weight_selection_model.h"
#include "ui/draggable_sheet_controller.h"

#include <QSignalSpy>

namespace korvella::test::equipment_profile_detail_test {

// Row indexes of the section list: plate stands in free weights and in other
// gym equipment.
constexpr int kDumbbellRow = 1;
constexpr int kPlateRow = 4;
constexpr int kOtherPlateRow = 31;
constexpr int kBenchRow = 26;

class RecordingNavigator : public EquipmentProfilesNavigatorProtocol {
public:
    QCoro::Task<void> openDetail(UserEquipmentProfilePtr, bool) override { co_return; }
    QCoro::Task<void> openWeights(Equipment kind, UserEquipmentPtr entry, UnitSystem) override {
        opened << QString::fromUtf8(toString(kind).data());
        weightsEntry = entry;
        co_return;
    }
    void openSelectionOptions(UserEquipmentProfilePtr, bool, std::function<void()>, std::function<void()>) override {}
    void openProfileOptions(UserEquipmentProfilePtr, std::function<void()>, std::function<void()>) override {}
    void closeSheet(QVariant result) override { closes.push_back(result); }
    QStringList opened;
    UserEquipmentPtr weightsEntry;
    std::vector<QVariant> closes;
};

class DetailTest : public SheetRouterTest {
protected:
    UserEquipmentProfilePtr stored(const QString &id, const QString &name, std::vector<const char *> kinds) {
        auto p = std::make_shared<UserEquipmentProfile>(user, Json(), id);
        p->name = name;
        for (const char *k : kinds) p->availableEquipment->push_back(UserEquipment::create(Json{{"equipment_id", k}}));
        profiles->saveEquipmentProfile(p);
        drain();
        return p;
    }
    std::unique_ptr<EquipmentProfileDetailCubit> open(UserEquipmentProfilePtr p, bool isNew,
                                                      UnitSystem unit = UnitSystem::metric) {
        return std::make_unique<EquipmentProfileDetailCubit>(std::move(p), isNew, unit, *profiles, navigator,
                                                             &haptics);
    }
    static QStringList kinds(const UserEquipmentProfile &p) {
        QStringList out;
        for (const auto &e : *p.availableEquipment) out << e->equipmentId.value_or(QString());
        return out;
    }
    UserEquipmentProfilePtr held(const QString &id) {
        for (const auto &p : profiles->userEquipmentProfiles())
            if (p->id == id) return p;
        return nullptr;
    }

    RecordingNavigator navigator;
};

TEST_F(DetailTest, ANewProfileSavesOnlyWithANameAndAnEntry) {
    auto blank = std::make_shared<UserEquipmentProfile>(user);
    auto cubit = open(blank, true);
    EXPECT_TRUE(cubit->focusesName());
    EXPECT_FALSE(cubit->nameReadOnly());
    EXPECT_EQ(cubit->nameText(), QString());
    EXPECT_EQ(cubit->countText(), QStringLiteral("None Selected"));
    EXPECT_FALSE(cubit->canSave());
    QSignalSpy canSave(cubit.get(), &EquipmentProfileDetailCubit::canSaveChanged);

    cubit->save();  // refused: a heavy haptic, nothing stored, the sheet stays
    EXPECT_EQ(haptics.count(HapticImpact::Heavy), 1);
    EXPECT_TRUE(profiles->userEquipmentProfiles().empty());
    EXPECT_TRUE(navigator.closes.empty());

    cubit->updateName(QStringLiteral("   "));  // blanks count as a name
    EXPECT_FALSE(cubit->canSave());
    cubit->toggleEquipment(Equipment::barbell);
    EXPECT_TRUE(cubit->canSave());
    EXPECT_EQ(canSave.count(), 1);
    EXPECT_EQ(cubit->countText(), QStringLiteral("1 Selected"));
    EXPECT_EQ(cubit->state().forceLoadCount, 2);
    EXPECT_TRUE(blank->availableEquipment->empty());  // the opened profile is not edited

    cubit->save();
    ASSERT_EQ(profiles->userEquipmentProfiles().size(), 1u);
    const auto saved = profiles->userEquipmentProfiles().front();
    EXPECT_EQ(saved, cubit->state().localEquipmentProfile);
    EXPECT_EQ(saved->id, blank->id);
    EXPECT_EQ(saved->name, QStringLiteral("   "));
    EXPECT_TRUE(saved->shouldHighlight);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    ASSERT_EQ(navigator.closes.size(), 1u);
    EXPECT_EQ(navigator.closes[0].value<UserEquipmentProfilePtr>(), saved);
}

TEST_F(DetailTest, TogglesCountEntriesAndPlateIsOneEntryInBothSections) {
    auto p = stored(QStringLiteral("gym"), QStringLiteral("Gym"), {"bench", "plate", "bench"});
    auto cubit = open(p, false);
    EXPECT_FALSE(cubit->focusesName());
    EXPECT_EQ(cubit->nameText(), QStringLiteral("Gym"));
    EXPECT_EQ(cubit->countText(), QStringLiteral("3 Selected"));  // entries, not kinds
    EquipmentListModel *list = cubit->equipment();
    ASSERT_EQ(list->rows().size(), 40u);
    EXPECT_TRUE(list->rows()[kPlateRow].selected);
    EXPECT_TRUE(list->rows()[kOtherPlateRow].selected);
    EXPECT_EQ(list->rows()[kOtherPlateRow].section, QStringLiteral("Other Gym Equipment"));

    list->toggle(QStringLiteral("bench"));  // both entries go at once
    EXPECT_EQ(kinds(*cubit->state().localEquipmentProfile), QStringList{"plate"});
    EXPECT_FALSE(list->rows()[kBenchRow].selected);
    list->toggle(QStringLiteral("plate"));  // from the second section
    EXPECT_FALSE(list->rows()[kPlateRow].selected);
    list->tap(QStringLiteral("plate"));  // a row without weights toggles
    EXPECT_EQ(kinds(*cubit->state().localEquipmentProfile), QStringList{"plate"});
    EXPECT_TRUE(list->rows()[kOtherPlateRow].selected);
    EXPECT_EQ(haptics.count(HapticImpact::Light), 3);
    EXPECT_EQ(kinds(*held(QStringLiteral("gym"))), (QStringList{"bench", "plate", "bench"}));  // not saved
}

TEST_F(DetailTest, BodyweightOnlyCountsNothingAndAPlaceKeepsItsName) {
    auto p = stored(QStringLiteral("park"), QStringLiteral("Park"), {"bodyweight", "pull_up_bar"});
    p->bodyweightOnly = true;
    p->location = std::make_shared<Place>(Place{QStringLiteral("icon"), QStringLiteral("Park"), 1, 2, QStringLiteral("A")});
    auto cubit = open(p, false);
    EXPECT_EQ(cubit->countText(), QStringLiteral("None Selected"));
    EXPECT_TRUE(cubit->canSave());
    EXPECT_TRUE(cubit->nameReadOnly());
    cubit->save();
    const auto saved = held(QStringLiteral("park"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->name, QStringLiteral("Park"));
    ASSERT_NE(saved->location, nullptr);
    EXPECT_EQ(saved->location->address, QStringLiteral("A"));
    EXPECT_FALSE(saved->shouldHighlight);  // an edited profile does not shimmer
    EXPECT_EQ(kinds(*saved), (QStringList{"bodyweight", "pull_up_bar"}));
}

TEST_F(DetailTest, TheDumbbellRowShowsItsWeightsAndOpensThem) {
    auto cubit = open(std::make_shared<UserEquipmentProfile>(user), true);
    EquipmentListModel *list = cubit->equipment();
    list->tap(QStringLiteral("dumbbell"));  // not held: toggles
    const auto &row = list->rows()[kDumbbellRow];
    EXPECT_TRUE(row.selected && row.hasWeights);
    EXPECT_TRUE(row.weightsText.startsWith(QStringLiteral("1, 2, 2.5, 3, 4, 5")));
    EXPECT_TRUE(row.weightsText.endsWith(QStringLiteral("47.5, 48, 50")));
    EXPECT_EQ(row.weightsText.count(QStringLiteral(", ")), 43);

    list->tap(QStringLiteral("dumbbell"));  // held with weights: the weights sheet, the kind stays
    QCoreApplication::processEvents();
    EXPECT_EQ(navigator.opened, QStringList{"dumbbell"});
    EXPECT_EQ(navigator.weightsEntry, cubit->state().localEquipmentProfile->availableEquipment->front());
    EXPECT_EQ(cubit->state().forceLoadCount, 2);  // the toggle, then the weights sheet's close
    EXPECT_TRUE(list->rows()[kDumbbellRow].selected);
    list->toggle(QStringLiteral("dumbbell"));  // only the checkbox unticks it
    EXPECT_FALSE(list->rows()[kDumbbellRow].selected);
    EXPECT_FALSE(list->rows()[kDumbbellRow].hasWeights);
}

TEST_F(DetailTest, TheWeightsSheetWritesTheUnitsMapOnly) {
    struct Case {
        UnitSystem unit;
        const char *firstRow;
        int rows;
    };
    for (const Case c : {Case{UnitSystem::metric, "1 kg", 44}, Case{UnitSystem::imperial, "1 lb", 43}}) {
        auto dumbbell = UserEquipment::create(Json{{"equipment_id", "dumbbell"}});
        const AvailableWeights kg = *dumbbell->kgAvailableWeights, lb = *dumbbell->lbAvailableWeights;
        int notified = 0;
        dumbbell->addListener([&](const std::optional<QString> &) { ++notified; });
        int closes = 0;
        EquipmentWeightSelectionModel weights(Equipment::dumbbell, dumbbell, c.unit, [&] { ++closes; }, &haptics);
        EXPECT_EQ(weights.equipmentLabel(), QStringLiteral("Dumbbell"));
        ASSERT_EQ(weights.rowCount(), c.rows);
        EXPECT_EQ(weights.data(weights.index(0), EquipmentWeightSelectionModel::WeightTextRole).toString(), c.firstRow);
        QSignalSpy changed(&weights, &QAbstractItemModel::dataChanged);
        weights.toggleWeight(2);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_FALSE(weights.data(weights.index(2), EquipmentWeightSelectionModel::TickedRole).toBool());
        EXPECT_EQ(notified, 1);
        const auto &touched = c.unit == UnitSystem::imperial ? dumbbell->lbAvailableWeights : dumbbell->kgAvailableWeights;
        const auto &other = c.unit == UnitSystem::imperial ? dumbbell->kgAvailableWeights : dumbbell->lbAvailableWeights;
        EXPECT_EQ(*other, c.unit == UnitSystem::imperial ? kg : lb);
        EXPECT_EQ(touched->at(2), (std::pair<double, bool>{2.5, false}));
        // Every weight unticked: the piece stays, with an empty line.
        for (int i = 0; i < c.rows; ++i)
            if (i != 2) weights.toggleWeight(i);
        EXPECT_EQ(EquipmentListModel::weightsLine(*dumbbell, c.unit), QString());
        weights.toggleWeight(99);  // no such row: nothing
        EXPECT_EQ(notified, c.rows);
        weights.pop();
        EXPECT_EQ(closes, 1);
    }
    EXPECT_EQ(haptics.count(HapticImpact::Light), 44 + 43);
}

TEST_F(DetailTest, AStoredDuplicateAndAnUnreadableWeightSurviveASave) {
    Json map{{"name", "Odd"},
             {"available_equipment",
              {{{"equipment_id", "kettlebell"}, {"kg_available_weights", {{"8", true}, {"heavy", false}}}},
               {{"equipment_id", "kettlebell"}},
               {{"equipment_id", "no_such_kind"}}}}};
    auto p = std::make_shared<UserEquipmentProfile>(user, map, QStringLiteral("odd"));
    profiles->saveEquipmentProfile(p);
    auto cubit = open(p, false);
    EXPECT_EQ(cubit->countText(), QStringLiteral("3 Selected"));
    // The first entry of the kind is the row's: its map as read (the bad key reads 0).
    EXPECT_EQ(cubit->equipment()->rows()[2].weightsText, QStringLiteral("8"));
    cubit->updateName(QStringLiteral("Odd Gym"));
    cubit->save();
    const auto saved = held(QStringLiteral("odd"));
    EXPECT_EQ(kinds(*saved), (QStringList{"kettlebell", "kettlebell", "no_such_kind"}));
    EXPECT_EQ(saved->name, QStringLiteral("Odd Gym"));
}

// --- The sheets as the router opens them ---

class DetailSheet : public DetailTest {
protected:
    void SetUp() override {
        DetailTest::SetUp();
        startRouter({"equipmentProfileRoutes"});
    }
    void openDetail(UserEquipmentProfilePtr p, bool isNew) {
        push(router::makeRoute(router::EquipmentProfileDetailRouteArgs{.equipmentProfile = std::move(p), .newProfile = isNew}));
        ASSERT_EQ(topName(), QStringLiteral("EquipmentProfileDetailRoute"));
    }
};

TEST_F(DetailSheet, ANewProfileFocusesItsNameAndSavesWhenNamedAndTicked) {
    openDetail(std::make_shared<UserEquipmentProfile>(user), true);
    ViewHarness &view = showTop();
    EXPECT_EQ(view.text(QStringLiteral("equipmentProfileDetailTitle")), QStringLiteral("Equipment Profile"));
    EXPECT_TRUE(view.isVisible(QStringLiteral("equipmentProfileNameField")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("equipmentProfileNameRow")));
    EXPECT_TRUE(view.item(QStringLiteral("equipmentProfileNameField"))->hasActiveFocus());
    EXPECT_EQ(view.text(QStringLiteral("equipmentProfileCount")), QStringLiteral("None Selected"));
    EXPECT_FALSE(view.isEnabled(QStringLiteral("equipmentProfileSave")));
    auto *sheet = view.item(QStringLiteral("equipmentProfileDetailSheet"));
    auto *controller = sheet->property("controller").value<DraggableSheetController *>();
    EXPECT_DOUBLE_EQ(controller->extent(), 0.9);
    EXPECT_DOUBLE_EQ(controller->maxExtent(), 0.9);

    view.type(QStringLiteral("equipmentProfileNameField"), QStringLiteral("H"));
    EXPECT_FALSE(view.isEnabled(QStringLiteral("equipmentProfileSave")));
    view.click(QStringLiteral("equipmentRowCheckboxArea_3"));  // barbell
    EXPECT_EQ(view.text(QStringLiteral("equipmentProfileCount")), QStringLiteral("1 Selected"));
    ASSERT_TRUE(view.isEnabled(QStringLiteral("equipmentProfileSave")));
    view.screenshot(QStringLiteral("equipment_profile_detail_new"));
    view.click(QStringLiteral("equipmentProfileSave"));
    QCoreApplication::processEvents();
    EXPECT_EQ(topName(), QStringLiteral("StartRoute"));
    ASSERT_EQ(results.size(), 1u);
    const auto saved = results[0].value<UserEquipmentProfilePtr>();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->name, QStringLiteral("H"));
    EXPECT_EQ(profiles->userEquipmentProfiles().size(), 1u);
}

TEST_F(DetailSheet, WeightsChangedThenADragCloseLeaveTheStoredProfile) {
    auto p = stored(QStringLiteral("home"), QStringLiteral("Home"), {"dumbbell"});
    openDetail(p, false);
    ViewHarness &detail = showTop();
    EXPECT_EQ(detail.property(QStringLiteral("equipmentProfileNameField"), "text").toString(), QStringLiteral("Home"));
    EXPECT_TRUE(detail.isVisible(QStringLiteral("equipmentRowChevron_1")));
    detail.click(QStringLiteral("equipmentRowArea_1"));  // the dumbbell row opens its weights
    ASSERT_EQ(topName(), QStringLiteral("EquipmentWeightSelectionRoute"));
    ViewHarness &weights = showTop();
    EXPECT_EQ(weights.text(QStringLiteral("equipmentWeightKind")), QStringLiteral("Dumbbell"));
    EXPECT_EQ(weights.text(QStringLiteral("equipmentWeightTitle")), QStringLiteral("Available Weights"));
    EXPECT_EQ(weights.text(QStringLiteral("equipmentWeightText_2")), QStringLiteral("2.5 kg"));
    weights.click(QStringLiteral("equipmentWeightRowArea_2"));
    EXPECT_EQ(weights.text(QStringLiteral("equipmentWeightCheckbox_2")), QStringLiteral("\ue835"));
    weights.screenshot(QStringLiteral("equipment_weight_selection"));
    auto *controller = weights.item(QStringLiteral("equipmentWeightSelectionSheet"))
                           ->property("controller")
                           .value<DraggableSheetController *>();
    controller->jumpTo(0.8);  // closes the weights sheet
    QCoreApplication::processEvents();
    ASSERT_EQ(topName(), QStringLiteral("EquipmentProfileDetailRoute"));
    EXPECT_TRUE(detail.text(QStringLiteral("equipmentRowWeights_1")).startsWith(QStringLiteral("1, 2, 3, 4")));

    controller = detail.item(QStringLiteral("equipmentProfileDetailSheet"))
                     ->property("controller")
                     .value<DraggableSheetController *>();
    controller->jumpTo(0.8);  // closes the detail sheet without saving
    QCoreApplication::processEvents();
    EXPECT_EQ(topName(), QStringLiteral("StartRoute"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].isValid());
    EXPECT_EQ(held(QStringLiteral("home")), p);
    EXPECT_TRUE(p->availableEquipment->front()->kgAvailableWeights->at(2).second);
}

TEST_F(DetailSheet, AnImperialUserSeesPoundsAndKeepsTheKilogramMap) {
    if (!user.user) user.user = KorvellaUser::create();
    user.user->setUnitSystem(UnitSystem::imperial);
    auto p = stored(QStringLiteral("home"), QStringLiteral("Home"), {"kettlebell"});
    const AvailableWeights kg = *p->availableEquipment->front()->kgAvailableWeights;
    openDetail(p, false);
    auto *detail = topHolder<EquipmentProfileDetailCubit>("cubit");
    EXPECT_TRUE(detail->equipment()->rows()[2].weightsText.startsWith(QStringLiteral("5, 8, 9, 10, 12, 13")));
    detail->equipment()->tap(QStringLiteral("kettlebell"));
    QCoreApplication::processEvents();
    ASSERT_EQ(topName(), QStringLiteral("EquipmentWeightSelectionRoute"));
    auto *weights = topHolder<EquipmentWeightSelectionModel>("weights");
    EXPECT_EQ(weights->rowCount(), 31);
    EXPECT_EQ(weights->data(weights->index(0), EquipmentWeightSelectionModel::WeightTextRole).toString(),
              QStringLiteral("5 lb"));
    weights->toggleWeight(0);
    weights->pop();
    QCoreApplication::processEvents();
    EXPECT_TRUE(detail->equipment()->rows()[2].weightsText.startsWith(QStringLiteral("8, 9, 10")));
    detail->save();
    const auto &saved = *held(QStringLiteral("home"))->availableEquipment->front();
    EXPECT_EQ(*saved.kgAvailableWeights, kg);
    EXPECT_FALSE(saved.lbAvailableWeights->front().second);
}

TEST_F(DetailSheet, TheRowsMirrorRightToLeft) {
    auto p = stored(QStringLiteral("home"), QStringLiteral("Home Gym"), {"dumbbell", "plate"});
    for (const bool rtl : {false, true}) {
        openDetail(p, false);
        ViewHarness &view = showTop(rtl);
        const double label = view.item(QStringLiteral("equipmentRowLabel_1"))->mapToScene({0, 0}).x();
        const double box = view.item(QStringLiteral("equipmentRowCheckbox_1"))->mapToScene({0, 0}).x();
        EXPECT_EQ(box < label, !rtl);
        view.screenshot(rtl ? QStringLiteral("equipment_profile_detail_rtl") : QStringLiteral("equipment_profile_detail_ltr"));
        views.clear();
        root->pop();
        QCoreApplication::processEvents();
    }
}

}  // namespace korvella::test::equipment_profile_detail_test
