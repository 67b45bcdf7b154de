// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program pinned to one core and watches it from outside, without polling
// what it measures. On X11: the time from fork to its first top-level window mapped
// and to the first damage to that window (its first paint), reported by the X server
// as XDamage events; then the time from a key sent through XTest to the repaint it
// causes. On Wayland: the time to the first buffer committed to its toplevel, read
// live from libwayland's own trace of the program's requests. With each first paint
// the CPU time the program has used, and one second later its resident and anonymous
// memory. Prints one JSON line, then leaves the program running until standard input
// closes, and ends it.
//
// usage: startwatch x11|wayland [--cpu N] [--keys N] PROGRAM [ARGS...]
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <set>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

// Replies and events from xcb are allocated with malloc and belong to the caller. The deleter is a
// plain function pointer, so &std::free has to be given each time one is made.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "startwatch: %s\n", message.c_str());
    std::exit(1);
}

// Finds the line that begins with the field's name, colon included, and reads the number after it:
// strtol skips the padding and stops at the unit, so "VmRSS:    5120 kB" gives 5120. A process
// that is gone, or a field that is absent, gives -1.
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

// The CPU time of every thread the program has now, from the scheduler's own count.
double cpuMs(pid_t pid)
{
    // With an error code, a process that is already gone yields an empty listing instead of an
    // exception, and the result is -1 rather than 0.
    std::error_code error;
    double total = 0;
    for (const auto &task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        // The first number in schedstat is the thread's time on a CPU in nanoseconds. A thread
        // that ends between the listing and this read fails the extraction and adds nothing.
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long ns = 0;
        if (schedstat >> ns)
            total += double(ns) / 1e6;
    }
    return error ? -1 : total;
}

// The pages the program has had to wait for the disk to read: its major page faults.
long majorFaults(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // The search below is for the last bracket, since a command's name may itself hold spaces and
    // brackets. If nothing could be read, line is empty, npos + 1 wraps to 0, and the failed
    // extraction gives -1.
    std::getline(stat, line);
    // After the command's name in brackets, field 2: fields 3 (the state) to 11, then majflt.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string skipped;
    for (int field = 3; field < 12; ++field)
        fields >> skipped;
    long faults = 0;
    return fields >> faults ? faults : -1;
}

struct Child {
    pid_t pid = -1;
    Clock::time_point start;
    int output = -1; // the read end of its standard error, when it is watched

