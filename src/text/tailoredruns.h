#pragma once

#include "text/caselessform.h"

#include <QStringView>

#include <optional>

// Where in a text Qt's boundary finder applies its tailored cluster rules: the script runs
// described at CaselessForm::Script.
namespace TailoredRuns {

// Whether the first code point of a script is of a tailored one: the run it opens then takes
// in the Common code points before it.
[[nodiscard]] bool leadingRunIsTailored(QStringView text, CaselessForm::Table &forms);

// Answers, for ascending positions, whether the code point there lies in a tailored run. Each
// question looks back only as far as the one before, so a pass over a text stays linear.
class Locator {
public:
    Locator(QStringView text, CaselessForm::Table &forms);

    [[nodiscard]] bool isTailoredAt(qsizetype at);

private:
    QStringView m_text;
    CaselessForm::Table &m_forms;
    qsizetype m_settled = 0; // the run is known up to here
    std::optional<bool> m_tailored; // of the run there; none while only Common code points came
};

}
