#pragma once
// The hygiene company the hygiene benchmarks share, made once per run: 2,000 sites of 2,000
// customers in 20 areas, each with one hygiene unit on hire in branch 1 (its next service on 15
// January 2024, billed to the 10th) and 300 of them also a unit of branch 2 or 3; 20,000
// service-history rows over these lines: a next-service row each, 4,000 visits due (8 to 19
// January), 3,000 out on service (half of them captured) with three consumables used on each, the
// rest done visits; two drivers' visits a site; 8 consumables. The date is pinned at 12 January
// 2024.

#include <QString>

namespace qb::bench {

constexpr int Sites = 2000;
constexpr int OtherBranchLines = 300;
constexpr int HistoryRows = 20000;

QString site(int i);
QString itemCode(int i);

// The company file, made on the first call.
const QString& hygieneCompany();
// The clock, the parameters, the captions and the signed-in user (of branch 1).
void setUpHygieneGlobals();

} // namespace qb::bench
