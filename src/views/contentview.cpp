#include "views/contentview.h"

#include "store/tabsstore.h"
#include "views/colors.h"
#include "views/motion.h"
#include "views/noteeditor.h"
#include "views/panelhandlestrip.h"
#include "views/paperchrome.h"
#include "views/roundedwindow.h"
#include "views/savefailurebar.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int paperFadeMs = 200;

QColor blended(const QColor &from, const QColor &to, qreal progress)
{
    const auto mix = [progress](float a, float b) { return a + (b - a) * float(progress); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
        mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

} // namespace

ContentView::ContentView(
    NoteModels models, NoteDocuments &documents, Presentation presentation, QWidget *parent)
    : QWidget(parent)
    , m_models(models)
    , m_presentation(presentation)
    , m_strip(new PanelHandleStrip(this))
    , m_editor(new NoteEditor(models.store, documents, this))
    , m_paperFade(new QVariantAnimation(this))
{
    setMinimumSize(minimumPanelSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addWidget(new SaveFailureBar(models.store, this));
    layout->addWidget(m_editor, 1);
    m_strip->setCornerRadius(presentation == Presentation::Detached ? detachedCornerRadius : 0);

    m_paperFade->setEasingCurve(Motion::easeInOut());
    m_paperFade->setStartValue(0.0);
    m_paperFade->setEndValue(1.0);
    connect(m_paperFade, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));

    TabsStore &store = models.store;
    connect(m_strip, &PanelHandleStrip::closeClicked, this, &ContentView::closeRequested);
    connect(m_strip, &PanelHandleStrip::dragStarted, this, &ContentView::windowDragStarted);
    connect(&store, &TabsStore::activeTabIDChanged, this, &ContentView::crossFadePaper);
    connect(&store, &TabsStore::paperIndicesChanged, this, &ContentView::crossFadePaper);
    connect(&store, &TabsStore::editorFocusRequestsChanged, this,
        [this] { m_editor->setFocus(Qt::OtherFocusReason); });
}

void ContentView::setGlassLook(bool glass)
{
    if (m_glassLook != glass) {
        m_glassLook = glass;
        m_paperFade->stop();
        update();
    }
}

void ContentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_editor->setFocus(Qt::OtherFocusReason);
}

QColor ContentView::paperFill() const
{
    const auto paper = m_models.store.activePaperIndex();
    return m_glassLook ? glassTintColor(paper) : paperColor(paper);
}

void ContentView::crossFadePaper()
{
    // The fade starts from what is on screen now, also halfway through another fade.
    m_fadingFrom = m_shownPaper;
    m_paperFade->stop();
    m_paperFade->setDuration(Motion::duration(paperFadeMs));
    if (isVisible() && m_fadingFrom.isValid() && m_paperFade->duration() > 0
        && m_fadingFrom != paperFill()) {
        m_paperFade->start();
    }
    update();
}

void ContentView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_presentation == Presentation::Detached ? detachedCornerRadius : 0;
    const QPainterPath shape = roundedWindowPath(size(), radius);
    // In the popover the chrome behind is the glass; the detached window brings its own.
    if (m_glassLook && m_presentation == Presentation::Detached) {
        painter.fillPath(shape, translucentPanelBase(palette()));
    }
    const bool fading = m_paperFade->state() == QAbstractAnimation::Running;
    m_shownPaper = fading ? blended(m_fadingFrom, paperFill(), m_paperFade->currentValue().toReal())
                          : paperFill();
    painter.fillPath(shape, m_shownPaper);
}
