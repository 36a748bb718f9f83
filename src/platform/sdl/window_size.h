#pragma once
// The first size of the game's window: the design size where the screen has room for it with the
// window's frame and title bar, else the largest size of the same shape that fits.

namespace sh {

struct WindowSize {
    int width;
    int height;
};

// Below this the pictures and the grown-ups' tiles are too small to use.
inline constexpr WindowSize kMinimumWindow{480, 270};

// Room left on the screen's usable area for the frame and title bar the window manager adds.
inline constexpr int kFrameAllowanceX = 32;
inline constexpr int kFrameAllowanceY = 64;

inline WindowSize firstWindowSize(int designW, int designH, int usableW, int usableH) {
    const int roomW = usableW - kFrameAllowanceX, roomH = usableH - kFrameAllowanceY;
    WindowSize s{designW, designH};
    if (s.width > roomW) s = {roomW, roomW * designH / designW};
    if (s.height > roomH) s = {roomH * designW / designH, roomH};
    if (s.width < kMinimumWindow.width || s.height < kMinimumWindow.height) return kMinimumWindow;
    return s;
}

}  // namespace sh
