/*
 * Checks how a work order becomes a supplier invoice, numbered either by the program's own counter
 * or by the accounting package. The fixture seeds a work order with one repair and one service,
 * and replaces the package with fakes that read their answers from a shared FakePackage and record
 * what they are given. A test queues the expected prompts, calls run(), and then reads the work
 * order, SupplierHistory and the counter back from the database. Prompts are queued in the order
 * they appear, with the confirmation first.
 */
#include "workorders/clsUpdateSupplier.h"

#include "WorkOrderFixture.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The package as the import sees it: the suppliers it knows, the documents handed to it and
// the answer it gives.
struct FakePackage {
    // One call of ImportDocument as it arrived, with the document copied so that it can be checked
    // after the invoice object is gone.
    struct Import {
        ledgerlink::Document document;
        std::int16_t type = 0;
        std::int32_t user = 0;
    };
    std::vector<Import> imports;
    QString answer = u"INV00042"_s;
    // While this is empty the import succeeds with the answer above; any text makes it fail with
    // that text as the error.
    QString refusal;
    QString supplierCode = u"MNT01"_s;
};

// Holds a reference to the shared FakePackage, so a test can change the answer or the refusal
// after the factory is set and the next import follows it.
class FakeInvoice : public ledgerlink::Invoice {
public:
    explicit FakeInvoice(FakePackage& p) : m_p(p) {}
    QString ImportDocument(const ledgerlink::Document& d, std::int16_t type, std::int32_t user, const QString&) override
    {
        // The call is recorded before the refusal is looked at, so an empty list of imports means
        // the package was never asked, not that it refused.
        m_p.imports.push_back({d, type, user});
        m_error = m_p.refusal;
        return m_p.refusal.isEmpty() ? m_p.answer : QString();
    }
    QString ErrorDescription() const override { return m_error; }

private:
    FakePackage& m_p;
    QString m_error;
};

class FakeSupplier : public ledgerlink::Supplier {
public:
    explicit FakeSupplier(FakePackage& p) : m_p(p) {}
    void SetDataPath(const QString&) override {}
    // Only the exact code in supplierCode is known. For another code each getter gives an empty
    // text, as no error is raised here.
    void LoadFromID(const QString& code) override { m_known = code == m_p.supplierCode; }
    QString Number() const override { return m_known ? m_p.supplierCode : QString(); }
    QString Description() const override { return m_known ? u"Cape Repairs"_s : QString(); }
    QString DeliveryAddress(std::int16_t i) const override
    {
        // The package numbers its delivery lines 1 to 5.
        return m_known && i >= 1 && i <= 5 ? u"Street "_s + QString::number(i) : QString();
    }
    QString Telephone() const override { return m_known ? u"021 555 0100"_s : QString(); }
    QString Fax() const override { return m_known ? u"021 555 0101"_s : QString(); }

private:
    FakePackage& m_p;
    bool m_known = false;
};

