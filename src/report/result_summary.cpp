/*
 * Keeps running statistics for each result name, so no file's values need to be stored. Adding a
 * file finds or creates the column of each name and folds the number in; the figures are derived
 * from these sums only when asked for.
 */
#include "report/result_summary.h"

#include <algorithm>
#include <cmath>

namespace core {

const QStringList ResultSummary::FIGURES = {"n", "mean", "sd", "min", "max"};

void ResultSummary::add(const std::vector<std::pair<QString, QJsonValue>>& cells) {
    for (const auto& cell : cells) {
        const QString& name = cell.first;
        const QJsonValue& value = cell.second;
        auto column = std::find_if(columns_.begin(), columns_.end(), [&name](const Column& c) { return c.name == name; });
        // Created before the number check, so a result that is null in every file is still listed,
        // with n 0.
        if (column == columns_.end()) column = columns_.insert(columns_.end(), Column{name});
        if (!value.isDouble()) continue;
        const double x = value.toDouble();
        // Welford's update: the mean and the sum of squared deviations without cancellation.
        ++column->n;
        // Delta uses the old mean, the second factor the new one, so the order matters. For 2, 4,
        // 9 the mean goes 2, 3, 5 and the sum 0, 2, 26, giving sd √(26/2) ≈ 3.61.
        const double delta = x - column->mean;
        column->mean += delta / column->n;
        column->sumSquares += delta * (x - column->mean);
        // The first number replaces the initial 0, which would otherwise win as minimum of
        // positive values.
        column->min = column->n == 1 ? x : std::min(column->min, x);
        column->max = column->n == 1 ? x : std::max(column->max, x);
    }
}

QJsonValue ResultSummary::figure(const QString& name, const QString& which) const {
    const auto column = std::find_if(columns_.begin(), columns_.end(), [&name](const Column& c) { return c.name == name; });
    if (column == columns_.end() || column->n == 0) return which == QLatin1String("n") ? QJsonValue(0) : QJsonValue();
    if (which == QLatin1String("n")) return column->n;
    if (which == QLatin1String("mean")) return column->mean;
    if (which == QLatin1String("sd"))
        return column->n > 1 ? QJsonValue(std::sqrt(column->sumSquares / (column->n - 1))) : QJsonValue();
    if (which == QLatin1String("min")) return column->min;
    return column->max;
}

QJsonObject ResultSummary::json() const {
    QJsonObject json{{"summary", true}};
    for (const Column& column : columns_) {
        QJsonObject figures;
        for (const QString& which : FIGURES) figures.insert(which, figure(column.name, which));
        json.insert(column.name, figures);
    }
    return json;
}

} // namespace core
