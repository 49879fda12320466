/*
 * Reads the price on a contract line and writes a captured slip through the company connection.
 * SaveServiceSlip opens a transaction, saves one clsHygieneTransactions row for each usable line,
 * updates the Bookings price if one was given, and commits last, so leaving early through an
 * exception keeps none of it.
 */
#include "hygiene/ServiceSlipCapture.h"

#include "core/CompanyConnection.h"
#include "core/RowStamps.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "hygiene/clsHygieneTransactions.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

Currency ReadPricePerService(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT PricePerService FROM Bookings WHERE BookingNumber = "_s +
                                                         SqlNumber(bookingNumber),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Currency price;
    if (!rs->eof())
        price = NzTyped(rs->value(u"PricePerService"_s), u"CURRENCY"_s).toCurrency();
    rs->close();
    return price;
}

bool SlipNumberAsked(bool nextSite, bool printHygieneSlips) { return nextSite && !printHygieneSlips; }

int SaveServiceSlip(const ServiceSlip& slip)
{
    // A slip written in part would be doubled by the retry, so the rows and the price go together.
    db::TransactionGuard guard(CompanyConnection());
    int written = 0;
    for (const ServiceSlipLine& line : slip.Lines) {
        // Skipped lines do not count in the result: coded lines of 2, 0 and -1 write two rows and
        // return 2.
        if (line.Qty == Currency() || line.Code.isEmpty())
            continue;
        clsHygieneTransactions row;
        row.setIDMain(slip.MainID);
        row.setCode(line.Code);
        row.setQty(line.Qty);
        row.setTransactionDate(slip.TransactionDate);
        row.setsiteNumber(slip.siteNumber);
        row.Save();
        ++written;
    }
    // The optional tells "unchanged" from "changed to 0": a set price of 0 is written, while no
    // value leaves Bookings alone.
    if (slip.NewPricePerService)
        UpdateStampedRows(u"Bookings"_s, u"PricePerService = ?"_s, u"BookingNumber = ?"_s,
                          {Variant(*slip.NewPricePerService)}, {Variant(slip.BookingNum)});
    guard.commit();
    return written;
}

} // namespace qb