class UpdateSupplierTest : public test::WorkOrderDatabase {
protected:
    void SetUp() override
    {
        WorkOrderDatabase::SetUp();
        clock::pin(DateTime::fromDate(QDate(2025, 6, 10), QTime(9, 0)));
        // The settings row is written before the clsParameters object is made. The tests count on
        // its values: SI000007 as the next number, and 3 as the tax code on a line whose charge
        // allows tax.
        ExecuteCompanySql(u"UPDATE Parameter SET NextSuppInvNum = 'SI000007', PasTaxCode = 3, "
                          "SuppDocType = False, SuppInterfaceMode = False"_s);
        Parameters() = std::make_shared<clsParameters>();
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setPasSuppUserId(4);
        CurrentUser()->setMultiStoreCode(u"001"_s);
        TaxPercentage() = Currency::fromInt(15);
        UsePastelInterface() = false;

        // The damage below refers to the part and the type of damage as number 1, the first row of
        // each table. Together they give the line description "Geyser ,Burst", and its charge
        // PLUMB gives the code P100.
        ExecuteCompanySql(u"INSERT INTO Parts (Description) VALUES ('Geyser')"_s);
        ExecuteCompanySql(u"INSERT INTO TypeDamage (Description) VALUES ('Burst')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, PastelCode) VALUES "
                          "('PLUMB', 'Plumbing', True, 'P100'), ('NOTAX', 'Garden service', False, 'G200')"_s);
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, Status) VALUES (500, 'FLAT1', 'L')"_s);
        ExecuteCompanySql(u"INSERT INTO Damages (DamageID, ReservationNum, PartDamaged, TypeOfDamage, Rate) "
                          "VALUES (1, 500, 1, 1, 'PLUMB')"_s);
        // A repair of one damage and a service line with no cost.
        seedWorkOrder(12);
    }
    void TearDown() override
    {
        // The factory's functions hold a pointer to this fixture, so they are dropped before it
        // goes. The interface switch and the tax rate are shared by the whole program and are put
        // back for the next test.
        ledgerlink::setFactory({});
        UsePastelInterface() = false;
        TaxPercentage() = Currency();
        clock::unpin();
        WorkOrderDatabase::TearDown();
    }

    // Every work order seeded here shares damage 1 and differs only in its number, so a test can
    // seed a fresh one for each case. The second line has no damage and a NULL cost; the service
    // row supplies its charge, NOTAX.
    static void seedWorkOrder(std::int32_t number)
    {
        seedHeader(number, u"ItemID, SupplierID, InvNum"_s, u"'FLAT1', 'MNT01', 'SUPINV-77'"_s);
        ExecuteCompanySql(u"INSERT INTO WorkOrderLines (DamageID, WorkOrderCode, Cost) VALUES (1, ?, 100), (0, ?, NULL)"_s,
                          {Variant(number), Variant(number)});
        ExecuteCompanySql(u"INSERT INTO Services (Code, WorkOrderNumber, RateCode) VALUES ('1', ?, 'NOTAX')"_s,
                          {Variant(number)});
    }

    void usePackage()
    {
        UsePastelInterface() = true;
        ledgerlink::Factory f;
        // Each request makes a new fake, but they all work on the one m_package, where the test
        // finds the imports afterwards.
        f.invoice = [this] { return std::make_unique<FakeInvoice>(m_package); };
        f.supplier = [this] { return std::make_unique<FakeSupplier>(m_package); };
        ledgerlink::setFactory(std::move(f));
    }

    // The confirmation is the first prompt: queue it before what follows it.
    static void confirm(int answer = ui::vbYes)
    {
        test::prompts().expectMsgBox("Update Invoice?").withTitle("Update").answer(answer);
    }

    // Uses a new clsUpdateSupplier for each call, so no state carries over. UpdateSupplier is
    // expected to return an empty text even when the user says no or the package fails; those
    // cases show in an empty invoice number and in the prompts.
    static QString run(std::int32_t number, const DateTime& date = {})
    {
        clsUpdateSupplier update;
        update.setWorkOrderNum(number);
        EXPECT_TRUE(update.UpdateSupplier(date).isEmpty());
        return update.InvoiceNum();
    }

    static QString history(const QString& column)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + column + u" FROM SupplierHistory"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }

    // Gives an empty Variant when no row is found, so a missing row and a NULL column look the
    // same to the caller.
    static Variant value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }

    // The invoice date comes from SupplierHistory, not from the work order's header, and without
    // its time.
    static QDate storedHeaderDate() { return value(u"SELECT Inv_Date FROM SupplierHistory"_s).toDate().date(); }

    static QString parameter()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT NextSuppInvNum FROM Parameter"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->value(u"NextSuppInvNum"_s).toString().trimmed();
        rs->close();
        return v;
    }

public:
    // Public because the arrange functions of the failure test reach it through an
    // UpdateSupplierTest reference, which protected access would not allow from a derived test
    // class.
    FakePackage m_package;
};

