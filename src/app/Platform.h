#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace tallimo {

// The few things the program asks of the operating system directly.

// The system version in hexadecimal digits (0x1070 is 10.7.0), where the system can tell.
std::optional<std::int32_t> systemVersion();

// The font family every window's text uses.
QString platformFontFamily();

// Keeps a top-level window without title text in its title bar and the taskbar. Qt gives a
// window whose title is empty the application's name instead; on X11 this clears that name
// again whenever Qt may have written it.
void keepTitleTextEmpty(QWidget* window);

// Hands the heap's free pages back to the system where the C library can (glibc), so a lesson's
// closed windows do not stay in the program's resident memory.
void giveFreedHeapBack();

// Keeps blocks of a quarter megabyte and more (a drill picture as decoded) out of the heap, so
// each goes back to the system when it is freed. glibc otherwise raises that bound to the largest
// block freed so far and keeps the freed pictures' pages.
void keepLargeBlocksOffTheHeap();

} // namespace tallimo
