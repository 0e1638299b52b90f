// What the end-to-end tests ask of GNOME Shell, on the session bus as org.tovanel.E2E: the shell
// answers nobody's Eval and no screenshot request outside its own session.
const { Gio } = imports.gi;
const Main = imports.ui.main;

const probeInterface = `<node>
  <interface name="org.tovanel.E2E">
    <method name="Windows"><arg type="s" direction="out"/></method>
    <method name="Notifications"><arg type="s" direction="out"/></method>
    <method name="OverviewShown"><arg type="b" direction="out"/></method>
  </interface>
</node>`;

class Probe {
    enable() {
        this._object = Gio.DBusExportedObject.wrapJSObject(probeInterface, this);
        this._object.export(Gio.DBus.session, '/org/tovanel/E2E');
        this._name = Gio.bus_own_name_on_connection(Gio.DBus.session, 'org.tovanel.E2E',
            Gio.BusNameOwnerFlags.NONE, null, null);
        // The shell starts in the overview, which would cover every window the tests open.
        if (Main.layoutManager._startingUp) {
            this._startup = Main.layoutManager.connect('startup-complete', () => {
                Main.layoutManager.disconnect(this._startup);
                Main.overview.hide();
            });
        }
    }

    disable() {
        Gio.bus_unown_name(this._name);
        this._object.unexport();
    }

    // A JSON list of {title, focused, x, y, w, h}, bottom to top.
    Windows() {
        const focus = global.display.focus_window;
        const windows = global.get_window_actors().map(actor => actor.meta_window);
        return JSON.stringify(windows.map(window => {
            const frame = window.get_frame_rect();
            return {
                title: window.get_title(), focused: window === focus,
                x: frame.x, y: frame.y, w: frame.width, h: frame.height,
            };
        }));
    }

    // A JSON list of "title: body" of the notifications in the message tray.
    Notifications() {
        const texts = [];
        for (const source of Main.messageTray.getSources()) {
            texts.push(...source.notifications.map(
                notification => `${notification.title}: ${notification.bannerBodyText}`));
        }
        return JSON.stringify(texts);
    }

    OverviewShown() {
        return Main.overview.visible;
    }
}

function init() {
    return new Probe();
}
