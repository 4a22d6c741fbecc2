/*
 * Builds the chart over the experiment's own session, which the base class constructs first.
 */
#include "gui/program_state.h"

#include "report/chart_text.h"

namespace gui {

ProgramState::ProgramState()
    : chart(
          session.analysis(), [this] { return core::resultText(session.analysis()); },
          &session.measurement()) {}

} // namespace gui
