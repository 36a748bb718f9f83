#pragma once
// The persistent settings store: integer values under string keys, kept in one JSON file.
// Every change is written at once through a temporary file and a rename, so a crash mid-write
// leaves either the old file or the new one.

#include <cstdint>
#include <map>
#include <string>

namespace sh {

class Log;

class Prefs {
  public:
    // An empty path keeps values in memory only (tests, the scene checker).
    Prefs(Log& log, std::string path);

    bool has(const std::string& key) const { return values_.contains(key); }
    int32_t get(const std::string& key, int32_t fallback = 0) const;
    void set(const std::string& key, int32_t value);
    // Forgets `key`; the file is written only when it held the key.
    void remove(const std::string& key);
    const std::string& path() const { return path_; }

    // The user's data folder: $XDG_DATA_HOME or ~/.local/share, then "sparkle-house".
    static std::string defaultPath();

  private:
    void load();
    void save();

    Log& log_;
    std::string path_;
    std::map<std::string, int32_t> values_;
    bool warnedUnwritable_ = false;
};

}  // namespace sh
