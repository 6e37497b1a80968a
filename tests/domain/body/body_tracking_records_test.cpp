#include "domain/body/body_tracking_records.h"

#include "support/fake_record_texts.h"
#include "support/qt_printers.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace body_tracking_records_test {

using namespace korvella;
using T = BodyMeasurementType;

TEST(MeasurementEntry, UnknownTypeAndMissingKeysReadAsDefaults) {
    test::VirtualTime time;
    time.install();
    const auto e = MeasurementEntry::fromDictionary(Json::parse(R"({"type":"ankle","value":30})"));
    EXPECT_EQ(e.type, T::waist);
    EXPECT_EQ(e.measurement.value, 30);
    EXPECT_EQ(e.measurement.unit(), UnitCentimeters::instance());
    EXPECT_EQ(e.dateAdded, time.now());
    EXPECT_FALSE(e.id.isEmpty());
    EXPECT_EQ(MeasurementEntry::fromDictionary(Json::parse(R"({"value":30,"unit":"cubits"})")).measurement.unit(),
              UnitCentimeters::instance());

    const Json stored = Json::parse(
        R"({"id":"m1","type":"bodyFatPercentage","value":18.24,"unit":"%","date_added":"2024-02-03 07:00:00 "})");
    EXPECT_EQ(MeasurementEntry::fromDictionary(stored).dictionaryObject(), stored);
}

TEST(MeasurementEntry, DisplayInEachUnitSystem) {
    test::FakeRecordTexts texts;
    auto waist = MeasurementEntry::create(T::waist, UnitSystem::metric, 80);
    EXPECT_EQ(waist.measurement.unit(), UnitCentimeters::instance());
    EXPECT_DOUBLE_EQ(waist.displayValue(UnitSystem::metric), 80);
    EXPECT_NEAR(waist.displayValue(UnitSystem::imperial), 31.496, 1e-3);
    EXPECT_EQ(waist.displayString(UnitSystem::metric), QStringLiteral("80 cm"));
    EXPECT_EQ(waist.displayString(UnitSystem::imperial), QStringLiteral("31.5 in"));

    const auto fat = MeasurementEntry::create(T::bodyFatPercentage, UnitSystem::imperial, 18.24);
    EXPECT_EQ(fat.measurement.unit(), UnitPercentage::instance());
    EXPECT_EQ(fat.displayString(UnitSystem::metric), QStringLiteral("18.2%"));
    EXPECT_EQ(fat.displayString(UnitSystem::imperial), QStringLiteral("18.2%"));
    EXPECT_EQ(MeasurementEntry::create(T::neck, UnitSystem::imperial, 15).measurement.unit(), UnitInches::instance());
    EXPECT_TRUE(waist == MeasurementEntry::fromDictionary(waist.dictionaryObject()));
}

TEST(BodyMeasurementType, RegionsColoursAndNames) {
    test::FakeRecordTexts texts;
    EXPECT_EQ(BodyMeasurementTypeExtension::regionColor(T::hips), QColor(QStringLiteral("#4AD9A0")));
    EXPECT_EQ(BodyMeasurementTypeExtension::regionColor(T::calves), QColor(QStringLiteral("#9B59B6")));
    EXPECT_EQ(BodyMeasurementTypeExtension::regionColor(T::shoulders), QColor(QStringLiteral("#4A90D9")));
    EXPECT_EQ(BodyMeasurementTypeExtension::regionColor(T::bodyFatPercentage), QColor(QStringLiteral("#E67E22")));
    EXPECT_EQ(BodyMeasurementTypeExtension::translatedName(T::bodyFatPercentage), texts.text("bodyFat"));
    EXPECT_EQ(BodyMeasurementTypeExtension::fromStoredKey(QStringLiteral("Waist")), std::nullopt);
    EXPECT_EQ(PhotoPoseExtension::translatedName(PhotoPose::face), texts.text("face"));
}

TEST(BodyTrackingPreferences, ReadsOnlyKnownTypesAndNumericGoals) {
    const auto prefs = BodyTrackingPreferences::fromDictionary(
        Json::parse(R"({"tracked_measurements":["waist","ankle",3],"measurement_goals":{"waist":80,"hips":"90"}})"));
    EXPECT_EQ(prefs.trackedMeasurements, (std::vector<T>{T::waist}));
    EXPECT_EQ(prefs.measurementOrder, (std::vector<QString>{QStringLiteral("waist")}));
    EXPECT_EQ(prefs.goalForType(T::waist), 80.0);
    EXPECT_EQ(prefs.goalForType(T::hips), std::nullopt);
    EXPECT_EQ(prefs.dictionaryObject().dump(),
              R"({"tracked_measurements":["waist"],"measurement_order":["waist"],"measurement_goals":{"waist":80.0}})");
    EXPECT_TRUE(prefs == BodyTrackingPreferences({T::waist}));
}

TEST(BodyTrackingPreferences, OrderedMeasurements) {
    const BodyTrackingPreferences prefs({T::chest, T::waist, T::hips}, {},
                                        std::vector<QString>{QStringLiteral("hips"), QStringLiteral("neck"),
                                                             QStringLiteral("chest")});
    EXPECT_EQ(prefs.orderedMeasurements(), (std::vector<T>{T::hips, T::chest, T::waist}));
    const auto neckOnly = prefs.copyWith(std::vector<T>{T::neck});
    EXPECT_EQ(neckOnly.measurementOrder, prefs.measurementOrder);
    EXPECT_EQ(neckOnly.orderedMeasurements(), (std::vector<T>{T::neck}));
    EXPECT_TRUE(BodyTrackingPreferences::empty().orderedMeasurements().empty());
}

TEST(ProgressPhoto, PoseDefaultsToFrontAndMapRoundTrips) {
    EXPECT_EQ(ProgressPhoto::fromDictionary(Json::parse(R"({"id":"p"})")).pose, PhotoPose::front);
    EXPECT_EQ(ProgressPhoto::fromDictionary(Json::parse(R"({"pose":"profile"})")).pose, PhotoPose::front);
    const Json stored = Json::parse(
        R"({"id":"p1","local_path":"progress_photos/p1.jpg","pose":"side","date_taken":"2024-02-03 07:00:00 ","notes":"week 4"})");
    const auto photo = ProgressPhoto::fromDictionary(stored);
    EXPECT_EQ(photo.dictionaryObject(), stored);
    EXPECT_TRUE(photo == ProgressPhoto::fromDictionary(Json::parse(R"({"id":"p1"})")));
    EXPECT_FALSE(ProgressPhoto::create(QDateTime(), QString(), PhotoPose::back).dictionaryObject().contains("notes"));
}

}  // namespace body_tracking_records_test
