#include "views/contentview.h"

#include "views/roundedwindow.h"
#include "views/paperchrome.h"
#include "views/endinset.h"
#include "views/thinscroller.h"
#include "store/tabsstore.h"
#include "views/colors.h"
#include "views/panelhandlestrip.h"

#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr qreal textInset = 20;

QPlainTextEdit *makeEditor(QWidget *parent)
{
    auto *editor = new QPlainTextEdit(parent);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setBackgroundVisible(false);
    editor->viewport()->setAutoFillBackground(false);
    editor->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    editor->setPalette(palette);
    editor->document()->setDocumentMargin(textInset);
    editor->setAccessibleName(QStringLiteral("Note"));
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new ThinScroller(editor);
    keepBottomInsetInView(editor);
    return editor;
}

} // namespace

ContentView::ContentView(TabsStore *store, bool isDetachedPresentation, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_isDetachedPresentation(isDetachedPresentation)
    , m_strip(new PanelHandleStrip(this))
    , m_editor(makeEditor(this))
{
    setMinimumSize(390, 220);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addWidget(m_editor, 1);
    m_strip->setCornerRadius(isDetachedPresentation ? detachedCornerRadius : 0);

    connect(m_strip, &PanelHandleStrip::closeClicked, this, &ContentView::closeRequested);
    connect(m_strip, &PanelHandleStrip::dragStarted, this, &ContentView::windowDragStarted);
    connect(m_editor, &QPlainTextEdit::textChanged, this, &ContentView::onEditorTextChanged);
    connect(store, &TabsStore::activeTabIDChanged, this, [this] {
        applyTextSize();
        showActiveNote();
        update();
    });
    connect(store, &TabsStore::textChanged, this, [this](const QUuid &id) {
        if (id == m_store->activeTabID()) {
            showActiveNote();
        }
    });
    connect(store, &TabsStore::textSizesChanged, this, &ContentView::applyTextSize);
    connect(store, &TabsStore::paperIndicesChanged, this, qOverload<>(&QWidget::update));
    connect(store, &TabsStore::editorFocusRequestsChanged, this,
        [this] { m_editor->setFocus(Qt::OtherFocusReason); });
    applyTextSize();
    syncEditor();
}

void ContentView::setGlassLook(bool glass)
{
    if (m_glassLook != glass) {
        m_glassLook = glass;
        update();
    }
}

void ContentView::showActiveNote()
{
    // A hidden panel catches up when it is shown, so typing pays for one editor only.
    if (isVisible()) {
        syncEditor();
    }
}

void ContentView::syncEditor()
{
    if (m_syncing) {
        return;
    }
    const QString text = m_store->activeText();
    if (m_editor->toPlainText() == text) {
        return;
    }
    m_syncing = true;
    m_editor->setPlainText(text);
    m_syncing = false;
}

void ContentView::onEditorTextChanged()
{
    if (m_syncing) {
        return;
    }
    // The store's change notice comes back here at once; the editor already shows the text.
    m_syncing = true;
    m_store->setActiveText(m_editor->toPlainText());
    m_syncing = false;
}

void ContentView::applyTextSize()
{
    QFont font = m_editor->font();
    font.setPixelSize(qRound(m_store->activeTextSize()));
    m_editor->setFont(font);
}

void ContentView::focusEditorAtStart()
{
    m_editor->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = m_editor->textCursor();
    cursor.movePosition(QTextCursor::Start);
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
}

bool ContentView::isCaretAtStart() const
{
    const QTextCursor cursor = m_editor->textCursor();
    return !cursor.hasSelection() && cursor.position() == 0;
}

void ContentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    syncEditor();
    m_editor->setFocus(Qt::OtherFocusReason);
}

void ContentView::paintEvent(QPaintEvent *)
{
    const auto paper = m_store->activePaperIndex();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_isDetachedPresentation ? detachedCornerRadius : 0;
    const QPainterPath shape = roundedWindowPath(size(), radius);
    if (!m_glassLook) {
        painter.fillPath(shape, paperColor(paper));
        return;
    }
    // In the popover the chrome behind is the glass; the detached window brings its own.
    if (m_isDetachedPresentation) {
        painter.fillPath(shape, translucentPanelBase(palette()));
    }
    painter.fillPath(shape, glassTintColor(paper));
}