    // Asks without waiting. When the child has ended, the same call collects its exit status.
    bool ended()
    {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) == pid;
    }
    // Asks politely first: 200 checks 10 ms apart give the program about two seconds to close
    // after SIGTERM. SIGKILL cannot be caught, so the wait after it may block.
    void end()
    {
        kill(pid, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (ended())
                return;
            usleep(10000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

// Starts the program with cpu as its only core, or with the affinity it inherits where cpu is
// negative. With traceWayland its standard error comes back through a pipe, whose read end the
// caller finds in output.
Child spawn(char **argv, int cpu, bool traceWayland)
{
    // Close-on-exec keeps both original descriptors out of the program. The copy that dup2 makes
    // as standard error does not carry the flag, so it survives the exec.
    int pipeEnds[2] = {-1, -1};
    if (traceWayland && pipe2(pipeEnds, O_CLOEXEC) != 0)
        fail("cannot make a pipe");
    Child child;
    // Taken before the fork, so that fork and exec count in every time measured from it.
    child.start = Clock::now();
    child.pid = fork();
    if (child.pid == 0) {
        // Set in the child alone: the affinity lasts through exec and passes to the program's
        // threads, while the watcher stays free to run on other cores.
        if (cpu >= 0) {
            cpu_set_t set;
            CPU_ZERO(&set);
            CPU_SET(cpu, &set);
            sched_setaffinity(0, sizeof set, &set);
        }
        if (traceWayland) {
            // Makes libwayland print each request and event to standard error, which is the pipe
            // from here on.
            setenv("WAYLAND_DEBUG", "client", 1);
            dup2(pipeEnds[1], STDERR_FILENO);
        }
        // The program must not read the standard input whose closing ends the watch, nor write
        // into the standard output that carries the JSON line.
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        execvp(argv[0], argv);
        // Reached only if exec failed. _exit leaves the buffers and exit handlers copied from the
        // parent alone, and the watcher sees a child that ended.
        _exit(127);
    }
    if (traceWayland) {
        // While the parent held a write end of its own, reading would never come to the end of the
        // pipe after the program had closed its side.
        close(pipeEnds[1]);
        child.output = pipeEnds[0];
    }
    return child;
}

// What was not measured stays an empty optional, printed as null; a count that could not be read
// is -1. The Wayland watch sets neither mappedMs nor keyMs.
struct Figures {
    std::optional<double> mappedMs, paintedMs, cpuPaintedMs;
    long rssKb = -1, anonKb = -1, faultsPainted = -1;
    std::vector<double> keyMs;
};

void print(const Child &child, const Figures &f)
{
    auto number = [](const std::optional<double> &value) {
        return value ? std::to_string(*value) : std::string("null");
    };
    std::string keys;
    for (const double key : f.keyMs)
        keys += (keys.empty() ? "" : ", ") + std::to_string(key);
    std::printf("{\"pid\": %d, \"mapped_ms\": %s, \"painted_ms\": %s, \"cpu_painted_ms\": %s,"
                " \"faults_painted\": %ld, \"rss_start_kb\": %ld, \"anon_start_kb\": %ld,"
                " \"key_ms\": [%s]}\n",
                child.pid, number(f.mappedMs).c_str(), number(f.paintedMs).c_str(),
                number(f.cpuPaintedMs).c_str(), f.faultsPainted, f.rssKb, f.anonKb, keys.c_str());
    // Standard output is fully buffered when it is a pipe. Unflushed, the line would stay here
    // while the watcher waits for its input to close, and a reader waiting for the line before
    // closing it would wait for good.
    std::fflush(stdout);
}

void sampleMemory(const Child &child, Figures &f)
{
    f.rssKb = statusField(child.pid, "VmRSS:");
    f.anonKb = statusField(child.pid, "RssAnon:");
}

// -- X11 --------------------------------------------------------------------------

class X11Watch {
public:
    // Build it before the program is started: windows are followed from their creation on, and one
    // created before the root window's events are selected would not be noticed.
    explicit X11Watch(xcb_connection_t *connection)
        : c(connection)
    {
        screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        // The DAMAGE extension expects the client to announce its version before it makes other
        // requests.
        Reply<xcb_damage_query_version_reply_t> damage(
            xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr),
            &std::free);
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &xcb_damage_id);
        if (!damage || !extension || !extension->present)
            fail("the X server has no DAMAGE extension");
        // The server assigns extension event numbers at run time, so this one cannot be a constant
        // in a switch.
        damageEvent = extension->first_event + XCB_DAMAGE_NOTIFY;
        if (!xcb_get_extension_data(c, &xcb_test_id)->present)
            fail("the X server has no XTEST extension");
        Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr),
            &std::free);
        pidAtom = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        // On the root window this mask reports every top-level window created, whichever client it
        // belongs to.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }

    // Handles one event; tells whether it was damage to the program's mapped window.
    bool handle(xcb_generic_event_t *event, pid_t pid)
    {
        // The top bit only marks an event that another client sent with SendEvent; the rest is the
        // type.
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (created->parent == screen->root)
                follow(created->window);
        } else if (type == XCB_MAP_NOTIFY) {
            // The same mapping is reported twice, once through the root window and once through
            // the window itself; only the second has event equal to window. It comes even where a
            // window manager has put the window inside a frame. The owner is checked now because
            // the process ID is a property, which cannot yet be set when the window is created.
            // The first match is kept for the whole run.
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (window == XCB_WINDOW_NONE && map->event == map->window &&
                damages.count(map->window) && ownedBy(map->window, pid)) {
                window = map->window;
                mappedAt = Clock::now();
            }
        } else if (type == damageEvent) {
            const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            // At the level follow asks for, the server reports damage only when the region goes
            // from empty to not empty. Without emptying it here, the first paint would be the last
            // one reported.
            xcb_damage_subtract(c, damage->damage, XCB_NONE, XCB_NONE);
            xcb_flush(c);
            // Damage to other clients' windows, or before the program's window is known, is
            // cleared but not counted.
            return window != XCB_WINDOW_NONE && damage->drawable == window;
        }
        // Errors from requests nobody waits on arrive here too, as type 0, for instance when a
        // window vanished before it could be followed. They are dropped.
        return false;
    }

    // Waits for events up to the deadline; tells whether damage to the window came.
    bool waitForDamage(pid_t pid, Clock::time_point deadline)
    {
        // Queued events are handled before the clock is looked at, so damage that has already
        // arrived counts even at the deadline. It returns at the first damage and leaves later
        // events for the next call.
        for (;;) {
            while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(c), &std::free})
                if (handle(event.get(), pid))
                    return true;
            // xcb_poll_for_event returns null both for an empty queue and for a broken connection;
            // this tells them apart.
            if (xcb_connection_has_error(c))
                fail("lost the display");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd display{xcb_get_file_descriptor(c), POLLIN, 0};
            // The cast cut off the fraction, so one is added to sleep past the deadline and not
            // spin just before it: 59.4 ms left becomes 59, and poll waits 60. No sleep is longer
            // than 100 ms.
            poll(&display, 1, int(std::min<long>(left.count() + 1, 100)));
        }
    }

    // XTest input goes to whatever window has the keyboard focus, not to a window named here. The
    // keyboard mapping is fetched before the key is sent, so that round trip is over before the
    // caller starts its clock.
    void press(xcb_keysym_t keysym)
    {
        const xcb_keycode_t code = keycodeOf(keysym);
        xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
    }

    // The windows' own structure events stay selected, so the connection still has to be drained
    // after this.
    void stopWatching()
    {
        for (const auto &[w, damage] : damages)
            xcb_damage_destroy(c, damage);
        damages.clear();
        const std::uint32_t none = 0;
        xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &none);
        xcb_flush(c);
    }

    xcb_window_t window = XCB_WINDOW_NONE;
    Clock::time_point mappedAt;

