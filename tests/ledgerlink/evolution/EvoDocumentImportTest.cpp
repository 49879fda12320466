/*
 * Posts sales and purchase documents through clsInvoiceHeaderEvoVer6 into a small test company,
 * then reads the resulting header, line and setting rows back with SQL. The fixture adds its rows
 * to those of the base company, and its helpers fill a document the way callers do: header fields
 * first, then one staged set of line fields that AddLine takes for each line. ImportDocument then
 * checks the whole document and either throws or posts it under a number. The later tests use the
 * posted() hook to look at, or stop, a posting while its transaction is still open. One of them
 * runs a second process that executes the writer test and is ended in mid-posting.
 */
#include "EvoPostingCompany.h"
#include "ledgerlink/evolution/clsInvoiceHeaderEvoVer6.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/HelperProcesses.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {

using Document = lib::clsInvoiceHeaderEvoVer6;

// Periods of 2026: January, February (blocked), March, April (closed to agent 7). Customer C001
// with representative REP1 and C003 without one; REP2 on hold. TENT is kept by store JHB only,
// CHAIR in no store, OLDTENT inactive; store SHUT inactive; account 1000 active, 8400 not;
// project OLD inactive; tax rate 5 carries no tax. The split setting is on for branch 0.
class EvoDocumentImportTest : public EvoPostingCompany {
protected:
    void SetUp() override
    {
        // The base company has to exist first, because several statements below are updates of
        // client, supplier, account and project rows that it creates.
        EvoPostingCompany::SetUp();
        // The period date is the last day of the period: 2 April 2026 belongs to period 4, and 5
        // January 2027 lies past the last row, so it has no period. In OrdersDf the row with a
        // NULL branch answers for branch 0, while branch 4 has its own row with the setting off.
        for (const char* sql :
             {"INSERT INTO _etblPeriod (idPeriod, dPeriodDate, bBlocked, iYearID) VALUES (1, #2026-01-31#, 0, 1)",
              "INSERT INTO _etblPeriod (idPeriod, dPeriodDate, bBlocked, iYearID) VALUES (2, #2026-02-28#, 1, 1)",
              "INSERT INTO _etblPeriod (idPeriod, dPeriodDate, bBlocked, iYearID) VALUES (3, #2026-03-31#, 0, 1)",
              "INSERT INTO _etblPeriod (idPeriod, dPeriodDate, bBlocked, iYearID) VALUES (4, #2026-04-30#, 0, 1)",
              "INSERT INTO PeriodPermissions (Period, AgentId, Allow) VALUES (4, 7, 0)",
              "UPDATE Client SET Post1 = 'Acme House', Post2 = '1 Main Road', Post5 = 'Durban', RepID = 1 "
              "WHERE DCLink = 1",
              "INSERT INTO Client (DCLink, Account, Name, On_Hold) VALUES (3, 'C003', 'Walk-in', 0)",
              "UPDATE Vendor SET Post1 = 'Supplies Park' WHERE DCLink = 4",
              "INSERT INTO SalesRep (idSalesRep, Code, Name, bOnHold) VALUES (1, 'REP1', 'Rita', 0)",
              "INSERT INTO SalesRep (idSalesRep, Code, Name, bOnHold) VALUES (2, 'REP2', 'Held', 1)",
              "INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, WhseItem) "
              "VALUES (1, 'TENT', 'Marquee tent', 1, 1)",
              "INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, WhseItem) "
              "VALUES (2, 'CHAIR', 'Chair', 1, 0)",
              "INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, WhseItem) "
              "VALUES (3, 'OLDTENT', 'Old tent', 0, 0)",
              "INSERT INTO WhseMst (WhseLink, Code, Name) VALUES (1, 'MAIN', 'Main')",
              "INSERT INTO WhseMst (WhseLink, Code, Name) VALUES (2, 'JHB', 'Johannesburg')",
              "INSERT INTO WhseMst (WhseLink, Code, Name, bInactive) VALUES (3, 'SHUT', 'Closed', 1)",
              "INSERT INTO WhseStk (IdWhseStk, WHWhseID, WHStockLink) VALUES (1, 2, 1)",
              "UPDATE Accounts SET ActiveAccount = 1 WHERE Account = '1000'",
              "UPDATE Project SET ActiveProject = 1 WHERE ProjectCode = 'PRJ'",
              "INSERT INTO Project (ProjectLink, ProjectCode, ProjectName, ActiveProject) VALUES (9, 'OLD', 'Old site', 0)",
              "INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (5, 'E', 'Exempt', 0)",
              "INSERT INTO OrdersDf (iModule, bInvGrvSplit, OrdersDf_iBranchID) VALUES (1, 1, NULL)",
              "INSERT INTO OrdersDf (iModule, bInvGrvSplit, OrdersDf_iBranchID) VALUES (1, 0, 4)"})
            m_company->execute(QString::fromLatin1(sql));
    }

