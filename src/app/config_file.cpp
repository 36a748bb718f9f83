#include "app/config_file.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Yes, TRUE and On are all yes: parents write what they are used to.
std::optional<bool> yesOrNo(std::string v) {
    for (char& c : v) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* yes : {"yes", "true", "on", "1"})
        if (v == yes) return true;
    for (const char* no : {"no", "false", "off", "0"})
        if (v == no) return false;
    return std::nullopt;
}

// "no" or a number of seconds from 0 (off) to 5.
std::optional<int32_t> switchSeconds(const std::string& v) {
    if (const auto on = yesOrNo(v); on && !*on) return 0;
    if (v.size() == 1 && v[0] >= '0' && v[0] - '0' <= game::kMaxSwitchSeconds) return v[0] - '0';
    return std::nullopt;
}

constexpr const char* kKeys = "fullscreen, noquit, nosound, taps, gentle, calm, switch, ads";

}  // namespace

std::string systemConfigPath() {
    return std::string(SPARKLE_SYSCONFDIR) + "/sparkle-house/sparkle-house.conf";
}

std::string userConfigPath() {
    fs::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".config";
    else
        return "";
    return (base / "sparkle-house" / "sparkle-house.conf").string();
}

std::vector<std::string> readConfigFile(const std::string& path, Options& o) {
    std::vector<std::string> faults;
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec)) return faults;
    if (!fs::is_regular_file(path, ec)) return {path + ": not a file; left out"};
    std::ifstream in(path);
    if (!in) return {path + ": cannot be read; left out"};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = path + ":" + std::to_string(number) + ": ";
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            faults.push_back(where + "expected key = value");
            continue;
        }
        const std::string key = trimmed(line.substr(0, eq));
        const std::string text = trimmed(line.substr(eq + 1));
        if (key == "switch") {
            if (const auto seconds = switchSeconds(text))
                o.playModes.switchSeconds = *seconds;
            else
                faults.push_back(where + "switch is no or 1 to 5 seconds");
            continue;
        }
        const std::optional<bool> value = yesOrNo(text);
        bool* flag = nullptr;
        std::optional<bool>* mode = nullptr;
        if (key == "fullscreen")
            mode = &o.fullscreen;
        else if (key == "noquit")
            flag = &o.noquit;
        else if (key == "taps")
            mode = &o.playModes.taps;
        else if (key == "gentle")
            mode = &o.playModes.gentle;
        else if (key == "calm")
            mode = &o.playModes.calm;
        else if (key == "ads")
            mode = &o.ads;
        else if (key != "nosound") {
            faults.push_back(where + "unknown key '" + key + "' (" + kKeys + ")");
            continue;
        }
        if (!value) {
            faults.push_back(where + key + (key == "ads" ? " is on or off" : " is yes or no"));
            continue;
        }
        if (mode)
            *mode = *value;
        else if (flag)
            *flag = *value;
        else
            o.sound = !*value;
    }
    return faults;
}

}  // namespace app
