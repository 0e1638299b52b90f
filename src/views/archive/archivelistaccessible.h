#pragma once

#include "views/paint/painteditemsaccessible.h"

class ArchiveListView;

// What assistive technology sees of the archive's list: one list item per closed note, named by
// its title and described by its closing date, with the actions Reopen and Delete.
class ArchiveListAccessible final : public PaintedItemsAccessible {
public:
    explicit ArchiveListAccessible(ArchiveListView *list);

    [[nodiscard]] QStringList itemKeys() const override;
    [[nodiscard]] QString itemName(const QString &key) const override;
    [[nodiscard]] QString itemDescription(const QString &key) const override;
    [[nodiscard]] QAccessible::State itemState(const QString &key) const override;
    [[nodiscard]] QRect itemFrame(const QString &key) const override;
    [[nodiscard]] QStringList itemActions(const QString &key) const override;
    void doItemAction(const QString &key, const QString &action) override;

    // The action names, the same in every language as action names are.
    static QString reopenAction();
    static QString deleteAction();

private:
    [[nodiscard]] ArchiveListView *list() const;
    [[nodiscard]] qsizetype indexOf(const QString &key) const;
};
