/*
 * Provides the tray icon through an icon engine that tints the glyph at whatever size is asked
 * for. Both paint and pixmap go through glyph, which keeps each drawn size in m_drawn. Colour,
 * name and halo are fixed at construction, so the stored pixmaps never go stale; another colour
 * takes a new icon.
 */
#include "app/tray/symbolicicon.h"

#include "views/paint/tintedicon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>

namespace {

const QString glyphPath = QStringLiteral(":/icons/" TOVANEL_APP_ID "-symbolic.svg");

class SymbolicIconEngine final : public QIconEngine {
public:
    SymbolicIconEngine(const QColor &colour, bool named, const std::optional<QColor> &halo)
        : m_colour(colour)
        , m_named(named)
        , m_halo(halo)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // The glyph is drawn in device pixels to stay sharp: a 22 by 22 rectangle at a ratio of 2
        // gets a 44 by 44 pixmap.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, glyph((QSizeF(rect.size()) * ratio).toSize()));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override { return glyph(size); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return { { 16, 16 }, { 22, 22 }, { 24, 24 }, { 32, 32 }, { 48, 48 } };
    }

    // An empty name leaves a host no theme icon to look up, only the pixmaps.
    QString iconName() override { return m_named ? symbolicIconName() : QString(); }
    QString key() const override { return QStringLiteral("tovanel-symbolic"); }
    QIconEngine *clone() const override
    {
        // The copy starts with no stored pixmaps and draws its own.
        return new SymbolicIconEngine(m_colour, m_named, m_halo);
    }

private:
    // Hosts ask for the pixmaps again at every change they are told of: each size is drawn once.
    QPixmap glyph(const QSize &size)
    {
        // Width in the upper 32 bits and height in the lower, so 16 by 22 and 22 by 16 get
        // different keys.
        const quint64 key = (quint64(size.width()) << 32) | quint32(size.height());
        auto found = m_drawn.constFind(key);
        if (found == m_drawn.constEnd()) {
            found = m_drawn.insert(key, draw(size));
        }
        return *found;
    }

    QPixmap draw(const QSize &size) const
    {
        const QPixmap glyph = tintedIcon(glyphPath, size, m_colour, 1.0);
        if (!m_halo || glyph.isNull()) {
            return glyph;
        }
        const QPixmap halo = tintedIcon(glyphPath, size, *m_halo, 1.0);
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        // Nine copies, shifted by -1 to 1 px each way, thicken the glyph's shape by one pixel on
        // every side.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                painter.drawPixmap(dx, dy, halo);
            }
        }
        // Drawn last, so that only the rim of the halo stays visible around it.
        painter.drawPixmap(0, 0, glyph);
        return drawn;
    }

    QColor m_colour;
    bool m_named;
    std::optional<QColor> m_halo;
    QHash<quint64, QPixmap> m_drawn;
};

} // namespace

QIcon symbolicTrayIcon(const QColor &colour, bool named, const std::optional<QColor> &halo)
{
    // QIcon takes ownership of the engine.
    return QIcon(new SymbolicIconEngine(colour, named, halo));
}

QString symbolicIconName() { return QStringLiteral(TOVANEL_APP_ID "-symbolic"); }
