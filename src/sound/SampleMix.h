#pragma once

#include <QByteArray>

namespace tallimo {

// Adds the signed 16-bit samples of `sound` to those of `base`, sample by sample, clipping at the
// format's limits; `base` grows to the longer of the two. Both hold native-endian samples.
void mixSamples(QByteArray& base, const QByteArray& sound);

} // namespace tallimo
