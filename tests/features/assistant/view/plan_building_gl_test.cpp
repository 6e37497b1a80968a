#include "features/assistant/view/plan_building_in_the_app.h"

#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_model.h"

// The plan-building animation over the coach page in the running app, drawn
// with the OpenGL scene graph: pictures at three moments of its run, left to
// right and right to left, for a person to look at.
namespace plan_building_gl_test {

using namespace korvella;

class PlanBuildingPictures : public test::PlanBuildingInTheApp {
protected:
    void picture(const QString &name) {
        spin(300);
        const QString file = QDir(test::screenshotDir()).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(startup->window()->grabWindow().save(file)) << file.toStdString();
    }
};

TEST_F(PlanBuildingPictures, TheRunAtThreeMomentsInBothDirections) {
    ASSERT_NO_FATAL_FAILURE(openAtBuild());
    ASSERT_TRUE(waitFor([&] { return animation() && animation()->isVisible(); }, 5000));
    QPointer<QQuickItem> view = animation();
    QPointer<OnboardingLoadingModel> model = view->property("model").value<OnboardingLoadingModel *>();
    ASSERT_TRUE(model);
    // The coach settles in the middle and the top bar leaves in their own time;
    // then the pictures step the run themselves while the plans are built.
    spin(2000);
    ASSERT_TRUE(model && view);
    view->setProperty("running", false);
    QQuickItem *page = item("assistantPage");
    ASSERT_TRUE(page);
    for (const bool rightToLeft : {false, true}) {
        QQmlProperty(page, QStringLiteral("LayoutMirroring.childrenInherit"), qmlContext(page)).write(rightToLeft);
        ASSERT_TRUE(QQmlProperty(page, QStringLiteral("LayoutMirroring.enabled"), qmlContext(page)).write(rightToLeft));
        for (const double v : {0.3, 0.6, 0.9}) {
            ASSERT_TRUE(model && view) << "the plans were built before the pictures were taken";
            model->setElapsed(v * 9000);
            picture(QStringLiteral("plan_building_%1_%2").arg(int(v * 10)).arg(rightToLeft ? "rtl" : "ltr"));
            EXPECT_NEAR(model->progress(), v, 1e-9);
        }
    }
    EXPECT_GE(model->droppedCount(), 1) << "labels have been drawn into the coach by 0.9";
}

}  // namespace plan_building_gl_test
