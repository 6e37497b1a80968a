#pragma once

// A nutrition service that holds nothing and stores nothing: for the tests
// and benchmarks of readers that follow the nutrition service but are not
// about it.

#include "services/nutrition/nutrition_service_protocol.h"

namespace korvella::test {

class EmptyNutritionService : public NutritionServiceProtocol {
public:
    void reset() override {}
    void saveAllNutritionDayLogsToDatabase() override {}
    QCoro::Task<void> deleteAllNutritionDayLogs() override { co_return; }
};

}  // namespace korvella::test
