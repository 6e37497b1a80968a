#include "features/assistant/domain/onboarding/conversational_onboarding_experiment.h"

#include "platform/cloud/embedded_remote_config.h"
#include "support/await_task.h"
#include "services/remote_values/remote_values_service.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace conversational_onboarding_experiment_test {

using namespace korvella;
using V = ConversationalOnboardingVariant;

struct SettingCase {
    const char *name;
    Json settings;
    V variant;
};
void PrintTo(const SettingCase &c, std::ostream *os) { *os << c.name; }
const SettingCase kSettings[] = {
    {"Personalized", Json{{"onboarding_variant", "personalized_v1"}}, V::personalizedV1},
    {"Control", Json{{"onboarding_variant", "control"}}, V::control},
    {"Missing", Json::object(), V::control},
    {"Empty", Json{{"onboarding_variant", ""}}, V::control},
    {"UpperCase", Json{{"onboarding_variant", "PERSONALIZED_V1"}}, V::control},
    {"ANumber", Json{{"onboarding_variant", 1}}, V::control},
    {"NotAMap", Json::array(), V::control},
};
class ExperimentSettings : public ::testing::TestWithParam<SettingCase> {};
TEST_P(ExperimentSettings, PickTheVariant) {
    const auto experiment = ConversationalOnboardingExperiment::fromSettings(GetParam().settings);
    EXPECT_EQ(experiment.variant, GetParam().variant);
    EXPECT_EQ(experiment.analyticsParameters(),
              (Json{{"onboarding_variant", variantValue(GetParam().variant).toStdString()}}));
}
INSTANTIATE_TEST_SUITE_P(Table, ExperimentSettings, ::testing::ValuesIn(kSettings),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ConversationalOnboardingVariant, TextForms) {
    EXPECT_EQ(describe(V::personalizedV1), QStringLiteral("ConversationalOnboardingVariant.personalizedV1"));
    EXPECT_EQ(variantValue(V::personalizedV1), QStringLiteral("personalized_v1"));
    EXPECT_EQ(ConversationalOnboardingExperiment::resolve(nullptr).variant, V::control);
}

// The setting as the remote values hold it: a published cloud value, or none
// (no default is installed, so the onboarding runs control).
TEST(ConversationalOnboardingExperimentResolution, ReadsTheRemoteValue) {
    for (const bool published : {false, true}) {
        SCOPED_TRACE(published);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        EmbeddedRemoteConfig config(dir.filePath(QStringLiteral("remote.sqlite")));
        if (published) config.publish("onboarding_variant", "personalized_v1");
        RemoteValuesService remote(config);
        korvella::test::awaitTask(remote.ready());
        EXPECT_EQ(ConversationalOnboardingExperiment::resolve(&remote).variant,
                  published ? V::personalizedV1 : V::control);
        EXPECT_TRUE(remote.rawValue(QStringLiteral("no_such_setting")).is_null());
    }
}

}  // namespace conversational_onboarding_experiment_test
