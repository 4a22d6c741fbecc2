#pragma once
// The chart of an evaluation as a picture file, as the window shows it after the last step:
// the samples in the ranges a reload gives, the markers at that step's interval, its
// fitted curve and its result text. JPEG and PNG are rasters of the chart's own size; SVG
// and PDF are vector drawings of the same chart, sharp at any print size.

#include "analysis/evaluation_session.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace plots {

struct EvaluationView {
    std::optional<core::AnalysisStep> lastStep; // the step that ran last, if any
    core::MarkerPositions markers{0, 0};         // its interval
};

// The picture in the format that the extension of `fileName` names (jpg, jpeg, png, svg,
// pdf); empty for any other.
QByteArray evaluationPicture(const core::EvaluationSession& session, const EvaluationView& view,
                             const QString& fileName);

} // namespace plots
