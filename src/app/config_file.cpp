/*
 * Lays the settings files over an Options value that the caller passes in. readConfigFile loads
 * the whole text, then works line by line: the comment is cut off, key and setting are split, and
 * the key picks the field to write. A line it cannot use changes no option and adds a message to
 * the returned list, so one bad line does not cost the rest. Fields that no line names keep what
 * they held, which is what lets a second file be read over the first.
 */
#include "app/config_file.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/engine/regular_file.h"
#include "platform/engine/short_text.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The \r is here for files with Windows line ends, since getline takes away only the \n.
std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    // For a string of nothing but blanks b is npos, and substr would throw on it.
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Yes, TRUE and On are all yes: parents write what they are used to.
std::optional<bool> yesOrNo(std::string v) {
    // The cast matters: tolower is undefined for a negative char, which a byte of UTF-8 text can
    // be.
    for (char& c : v) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* yes : {"yes", "true", "on", "1"})
        if (v == yes) return true;
    for (const char* no : {"no", "false", "off", "0"})
        if (v == no) return false;
    // Neither yes nor no, so the caller can tell a misspelt setting from a no.
    return std::nullopt;
}

// "no" or a number of seconds from 0 (off) to 5.
std::optional<int32_t> switchSeconds(const std::string& v) {
    // A yes falls through: "1" is then read as one second, while "yes" names no number and is
    // refused below.
    if (const auto on = yesOrNo(v); on && !*on) return 0;
    // Exactly one digit, so "10" and "05" are both refused.
    if (v.size() == 1 && v[0] >= '0' && v[0] - '0' <= game::kMaxSwitchSeconds) return v[0] - '0';
    return std::nullopt;
}

constexpr const char* kKeys = "fullscreen, noquit, nosound, taps, gentle, calm, switch, ads";
// A parents' file is a few lines; one of megabytes is not one, and a file of junk lines gives a
// screenful of faults, not one for each line.
constexpr size_t kMaxConfigFile = 1 << 20;
constexpr size_t kMaxConfigFaults = 10;

// 9,999,990
std::string groupedThousands(size_t n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before
        // the 2 and one before the 5. Testing i keeps 123 from starting with a comma.
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string systemConfigPath() {
    return std::string(SPARKLE_SYSCONFDIR) + "/sparkle-house/sparkle-house.conf";
}

std::string userConfigPath() {
    fs::path base;
    // A variable that is set but empty counts as unset.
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
    // userConfigPath gives "" when there is no folder to look in; that is no fault.
    if (path.empty()) return faults;
    std::string text, why;
    // The comparison depends on the exact words readRegularFile puts in `why`; if they change, a
    // missing file becomes a fault.
    if (!sh::readRegularFile(path, kMaxConfigFile, text, why))
        return why == "is missing" ? faults
                                   : std::vector<std::string>{path + ": " + why + "; left out"};
    // Some editors begin a file with a byte-order mark; it is not part of the first key.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    size_t more = 0;  // faults past the ones kept
    const auto fault = [&](std::string line) {
        if (faults.size() < kMaxConfigFaults)
            faults.push_back(std::move(line));
        else
            ++more;
    };
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = path + ":" + std::to_string(number) + ": ";
        // Without a '#', find gives npos and substr keeps the whole line. A '#' inside a setting
        // starts a comment too.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        // The first '=' splits the line; later ones stay in the setting.
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            fault(where + "expected key = value");
            continue;
        }
        const std::string key = trimmed(line.substr(0, eq));
        const std::string setting = trimmed(line.substr(eq + 1));
        // Handled ahead of the yes-or-no keys because a setting such as 3 is neither.
        if (key == "switch") {
            if (const auto seconds = switchSeconds(setting))
                o.playModes.switchSeconds = *seconds;
            else
                fault(where + "switch is no or 1 to 5 seconds");
            continue;
        }
        const std::optional<bool> value = yesOrNo(setting);
        // At most one of the two is set: `mode` for options that can also be unset, `flag` for a
        // plain bool. Both stay null for nosound, which is stored inverted in o.sound. A new key
        // needs a branch here and a place in kKeys.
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
            fault(where + "unknown key '" + sh::shortText(key) + "' (" + kKeys + ")");
            continue;
        }
        if (!value) {
            fault(where + key + (key == "ads" ? " is on or off" : " is yes or no"));
            continue;
        }
        if (mode)
            *mode = *value;
        else if (flag)
            *flag = *value;
        else
            o.sound = !*value;
    }
    // With 12 bad lines the list holds ten messages and then "and 2 more".
    if (more) faults.push_back(path + ": and " + groupedThousands(more) + " more");
    return faults;
}

}  // namespace app
