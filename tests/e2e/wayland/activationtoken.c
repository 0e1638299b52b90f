/* Prints an xdg-activation token, as a desktop's launcher or shortcut daemon gets one to hand to
 * the program it starts.
 *
 * usage: activationtoken
 */
#include "xdg-activation-v1-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

/* Null until onGlobal binds it during main's first roundtrip; still null after that, it means the
   compositor never announced the interface. */
static struct xdg_activation_v1 *activation;
static int done;

static void onGlobal(void *data, struct wl_registry *registry, uint32_t name,
    const char *interface, uint32_t version)
{
    (void)data;
    (void)version;
    /* Version 1 is requested whatever the compositor advertises, so the generated code only has to
       deal with version 1 events. */
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
    }
}

/* Empty but required: libwayland aborts when an event arrives for a listener slot that is null. */
static void onGlobalRemoved(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = { onGlobal, onGlobalRemoved };

static void onDone(void *data, struct xdg_activation_token_v1 *token, const char *text)
{
    (void)data;
    (void)token;
    printf("%s\n", text);
    done = 1;
}

static const struct xdg_activation_token_v1_listener tokenListener = { onDone };

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "activationtoken: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, NULL);
    /* The registry announces its globals as events, so activation is only worth testing once this
       roundtrip has run onGlobal for them. */
    wl_display_roundtrip(display);
    if (!activation) {
        fprintf(stderr, "activationtoken: the compositor offers no xdg-activation\n");
        return 1;
    }
    struct xdg_activation_token_v1 *token = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(token, &tokenListener, NULL);
    /* Nothing is attached to the request, no surface, serial or app id; the commit is what makes
       the compositor answer with the done event. */
    xdg_activation_token_v1_commit(token);
    /* Dispatch flushes the queued commit and blocks for events. A lost connection returns -1,
       which ends the loop with done still 0 and so exit code 1. */
    while (!done && wl_display_dispatch(display) != -1) {
    }
    wl_display_disconnect(display);
    return done ? 0 : 1;
}
