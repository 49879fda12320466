#pragma once
// The two read-only quick views of the supplier payment window: what the customer is charged for
// the booking (with its deposit history) and what the supplier charges for the sub-hire (with the
// maintenance costs deducted from it), one row of cells per line.

#include <QString>
#include <QStringList>

#include <vector>

namespace qb {

class clsItem;
class clsReservation;
class clsSubhire;

struct QuickViewRow {
    enum class Style { Plain, Total, Heading };
    QStringList Cells;
    Style style = Style::Plain;
};

// Five columns: description, quantity, tax, excluding tax, including tax. The item is loaded by
// the booking's item code.
std::vector<QuickViewRow> ReservationQuickView(clsReservation& booking, clsItem& item);
// The same five columns for the sub-hire, with the item of its booking.
std::vector<QuickViewRow> SubhireQuickView(const clsSubhire& subhire, const clsItem& item);

} // namespace qb
