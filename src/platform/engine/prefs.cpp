/*
 * Reads integer settings from a JSON file at construction, serves them from a map and writes the
 * whole map back when it changes. Trouble with the file reaches the log, not the caller: a failed
 * load leaves the map empty, and a failed save leaves the values in memory.
 */
#include "platform/engine/prefs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engine/log.h"

namespace sh {

namespace fs = std::filesystem;

Prefs::Prefs(Log& log, std::string path) : log_(log), path_(std::move(path)) {
    if (!path_.empty()) load();
}

std::string Prefs::defaultPath() {
    fs::path base;
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
    // /data/sparkle-house/settings.json.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        base = fs::temp_directory_path();
    return (base / "sparkle-house" / "settings.json").string();
}

int32_t Prefs::get(const std::string& key, int32_t fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Prefs::set(const std::string& key, int32_t value) {
    values_[key] = value;
    save();
}

void Prefs::remove(const std::string& key) {
    if (values_.erase(key)) save();
}

void Prefs::load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    // A folder opens as a stream but throws on reading; it is not ours to move aside either.
    if (!fs::is_regular_file(path_, ec)) {
        log_.warn("settings file " + path_ + " is not a file; starting with defaults");
        return;
    }
    std::ifstream in(path_, std::ios::binary);
    // With exceptions off, malformed text yields a discarded value, which is_object() below turns
    // down.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    bool ok = in.good() || in.eof();
    ok = ok && doc.is_object();
    if (ok) {
        // Loading is all or nothing: {"a": 1, "b": 3000000000} stores a, fails on b, and the
        // clear() below drops a again.
        for (auto& [key, v] : doc.items()) {
            // A value beyond 32 bits would be cut to a different one.
            const bool fits = v.is_number_unsigned()
                                  ? v.get<uint64_t>() <= uint64_t(INT32_MAX)
                                  : v.is_number_integer() && v.get<int64_t>() >= INT32_MIN &&
                                        v.get<int64_t>() <= INT32_MAX;
            // Strings, booleans and fractions such as 1.5 end up here too, since they are not
            // integers.
            if (!fits) {
                ok = false;
                break;
            }
            values_[key] = v.get<int32_t>();
        }
    }
    if (ok) return;
    values_.clear();
    // Keep the bad file for a person to look at; start from defaults.
    const std::string aside = path_ + ".corrupt";
    fs::rename(path_, aside, ec);
    if (ec)
        log_.warn("settings file " + path_ + " is unreadable and cannot be kept as " + aside +
                  " (" + ec.message() + "); starting with defaults");
    else
        log_.warn("settings file " + path_ + " is unreadable; kept as " + aside +
                  ", starting with defaults");
}

void Prefs::save() {
    if (path_.empty()) return;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, v] : values_) doc[k] = v;
    std::error_code ec;
    const fs::path target(path_);
    // An error here is not looked at; if the folder is missing, opening the temporary file fails
    // and is handled below.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string tmp = path_ + ".tmp";
    bool ok = false;
    {
        // The inner block closes the stream before the rename. Flushing first lets a write error,
        // such as a full disk, show in the stream's state.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (out) {
            out << doc.dump(1) << '\n';
            out.flush();
            ok = bool(out);
        }
    }
    if (ok) {
        fs::rename(tmp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        // Drops a half-written temporary file. The flag limits the warning to one per store, as
        // every later set() would repeat it.
        fs::remove(tmp, ec);
        if (!warnedUnwritable_) {
            log_.warn("cannot write settings file " + path_ + "; settings are kept in memory");
            warnedUnwritable_ = true;
        }
    }
}

}  // namespace sh