    // A header for the account, dated 10 March 2026, with order number R1001.
    static void header(Document& d, const char* account)
    {
        // The customer code field also carries the supplier's code on purchase documents, so S001
        // goes in here too.
        d.setpCustomerCode(QString::fromLatin1(account));
        d.setpDate(DateTime::fromDate(QDate(2026, 3, 10)));
        // The closing date is a week after the document date so that a test can tell the two apart
        // when it is read back as DueDate.
        d.setpQuoteClosingDate(DateTime::fromDate(QDate(2026, 3, 17)));
        d.setpOrderNumber(u"R1001"_s);
    }
    // Sets the staged line fields and adds the line. The tax code is set on every call, to 0
    // unless given, but the store and cost code are left alone, so a test sets those before
    // calling this.
    static void line(Document& d, std::uint8_t type, const char* code, double qty, double price, std::int32_t tax = 0)
    {
        d.pLinesSearchType = type;
        d.pLinesProductCode = QString::fromLatin1(code);
        d.pLinesDescription = QString::fromLatin1(code) + u" hire"_s;
        d.pLinesQty = qty;
        d.pLinesInclusivePrice = price;
        d.setpLinesTaxType(tax);
        d.AddLine();
    }
    // Only the kind and the text are set; product, quantity and price keep what the line before
    // staged, which must not matter for a note.
    static void note(Document& d, const char* text)
    {
        d.pLinesSearchType = Document::NoteLine;
        d.pLinesDescription = QString::fromLatin1(text);
        d.AddLine();
    }
    // Takes the first field of the first row and ignores further rows, so a query that can match
    // several has to sort or filter. Without a row the result is an empty Variant.
    Variant value(const QString& sql) const
    {
        const db::RecordsetPtr rs = m_company->openRecordset(sql);
        const Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }
    // A column of the newest document.
    Variant doc(const char* column) const
    {
        // The descending sort puts the highest AutoIndex first, which is the row that value()
        // picks.
        return value(u"SELECT "_s + QString::fromLatin1(column) + u" FROM InvNum ORDER BY AutoIndex DESC"_s);
    }
    // A column of a line of the newest document, by its place (from 1).
    Variant lineOf(int place, const char* column) const
    {
        return value(u"SELECT L.%1 FROM _btblInvoiceLines L WHERE L.iInvoiceID = (SELECT MAX(AutoIndex) FROM InvNum) "_s
                     u"AND L.iLineNo = %2"_s.arg(QString::fromLatin1(column))
                         .arg(place));
    }
    // Filters on the NULL branch, since the row for branch 4 is off throughout and would hide a
    // change to the other.
    bool splitSetting() const { return value(u"SELECT bInvGrvSplit FROM OrdersDf WHERE OrdersDf_iBranchID IS NULL"_s).toBool(); }
};

