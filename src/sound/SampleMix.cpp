#include "sound/SampleMix.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tallimo {

void mixSamples(QByteArray& base, const QByteArray& sound)
{
    const qsizetype overlap = std::min(base.size(), sound.size()) / qsizetype(sizeof(int16_t));
    if (sound.size() > base.size())
        base.append(sound.constData() + base.size(), sound.size() - base.size());
    char* into = base.data();
    const char* from = sound.constData();
    for (qsizetype i = 0; i < overlap; ++i) {
        int16_t a = 0;
        int16_t b = 0;
        // The bytes carry no alignment promise, so each sample is copied out and back.
        std::memcpy(&a, into + i * 2, 2);
        std::memcpy(&b, from + i * 2, 2);
        const int16_t sum = int16_t(std::clamp(int(a) + int(b), int(INT16_MIN), int(INT16_MAX)));
        std::memcpy(into + i * 2, &sum, 2);
    }
}

} // namespace tallimo
