#pragma once
// The engine log: plain progress lines, warnings and errors, to standard error, an optional
// file, and an in-memory list that tests and scripts read. A warning is a fault the game got
// round (a corrupt settings file); it does not fail a run as an error does.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace sh {

enum class LogLevel { Plain, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void print(std::string_view text) { write(LogLevel::Plain, text); }
    void warn(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    // Returns false when the file cannot be opened; logging goes on without it. The lines
    // logged before it opened go there first (the settings are read before the file opens).
    bool openFile(const std::string& path);
    void setEcho(bool toStderr) { echo_ = toStderr; }

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text, size_t from = 0) const;
    size_t count(std::string_view text) const;
    size_t errorCount() const { return errors_; }
    size_t warningCount() const { return warnings_; }

    // The log of the engine that runs on this thread, for faults met through handles that were
    // never set and so know no engine.
    static Log* current() { return current_; }
    static void setCurrent(Log* log) { current_ = log; }

  private:
    std::vector<LogLine> lines_;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
    size_t errors_ = 0;
    size_t warnings_ = 0;
    static thread_local Log* current_;
};

}  // namespace sh
