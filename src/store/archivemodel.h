#pragma once

#include <QObject>

// Whether the archive panel is shown in the note window in place of the editor.
// isOpenChanged is emitted only when the value really changes.
class ArchiveModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOpen READ isOpen WRITE setOpen NOTIFY isOpenChanged)

public:
    using QObject::QObject;

    bool isOpen() const { return m_isOpen; }
    void setOpen(bool open);

Q_SIGNALS:
    void isOpenChanged(bool isOpen);

private:
    bool m_isOpen = false;
};
