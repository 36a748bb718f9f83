/*
 * Supplies the table through which the program creates its window, headless screenshots and
 * desktop services, each handed back as an interface so that callers need none of the SDL classes.
 */
#include "platform/sdl/front_ends.h"

#include "platform/sdl/desktop_services.h"
#include "platform/sdl/headless_drawing.h"
#include "platform/sdl/window_front_end.h"

namespace sh {

const SdlFrontEnds& sdlFrontEnds() {
    // Built on the first call and kept, so the returned reference stays valid. The lambdas must
    // capture nothing, or they would not convert to the table's plain function pointers.
    static const SdlFrontEnds table{
        .openWindow = [](Engine& engine, WindowOptions options) -> std::unique_ptr<GameWindow> {
            return std::make_unique<WindowFrontEnd>(engine, std::move(options));
        },
        .headlessDrawing = [](Engine& engine, std::string folder) -> std::unique_ptr<Screenshots> {
            return std::make_unique<HeadlessDrawing>(engine, std::move(folder));
        },
        .desktopServices = [](std::optional<Reachability> network,
                              std::filesystem::path pagesDir) -> std::shared_ptr<AppServices> {
            auto desktop = std::make_shared<DesktopServices>();
            desktop->network = network;
            desktop->pagesDir = std::move(pagesDir);
            return desktop;
        },
    };
    return table;
}

}  // namespace sh
