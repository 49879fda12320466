/*
 * Seeds one booking ready for settlement and collects the documents it prints, so that a test can
 * check both the database and the paper. Rows go in by SQL, the parameter object is then
 * refreshed, and the shift and previewer are set last.
 */
#pragma once
// A departing booking with refundable charges, a signed-in user with an open shift, and the till
// receipts caught as they are shown.

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"

namespace qb::test {

inline Currency cur(double v) { return Currency::fromDouble(v); }

// Booking 500 (item A1, customer C1) collected 230.00 of refundable charges; its damages are an
// ordinary line of 115.00 and a remark line, both of charge DMG (15 % tax).
class RefundableChargesFixture : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        using namespace Qt::StringLiterals;
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(10, 15)));
        Parameters()->setTaxAllow(true);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('A1', 'Chalet')"_s);
        insertBooking(500, u"A1"_s, u"A"_s, u"10 March 2024"_s, u"19 March 2024"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, RefundableChargeItem, "
                          u"PhysicalQty) VALUES ('REF', 'Key deposit', False, 0, 230, True, 1), "
                          u"('DMG', 'Damage', True, 1, 100, False, 1)"_s);
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "
                          u"InclCharge, TaxPerc, TaxCode) VALUES (500, 0, 'REF', 1, 230, 230, 0, 0)"_s);
        // Type 0 is the ordinary line, 100 plus 15 % tax, and Type 1 is the remark, which carries
        // no amount.
        ExecuteCompanySql(u"INSERT INTO ReservationRefundableCharges (ResNum, Type, RateCode, Qty, Amount, Remarks) "
                          u"VALUES (500, 0, 'DMG', 1, 115, 'Broken window'), (500, 1, 'DMG', 1, 0, 'Checked')"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00010', ChargesUpdateMethod = 0, "
                          u"CompanyName = 'Quellbay Hire'"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        // The UPDATE above bypasses the parameter object, which has to read its row again to see
        // the invoice number and company name.
        Parameters()->Refresh();
        // Names the open shift inserted above for user 7.
        CurrentShiftNumber() = u"SFT00003"_s;
        WorkstationPrinters()[3] = u"Screen Print"_s;
        // Each report shown adds one string, so the size of the list counts documents.
        report::setPreviewer([this](const report::PreviewRequest& r) { printed << r.report->layoutPages().texts().join(u'|'); });
    }
    // The previewer holds a pointer to this fixture and must not outlive it.
    void TearDown() override { report::setPreviewer({}); }

    static QString text(const QString& sql)
    {
        using namespace Qt::StringLiterals;
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The marker tells a query without rows from a stored empty text.
        const QString value = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return value;
    }

    QStringList printed;
};

} // namespace qb::test
