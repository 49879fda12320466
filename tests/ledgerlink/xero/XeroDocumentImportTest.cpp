/*
 * Checks the import of invoices, credit notes and supplier bills into the store, from the checks
 * that refuse a document to the rows written for an accepted one. A test fills an Import object
 * with a header, adds lines, and calls ImportDocument, which checks, writes the header and lines,
 * and then queues a task. Those writes must stand or fall together, which is tested with triggers
 * and by killing a second process between the writes. The expected ids depend on the order in
 * which SetUp inserts its rows.
 */
#include "XeroStoreFixture.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/xero/clsInvoiceHeaderXero.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/HelperProcesses.h"

#include <QProcessEnvironment>
#include <QThread>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::test {

using Import = lib::clsInvoiceHeaderXero;

namespace {

// The workstation linked to Xero, so that tax types are read from the organisation's rates.
void linkToXero()
{
    SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Microsoft\\Windows\\CurrentVersion"_s, u"XeroInt"_s, u"1"_s);
}

} // namespace

// The tests name rows by number, so the insert order below is part of the setup. C1 is contact 1
// and S1 is contact 4; a new row belongs at the end.
class XeroDocumentImportTest : public XeroSaveFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since the inserts below need the store.
        XeroSaveFixture::SetUp();
        linkToXero();
        addTenant(u"T-1"_s, u"Harbour Hire"_s, true);
        // An import is refused with 23200 when the rand is absent, so the accepted documents
        // depend on this row.
        m_store->execute(u"INSERT INTO Currencies (TenantID, Code, Description, xeroEnumValue, Deleted) "
                         "VALUES ('T-1', 'ZAR', 'Rand', 160, False)"_s);
        // Tax types 1 to 4 of the system are these rates in turn.
        m_store->execute(u"INSERT INTO TaxRates (TenantID, taxCode, Name, EffectiveRate, Deleted, IsComponent, "
                         "CanApplyToRevenue, CanApplyToExpenses) VALUES "
                         "('T-1', 'OUTPUT', 'Standard', 15, False, False, True, False), "
                         "('T-1', 'ZERO', 'Zero rated', 0, False, False, True, True), "
                         "('T-1', 'EXEMPT', 'Exempt', 0, False, False, True, False), "
                         "('T-1', 'INPUT', 'Purchases', 15, False, False, False, True)"_s);
        // C1 and S1 are usable, C2 is blocked by status 2, and C3 still waits for its own import.
        // The last two exist for the refusal tests.
        for (const auto& [code, name, status, pending] :
             {std::tuple{"C1", "Quay Events", 1, false}, std::tuple{"C2", "Blocked Co", 2, false},
              std::tuple{"C3", "New Co", 1, true}, std::tuple{"S1", "Tent Supply", 1, false}})
            m_store->execute(u"INSERT INTO Contacts (TenantID, ContactCode, ContactName, ContactStatus, Deleted, "
                             "importPending, updatePending) VALUES ('T-1', ?, ?, ?, False, ?, False)"_s,
                             {Variant(QLatin1String(code)), Variant(QLatin1String(name)), Variant(status),
                              Variant(pending)});
        // MQ6 may be both sold and bought, BUY only bought. That makes BUY fail on a customer
        // invoice and pass on a supplier bill.
        for (const auto& [code, sold, bought] : {std::tuple{"MQ6", true, true}, std::tuple{"BUY", false, true}})
            m_store->execute(u"INSERT INTO InventoryItems (TenantID, Code, Name, Deleted, IsSold, IsPurchased, "
                             "importPending) VALUES ('T-1', ?, 'Marquee', False, ?, ?, False)"_s,
                             {Variant(QLatin1String(code)), Variant(sold), Variant(bought)});
    }

    // A customer invoice of C1 from reservation 42, without lines.
    void header(Import& doc)
    {
        doc.SetXeroInfo(m_info);
        // The spaces check that the customer is looked up by the trimmed code, as the document
        // still ends up with contact 1.
        doc.setpCustomerCode(u" C1 "_s);
        doc.setpOrderNumber(u"PO 7"_s);
        doc.setpMessage(0, u"Thanks"_s);
        // Operation type and number identify the source of the document. While a task of the same
        // source waits, another import is refused, so a test that imports twice has to change the
        // number.
        doc.KestraSourceOperationType = EnumXeroTaskKestraSourceOperationType_UpdateReservation;
        doc.KestraSourceOperationID = 42;
        doc.KestraSourceContactCode = u"C1"_s;
        doc.XeroCallbackGUID = u"G-42"_s;
    }
    // Fills the members of the pending line and lets AddLine take them over. Tracking ids are not
    // set here, so values from an earlier line carry over to the next, which the amounts test
    // relies on.
    static void line(Import& doc, std::uint8_t type, const QString& code, double qty, double price,
                     std::int32_t taxType = 0)
    {
        doc.setpLinesSearchType(type);
        doc.setpLinesProductCode(code);
        doc.setpLinesDescription(u"line "_s + code);
        doc.setpLinesQty(qty);
        doc.setpLinesInclusivePrice(price);
        doc.setpLinesTaxType(taxType);
        doc.AddLine();
    }
    // The error number and description an import raises; 0 on success.
    static std::pair<std::int32_t, QString> importOf(Import& doc, std::int16_t docType = 103)
    {
        // The error reaches the caller in two ways, thrown and kept in doc.Error(). The checks
        // below hold the two to the same number.
        try {
            EXPECT_EQ(doc.ImportDocument(docType, 1, u"INV1"_s), u"Success"_s);
        } catch (const Error& e) {
            EXPECT_EQ(e.source(), u"Ledgerlink"_s);
            EXPECT_EQ(doc.Error().Number, e.number());
            return {e.number(), e.description()};
        }
        return {0, QString()};
    }
    db::RecordsetPtr rows(const QString& sql) { return m_store->openRecordset(sql, db::CursorType::Static); }
};

