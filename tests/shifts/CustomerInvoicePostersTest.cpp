/*
 * Posts customer invoices from database rows and compares what reaches a recording package with
 * the expected header, item lines and remarks. Each test inserts a document and its lines, loads
 * it by id and hands it to one of the posters together with the shared posting state. The poster
 * leaves its outcome in that state: the last document number, the package's error text and a
 * charge that has no package item. The tests also change the linked package and the parameters
 * between posts, since stores, order numbers and remarks depend on them.
 */
#include "PosterFixture.h"

#include "core/clsParameters.h"
#include "shifts/CustomerInvoicePosters.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class CustomerInvoicePostersTest : public PosterFixture {
protected:
    void SetUp() override
    {
        PosterFixture::SetUp();
        // A has a package item and can be posted. LOOSE has none, which is what makes a document
        // holding it unpostable.
        charge("A", "PAS-A");
        charge("LOOSE", "");
    }
    // A sale on account of C1 by agent AG1, paid 14 March 2026 and made the day before.
    std::int32_t accountSale()
    {
        // Payment and creation fall on different days and both carry an hour, so a header date of
        // 14 March and a remark of 13 March show which date was used and that the time was
        // dropped.
        return document(u"SFT00001"_s, 0, 1, "30", "30",
                        u", CustCode, AgentCode, InvoiceNum, PaymentDate, CreationTimeStamp"_s,
                        u", 'C1', 'AG1', 'INV7', #14 March 2026 15:30:00#, #13 March 2026 23:10:00#"_s);
    }
    // A contract invoice of contract 1234 at branch 3.
    std::int32_t contractInvoice()
    {
        // The creation date lies two years before the payment date, so the 5 March 2024 in the
        // remarks can only come from CreationTimeStamp.
        return document(u"SFT00001"_s, 14, 5, "30", "0",
                        u", CustCode, GroupNum, BranchID, InvoiceNum, PaymentDate, CreationTimeStamp"_s,
                        u", 'C1', 1234, 3, 'INV8', #14 March 2026 15:30:00#, #5 March 2024 09:00:00#"_s);
    }
    static void contract(const char* orderNum, const QString& site, bool monthlyBilled, bool container)
    {
        // Emptying the table first lets a test call this once per case and still have a single
        // contract 1234.
        ExecuteCompanySql(u"DELETE FROM Groups"_s);
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, ClientCode, OrderNum, SiteDescription, "
                          u"MonthlyBilled, MonthlyContainer) VALUES (1234, 'Site', 'A', 'C1', ?, ?, ?, ?)"_s,
                          {Variant(QString::fromUtf8(orderNum)), Variant(site), Variant(monthlyBilled),
                           Variant(container)});
    }
};

TEST_F(CustomerInvoicePostersTest, SaleOnAccount)
{
    const std::int32_t id = accountSale();
    line(id, "A", "2", "20");
    line(id, "A", "1", "10", 1, "S1");
    customerinvoices::PostAccountSalesInvoice(state, *load(id));

    const PostedDocument& d = only();
    EXPECT_EQ(d.type, 3);
    EXPECT_EQ(d.user, 4);
    EXPECT_EQ(d.number, u"INV7"_s);
    EXPECT_EQ(d.document.CustCode, u"C1"_s);
    EXPECT_EQ(d.document.InvoiceDate, DateTime::fromDate(QDate(2026, 3, 14)));
    EXPECT_EQ(d.document.ClosingDate, DateTime::fromDate(QDate(2026, 3, 14)));
    // The order number of an account sale is the transaction's own id, whereas contract and
    // reservation invoices take theirs from the contract or booking.
    EXPECT_EQ(d.document.OrderNumber, QString::number(id));
    EXPECT_EQ(d.document.AgentCode, u"AG1"_s);
    EXPECT_EQ(d.document.InclExcl, u"Y"_s);
    EXPECT_EQ(d.document.Message[2], u"proof of purchase."_s);
    EXPECT_FALSE(d.document.EvoAmtInForeignCurrency);
    EXPECT_FALSE(d.document.Xero.has_value());
    // The line total is divided by its quantity: 20 for 2 gives a price of 10. The line without a
    // store falls back to 001, and S1 is kept.
    EXPECT_EQ(str(d.itemLines()), str(QStringList{u"PAS-A|A charge|2|10|1|001|"_s, u"PAS-A|A charge|1|10|1|S1|"_s}));
    // The creation day alone, whatever its hour.
    EXPECT_EQ(str(d.remarks()),
              str(QStringList{u""_s, u"KESTRA NOTE:"_s, u""_s, u"Supervisor Shift:"_s, u"SFT00001"_s, u"Transaction:"_s,
                              QString::number(id), u"Transaction Time:"_s, u"13 March 2026"_s}));
    EXPECT_EQ(state.LastDocumentNumber(), u"DOC1"_s);
    EXPECT_EQ(str(results()), "Invoice|DOC1|1|30");

    // Xero names the sale and its own customer; the remarks stay whatever the switch says.
    package.documents.clear();
    // The earlier document has been cleared, so only() now sees just the Xero post of the same
    // sale.
    link(Package::Xero);
    Parameters()->setRemoveRemarks(true);
    customerinvoices::PostAccountSalesInvoice(state, *load(id));
    ASSERT_TRUE(only().document.Xero.has_value());
    EXPECT_EQ(only().document.Xero->KestraSourceOperationType, 20);
    EXPECT_EQ(only().document.Xero->KestraSourceOperationID, id);
    EXPECT_EQ(only().document.Xero->KestraSourceContactCode, u"C1"_s);
    EXPECT_EQ(only().remarks().size(), 9);
}

