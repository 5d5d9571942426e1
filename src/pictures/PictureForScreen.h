#pragma once

#include "platform/PictureScale.h"

#include <QImage>

class QImageReader;

namespace tallimo {

// The scale a bundle picture is held at on a screen of this device pixel ratio: the screen's own,
// but never finer than the pictures are stored (kPictureScale).
qreal heldPictureScale(qreal screenPixelRatio);

// Reads a picture stored at `storedScale`, scaled down once to the scale held on a screen of
// `screenScale` (see heldPictureScale) and tagged with it: it is drawn at its layout size and
// holds no more pixels than the screen shows. A null image when the reader cannot read it.
QImage readForScreen(QImageReader& reader, qreal screenScale, int storedScale = kPictureScale);

} // namespace tallimo
