#pragma once

#include <cstdint>
#include <vector>

namespace tallimo {

// A mono sound being mixed, in floating point at full scale 1.0.
class SoundBuffer {
public:
    static constexpr int sampleRate = 44100;

    explicit SoundBuffer(double seconds);

    // A sine partial that rises over attack seconds and then dies away exponentially
    // (decay: per second, in nepers), ending at start + duration.
    void addPartial(double start, double duration, double frequency, double amplitude,
                    double attack, double decay);

    // A glide from one pitch to another on an exponential path, with a second harmonic of
    // relative strength brightness, raised-cosine edges of edge seconds, dying away by decay.
    void addGlide(double start, double duration, double fromHz, double toHz, double amplitude,
                  double brightness, double edge, double decay);

    // Raised-cosine fades at both ends, so that playback starts and stops without a click.
    void fadeEdges(double fadeIn, double fadeOut);

    void normalizePeak(double dbfs);

    double seconds() const;
    std::vector<std::int16_t> toPcm16() const;

private:
    std::size_t indexAt(double seconds) const;

    std::vector<double> samples_;
};

} // namespace tallimo
