#pragma once
// The failure lists of an increment run: hire lines that could not be moved on (by contract)
// and sub-hires whose supplier invoices did not import, and the page that shows them.

#include <QString>
#include <QStringList>

namespace qb {

class MonthEndState;
class clsReservation;
class clsSubhire;

void AddIncrementFailure(MonthEndState& state, const clsReservation& line, const QString& reason);
void AddSubhireImportFailure(MonthEndState& state, const clsSubhire& subhire, const QString& reason);
// The lines of the page; the list is sorted first.
QStringList IncrementFailurePage(MonthEndState& state);
// Writes the page to TempReport.html and shows it.
void ShowIncrementFailureList(MonthEndState& state);

} // namespace qb
