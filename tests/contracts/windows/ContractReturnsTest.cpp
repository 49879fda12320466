/*
 * Drives the contract window through returning hire lines and finalising the contract, and checks
 * the outcome mostly in the stored rows. A typical test changes the seeded rows, opens the window
 * with opened(), ticks lines with tick(), queues its answers and then clicks. While the return
 * runs, a hook on the date dialog takes one answer for each dialog opened. Message boxes are
 * scripted too, before the call that raises them. The hooks, the report previewer and the till and
 * tax settings are globals, so TearDown resets them after each test.
 */
#include "contracts/windows/frmGroups.h"

#include "bookings/AddCostCollections.h"
#include "bookings/BookingFixture.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractActionLists.h"
#include "contracts/ContractFinalisation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmChangeOver.h"
#include "contracts/windows/frmDateSelection.h"
#include "contracts/windows/frmPlantHourReading.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Workstation.h"
#include "items/windows/frmSelectItemListView.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"

#include <QPushButton>

#include <deque>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// SetUp repeats this 5 as a literal in its SQL, so the two have to change together.
constexpr std::int32_t Branch = 5;
DateTime december(int day) { return DateTime::fromDate(QDate(2026, 12, day)); }

// What the return dialog is answered with, one entry per line asked.
struct Answer {
    // The default is the pinned today. For a cancelled dialog the hook still fills in the 20th, so
    // the date is valid even then.
    int day = 20;            // 0: cancelled
    // Any text here also makes the hook set LateReturn.
    QString lateReturn;      // "EF", "ED", "NC" or empty
    QString remark;
    double repairFee = 0;
    // When true the return goes through the change-over dialog, so the test must have set a hook
    // for frmChangeOver.
    bool changeover = false;
};

