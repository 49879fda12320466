#pragma once
// The HTML listings of the price matrices (customer and customer-category prices of charges,
// report types 1 and 2) and of the discount matrices (customer, customer-category and site
// discounts of items, types 3 to 5): one page format of nine columns, the amounts worked out per
// row. The page is returned as its lines; the caller writes and shows it.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace qb {

// What the report window holds: the chosen code and name, the display option and the entries of
// its selection list (code, ticked) in order.
struct MatrixReportChoice {
    enum class Display { ShowAll, All, Selected };
    QString Code, Description;
    Display Show = Display::ShowAll;
    std::vector<std::pair<QString, bool>> Entries;
};

// One report row's amounts: the new price without tax, its tax, with tax, and the discount's text.
struct MatrixRowFigures {
    Currency Excl, Tax, Incl;
    QString Discount;
};
// A charge at its own price with the agreed price: the discount in per cent as the shortest
// decimal text ("10", "12.5"); "0" for a charge priced 0.
MatrixRowFigures ChargeRowFigures(Currency systemIncl, Currency agreedIncl, std::int16_t taxCode);
// A sub-category's (or item's) price less the discount percentage, the tax taken out and put back.
MatrixRowFigures ItemRowFigures(Currency systemIncl, Currency discount, std::int16_t taxCode);

QStringList MatrixReportPage(std::int32_t reportType, const MatrixReportChoice& choice);

} // namespace qb
