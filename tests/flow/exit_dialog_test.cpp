/*
 * Tests the quit dialog by where it stands: parked at x 20 while closed, at the origin while open.
 * Key presses and taps go through the engine's input. The order of scenes matters, because the
 * menu sets a flag that lets the back key work in the scenes loaded after it.
 */
#include "flow/exit_dialog.h"

#include "flow_fixture.h"

namespace game::test {
namespace {

using ExitDialogTest = FlowFixture;

TEST_F(ExitDialogTest, BackKeyDoesNothingBeforeTheMenuHasAllowedIt) {
    start("Selection");
    pressBack();
    run(0.5);
    EXPECT_NEAR(engine.find("exitDialog").position().x, 20, 1e-4);
    EXPECT_TRUE(engine.find("room1").activeSelf());
}

TEST_F(ExitDialogTest, AfterTheMenuTheBackKeyOpensItInALaterSceneOncePerPressUntilNo) {
    start("MainMenu");
    start("Selection");
    sh::ObjectRef dialog = engine.find("exitDialog");
    sh::ObjectRef room3 = engine.find("room3");
    // Hidden before the dialog opens, to show that No switches on the whole list and does not
    // restore what was visible before.
    room3.setActive(false);

    pressBack();
    run(0.3);
    EXPECT_NEAR(dialog.position().x, 0, 1e-4);
    EXPECT_NEAR(dialog.position().y, 0, 1e-4);
    for (int r = 1; r <= 4; ++r) EXPECT_FALSE(engine.find("room" + std::to_string(r)).activeSelf());

    pressBack();  // not a toggle
    run(0.3);
    EXPECT_NEAR(dialog.position().x, 0, 1e-4);

    tap(engine.find("no"));
    EXPECT_NEAR(dialog.position().x, 20, 1e-4);
    EXPECT_TRUE(room3.activeSelf()) << "also a button that was hidden before";
    for (int r = 1; r <= 4; ++r) EXPECT_TRUE(engine.find("room" + std::to_string(r)).activeSelf());

    run(1);  // a key held down went down once: nothing opens it again
    EXPECT_NEAR(dialog.position().x, 20, 1e-4);
    EXPECT_FALSE(device.quitRequested);
}

TEST_F(ExitDialogTest, WithNoquitTheBackKeyNeverOpensItEvenWhenTheMenuAllowsIt) {
    ExitDialog::noquit(engine) = true;
    start("MainMenu");
    start("Selection");
    // The menu's permission is confirmed first, so that the refusal below can only come from
    // noquit.
    ASSERT_TRUE(ExitDialog::exitcheck(engine));
    pressBack();
    run(0.5);
    EXPECT_NEAR(engine.find("exitDialog").position().x, 20, 1e-4);
    EXPECT_TRUE(engine.find("room1").activeSelf());
    EXPECT_FALSE(device.quitRequested);
}

TEST_F(ExitDialogTest, YesQuitsTheApp) {
    start("MainMenu");
    pressBack();
    // The yes button is a child of the dialog and travels with it, so the tap has to wait until
    // the dialog has arrived.
    run(0.4);
    tap(engine.find("yes"));
    EXPECT_TRUE(device.quitRequested);
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace game::test