// Contract 8 on rent, 1 to 31 December: trailers 101 and 102 out, container line 103; the user's
// shift is open. Late returns cost 57.50.
class ContractReturnsTest : public test::BookingFixture {
protected:
    // The base set-up runs first, since user 7 is updated below and not inserted.
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2026, 12, 20), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        // With tax at 0 percent the expected amounts stay as entered, such as 57.50 for a late
        // return.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "_s
                          u"('LATE', 'Late return', False, 0, 57.5)"_s);
        // The repair rate is 0 because the amount comes from the dialog's RepairFee, 120 in the
        // test that uses it.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "_s
                          u"('FIX', 'Repair', False, 0, 0)"_s);
        // Both codes must match the Rates rows inserted above, as the cost lines are made under
        // them.
        POSParameter()->setLateReturnRateCode(u"LATE"_s);
        POSParameter()->setRepairRateCode(u"FIX"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        BranchTable() = {AllBranchesEntry(), BranchEntry{Branch, u"Paarl"_s, u"Boland"_s}};
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5, Profile = 0 WHERE UserId = 7"_s);
        CurrentUser()->setBranchID(Branch);
        CurrentUser()->setProfile(u"0"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        // The same number as the stored shift; the departure invoice test expects to be handed it.
        CurrentShiftNumber() = u"SFT00001"_s;
        // For a corporate customer, finalising asks for no date, payment or cashier shift. The
        // cash customer tests near the end switch the flag off before they open the window.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) "
                          u"VALUES ('C1', 'Customer', True)"_s);
        // Both trailers start as out on rent: one in stock, one on rent, none available.
        for (const char* code : {"TRL1", "TRL2"})
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode, InStock, OnRent, Available) "_s
                              u"VALUES ('"_s + QString::fromLatin1(code) + u"', 'Box trailer', 'Serial', 0, 1, 1, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('ZGR00001', 'Deposit Container', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, OrderNum, BookingContainer) VALUES (8, "
                          u"'Vol 8', 'L', #1 December 2026#, #31 December 2026#, 'C1', 'Customer', 5, 8, 'PO1', 103)"_s);
        insertBooking(101, u"TRL1"_s, u"L"_s, u"1 December 2026"_s, u"31 December 2026"_s, 8);
        insertBooking(102, u"TRL2"_s, u"L"_s, u"1 December 2026"_s, u"31 December 2026"_s, 8);
        insertBooking(103, u"ZGR00001"_s, u"L"_s, u"1 December 2026"_s, u"31 December 2026"_s, 8);
        ExecuteCompanySql(u"UPDATE Bookings SET QtyMain = 1 WHERE BookingNumber IN (101, 102)"_s);
        // With this off, the container line is closed along with the last trailer without being
        // ticked.
        Parameters()->setReturnContainerIfSelect(false);
        // Plays the user's part in the date dialog. Answers are taken from the front, so they must
        // be queued in the order the lines are asked.
        modalHook<frmDateSelection>() = [this](frmDateSelection& d) {
            // On an empty queue the ASSERT leaves the lambda here, so front() is not called on it.
            ASSERT_FALSE(answers.empty()) << "a date dialog nobody expected: " << d.windowTitle().toStdString();
            captions.push_back(d.windowTitle());
            const Answer a = answers.front();
            answers.pop_front();
            d.CancelTrans = a.day == 0;
            d.SelectionDate = december(a.day == 0 ? 20 : a.day);
            d.SelectionTime = DateTime::fromTime(QTime(10, 0));
            d.LateReturn = !a.lateReturn.isEmpty();
            d.LateReturnAction = a.lateReturn;
            d.LateReturnRemark = a.remark;
            d.RepairFee = Currency::fromDouble(a.repairFee);
            d.Changeover = a.changeover;
        };
        // Reports made along the way are dropped.
        report::setPreviewer([](const report::PreviewRequest&) {});
    }
    void TearDown() override
    {
        // These hooks are shared between tests and may capture this fixture or locals of the test
        // body, so none may stay set.
        frmGroups::ReturnWriteCheck() = nullptr;
        DepartureInvoiceUpdate() = savedInvoice;
        PastelParameters().reset();
        modalHook<frmDateSelection>() = nullptr;
        modalHook<frmPlantHourReading>() = nullptr;
        modalHook<frmChangeOver>() = nullptr;
        modalHook<frmSelectItemListView>() = nullptr;
        report::setPreviewer({});
        WorkstationPrinters() = {QString(), QString(), QString(), u"Screen Print"_s};
        POSParameter().reset();
        PastelTax().reset();
        clock::unpin();
    }

    // The contract is read here, so a test has to store its changes to the rows before calling
    // this.
    static std::unique_ptr<frmGroups> opened()
    {
        auto w = std::make_unique<frmGroups>();
        w->GroupNumber = 8;
        w->Form_Load();
        w->btnEdit_Click(true);
        return w;
    }
    // The return chosen with only the given lines ticked.
    static void tick(frmGroups& w, std::initializer_list<int> bookings)
    {
        // The action is chosen before the ticks are cleared, so whatever choosing it ticks is gone
        // and only the listed bookings remain.
        w.ChooseItemAction(ActionReturn);
        w.UncheckAllLines();
        // List rows count from 1 and their text is the booking number. A number that is not in the
        // list ticks nothing and gives no failure.
        for (int i = 1; i <= w.lvBookings->ListItemCount(); ++i)
            for (const int b : bookings)
                if (w.lvBookings->ListItems(i)->Text().toInt() == b)
                    w.lvBookings->ListItems(i)->setChecked(true);
    }
    // Gives the first field of the first row as text. No row and a Null both give an empty string,
    // so a test comparing with QString() cannot tell them apart.
    static QString value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString();
    }
    static QString booking(int number, const QString& column)
    {
        return value(u"SELECT "_s + column + u" FROM Bookings WHERE BookingNumber = "_s + QString::number(number));
    }
    // The three counters in the order Available, InStock, OnRent: "0 1 1" is a trailer out on
    // rent, "1 1 0" one that is back. The item must exist, because its row is read without looking
    // for the end.
    static QString stock(const QString& item)
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Available, InStock, OnRent FROM Item WHERE Code = '"_s + item + u"'"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return QStringList{rs->field(0).value().toString(), rs->field(1).value().toString(),
                           rs->field(2).value().toString()}
            .join(u' ');
    }
    // The tests count action 20, which is logged once for each trailer returned.
    static int audits(int action)
    {
        return value(u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = "_s + QString::number(action)).toInt();
    }
    // Reads the window's copy of the contract, not the stored rows. Remark lines (type 1) show
    // their text, the others their rate code and quantity, such as "LATE x2".
    static QStringList costs(frmGroups& w)
    {
        QStringList out;
        for (const auto& c : w.CurrentGroup().AddCosts())
            out << (c->AddCostType() == 1 ? c->Remarks() : c->Rate()->Code() + u" x"_s + c->Qty().toFixed(0));
        return out;
    }

    std::deque<Answer> answers;
    // Dialog titles in the order shown; an empty list proves that no date was asked.
    std::vector<QString> captions;
    // Taken when the fixture is built, before a test can replace the function, so TearDown has the
    // original to put back.
    DepartureInvoice savedInvoice = DepartureInvoiceUpdate();
};

