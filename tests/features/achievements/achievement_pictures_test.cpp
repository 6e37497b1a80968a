// Every picture the achievements screens name is in the resources and decodes.

#include "features/achievements/domain/badge_catalogue.h"
#include "domain/gamification/rank_presentation.h"
#include "features/achievements/view/xp_celebration_card_model.h"
#include "services/gamification/badge_rules.h"

#include <QImage>

#include <gtest/gtest.h>

namespace korvella::test::achievement_pictures_test {

namespace {

void expectDecodes(const QString &assetPath) {
    const QImage image(QStringLiteral(":/") + assetPath);
    EXPECT_FALSE(image.isNull()) << assetPath.toStdString();
    EXPECT_GE(image.width(), 144) << assetPath.toStdString();
    EXPECT_TRUE(image.hasAlphaChannel()) << assetPath.toStdString();
}

TEST(AchievementPicturesTest, RanksBadgesAndTheBoltAreInTheResources) {
    QStringList paths;
    for (UserRank rank : EnumTraits<UserRank>::values) paths << RankPresentation::rankPicture(rank);
    for (const auto &badge : BadgeCatalogue({}).allBadges()) paths << badge.imagePath;
    for (const auto &badge : Badges::all()) paths << badge.imagePath;
    paths << XpCelebrationCardModel::boltPicture().toString().mid(QStringLiteral("qrc:/").size());
    paths.removeDuplicates();
    ASSERT_EQ(paths.size(), 12 + 12 + 1);
    for (const QString &path : paths) expectDecodes(path);
}

}  // namespace

}  // namespace korvella::test::achievement_pictures_test
