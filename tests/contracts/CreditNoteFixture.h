/*
 * The setup puts the contract's rows on top of the booking fixture's database and then points
 * process-wide state (clock, current user, shift, printer, report previewer) at values that agree
 * with those rows. A test saves money documents against the volume with document(), works on the
 * volume through contract(), and reads single stored values back with text(). Reports sent to the
 * previewer end up as text in printed. The previewer and the pinned clock outlive the fixture
 * object, so the teardown takes both away again.
 */
#pragma once
// A contract volume with a contract invoice, for the credit-note tests: contract 200 (contract 50,
// customer C1, 1 to 31 March 2024, branch 3) with its deposit container line 2001 (ZGR1), the
// charges HIRE (an amount line, 15 % tax), NS1 (a non-serial hire item) and STK (a stock item),
// a signed-in user on shift SFT00003, and till receipts caught as they are shown.

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"
#include "core/modGeneral/Workstation.h"
#include "core/modPOS.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"

#include <memory>

namespace qb::test {

// One line of a document to be saved. Code, quantity and inclusive amount are enough for an
// ordinary line, since tax falls back to 15 % under tax code 1; a test on untaxed lines has to
// give both tax fields.
struct SeedLine {
    const char* code;
    double qty;
    double incl;
    double taxPerc = 15;
    std::int16_t taxCode = 1;
};

class CreditNoteFixture : public test::BookingFixture {
protected:
    void SetUp() override
    {
        // Must come first: the statements below write to the company database, which this class
        // does not open itself.
        BookingFixture::SetUp();
        using namespace Qt::StringLiterals;
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(10, 15)));
        Parameters()->setTaxAllow(true);
        CurrentUser()->setBranchID(3);
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 3 WHERE UserId = 7"_s);
        // The doubled quote stores the code O'NS, so a test can check that code building SQL from
        // an item code copes with an apostrophe.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('ZGR1', 'Deposit', 'Serial'), "
                          u"('NS1', 'Props', 'Non-Serial'), ('O''NS', 'Clamp', 'Non-Serial')"_s);
        // The last two flags separate the kinds of charge: HIRE has neither, NS1 and O'NS have
        // Item, and STK has PhysicalItem.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, Item, PhysicalItem) VALUES "
                          u"('HIRE', 'Hire charge', True, 1, 100, False, False), "
                          u"('NS1', 'Props', True, 1, 10, True, False), "
                          u"('O''NS', 'Clamp', True, 1, 10, True, False), "
                          u"('STK', 'Bags', True, 1, 30, False, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES "
                          u"('C1', 'Builder', False)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('C1', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, BookingContainer, ApplyServiceCharge) VALUES "
                          u"(200, 'Site', 'A', #1 March 2024#, #31 March 2024#, 'C1', 'Builder', 3, 50, 2001, False)"_s);
        // Booking 2001 is the number the group row above names as its BookingContainer; change
        // both together.
        insertBooking(2001, u"ZGR1"_s, u"A"_s, u"1 March 2024"_s, u"31 March 2024"_s, 200);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCNNum = 'CN000010', CompanyName = 'Quellbay Hire'"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        // Reloads the parameters after the UPDATE of the Parameter row, so that the object does
        // not go on with values read before it.
        Parameters()->Refresh();
        CurrentShiftNumber() = u"SFT00003"_s;
        WorkstationPrinters()[3] = u"Screen Print"_s;
        // The callback holds a pointer to this fixture and must not survive it. One request adds
        // one entry to printed, with the texts of the laid-out pages joined by a bar.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            printed << r.report->layoutPages().texts().join(u'|');
        });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        clock::unpin();
    }

    // A saved money document of the volume; its id.
    static std::int32_t document(std::int32_t type, std::initializer_list<SeedLine> lines, std::int32_t volume = 200,
                                 const QString& number = QStringLiteral("INV0001"))
    {
        clsTransaction d;
        d.setStatus(false);
        d.setTransactionType(type);
        d.setGroupNum(volume);
        d.setCustCode(QStringLiteral("C1"));
        d.setDocumentNum(number);
        d.setPaymentDate(DateTime::fromDate(QDate(2024, 3, 15)));
        auto collection = std::make_shared<collTransactionLines>();
        // The rate is looked up by code, so a code used here needs a row in Rates.
        for (const SeedLine& s : lines) {
            auto line = std::make_shared<clsTransactionLine>();
            line->setRate(GetRateByCode(QString::fromLatin1(s.code)));
            line->setQty(Currency::fromDouble(s.qty));
            line->setInclAmount(Currency::fromDouble(s.incl));
            line->setTaxPerc(Currency::fromDouble(s.taxPerc));
            line->setTaxCode(s.taxCode);
            // Type 15 lines also carry their quantity in CNQty; for the other types that field is
            // left alone.
            if (type == 15)
                line->setCNQty(Currency::fromDouble(s.qty));
            collection->AddLine(std::move(line));
        }
        d.setLines(collection);
        // The total is worked out from the lines, so they have to be attached before this. The id
        // is read only after the save.
        d.setPrice1(d.GetInclTotal());
        SavePOSTransaction(d);
        return d.Id();
    }

    std::unique_ptr<clsGroupReservation> contract()
    {
        auto g = std::make_unique<clsGroupReservation>();
        g->setNumber(200);
        return g;
    }

    static QString text(const QString& sql)
    {
        using namespace Qt::StringLiterals;
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString value = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return value;
    }

    QStringList printed;
};

inline Currency cur(double v) { return Currency::fromDouble(v); }

} // namespace qb::test
