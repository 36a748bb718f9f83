/*
 * Finds and opens the SDL module at most once in a process, and takes headless screenshots through
 * it. The first call of loadSdlFrontEnds does the search and keeps either the table or the reason
 * it failed; later calls, from whichever thread, only read that result. LazyScreenshots checks the
 * path first and asks for the module only when there is something to draw.
 */
#include "app/sdl_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

#include "platform/engine/screenshot_paths.h"

namespace app {

namespace fs = std::filesystem;

namespace {
constexpr const char* kModule = "sparkle-house-sdl.so";
}

const sh::SdlFrontEnds* loadSdlFrontEnds(std::string& why) {
    static std::once_flag once;
    static const sh::SdlFrontEnds* table = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        std::error_code ec;
        const fs::path program = fs::read_symlink("/proc/self/exe", ec);
        if (ec) {
            failure = "the program's own path is unknown: " + ec.message();
            return;
        }
        // Installed: LIBDIR/sparkle-house beside BINDIR; built: beside the program.
        failure = std::string(kModule) + " is not installed beside the program";
        // The first candidate that is a regular file decides: if it does not open or lacks the
        // entry, the other is not tried.
        for (const fs::path& file :
             {(program.parent_path() / SPARKLE_SDL_MODULE_FROM_BIN / kModule).lexically_normal(),
              program.parent_path() / kModule}) {
            if (!fs::is_regular_file(file, ec)) continue;
            // Never closed: the sound device may still be closing on its own thread at exit.
            void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                // dlerror clears its message as it returns it, so the one result is kept in `e`.
                const char* e = dlerror();
                failure = e ? e : file.string();
                return;
            }
            using Entry = const sh::SdlFrontEnds* (*)();
            const auto entry = reinterpret_cast<Entry>(dlsym(module, "sparkle_sdl_front_ends"));
            if (entry) table = entry();
            if (!table) failure = file.string() + " is not the game's SDL module";
            return;
        }
    });
    // A failure lasts as long as the process, even if the module appears later; on success `why`
    // is left untouched.
    if (!table) why = failure;
    return table;
}

std::string LazyScreenshots::screenshot(const std::string& path) {
    // A refused path needs no drawing.
    if (std::string why; sh::screenshotFile(folder_, path, why).empty()) return why;
    // After a failed load drawing_ stays empty, so the next screenshot returns the stored reason
    // again.
    if (!drawing_) {
        std::string why;
        const sh::SdlFrontEnds* sdl = loadSdlFrontEnds(why);
        if (!sdl) return "no drawing: " + why;
        drawing_ = sdl->headlessDrawing(engine_, folder_);
    }
    return drawing_->screenshot(path);
}

}  // namespace app