TEST_F(CustomerInvoicePostersTest, UnlinkedChargeRefusedOrEmptyDocument)
{
    const std::int32_t id = accountSale();
    line(id, "A", "1", "10");
    line(id, "LOOSE", "1", "10");
    line(id, "LOOSE", "1", "10");
    // LEFT is a sentinel: finding it afterwards shows that the refusal came before the poster
    // touched the last document number.
    state.setLastDocumentNumber(u"LEFT"_s);
    prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s);
    customerinvoices::PostAccountSalesInvoice(state, *load(id));
    EXPECT_TRUE(package.documents.empty());
    EXPECT_EQ(state.UnlinkedChargeCode, u"LOOSE"_s);
    EXPECT_EQ(state.LastDocumentNumber(), u"LEFT"_s);
    EXPECT_EQ(state.DocumentError, u"0"_s);
    // Two LOOSE lines still give one log row, because the document is refused as a whole.
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM ErrorLog"_s), u"1"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ErrorLog WHERE ReferenceNumber = 'LOOSE' AND ErrorNumber = 5 AND "
                    u"ReferenceType = 'Charge Code ' AND Description = 'Charge not linked to Pastel Inventory' AND "
                    u"ErrorDescription = 'ImportCashSales'"_s),
              1);

    state.UnlinkedChargeCode.clear();
    // Without the LOOSE lines the sale gets as far as the package, so the next refusal is the
    // package's own. Its text arrives in DocumentError without the "E:" prefix, and no result is
    // recorded.
    ExecuteCompanySql(u"DELETE FROM TransactionLines WHERE Rate = 'LOOSE'"_s);
    package.answers = {u"E:Customer C1 is on hold"_s};
    customerinvoices::PostAccountSalesInvoice(state, *load(id));
    EXPECT_EQ(state.DocumentError, u"Customer C1 is on hold"_s);
    EXPECT_EQ(state.LastDocumentNumber(), QString());
    EXPECT_TRUE(results().isEmpty());

    const std::int32_t empty = accountSale();
    state.setLastDocumentNumber(u"LEFT"_s);
    customerinvoices::PostInternalMaintenanceInvoice(state, *load(empty));
    // The single document is the one the package refused above; a document with no lines adds
    // none. Unlike the unlinked charge, it does clear the last document number.
    EXPECT_EQ(package.documents.size(), 1u);
    EXPECT_EQ(state.LastDocumentNumber(), QString());
}

