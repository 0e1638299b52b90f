<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppCommands</name>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit Tovanel</source>
        <translation>Tovanel beenden</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Recently Closed</source>
        <translation>Zuletzt geschlossen</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Tab %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>Größere Schrift</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>Kleinere Schrift</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>ArchiveListView</name>
    <message>
        <source>Reopen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Reopen this note in a new tab</source>
        <translation>Diese Notiz in einem neuen Tab wieder öffnen</translation>
    </message>
    <message>
        <source>Delete this note from the archive</source>
        <translation>Diese Notiz aus dem Archiv löschen</translation>
    </message>
    <message>
        <source>Erase this note for good — it is not kept anywhere</source>
        <translation>Diese Notiz endgültig löschen – sie wird nirgends aufbewahrt</translation>
    </message>
    <message>
        <source>Recently closed notes</source>
        <translation>Zuletzt geschlossene Notizen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open this file in the text editor</source>
        <translation>Diese Datei im Texteditor öffnen</translation>
    </message>
</context>
<context>
    <name>ArchiveRowText</name>
    <message>
        <source>Unreadable file: not UTF-8 text</source>
        <translation>Unlesbare Datei: kein UTF-8-Text</translation>
    </message>
    <message>
        <source>Unreadable file: over 32 MiB</source>
        <translation>Unlesbare Datei: über 32 MiB</translation>
    </message>
    <message>
        <source>Kept as it was found, in %1. Open shows it in the text editor.</source>
        <translation>Unverändert aufbewahrt in %1. „Öffnen“ zeigt sie im Texteditor.</translation>
    </message>
</context>
<context>
    <name>ArchiveView</name>
    <message>
        <source>Recently closed</source>
        <translation>Zuletzt geschlossen</translation>
    </message>
    <message>
        <source>Close the archive</source>
        <translation>Archiv schließen</translation>
    </message>
    <message>
        <source>Nothing closed yet.</source>
        <translation>Noch nichts geschlossen.</translation>
    </message>
    <message>
        <source>Notes you close land here — the empty ones are not kept.</source>
        <translation>Geschlossene Notizen landen hier – leere werden nicht aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>BottomBarView</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy (selection or whole note)</source>
        <translation>Kopieren (Auswahl oder ganze Notiz)</translation>
    </message>
    <message>
        <source>Smaller text (this tab)</source>
        <translation>Kleinere Schrift (dieser Tab)</translation>
    </message>
    <message>
        <source>Larger text (this tab)</source>
        <translation>Größere Schrift (dieser Tab)</translation>
    </message>
    <message>
        <source>Paper color</source>
        <translation>Papierfarbe</translation>
    </message>
    <message>
        <source>Paper color (this tab)</source>
        <translation>Papierfarbe (dieser Tab)</translation>
    </message>
    <message>
        <source>Recently closed</source>
        <translation>Zuletzt geschlossen</translation>
    </message>
    <message>
        <source>Recently closed notes</source>
        <translation>Zuletzt geschlossene Notizen</translation>
    </message>
    <message>
        <source>UPPER CASE</source>
        <translation>GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Satzanfang groß</translation>
    </message>
    <message>
        <source>lower case</source>
        <translation>kleinbuchstaben</translation>
    </message>
    <message>
        <source>Remove breaks</source>
        <translation>Umbrüche weg</translation>
    </message>
    <message>
        <source>Remove line breaks</source>
        <translation>Zeilenumbrüche entfernen</translation>
    </message>
</context>
<context>
    <name>FindBarView</name>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Close search</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>Search all tabs</source>
        <translation>Alle Tabs durchsuchen</translation>
    </message>
</context>
<context>
    <name>FindCounter</name>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 tab</source>
        <translation>%1 von %2 · %3 Tab</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 tabs</source>
        <translation>%1 von %2 · %3 Tabs</translation>
    </message>
</context>
<context>
    <name>KeyHint</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>This note is full: a note holds at most 32 MiB. The text was not added.</source>
        <translation>Diese Notiz ist voll: Eine Notiz fasst höchstens 32 MiB. Der Text wurde nicht eingefügt.</translation>
    </message>
    <message>
        <source>This note can&apos;t be changed: its folder is read-only.</source>
        <translation>Diese Notiz kann nicht geändert werden: Ihr Ordner ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>PaperPickerView</name>
    <message>
        <source>Paper color</source>
        <translation>Papierfarbe</translation>
    </message>
</context>
<context>
    <name>PaperTone</name>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Minze</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Gray blue</source>
        <translation>Graublau</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salbei</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>Terrakotta</translation>
    </message>
    <message>
        <source>Dove blue</source>
        <translation>Taubenblau</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Flieder</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>Himbeere</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>Tovanel could not save your notes: %1. Quit anyway?</source>
        <translation>Tovanel konnte Ihre Notizen nicht speichern: %1. Trotzdem beenden?</translation>
    </message>
</context>
<context>
    <name>SaveFailureBar</name>
    <message>
        <source>Changed on another computer — both versions kept</source>
        <translation>Auf einem anderen Computer geändert — beide Fassungen behalten</translation>
    </message>
    <message>
        <source>Unsaved notes were kept in %1</source>
        <translation>Nicht gespeicherte Notizen wurden in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>Save status</source>
        <translation>Speicherstatus</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open the rescued notes in the text editor</source>
        <translation>Die geretteten Notizen im Texteditor öffnen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Put the rescued notes back as tabs</source>
        <translation>Die geretteten Notizen wieder als Reiter öffnen</translation>
    </message>
    <message>
        <source>Unreadable note file moved to the archive</source>
        <translation>Unlesbare Notizdatei ins Archiv verschoben</translation>
    </message>
    <message>
        <source>%1 unreadable note files moved to the archive</source>
        <translation>%1 unlesbare Notizdateien ins Archiv verschoben</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Show the archive, where the files are listed</source>
        <translation>Das Archiv zeigen, in dem die Dateien aufgeführt sind</translation>
    </message>
    <message>
        <source>Read-only: notes can be read, not changed</source>
        <translation>Schreibgeschützt: Notizen lesbar, nicht änderbar</translation>
    </message>
    <message>
        <source>The notes folder %1 cannot be written. Editing comes back once it can; nothing typed before is lost.</source>
        <translation>In den Notizordner %1 kann nicht geschrieben werden. Sobald es wieder geht, lässt sich wieder schreiben; nichts zuvor Getippte geht verloren.</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>Can&apos;t save notes: %1</source>
        <translation>Notizen können nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Transparenter Hintergrund</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>Globales Tastenkürzel</translation>
    </message>
    <message>
        <source>Bound through the desktop&apos;s shortcut portal</source>
        <translation>Über das Tastenkürzel-Portal des Desktops gebunden</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Tovanel Settings</source>
        <translation>Tovanel-Einstellungen</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type shortcut…</source>
        <translation>Kürzel drücken…</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Kürzel aufnehmen</translation>
    </message>
</context>
<context>
    <name>ShortcutStatus</name>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>%1 cannot be used as a global shortcut</source>
        <translation>%1 kann nicht als globales Tastenkürzel dienen</translation>
    </message>
</context>
<context>
    <name>TabStripCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TabStripView</name>
    <message>
        <source>New Tab</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Remove tab</source>
        <translation>Tab entfernen</translation>
    </message>
    <message>
        <source>No tab can be added: the notes folder is read-only.</source>
        <translation>Kein Tab kann hinzugefügt werden: Der Notizordner ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Show Notes</source>
        <translation>Notizen anzeigen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit Tovanel</source>
        <translation>Tovanel beenden</translation>
    </message>
</context>
</TS>
