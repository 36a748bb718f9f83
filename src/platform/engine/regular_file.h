#pragma once
// Reading a whole file the game was pointed at. It is opened without waiting, so a FIFO or a
// device in its place is reported instead of blocking the game for ever, and it must be a regular
// file no larger than the reader allows: a huge file is refused before anything is read.

#include <cstddef>
#include <string>

namespace sh {

// Reads `path` into `text`; false with the reason in `why` ("is not a regular file", "is larger
// than 16 MB", "a symbolic link loop", ...) when it cannot or must not be read.
bool readRegularFile(const std::string& path, size_t limit, std::string& text, std::string& why);

// "16 MB", "512 KB" or "300 bytes": a limit as a message gives it.
std::string byteSize(size_t bytes);

}  // namespace sh
