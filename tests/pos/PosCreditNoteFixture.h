/*
 * Gives the credit-note tests a company database with known rows and a short way to save documents
 * in it. SetUp writes the rows; document builds a transaction from its lines and saves it, and
 * invoice and creditNote call it with type 0 and type 7. A credit note takes the id that invoice
 * returned, so the invoice has to be saved first.
 */
#pragma once
// Sales invoices to credit at the till: the point-of-sale item CHIP (15 %), the charges SVC (15 %)
// and FEE (no tax), the cash customer CASH1 and the account customer ACC1 (balances 500.00),
// credit notes numbered from CN000010 and Ann's open shift SFT00003.

#include "pos/PosFixture.h"

#include "core/clsRate.h"
#include "core/modPOS.h"
#include "platform/system/Regional.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"

#include <initializer_list>

namespace qb::test {

// One document line as a case writes it. The incl amount is for the whole line with tax, not for
// one unit: {"CHIP", 4, 100} is four chips for 100.00 together. A charge without tax has to give
// 0, 0 at the end, because the defaults are 15 % and tax code 1.
struct InvoiceLine {
    const char* code;
    double qty;
    double incl;
    double taxPerc = 15;
    std::int16_t taxCode = 1;
};

class PosCreditNoteFixture : public PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        using namespace Qt::StringLiterals;
        setRegional(RegionalSettings{});
        clock::pin(DateTime::fromDate(QDate(2024, 6, 3), QTime(10, 0)));
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, Item, POSItem) VALUES "
                          u"('CHIP', 'Chips', True, 1, 25, False, True), ('SVC', 'Service', True, 1, 100, False, False), "
                          u"('FEE', 'Fee', False, 0, 10, False, False)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES "
                          u"('CASH1', 'Walk <In>', False), ('ACC1', 'Acme', True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('CASH1', 500), ('ACC1', 500)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCNNum = 'CN000010'"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 3, IsCashier = True WHERE UserId = 7"_s);
        // The UPDATE above changed the table directly, so the parameters are read again to bring
        // the object in memory to CN000010.
        Parameters()->Refresh();
        CurrentShiftNumber() = u"SFT00003"_s;
    }
    void TearDown() override { clock::unpin(); }

    // A saved money document; its id.
    static std::int32_t document(std::int32_t type, const char* customer, std::initializer_list<InvoiceLine> lines,
                                 std::int32_t linkTrans = 0, const char* number = "INV0001", double sign = 1)
    {
        clsTransaction d;
        d.setStatus(false);
        d.setTransactionType(type);
        d.setPaymentType(type == 0 ? 0 : 1);
        d.setCustCode(QString::fromUtf8(customer));
        d.setDocumentNum(QString::fromUtf8(number));
        d.setInvoiceNum(QString::fromUtf8(number));
        d.setLinkTrans(linkTrans);
        d.setOrderNumber(QStringLiteral("PO-7"));
        d.setMultiStoreCode(QStringLiteral("EAST"));
        d.setShiftNumber(QStringLiteral("SFT00003"));
        // Two days before the fixed clock, so an invoice is older than a credit note dated today.
        d.setPaymentDate(DateTime::fromDate(QDate(2024, 6, 1)));
        auto collection = std::make_shared<collTransactionLines>();
        for (const InvoiceLine& s : lines) {
            auto line = std::make_shared<clsTransactionLine>();
            line->setRate(GetRateByCode(QString::fromLatin1(s.code)));
            // Quantity and amount both take the sign: 5 chips for 125 on a credit note are stored
            // as -5 and -125.
            line->setQty(Currency::fromDouble(s.qty * sign));
            line->setInclAmount(Currency::fromDouble(s.incl * sign));
            line->setTaxPerc(Currency::fromDouble(s.taxPerc));
            line->setTaxCode(s.taxCode);
            collection->AddLine(std::move(line));
        }
        d.setLines(collection);
        // The totals are summed from the lines, so the lines have to be set first.
        d.setPrice1(d.GetInclTotal());
        d.setOutstanding(d.GetInclTotal());
        SavePOSTransaction(d);
        // The id is read after saving, when the document has its row.
        return d.Id();
    }
    static std::int32_t invoice(const char* customer, std::initializer_list<InvoiceLine> lines)
    {
        return document(0, customer, lines);
    }
    // Amounts are given as positive and stored as negative, for customer CASH1 whoever the invoice
    // belongs to. The invoice's own CreditNoteAmount does not change; a case that needs it sets it
    // by SQL.
    static std::int32_t creditNote(std::int32_t invoiceId, std::initializer_list<InvoiceLine> lines,
                                   const char* number = "CN000001")
    {
        return document(7, "CASH1", lines, invoiceId, number, -1);
    }
};

} // namespace qb::test