// The last digit of the document type selects the kind, and the kind selects the task. So 103
// counts as 3, a customer invoice, and 4, 8 and 9 give kinds 1 to 3.
TEST(XeroDocumentKinds, DocTypeGivesKindAndTask)
{
    struct Case {
        std::int16_t docType;
        std::int32_t kind;
        std::int32_t task;
    };
    for (const Case c : {Case{103, 0, EnumXeroTaskType_ImportCustomerInvoice},
                         Case{4, 1, EnumXeroTaskType_ImportCustomerCreditNote},
                         Case{8, 2, EnumXeroTaskType_ImportSupplierInvoice},
                         Case{9, 3, EnumXeroTaskType_ImportSupplierDebitNote}, Case{5, 0, 4}}) {
        EXPECT_EQ(Import::DocumentKind(c.docType, 0), c.kind) << c.docType;
        EXPECT_EQ(Import::DocumentTaskType(c.kind), c.task) << c.docType;
    }
    // 15 ends in 5, which stands for no kind, so the second argument comes back unchanged.
    EXPECT_EQ(Import::DocumentKind(15, 2), 2) << "another digit keeps the kind";
}

// The first failing check decides the error. A document with an unknown customer and no lines
// reports 23003 and not 23016, so reordering the checks changes what users see.
TEST_F(XeroDocumentImportTest, RefusalsInTheOrderOfTheChecks)
{
    struct Case {
        const char* name;
        std::function<void(Import&, db::Connection&)> change;
        std::int16_t docType;
        std::int32_t number;
        QString description;
    };
    const auto goodLine = [](Import& d) { line(d, 4, u"MQ6"_s, 1, 100, 1); };
    // A case spoils one thing in an otherwise valid header or in the store. Most cases add no
    // lines, which also shows that their check comes before the one for an empty document. Codes
    // are compared exactly: c1 does not find C1, nor mq6 the item MQ6.
    const std::vector<Case> cases = {
        {"missing customer before no lines", [](Import& d, auto&) { d.setpCustomerCode(u"NOPE"_s); }, 103, 23003,
         u"The customer 'NOPE' could not be found."_s},
        {"code differing in case", [](Import& d, auto&) { d.setpCustomerCode(u"c1"_s); }, 103, 23003,
         u"The customer 'c1' could not be found."_s},
        {"blocked customer", [](Import& d, auto&) { d.setpCustomerCode(u"C2"_s); }, 103, 23002,
         u"The customer 'C2 - Blocked Co' is blocked."_s},
        {"customer not yet in the ledger", [](Import& d, auto&) { d.setpCustomerCode(u"C3"_s); }, 103, 23002,
         u"The customer 'C3 - New Co' have not yet been imported into Xero. Please consult the Tallyway App for "
         "progress and try again."_s},
        {"missing supplier", [](Import& d, auto&) { d.setpCustomerCode(u"S9"_s); }, 108, 23005,
         u"The supplier 'S9' could not be found."_s},
        {"inactive organisation",
         [](Import&, db::Connection& t) { t.execute(u"UPDATE Tenants SET active = False"_s); }, 103,
         23300,
         u"Please note that the current Xero Organization (Harbour Hire) is inactive and no invoice processing can "
         "take place on this organization until it is activated."_s},
        {"no rand", [](Import&, db::Connection& t) { t.execute(u"DELETE FROM Currencies"_s); }, 103,
         23200, QString()},
        {"waiting task of the same source",
         [](Import&, db::Connection& t) {
             // Type 1 and number 42 match what header() sets, task type 4 is the customer invoice,
             // and status 0 marks the task as still waiting.
             t.execute(u"INSERT INTO XeroTasks (KestraDataSetName, TaskType, KestraSourceOperationType, "
                                "KestraSourceOperationID, Status) VALUES ('Rentals', 4, 1, 42, 0)"_s);
         },
         103, 23100,
         u"Reservation 42 has already been updated but the customer invoice have not yet been imported into Xero. "
         "Please consult the Tallyway App for progress."_s},
        {"line type 5", [](Import& d, auto&) { line(d, 5, u"MQ6"_s, 1, 10); }, 103, 23014,
         u"Inventory item code cannot be empty."_s},
        {"missing item", [](Import& d, auto&) { line(d, 4, u"mq6"_s, 1, 10); }, 103, 23014,
         u"Inventory item 'mq6' could not be found."_s},
        {"item not for sale", [](Import& d, auto&) { line(d, 4, u"BUY"_s, 1, 10); }, 103, 23012,
         u"Inventory item 'BUY - Marquee' does not allow sales and cannot be used with customer invoicing."_s},
        {"purchase rate on a sale", [](Import& d, auto&) { line(d, 6, u"X"_s, 1, 10, 4); }, 103, 23400,
         u"The Xero Tax Rate 'INPUT - Purchases' linked to inventory item 'X' cannot be used with Sales documents."_s},
        {"no lines", [](Import&, auto&) {}, 103, 23016, u"No lines have been added to the invoice."_s},
        // Last: it changes the organisation's list of rates.
        {"rate gone since the line was added",
         [goodLine](Import& d, db::Connection& t) {
             // The rate exists when the line is added and is gone when the import runs. The import
             // therefore has to look it up again and cannot rely on what AddLine found.
             goodLine(d);
             t.execute(u"DELETE FROM TaxRates WHERE taxCode = 'OUTPUT'"_s);
         },
         103, 23017, u"Invalid tax type."_s},
    };
    // A new document is built for the case, so no line or error is carried over from the one
    // before.
    for (const Case& c : cases) {
        Import doc;
        header(doc);
        c.change(doc, *m_store);
        const auto [number, description] = importOf(doc, c.docType);
        EXPECT_EQ(number, c.number) << c.name;
        // An empty description in the table means that only the number is compared.
        if (!c.description.isEmpty()) {
            EXPECT_EQ(description, c.description) << c.name;
        }
        // A refusal has to come before the first write, or take back what was written.
        EXPECT_EQ(count(u"InvoiceHeaders"_s), 0) << c.name;
        // Puts back what a case may have changed in the store, so the next one fails for its own
        // reason. Deleted tax rates are not put back, which is why that case has to stay last.
        m_store->execute(u"UPDATE Tenants SET active = True"_s);
        m_store->execute(u"DELETE FROM XeroTasks"_s);
        if (count(u"Currencies"_s) == 0)
            m_store->execute(u"INSERT INTO Currencies (TenantID, Code, Description, xeroEnumValue, Deleted) "
                             "VALUES ('T-1', 'ZAR', 'Rand', 160, False)"_s);
    }
    EXPECT_EQ(m_starts, 0);
}

