/* A pointer for a headless wlroots compositor, whose seat has no input devices: while this runs,
 * the seat has a pointer, so clients bind one and the test can click.
 *
 * usage: pointer WIDTHxHEIGHT       (the output layout, for absolute positions)
 * Reads one command a line from stdin and answers "ok" once the compositor has seen it:
 *   move X Y | press left|right | release left|right | click left|right
 */
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

enum { buttonLeft = 0x110, buttonRight = 0x111 }; /* BTN_LEFT, BTN_RIGHT */

/* Both are filled in by onGlobal during the first roundtrip in main. */
static struct wl_seat *seat;
static struct zwlr_virtual_pointer_manager_v1 *manager;

static void onGlobal(void *data, struct wl_registry *registry, uint32_t name,
    const char *interface, uint32_t version)
{
    (void)data;
    (void)version;
    /* The first seat announced is kept; without the null test a later one would replace it. */
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat) {
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    }
}

static void onGlobalRemoved(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = { onGlobal, onGlobalRemoved };

/* Event timestamps for the protocol, where only differences matter: 5 s and 250000000 ns give
   5250. The cast to 32 bits wraps after about 49.7 days of monotonic time. */
static uint32_t milliseconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

/* Gives -1 for any other name, which main's >= 0 test turns into an "error" answer. */
static int buttonCode(const char *name)
{
    if (strcmp(name, "left") == 0) {
        return buttonLeft;
    }
    return strcmp(name, "right") == 0 ? buttonRight : -1;
}

int main(int argc, char *argv[])
{
    unsigned width = 0, height = 0;
    if (argc != 2 || sscanf(argv[1], "%ux%u", &width, &height) != 2) {
        fprintf(stderr, "usage: %s WIDTHxHEIGHT\n", argv[0]);
        return 2;
    }
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "pointer: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, NULL);
    wl_display_roundtrip(display);
    if (!manager) {
        fprintf(stderr, "pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    /* The protocol accepts a null seat and leaves the choice to the compositor, so only the
       manager is checked above. */
    struct zwlr_virtual_pointer_v1 *pointer
        = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    /* Waits until the compositor has handled the creation, so "ready" is not printed before the
       pointer exists there. */
    wl_display_roundtrip(display);
    printf("ready\n");
    /* Stdout into a pipe is fully buffered; without a flush after each answer, a harness waiting
       for it would hang. */
    fflush(stdout);

    /* The %15s conversions below leave one byte of these 16 for the terminating null. */
    char line[128], verb[16], argument[16];
    int x, y;
    while (fgets(line, sizeof line, stdin)) {
        int button;
        /* Tried first, since "move 640 360" would also match the two-word pattern. Width and
           height go along as the extents: on a 1280x720 layout that command lands in the middle. */
        if (sscanf(line, "move %d %d", &x, &y) == 2) {
            zwlr_virtual_pointer_v1_motion_absolute(
                pointer, milliseconds(), (uint32_t)x, (uint32_t)y, width, height);
        } else if (sscanf(line, "%15s %15s", verb, argument) == 2
            && (button = buttonCode(argument)) >= 0) {
            /* A click takes both branches below: press, frame, release, then the frame shared by
               all commands. */
            const int click = strcmp(verb, "click") == 0;
            if (click || strcmp(verb, "press") == 0) {
                zwlr_virtual_pointer_v1_button(pointer, milliseconds(), (uint32_t)button, 1);
                /* Ends the press as an event group of its own, so that a click's release does not
                   fall into the same frame. */
                zwlr_virtual_pointer_v1_frame(pointer);
            }
            if (click || strcmp(verb, "release") == 0) {
                zwlr_virtual_pointer_v1_button(pointer, milliseconds(), (uint32_t)button, 0);
            }
        } else {
            /* Skips the frame and the roundtrip, as nothing was sent, but still answers so the
               caller is not left waiting. */
            printf("error\n");
            fflush(stdout);
            continue;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        /* Returns after the compositor has processed the requests above, which is what "ok"
           promises. */
        wl_display_roundtrip(display);
        printf("ok\n");
        fflush(stdout);
    }
    /* Reached when stdin closes, so the harness ends the pointer's life by closing the pipe. */
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_disconnect(display);
    return 0;
}
