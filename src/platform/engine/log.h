#pragma once
// The engine log: plain progress lines, warnings and errors, to standard error, an optional
// file, and a window of the latest lines in memory, which tests and scripts read. A warning is a
// fault the game got round (a corrupt settings file); it does not fail a run as an error does.
// The file and standard error get every line but the per-frame ones; the window forgets its
// oldest lines past kWindowLines lines or kWindowBytes of text, so a long run keeps a steady size
// (one scrolling background logs every frame).

#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

namespace sh {

enum class LogLevel { Plain, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static constexpr size_t kWindowLines = 20000;
    static constexpr size_t kWindowBytes = 4 << 20;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void print(std::string_view text) { write(LogLevel::Plain, text); }
    void warn(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);
    // A plain line a component logs every frame: kept in the window, where scripts and tests
    // read it, but not written to standard error or the file, which it would fill (3 MB an hour).
    void frameLine(std::string_view text);

    // Returns false when the file cannot be opened; logging goes on without it. The lines
    // logged before it opened go there first (the settings are read before the file opens).
    bool openFile(const std::string& path);
    void setEcho(bool toStderr) { echo_ = toStderr; }
    // Echoes warnings and errors only: a player's terminal stays quiet (--verbose echoes all).
    void setEchoFaultsOnly(bool faultsOnly) { echoFaultsOnly_ = faultsOnly; }
    // Smaller windows for tests; a window keeps at least one line.
    void setWindow(size_t lines, size_t bytes);

    // The window: lines()[i] is line number dropped() + i of the run, counted from 0.
    const std::deque<LogLine>& lines() const { return lines_; }
    size_t dropped() const { return dropped_; }
    size_t written() const { return dropped_ + lines_.size(); }
    // Whether a line of the window from window index `from` on is exactly `text`.
    bool contains(std::string_view text, size_t from = 0) const;
    size_t count(std::string_view text) const;
    size_t errorCount() const { return errors_; }
    size_t warningCount() const { return warnings_; }

    // The log of the engine that runs on this thread, for faults met through handles that were
    // never set and so know no engine.
    static Log* current() { return current_; }
    static void setCurrent(Log* log) { current_ = log; }

  private:
    void trim();

    std::deque<LogLine> lines_;
    size_t bytes_ = 0;  // text held by the window
    size_t dropped_ = 0;
    size_t maxLines_ = kWindowLines;
    size_t maxBytes_ = kWindowBytes;
    std::FILE* file_ = nullptr;
    bool echo_ = true;
    bool echoFaultsOnly_ = false;
    size_t errors_ = 0;
    size_t warnings_ = 0;
    static thread_local Log* current_;
};

}  // namespace sh
