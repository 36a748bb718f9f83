#include "platform/engine/prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/regular_file.h"

namespace sh {

namespace fs = std::filesystem;

namespace {

// A settings file is a few dozen keys; one far larger is not ours.
constexpr size_t kMaxSettingsFile = 1 << 20;

// Holds the lock beside the settings file while it lives. Where the lock cannot be made (a folder
// we cannot write) the file cannot be written either, and reading goes on without it.
class FileLock {
  public:
    FileLock(const std::string& settings, int how) {
        fd_ = ::open((settings + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) return;
        int got;
        while ((got = ::flock(fd_, how)) != 0 && errno == EINTR) {
        }
        held_ = got == 0;
    }
    bool held() const { return held_; }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
    int fd_ = -1;
    bool held_ = false;
};

// Our temporary files: "settings.json.tmp-XXXXXX" (a game of the last version used ".tmp").
std::string tempPrefix(const std::string& settings) {
    return fs::path(settings).filename().string() + ".tmp-";
}

}  // namespace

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
    pending_[key] = value;
    save();
}

void Prefs::remove(const std::string& key) {
    if (!values_.erase(key)) return;
    pending_[key] = std::nullopt;
    save();
}

Prefs::Read Prefs::readFile(std::map<std::string, int32_t>& into, std::string& why) const {
    std::string text;
    if (!readRegularFile(path_, kMaxSettingsFile, text, why))
        return why == "is missing" ? Read::Missing : Read::Unreadable;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) {
        why = "is unreadable";
        return Read::Unreadable;
    }
    std::map<std::string, int32_t> values;
    for (auto& [key, v] : doc.items()) {
        // A value beyond 32 bits would be cut to a different one.
        const bool fits = v.is_number_unsigned()
                              ? v.get<uint64_t>() <= uint64_t(INT32_MAX)
                              : v.is_number_integer() && v.get<int64_t>() >= INT32_MIN &&
                                    v.get<int64_t>() <= INT32_MAX;
        if (!fits) {
            why = "is unreadable";
            return Read::Unreadable;
        }
        values[key] = v.get<int32_t>();
    }
    into = std::move(values);
    return Read::Values;
}

void Prefs::load() {
    // Reading needs no lock: the file is only ever replaced whole. A start must not queue behind
    // the writes of a game already running either.
    removeLeftovers();
    std::string why;
    if (readFile(values_, why) != Read::Unreadable) return;
    // Only a file that stays unreadable while no game writes is set aside, never one that a
    // writer put in place meanwhile.
    const FileLock lock(path_, LOCK_EX);
    if (readFile(values_, why) != Read::Unreadable) return;
    values_.clear();
    // A folder, a pipe or a file we may not read is not ours to move aside; a damaged one is.
    if (why != "is unreadable" && !why.starts_with("is larger")) {
        log_.warn("settings file " + path_ + " " + why + "; starting with defaults");
        return;
    }
    // Keep the bad file for a person to look at; start from defaults.
    const std::string aside = path_ + ".corrupt";
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec)
        log_.warn("settings file " + path_ + " " + why + " and cannot be kept as " + aside + " (" +
                  ec.message() + "); starting with defaults");
    else
        log_.warn("settings file " + path_ + " " + why + "; kept as " + aside +
                  ", starting with defaults");
}

// A temporary file is ours while its game holds the lock; one seen when the lock is free is one a
// killed game left. Looked for without the lock, removed only when it can be had at once.
void Prefs::removeLeftovers() const {
    std::error_code ec;
    const fs::path target(path_);
    const std::string prefix = tempPrefix(path_), older = prefix.substr(0, prefix.size() - 1);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const auto leftovers = [&] {
        std::vector<fs::path> found;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.starts_with(prefix) || name == older) found.push_back(it->path());  // ".tmp"
        }
        return found;
    };
    if (leftovers().empty()) return;
    const FileLock lock(path_, LOCK_EX | LOCK_NB);
    if (!lock.held()) return;
    for (const fs::path& p : leftovers()) fs::remove(p, ec);
}

void Prefs::save() {
    if (path_.empty() || pending_.empty()) return;
    std::error_code ec;
    const fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    FileLock lock(path_, LOCK_EX);
    // What another game wrote meanwhile stays; an unreadable file gives way to what we know.
    std::map<std::string, int32_t> onDisk;
    std::string why;
    const Read read = readFile(onDisk, why);
    std::map<std::string, int32_t> merged = read == Read::Values ? onDisk : values_;
    if (read != Read::Unreadable) {
        for (const auto& [key, value] : pending_)
            if (value)
                merged[key] = *value;
            else
                merged.erase(key);
    }
    // The menu writes the same keys at each start: a file that already says it all stays as it
    // is, which spares a start the file's rewrite and its wait for the disk.
    if ((read == Read::Values && merged == onDisk) || write(merged)) {
        pending_.clear();
        values_ = std::move(merged);
    } else if (!warnedUnwritable_) {
        log_.warn("cannot write settings file " + path_ + "; settings are kept in memory");
        warnedUnwritable_ = true;
    }
}

bool Prefs::write(const std::map<std::string, int32_t>& values) const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, v] : values) doc[k] = v;
    const std::string text = doc.dump(1) + '\n';
    const fs::path target(path_);
    std::string tmp = (target.parent_path() / (tempPrefix(path_) + "XXXXXX")).string();
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    // On disk before the rename, so a power cut leaves the old file rather than an empty one.
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(tmp, target, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(tmp, ec);
    return ok;
}

}  // namespace sh
