#pragma once

#include <QObject>

// Tells when Plasma switches its colour scheme (KGlobalSettings' notifyChange on the session bus,
// which plasma-apply-colorscheme and the settings send). Plasma draws a tray item's icon anew
// only when the item says its icon changed, so the icon is handed over again then. Without a
// session bus it never fires.
//
// Signals: paletteChanged, once per switch.
class KdePaletteWatch final : public QObject {
    Q_OBJECT

public:
    explicit KdePaletteWatch(QObject *parent = nullptr);

Q_SIGNALS:
    void paletteChanged();

private Q_SLOTS:
    void onNotifyChange(int type, int argument);
};
