/*
 * Decides whether a position belongs to a tailored script run by finding the code point that
 * opened the run. Locator looks backwards from the position and remembers its answer for the next
 * question. Only when nothing up to the start of the text opens a run does it turn to
 * leadingRunIsTailored, which looks forwards for the first script.
 */
#include "text/tailoredruns.h"

#include "text/codepoints.h"

namespace TailoredRuns {
namespace {

    // ASCII letters are Latin; every other ASCII code point is Common.
    CaselessForm::Script scriptOf(char32_t c, CaselessForm::Table &forms, bool &opensRun)
    {
        if (c < 0x80) {
            opensRun = QChar::isLetter(c);
            return opensRun ? CaselessForm::Script::Default : CaselessForm::Script::Shared;
        }
        const CaselessForm::CodePoint &form = forms.of(c);
        opensRun = form.opensRun;
        return form.script;
    }

} // namespace

bool leadingRunIsTailored(QStringView text, CaselessForm::Table &forms)
{
    for (qsizetype at = 0; at < text.size();) {
        const CodePoints::Decoded decoded = CodePoints::at(text, at);
        bool opensRun = false;
        const CaselessForm::Script script = scriptOf(decoded.codePoint, forms, opensRun);
        if (script != CaselessForm::Script::Shared) {
            return script == CaselessForm::Script::Tailored;
        }
        at += decoded.width;
    }
    // Only shared code points, or an empty text: no script claims the run.
    return false;
}

Locator::Locator(QStringView text, CaselessForm::Table &forms)
    : m_text(text)
    , m_forms(forms)
{
}

bool Locator::isTailoredAt(qsizetype at)
{
    // The end of the code point asked about, so that it is examined too and can open the run
    // itself.
    const qsizetype end = at + CodePoints::at(m_text, at).width;
    std::optional<bool> tailored;
    // The nearest opener before the position wins. After a question at 3 with one-unit code
    // points, one at 10 examines only 10 down to 4. A lower position than before would skip the
    // loop and get the earlier answer, so questions must ascend.
    for (qsizetype back = end; back > m_settled && !tailored;) {
        const CodePoints::Decoded decoded = CodePoints::endingAt(m_text, back);
        bool opensRun = false;
        const CaselessForm::Script script = scriptOf(decoded.codePoint, m_forms, opensRun);
        if (opensRun) {
            tailored = script == CaselessForm::Script::Tailored;
        }
        back -= decoded.width;
    }
    // No opener since the last question means the same run continues.
    if (!tailored) {
        tailored = m_tailored ? *m_tailored : leadingRunIsTailored(m_text, m_forms);
    }
    m_settled = end;
    m_tailored = tailored;
    return *tailored;
}

}
