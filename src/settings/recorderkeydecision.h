#pragma once

#include "settings/globalshortcut.h"

#include <optional>

// What a key press does while the shortcut recorder listens.
enum class RecorderKeyAction {
    // Escape alone: stop listening, the shortcut stays.
    Cancel,
    // Backspace alone: the shortcut is removed.
    Clear,
    // A key with Ctrl, Alt or Meta (Shift may come along): it becomes the shortcut.
    Record,
    // A plain or shifted key, a lone modifier, a key without a stored code: keep listening.
    Ignore,
};

struct RecorderKeyDecision {
    RecorderKeyAction action = RecorderKeyAction::Ignore;
    // Set for Record only.
    std::optional<GlobalShortcut> shortcut;
};

// Only Shift, Ctrl, Alt and Meta count; Caps Lock, NumLock and the keypad flag are dropped.
RecorderKeyDecision decideRecorderKey(const KeyPress &press);