// Follows five lines from AddLine to the table, then the task, then a second import from the same
// source.
TEST_F(XeroDocumentImportTest, LinesAreStoredWithTheirAmountsRatesAndTracking)
{
    Import doc;
    header(doc);
    // Minus 2 at 115 gives an inclusive total of -230. At 15 percent that is -200 before tax and
    // -30 tax. The stored quantity is 2, so the sign is carried by the amounts alone.
    line(doc, 4, u"MQ6"_s, -2, 115, 1);
    // A category without an option counts as no tracking: the first FREIGHT line is stored with 0
    // and 0.
    doc.setpLinesTrackingCategoryID(5);
    doc.setpLinesTrackingCategoryOptionID(0);
    // Tax type 0 names no rate, and the line gets rate 2, the first one at 0 percent that applies
    // to revenue.
    line(doc, 6, u"FREIGHT"_s, 1, 50, 0);
    // The option joins the category 5 set earlier. The next line is a type 7 line and stores
    // neither, but the two values stay set and appear as 5 and 7 on the lines after it.
    doc.setpLinesTrackingCategoryOptionID(7);
    // Type 7 is stored as line type 1 without code, quantity, amounts or rate. Purchase rate 4,
    // which is refused on a type 6 line of a sale, therefore does no harm here.
    line(doc, 7, u"MQ6"_s, 3, 99, 4);
    line(doc, 6, u"FREIGHT"_s, 1, 50, 0);
    // No rate has number 50, so the line falls back to the zero rate just as type 0 does.
    line(doc, 6, u"NORATE"_s, 1, 20, 50);
    ASSERT_EQ(importOf(doc).first, 0);
    EXPECT_GT(doc.InvoiceHeaderID(), 0);
    EXPECT_EQ(doc.pDocumentNumber(), u"INV1"_s);

    const auto h = rows(u"SELECT * FROM InvoiceHeaders"_s);
    EXPECT_EQ(h->value(u"invoiceHeaderID"_s).toInt32(), doc.InvoiceHeaderID());
    EXPECT_EQ(h->value(u"InvoiceDocType"_s).toInt32(), 0);
    EXPECT_EQ(h->value(u"documentNumber"_s).toString(), u"INV1"_s);
    EXPECT_EQ(h->value(u"contactID"_s).toInt32(), 1);
    EXPECT_EQ(h->value(u"reference"_s).toString(), u"PO 7"_s);
    EXPECT_EQ(h->value(u"DocMessageLine1"_s).toString(), u"Thanks"_s);
    EXPECT_EQ(h->value(u"xeroCallbackGUID"_s).toString(), u"G-42"_s);
    EXPECT_TRUE(h->value(u"importPending"_s).toBool());

    struct Expected {
        std::int32_t type;
        QString code;
        double qty, incl, excl, tax;
        std::int32_t rate;
        double perc;
        std::int32_t tracking, option;
    };
    // The rows stand in the order of the AddLine calls above, and the query sorts by line id to
    // match.
    const std::vector<Expected> expected = {
        {0, u"MQ6"_s, 2, -230, -200, -30, 1, 15, 0, 0},
        {0, u"FREIGHT"_s, 1, 50, 50, 0, 2, 0, 0, 0},
        {1, QString(), 0, 0, 0, 0, 0, 0, 0, 0},
        {0, u"FREIGHT"_s, 1, 50, 50, 0, 2, 0, 5, 7},
        {0, u"NORATE"_s, 1, 20, 20, 0, 2, 0, 5, 7},
    };
    const auto l = rows(u"SELECT * FROM InvoiceLines ORDER BY invoiceLineID"_s);
    for (const Expected& e : expected) {
        // Stops the test here if a line is missing, as the reads below need a current row.
        ASSERT_FALSE(l->eof());
        EXPECT_EQ(l->value(u"invoiceHeaderID"_s).toInt32(), doc.InvoiceHeaderID());
        EXPECT_EQ(l->value(u"LineType"_s).toInt32(), e.type);
        EXPECT_EQ(l->value(u"InventoryItemCode"_s).toString(), e.code);
        EXPECT_DOUBLE_EQ(l->value(u"LineQty"_s).toDouble(), e.qty);
        EXPECT_NEAR(l->value(u"LineInclTotal"_s).toDouble(), e.incl, 1e-9);
        EXPECT_NEAR(l->value(u"LineExclTotal"_s).toDouble(), e.excl, 1e-9);
        EXPECT_NEAR(l->value(u"LineTaxTotal"_s).toDouble(), e.tax, 1e-9);
        EXPECT_EQ(l->value(u"taxRateID"_s).toInt32(), e.rate);
        EXPECT_DOUBLE_EQ(l->value(u"TaxPerc"_s).toDouble(), e.perc);
        EXPECT_EQ(l->value(u"trackingCategoryID"_s).toInt32(), e.tracking);
        EXPECT_EQ(l->value(u"trackingCategoryOptionID"_s).toInt32(), e.option);
        l->moveNext();
    }
    // Catches an extra line, which the loop alone would not notice.
    EXPECT_TRUE(l->eof());

    const auto t = rows(u"SELECT * FROM XeroTasks"_s);
    EXPECT_EQ(t->value(u"TaskType"_s).toInt32(), EnumXeroTaskType_ImportCustomerInvoice);
    EXPECT_EQ(t->value(u"invoiceHeaderID"_s).toInt32(), doc.InvoiceHeaderID());
    EXPECT_EQ(t->value(u"KestraSourceOperationID"_s).toInt32(), 42);
    EXPECT_EQ(t->value(u"KestraSourceContactCode"_s).toString(), u"C1"_s);
    // The document set neither a log nor a contract number, and the task shows this as -1 and not
    // as 0.
    EXPECT_EQ(t->value(u"KestraSourceLogID"_s).toInt32(), -1);
    EXPECT_EQ(t->value(u"KestraSourceContractID"_s).toInt32(), -1);
    EXPECT_EQ(t->value(u"xeroCallbackGUID"_s).toString(), u"G-42"_s);
    EXPECT_EQ(m_starts, 1);

    // Other lines and amounts make no difference: the same operation 42 is enough for a refusal
    // while its task waits.
    Import again;
    header(again);
    line(again, 4, u"MQ6"_s, 1, 10);
    EXPECT_EQ(importOf(again).first, 23100) << "the first document's task still waits";
}

