#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tallimo {

// Writes a mono 16-bit PCM WAV file. Returns false when the file cannot be written.
bool writeMonoWav16(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                    int sampleRate);

} // namespace tallimo
