// The hire contract window's "Credit Note" through a stand-in credit-note window, "Invoice Now"
// splitting off the returned lines, and the refusals of "Update".
#include "contracts/windows/frmGroups.h"

#include "bookings/BookingFixture.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/creditnote/ContractCreditNote.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDateEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Contract 8 (contract id 8) of the user's branch, returned and invoiced as INV9: a trailer line
// 101 and the container line 103 with 100.00 received.
class ContractCreditingWindowTest : public test::BookingFixture {
protected:
    // Builds one returned, invoiced contract in small steps. `volume` inserts the bare row for
    // contract 8 first, because the UPDATE after it fills in the invoice number and container link
    // that `volume` leaves out. The id 5 ties together the Branch row's Colour, the BranchTable
    // entry, the user's stored branch and the session's branch, so the four have to change
    // together.
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The clock stands ten days after the contract's end on 10 March, on the same day that
        // `creditNote` puts on its results.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        BranchTable() = {AllBranchesEntry(), BranchEntry{5, u"Paarl"_s, u"Boland"_s}};
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5, Profile = 0 WHERE UserId = 7"_s);
        CurrentUser()->setBranchID(5);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET InvoiceAdjective = 'INV', NextSuppInvNum = 'SUP0001'"_s);
        // Refresh follows the UPDATE of Parameter, so that the settings object takes up what the
        // SQL has just written.
        Parameters()->Refresh();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Customer')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('TRL1', 'Box trailer', 0)"_s);
        // TRL2 starts as out on hire, with 0 in stock, 1 on rent and 0 available, so that a test
        // closing its volume can see all three counters turn over.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode, InStock, OnRent, Available) VALUES "
                          u"('TRL2', 'Flat trailer', 0, 0, 1, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('ZGR00001', 'Deposit Container', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('TRL1', 'Trailer', "
                          u"False, 0, 1)"_s);
        volume(8, u"A"_s);
        ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'INV9', BookingContainer = 103 WHERE Number = 8"_s);
        insertBooking(101, u"TRL1"_s, u"A"_s, u"1 March 2024"_s, u"10 March 2024"_s, 8);
        insertBooking(103, u"ZGR00001"_s, u"A"_s, u"1 March 2024"_s, u"10 March 2024"_s, 8);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 300, QtyTotal = 1 WHERE BookingNumber = 101"_s);
        // The refund checks count from this 100: a refund of 20 leaves 80 on the container line.
        ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 100 WHERE BookingNumber = 103"_s);
        // The hook is shared by the whole process, so what it held is kept here before a test
        // replaces it.
        saved = contractCreditNoteWindows().CreditNote;
    }
    void TearDown() override
    {
        contractCreditNoteWindows().CreditNote = saved;
        report::setPreviewer(nullptr);
        ContractDocumentFactory::Clear();
        WorkstationPrinters() = {QString(), QString(), QString(), u"Screen Print"_s};
        POSParameter().reset();
        PastelTax().reset();
        clock::unpin();
    }

    static QString value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString();
    }

    // Every volume gets ContractID 8 whatever its own number, which makes 10 and 12 further
    // volumes of the fixture's contract. The dates are fixed at 1 to 10 March too, even where the
    // lines a test adds run later.
    static void volume(std::int32_t number, const QString& status)
    {
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, OrderNum, Issued) VALUES (%1, 'Vol %1', '%2', "
                          u"#1 March 2024#, #10 March 2024#, 'C1', 'Customer', 5, 8, 'PO1', 'Deliver')"_s.arg(number)
                              .arg(status));
    }

    // The credit-note window stands in with the outcome given, stored on the contract as the
    // real one stores it with its credit note; it counts its openings.
    void creditNoteGives(const ContractCreditNoteResult& result)
    {
        contractCreditNoteWindows().CreditNote = [this, result](frmGroups&, clsGroupReservation& g) {
            ++openings;
            EXPECT_EQ(g.Number(), 8);
            ContractCreditNoteResult stored = result;
            StoreCreditNoteOnContract(g, stored);
            return std::optional<ContractCreditNoteResult>(stored);
        };
    }

    // Fills only number, amount and the pinned day. The refund, move and new end date stay at
    // their defaults, and a test sets just those it is about.
    static ContractCreditNoteResult creditNote(const QString& number, int amount)
    {
        ContractCreditNoteResult r;
        r.CNNumber = number;
        r.CNAmount = Currency::fromInt(amount);
        r.CNDate = DateTime::fromDate(QDate(2024, 3, 20));
        return r;
    }

    // GroupNumber has to be set before Form_Load, which loads the contract by it. The window is
    // never shown, so the tests ask isHidden(): isVisible() would be false for every control of an
    // unshown window.
    static std::unique_ptr<frmGroups> opened()
    {
        auto w = std::make_unique<frmGroups>();
        w->GroupNumber = 8;
        w->Form_Load();
        return w;
    }

    // Declared through decltype so that it keeps the hook's exact type if the signature changes.
    decltype(ContractCreditNoteWindows::CreditNote) saved;
    int openings = 0;
};