private:
    // Called for every new top-level window, as its owner is not known yet. Damage is tracked from
    // here so that a paint right after mapping is not missed.
    void follow(xcb_window_t w)
    {
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
        const xcb_damage_damage_t damage = xcb_generate_id(c);
        xcb_damage_create(c, damage, w, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        damages[w] = damage;
        xcb_flush(c);
    }

    // Asks for one 32-bit item. A window without the property, or one that is gone, gives no
    // four-byte value and counts as not the program's.
    bool ownedBy(xcb_window_t w, pid_t pid)
    {
        Reply<xcb_get_property_reply_t> property(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                                   nullptr),
            &std::free);
        if (!property || xcb_get_property_value_length(property.get()) != 4)
            return false;
        return *static_cast<const std::uint32_t *>(xcb_get_property_value(property.get())) ==
               std::uint32_t(pid);
    }

    // The mapping is a flat table with a fixed number of keysyms for each keycode, so the row is
    // the index divided by that number: with a lowest keycode of 8 and 7 keysyms each, index 100
    // is row 14, keycode 22.
    xcb_keycode_t keycodeOf(xcb_keysym_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        Reply<xcb_get_keyboard_mapping_reply_t> mapping(
            xcb_get_keyboard_mapping_reply(
                c, xcb_get_keyboard_mapping(c, setup->min_keycode, std::uint8_t(count)), nullptr),
            &std::free);
        if (!mapping)
            fail("cannot read the keyboard mapping");
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int per = mapping->keysyms_per_keycode;
        for (int i = 0; i < count * per; ++i)
            if (syms[i] == keysym)
                return xcb_keycode_t(setup->min_keycode + i / per);
        fail("no key gives keysym " + std::to_string(keysym));
    }

    // Borrowed: watchX11 opens the connection and closes it.
    xcb_connection_t *c;
    xcb_screen_t *screen = nullptr;
    int damageEvent = -1;
    xcb_atom_t pidAtom = XCB_ATOM_NONE;
    // Also serves as the set of windows followed; handle accepts a mapping only for a window in
    // it.
    std::map<xcb_window_t, xcb_damage_damage_t> damages;
};

// Sleeps while the program runs, keeping the X connection drained.
void drainFor(X11Watch &watch, pid_t pid, Ms duration)
{
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(duration);
    // Each true is one more repaint to pass over; false means that the time is up.
    while (watch.waitForDamage(pid, until)) {
    }
}

