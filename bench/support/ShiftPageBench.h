#pragma once
// What the shift page benchmarks share: the company file with its shifts, made once in one
// transaction, and one page of the big shift set beside the bare reads of that shift's rows.

#include "CompanyFile.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <functional>

namespace qb::bench {

QString shiftNumber(int s);  // "SFT00001"
// The shift of the k-th document outside the big shift: spread over the others, never `big`.
int otherShift(int k, int shifts, int big);

// The page (its lines written to TempReport.html, as the buttons do) beside the bare statements,
// each bound to the shift number, in turn; page_lines counts the page's lines.
void shiftPageBeside(benchmark::State& state, const QString& path, const QString& shift,
                     const QStringList& bareQueries, const std::function<QStringList()>& page);

} // namespace qb::bench
