// Start-up under an X server: for each program given, the time from its launch until its first
// lasting window is mapped, and its resident memory a moment later; the programs run in turns, so that
// each round meets the same load, and each program's median is set against the first one's.
//
//   bench_startup ROUNDS LABEL=PROGRAM [LABEL=PROGRAM ...]
//
// Each program keeps its own HOME and XDG folders over its runs, and two runs of each come first
// uncounted: every counted run is a warm start, as a user's second start is. scripts/bench-start.sh
// runs it with the client against the bare window of the same build. Prints plain lines.

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Program
{
    std::string label;
    std::string path;
    std::string home;
    std::string firstTitle;
    std::vector<double> ms;
    std::vector<long> rss;
};

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

long rssKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The window's property as bytes; empty when it has none.
std::string property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 256), nullptr);
    std::string out;
    if (reply && xcb_get_property_value_length(reply) > 0)
        out.assign(static_cast<const char*>(xcb_get_property_value(reply)), size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return out;
}

struct Display
{
    xcb_connection_t* c = nullptr;
    xcb_atom_t pid = XCB_ATOM_NONE;
    xcb_atom_t name = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
};

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Launches the program and waits for the first window of its process that is mapped and stays so
// (a window shown and hidden again at once, to lay it out ahead, is not what the user waits for);
// the time of its mapping in ms, or -1 when the program ended or showed nothing within a minute.
double launch(Display& d, Program& p, int settleMs, long* rss)
{
    while (xcb_generic_event_t* e = xcb_poll_for_event(d.c))
        std::free(e);
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(xcb_get_file_descriptor(d.c));
        setenv("HOME", p.home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (p.home + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (p.home + "/.local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (p.home + "/.cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (p.home + "/run").c_str(), 1);
        // The program's own log would mix with the figures.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(p.path.c_str(), p.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // A mapped window counts once it has stayed mapped this long.
    const double steadyMs = 300;
    double mapped = -1;
    double candidateAt = -1;
    double candidateSeen = -1;
    xcb_window_t candidate = XCB_WINDOW_NONE;
    std::string candidateTitle;
    bool ended = false;
    while (mapped < 0 && !ended && nowMs() - start < 60000 && !xcb_connection_has_error(d.c)) {
        if (candidate != XCB_WINDOW_NONE && nowMs() - candidateSeen >= steadyMs) {
            mapped = candidateAt - start;
            if (p.firstTitle.empty())
                p.firstTitle = candidateTitle;
            break;
        }
        xcb_generic_event_t* e = xcb_poll_for_event(d.c);
        if (!e) {
            ended = waitpid(pid, nullptr, WNOHANG) == pid;
            pollfd pfd{xcb_get_file_descriptor(d.c), POLLIN, 0};
            poll(&pfd, 1, 20);
            continue;
        }
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY && candidate == XCB_WINDOW_NONE) {
            const double at = nowMs();
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
            const std::string owner = property(d.c, window, d.pid, XCB_ATOM_CARDINAL);
            if (owner.size() == 4 && *reinterpret_cast<const uint32_t*>(owner.data()) == uint32_t(pid)) {
                candidate = window;
                candidateAt = at;
                candidateSeen = nowMs();
                candidateTitle = property(d.c, window, d.name, d.utf8);
            }
        } else if (type == XCB_UNMAP_NOTIFY && reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window == candidate) {
            candidate = XCB_WINDOW_NONE;
        }
        std::free(e);
    }
    if (ended)
        return -1;
    if (mapped >= 0) {
        usleep(useconds_t(settleMs) * 1000);
        *rss = rssKiB(pid);
    }
    stop(pid);
    return mapped;
}

template <typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? T() : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ROUNDS LABEL=PROGRAM [LABEL=PROGRAM ...]\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const int warmUps = 2;
    const int settleMs = 1000;
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        Program p;
        p.label = eq == std::string::npos ? arg : arg.substr(0, eq);
        p.path = eq == std::string::npos ? arg : arg.substr(eq + 1);
        char home[] = "/tmp/kq-startup-XXXXXX";
        if (!mkdtemp(home)) {
            std::perror("mkdtemp");
            return 1;
        }
        p.home = home;
        std::filesystem::create_directories(p.home + "/run");
        std::filesystem::permissions(p.home + "/run", std::filesystem::perms::owner_all);
        programs.push_back(p);
    }

    Display d;
    d.c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(d.c)) {
        std::fprintf(stderr, "startup: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(d.c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.c, root, XCB_CW_EVENT_MASK, &mask);
    d.pid = atom(d.c, "_NET_WM_PID");
    d.name = atom(d.c, "_NET_WM_NAME");
    d.utf8 = atom(d.c, "UTF8_STRING");
    xcb_flush(d.c);

    int failures = 0;
    for (int round = 0; round < warmUps + rounds; ++round) {
        for (Program& p : programs) {
            long rss = -1;
            const double ms = launch(d, p, settleMs, &rss);
            if (ms < 0) {
                std::printf("startup: %s showed no window (%s)\n", p.label.c_str(), p.path.c_str());
                ++failures;
            } else if (round >= warmUps) {
                p.ms.push_back(ms);
                p.rss.push_back(rss);
            }
        }
    }
    xcb_disconnect(d.c);

    const double base = programs.front().ms.empty() ? 0 : median(programs.front().ms);
    for (const Program& p : programs) {
        if (p.ms.empty())
            continue;
        const double m = median(p.ms);
        std::printf("startup: %-8s first window (\"%s\") mapped after %7.1f ms (median of %zu; %.1f to %.1f), resident %ld KiB",
                    p.label.c_str(), p.firstTitle.c_str(), m, p.ms.size(), *std::min_element(p.ms.begin(), p.ms.end()),
                    *std::max_element(p.ms.begin(), p.ms.end()), median(p.rss));
        if (&p != &programs.front() && base > 0)
            std::printf(", %.2fx %s", m / base, programs.front().label.c_str());
        std::printf("\n");
    }
    for (const Program& p : programs)
        std::filesystem::remove_all(p.home);
    return failures == 0 ? 0 : 1;
}