// For a purchase, tax type 0 needs a zero rate that applies to expenses. Rate 2 does, while rate 3
// is for revenue only.
TEST_F(XeroDocumentImportTest, SupplierBillTakesTheExpenseZeroRate)
{
    Import doc;
    header(doc);
    doc.setpCustomerCode(u"S1"_s);
    line(doc, 4, u"BUY"_s, 1, 115, 0);
    ASSERT_EQ(importOf(doc, 8).first, 0);
    EXPECT_EQ(rows(u"SELECT taxRateID FROM InvoiceLines"_s)->value(u"taxRateID"_s).toInt32(), 2);
    EXPECT_EQ(rows(u"SELECT contactID FROM InvoiceHeaders"_s)->value(u"contactID"_s).toInt32(), 4);
    EXPECT_EQ(rows(u"SELECT TaskType FROM XeroTasks"_s)->value(u"TaskType"_s).toInt32(),
              EnumXeroTaskType_ImportSupplierInvoice);

    // Without a zero rate the line is still accepted and stored with rate 0; it is not refused as
    // an invalid tax type.
    m_store->execute(u"DELETE FROM TaxRates WHERE EffectiveRate = 0"_s);
    Import other;
    header(other);
    other.setpCustomerCode(u"S1"_s);
    // A new number keeps the waiting task of the first bill from blocking this one.
    other.KestraSourceOperationID = 43;
    line(other, 6, u"X"_s, 1, 10, 0);
    ASSERT_EQ(importOf(other, 9).first, 0);
    // Sorted from the newest line down, so the first row belongs to the second bill.
    EXPECT_EQ(rows(u"SELECT taxRateID FROM InvoiceLines ORDER BY invoiceLineID DESC"_s)->value(u"taxRateID"_s).toInt32(),
              0);
}