TEST_F(ContractReturnsTest, DeliverCollectWithNothingTickedCollectsEveryLine)
{
    auto w = opened();
    w->ChooseItemAction(ActionDeliver);
    w->UncheckAllLines();
    w->btnApplySelection->click();
    QStringList issued;
    for (const auto& line : w->CurrentGroup().Reservations())
        issued << line->ItemCode() + u"="_s + line->Issued();
    // With no line ticked the action covers the whole contract, but the container line gets no
    // Collect, as it is not goods to fetch.
    EXPECT_EQ(issued, (QStringList{u"TRL1=Collect"_s, u"TRL2=Collect"_s, u"ZGR00001="_s}));
}

TEST_F(ContractReturnsTest, AConfirmedContractIsRefusedWithNothingChanged)
{
    // Only the contract changes to 'D' and its lines stay 'L', so the refusal comes from the
    // contract's status.
    ExecuteCompanySql(u"UPDATE Groups SET Status = 'D'"_s);
    auto w = opened();
    test::prompts().expectMsgBox(u"Contract Status must first be set to On Rent."_s).withTitle("Quellbay");
    w->ReturnAction();
    // The refusal comes before any date is asked.
    EXPECT_TRUE(captions.empty());
    EXPECT_EQ(booking(101, u"Status"_s), u"L"_s);
    EXPECT_EQ(stock(u"TRL1"_s), u"0 1 1"_s);
}

TEST_F(ContractReturnsTest, AReturnDateBeforeOnRentCancelsAtThatLineAndKeepsTheLinesBefore)
{
    // The second trailer went out after the date it is returned on.
    ExecuteCompanySql(u"UPDATE Bookings SET ArrivalDate = #21 December 2026# WHERE BookingNumber = 102"_s);
    auto w = opened();
    tick(*w, {101, 102, 103});
    // The first answer brings a late return and a repair, so the kept line has a note and costs to
    // check. The second returns trailer 102 on the 20th, a day before it went out on the 21st,
    // which stops the run.
    answers = {{20, u"EF"_s, u"scratched"_s, 120}, {20, QString(), QString()}};
    test::prompts()
        .expectMsgBox(u"Operation cancelled due to Return date before On Rent date ."_s)
        .withTitle("Quellbay");
    w->btnApplySelection->click();

    EXPECT_EQ(captions, (std::vector<QString>{u"Select Return Date"_s, u"Select Return Date"_s}));
    // The first trailer's return stands although the run stopped at the second.
    EXPECT_EQ(booking(101, u"Status"_s), u"A"_s);
    // The note is made of a prefix, the return date from the answer and the remark.
    EXPECT_EQ(booking(101, u"GeneralNotes"_s), u"HR- 20/12/2026- scratched"_s);
    EXPECT_EQ(stock(u"TRL1"_s), u"1 1 0"_s);
    EXPECT_EQ(audits(20), 1);
    // Each charge has two entries, a cost line and a remark: two for the late return and two for
    // the repair.
    EXPECT_EQ(costs(*w), (QStringList{u"LATE x1"_s, u"Late Return TRL1 @ 57.50"_s, u"FIX x1"_s,
                                      u"Repair TRL1 @ 120.00"_s}));
    // The line at hand and the container are not returned.
    EXPECT_EQ(booking(102, u"Status"_s), u"L"_s);
    EXPECT_EQ(stock(u"TRL2"_s), u"0 1 1"_s);
    EXPECT_EQ(booking(103, u"Status"_s), u"L"_s);
    // With lines still out the contract stays on rent.
    EXPECT_EQ(w->CurrentGroup().Status(), u"L"_s);
}

