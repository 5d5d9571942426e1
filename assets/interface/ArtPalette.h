#pragma once

#include <QColor>

// The colours shared by the interface pictures: bright, friendly, and readable on white.
namespace tallimo::palette {

inline const QColor red{0xE9, 0x4B, 0x3C};
inline const QColor orange{0xF3, 0x9C, 0x12};
inline const QColor yellow{0xF7, 0xC9, 0x48};
inline const QColor green{0x3E, 0xB5, 0x5A};
inline const QColor teal{0x1A, 0xB0, 0xA8};
inline const QColor blue{0x68, 0x76, 0xE7}; // the chooser's version line
inline const QColor purple{0x9B, 0x59, 0xB6};
inline const QColor pink{0xEC, 0x6F, 0xA5};
inline const QColor ink{0x2B, 0x34, 0x6E};
inline const QColor softBand{0xEE, 0xF0, 0xFD};

} // namespace tallimo::palette
