/*
 * Mixes mono sound as double samples, 44,100 per second. addPartial and addGlide add into the
 * samples between two times, each timing its envelope from the start of its own span. fadeEdges
 * and normalizePeak then shape the whole buffer, and toPcm16 rounds the result to 16-bit integers.
 * indexAt turns times into indices and clamps them to the buffer, so any part reaching past the
 * end is cut off.
 */
#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tallimo {
namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// 0 at t = 0, 1 at t = width, following half a cosine.
double raisedCosine(double t, double width)
{
    // A width of zero or less means no ramp: the factor is 1 from the start.
    if (width <= 0.0 || t >= width)
        return 1.0;
    if (t <= 0.0)
        return 0.0;
    // Halfway, at t = width / 2, this gives 0.5.
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / width);
}

} // namespace

// The length is truncated to whole samples; 0.5 seconds gives 22050.
SoundBuffer::SoundBuffer(double seconds) : samples_(static_cast<std::size_t>(seconds * sampleRate))
{}

std::size_t SoundBuffer::indexAt(double seconds) const
{
    // Negative times clamp to 0 and times past the end clamp to size(), so the loops over first to
    // last never index outside the vector.
    const auto index = static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate);
    return std::min(index, samples_.size());
}

void SoundBuffer::addPartial(double start, double duration, double frequency, double amplitude,
                             double attack, double decay)
{
    const std::size_t first = indexAt(start);
    const std::size_t last = indexAt(start + duration);
    for (std::size_t i = first; i < last; ++i) {
        // t counts from the partial's own start, so its attack and decay begin there even when it
        // starts late in the buffer.
        const double t = static_cast<double>(i - first) / sampleRate;
        // With decay 55, the partial has fallen to about e^-0.55 ≈ 0.58 of its amplitude after 10
        // ms.
        const double envelope = raisedCosine(t, attack) * std::exp(-decay * t);
        samples_[i] += amplitude * envelope * std::sin(twoPi * frequency * t);
    }
}

void SoundBuffer::addGlide(double start, double duration, double fromHz, double toHz,
                           double amplitude, double brightness, double edge, double decay)
{
    const std::size_t first = indexAt(start);
    const std::size_t last = indexAt(start + duration);
    double phase = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / sampleRate;
        // The frequency moves geometrically: gliding from 784 to 196 Hz over 0.5 s gives 392 Hz at
        // 0.25 s.
        const double frequency = fromHz * std::pow(toHz / fromHz, t / duration);
        const double envelope =
            raisedCosine(t, edge) * raisedCosine(duration - t, edge) * std::exp(-decay * t);
        samples_[i] +=
            amplitude * envelope * (std::sin(phase) + brightness * std::sin(2.0 * phase));
        // Phase is summed sample by sample because the frequency keeps changing; using frequency ×
        // t instead would make the wave jump.
        phase += twoPi * frequency / sampleRate;
    }
}

void SoundBuffer::fadeEdges(double fadeIn, double fadeOut)
{
    const double length = seconds();
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        samples_[i] *= raisedCosine(t, fadeIn) * raisedCosine(length - t, fadeOut);
    }
}

void SoundBuffer::normalizePeak(double dbfs)
{
    double peak = 0.0;
    for (double sample : samples_)
        peak = std::max(peak, std::abs(sample));
    // A silent buffer is left as it is, which avoids dividing by zero.
    if (peak == 0.0)
        return;
    // -3 dBFS gives 10^-0.15 ≈ 0.708, so the loudest sample becomes 0.708 of full scale.
    const double gain = std::pow(10.0, dbfs / 20.0) / peak;
    for (double& sample : samples_)
        sample *= gain;
}

double SoundBuffer::seconds() const
{
    return static_cast<double>(samples_.size()) / sampleRate;
}

std::vector<std::int16_t> SoundBuffer::toPcm16() const
{
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples_.size());
    for (double sample : samples_) {
        // Full scale 1.0 maps to 32767; clamping makes samples past full scale saturate instead of
        // wrapping in the cast.
        const double scaled = std::clamp(std::round(sample * 32767.0), -32768.0, 32767.0);
        pcm.push_back(static_cast<std::int16_t>(scaled));
    }
    return pcm;
}

} // namespace tallimo
