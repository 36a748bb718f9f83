/*
 * Both logging paths append to the window, add to its byte total and trim at once, so the limits
 * hold between calls. Only write() goes on to count faults and reach the outputs, flushing the
 * file after each line.
 */
#include "platform/engine/log.h"

#include <algorithm>

namespace sh {

thread_local Log* Log::current_ = nullptr;

Log::Log() = default;

Log::~Log() {
    // Another log may have been made current since; its pointer must stay.
    if (current_ == this) current_ = nullptr;
    if (file_) std::fclose(file_);
}

namespace {

const char* prefixOf(LogLevel level) {
    return level == LogLevel::Error ? "ERROR " : level == LogLevel::Warning ? "WARNING " : "";
}

void put(std::FILE* to, LogLevel level, std::string_view text) {
    // The explicit length is needed because a string_view need not end in a null.
    std::fprintf(to, "%s%.*s\n", prefixOf(level), int(text.size()), text.data());
}

}  // namespace

bool Log::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    // Replays only what the window still holds; lines already dropped don't reach the file.
    for (const LogLine& l : lines_) put(file_, l.level, l.text);
    std::fflush(file_);
    return true;
}

void Log::setWindow(size_t lines, size_t bytes) {
    maxLines_ = std::max<size_t>(lines, 1);
    maxBytes_ = bytes;
    trim();
}

void Log::write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    bytes_ += text.size();
    trim();
    if (level == LogLevel::Error) ++errors_;
    if (level == LogLevel::Warning) ++warnings_;
    if (echo_ && (level != LogLevel::Plain || !echoFaultsOnly_)) put(stderr, level, text);
    if (file_) {
        put(file_, level, text);
        std::fflush(file_);
    }
}

void Log::frameLine(std::string_view text) {
    lines_.push_back({LogLevel::Plain, std::string(text)});
    bytes_ += text.size();
    trim();
}

void Log::trim() {
    // With a 10-byte limit, lines of 6 and 7 bytes total 13, so the first goes and 7 remain. A
    // lone 50-byte line stays.
    while (lines_.size() > 1 && (lines_.size() > maxLines_ || bytes_ > maxBytes_)) {
        bytes_ -= lines_.front().text.size();
        lines_.pop_front();
        ++dropped_;
    }
}

bool Log::contains(std::string_view text, size_t from) const {
    for (size_t i = from; i < lines_.size(); ++i)
        if (lines_[i].text == text) return true;
    return false;
}

size_t Log::count(std::string_view text) const {
    return size_t(std::count_if(lines_.begin(), lines_.end(),
                                [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace sh
