/*
 * Maps the changes of one strip update to a duration and a curve for one chip property. When
 * several changes come together the first matching test decides, so a drop outranks the start of a
 * drag.
 */
#include "views/tabstrip/chipmotion.h"

#include "views/paint/motion.h"

namespace {

ChipAnimation easeOut(int ms) { return { ms, &Motion::easeOut() }; }

} // namespace

std::optional<ChipAnimation> chipAnimation(
    const ChipChange &change, ChipProperty property, bool dragged)
{
    switch (property) {
    case ChipProperty::Scale:
        if (dragged && change.settling) {
            return easeOut(150);
        }
        if (dragged && change.dragStarted) {
            return easeOut(120);
        }
        // The dragged chip gets here too, when it is neither being picked up nor dropped.
        if (change.browsing) {
            return easeOut(150);
        }
        return std::nullopt;
    case ChipProperty::Offset:
        if (dragged) {
            if (change.settling) {
                return easeOut(150);
            }
            // Otherwise the dragged chip follows the pointer one to one.
            return change.dragStarted ? std::optional(easeOut(120)) : std::nullopt;
        }
        // The other chips shift when the target moves, not with the pointer.
        if (change.targetChanged) {
            return ChipAnimation { 150, &Motion::easeInOut() };
        }
        return std::nullopt;
    case ChipProperty::Opacity:
        return change.dimming ? std::optional(easeOut(150)) : std::nullopt;
    }
    return std::nullopt;
}
