#pragma once
// What the shift page benchmarks share: the company file with its shifts, made once in one
// transaction, and one page of the big shift set beside the bare reads of that shift's rows.

#include "CompanyFile.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <sqlcipher/sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace qb::bench {

QString shiftNumber(int s);  // "SFT00001"
// The shift of the k-th document outside the big shift: spread over the others, never `big`.
int otherShift(int k, int shifts, int big);

// The least's statements once prepared, each bound to the shift number where it takes one; what
// a check gives when the least's rows and the page's differ (empty when they agree).
using ShiftPageCheck = std::function<std::string(const QStringList& page, const std::vector<sqlite3_stmt*>& least)>;

// The page (its lines written to TempReport.html, as the buttons do) beside the bare statements,
// prepared once and each bound to the shift number, in turn; page_lines counts the page's lines.
// The check, when given, is run once before the timing on the page and the bound statements.
void shiftPageBeside(benchmark::State& state, const QString& path, const QString& shift,
                     const QStringList& bareQueries, const std::function<QStringList()>& page,
                     const ShiftPageCheck& check = {});

} // namespace qb::bench
