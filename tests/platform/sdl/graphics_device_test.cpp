/*
 * Fills scratch folders with names found in Linux's DRM device folder and checks which of them
 * make hasGraphicsDevice say yes.
 */
#include "platform/sdl/graphics_device.h"

#include <gtest/gtest.h>

#include <fstream>

#include "scratch_dir.h"

namespace {

TEST(GraphicsDevice, ACardOrARenderNodeIsADeviceAnythingElseIsNot) {
    struct Case {
        const char* name;
        std::vector<const char*> entries;
        bool expected;
    };
    const Case cases[] = {
        {"empty folder", {}, false},
        {"a render node", {"renderD128"}, true},
        {"a card without render nodes", {"card0"}, true},
        {"only the by-path folder", {"by-path"}, false},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        // Ordinary one-byte files take the place of device nodes, and by-path is a file here too,
        // so the cases differ by name alone.
        for (const char* entry : c.entries) std::ofstream(dir / entry).put('x');
        EXPECT_EQ(sh::hasGraphicsDevice(dir.path()), c.expected) << c.name;
    }
    ScratchDir dir;
    EXPECT_FALSE(sh::hasGraphicsDevice(dir.path() / "missing")) << "no DRM folder at all";
}

}  // namespace
