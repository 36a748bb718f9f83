/*
 * Answers whether the network is reachable and hands links to the system, after isWebLink has
 * passed them.
 */
#include "platform/sdl/desktop_services.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/network_state.h"

namespace sh {

Reachability DesktopServices::reachability() const {
    return network ? *network : systemReachability();
}

bool isWebLink(const std::string& url) {
    for (const char* scheme : {"https://", "http://"}) {
        const std::string s = scheme;
        if (url.size() > s.size() && url.compare(0, s.size(), s) == 0) {
            // Printable characters only: no spaces or control characters for the opener to split.
            return std::all_of(url.begin(), url.end(),
                               [](char c) { return c > ' ' && c < 0x7f; }) &&
                   url[s.size()] != '/';
        }
    }
    return false;
}

void DesktopServices::openUrl(const std::string& url) {
    if (!isWebLink(url))
        SDL_Log("link %s is not a web link; not opened", url.c_str());
    else if (SDL_OpenURL(url.c_str()) != 0)
        SDL_Log("cannot open link %s: %s", url.c_str(), SDL_GetError());
}

}  // namespace sh
