#include "platform/engine/log.h"

#include <algorithm>

namespace sh {

thread_local Log* Log::current_ = nullptr;

Log::Log() = default;

Log::~Log() {
    if (current_ == this) current_ = nullptr;
    if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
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
    const char* prefix = level == LogLevel::Error ? "ERROR " : "";
    if (level == LogLevel::Error) ++errors_;
    if (echo_) std::fprintf(stderr, "%s%.*s\n", prefix, int(text.size()), text.data());
    if (file_) {
        std::fprintf(file_, "%s%.*s\n", prefix, int(text.size()), text.data());
        std::fflush(file_);
    }
}

void Log::trim() {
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