int watchX11(char **argv, int cpu, int keys)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        fail("cannot open the display");
    X11Watch watch(c);
    Child child = spawn(argv, cpu, false);
    Figures f;
    const Clock::time_point giveUp = child.start + std::chrono::seconds(30);
    while (!f.paintedMs) {
        // Waiting in slices of 100 ms lets the checks below notice a program that ended, or the 30
        // seconds running out, when no event comes.
        const bool damaged =
            watch.waitForDamage(child.pid, Clock::now() + std::chrono::milliseconds(100));
        // Read once, straight after the wait, so that the paint time does not include reading
        // /proc below.
        const Clock::time_point now = Clock::now();
        // Uses the moment the mapping was handled, not the end of the slice in which it was.
        if (watch.window != XCB_WINDOW_NONE && !f.mappedMs)
            f.mappedMs = Ms(watch.mappedAt - child.start).count();
        if (damaged) {
            f.cpuPaintedMs = cpuMs(child.pid);
            f.faultsPainted = majorFaults(child.pid);
            f.paintedMs = Ms(now - child.start).count();
        }
        if (child.ended())
            fail(std::string(argv[0]) + " ended before it painted a window");
        if (now > giveUp) {
            child.end();
            fail(std::string(argv[0]) + " painted no window in 30 s");
        }
    }
    drainFor(watch, child.pid, Ms(1000));
    sampleMemory(child, f);

    // Each key sent just after a blink of the caret, so that the next blink is half a
    // second away: BackSpace takes away a character and 1 types one, so every key
    // changes the field's text in each of the programs.
    for (int i = 0; i < keys; ++i) {
        // Damage here is taken for the blink, and the 60 ms let the rest of that repaint pass, so
        // that it is not counted as the answer to the key. If nothing repaints within 1100 ms, the
        // key is sent anyway.
        if (watch.waitForDamage(child.pid, Clock::now() + std::chrono::milliseconds(1100)))
            drainFor(watch, child.pid, Ms(60));
        watch.press(i % 2 == 0 ? 0xff08 /* BackSpace */ : 0x31 /* 1 */);
        const Clock::time_point sent = Clock::now();
        // A key with no repaint within a second adds no entry, so key_ms can hold fewer numbers
        // than keys were sent.
        if (watch.waitForDamage(child.pid, sent + std::chrono::milliseconds(1000)))
            f.keyMs.push_back(Ms(Clock::now() - sent).count());
    }
    watch.stopWatching();
    print(child, f);

    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(c), POLLIN, 0}};
    char buffer[256];
    while (!child.ended()) {
        // The X connection is polled only to be emptied; the limit of one second is for noticing
        // that the program has ended.
        poll(fds, 2, 1000);
        while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(c), &std::free}) {
        }
        // Bytes that arrive are thrown away; only the end of the input, or an error, stops the
        // wait.
        if ((fds[0].revents & (POLLIN | POLLHUP)) && read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            break;
    }
    child.end();
    xcb_disconnect(c);
    return 0;
}

// -- Wayland ----------------------------------------------------------------------

