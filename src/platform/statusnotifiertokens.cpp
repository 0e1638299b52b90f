/*
 * Puts an adaptor in front of the one Qt makes for its tray item, so that the host's activation
 * tokens and click positions reach the program. acceptActivationTokens() finds Qt's object and
 * adaptor and creates a TokenAdaptor on the same object, which works only once Qt has registered
 * the item. Most property reads and the clicks are passed to Qt's adaptor by name and its signals
 * are relayed, while the icon's pixmaps and the tooltip come from the caller's functions. Activate
 * also stores the point that lastActivationPoint() returns.
 */
#include "platform/statusnotifiertokens.h"

#include "platform/activationtoken.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusMetaType>
#include <QIcon>
#include <QImage>
#include <QMetaClassInfo>
#include <QPoint>
#include <QPointer>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <optional>

namespace {
std::optional<QPoint> hostActivationPoint;
} // namespace

// A pixmap as the protocol has it: ARGB32 in network byte order.
struct ItemPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
using ItemPixmaps = QList<ItemPixmap>;
struct ItemToolTip {
    QString iconName;
    ItemPixmaps pixmaps;
    QString title;
    QString text;
};
Q_DECLARE_METATYPE(ItemPixmap)
Q_DECLARE_METATYPE(ItemToolTip)