TEST_F(ContractCreditingWindowTest, TwoCreditNotesAreCarriedAndTheRefundGoesOnTheContainerLine)
{
    auto w = opened();
    ASSERT_FALSE(w->btnUnupdate->isHidden());

    ContractCreditNoteResult first = creditNote(u"CN000001"_s, 50);
    first.CNRefundAmount = Currency::fromInt(20);
    creditNoteGives(first);
    w->btnUnupdate->click();
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(value(u"SELECT CNNumber FROM Groups WHERE Number = 8"_s), u"CN000001"_s);
    EXPECT_EQ(w->txtCNNumber->text(), u"CN000001"_s);
    EXPECT_EQ(w->txtCNAmount->text(), u"50.00"_s);
    EXPECT_EQ(value(u"SELECT DAmount FROM Bookings WHERE BookingNumber = 103"_s).toDouble(), 20.0);
    EXPECT_EQ(value(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 103"_s).toDouble(), 80.0);
    EXPECT_EQ(value(u"SELECT DAmount FROM Bookings WHERE BookingNumber = 101"_s).toDouble(), 0.0);

    // Left to a cashier as a refund due: the container line keeps its receipts.
    ContractCreditNoteResult second = creditNote(u"CN000002"_s, 30);
    // With the refund only marked as due, the 30 is not taken from the container line: its
    // receipts stay at 80 and do not fall to 50.
    second.CNIsRefundDue = true;
    second.CNRefundAmount = Currency::fromInt(30);
    creditNoteGives(second);
    w->btnUnupdate->click();
    EXPECT_EQ(value(u"SELECT CNNumber FROM Groups WHERE Number = 8"_s), u"CN000001, CN000002"_s);
    // The credit total is 50 + 30 = 80. That the container line's receipts also read 80 is chance,
    // as those are 100 - 20.
    EXPECT_EQ(value(u"SELECT CNAmount FROM Groups WHERE Number = 8"_s).toDouble(), 80.0);
    EXPECT_EQ(w->txtCNNumber->text(), u"CN000001, CN000002"_s);
    EXPECT_EQ(w->txtCNAmount->text(), u"80.00"_s);
    EXPECT_EQ(value(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 103"_s).toDouble(), 80.0);
    // The user is no cashier.
    EXPECT_FALSE(w->btnPOSRefundDue->isEnabled());
    // Being a cashier shows on the button only after another credit note, so a third one is run.
    // Its amount is 0, which keeps the credit total at 80 for the last check.
    CurrentUser()->setIsCashier(true);
    ContractCreditNoteResult third = creditNote(u"CN000003"_s, 0);
    third.CNIsRefundDue = true;
    creditNoteGives(third);
    w->btnUnupdate->click();
    EXPECT_TRUE(w->btnPOSRefundDue->isEnabled());

    // The window closed without a credit note: nothing changes.
    contractCreditNoteWindows().CreditNote = [](frmGroups&, clsGroupReservation&) {
        return std::optional<ContractCreditNoteResult>();
    };
    w->btnUnupdate->click();
    EXPECT_EQ(value(u"SELECT CNAmount FROM Groups WHERE Number = 8"_s).toDouble(), 80.0);
}

// Volume 8 is the only closed volume here, so its end may move from 10 back to 8 March. Volume 12,
// whose lines start after that new end, is then closed along with both lines, and its trailer goes
// back into stock.
TEST_F(ContractCreditingWindowTest, ANewEndDateOnTheLastClosedVolumeClosesTheVolumeOnRent)
{
    // Volume 12 of the same contract is still out with TRL2 and a container.
    volume(12, u"L"_s);
    insertBooking(120, u"TRL2"_s, u"L"_s, u"11 March 2024"_s, u"30 March 2024"_s, 12);
    insertBooking(121, u"ZGR00001"_s, u"L"_s, u"11 March 2024"_s, u"30 March 2024"_s, 12);
    auto w = opened();
    ContractCreditNoteResult cn = creditNote(u"CN000001"_s, 50);
    cn.NewContractEnd = true;
    cn.ContractEnd = QDate(2024, 3, 8);
    creditNoteGives(cn);
    w->btnUnupdate->click();

    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE Number = 12"_s), u"C"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 12 AND Status = 'C'"_s), 2);
    // All three counters stand in the WHERE clause, so a count of 1 proves the whole stock row at
    // once: 0, 1, 0 has become 1, 0, 1.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item WHERE Code = 'TRL2' AND InStock = 1 AND OnRent = 0 AND "
                    u"Available = 1"_s),
              1);
    // The new end reaches both lines of volume 8, 101 and the container 103, as well as the
    // window's own date picker.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 8 AND DepartureDate = #8 March 2024#"_s), 2);
    EXPECT_EQ(w->dpEndDate->date(), QDate(2024, 3, 8));
    EXPECT_EQ(value(u"SELECT CNNumber FROM Groups WHERE Number = 8"_s), u"CN000001"_s);
}

