// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and watches it from outside, through the X server: the time
// from its start until its first top-level window is mapped and painted, then its
// resident and peak resident memory once it sits idle. Prints one JSON line.
//
// usage: startwatch SECONDS_IDLE PROGRAM [ARGS...]
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// xcb hands over replies and events as malloc'ed blocks that the caller must free; a null one is
// simply not freed.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Takes the first line starting with the field, whose name must include the colon. strtol skips
// the blanks and stops at the unit: "VmRSS:   5120 kB" gives 5120. Returns -1 where the process or
// the line is not there.
long statusField(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
    }
    return -1;
}

// Whether anything has been drawn: a window starts out all black here, and every
// window measured paints a lighter background over its whole area.
bool painted(xcb_connection_t *connection, xcb_window_t window)
{
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!geometry || geometry->width < 4 || geometry->height < 4)
        return false;
    // Reads the middle half each way: for a width of 290, w is 145 and the left edge 72. The
    // minimum of 4 above keeps this area from being empty.
    const std::uint16_t w = geometry->width / 2, h = geometry->height / 2;
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                          std::int16_t(w / 2), std::int16_t(h / 2), w, h, ~0u),
                            nullptr),
        &std::free);
    // The server refuses the image while the window is not viewable or the area lies partly off
    // the screen; that counts as not painted yet, and the caller tries again.
    if (!image)
        return false;
    const std::uint8_t *data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    for (int i = 0; i < length; ++i)
        if (data[i] != 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startwatch SECONDS_IDLE PROGRAM [ARGS...]\n");
        return 2;
    }
    const double idle = std::atof(argv[1]);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startwatch: cannot open the display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // Reports the mapping of the root's direct children, the top-level windows. It is asked for
    // and flushed before the fork, so that even a very quick program's map is seen. The first map
    // to arrive is taken, whichever client made it, so the display must be otherwise quiet.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    // Taken before the fork, so both times include starting the process.
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        // Reached only if execvp fails. _exit skips the exit handlers and buffers copied from the
        // parent, which then reports that the program ended before it showed a window.
        _exit(127);
    }

    // Waits for the map, giving up if the program ends first or takes too long.
    xcb_window_t mapped = XCB_WINDOW_NONE;
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mapped == XCB_WINDOW_NONE) {
        Reply<xcb_generic_event_t> event(xcb_poll_for_event(connection), &std::free);
        if (event) {
            // The top bit only marks events sent by another client, so it is masked off before
            // comparing.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                mapped = reinterpret_cast<xcb_map_notify_event_t *>(event.get())->window;
            continue;
        }
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "startwatch: lost the display\n");
            return 1;
        }
        int status = 0;
        // With WNOHANG this returns 0 while the program runs; its pid means it has ended and is
        // already reaped.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startwatch: %s ended before it showed a window\n", argv[2]);
            return 1;
        }
        if (Clock::now() - start > std::chrono::seconds(30)) {
            std::fprintf(stderr, "startwatch: %s showed no window in 30 s\n", argv[2]);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        // Sleeps until the server sends something, but 1 ms at most, so that the program's end and
        // the time limit are noticed without any event.
        poll(&display, 1, 1);
    }
    const Clock::time_point mappedAt = Clock::now();
    while (!painted(connection, mapped)) {
        // Counted from the start of the program, not from the map: both waits share the same 30 s.
        if (Clock::now() - start > std::chrono::seconds(30)) {
            std::fprintf(stderr, "startwatch: %s painted nothing in 30 s\n", argv[2]);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const Clock::time_point paintedAt = Clock::now();

    std::this_thread::sleep_for(std::chrono::duration<double>(idle));
    // Both are read before SIGTERM, as an ended process has no memory lines left.
    const long rss = statusField(pid, "VmRSS:");
    const long hwm = statusField(pid, "VmHWM:");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);

    using ms = std::chrono::duration<double, std::milli>;
    // Both times run from the start, so painted_ms includes mapped_ms.
    std::printf(
        "{\"mapped_ms\": %.3f, \"painted_ms\": %.3f, \"idle_rss_kb\": %ld, \"peak_rss_kb\": %ld}\n",
        ms(mappedAt - start).count(), ms(paintedAt - start).count(), rss, hwm);
    return 0;
}
