#pragma once

#include <QWidget>

#include <type_traits>

class ContentView;

// A panel window and the note window inside it, handed around as one value.
template <class Window = QWidget> struct NotePanel {
    Window *window = nullptr;
    ContentView *content = nullptr;

    // Any panel passes where a plain one is asked for.
    operator NotePanel<QWidget>() const requires(!std::is_same_v<Window, QWidget>)
    {
        return { window, content };
    }
};
