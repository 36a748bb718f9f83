#include "platform/sdl/desktop_services.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/engine/percent_encode.h"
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

bool isGamePage(const std::string& url) {
    static const std::string kFolder = "pages/", kEnd = ".html";
    // The folder and ending take 11 characters, so "pages/.html" is refused for having no name
    // between them.
    if (url.size() <= kFolder.size() + kEnd.size() || !url.starts_with(kFolder) ||
        !url.ends_with(kEnd))
        return false;
    // With neither "/" nor "." allowed in the name, "pages/../x.html" cannot climb out of the
    // pages folder.
    return std::all_of(
        url.begin() + long(kFolder.size()), url.end() - long(kEnd.size()),
        [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

std::string fileUrl(const std::filesystem::path& path) {
    return "file://" + percentEncode(path.string(), "/");
}

namespace {

// SDL hands links to xdg-open and cannot tell when it is missing: look for it first.
bool openerInstalled() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/xdg-open").c_str(), X_OK) == 0) return true;
    return false;
}

}  // namespace

bool DesktopServices::openUrl(const std::string& url) {
    std::string target = url;
    if (isGamePage(url)) {
        std::error_code ec;
        const std::filesystem::path page =
            std::filesystem::absolute(pagesDir / url.substr(6), ec).lexically_normal();
        if (ec || !std::filesystem::is_regular_file(page, ec)) {
            SDL_Log("the page %s is not installed; not opened", page.c_str());
            return false;
        }
        target = fileUrl(page);
    } else if (!isWebLink(url)) {
        SDL_Log("link %s is not a web link; not opened", url.c_str());
        return false;
    }
    if (!openerInstalled()) {
        SDL_Log("no browser opener (xdg-open) is installed; %s not opened", target.c_str());
        return false;
    }
    if (SDL_OpenURL(target.c_str()) != 0) {
        SDL_Log("cannot open link %s: %s", target.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace sh
