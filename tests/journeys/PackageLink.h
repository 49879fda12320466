#pragma once
// What the journeys on a Pastel Partner link share: the accounting-link library and its data
// dictionaries put beside the program as the installation puts them, the lines a package user's
// journal batch holds, and the company folder a shift is posted to with the office's road that
// links the workstation to it.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;

namespace qb::journey {

class Journey;
class ProgramUnderTest;

void installLedgerlinkBesideProgram();

// Each line of the batch of an entry type: kind, account, reference and amount ("D 1000000 REF 12.50").
QStringList journalBatchLines(const QString& companyFolder, std::int16_t companyVersion, std::int16_t entryType,
                              std::int16_t user);

// The package company of a posted shift: its year from 1 March, its one user, a bank, a sales, a
// deposits held and a short and over account, entry type 5 "Receipts", the store the tills sell
// from, the charges as service items, and `customers` under the program's codes.
constexpr int PackageVersion = 14;
inline const QString PostingBranch = QStringLiteral("Stellenbosch,  Winelands");
void makeShiftPackageCompany(const QString& folder, const QStringList& customers);

// Anna, signed out, signs in again and chooses the branch.
void signInOnTheSet(Journey& j, const QString& what);

// From anna's chart: the till's cash sales customer CASH01 made, the package company made in
// `folder` holding `customers()` and CASH01, anna and sam posting to it as its user 1; a database
// set linked to the folder, the company's interface set to Pastel and the set chosen from the
// tool bar; signed in on it, the Pastel set-up's POS tab gets the cash sales customer, the daily
// takings account, the discount account and the receipts entry type, `moreAccounts` whatever
// else the journey posts, and Accept; anna signs in once more.
void queueShiftPackageLink(Journey& j, const ProgramUnderTest& program, const QString& folder,
                           std::function<QStringList()> customers,
                           std::function<void(QWidget&)> moreAccounts = {});

} // namespace qb::journey
