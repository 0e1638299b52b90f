#include "app/tray/symbolicicon.h"

#include "views/paint/tintedicon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>

namespace {

const QString glyphPath = QStringLiteral(":/icons/" TOVANEL_APP_ID "-symbolic.svg");

class SymbolicIconEngine final : public QIconEngine {
public:
    explicit SymbolicIconEngine(const QColor &colour)
        : m_colour(colour)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, glyph((QSizeF(rect.size()) * ratio).toSize()));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override { return glyph(size); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return { { 16, 16 }, { 22, 22 }, { 24, 24 }, { 32, 32 }, { 48, 48 } };
    }

    QString iconName() override { return symbolicIconName(); }
    QString key() const override { return QStringLiteral("tovanel-symbolic"); }
    QIconEngine *clone() const override { return new SymbolicIconEngine(m_colour); }

private:
    // Hosts ask for the pixmaps again at every change they are told of: each size is drawn once.
    QPixmap glyph(const QSize &size)
    {
        const quint64 key = (quint64(size.width()) << 32) | quint32(size.height());
        auto found = m_drawn.constFind(key);
        if (found == m_drawn.constEnd()) {
            found = m_drawn.insert(key, tintedIcon(glyphPath, size, m_colour, 1.0));
        }
        return *found;
    }

    QColor m_colour;
    QHash<quint64, QPixmap> m_drawn;
};

} // namespace

QIcon symbolicTrayIcon(const QColor &colour) { return QIcon(new SymbolicIconEngine(colour)); }

QString symbolicIconName() { return QStringLiteral(TOVANEL_APP_ID "-symbolic"); }
