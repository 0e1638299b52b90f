/*
 * Hands each Transform value to its TextTransforms function; a value that names no enumerator
 * falls past the switch and returns the text unchanged.
 */
#include "text/transform.h"

#include "text/texttransforms.h"

QString applyTransform(Transform transform, const QString &text)
{
    switch (transform) {
    case Transform::UpperCase:
        return TextTransforms::upperCase(text);
    case Transform::SentenceCase:
        return TextTransforms::sentenceCase(text);
    case Transform::LowerCase:
        return TextTransforms::lowerCase(text);
    case Transform::RemoveLineBreaks:
        return TextTransforms::removeLineBreaks(text);
    }
    return text;
}
