<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AppCommands</name>
    <message>
        <source>Settings…</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Quit Tovanel</source>
        <translation>Avsluta Tovanel</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Ny flik</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Stäng flik</translation>
    </message>
    <message>
        <source>Recently Closed</source>
        <translation>Nyligen stängda</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Sök…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Sök nästa</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Sök föregående</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Flik %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Larger Text</source>
        <translation>Större text</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>Mindre text</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Normal storlek</translation>
    </message>
</context>
<context>
    <name>ArchiveListView</name>
    <message>
        <source>Reopen</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Radera?</translation>
    </message>
    <message>
        <source>Reopen this note in a new tab</source>
        <translation>Öppna anteckningen igen i en ny flik</translation>
    </message>
    <message>
        <source>Delete this note from the archive</source>
        <translation>Radera anteckningen ur arkivet</translation>
    </message>
    <message>
        <source>Erase this note for good — it is not kept anywhere</source>
        <translation>Radera anteckningen för gott – den sparas ingenstans</translation>
    </message>
    <message>
        <source>Recently closed notes</source>
        <translation>Nyligen stängda anteckningar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Open this file in the text editor</source>
        <translation>Öppna filen i textredigeraren</translation>
    </message>
</context>
<context>
    <name>ArchiveRowText</name>
    <message>
        <source>Unreadable file: not UTF-8 text</source>
        <translation>Oläslig fil: inte UTF-8-text</translation>
    </message>
    <message>
        <source>Unreadable file: over 32 MiB</source>
        <translation>Oläslig fil: över 32 MiB</translation>
    </message>
    <message>
        <source>Kept as it was found, in %1. Open shows it in the text editor.</source>
        <translation>Sparad oförändrad i %1. ”Öppna” visar den i textredigeraren.</translation>
    </message>
</context>
<context>
    <name>ArchiveView</name>
    <message>
        <source>Recently closed</source>
        <translation>Nyligen stängda</translation>
    </message>
    <message>
        <source>Close the archive</source>
        <translation>Stäng arkivet</translation>
    </message>
    <message>
        <source>Nothing closed yet.</source>
        <translation>Inget stängt ännu.</translation>
    </message>
    <message>
        <source>Notes you close land here — the empty ones are not kept.</source>
        <translation>Anteckningar du stänger hamnar här – tomma sparas inte.</translation>
    </message>
</context>
<context>
    <name>BottomBarView</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy (selection or whole note)</source>
        <translation>Kopiera (markeringen eller hela anteckningen)</translation>
    </message>
    <message>
        <source>Smaller text (this tab)</source>
        <translation>Mindre text (den här fliken)</translation>
    </message>
    <message>
        <source>Larger text (this tab)</source>
        <translation>Större text (den här fliken)</translation>
    </message>
    <message>
        <source>Paper color</source>
        <translation>Pappersfärg</translation>
    </message>
    <message>
        <source>Paper color (this tab)</source>
        <translation>Pappersfärg (den här fliken)</translation>
    </message>
    <message>
        <source>Recently closed</source>
        <translation>Nyligen stängda</translation>
    </message>
    <message>
        <source>Recently closed notes</source>
        <translation>Nyligen stängda anteckningar</translation>
    </message>
    <message>
        <source>UPPER CASE</source>
        <translation>VERSALER</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Versal i början av mening</translation>
    </message>
    <message>
        <source>lower case</source>
        <translation>gemener</translation>
    </message>
    <message>
        <source>Remove breaks</source>
        <translation>Ta bort brytningar</translation>
    </message>
    <message>
        <source>Remove line breaks</source>
        <translation>Ta bort radbrytningar</translation>
    </message>
</context>
<context>
    <name>FindBarView</name>
    <message>
        <source>Previous match</source>
        <translation>Föregående träff</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nästa träff</translation>
    </message>
    <message>
        <source>Close search</source>
        <translation>Stäng sökningen</translation>
    </message>
    <message>
        <source>Search all tabs</source>
        <translation>Sök i alla flikar</translation>
    </message>
