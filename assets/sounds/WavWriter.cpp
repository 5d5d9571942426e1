/*
 * Writes a WAV file as a RIFF header, a 16-byte fmt chunk for mono 16-bit PCM, then the data
 * chunk. Every number is stored little-endian, byte by byte, so the output doesn't depend on the
 * machine's byte order.
 */
#include "WavWriter.h"

#include <fstream>
#include <string_view>

namespace tallimo {
namespace {

// WAV is little-endian whatever the machine is.
void putLe(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void putTag(std::ofstream& out, std::string_view tag)
{
    // Writes exactly 4 bytes; every tag passed here has 4 characters.
    out.write(tag.data(), 4);
}

} // namespace

bool writeMonoWav16(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                    int sampleRate)
{
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bitsPerSample = 16;
    constexpr std::uint32_t blockAlign = channels * bitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * blockAlign);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;

    putTag(out, "RIFF");
    // The RIFF size counts everything after these 8 bytes: the WAVE tag, the fmt chunk (8 + 16)
    // and the data chunk. For 22050 samples this is 4 + 24 + 8 + 44100 = 44136.
    putLe(out, 4 + (8 + 16) + (8 + dataBytes), 4);
    putTag(out, "WAVE");

    putTag(out, "fmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, channels, 2);
    putLe(out, static_cast<std::uint32_t>(sampleRate), 4);
    putLe(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    putLe(out, blockAlign, 2);
    putLe(out, bitsPerSample, 2);

    putTag(out, "data");
    putLe(out, dataBytes, 4);
    for (std::int16_t sample : samples)
        putLe(out, static_cast<std::uint16_t>(sample), 2);

    out.close();
    // Closing flushes the stream; a failure in any write or in the flush leaves it failed, and the
    // function returns false.
    return static_cast<bool>(out);
}

} // namespace tallimo