TEST_F(ContractReturnsTest, ReturningTheLastLinesFinalisesTheContractToTheirLatestReturn)
{
    auto w = opened();
    tick(*w, {101, 102});   // the container follows on its own while not returned only on request
    // The dates differ, and neither is the pinned 20th nor the agreed 31st, so the end date below
    // can only come from the later return.
    answers = {{18, u"EF"_s, QString()}, {19, u"EF"_s, QString()}};
    w->btnApplySelection->click();
    EXPECT_EQ(audits(20), 2);
    // One late-return line for the contract, a remark for each trailer.
    EXPECT_EQ(costs(*w), (QStringList{u"LATE x2"_s, u"Late Return TRL1 @ 57.50"_s, u"Late Return TRL2 @ 57.50"_s}));
    EXPECT_EQ(booking(103, u"Status"_s), u"A"_s);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE Number = 8"_s), u"A"_s);
    // The later of the 18th and the 19th replaces the agreed end of 31 December.
    EXPECT_EQ(w->CurrentGroup().dateEnd().date(), QDate(2026, 12, 19));
    EXPECT_EQ(w->FinaliseDate.date(), QDate(2026, 12, 19));
    EXPECT_TRUE(w->btnRefundCharge->isEnabled());
}

TEST_F(ContractReturnsTest, OnlyTheContainerTickedAsksNoDateAndFinalisesOnRequest)
{
    Parameters()->setReturnContainerIfSelect(true);
    // Both trailers are already back, which leaves only the container line to close.
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'A', DepartureDate = #15 December 2026# "_s
                      u"WHERE BookingNumber IN (101, 102)"_s);
    ExecuteCompanySql(u"UPDATE Groups SET Status = 'L'"_s);
    auto w = opened();
    // The Non-Serial tab's Return passes no request: nothing is finalised.
    w->btnReturnLCHV_Click();
    EXPECT_EQ(booking(103, u"Status"_s), u"L"_s);

    tick(*w, {103});
    w->btnApplySelection->click();
    EXPECT_TRUE(captions.empty());
    EXPECT_EQ(booking(103, u"Status"_s), u"A"_s);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE Number = 8"_s), u"A"_s);
    // The container has no return date of its own: the contract ends on the trailers' departure,
    // the 15th, and not on the pinned 20th.
    EXPECT_EQ(w->CurrentGroup().dateEnd().date(), QDate(2026, 12, 15));
}

TEST_F(ContractReturnsTest, TheInvoiceAtDepartureIsPartOfTheClosingWrite)
{
    PastelParameters() = std::make_unique<clsPastelParameter>();
    PastelParameters()->setUpdateInvoiceOnDeparture(true);
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'A', DepartureDate = #15 December 2026# "_s
                      u"WHERE BookingNumber IN (101, 102)"_s);
    std::vector<QString> shifts;
    DepartureInvoiceUpdate() = [&](clsGroupReservation& c, const QString& shift) {
        shifts.push_back(shift);
        ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'INV1' WHERE Number = "_s + QString::number(c.Number()));
        throw Error(err::AdoFail, u"posting refused"_s, u"test"_s);
    };
    auto w = opened();
    // The first box reports the error itself, the second what it means for the contract.
    test::prompts().expectMsgBox(u"Error -2147467259  -  posting refused"_s);
    test::prompts().expectMsgBox(u"The contract was not finalised: the deposit container line stays on rent."_s);
    w->ReturnDepositContainer(true);
    EXPECT_EQ(shifts, std::vector<QString>{u"SFT00001"_s});
    EXPECT_EQ(booking(103, u"Status"_s), u"L"_s);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE Number = 8"_s), u"L"_s);
    // The invoice number written before the throw is gone, so it shared the transaction with the
    // closing write.
    EXPECT_EQ(value(u"SELECT InvoiceNum FROM Groups WHERE Number = 8"_s), QString());
    // The window's own copy goes back to on rent as well, which lets the same window try again
    // below.
    EXPECT_EQ(w->CurrentGroup().Status(), u"L"_s);

    // This time the update succeeds, and finalising is repeated on the window that has just
    // failed.
    DepartureInvoiceUpdate() = [&](clsGroupReservation&, const QString& shift) { shifts.push_back(shift); };
    w->ReturnDepositContainer(true);
    // One call from the failed attempt and one from this.
    EXPECT_EQ(shifts.size(), 2u);
    EXPECT_TRUE(w->AutoInvoiceUpdate);
    EXPECT_EQ(booking(103, u"Status"_s), u"A"_s);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE Number = 8"_s), u"A"_s);
}