namespace {

TEST_F(EvoDocumentImportTest, ChecksReportTheFirstFailureInTheirOrderAndPostNothing)
{
    struct Case {
        const char* what;
        std::int16_t docType;
        std::function<void(Document&)> fill;
        std::int32_t number;
        QString message;
    };
    // A valid line for cases that test something else, so that they do not end at the check for
    // missing lines.
    const auto chair = [](Document& d) { line(d, Document::ItemLine, "CHAIR", 1, 10); };
    const std::vector<Case> cases{
        {"a closed period before an unknown customer", 3,
         [](Document& d) {
             // Both the customer and the date are wrong; error 23001 instead of 23003 proves that
             // the period is checked first.
             d.setpCustomerCode(u"NOPE"_s);
             d.setpDate(DateTime::fromDate(QDate(2026, 2, 10)));
         },
         23001, u"Evolution period 2 is blocked."_s},
        {"no period", 3, [](Document& d) { d.setpDate(DateTime::fromDate(QDate(2027, 1, 5))); }, 23001,
         u"Evolution period not found for date 05/01/2027."_s},
        {"period closed to the agent", 3, [](Document& d) { d.setpDate(DateTime::fromDate(QDate(2026, 4, 2))); },
         23001, u"Evolution period 4 is blocked for Agent ID 7"_s},
        {"an unknown customer before no lines", 103, [](Document& d) { d.setpCustomerCode(u"NOPE"_s); }, 23003,
         u"The customer 'NOPE' cannot be found."_s},
        {"a customer on hold", 4, [](Document& d) { d.setpCustomerCode(u"C002"_s); }, 23002,
         u"The customer 'C002 - Held' is blocked."_s},
        {"an unknown supplier", 8, [](Document& d) { d.setpCustomerCode(u"NOPE"_s); }, 23005,
         u"The supplier 'NOPE' cannot be found."_s},
        {"a supplier on hold", 109, [](Document& d) { d.setpCustomerCode(u"S002"_s); }, 23004,
         u"The supplier 'S002 - Held' is blocked."_s},
        {"an unknown item on line 2 before an unknown salesman", 3,
         [&](Document& d) {
             // The salesman is wrong as well, yet the item on the second line is reported, so the
             // items of all lines are looked up before the salesman.
             d.setpSalesmanCode(u"ZZ"_s);
             chair(d);
             line(d, Document::ItemLine, "NOPE", 1, 10);
         },
         23011, u"Inventory item 'NOPE' cannot be found."_s},
        {"an inactive item", 3, [](Document& d) { line(d, Document::ItemLine, "OLDTENT", 1, 10); }, 23010,
         u"Inventory item 'OLDTENT - Old tent' is blocked."_s},
        {"an unknown salesman", 3,
         [&](Document& d) {
             d.setpSalesmanCode(u"ZZ"_s);
             chair(d);
         },
         23007, u"Salesman 'ZZ' could not be found."_s},
        {"a salesman on hold, also on a supplier document", 8,
         [&](Document& d) {
             // Supplier documents are posted without a representative, but a salesman who is given
             // and on hold still stops them.
             d.setpCustomerCode(u"S001"_s);
             d.setpSalesmanCode(u"REP2"_s);
             chair(d);
         },
         23006, u"Salesman is blocked."_s},
        {"no lines", 3, [](Document&) {}, 23016, u"No lines have been added to the invoice."_s},
        {"an inactive store on line 1 before a missing account on line 2", 3,
         [](Document& d) {
             // Stores and ledger accounts are checked together line by line. If all accounts were
             // checked before the stores, the missing 9999 would be reported instead.
             d.pLinesMultiStore = u"SHUT"_s;
             line(d, Document::ItemLine, "CHAIR", 1, 10);
             line(d, Document::AccountLine, "9999", 1, 10);
         },
         23014, u"The specified store is blocked."_s},
        {"an unknown store", 3,
         [](Document& d) {
             d.pLinesMultiStore = u"NOWHERE"_s;
             line(d, Document::ItemLine, "CHAIR", 1, 10);
         },
         23015, u"The specified store 'NOWHERE' cannot be found."_s},
        {"an account line without a code", 3, [](Document& d) { line(d, Document::AccountLine, "", 1, 10); }, 23020,
         u"The general ledger account '' could not be found."_s},
        {"an inactive account", 3, [](Document& d) { line(d, Document::AccountLine, "8400", 1, 10); }, 23018,
         u"The general ledger account '8400' is blocked."_s},
        {"an unknown project", 3,
         [](Document& d) {
             d.pLinesCostCode = u"NOPE"_s;
             line(d, Document::ItemLine, "CHAIR", 1, 10);
         },
         23013, u"The cost code 'NOPE' could not be found."_s},
        {"an inactive project", 3,
         [](Document& d) {
             d.pLinesCostCode = u"OLD"_s;
             line(d, Document::ItemLine, "CHAIR", 1, 10);
         },
         23012, u"The cost code 'OLD - Old site' is blocked."_s},
        {"a kind the package has no document for", 105, chair, err::InvalidProcedureCall,
         u"The document type 105 cannot be posted to Evolution."_s},
        {"a note before every other line", 3,
         [&](Document& d) {
             // Notes are stored with the line before them, so a leading note would have nowhere to
             // go and the document is refused.
             note(d, "Delivered on site");
             chair(d);
         },
         err::InvalidProcedureCall, u"The document starts with a note line, which has no line to belong to."_s},
    };
    for (const Case& c : cases) {
        Document d;
        // The valid header comes first so that a case can overwrite just the customer or the date
        // it needs wrong.
        header(d, "C001");
        c.fill(d);
        try {
            // Agent 7 matters only to the April case; the header's date falls in March, which is
            // open to this agent.
            d.ImportDocument(c.docType, 7, QString());
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.what;
            EXPECT_EQ(e.description(), c.message) << c.what;
            EXPECT_EQ(e.source(), u"Ledgerlink"_s) << c.what;
            // The failure is reported twice, by the exception and by the document's own Error(),
            // and the two have to agree for callers that read only one.
            EXPECT_EQ(d.Error().Number, c.number) << c.what;
            EXPECT_EQ(d.Error().Description, c.message) << c.what;
        }
    }
    // Counted once after all cases, so a row left behind by any of them fails the test.
    EXPECT_EQ(count(u"InvNum"_s), 0);
    EXPECT_EQ(count(u"_btblInvoiceLines"_s), 0);
    EXPECT_TRUE(splitSetting());
}

// Covers the conversion from what the caller enters to what is stored: inclusive price and tax
// code become unit price, tax amount and tax type, and a negative price becomes a negative
// quantity.
TEST_F(EvoDocumentImportTest, AnInvoiceIsPostedWithItsAmountsSignsRepresentativeAndAddresses)
{
    Document d;
    header(d, "C001");
    d.setpMessage(0, u"  Thank you  "_s);
    d.setpDeliveryAddress(0, u"Site 4"_s);
    // The index counts from 0 while the columns count from 1: message 0 lands in Message1 and
    // address 0 in PAddress1. An index past the end throws.
    EXPECT_THROW(d.setpMessage(3, u"x"_s), Error);
    EXPECT_THROW(d.setpDeliveryAddress(5, u"x"_s), Error);
    line(d, Document::ItemLine, "CHAIR", 2, 115, 1);
    // The tax code carries over to the next line until set again.
    d.pLinesQty = -2;
    // AddLine leaves the staged fields in place, so this line repeats the chair at 115 with only
    // the quantity changed.
    d.AddLine();
    line(d, Document::ItemLine, "CHAIR", 2, -50, 0);
    line(d, Document::ItemLine, "CHAIR", -2, -50, 0);
    line(d, Document::AccountLine, "1000", 1, 23, 1);
    EXPECT_EQ(d.ImportDocument(103, 2, QString()), u"Import Completed Successfully"_s);

    struct Expected {
        double quantity, price, tax;
        std::int32_t taxType;
    };
    // The tax is taken out of the inclusive amount: 2 at 115 is 230, of which 230 * 15 / 115 = 30
    // is tax. The sign of the price moves to the quantity: 2 at -50 is stored as -2 at 50, and -2
    // at -50 becomes 2 at 50. Tax code 1 is stored as type 3, code 0 as type 5.
    const Expected lines[] = {{2, 115, 30, 3}, {-2, 115, -30, 3}, {-2, 50, 0, 5}, {2, 50, 0, 5}, {1, 23, 3, 3}};
    for (int i = 0; i < 5; ++i) {
        const Expected& e = lines[i];
        EXPECT_EQ(lineOf(i + 1, "fQuantity").toDouble(), e.quantity) << i;
        EXPECT_EQ(lineOf(i + 1, "fQtyToProcess").toDouble(), e.quantity) << i;
        EXPECT_EQ(lineOf(i + 1, "fUnitPrice").toDouble(), e.price) << i;
        // The tax comes from a division, so it is compared with a tolerance, while quantity and
        // price must match exactly.
        EXPECT_NEAR(lineOf(i + 1, "fTaxAmount").toDouble(), e.tax, 1e-9) << i;
        EXPECT_NEAR(lineOf(i + 1, "fQtyToProcessTax").toDouble(), e.tax, 1e-9) << i;
        EXPECT_EQ(lineOf(i + 1, "iTaxTypeID").toInt32(), e.taxType) << i;
        EXPECT_EQ(lineOf(i + 1, "iTaxMode").toInt32(), 1) << i;
        // Without a salesman the customer's representative serves, on every line too.
        EXPECT_EQ(lineOf(i + 1, "iLineRepID").toInt32(), 1) << i;
    }
    EXPECT_EQ(lineOf(1, "iStockCodeID").toInt32(), 2);
    // An account line fills the ledger account column and leaves the stock column at 0.
    EXPECT_EQ(lineOf(5, "iGLAccountID").toInt32(), 9);
    EXPECT_EQ(lineOf(5, "iStockCodeID").toInt32(), 0);

    // Kind 103 is stored as document type 1; the caller's own number is not kept in this column.
    EXPECT_EQ(doc("DocType").toInt32(), 1);
    EXPECT_EQ(doc("DocState").toInt32(), 1);
    EXPECT_EQ(doc("AccountID").toInt32(), 1);
    EXPECT_EQ(doc("DocRepID").toInt32(), 1);
    EXPECT_EQ(doc("ExtOrderNum").toString(), u"R1001"_s);
    EXPECT_EQ(doc("Description").toString(), u"Sales Order - Kestra Res. R1001"_s);
    EXPECT_EQ(doc("Address1").toString(), u"Acme House"_s);
    EXPECT_EQ(doc("Address5").toString(), u"Durban"_s);
    EXPECT_EQ(doc("PAddress1").toString(), u"Site 4"_s);
    EXPECT_EQ(doc("Message1").toString(), u"Thank you"_s);
    EXPECT_EQ(doc("InvDate").toDate().date(), QDate(2026, 3, 10));
    EXPECT_EQ(doc("DueDate").toDate().date(), QDate(2026, 3, 17));
    EXPECT_EQ(doc("InvNumber").toString(), u"INV00001"_s);
    EXPECT_EQ(d.pDocumentNumber(), u"INV00001"_s);

    // A customer without a representative, or an empty fixed-width salesman field, skips the
    // salesman; an exclusive document says so.
    Document walkIn;
    header(walkIn, "C003");
    // Five null characters are not an empty string. Taken as a code they would be looked up and
    // refused as an unknown salesman.
    walkIn.setpSalesmanCode(QString(5, QChar(0)));
    walkIn.setpExclusive(2);
    line(walkIn, Document::ItemLine, "CHAIR", 1, 10);
    walkIn.ImportDocument(3, 2, QString());
    EXPECT_EQ(doc("DocRepID").toInt32(), 0);
    EXPECT_EQ(doc("iTaxMode").toInt32(), 0);
    EXPECT_EQ(lineOf(1, "iTaxMode").toInt32(), 0);
    EXPECT_EQ(doc("InvNumber").toString(), u"INV00002"_s);
}

TEST_F(EvoDocumentImportTest, NoteLinesFoldIntoTheLineTheyFollowAndRunOnAfterTheMarker)
{
    Document d;
    header(d, "C001");
    line(d, Document::ItemLine, "CHAIR", 1, 10);
    for (const char* text : {"First note", "", "", "KESTRA NOTE:", "Hire terms", "apply."})
        note(d, text);
    line(d, Document::ItemLine, "CHAIR", 1, 20);
    note(d, "Second");
    d.ImportDocument(3, 2, QString());
    // Nine lines were added, but the seven notes take no row of their own.
    EXPECT_EQ(count(u"_btblInvoiceLines"_s), 2);
    // Each of the two empty notes shows as one line break. After the marker the texts are joined
    // by a space instead, and the last space stays, which is why "Hire terms" and "apply." read as
    // one sentence.
    EXPECT_EQ(lineOf(1, "cLineNotes").toString(), u"First note\r\n\r\nKESTRA NOTE:\r\nHire terms apply. "_s);
    EXPECT_EQ(lineOf(2, "cLineNotes").toString(), u"Second "_s);
}

TEST_F(EvoDocumentImportTest, TheDescriptionAndOrderNumberFieldFollowTheKindAndPreference)
{
    // The last member names the column in which the order number is expected, since it moves with
    // the kind and the works order flag.
    struct Case {
        std::int16_t docType;
        const char* account;
        std::int32_t preference;
        bool worksOrder;
        QString description;
        const char* orderField;
    };
    // Preference 1 puts the customer's name in front, 2 the custom text with its blanks kept, and
    // 3 leaves the description empty. The supplier rows use preferences 1 and 2 as well, to show
    // that these do not alter a supplier document. A works order moves the number to the supplier
    // invoice column.
    const Case cases[] = {
        {3, "C001", 1, false, u"Acme - Kestra Res. R1001"_s, "ExtOrderNum"},
        {3, "C001", 2, false, u" Marquee hire  - Kestra Res. R1001"_s, "ExtOrderNum"},
        {4, "C001", 0, false, u"Credit Note - Invoice R1001"_s, "InvoiceNumber"},
        {104, "C001", 3, false, QString(), "InvoiceNumber"},
        {8, "S001", 1, false, u"Purchase Order - Kestra Sub. R1001"_s, "ExtOrderNum"},
        {8, "S001", 0, true, u"Purchase Order - Kestra Sub. R1001"_s, "cSupplierInvoiceNo"},
        {9, "S001", 2, false, u"Debit Note - Supplier Invoice R1001"_s, "InvoiceNumber"},
    };
    for (const Case& c : cases) {
        Document d;
        header(d, c.account);
        d.CustDocDescPref = c.preference;
        d.CustomCustDocDesc = u" Marquee hire "_s;
        d.pIsWorksOrder = c.worksOrder;
        line(d, Document::ItemLine, "CHAIR", 1, 10);
        d.ImportDocument(c.docType, 2, QString());
        EXPECT_EQ(doc("Description").toString(), c.description) << c.docType << " " << c.preference;
        EXPECT_EQ(doc(c.orderField).toString(), u"R1001"_s) << c.docType << " " << c.preference;
        // The last digit of the kind tells the two sides apart: 104 gives 4, a customer document,
        // and 8 stays 8, a supplier document.
        EXPECT_EQ(doc("Address1").toString(), c.docType % 10 < 6 ? u"Acme House"_s : u"Supplies Park"_s);
        EXPECT_EQ(doc("DocRepID").toInt32(), c.docType % 10 < 6 ? 1 : 0) << "no representative on supplier documents";
    }
    // A long description keeps its first 40 characters.
    Document d;
    header(d, "C001");
    // "Sales Order - Kestra Res. " takes 26 characters, which leaves 14 for the order number, so
    // it is cut after "R1001-BOOKING-".
    d.setpOrderNumber(u"R1001-BOOKING-FOR-THE-WEDDING"_s);
    line(d, Document::ItemLine, "CHAIR", 1, 10);
    d.ImportDocument(3, 2, QString());
    EXPECT_EQ(doc("Description").toString(), u"Sales Order - Kestra Res. R1001-BOOKING-"_s);
}

TEST_F(EvoDocumentImportTest, AGivenReferenceIsPostedOncePerKind)
{
    // Each call builds a new document, so a repeated reference can only be noticed from what the
    // company already holds.
    const auto post = [&](std::int16_t docType, const QString& reference) {
        Document d;
        header(d, "C001");
        line(d, Document::ItemLine, "CHAIR", 1, 10);
        d.ImportDocument(docType, 2, reference);
        return d.pDocumentNumber();
    };
    EXPECT_EQ(post(3, u"INV0042"_s), u"INV0042"_s);
    EXPECT_EQ(doc("InvNumber").toString(), u"INV0042"_s);
    try {
        post(3, u"INV0042"_s);
        ADD_FAILURE() << "a second posting of the reference";
    } catch (const Error& e) {
        EXPECT_TRUE(e.description().contains(u"'INV0042'"_s)) << e.description().toStdString();
    }
    // The refused second posting must leave neither a header nor lines behind.
    EXPECT_EQ(count(u"InvNum"_s), 1);
    EXPECT_EQ(count(u"_btblInvoiceLines"_s), 1);
    // Another kind may carry the same reference.
    EXPECT_EQ(post(4, u"INV0042"_s), u"INV0042"_s);
    // One credit note is already there, though under a given reference, so the generated number is
    // 2 and not 1.
    EXPECT_EQ(post(4, QString()), u"CRN00002"_s) << "numbered past the one it holds";
}

// A purchase order with a returned line is made with the setting switched off. The switch is
// written in the same transaction as the order, so other connections keep reading it as on, and a
// failure undoes both together.
TEST_F(EvoDocumentImportTest, APurchaseOrderThatReturnsGoodsIsPostedWithTheSplitSettingOffForItAlone)
{
    // Seen from another workstation while the order is being posted.
    class Watched : public Document {
    public:
        explicit Watched(const QString& path) : m_path(path) {}
        // Both start at the opposite of the expected value, so the test also fails if posted() is
        // never called.
        bool seenBySelf = true, seenByOther = false;

    protected:
        // Runs after the order is written and before the commit, the only moment at which the two
        // connections can disagree.
        void posted() override
        {
            seenBySelf = ReadInvGrvSplit();
            // A second connection stands in for the other workstation; reading through the
            // document's own would show its uncommitted change.
            const db::ConnectionPtr other = db::openFileDatabase(m_path, u"pw"_s);
            const db::RecordsetPtr rs =
                other->openRecordset(u"SELECT bInvGrvSplit FROM OrdersDf WHERE OrdersDf_iBranchID IS NULL"_s);
            seenByOther = rs->value(u"bInvGrvSplit"_s).toBool();
            rs->close();
        }

    private:
        QString m_path;
    };
    Watched d(QDir(m_dir.path()).filePath(u"Rentals.db"_s));
    header(d, "S001");
    line(d, Document::ItemLine, "CHAIR", 3, 40);
    // The negative price makes this the returned line, stored with quantity -1, which is what
    // causes the setting to be switched off.
    line(d, Document::ItemLine, "CHAIR", 1, -40);
    d.ImportDocument(108, 2, QString());
    EXPECT_EQ(doc("bInvGrvSplit").toInt32(), 0) << "the order was made with the setting off";
    EXPECT_EQ(lineOf(2, "fQuantity").toDouble(), -1);
    EXPECT_FALSE(d.seenBySelf) << "off while the order was posted";
    EXPECT_TRUE(d.seenByOther) << "but only inside its transaction";
    EXPECT_TRUE(splitSetting());
    EXPECT_EQ(d.pDocumentNumber(), u"GRV00001"_s);

    // A failing posting leaves the setting on and nothing posted.
    m_company->execute(u"DROP TABLE _btblInvoiceLines"_s);
    // With the line table gone the posting cannot be completed. The one header counted at the end
    // is the order posted above.
    Document failing;
    header(failing, "S001");
    line(failing, Document::ItemLine, "CHAIR", 1, -40);
    EXPECT_THROW(failing.ImportDocument(8, 2, QString()), Error);
    EXPECT_NE(failing.Error().Number, 0);
    EXPECT_TRUE(splitSetting());
    EXPECT_EQ(count(u"InvNum"_s), 1);
}

// Reading and writing follow the branch set last on the document: branch 4 starts off and is
// turned on, then branch 0 starts on and is turned off, each through its own row.
TEST_F(EvoDocumentImportTest, TheSplitSettingIsReadAndWrittenForTheBranch)
{
    Document d;
    EXPECT_TRUE(d.ReadInvGrvSplit());
    d.SetEvoBranchContext(4);
    EXPECT_FALSE(d.ReadInvGrvSplit());
    d.WriteInvGrvSplit(true);
    EXPECT_TRUE(d.ReadInvGrvSplit());
    d.SetEvoBranchContext(0);
    d.WriteInvGrvSplit(false);
    EXPECT_FALSE(d.ReadInvGrvSplit());
    d.SetEvoBranchContext(9);
    // A missing row counts as off rather than as an error.
    EXPECT_FALSE(d.ReadInvGrvSplit()) << "a branch without a row";
}

TEST_F(EvoDocumentImportTest, AStoreTrackedItemIsTakenFromAStoreThatHoldsIt)
{
    struct Case {
        const char* item;
        const char* store;
        std::int32_t warehouse;
    };
    Document d;
    header(d, "C001");
    // TENT is held by store 2 only, so asking for MAIN still gives warehouse 2. Without a store it
    // gets 0, and so does CHAIR, which is not tracked by store.
    const Case cases[] = {{"TENT", "MAIN", 2}, {"TENT", "JHB", 2}, {"TENT", "", 0}, {"CHAIR", "MAIN", 0}};
    for (const Case& c : cases) {
        d.pLinesMultiStore = QString::fromLatin1(c.store);
        line(d, Document::ItemLine, c.item, 1, 10);
    }
    // A line of another kind keeps no store, so the inactive store is not checked.
    d.pLinesMultiStore = u"SHUT"_s;
    // Kind 5 is used here for a line that is not an item. It would fail with the blocked store
    // error if the staged store were kept, and its product code is not looked up either, so the
    // stock id stays 0.
    line(d, 5, "TENT", 1, 10);
    d.ImportDocument(3, 2, QString());
    EXPECT_EQ(lineOf(5, "iWarehouseID").toInt32(), 0);
    EXPECT_EQ(lineOf(5, "iStockCodeID").toInt32(), 0);
    // The posted lines keep the order in which they were added, so case i is line i + 1.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lineOf(i + 1, "iWarehouseID").toInt32(), cases[i].warehouse) << cases[i].item << cases[i].store;
}

// The line has tax code 1, which would give a tax of 30 in home currency; with foreign amounts the
// tax and the home price both stay 0.
TEST_F(EvoDocumentImportTest, ForeignAmountsCarryTheForeignPriceAndNoTax)
{
    Document d;
    header(d, "C001");
    d.setAmountsInForeignCurrency(true);
    EXPECT_TRUE(d.AmountsInForeignCurrency());
    line(d, Document::ItemLine, "CHAIR", 2, 115, 1);
    d.ImportDocument(3, 2, QString());
    EXPECT_EQ(lineOf(1, "fUnitPriceForeign").toDouble(), 115);
    EXPECT_EQ(lineOf(1, "fUnitPrice").toDouble(), 0);
    EXPECT_EQ(lineOf(1, "fTaxAmount").toDouble(), 0);
}

// Stops inside the transaction, once the order and its lines are written with the setting off.
class StoppingDocument : public Document {
protected:
    void posted() override
    {
        // Both processes name the same folder, the same meeting point and a count of 2, so neither
        // goes on until the other has arrived.
        EXPECT_TRUE(qb::test::meetAt(qEnvironmentVariable("QB_TEST_FOLDER"), u"posted"_s, 2));
        // Keeps the transaction open long enough for the other process to end this one; returning
        // at once would let the order be committed.
        QThread::sleep(60);
    }
};

} // namespace