TEST_F(UpdateSupplierTest, OwnCounterNumbersTheInvoiceAndAdvancesTheCounterWithoutAMessage)
{
    confirm();
    EXPECT_EQ(run(12, DateTime::fromDate(QDate(2025, 6, 1))), u"SI000007"_s);
    EXPECT_EQ(storedHeader(12, u"PNNum"_s).toString(), u"SI000007"_s);
    // The number moves on by one and keeps its leading zeros. The stored row and the Parameters
    // object already in memory must both follow, or the next invoice could take a used number.
    EXPECT_EQ(parameter(), u"SI000008"_s);
    EXPECT_EQ(Parameters()->NextSuppInvNum(), u"SI000008"_s);
    EXPECT_EQ(count(u"SupplierHistory"_s), 1);
    EXPECT_EQ(history(u"Inv_Id"_s), u"SI000007"_s);
    EXPECT_EQ(history(u"Region"_s), u"Work Order"_s);
    EXPECT_EQ(history(u"Client_Code"_s), u"MNT01"_s);
    EXPECT_EQ(history(u"DocType"_s), u"8"_s);
    EXPECT_EQ(history(u"Inv_Total"_s), u"100"_s);
    // 100 includes 15 % tax: 100 x 15 / 115.
    EXPECT_EQ(history(u"Tax_Total"_s), u"13.0435"_s);
    EXPECT_EQ(storedHeaderDate(), QDate(2025, 6, 1));
    // The single prompt is the confirmation: on this road no success message follows, unlike an
    // import into the package.
    EXPECT_EQ(test::prompts().recorded().size(), 1u);
}

TEST_F(UpdateSupplierTest, NoPickedDateIsTodayAndAWorkOrderWithoutLinesHasZeroTotals)
{
    // A header alone, with no lines or services, so there is no cost to add up; the totals must be
    // stored as 0 and not as NULL.
    seedHeader(13, u"SupplierID"_s, u"'MNT01'"_s);
    confirm();
    EXPECT_EQ(run(13), u"SI000007"_s);
    EXPECT_EQ(storedHeaderDate(), QDate(2025, 6, 10));
    EXPECT_EQ(history(u"Inv_Total"_s), u"0"_s);
    EXPECT_EQ(history(u"Tax_Total"_s), u"0"_s);
}

TEST_F(UpdateSupplierTest, NoWritesNothingAndACompletedWorkOrderIsNotInvoicedTwice)
{
    confirm(ui::vbNo);
    EXPECT_TRUE(run(12).isEmpty());
    EXPECT_EQ(count(u"SupplierHistory"_s), 0);
    // The counter has not moved either, so a refused confirmation leaves no gap in the numbers.
    EXPECT_EQ(parameter(), u"SI000007"_s);

    // Two workstations had the work order open: the second to save finds it completed.
    confirm();
    ASSERT_EQ(run(12), u"SI000007"_s);
    confirm();
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"completed on another workstation"_s));
    EXPECT_TRUE(run(12).isEmpty());
    EXPECT_EQ(count(u"SupplierHistory"_s), 1);
    EXPECT_EQ(parameter(), u"SI000008"_s);

    // The same check holds with the package in use, and it comes before the import: the list stays
    // empty, so the package gets no document for a completed work order.
    usePackage();
    confirm();
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"completed on another workstation"_s));
    EXPECT_TRUE(run(12).isEmpty());
    EXPECT_TRUE(m_package.imports.empty());
}