QDBusArgument &operator<<(QDBusArgument &argument, const ItemPixmap &pixmap)
{
    argument.beginStructure();
    // The order here sets the wire signature, (iiay), and operator>> must read in the same order.
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ItemPixmap &pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.argb;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const ItemToolTip &tip)
{
    argument.beginStructure();
    // The signature is (sa(iiay)ss): the list uses the ItemPixmap operators above, so a change
    // there alters the tooltip too.
    argument << tip.iconName << tip.pixmaps << tip.title << tip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ItemToolTip &tip)
{
    argument.beginStructure();
    argument >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

namespace {

constexpr char itemInterface[] = "org.kde.StatusNotifierItem";

// As Qt sends them: the icon's own sizes up to 64 px, and 22 and 64 px when it has none so small
// or so large.
ItemPixmaps pixmapsOf(const QIcon &icon)
{
    ItemPixmaps pixmaps;
    if (icon.isNull()) {
        return pixmaps;
    }
    QList<QSize> sizes;
    for (const QSize &size : icon.availableSizes()) {
        if (std::max(size.width(), size.height()) <= 64) {
            sizes.append(size);
        }
    }
    // Tells whether a size's longer side is above from and at most to. With 16 and 48 nothing is
    // added; with 32 alone, 22 is added; with 128 alone, already left out above, both are. An
    // added 22 does not satisfy the second check, since its range starts above 22.
    const auto has = [&sizes](int from, int to) {
        return std::any_of(sizes.cbegin(), sizes.cend(), [from, to](const QSize &size) {
            const int side = std::max(size.width(), size.height());
            return side > from && side <= to;
        });
    };
    if (!has(0, 22)) {
        sizes.append(QSize(22, 22));
    }
    if (!has(22, 64)) {
        sizes.append(QSize(64, 64));
    }
    for (const QSize &size : sizes) {
        // The image's own size is used, as pixmap() may return another than asked for. ARGB32 rows
        // have no padding, so the pixels can be converted as one run.
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ItemPixmap pixmap { image.width(), image.height(), QByteArray() };
        pixmap.argb.resize(qsizetype(image.width()) * image.height() * 4);
        // The count is in pixels, not bytes; each 0xAARRGGBB value is written as the bytes AA RR
        // GG BB on any host.
        qToBigEndian<quint32>(image.constBits(), image.width() * image.height(), pixmap.argb.data());
        pixmaps.append(pixmap);
    }
    return pixmaps;
}

// The item's object on the connection Qt opens for each tray icon.
QObject *qtItem()
{
    // The name follows Qt's own numbering, with 1 for the first item of the process, for example
    // org.kde.StatusNotifierItem-4711-1. Where no such connection exists the look-up gives null
    // and acceptActivationTokens() returns false.
    const QString connection = QStringLiteral("org.kde.StatusNotifierItem-%1-1")
                                   .arg(QCoreApplication::applicationPid());
    return QDBusConnection(connection).objectRegisteredAt(QStringLiteral("/StatusNotifierItem"));
}

QObject *qtAdaptor(QObject *item)
{
    // Adaptors are children of the object they serve. Qt's is told by its declared interface, as
    // its class is not in Qt's public headers.
    for (QDBusAbstractAdaptor *adaptor : item->findChildren<QDBusAbstractAdaptor *>()) {
        const QMetaObject *meta = adaptor->metaObject();
        const int info = meta->indexOfClassInfo("D-Bus Interface");
        if (info >= 0 && qstrcmp(meta->classInfo(info).value(), itemInterface) == 0) {
            return adaptor;
        }
    }
    return nullptr;
}

// Stands in for Qt's adaptor on the item's object. Qt exports properties, signals and slots
// through the meta-object, so their names and types are the D-Bus interface and a renamed one is
// lost to the host.
class TokenAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(ItemPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ overlayIconName)
    Q_PROPERTY(ItemPixmaps OverlayIconPixmap READ overlayIconPixmap)
    Q_PROPERTY(QString AttentionIconName READ attentionIconName)
    Q_PROPERTY(ItemPixmaps AttentionIconPixmap READ attentionIconPixmap)
    Q_PROPERTY(QString AttentionMovieName READ attentionMovieName)
    Q_PROPERTY(ItemToolTip ToolTip READ toolTip)

public:
    TokenAdaptor(QObject *item, QObject *qt, std::function<QIcon()> icon,
        std::function<QString()> toolTip)
        : QDBusAbstractAdaptor(item)
        , m_qt(qt)
        , m_icon(std::move(icon))
        , m_toolTip(std::move(toolTip))
    {
        // The bus relays the signals of the adaptor in place, now this one: Qt's are passed on.
        connect(qt, SIGNAL(NewTitle()), this, SIGNAL(NewTitle()));
        // Matched by name at run time, so a misspelt signal is a warning and a lost update, not a
        // compile error.
        connect(qt, SIGNAL(NewIcon()), this, SIGNAL(NewIcon()));
        connect(qt, SIGNAL(NewAttentionIcon()), this, SIGNAL(NewAttentionIcon()));
        connect(qt, SIGNAL(NewOverlayIcon()), this, SIGNAL(NewOverlayIcon()));
        connect(qt, SIGNAL(NewMenu()), this, SIGNAL(NewMenu()));
        connect(qt, SIGNAL(NewToolTip()), this, SIGNAL(NewToolTip()));
        connect(qt, SIGNAL(NewStatus(QString)), this, SIGNAL(NewStatus(QString)));
    }

    QString category() const { return text("Category"); }
    QString id() const { return text("Id"); }
    QString title() const { return text("Title"); }
    QString status() const { return text("Status"); }
    int windowId() const { return read("WindowId").toInt(); }
    QString iconThemePath() const { return text("IconThemePath"); }
    QDBusObjectPath menu() const { return read("Menu").value<QDBusObjectPath>(); }
    bool itemIsMenu() const { return read("ItemIsMenu").toBool(); }
    QString iconName() const { return text("IconName"); }
    // Asked anew at every read, so after NewIcon the host gets the current icon. An empty function
    // would throw here, so the caller must pass a callable one.
    ItemPixmaps iconPixmap() const { return pixmapsOf(m_icon()); }
    QString overlayIconName() const { return text("OverlayIconName"); }
    ItemPixmaps overlayIconPixmap() const { return {}; }
    QString attentionIconName() const { return text("AttentionIconName"); }
    ItemPixmaps attentionIconPixmap() const { return {}; }
    QString attentionMovieName() const { return text("AttentionMovieName"); }
    ItemToolTip toolTip() const { return { QString(), {}, m_toolTip(), QString() }; }

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewMenu();
    void NewToolTip();
    void NewStatus(const QString &status);

public Q_SLOTS:
    void ProvideXdgActivationToken(const QString &token) { adoptActivationToken(token); }
    void Activate(int x, int y)
    {
        // Before Qt's item tells of the click: the window it opens is placed from this.
        hostActivationPoint = QPoint(x, y);
        pass("Activate", x, y);
    }
    void ContextMenu(int x, int y) { pass("ContextMenu", x, y); }
    void SecondaryActivate(int x, int y) { pass("SecondaryActivate", x, y); }
    void Scroll(int delta, const QString &orientation)
    {
        if (m_qt) {
            QMetaObject::invokeMethod(m_qt, "Scroll", Q_ARG(int, delta), Q_ARG(QString, orientation));
        }
    }

private:
    // Once Qt's adaptor is gone the invalid variant turns into an empty string, 0 or false, so a
    // late read gives defaults.
    QVariant read(const char *name) const { return m_qt ? m_qt->property(name) : QVariant(); }
    QString text(const char *name) const { return read(name).toString(); }
    void pass(const char *method, int x, int y)
    {
        if (m_qt) {
            QMetaObject::invokeMethod(m_qt, method, Q_ARG(int, x), Q_ARG(int, y));
        }
    }

    // Not owned: it turns null when Qt's adaptor is destroyed, which read(), pass() and Scroll()
    // check.
    QPointer<QObject> m_qt;
    std::function<QIcon()> m_icon;
    std::function<QString()> m_toolTip;
};

} // namespace

std::optional<QPoint> lastActivationPoint() { return hostActivationPoint; }

bool acceptActivationTokens(std::function<QIcon()> icon, std::function<QString()> toolTip)
{
    QObject *item = qtItem();
    QObject *qt = item ? qtAdaptor(item) : nullptr;
    // Nothing has been changed yet, so the caller may try again once the tray item exists.
    if (!qt) {
        return false;
    }
    // Made after Qt's, it takes the interface's place: the bus finds one adaptor per interface.
    qDBusRegisterMetaType<ItemPixmap>();
    qDBusRegisterMetaType<ItemPixmaps>();
    qDBusRegisterMetaType<ItemToolTip>();
    // Owned by item as its parent, so it goes with the tray item.
    new TokenAdaptor(item, qt, std::move(icon), std::move(toolTip));
    return true;
}

#include "statusnotifiertokens.moc"