// The body of the helper process. It is a plain test without the fixture because it must open the
// company its parent has built, not create another, so it fills the document without the fixture's
// helpers.
TEST(EvoDocumentWriter, PostsAPurchaseOrderAndWaitsToBeKilled)
{
    // In an ordinary run there is no parent to meet, so the test steps aside instead of waiting in
    // posted().
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the document tests";
    lib::PastelEvolutionConnector c;
    c.EvoCommonConnString = c.CompanyConnString =
        u"Server=%1; User Id=sa; Password=pw; "_s.arg(qEnvironmentVariable("QB_TEST_FOLDER"));
    c.EvoCommonDBName = u"EvoCommon"_s;
    c.CompanyDBName = u"Rentals"_s;
    // An empty string means that the connection was made; without one there is nothing to post to,
    // so the test stops here.
    ASSERT_EQ(c.ConnectPastelEvolution(), QString());
    StoppingDocument d;
    d.setpCustomerCode(u"S001"_s);
    d.setpDate(DateTime::fromDate(QDate(2026, 3, 10)));
    // The second price is negative so that the order contains a return and the setting is off when
    // the process is stopped.
    for (double price : {40.0, -40.0}) {
        d.pLinesSearchType = Document::ItemLine;
        d.pLinesProductCode = u"CHAIR"_s;
        d.pLinesQty = 1;
        d.pLinesInclusivePrice = price;
        d.AddLine();
    }
    d.ImportDocument(8, 2, QString());
}

