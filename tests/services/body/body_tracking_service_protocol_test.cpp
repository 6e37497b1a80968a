#include "features/assistant/domain/gemini/coach_prompt_fakes.h"

#include <gtest/gtest.h>

namespace body_tracking_service_protocol_test {

using namespace korvella;
using namespace korvella::test;

const QDateTime kDay(QDate(2024, 4, 2), QTime(9, 0), Qt::UTC);

TEST(BodyTrackingReads, EntriesOfATypeNewestFirstAndPhotosInTheServicesOrder) {
    HeldBody body;
    body.measure(BodyMeasurementType::waist, 70, kDay.addDays(-10));
    body.measure(BodyMeasurementType::chest, 90, kDay);
    body.measure(BodyMeasurementType::waist, 72, kDay);
    body.measure(BodyMeasurementType::waist, 71, kDay.addDays(-5));
    std::vector<double> waist;
    for (const MeasurementEntry &e : body.entriesForType(BodyMeasurementType::waist)) {
        waist.push_back(e.displayValue(UnitSystem::metric));
    }
    EXPECT_EQ(waist, (std::vector<double>{72, 71, 70}));
    EXPECT_TRUE(body.entriesForType(BodyMeasurementType::neck).empty());

    EXPECT_FALSE(body.latestPhoto());
    body.photo(PhotoPose::side, kDay);
    body.photo(PhotoPose::front, kDay.addDays(-1));
    body.photo(PhotoPose::side, kDay.addDays(-2));
    EXPECT_EQ(body.latestPhoto()->dateTaken, kDay);
    const auto sides = body.photosForPose(PhotoPose::side);
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_EQ(sides[1].dateTaken, kDay.addDays(-2));
}

}  // namespace body_tracking_service_protocol_test