TEST_F(UpdateSupplierTest, PackageDocumentTypeFollowsTheSettings)
{
    usePackage();
    struct Case {
        bool docType6;
        bool interfaceMode;
        std::int16_t asked;
        // The order number is filled up to 15 characters: SUPINV-77 has 9 and gets 6 spaces.
        // Document type 6 sends 15 spaces instead.
        const char* orderNumber;
    } cases[] = {{false, false, 8, "SUPINV-77      "},
                 {true, false, 6, "               "},
                 {false, true, 108, "SUPINV-77      "},
                 {true, true, 106, "               "}};
    std::int32_t number = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // Each case needs its own work order, because the one before is completed by then and
        // would be turned away.
        seedWorkOrder(number);
        ExecuteCompanySql(u"UPDATE Parameter SET SuppDocType = ?"_s, {Variant(c.docType6)});
        Parameters()->Refresh();
        // The load always sets the interface mode; only the object's value can clear it.
        Parameters()->setSuppInterfaceMode(c.interfaceMode);
        // The setter comes after Refresh, which would otherwise overwrite its value.
        m_package.imports.clear();
        confirm();
        test::prompts().expectMsgBox("Import Successful").withTitle("Imported Successfully");
        EXPECT_EQ(run(number, DateTime::fromDate(QDate(2025, 6, 3), QTime(14, 30))), u"INV00042"_s);
        ASSERT_EQ(m_package.imports.size(), 1u);
        const FakePackage::Import& in = m_package.imports.front();
        EXPECT_EQ(in.type, c.asked);
        EXPECT_EQ(in.user, 4);
        EXPECT_EQ(in.document.OrderNumber, QString::fromLatin1(c.orderNumber));
        EXPECT_EQ(in.document.CustCode, u"MNT01"_s);
        // The picked time of 14:30 is dropped; only the day goes to the package.
        EXPECT_EQ(in.document.InvoiceDate, DateTime::fromDate(QDate(2025, 6, 3)));
        EXPECT_EQ(in.document.Address[4], u"Street 5"_s.leftJustified(30));
        EXPECT_EQ(storedHeader(number, u"PNNum"_s).toString(), u"INV00042"_s);
        const Variant type = value(u"SELECT DocType FROM SupplierHistory WHERE Client_Code = 'MNT01' AND "
                                   "Inv_Id = 'INV00042' ORDER BY Inv_Date"_s);
        // The history keeps the plain type: 106 and 108 are stored as 6 and 8.
        EXPECT_EQ(type.toInt32(), c.docType6 ? 6 : 8);
        ExecuteCompanySql(u"DELETE FROM SupplierHistory"_s);
        ++number;
    }
    // The own counter is not touched on this road.
    EXPECT_EQ(parameter(), u"SI000007"_s);
}

TEST_F(UpdateSupplierTest, PackageLinesCarryChargeTaxAndDescriptionThenTheNoteLines)
{
    usePackage();
    confirm();
    test::prompts().expectMsgBox("Import Successful");
    ASSERT_FALSE(run(12).isEmpty());
    // A reference into the recorded import, so its checks must stand before imports is cleared for
    // the second work order.
    const std::vector<ledgerlink::DocumentLine>& lines = m_package.imports.front().document.Lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Description, u"Geyser ,Burst"_s.leftJustified(40));
    EXPECT_EQ(lines[0].Code, u"P100"_s.leftJustified(15));
    EXPECT_EQ(lines[0].PasTaxCode, 3);
    EXPECT_EQ(lines[0].InclPrice, Currency::fromInt(100));
    EXPECT_EQ(lines[0].LineType, 4);
    EXPECT_EQ(lines[0].MultiStore, u"001"_s);
    EXPECT_EQ(lines[0].Qty, Currency::fromInt(1));
    // The service line: its charge allows no tax, its null cost goes as 0.
    EXPECT_EQ(lines[1].Description, u"Garden service"_s.leftJustified(40));
    EXPECT_EQ(lines[1].Code, u"G200"_s.leftJustified(15));
    EXPECT_EQ(lines[1].PasTaxCode, 0);
    EXPECT_EQ(lines[1].InclPrice, Currency());
    EXPECT_EQ(lines[2].Description, u"KESTRA NOTE: Invoice was generated by "_s.leftJustified(40));
    EXPECT_EQ(lines[2].LineType, 7);
    EXPECT_EQ(lines[3].Description, u"Quellbay. Work Order nr : 12"_s.leftJustified(40));
    // The NULL cost counts as 0 in the total too: 100 + 0 = 100.
    EXPECT_EQ(history(u"Inv_Total"_s), u"100"_s);

    // Four digits: the number goes on a line of its own; a long description is cut at 40.
    ExecuteCompanySql(u"UPDATE Parts SET Description = 'Hot water cylinder and its pressure valve'"_s);
    seedWorkOrder(1234);
    m_package.imports.clear();
    confirm();
    test::prompts().expectMsgBox("Import Successful");
    ASSERT_FALSE(run(1234).isEmpty());
    const std::vector<ledgerlink::DocumentLine>& more = m_package.imports.front().document.Lines;
    // The two cost lines and now three note lines, one more than for work order 12.
    ASSERT_EQ(more.size(), 5u);
    EXPECT_EQ(more[0].Description, u"Hot water cylinder and its pressure valv"_s);
    EXPECT_EQ(more[3].Description, u"Quellbay. Work Order nr : "_s.leftJustified(40));
    EXPECT_EQ(more[4].Description, u"1234"_s.leftJustified(40));
}