// A cashup document is stored like the others but queues no task, so m_starts stays at 0. The
// number passed to ImportDocument replaces the one set before, even when it is empty.
TEST_F(XeroDocumentImportTest, CashupDocumentQueuesNoTaskAndEmptyNumberStaysEmpty)
{
    Import doc;
    header(doc);
    doc.setpDocumentNumber(u"OLD"_s);
    doc.CashupInvoice = true;
    line(doc, 6, u"X"_s, 1, 10);
    EXPECT_EQ(doc.ImportDocument(103, 1, QString()), u"Success"_s);
    EXPECT_GT(doc.InvoiceHeaderID(), 0);
    EXPECT_EQ(rows(u"SELECT documentNumber FROM InvoiceHeaders"_s)->value(u"documentNumber"_s).toString(), QString());
    EXPECT_EQ(count(u"XeroTasks"_s), 0);
    EXPECT_EQ(m_starts, 0);
}

// Two failures at different points: the task is refused after the header and lines were written,
// and then the header itself is dropped. Neither may leave rows behind or an id on the document.
TEST_F(XeroDocumentImportTest, AFailedTaskOrARefusedHeaderLeavesNothing)
{
    m_store->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON XeroTasks BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    Import doc;
    header(doc);
    line(doc, 6, u"X"_s, 1, 10);
    EXPECT_THROW(doc.ImportDocument(103, 1, u"INV1"_s), std::exception);
    EXPECT_EQ(count(u"InvoiceHeaders"_s), 0);
    EXPECT_EQ(count(u"InvoiceLines"_s), 0);
    EXPECT_EQ(doc.InvoiceHeaderID(), 0);
    m_store->executeNative(u"DROP TRIGGER refuse"_s);

    // A store that drops the row without a word gives no id.
    m_store->executeNative(u"CREATE TRIGGER drop_header BEFORE INSERT ON InvoiceHeaders BEGIN SELECT RAISE(IGNORE); END"_s);
    Import refused;
    header(refused);
    line(refused, 6, u"X"_s, 1, 10);
    // The skipped insert raises nothing by itself. The import has to find out that no id came back
    // and must not write lines for header 0.
    const auto [number, description] = importOf(refused);
    EXPECT_EQ(number, 23401);
    EXPECT_EQ(description, u"The invoice could not be saved."_s);
    EXPECT_EQ(refused.InvoiceHeaderID(), 0);
    EXPECT_EQ(count(u"InvoiceLines"_s), 0);
    EXPECT_EQ(count(u"XeroTasks"_s), 0);
    EXPECT_EQ(m_starts, 0);
}