// Ending the process skips all cleanup in its code, so the order and the setting can only be put
// back by the database dropping the unfinished transaction.
TEST_F(EvoDocumentImportTest, AProcessKilledWhilePostingLeavesNoDocumentAndTheSettingOn)
{
    QProcessEnvironment env;
    // The writer finds the company and the meeting point through this variable.
    env.insert(u"QB_TEST_FOLDER"_s, m_dir.path());
    {
        // The inner block ends the helper object's life before the counts are read, while the
        // writer is still asleep in posted().
        qb::test::HelperProcesses writer(1, u"EvoDocumentWriter.*"_s, env);
        // Waits until the order and its lines are written. Ending the writer earlier would prove
        // nothing, as there would be no rows to undo.
        ASSERT_TRUE(qb::test::meetAt(m_dir.path(), u"posted"_s, 2));
    }
    EXPECT_EQ(count(u"InvNum"_s), 0);
    EXPECT_EQ(count(u"_btblInvoiceLines"_s), 0);
    EXPECT_TRUE(splitSetting());
    // A new posting shows that the interrupted transaction left no lock that blocks later writers.
    Document d;
    header(d, "S001");
    line(d, Document::ItemLine, "CHAIR", 1, 40);
    EXPECT_EQ(d.ImportDocument(8, 2, QString()), u"Import Completed Successfully"_s) << "the company takes writes again";
}

} // namespace qb::ledgerlink::test
