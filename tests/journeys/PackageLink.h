#pragma once
// What the journeys on a Pastel Partner link share: the accounting-link library and its data
// dictionaries put beside the program as the installation puts them, and the lines a package
// user's journal batch holds.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb::journey {

void installLedgerlinkBesideProgram();

// Each line of the batch of an entry type: kind, account, reference and amount ("D 1000000 REF 12.50").
QStringList journalBatchLines(const QString& companyFolder, std::int16_t companyVersion, std::int16_t entryType,
                              std::int16_t user);

} // namespace qb::journey