// The trailers' sub-category insures them at 11.50 a charged day.
TEST_F(ContractReturnsTest, InsuranceOnlyUnderSupplierPricing)
{
    ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description, "_s
                      u"InsuranceRateCode) VALUES (1, 1, 'Box trailers', 'INS')"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "_s
                      u"('INS', 'Insurance', False, 0, 11.5)"_s);
    // Without a WHERE this links every item to the sub-category, and through it to the INS rate.
    ExecuteCompanySql(u"UPDATE Item SET ItemCategoryCode = 1, ItemSubCategoryCode = 1"_s);
    const auto insurance = [](int booking) { return value(u"SELECT Insurance FROM Bookings WHERE BookingNumber = "_s +
                                                          QString::number(booking)); };

    Parameters()->setUseSupplierPricing(false);
    auto w = opened();
    tick(*w, {101});
    answers = {{20, QString(), QString()}};
    w->btnApplySelection->click();
    EXPECT_EQ(insurance(101), u"0"_s);
    EXPECT_TRUE(costs(*w).isEmpty());

    Parameters()->setUseSupplierPricing(true);
    tick(*w, {102});
    answers = {{20, QString(), QString()}};
    w->btnApplySelection->click();
    EXPECT_EQ(insurance(102), u"11.5"_s);
    const int days = static_cast<int>(w->CurrentGroup().Reservations().Item(2)->DurationCharged().toDouble());
    EXPECT_EQ(costs(*w), QStringList{u"INS x"_s + QString::number(days)});
}

// The first trailer swapped for a third at its return: the replacement is written with the
// return, or not at all.
TEST_F(ContractReturnsTest, AChangeOversReplacementIsWrittenWithTheReturnOnly)
{
    // The replacement is in the user's branch and available, and is neither a kit item, disposed
    // of nor a link code.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode, Branch, IsKitItem, Disposed, IsLinkCode, "_s
                      u"InStock, OnRent, Available, Price1) VALUES ('TRL3', 'Box trailer', 'Serial', 0, 5, False, "_s
                      u"False, False, 1, 0, 1, 250)"_s);
    ExecuteCompanySql(u"UPDATE Item SET Branch = 5, IsKitItem = False, Disposed = False, IsLinkCode = False"_s);
    // Sets the hooks for one change-over. They are nested: adding a booking opens the item list,
    // whose hook picks TRL3, and then a date dialog that needs an answer of its own.
    const auto swapForTrl3 = [this] {
        modalHook<frmChangeOver>() = [this](frmChangeOver& co) {
            // The change-over must leave the saving to the return, or the replacement would stay
            // behind when the return fails.
            EXPECT_TRUE(co.DeferSave);
            modalHook<frmSelectItemListView>() = [](frmSelectItemListView& list) {
                for (int i = 1; i <= list.ListItems()->ListItemCount(); ++i)
                    if (ListItem* row = list.ListItems()->ListItems(i); row->Text() == u"TRL3"_s) {
                        row->setSelected(true);
                        list.ListItems()->setSelectedItem(row);
                    }
            };
            // The return's own answer has been used by now, as it asked for this change-over, so
            // the one put in front is taken next. It stands for the 20th with no extras.
            answers.push_front(Answer{});   // the replacement's on-rent date
            co.btnAddBooking_Click();
        };
    };
    const auto replacements = [] { return value(u"SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'TRL3'"_s); };

    auto w = opened();
    tick(*w, {101});
    swapForTrl3();
    answers = {{20, QString(), QString(), 0}};
    answers.front().changeover = true;
    // Called while the return is being written, so throwing here acts as a failure halfway
    // through.
    frmGroups::ReturnWriteCheck() = [] { throw Error(err::AdoFail, u"disk full"_s, u"test"_s); };
    test::prompts().expectMsgBox(u"Error -2147467259  -  disk full"_s);
    test::prompts().expectMsgBox(
        u"The return was not saved: the lines, the stock, the hour readings and meters are as they were."_s);
    w->btnApplySelection->click();
    EXPECT_EQ(replacements(), u"0"_s);
    // TRL3 still counts as available: it was chosen but never went out.
    EXPECT_EQ(stock(u"TRL3"_s), u"1 1 0"_s);
    EXPECT_EQ(booking(101, u"Status"_s), u"L"_s);

    frmGroups::ReturnWriteCheck() = nullptr;
    // After the failed attempt the ticks, the hooks and the answers are all set up afresh before
    // the second click.
    tick(*w, {101});
    swapForTrl3();
    answers = {{20, QString(), QString(), 0}};
    answers.front().changeover = true;
    w->btnApplySelection->click();
    EXPECT_EQ(replacements(), u"1"_s);
    EXPECT_EQ(booking(101, u"Status"_s), u"A"_s);
    // The returned line is also marked as changed over.
    EXPECT_EQ(booking(101, u"Changeover"_s), u"True"_s);
}

