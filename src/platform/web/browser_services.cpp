/*
 * Passes the game's requests to the device on to browser APIs through small JavaScript functions,
 * and keeps no state of its own. Opening a link is the one request that can be refused, after a
 * check of the address in C++.
 */
#include "platform/web/browser_services.h"

#include <emscripten.h>

#include <cstdio>

EM_JS(void, web_open_url, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });
EM_JS(int, web_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, web_keep_awake, (int never), { Module.sparkle.keepAwake(never != 0); });
EM_JS(void, web_language, (char* out, int size),
      { stringToUTF8(navigator.language || "", out, size); });
EM_JS(void, web_cursor, (int visible), { Module.canvas.style.cursor = visible ? "" : "none"; });

namespace sh {

bool isWebLink(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    std::string s = url.substr(0, scheme);
    for (char& c : s) c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return (s == "http" || s == "https") && url.size() > scheme + 3;
}

// The game's own pages are served beside it, so "pages/NAME.html" opens relative to the page.
bool BrowserServices::openUrl(const std::string& url) {
    // Lower-case names only, and no "..": "pages/help.html" passes, "pages/../x.html" does not.
    const bool page =
        url.starts_with("pages/") && url.ends_with(".html") &&
        url.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-/.") == std::string::npos &&
        url.find("..") == std::string::npos;
    if (!page && !isWebLink(url)) {
        std::fprintf(stderr, "a browser cannot open the link %s; it stays shut\n", url.c_str());
        return false;
    }
    // True means the address was handed to the browser, not that a tab appeared.
    web_open_url(url.c_str());
    return true;
}

Reachability BrowserServices::reachability() const {
    // navigator.onLine does not tell the kind of network, so every connection is reported as a
    // local one.
    return web_online() ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

void BrowserServices::setScreenNeverSleeps(bool never) {
    web_keep_awake(never ? 1 : 0);
}

void BrowserServices::setCursorVisible(bool visible) {
    web_cursor(visible ? 1 : 0);
}

std::string BrowserServices::systemLanguage() const {
    // A longer language tag is cut to fit, terminator included.
    char language[64] = {};
    web_language(language, sizeof language);
    return language;
}

}  // namespace sh
