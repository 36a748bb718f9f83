#pragma once
// Where a screenshot asked for by a script may be written: a relative path of plain parts ending
// in ".png", under the folder given with --screenshots. Without that folder nothing is written (a
// play run from any folder leaves no pictures there); a script cannot write outside the folder or
// over files of other kinds.

#include <string>

namespace sh {

// The file to write for `requested`; "" with `why` set when the path is refused.
std::string screenshotFile(const std::string& folder, const std::string& requested,
                           std::string& why);

}  // namespace sh