// The date change and the credit are separate outcomes of one note. With volume 10 in between,
// volume 8 is no longer the last closed one, so the new end is refused and volume 12 stays out,
// while the note and its refund are still applied.
TEST_F(ContractCreditingWindowTest, ANewEndDateOnAnotherVolumeWarnsAndKeepsTheCredit)
{
    // Volume 10 closed after this one; volume 12 still out.
    volume(10, u"R"_s);
    volume(12, u"L"_s);
    insertBooking(120, u"TRL2"_s, u"L"_s, u"11 March 2024"_s, u"30 March 2024"_s, 12);
    auto w = opened();
    ContractCreditNoteResult cn = creditNote(u"CN000001"_s, 50);
    cn.NewContractEnd = true;
    cn.ContractEnd = QDate(2024, 3, 8);
    cn.CNRefundAmount = Currency::fromInt(20);
    creditNoteGives(cn);
    // The expected box is queued before the click, because the message opens while click() is
    // still running.
    test::prompts()
        .expectMsgBox(u"Contract End Date can only be changed on last closed Volume"_s)
        .withTitle("Quellbay");
    w->btnUnupdate->click();

    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE Number = 12"_s), u"L"_s);
    EXPECT_EQ(value(u"SELECT Status FROM Bookings WHERE BookingNumber = 120"_s), u"L"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 8 AND DepartureDate = #10 March 2024#"_s), 2);
    EXPECT_EQ(w->dpEndDate->date(), QDate(2024, 3, 10));
    EXPECT_EQ(value(u"SELECT CNNumber FROM Groups WHERE Number = 8"_s), u"CN000001"_s);
    EXPECT_EQ(w->txtCNAmount->text(), u"50.00"_s);
    // The refund went through despite the refused date: 100 - 20 = 80.
    EXPECT_EQ(value(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 103"_s).toDouble(), 80.0);
}

// Moving closes volume 8 with its credit note and copies its two lines to a new, uninvoiced
// volume, which the window then shows. The refund of 20 is set only to prove that it is ignored:
// the copied container line holds the full 100 and a DAmount of 0.
TEST_F(ContractCreditingWindowTest, MovingTheContractShowsItUnderItsNewNumber)
{
    auto w = opened();
    ContractCreditNoteResult cn = creditNote(u"CN000001"_s, 50);
    cn.MoveContract = true;
    cn.CNRefundAmount = Currency::fromInt(20);
    creditNoteGives(cn);
    w->btnUnupdate->click();

    const std::int32_t moved = w->GroupNumber;
    // An assertion that stops the test, since the queries below tell the old volume from the new
    // one by this number.
    ASSERT_NE(moved, 8);
    EXPECT_EQ(value(u"SELECT CNNumber FROM Groups WHERE Number = 8"_s), u"CN000001"_s);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE Number = 8"_s), u"C"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 8 AND Status = 'C'"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = %1"_s.arg(moved)), 2);
    EXPECT_EQ(value(u"SELECT InvoiceNum FROM Groups WHERE Number = %1"_s.arg(moved)), QString());
    EXPECT_EQ(w->txtInvoiceNumber->text(), QString());
    // A move carries no refund onto the container line; its receipts go with its copy.
    EXPECT_EQ(value(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 103"_s).toDouble(), 0.0);
    EXPECT_EQ(value(u"SELECT ReceiptTotal FROM Bookings WHERE GroupNumber = %1 AND ItemCode = 'ZGR00001'"_s.arg(moved))
                  .toDouble(),
              100.0);
    EXPECT_EQ(value(u"SELECT DAmount FROM Bookings WHERE GroupNumber = %1 AND ItemCode = 'ZGR00001'"_s.arg(moved))
                  .toDouble(),
              0.0);
}

// The invoice layout stands in, noting the volume it was made for.
class FakeInvoice : public IContractDocument {
public:
    // Holds a reference to the test's list, because the factory makes the document and the test
    // never gets hold of it. The list has to outlive each document made.
    explicit FakeInvoice(QList<std::int32_t>& made) : m_made(made) {}
    report::CrystalReport& Report() override { return m_report; }
    void GenerateContractDocument(clsGroupReservation& contract, bool) override { m_made << contract.Number(); }

private:
    QList<std::int32_t>& m_made;
    // A report with one empty detail section is enough here: the test looks at which volume was
    // printed, not at what is on the page.
    report::CrystalReport m_report{report::Layout::fromJson(
        R"({"name": "Fake", "sections": [{"kind": "detail", "name": "Detail", "height": 300, "objects": []}]})")};
};

// A running contract 8: line 101 returned, 102 on rent, the container 103 out.
TEST_F(ContractCreditingWindowTest, InvoiceNowSplitsTheReturnedLinesOffAndInvoicesThem)
{
    // Turns the fixture's returned contract into a running one. The invoice number has to go as
    // well, since the button is expected to offer "Invoice Now".
    ExecuteCompanySql(u"UPDATE Groups SET Status = 'L', InvoiceNum = '' WHERE Number = 8"_s);
    insertBooking(102, u"TRL2"_s, u"L"_s, u"1 March 2024"_s, u"10 March 2024"_s, 8);
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'L' WHERE BookingNumber = 103"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 8"_s);
    QList<std::int32_t> printed;
    ContractDocumentFactory::Register(u"crConsolidatedInvoice"_s,
                                      [&printed] { return std::make_unique<FakeInvoice>(printed); });
    // A previewer that does nothing keeps the finished invoice from being opened on screen.
    report::setPreviewer([](const report::PreviewRequest&) {});
    ExecuteCompanySql(u"INSERT INTO PlantHourReadings (BookingNum, GroupNumber, ItemCode) VALUES (101, 8, 'TRL1')"_s);
    auto w = opened();
    ASSERT_EQ(w->btnReportInvoice->text(), u"Invoice Now"_s);
    const bool updateOffered = !w->btnUpdate->isHidden();

    const QString question = u"All Returned Items will be moved to new Contract Volume and will be Invoiced.\r\n"
                             u"Are you sure you want to continue?\r\n\r\n"_s;
    // Answering No comes first, while the data is untouched: there must still be one volume with
    // three lines before the same button is pressed again.
    test::prompts().expectMsgBox(question).answer(ui::vbNo);
    w->btnReportInvoice->click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 8"_s), 3);

    // Both boxes open during the one click, so they are queued beforehand in the order in which
    // they appear.
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Contract invoice update completed successfully."_s);
    w->btnReportInvoice->click();

    const std::int32_t n = value(u"SELECT Number FROM Groups WHERE Number <> 8"_s).toInt();
    ASSERT_NE(n, 8);
    EXPECT_EQ(value(u"SELECT GroupNumber FROM Bookings WHERE BookingNumber = 101"_s).toInt(), n);
    EXPECT_EQ(value(u"SELECT GroupNumber FROM PlantHourReadings WHERE BookingNum = 101"_s).toInt(), n);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 8 AND BookingNumber IN (102, 103)"_s), 2);
    // The new volume has a container line of its own, returned and unpriced, and its invoice.
    const std::int32_t container = value(u"SELECT BookingContainer FROM Groups WHERE Number = %1"_s.arg(n)).toInt();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = %1 AND GroupNumber = %2 AND Status = 'A' "
                    u"AND ItemCode LIKE 'ZGR%' AND ItemPrice = 0"_s.arg(container)
                        .arg(n)),
              1);
    // Exactly one transaction header belongs to the new volume, so the split was invoiced once and
    // not once per line.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14 AND GroupNum = %1"_s.arg(n)),
              1);
    EXPECT_FALSE(value(u"SELECT InvoiceNum FROM Groups WHERE Number = %1"_s.arg(n)).isEmpty());
    EXPECT_EQ(printed, QList<std::int32_t>{n});
    // The window still holds the source contract, uninvoiced, with the line still out.
    EXPECT_EQ(value(u"SELECT InvoiceNum FROM Groups WHERE Number = 8"_s), QString());
    EXPECT_EQ(w->txtInvoiceNumber->text(), QString());
    EXPECT_EQ(!w->btnUpdate->isHidden(), updateOffered);
    EXPECT_TRUE(w->btnReportInvoice->isHidden()) << w->btnReportInvoice->text().toStdString();
    EXPECT_EQ(w->GroupNumber, 8);
}

// Each case breaks the shift set-up in another way and expects "Update" to stop before anything is
// written: no transaction header, no invoiced subhire and no invoice number.
TEST_F(ContractCreditingWindowTest, UpdateRefusesWithoutAShiftToInvoiceInto)
{
    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = '' WHERE Number = 8"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 9 WHERE BookingNumber = 101"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, GroupNum, DateStart, DateEnd, DurationCharged, "
                      u"ChargeRainDay, BuyPerHour, BuyPerDayExcl, BuyTaxCode, Invoiced, InvoiceNum) VALUES (9, "
                      u"'MNT01', 8, #1 March 2024#, #10 March 2024#, 10, True, False, 20, 0, False, '')"_s);
    // One refusal: the SQL that brings it about, how many cashiers with an open shift to add, and
    // the message expected.
    struct Case {
        const char* name;
        const char* setUp;
        int cashiers;
        QString message;
    };
    // The second case leaves user 7's own shift open and still expects "not open": in a cashier
    // branch an ordinary user's shift does not count.
    const Case cases[] = {
        {"closed shift", "UPDATE TransactionShift SET Status = False WHERE UserId = 7", 0,
         u"No shift has been opened.\n\nPlease consult your supervisor for further information."_s},
        {"no cashier shift", "UPDATE Branch SET IsCashierBranch = True", 0, u"Cashier Shift not open"_s},
        {"two cashier shifts", "UPDATE Branch SET IsCashierBranch = True", 2, u"Multiple Cashier Shifts open"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each begins by undoing the one before: no cashier
        // branch, user 7's shift open, and the added cashiers and their shifts removed.
        ExecuteCompanySql(u"UPDATE Branch SET IsCashierBranch = False"_s);
        ExecuteCompanySql(u"UPDATE TransactionShift SET Status = True WHERE UserId = 7"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionShift WHERE UserId <> 7"_s);
        ExecuteCompanySql(u"DELETE FROM Users WHERE UserId > 100"_s);
        ExecuteCompanySql(QString::fromLatin1(c.setUp));
        // Two cashiers become users 101 and 102 with shifts CSH101 and CSH102; with a count of 0
        // the loop adds none.
        for (int i = 0; i < c.cashiers; ++i) {
            ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, BranchID, IsCashier) VALUES (%1, 'Cashier %1', "
                              u"5, True)"_s.arg(101 + i));
            ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('CSH%1', %1, "
                              u"True)"_s.arg(101 + i));
        }
        auto w = opened();
        test::prompts().expectMsgBox(c.message).withTitle("Quellbay");
        w->btnUpdate->click();
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires WHERE Invoiced = True"_s), 0);
        EXPECT_EQ(value(u"SELECT InvoiceNum FROM Groups WHERE Number = 8"_s), QString());
        EXPECT_EQ(w->txtInvoiceNumber->text(), QString());
    }
}

} // namespace
} // namespace qb
