#pragma once
// A class's results at a glance: for every result, over the files that have it, the count,
// mean, sample standard deviation, minimum and maximum.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace core {

class ResultSummary {
public:
    // One file's flat results (names and values); values that are not numbers are passed by.
    void add(const std::vector<std::pair<QString, QJsonValue>>& cells);

    // {"summary": true, NAME: {"n", "mean", "sd", "min", "max"}, ...}; sd is null below two.
    QJsonObject json() const;

    // The figures "n", "mean", "sd", "min", "max" in this order, and each one's value for a
    // result name (null where none).
    static const QStringList FIGURES;
    QJsonValue figure(const QString& name, const QString& which) const;

private:
    struct Column {
        QString name;
        int n = 0;
        double mean = 0, sumSquares = 0, min = 0, max = 0;
    };
    std::vector<Column> columns_;
};

} // namespace core