TEST_F(ContractReturnsTest, AFailureWhileWritingLeavesEverythingAsItWas)
{
    auto w = opened();
    tick(*w, {101, 102});
    // The first line carries a late return and a remark, so there are costs and a note to undo
    // besides status and stock.
    answers = {{20, u"EF"_s, u"bent"_s}, {20, QString(), QString()}};
    frmGroups::ReturnWriteCheck() = [] { throw Error(err::AdoFail, u"disk full"_s, u"test"_s); };
    test::prompts().expectMsgBox(u"Error -2147467259  -  disk full"_s);
    test::prompts().expectMsgBox(
        u"The return was not saved: the lines, the stock, the hour readings and meters are as they were."_s);
    w->btnApplySelection->click();
    EXPECT_EQ(booking(101, u"Status"_s), u"L"_s);
    EXPECT_EQ(booking(101, u"GeneralNotes"_s), QString());
    // Both trailers are still out, unlike the date refusal above, where the line before was kept.
    EXPECT_EQ(stock(u"TRL1"_s), u"0 1 1"_s);
    EXPECT_EQ(stock(u"TRL2"_s), u"0 1 1"_s);
    // The audit entries are undone with the rows they describe.
    EXPECT_EQ(audits(20), 0);
    EXPECT_EQ(booking(103, u"Status"_s), u"L"_s);
    // The window shows the contract as stored.
    EXPECT_TRUE(costs(*w).isEmpty());
    EXPECT_EQ(w->CurrentGroup().Reservations().Item(1)->Status(), u"L"_s);
}

