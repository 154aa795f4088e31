// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports, from outside and without any help from the program,
// when its first top-level window is mapped, when a mapped window's title matches a
// pattern, and optionally when that window shows the waveform's green (read back from
// the X server) and how much memory the program holds then.
//
// window_watch [--green] [--rss] [--timeout S] TITLE_REGEX -- PROGRAM [ARGS...]
// Prints: mapped=S titled=S [drawn=S] [rss_kb=N settled_rss_kb=N]   (seconds from exec)
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

// What the event loop has learnt of one window. The title and the mapping can arrive in either
// order, so both are kept until a window has the two together.
struct Top_Level {
    bool mapped = false;
    std::string title;
};

// The second argument 0 asks the server to create the name if it is not there yet, so
// XCB_ATOM_NONE comes back only when the request itself fails. The reply belongs to the caller and
// is released with free().
xcb_atom_t Atom(xcb_connection_t* x, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

// Tries the UTF-8 _NET_WM_NAME first and the older WM_NAME, of whatever type, second; the first
// that is not empty wins. The result is empty while neither is set. The 1024 counts four-byte
// units, so at most 4096 bytes of a title are read.
std::string Read_Title(xcb_connection_t* x, xcb_window_t window, xcb_atom_t netName, xcb_atom_t utf8)
{
    for (auto [property, type] : {std::pair{netName, utf8}, std::pair<xcb_atom_t, xcb_atom_t>{XCB_ATOM_WM_NAME, XCB_ATOM_ANY}}) {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 1024), nullptr);
        std::string title;
        // The property's bytes carry no terminating zero, so the length has to be passed along.
        if (reply && xcb_get_property_value_length(reply) > 0)
            title.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
        if (!title.empty())
            return title;
    }
    return {};
}

// The plot paints the waveform green at half opacity on black; a quarter of the way
// across lies outside the initial selection and away from the play marker.
bool Shows_Green(xcb_connection_t* x, xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
    if (!geometry)
        return false;
    const int w = geometry->width, h = geometry->height;
    std::free(geometry);
    // Fetches a column one pixel wide, from a quarter of the height down to the bottom edge. In a
    // window of 1000 x 420 that is x = 250 and the 315 rows from 105 to 419.
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, w / 4, h / 4, 1, h - h / 4, ~0u), nullptr);
    if (!image)
        return false;
    const uint8_t* p = xcb_get_image_data(image);
    const int n = xcb_get_image_data_length(image) / 4;
    bool green = false;
    // Green at half opacity on black comes to about 127, well above 64, while the limits on blue
    // and red rule out white and grey. One such pixel is enough.
    for (int i = 0; i < n && !green; ++i)   // BGRX
        green = p[4 * i + 1] >= 64 && p[4 * i] < 48 && p[4 * i + 2] < 48;
    std::free(image);
    return green;
}

// Finds the line "VmRSS:   1234 kB"; atol skips the blanks and stops at the unit. Gives -1 when
// the status cannot be read or has no such line, as after the process has ended.
long Rss_kB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}
}

int main(int argc, char* argv[])
{
    bool green = false, rss = false;
    double timeout = 120;
    int i = 1;
    // The test of the third character ends the loop at a bare "--", which separates the pattern
    // from the program. Options that are not known are passed over.
    for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-' && argv[i][2]; ++i) {
        if (!std::strcmp(argv[i], "--green"))
            green = true;
        else if (!std::strcmp(argv[i], "--rss"))
            rss = true;
        else if (!std::strcmp(argv[i], "--timeout") && i + 1 < argc)
            timeout = std::atof(argv[++i]);
    }
    // The pattern, the "--" and at least a program name must remain. With "--rss Foo -- app", argc
    // is 5 and i is 2, so the program at index 4 is just in range.
    if (i + 2 >= argc || std::strcmp(argv[i + 1], "--")) {
        std::fprintf(stderr, "usage: %s [--green] [--rss] [--timeout S] TITLE_REGEX -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::regex pattern(argv[i]);
    // The argument list already ends in a null pointer, as execvp needs, so its tail serves as it
    // is.
    char** command = argv + i + 2;

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "window_watch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t netName = Atom(x, "_NET_WM_NAME"), utf8 = Atom(x, "UTF8_STRING");
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Selected and flushed before the fork, so that the program cannot create a window before the
    // server knows to report it.
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootMask);
    xcb_flush(x);

    // Taken before the fork, so the times include starting the process.
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        // _exit, not exit: the child must not run the parent's exit handlers or write out its
        // copied output buffers.
        _exit(127);
    }
    std::map<xcb_window_t, Top_Level> windows;
    double mapped = -1, titled = -1;
    xcb_window_t found = 0;
    // Runs after each mapping and each title change, as either can complete the match. Both times
    // are set once, by the first window that qualifies, and a matching title on an unmapped window
    // does not count.
    const auto check = [&](xcb_window_t w) {
        Top_Level& t = windows[w];
        if (t.mapped && mapped < 0)
            mapped = Since(start);
        if (t.mapped && titled < 0 && std::regex_search(t.title, pattern)) {
            titled = Since(start);
            found = w;
        }
    };
    while (titled < 0) {
        // Also ends the wait when the program has exited before a title matched; this too is
        // printed as "timeout".
        if (Since(start) > timeout || waitpid(child, nullptr, WNOHANG) == child) {
            std::printf("timeout\n");
            kill(child, SIGKILL);
            return 1;
        }
        // Polls, since a blocking wait would hold up the checks for the time limit and the
        // program's exit. The pause of half a millisecond bounds how finely the times are
        // measured.
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            continue;
        }
        // The top bit only marks an event that another client sent, so it is masked off before the
        // type is compared.
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const xcb_window_t w = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
            const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            // Title changes are reported only for windows where they were asked for. Asking comes
            // before reading the title: in the other order a title set between the two would be
            // missed.
            xcb_change_window_attributes(x, w, XCB_CW_EVENT_MASK, &mask);
            windows[w].title = Read_Title(x, w, netName, utf8);   // a title set before the selection took hold
            break;
        }
        case XCB_MAP_NOTIFY: {
            const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            windows[w].mapped = true;
            check(w);
            break;
        }
        case XCB_UNMAP_NOTIFY:
            windows[reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window].mapped = false;
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (change->atom == netName || change->atom == XCB_ATOM_WM_NAME) {
                windows[change->window].title = Read_Title(x, change->window, netName, utf8);
                check(change->window);
            }
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
    std::printf("mapped=%.3f titled=%.3f", mapped, titled);
    if (green) {
        // The time limit still counts from the start of the program, not from the moment the title
        // matched.
        while (!Shows_Green(x, found)) {
            if (Since(start) > timeout) {
                std::printf(" drawn=timeout\n");
                kill(child, SIGKILL);
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::printf(" drawn=%.3f", Since(start));
    }
    if (rss) {
        const long now = Rss_kB(child);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::printf(" rss_kb=%ld settled_rss_kb=%ld", now, Rss_kB(child));
    }
    std::printf("\n");
    std::fflush(stdout);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    return 0;
}
