#include "app/Platform.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QWidget>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef TALLIMO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tallimo {

namespace {

#ifdef TALLIMO_HAVE_XCB
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Qt writes the application name into _NET_WM_NAME, which window managers and taskbars prefer,
// and the empty title into WM_NAME. Both are made empty.
void clearX11WindowName(const QWidget* window)
{
    // The offscreen platform answers as X11 too, without an X connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const WId id = window->internalWinId();
    if (!connection || !id)
        return;
    const auto xWindow = static_cast<xcb_window_t>(id);
    const xcb_atom_t netWmName = internAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8String = internAtom(connection, "UTF8_STRING");
    if (netWmName != XCB_ATOM_NONE && utf8String != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xWindow, netWmName, utf8String, 8, 0,
                            nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xWindow, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
}
#endif

void clearWindowName([[maybe_unused]] const QWidget* window)
{
#ifdef TALLIMO_HAVE_XCB
    clearX11WindowName(window);
#endif
}

class EmptyTitleKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:              // the native window exists and is about to be mapped
        case QEvent::WinIdChange:       // a new native window, named by Qt
        case QEvent::WindowTitleChange: // Qt has just written the name again
            clearWindowName(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

std::optional<std::int32_t> systemVersion()
{
#ifdef Q_OS_MACOS
    const QOperatingSystemVersion version = QOperatingSystemVersion::current();
    const int major = version.majorVersion();
    const int minor = version.minorVersion();
    const int micro = qMax(0, version.microVersion());
    if (major == 10)
        return 0x1000 + std::min(minor, 15) * 0x10 + std::min(micro, 15);
    // Systems after 10.15 are all newer than anything the check turns away.
    return 0x10F0;
#else
    return std::nullopt;
#endif
}

QString platformFontFamily()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("Geneva");
#else
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
#endif
}

void keepTitleTextEmpty(QWidget* window)
{
    window->setWindowTitle(QString());
    window->installEventFilter(new EmptyTitleKeeper(window));
    clearWindowName(window);
}

void giveFreedHeapBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void keepLargeBlocksOffTheHeap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

} // namespace tallimo