TEST_F(UpdateSupplierTest, PackageAnswerIsPaddedOrSplitAtTheBar)
{
    usePackage();
    struct Case {
        const char* answer;
        const char* invoiceNum;
        // A short answer is trimmed and filled up to 5 characters, and a longer one is not cut.
        // With a bar, InvoiceNum() gives back the whole answer, but the work order and the history
        // store only the part after it: X1|INV9 is stored as INV9.
        const char* stored;
    } cases[] = {{"AB", "AB   ", "AB   "}, {" AB ", "AB   ", "AB   "}, {"X1|INV9", "X1|INV9", "INV9"},
                 {"INV12345", "INV12345", "INV12345"}};
    std::int32_t number = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        seedWorkOrder(number);
        m_package.answer = QString::fromLatin1(c.answer);
        confirm();
        test::prompts().expectMsgBox("Import Successful");
        EXPECT_EQ(run(number), QString::fromLatin1(c.invoiceNum));
        EXPECT_EQ(storedHeader(number, u"PNNum"_s).toString(), QString::fromLatin1(c.stored));
        EXPECT_EQ(value(u"SELECT Inv_Id FROM SupplierHistory"_s).toString(), QString::fromLatin1(c.stored));
        // Leaves one history row per case, as the query above has no condition to pick the right
        // one.
        ExecuteCompanySql(u"DELETE FROM SupplierHistory"_s);
        ++number;
    }
}

TEST_F(UpdateSupplierTest, APackageFailureWritesNothing)
{
    struct Case {
        const char* name;
        std::function<void(UpdateSupplierTest&)> arrange;
        const char* shown;
    } cases[] = {
        {"refused", [](UpdateSupplierTest& t) { t.m_package.refusal = u"Period is closed"_s; }, "Period is closed"},
        {"code too wide",
         [](UpdateSupplierTest& t) {
             t.m_package.supplierCode = u"MNT0001"_s;
             ExecuteCompanySql(u"UPDATE WorkOrderHeader SET SupplierID = 'MNT0001'"_s);
         },
         "The Customer Code cannot be longer than 6 characters."},
        {"no link installed", [](UpdateSupplierTest&) { ledgerlink::setFactory({}); }, "429 - "},
        {"charge gone", [](UpdateSupplierTest&) { ExecuteCompanySql(u"DELETE FROM Rates WHERE Code = 'PLUMB'"_s); },
         "PLUMB is not on file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, since one of them removes the factory.
        usePackage();
        c.arrange(*this);
        confirm();
        test::prompts().expectMsgBox(ui::TextMatch::contains(QString::fromLatin1(c.shown))).withTitle("Error Occured");
        EXPECT_TRUE(run(12).isEmpty());
        EXPECT_EQ(count(u"SupplierHistory"_s), 0);
        // An empty PNNum shows that work order 12 was not completed, which is also why the next
        // case can use it again.
        EXPECT_TRUE(storedHeader(12, u"PNNum"_s).isNull());
        // Gives the same object its starting values again, so the references held by the fakes
        // remain valid.
        m_package = FakePackage{};
        ExecuteCompanySql(u"UPDATE WorkOrderHeader SET SupplierID = 'MNT01'"_s);
    }
}

} // namespace
} // namespace qb
