// Starts a program under the X server named by DISPLAY and measures, from outside it, the
// time from the start of its process to the mapping of its first top-level window, and
// its peak resident memory once it has had time to paint and settle.
//
//   bench_startup_probe SETTLE_MS PROGRAM [ARGS...]
//   prints: map_ms=<milliseconds> hwm_kib=<kibibytes>
//
// It watches the root window's children: with no window manager the program's own window
// is one of them; under a window manager the first to be mapped is the frame put round the
// program's window, once that window has been mapped inside it.
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto mapDeadline = std::chrono::seconds(30);

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Waits for the first MapNotify of a window that is not override-redirect; false on the
// deadline or when the connection breaks.
bool waitForMap(xcb_connection_t *connection, Clock::time_point deadline)
{
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
            xcb_poll_for_event(connection), &std::free}) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
            if (!map->override_redirect)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        if (poll(&fd, 1, int(left.count())) < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screens.data->root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the server selects the events before the program can map anything.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("exec");
        _exit(127);
    }

    const bool mapped = waitForMap(connection, start + mapDeadline);
    const auto mappedAt = Clock::now();
    if (mapped)
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long hwm = peakResidentKiB(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);

    if (!mapped) {
        std::fprintf(stderr, "%s mapped no window\n", argv[2]);
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(mappedAt - start).count();
    std::printf("map_ms=%.2f hwm_kib=%ld\n", ms, hwm);
    return 0;
}
