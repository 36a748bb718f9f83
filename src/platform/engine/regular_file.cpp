/*
 * Opens the path first and judges kind and size from the open descriptor, so the answer is about
 * the very file then read, even if the path is replaced meanwhile. On failure the reason is a
 * phrase without a subject, which callers put after a file name or "it".
 */
#include "platform/engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sh {

namespace {

std::string openFailure(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:  // a file stands where a folder of the path should
            // Prefs compares this exact wording to tell a first start from a file it cannot read,
            // so the two must change together.
            return "is missing";
        case ELOOP:
            return "is a symbolic link loop";
        case EACCES:
            return "cannot be read (permission denied)";
        default:
            return std::string("cannot be opened (") + std::strerror(err) + ")";
    }
}

}  // namespace

// Takes a larger unit only where it divides evenly: 1 << 20 gives "1 MB", 1536 stays "1536 bytes".
std::string byteSize(size_t bytes) {
    if (bytes >= (size_t(1) << 20) && bytes % (size_t(1) << 20) == 0)
        return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

bool readRegularFile(const std::string& path, size_t limit, std::string& text, std::string& why) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = openFailure(errno);
        return false;
    }
    struct stat st {};
    bool ok = false;
    if (::fstat(fd, &st) != 0)
        why = std::string("cannot be read (") + std::strerror(errno) + ")";
    else if (S_ISDIR(st.st_mode))
        why = "is a folder, not a file";
    else if (!S_ISREG(st.st_mode))
        why = "is not a regular file";
    else if (uint64_t(st.st_size) > limit)
        why = "is larger than " + byteSize(limit);
    else
        ok = true;
    // Only a starting size: the loop below takes what read() gives.
    if (ok) text.reserve(size_t(st.st_size));
    // Read to its end rather than to the size it had: a file that grows meanwhile is cut at the
    // limit, not read for ever.
    char chunk[64 * 1024];
    while (ok) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("cannot be read (") + std::strerror(errno) + ")";
            ok = false;
        } else if (n == 0) {
            break;
        } else if (text.size() + size_t(n) > limit) {
            why = "is larger than " + byteSize(limit);
            ok = false;
        } else {
            text.append(chunk, size_t(n));
        }
    }
    // A read that fails midway must not leave its first chunks with the caller.
    if (!ok) text.clear();
    ::close(fd);
    return ok;
}

}  // namespace sh