// A plant item with forced readings whose kit master's meter stands at 90 of 100.
TEST_F(ContractReturnsTest, ForcedReadingsAreCheckedAndMoveTheKitMastersMeter)
{
    Parameters()->setThisDatabaseManages(2);
    ExecuteCompanySql(u"UPDATE Item SET Type = 'Plant', ForceHourReading = True, KitItemMaster = 'KIT1' "_s
                      u"WHERE Code = 'TRL1'"_s);
    // Multiplied by the billable hours of the reading further down: 8 x 12.5 = 100.
    ExecuteCompanySql(u"UPDATE Bookings SET PricePerHour = 12.5 WHERE BookingNumber = 101"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('KIT1', 'Trailer kit', 0)"_s);
    // The meter is 10 short of the service at 100, and 250 is the step to the service after it.
    ExecuteCompanySql(u"INSERT INTO ItemDetailsVehicle (Code, CurrentKM, NextServiceKM, RecurringMaintenanceValue, "_s
                      u"IsRecurringMaintenance) VALUES ('KIT1', 90, 100, 250, True)"_s);

    // No reading yet: the user declines to enter one and nothing is returned.
    auto w = opened();
    tick(*w, {101});
    test::prompts()
        .expectMsgBox(u"No Hour Readings have been entered for item 'TRL1'\r\nWould you like to enter Readings now?"_s)
        .answer(ui::vbNo);
    // Readings are checked before the date dialog, so the No ends the return without a date being
    // asked.
    w->btnApplySelection->click();
    EXPECT_TRUE(captions.empty());
    EXPECT_EQ(booking(101, u"Status"_s), u"L"_s);

    // A reading two days old: outdated, the user goes on with it; the readings' hours are charged.
    ExecuteCompanySql(u"INSERT INTO PlantHourReadings (BookingNum, GroupNumber, ItemCode, CustCode, ReadingDate, "_s
                      u"PlantHour, BillablePlantHour) VALUES (101, 8, 'TRL1', 'C1', #18 December 2026#, 10, 8)"_s);
    tick(*w, {101});
    // A return on the 20th with the last reading on the 18th brings up the outdated question.
    answers = {{20, QString(), QString()}};
    test::prompts()
        .expectMsgBox(u"Outdated Hour Readings Detected for Item 'TRL1'\r\nLast Date Captured:  18/12/2026\r\n"_s
                      u"Total Hours on file:  10\r\nAre you sure you want to continue with these readings?"_s)
        .answer(ui::vbYes);
    w->btnApplySelection->click();
    EXPECT_EQ(booking(101, u"Status"_s), u"A"_s);
    // The customer is charged for the 8 billable hours, not the 10 on the reading.
    EXPECT_EQ(booking(101, u"PlantHour"_s), u"8"_s);
    EXPECT_EQ(booking(101, u"HourTotalAmount"_s), u"100"_s);
    // The meter moves by all 10 hours run, 90 + 10 = 100; with the 8 billable ones it would stop
    // at 98.
    EXPECT_EQ(value(u"SELECT CurrentKM FROM ItemDetailsVehicle WHERE Code = 'KIT1'"_s), u"100"_s);
    // The meter has reached the service point, so the next one is set at 100 + 250 = 350.
    EXPECT_EQ(value(u"SELECT NextServiceKM FROM ItemDetailsVehicle WHERE Code = 'KIT1'"_s), u"350"_s);
    // Maintenance falls due on the kit master and on the trailer that belongs to it.
    EXPECT_EQ(value(u"SELECT MaintenanceDue FROM Item WHERE Code = 'KIT1'"_s), u"True"_s);
    EXPECT_EQ(value(u"SELECT MaintenanceDue FROM Item WHERE Code = 'TRL1'"_s), u"True"_s);
}

// A bulk line ticked with two trailers, the second a plant item whose reading is outdated and
// whose readings the user will not enter.
TEST_F(ContractReturnsTest, DecliningReadingsAtReturnKeepsTheLinesBeforeAndLeavesTheBulkLine)
{
    Parameters()->setThisDatabaseManages(2);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode) VALUES ('BLK1', 'Props', 'Non-Serial', 0)"_s);
    insertBooking(100, u"BLK1"_s, u"L"_s, u"1 December 2026"_s, u"31 December 2026"_s, 8);
    ExecuteCompanySql(u"UPDATE Item SET Type = 'Plant', ForceHourReading = True WHERE Code = 'TRL2'"_s);
    ExecuteCompanySql(u"INSERT INTO PlantHourReadings (BookingNum, GroupNumber, ItemCode, CustCode, ReadingDate, "_s
                      u"PlantHour, BillablePlantHour) VALUES (102, 8, 'TRL2', 'C1', #18 December 2026#, 4, 4)"_s);
    auto w = opened();
    tick(*w, {100, 101, 102, 103});
    // The next check reads the first line, so it only makes sense if that line is the bulk one.
    ASSERT_EQ(w->CurrentGroup().Reservations().Item(1)->ItemCode(), u"BLK1"_s);
    EXPECT_TRUE(w->IsLineChecked(*w->CurrentGroup().Reservations().Item(1)));
    // Two answers for four ticked lines: only the trailers ask for a date.
    answers = {{20, QString(), QString()}, {20, QString(), QString()}};
    test::prompts().expectMsgBox(u"Outdated Hour Readings Detected for Item 'TRL2'\r\nLast Date Captured:  18/12/2026\r\n"_s
                                 u"Total Hours on file:  4\r\nAre you sure you want to continue with these readings?"_s)
        .answer(ui::vbNo);
    // Saying No to the old readings leads to this second question, and another No stops the run at
    // trailer 102.
    test::prompts().expectMsgBox(u"Would you like to enter Readings now?"_s).answer(ui::vbNo);
    w->btnApplySelection->click();
    EXPECT_EQ(captions.size(), 2u);   // the bulk line asks nothing
    // The bulk line was ticked and comes first, yet it is still on rent afterwards.
    EXPECT_EQ(booking(100, u"Status"_s), u"L"_s);
    EXPECT_EQ(booking(101, u"Status"_s), u"A"_s);
    EXPECT_EQ(stock(u"TRL1"_s), u"1 1 0"_s);
    EXPECT_EQ(booking(102, u"Status"_s), u"L"_s);
    EXPECT_EQ(stock(u"TRL2"_s), u"0 1 1"_s);
    // A trailer is still out, so the container stays on rent even though it was ticked.
    EXPECT_EQ(booking(103, u"Status"_s), u"L"_s);
}

