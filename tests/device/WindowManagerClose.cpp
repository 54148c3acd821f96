/*
 * Finds a top-level window by its title and asks it to close, over an X connection of its own, so
 * the window may belong to another process. Send polls FindTopLevel until a title matches or the
 * time is up, then hands the window to SendDeleteWindow.
 */
#include "tests/device/WindowManagerClose.h"

#include <X11/Xlib.h>

#include <thread>

namespace dv::test {

namespace {
// The top-level window titled TITLE; 0 when there is none (yet).
Window FindTopLevel(Display* display, const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Lists only the root's direct children, so a window that a window manager has wrapped in a
    // frame is not found.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr && title == name)
            found = children[i];
        // Xlib hands over both the name and the child list, so each is freed here, match or not.
        if (name != nullptr) XFree(name);
    }
    if (children != nullptr) XFree(children);
    return found;
}

void SendDeleteWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 means the data is read as longs: the protocol's atom first, then a time.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}
}  // namespace

bool WindowManagerClose::Send(const std::string& title, std::chrono::milliseconds timeout) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The first look comes before the deadline is checked, so even a zero timeout tries once.
    Window window = FindTopLevel(display, title);
    while (window == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        window = FindTopLevel(display, title);
    }
    if (window != 0) SendDeleteWindow(display, window);
    XCloseDisplay(display);
    return window != 0;
}

}  // namespace dv::test
