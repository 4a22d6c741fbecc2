#pragma once
// The Results window as a test reads it: its parts found by their object names, its table
// as "Copy" puts it on the clipboard, and the residual plot's size as its description says.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QWidget>

template <class Part>
Part* resultsPart(const QWidget* results, const char* name) {
    auto* part = results->findChild<Part*>(QLatin1String(name));
    if (!part) qFatal("the Results window has no %s", name);
    return part;
}

inline QTableWidget* resultsTable(const QWidget* results) { return resultsPart<QTableWidget>(results, "ResultsTable"); }

// A label of the Results window: "FitFigures", "ResultsWarning", "EnergyBalance",
// "CalibrationInUse", "UncertaintyBudget", "UncertaintyScope".
inline QLabel* resultsLabel(const QWidget* results, const char* name) { return resultsPart<QLabel>(results, name); }

// "Copy" pressed: the clipboard's text.
inline QString copiedResults(const QWidget* results) {
    resultsPart<QPushButton>(results, "CopyResultsButton")->click();
    return QApplication::clipboard()->text();
}

// The points of the residual plot, as it describes itself to a screen reader.
inline int residualPoints(const QWidget* results) {
    const QString description = resultsPart<QWidget>(results, "ResidualPlot")->accessibleDescription();
    return QRegularExpression("^(\\d+) points").match(description).captured(1).toInt();
}
