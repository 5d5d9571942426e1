// Synthesises the program's sounds into the bundle's Resources folder given as the only argument.

#include "SoundRecipes.h"
#include "WavWriter.h"
#include "platform/ResourceNames.h"

#include <filesystem>
#include <iostream>

namespace {

// Pairs an output file name with the recipe that synthesises that sound.
struct NamedSound {
    const char* fileName;
    tallimo::SoundBuffer (*make)();
};

constexpr NamedSound sounds[] = {
    {tallimo::ResourceNames::kContinueSound, tallimo::makeSoftClick},
    {tallimo::ResourceNames::kBeginSound, tallimo::makeBrightClick},
    {tallimo::ResourceNames::kCorrectSound, tallimo::makeRisingOctave},
    {tallimo::ResourceNames::kWrongSound, tallimo::makeFallingSweep},
    {tallimo::ResourceNames::kChimeSound, tallimo::makeResultsChime},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <resources folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error-code form keeps a failure here from throwing; if the folder is missing, the first
    // write fails instead.
    std::filesystem::create_directories(folder, error);

    // Each sound is made, converted and written in turn. The first failure stops the run with
    // status 1, and files written before it stay in place.
    for (const NamedSound& sound : sounds) {
        const std::filesystem::path path = folder / sound.fileName;
        if (!tallimo::writeMonoWav16(path, sound.make().toPcm16(),
                                     tallimo::SoundBuffer::sampleRate)) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
