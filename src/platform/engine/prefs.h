#pragma once
// The persistent settings store: integer values under string keys, kept in one JSON file.
// Two games of one user may share the file (a double start from the desktop menu): every change is
// written at once, under a lock beside the file, by reading what is on disk, putting in the keys
// this game changed since its last write and writing the result through a temporary file of its
// own and a rename. So no game undoes another's keys, and a reader sees the old file or the new
// one, never an empty or half one, even when a game is killed mid-write.

#include <cstdint>
#include <map>
#include <optional>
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
    enum class Read { Missing, Values, Unreadable };
    // Reads the file as it is on disk into `into`; `why` says what is wrong with an unreadable one.
    Read readFile(std::map<std::string, int32_t>& into, std::string& why) const;
    void load();
    void removeLeftovers() const;
    void save();
    // Writes `values` as the file, through a temporary file of this game's own.
    bool write(const std::map<std::string, int32_t>& values) const;

    Log& log_;
    std::string path_;
    std::map<std::string, int32_t> values_;
    // What this game set (a value) or removed (none) and has not written yet.
    std::map<std::string, std::optional<int32_t>> pending_;
    bool warnedUnwritable_ = false;
};

}  // namespace sh
