/*
 * Checks the two lone command keys first, then requires Ctrl, Alt or Meta, and only then asks for
 * a key code, so Ctrl+Backspace is recorded while Shift+Backspace is ignored.
 */
#include "settings/recorderkeydecision.h"

RecorderKeyDecision decideRecorderKey(const KeyPress &press)
{
    // Masked first, so that a keypad flag cannot defeat the NoModifier comparisons below.
    const Qt::KeyboardModifiers modifiers = press.modifiers
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers == Qt::NoModifier && press.key == Qt::Key_Escape) {
        return { RecorderKeyAction::Cancel, std::nullopt };
    }
    if (modifiers == Qt::NoModifier && press.key == Qt::Key_Backspace) {
        return { RecorderKeyAction::Clear, std::nullopt };
    }
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return {};
    }
    const auto shortcut
        = Shortcut::fromKeyPress(KeyPress { press.key, modifiers, press.nativeScanCode });
    if (!shortcut) {
        return {};
    }
    return { RecorderKeyAction::Record, shortcut };
}