TEST_F(CustomerInvoicePostersTest, ContractInvoiceOrderNumberSiteRemarksAndStores)
{
    // Colour holds the same 3 that contractInvoice writes as BranchID. The line without a store is
    // then expected under BR3, while S1 keeps its own.
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, MultiStoreCode) VALUES (3, 'BR3')"_s);
    const QString site45 = u"Harbour Road extension north quay gate 4 of 7"_s;
    // Site remarks are cut at 30 characters, so the 45-character text ends at "north q". Cases
    // given site30 itself test a site that fits exactly.
    const QString site30 = site45.left(30);
    struct Case {
        const char* name;
        int orderSetting;
        const char* orderNum;
        QString site;
        bool billed, container;
        const char* orderNumber;
        QStringList tail;   // the remarks after "Volume: 1234"
    };
    // Setting 0 sends the contract number and setting 1 the customer's order number, even when
    // that is blank. The order remark depends only on PO-9 being present. Each flag that is set
    // adds its own site remark, so the case with both has two.
    const std::vector<Case> cases = {
        {"contract number", 0, "PO-9", site45, true, false, "1234", {u"Order NR : PO-9"_s, u"Site : "_s + site30}},
        {"the customer's order number", 1, "PO-9", site30, true, true, "PO-9",
         {u"Order NR : PO-9"_s, u"Site : "_s + site30, u"Site : "_s + site30}},
        {"no order number, neither flag", 1, "", site45, false, false, "", {}},
        {"a container contract", 0, "", site30, false, true, "1234", {u"Site : "_s + site30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        package.documents.clear();
        contract(c.orderNum, c.site, c.billed, c.container);
        PastelParameters()->setCustInvOrderNumField(c.orderSetting);
        const std::int32_t id = contractInvoice();
        line(id, "A", "1", "10");
        line(id, "A", "1", "10", 1, "S1");
        customerinvoices::PostContractInvoice(state, *load(id));
        const PostedDocument& d = only();
        EXPECT_EQ(str(d.document.OrderNumber), c.orderNumber);
        EXPECT_EQ(d.number, u"INV8"_s);
        EXPECT_EQ(str(d.itemLines()), str(QStringList{u"PAS-A|A charge|1|10|1|BR3|"_s, u"PAS-A|A charge|1|10|1|S1|"_s}));
        const QStringList head = {u""_s, u"KESTRA NOTE:"_s, u""_s, u"Shift: SFT00001"_s,
                                  u"TNo: "_s + QString::number(id), u"5 March 2024"_s, u"Volume: 1234"_s};
        EXPECT_EQ(str(d.remarks()), str(head + c.tail));
    }

    // A branch without a store leaves the default; remarks off leaves the item lines alone.
    ExecuteCompanySql(u"UPDATE Branch SET MultiStoreCode = ''"_s);
    Parameters()->setRemoveRemarks(true);
    for (const Package p : {Package::Pastel, Package::Evolution}) {
        package.documents.clear();
        link(p);
        PastelParameters()->setMultiStoreDefault(u"EVO"_s);
        const std::int32_t id = contractInvoice();
        line(id, "A", "1", "10");
        customerinvoices::PostContractInvoice(state, *load(id));
        // Field 5, counted from zero, is the store. Pastel keeps 001 although the default is set
        // to EVO; Evolution uses the setting.
        EXPECT_EQ(str(only().itemLines().value(0).section(u'|', 5, 5)), p == Package::Pastel ? "001" : "EVO");
        EXPECT_TRUE(only().remarks().isEmpty());
    }

    // Under Xero the groups keep no store: a line with one starts a group of its own, a line
    // without one joins the first group of its charge.
    package.documents.clear();
    link(Package::Xero);
    const std::int32_t id = contractInvoice();
    // The first S1 opens a group and the second S1 opens another, as the first has no store to
    // match. Both blank lines then join the first group, giving quantities 3 and 1.
    for (const char* store : {"S1", "S1", "", ""})
        line(id, "A", "1", "10", 1, store);
    customerinvoices::PostContractInvoice(state, *load(id));
    EXPECT_EQ(str(only().itemLines()), str(QStringList{u"PAS-A|A charge|3|10|11||"_s, u"PAS-A|A charge|1|10|11||"_s}));
    ASSERT_TRUE(only().document.Xero.has_value());
    EXPECT_EQ(only().document.Xero->KestraSourceOperationType, 16);
    // For a contract the source id is the contract number, not the transaction id used for an
    // account sale.
    EXPECT_EQ(only().document.Xero->KestraSourceOperationID, 1234);
}

TEST_F(CustomerInvoicePostersTest, ReservationInvoice)
{
    insertContractBooking(55, "D1", "C1", "100", 0);
    // The job code is reached through the booking: booking 55 is for item D1, whose PastelCostCode
    // is JOB-D.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCostCode) VALUES ('D1', 'Drill', 'JOB-D')"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET OrderNum = 'PO-5', DeliveryAddress1 = '1 Quay Rd', "
                      u"DeliveryAddress5 = 'Durban' WHERE BookingNumber = 55"_s);
    for (const int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        package.documents.clear();
        PastelParameters()->setCustInvOrderNumField(setting);
        const std::int32_t id =
            document(u"SFT00001"_s, 12, 4, "10", "0", u", CustCode, BookingNum, DocumentNum, InvoiceNum, CreationTimeStamp"_s,
                     u", 'C1', 55, 'D-9', 'OWN1', #5 March 2024 09:00:00#"_s);
        line(id, "A", "1", "10");
        customerinvoices::PostReservationInvoice(state, *load(id));
        const PostedDocument& d = only();
        // OWN1 is stored on the document but must not be sent as its number; D-9 appears only as a
        // remark.
        EXPECT_EQ(d.number, QString());   // the package numbers it
        EXPECT_EQ(d.document.CustCode, u"C1"_s);
        // This document has no payment date set here, and the invoice is dated by its creation
        // day.
        EXPECT_EQ(d.document.InvoiceDate, DateTime::fromDate(QDate(2024, 3, 5)));
        EXPECT_EQ(d.document.ClosingDate.date(), QDate(2026, 3, 31));
        EXPECT_EQ(d.document.OrderNumber, setting == 0 ? u"55"_s : u"PO-5"_s);
        EXPECT_EQ(d.document.JobCode, u"JOB-D"_s);
        EXPECT_EQ(d.document.Address[0], u"1 Quay Rd"_s);
        EXPECT_EQ(d.document.Address[4], u"Durban"_s);
        QStringList remarks = {u""_s, u"KESTRA NOTE:"_s, u""_s, u"Shift: SFT00001"_s, u"TNo: "_s + QString::number(id),
                               u"5 March 2024"_s, u"Booking: 55"_s, u"Inv # D-9"_s};
        // With setting 0 the booking number takes the order field, so PO-5 moves to a remark. With
        // setting 1 it is already in that field and is not repeated, unlike on a contract invoice.
        if (setting == 0)
            remarks << u"Order NR : PO-5"_s;
        EXPECT_EQ(str(d.remarks()), str(remarks));
        EXPECT_EQ(state.LastDocumentNumber(), u"DOC1"_s);
    }
}

} // namespace
} // namespace qb::test
