/*
 * Moves the avatar, runs frames and compares where the active camera's object ends up. Settings go
 * straight to the shared CameraMgr, and the tests read their effect through PlaceWithAvatarAt,
 * after the avatar has moved and frames have run.
 */
#include "Script/framework/camera/CameraMgr.h"

#include "Tests/support/BattleTest.h"

namespace VOzizevode {
namespace {

class FieldCamera : public Testing::BattleTest {
protected:
    FieldCamera() { cameras.SetActiveCamera(eCameraType::GAME, &AddAvatar()); }

    Vec3 Place() const { return cameras.GetActiveCamera()->GetCameraObj()->Position(); }
    Vec3 PlaceWithAvatarAt(float x, float z) {
        Avatar().SetPosition({x, 0, z});
        host.RunFrames();
        return Place();
    }

    CameraMgr& cameras = CameraMgr::Instance();
};

TEST_F(FieldCamera, FollowsSidewaysWithinItsBandAndInDepthWithoutLimit) {
    EXPECT_EQ(PlaceWithAvatarAt(4, 2), Vec3(0, 0, 2));

    // The band runs from x to x + width, here -1 to 2: -4 is held at -1, 4 at 2, and 1.5 passes
    // through.
    cameras.ChangeCameraArea({.x = -1, .width = 3});
    EXPECT_EQ(PlaceWithAvatarAt(-4, -11), Vec3(-1, 0, -11));
    EXPECT_EQ(PlaceWithAvatarAt(1.5F, 0), Vec3(1.5F, 0, 0));
    EXPECT_EQ(PlaceWithAvatarAt(4, 11), Vec3(2, 0, 11));
}

TEST_F(FieldCamera, StaysWhereItIsPutUntilItIsLetGo) {
    cameras.SetStayCamera(eCameraType::GAME, true);
    // The height of 99 is not taken over; y is still expected to be 0.
    cameras.SetCameraPosition(eCameraType::GAME, {3, 99, 7});
    EXPECT_EQ(PlaceWithAvatarAt(0, 1), Vec3(3, 0, 7));

    cameras.SetStayCamera(eCameraType::LOBBY, false);
    EXPECT_TRUE(log.TakeError("CameraMgr - SetStayCamera fail"));
    EXPECT_EQ(PlaceWithAvatarAt(0, 1), Vec3(3, 0, 7));

    cameras.SetStayCamera(eCameraType::GAME, false);
    EXPECT_EQ(PlaceWithAvatarAt(0, 1), Vec3(0, 0, 1));
}

}  // namespace
}  // namespace VOzizevode