// A cash customer at a branch without cashiers, owing 100.00 for the first trailer.
TEST_F(ContractReturnsTest, ABranchWithoutCashiersConfirmsTheDateAndTakesTheBalanceDue)
{
    ExecuteCompanySql(u"UPDATE CustomerMaster SET IsCorporateCustomer = False"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'A', DepartureDate = #15 December 2026# "_s
                      u"WHERE BookingNumber IN (101, 102)"_s);
    // With nothing received, this price is the balance due.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 100 WHERE BookingNumber = 101"_s);
    int payments = 0;
    // TearDown does not restore this function, so the test does it at its end. The replacement
    // refers to the local counter and must not outlive it.
    const auto savedMoney = contractMoneyWindows().ContractPayment;
    contractMoneyWindows().ContractPayment = [&](frmGroups&) { ++payments; };
    auto w = opened();

    answers = {{0, QString(), QString()}};   // the date dialog cancelled
    test::prompts().expectMsgBox(u"Operation cancelled."_s).withTitle("Quellbay");
    // Cancelling the date stops everything after it: no payment is asked for and the container
    // stays on rent.
    w->ReturnDepositContainer(true);
    EXPECT_EQ(captions, std::vector<QString>{u"Finalise Contract"_s});
    EXPECT_EQ(payments, 0);
    EXPECT_EQ(booking(103, u"Status"_s), u"L"_s);

    answers = {{15, QString(), QString()}};
    w->ReturnDepositContainer(true);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(booking(103, u"Status"_s), u"A"_s);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE Number = 8"_s), u"A"_s);
    contractMoneyWindows().ContractPayment = savedMoney;
}

TEST_F(ContractReturnsTest, ANonCashierAtACashierBranchNeedsAnOpenCashierShift)
{
    ExecuteCompanySql(u"UPDATE CustomerMaster SET IsCorporateCustomer = False"_s);
    // Shift SFT00001 is open for the user, but at a cashier branch that is not enough.
    ExecuteCompanySql(u"UPDATE Branch SET IsCashierBranch = True"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'A' WHERE BookingNumber IN (101, 102)"_s);
    // Edit says so too, at opening and when the totals are recalculated.
    test::prompts().expectMsgBox(u"Cashier Shift not open"_s);
    auto w = opened();
    // Finalising brings the message twice, first from recalculating the totals and then from the
    // refusal itself.
    test::prompts().expectMsgBox(u"Cashier Shift not open"_s);
    test::prompts().expectMsgBox(u"Cashier Shift not open"_s).withTitle("Quellbay");
    w->ReturnDepositContainer(true);
    // The shift is checked before the date dialog, so no answer is queued for one.
    EXPECT_TRUE(captions.empty());
    EXPECT_EQ(booking(103, u"Status"_s), u"L"_s);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE Number = 8"_s), u"L"_s);
}

// A cash customer at a cashier branch with 500.00 of deposit held and nothing owed.
TEST_F(ContractReturnsTest, ACashierAnsweringYesThenNoPaysNothingAndStillFinalises)
{
    ExecuteCompanySql(u"UPDATE CustomerMaster SET IsCorporateCustomer = False"_s);
    ExecuteCompanySql(u"UPDATE Branch SET IsCashierBranch = True"_s);
    // The cashier flag is set in the stored row and on the user object in memory, like the branch
    // and the profile in SetUp.
    ExecuteCompanySql(u"UPDATE Users SET IsCashier = True WHERE UserId = 7"_s);
    CurrentUser()->setIsCashier(true);
    // The held deposit needs this row and the type 3 document below, both for 500.
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Raised, Applied, Refunded, Amount, DateRaised, AmountPaid) "_s
                      u"VALUES (103, True, False, False, 500, #1 December 2026#, 500)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, CreationTimeStamp, "_s
                      u"Price1, GroupNum, PaymentType, CustCode) VALUES ('DEP00001', 103, 3, #1 December 2026#, 500, "_s
                      u"8, 0, 'C1')"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'A', DepartureDate = #15 December 2026# "_s
                      u"WHERE BookingNumber IN (101, 102)"_s);
    auto w = opened();
    test::prompts().expectMsgBox(u"Pay Out Deposit?\r\rDeposit Payout can not be reversed."_s).answer(ui::vbYes);
    // The payout needs both answers to be Yes, so a No here cancels it.
    test::prompts().expectMsgBox(u"Are you sure?"_s).answer(ui::vbNo);
    w->ReturnDepositContainer(true);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 6"_s), u"0"_s);
    // The deposit is neither paid out nor applied and remains held.
    EXPECT_EQ(value(u"SELECT Applied FROM Deposits WHERE ResNum = 103"_s), u"False"_s);
    // Declining the payout does not stop the closing: the container and the contract are returned
    // all the same.
    EXPECT_EQ(booking(103, u"Status"_s), u"A"_s);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE Number = 8"_s), u"A"_s);
}

} // namespace
} // namespace qb