namespace {

// Stops once the header and its lines are written, before the task, until it is killed.
class StoppingImport : public Import {
protected:
    // The task is the last of the writes, so stopping here catches the import with the header and
    // lines written but not yet final.
    void SaveDocumentTask(std::int32_t headerId) const override
    {
        // Both processes have to reach the point "written" in the shared folder, so the test does
        // not kill the helper before the rows are written.
        EXPECT_TRUE(qb::test::meetAt(qEnvironmentVariable("QB_TEST_FOLDER"), u"written"_s, 2));
        // Holds the import open long enough to be killed. Should that not happen, the line below
        // finishes it, and the rows would then show up in the test's counts.
        QThread::sleep(60);
        Import::SaveDocumentTask(headerId);
    }
};

} // namespace

// This is the other half of AProcessKilledBetweenTheWritesLeavesNoHeader. It runs in a process
// started by that test and skips itself in a normal run.
TEST(XeroDocumentWriter, WritesTheHeaderAndWaitsToBeKilled)
{
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the document import tests";
    // This test has no fixture, so the link to Xero has to be set here; the contact and rates come
    // from the store of the waiting test.
    linkToXero();
    StoppingImport doc;
    // The folder arrives through the environment and leads to the same store that the starting
    // test has filled.
    doc.SetXeroInfo(XeroStoreContext(qEnvironmentVariable("QB_TEST_FOLDER")));
    doc.setpCustomerCode(u"C1"_s);
    doc.KestraSourceOperationType = EnumXeroTaskKestraSourceOperationType_UpdateReservation;
    doc.KestraSourceOperationID = 42;
    doc.setpLinesSearchType(Import::ChargeLine);
    doc.setpLinesProductCode(u"X"_s);
    doc.setpLinesQty(1);
    doc.AddLine();
    doc.ImportDocument(103, 1, u"INV1"_s);
}

// A killed process cannot undo its writes itself, so this shows that the store drops an unfinished
// import without help from the writer.
TEST_F(XeroDocumentImportTest, AProcessKilledBetweenTheWritesLeavesNoHeader)
{
    // The helper learns the folder from this variable, both for the store and for the meeting
    // point.
    QProcessEnvironment env;
    env.insert(u"QB_TEST_FOLDER"_s, m_dir.path());
    {
        // Starts one helper that runs the writer test alone. The inner scope matters, as its end
        // is what kills the process.
        qb::test::HelperProcesses writer(1, u"XeroDocumentWriter.*"_s, env);
        ASSERT_TRUE(qb::test::meetAt(m_dir.path(), u"written"_s, 2));
        // Leaving the scope kills the helper.
    }
    // Counting starts after the helper has gone, so the rows it had written are seen as the store
    // keeps them.
    EXPECT_EQ(count(u"InvoiceHeaders"_s), 0);
    EXPECT_EQ(count(u"InvoiceLines"_s), 0);
    Import doc;
    header(doc);
    line(doc, 6, u"X"_s, 1, 10);
    // Uses operation 42 again, the one the helper used. It is accepted because no task of the
    // killed import was kept and no lock of it blocks the store.
    EXPECT_EQ(importOf(doc).first, 0) << "the store takes writes again";
    EXPECT_EQ(count(u"XeroTasks"_s), 1);
}

} // namespace qb::ledgerlink::test
