// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
/* mapwait: launches a program and reports how long its first top-level window took to be
 * mapped, and the process's peak resident memory a moment later.
 *
 *   mapwait [-s SETTLE_MS] [-t TIMEOUT_MS] program [args...]
 *
 * It listens on the root window for MapNotify (SubstructureNotifyMask) before it forks, so no
 * map can slip by, and takes the first window whose _NET_WM_PID is the child's (or that has no
 * such property). After the map it lets the program run SETTLE_MS more, reads VmHWM and VmRSS
 * from /proc, then ends the program. Output, one line:
 *
 *   map_ms=12.345 cpu_ms=10.500 hwm_kb=45678 rss_kb=45000 window=367x357
 *
 * cpu_ms is the CPU time the program's threads had used when the map arrived; window is the
 * size of the window that was mapped.
 *
 * Meant for a bare X server (Xvfb without a window manager), where top-level windows are the
 * root's own children. */
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

/* The window's _NET_WM_PID, or -1 where it has none. */
static long windowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), NULL);
    long pid = -1;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        pid = *(uint32_t*)xcb_get_property_value(reply);
    free(reply);
    return pid;
}

/* Peak and current resident set of a live process, in kB, from /proc/<pid>/status. */
static int readMemory(pid_t pid, long* hwm, long* rss)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* status = fopen(path, "r");
    if (!status)
        return -1;
    *hwm = *rss = -1;
    while (fgets(line, sizeof line, status)) {
        sscanf(line, "VmHWM: %ld", hwm);
        sscanf(line, "VmRSS: %ld", rss);
    }
    fclose(status);
    return *hwm < 0 ? -1 : 0;
}

/* CPU time that all threads of a live process have used so far, in ms, from the schedulers'
 * own nanosecond counts (/proc/<pid>/task/<tid>/schedstat); steadier than the wall clock on a
 * busy machine. -1 where it cannot be read. */
static double cpuMs(pid_t pid)
{
    char path[96];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (!tasks)
        return -1;
    double total = 0;
    struct dirent* task;
    while ((task = readdir(tasks))) {
        if (task->d_name[0] == '.')
            continue;
        snprintf(path, sizeof path, "/proc/%d/task/%.20s/schedstat", (int)pid, task->d_name);
        FILE* stat = fopen(path, "r");
        unsigned long long ns = 0;
        if (stat && fscanf(stat, "%llu", &ns) == 1)
            total += ns / 1e6;
        if (stat)
            fclose(stat);
    }
    closedir(tasks);
    return total;
}

static void endChild(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, NULL, WNOHANG) == child)
            return;
        poll(NULL, 0, 10);
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
}

int main(int argc, char** argv)
{
    int settleMs = 1000, timeoutMs = 30000, opt;
    while ((opt = getopt(argc, argv, "+s:t:")) != -1) {
        if (opt == 's')
            settleMs = atoi(optarg);
        else if (opt == 't')
            timeoutMs = atoi(optarg);
        else
            return 2;
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: mapwait [-s settle_ms] [-t timeout_ms] program [args...]\n");
        return 2;
    }

    /* A server busy tearing down the last client has been seen to refuse one connection. */
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    for (int tries = 1; xcb_connection_has_error(c) && tries < 5; ++tries) {
        xcb_disconnect(c);
        poll(NULL, 0, 50);
        c = xcb_connect(NULL, NULL);
    }
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "mapwait: cannot open the display\n");
        return 1;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_generic_error_t* error = xcb_request_check(c, selected);
    if (error) {
        fprintf(stderr, "mapwait: cannot listen on the root window\n");
        return 1;
    }
    const xcb_atom_t pidAtom = internAtom(c, "_NET_WM_PID");

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        perror("mapwait: fork");
        return 1;
    }
    if (child == 0) {
        /* Standard output carries only the result line. */
        dup2(STDERR_FILENO, STDOUT_FILENO);
        close(xcb_get_file_descriptor(c));
        execvp(argv[optind], argv + optind);
        fprintf(stderr, "mapwait: cannot start %s: %s\n", argv[optind], strerror(errno));
        _exit(127);
    }

    double mapped = -1, cpuAtMap = -1;
    xcb_window_t window = XCB_NONE;
    struct pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
    while (mapped < 0) {
        xcb_generic_event_t* event;
        while (mapped < 0 && (event = xcb_poll_for_event(c))) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const xcb_map_notify_event_t* map = (const xcb_map_notify_event_t*)event;
                const double at = nowMs();
                const long pid = windowPid(c, map->window, pidAtom);
                if (!map->override_redirect && (pid == child || pid < 0)) {
                    mapped = at;
                    cpuAtMap = cpuMs(child);
                    window = map->window;
                }
            }
            free(event);
        }
        if (mapped >= 0)
            break;
        if (xcb_connection_has_error(c)) {
            fprintf(stderr, "mapwait: lost the display\n");
            endChild(child);
            return 1;
        }
        int status;
        if (waitpid(child, &status, WNOHANG) == child) {
            fprintf(stderr, "mapwait: %s ended before mapping a window\n", argv[optind]);
            return 1;
        }
        const double left = start + timeoutMs - nowMs();
        if (left <= 0) {
            fprintf(stderr, "mapwait: no window within %d ms\n", timeoutMs);
            endChild(child);
            return 1;
        }
        /* Wakes for X events; the short cap only notices a child that died silently. */
        poll(&fd, 1, left < 100 ? (int)left + 1 : 100);
    }

    /* Let the program finish what it does after its first window shows (Brellin reads its
     * word lists then), so that the peak includes it. */
    const double settleEnd = mapped + settleMs;
    for (double left; (left = settleEnd - nowMs()) > 0;) {
        poll(&fd, 1, (int)left + 1);
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(c)))
            free(event);
    }
    int width = 0, height = 0;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), NULL);
    if (geometry) {
        width = geometry->width;
        height = geometry->height;
        free(geometry);
    }
    long hwm = -1, rss = -1;
    const int memoryRead = readMemory(child, &hwm, &rss);
    endChild(child);
    xcb_disconnect(c);
    if (memoryRead != 0) {
        fprintf(stderr, "mapwait: %s ended before its memory could be read\n", argv[optind]);
        return 1;
    }
    printf("map_ms=%.3f cpu_ms=%.3f hwm_kb=%ld rss_kb=%ld window=%dx%d\n", mapped - start, cpuAtMap,
           hwm, rss, width, height);
    return 0;
}
