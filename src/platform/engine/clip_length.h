#pragma once
// The playing time of a sound file, read from its header, with no sound library: headless runs
// need it to know when a clip has finished.

#include <string>
#include <vector>

namespace sh {

// Seconds of a WAV (PCM RIFF) or OGG Vorbis file; a negative value when the file cannot be read.
double clipLengthSeconds(const std::string& path);
// The same, for a file's bytes already in memory.
double clipLengthSeconds(const std::vector<unsigned char>& bytes);

}  // namespace sh
