#pragma once

#include <QString>

// The four rewrites the bottom bar offers for the selection or the whole note.
enum class Transform { UpperCase, SentenceCase, LowerCase, RemoveLineBreaks };

[[nodiscard]] QString applyTransform(Transform transform, const QString &text);
