#pragma once

#include "views/paint/painteditemsaccessible.h"

class PaperPickerView;

// What assistive technology sees of the paper picker: a group of eighteen radio buttons, one per
// swatch, named by its tone ("Cream", "White", ...), checked while it is the active tab's paper,
// and pressed to choose it.
class PaperPickerAccessible final : public PaintedItemsAccessible {
public:
    explicit PaperPickerAccessible(PaperPickerView *picker);

    [[nodiscard]] QStringList itemKeys() const override;
    [[nodiscard]] QString itemName(const QString &key) const override;
    [[nodiscard]] QAccessible::State itemState(const QString &key) const override;
    [[nodiscard]] QRect itemFrame(const QString &key) const override;
    [[nodiscard]] QStringList itemActions(const QString &key) const override;
    void doItemAction(const QString &key, const QString &action) override;

private:
    [[nodiscard]] PaperPickerView *picker() const;
};