// Reads libwayland's trace of the program's requests, "[  1234.567]  -> wl_surface@15.commit()"
// until 1.21 and "... -> wl_surface#15.commit()" since, for the first buffer committed to
// a surface that was made a toplevel's (or a popup's) xdg_surface.
class WaylandTrace {
public:
    // Takes what came on the pipe; tells whether the first buffer was committed in it.
    bool take(const char *data, size_t length)
    {
        bool committed = false;
        // A read can end in the middle of a line. Only whole lines are examined, and the remainder
        // waits here for the next read.
        pending.append(data, length);
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            committed |= line(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        return committed;
    }

private:
    // Reads the number of the first object called name at or after from: "wl_surface#15.commit()"
    // gives 15. Where the name runs on into a longer one, the next character is neither mark and
    // there is no result.
    static std::optional<long> objectAfter(const std::string &text, const std::string &name,
                                           size_t from = 0)
    {
        const size_t at = text.find(name, from);
        if (at == std::string::npos || at + name.size() >= text.size())
            return std::nullopt;
        const char mark = text[at + name.size()];
        if (mark != '@' && mark != '#')
            return std::nullopt;
        return std::strtol(text.c_str() + at + name.size() + 1, nullptr, 10);
    }

    // Follows a surface through three requests: get_xdg_surface naming wl_surface#15 puts 15 in
    // toplevels, wl_surface#15.attach of a buffer puts it in attached, and its next commit sets
    // first. Events have no arrow and are skipped. It returns true for one line only, as
    // everything after that is ignored.
    bool line(const std::string &text)
    {
        const size_t request = text.find("-> ");
        if (request == std::string::npos || first)
            return false;
        if (text.find(".get_xdg_surface(", request) != std::string::npos) {
            // The request is made on another object and the surface is an argument, so the search
            // starts at the bracket.
            if (const auto surface = objectAfter(text, "wl_surface", text.find('(', request)))
                toplevels.insert(*surface);
            return false;
        }
        const auto surface = objectAfter(text, "wl_surface", request);
        if (!surface || !toplevels.count(*surface))
            return false;
        // An attach without a buffer does not match, and neither does the commit a toplevel makes
        // before it has one, so neither is taken for a paint.
        if (text.find(".attach(wl_buffer", request) != std::string::npos)
            attached.insert(*surface);
        else if (text.find(".commit()", request) != std::string::npos && attached.count(*surface))
            first = true;
        return first;
    }

    std::string pending;
    std::set<long> toplevels, attached;
    bool first = false;
};

int watchWayland(char **argv, int cpu)
{
    Child child = spawn(argv, cpu, true);
    Figures f;
    WaylandTrace trace;
    char buffer[65536];
    // Turns false at the end of the pipe, after which readUntil returns at once and the last loop
    // stops polling it.
    bool open = true;
    // Reads what the program traces until the deadline, or its first buffer if first.
    auto readUntil = [&](Clock::time_point deadline, bool first) {
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || !open)
                return false;
            pollfd fd{child.output, POLLIN, 0};
            // A timeout or an interrupted wait goes back to the deadline check.
            if (poll(&fd, 1, int(std::min<long>(left.count() + 1, 100))) <= 0)
                continue;
            const ssize_t length = read(child.output, buffer, sizeof buffer);
            if (length <= 0) {
                open = false;
                return false;
            }
            // With first false it reads on until the deadline, still emptying the pipe.
            if (trace.take(buffer, size_t(length)) && first)
                return true;
        }
    };
    // False can mean that 30 seconds passed or that the pipe closed early, as when the program
    // could not be started.
    if (!readUntil(child.start + std::chrono::seconds(30), true)) {
        child.end();
        fail(std::string(argv[0]) + " committed no buffer to a window");
    }
    f.cpuPaintedMs = cpuMs(child.pid);
    f.faultsPainted = majorFaults(child.pid);
    f.paintedMs = Ms(Clock::now() - child.start).count();
    // Reading through this second matters: the trace goes on, and a full pipe would block the
    // program in the middle of its start.
    readUntil(Clock::now() + std::chrono::seconds(1), false);
    sampleMemory(child, f);
    print(child, f);

    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {child.output, POLLIN, 0}};
    while (!child.ended()) {
        // A closed pipe reports a hang-up at every poll, which would turn this loop into a busy
        // one, so it is then left out.
        poll(fds, open ? 2 : 1, 1000);
        if ((fds[0].revents & (POLLIN | POLLHUP)) && read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            break;
        // The trace is no longer examined, only taken off the pipe so that the program can go on
        // writing.
        if (open && (fds[1].revents & (POLLIN | POLLHUP)) &&
            read(child.output, buffer, sizeof buffer) <= 0)
            open = false;
    }
    child.end();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *usage = "usage: startwatch x11|wayland [--cpu N] [--keys N] PROGRAM [ARGS...]\n";
    if (argc < 3) {
        std::fputs(usage, stderr);
        return 2;
    }
    const std::string platform = argv[1];
    int cpu = -1, keys = 0, at = 2;
    // Each option takes a value, and the first argument that is not a known option is the program.
    // For "x11 --cpu 2 --keys 10 prog -x", at goes 2, 4, 6, and argv + 6 is "prog -x" with its
    // closing null, as execvp needs it.
    while (at + 1 < argc && argv[at][0] == '-' && argv[at][1] == '-') {
        if (std::strcmp(argv[at], "--cpu") == 0)
            cpu = std::atoi(argv[at + 1]);
        else if (std::strcmp(argv[at], "--keys") == 0)
            keys = std::atoi(argv[at + 1]);
        else
            break;
        at += 2;
    }
    if (at >= argc || (platform != "x11" && platform != "wayland")) {
        std::fputs(usage, stderr);
        return 2;
    }
    // A reader that has gone away then makes the print fail instead of killing the watcher, which
    // still has the program to end.
    signal(SIGPIPE, SIG_IGN);
    return platform == "x11" ? watchX11(argv + at, cpu, keys) : watchWayland(argv + at, cpu);
}
