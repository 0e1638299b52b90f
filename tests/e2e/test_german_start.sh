#!/usr/bin/env bash
# A start under a German locale speaks German: the bottom bar's buttons, the find field and the
# archive, read from the accessibility bus and seen on the screen. The locale is built into the
# test's own folder, so the machine needs none.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"
source "$(dirname "$0")/accessibility.sh"

mkdir -p "$E2E_TMP/locale"
localedef -i de_DE -f UTF-8 "$E2E_TMP/locale/de_DE.UTF-8" 2>"$E2E_OUT/localedef.log" \
    || e2e_fail "could not build the German locale"
export LOCPATH="$E2E_TMP/locale" LANG=de_DE.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

e2e_start_desktop
a11y_start_bus
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
read -r wx wy _ _ <<<"$(tovanel_window_geometry 390x440)"

for name in "Kopieren (Auswahl oder ganze Notiz)" "Größere Schrift (dieser Tab)" \
    "Papierfarbe (dieser Tab)" "Zuletzt geschlossene Notizen" "Zeilenumbrüche entfernen"; do
    a11y_wait_for "push button" "$name"
done

xdotool mousemove $((wx + 60)) $((wy + 200)) click 1
before=$(e2e_screen_hash)
xdotool key ctrl+f
e2e_wait_for_redraw 3 "$before"
a11y_wait_for "text" "Alle Tabs durchsuchen"
xdotool type --delay 20 "zzz"
e2e_wait_until 3 a11y_has "status bar" "Keine Treffer"
e2e_screenshot german-find-bar
xdotool key Escape

before=$(e2e_screen_hash)
xdotool key ctrl+shift+t
e2e_wait_for_redraw 3 "$before"
a11y_wait_for "push button" "Archiv schließen"
e2e_screenshot german-archive