</context>
<context>
    <name>FindCounter</name>
    <message>
        <source>No matches</source>
        <translation>Inga träffar</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 tab</source>
        <translation>%1 av %2 · %3 flik</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 tabs</source>
        <translation>%1 av %2 · %3 flikar</translation>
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
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>This note is full: a note holds at most 32 MiB. The text was not added.</source>
        <translation>Anteckningen är full: en anteckning rymmer högst 32 MiB. Texten lades inte till.</translation>
    </message>
    <message>
        <source>This note can&apos;t be changed: its folder is read-only.</source>
        <translation>Anteckningen kan inte ändras: mappen är skrivskyddad.</translation>
    </message>
</context>
<context>
    <name>PaperPickerView</name>
    <message>
        <source>Paper color</source>
        <translation>Pappersfärg</translation>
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
        <translation>Persika</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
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
        <translation>Gråblå</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Terracotta</source>
        <translation>Terrakotta</translation>
    </message>
    <message>
        <source>Dove blue</source>
        <translation>Duvblå</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Syren</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>Hallon</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Gräddvit</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>Tovanel could not save your notes: %1. Quit anyway?</source>
        <translation>Tovanel kunde inte spara dina anteckningar: %1. Avsluta ändå?</translation>
    </message>
</context>
<context>
    <name>SaveFailureBar</name>
    <message>
        <source>Changed on another computer — both versions kept</source>
        <translation>Ändrad på en annan dator — båda versionerna sparade</translation>
    </message>
    <message>
        <source>Unsaved notes were kept in %1</source>
        <translation>Osparade anteckningar sparades i %1</translation>
    </message>
    <message>
        <source>Save status</source>
        <translation>Sparstatus</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Open the rescued notes in the text editor</source>
        <translation>Öppna de räddade anteckningarna i textredigeraren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Put the rescued notes back as tabs</source>
        <translation>Lägg tillbaka de räddade anteckningarna som flikar</translation>
    </message>
    <message>
        <source>Unreadable note file moved to the archive</source>
        <translation>Oläslig anteckningsfil flyttad till arkivet</translation>
    </message>
    <message>
        <source>%1 unreadable note files moved to the archive</source>
        <translation>%1 oläsliga anteckningsfiler flyttade till arkivet</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Show the archive, where the files are listed</source>
        <translation>Visa arkivet, där filerna listas</translation>
    </message>
    <message>
        <source>Read-only: notes can be read, not changed</source>
        <translation>Skrivskyddad: anteckningar kan läsas, inte ändras</translation>
    </message>
    <message>
        <source>The notes folder %1 cannot be written. Editing comes back once it can; nothing typed before is lost.</source>
        <translation>Det går inte att skriva i anteckningsmappen %1. Redigering fungerar igen när det går; inget som skrivits tidigare går förlorat.</translation>
    </message>
</context>
<context>
    <name>SaveFailures</name>
    <message>
        <source>Can&apos;t save notes: %1</source>
        <translation>Kan inte spara anteckningar: %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Launch at login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Genomskinlig bakgrund</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>Globalt kortkommando</translation>
    </message>
    <message>
        <source>Bound through the desktop&apos;s shortcut portal</source>
        <translation>Bundet via skrivbordets kortkommandoportal</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Kommando</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <translation>Kopiera kommandot</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Tovanel Settings</source>
        <translation>Inställningar för Tovanel</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type shortcut…</source>
        <translation>Tryck kortkommando…</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Spela in kortkommando</translation>
    </message>
</context>
<context>
    <name>ShortcutStatus</name>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 används av ett annat program</translation>
    </message>
    <message>
        <source>%1 cannot be used as a global shortcut</source>
        <translation>%1 kan inte användas som globalt kortkommando</translation>
    </message>
</context>
<context>
    <name>TabStripCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>TabStripView</name>
    <message>
        <source>New Tab</source>
        <translation>Ny flik</translation>
    </message>
    <message>
        <source>Remove tab</source>
        <translation>Ta bort flik</translation>
    </message>
    <message>
        <source>No tab can be added: the notes folder is read-only.</source>
        <translation>Ingen flik kan läggas till: anteckningsmappen är skrivskyddad.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Show Notes</source>
        <translation>Visa anteckningar</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Quit Tovanel</source>
        <translation>Avsluta Tovanel</translation>
    </message>
</context>
</TS>
