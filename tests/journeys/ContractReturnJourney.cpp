// A hire contract brought back as the counter does it: the trailer on rent comes back a day late
// with an extra fee and a remark, its late-return charge and remark go onto the contract's costs,
// the trailer is back in stock, and with everything back the deposit container line is returned
// and the contract finalised as returned.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsPOSParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDateEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// An account customer's contract of the branch with the trailer on rent since three days and its
// deposit container line: no built window puts lines on rent yet. The late-return charge of the
// point-of-sale settings, whose window is not built either.
void seedContractOnRent()
{
    const QString from = SqlDate(DateTime::fromDate(clock::today().addDays(-3)));
    const QString to = SqlDate(DateTime::fromDate(clock::today().addDays(-1)));
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1, IsCorporateCustomer) "
                                     "VALUES ('KAYA01', 'Kaya Builders', '4 Loop Road', True)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, TaxCode) VALUES ('ZGR00001', "
                                     "'Deposit Container', 0)"));
    ExecuteCompanySql(QStringLiteral("UPDATE Item SET OnRent = 1, Available = 0 WHERE Code = 'TRL1'"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                                     "ClientDescription, BranchID, ContractID, OrderNum, Issued, BookingContainer, "
                                     "IncrementDate) SELECT 1, 'Kaya site', 'L', ") +
                      from + QStringLiteral(", ") + to +
                      QStringLiteral(", 'KAYA01', 'Kaya Builders', BranchID, 1, 'PO-9', 'Deliver', 2, ") + to +
                      QStringLiteral(" FROM Users WHERE UserName = 'anna'"));
    for (const auto& [number, item] : {std::pair{1, "TRL1"}, std::pair{2, "ZGR00001"}})
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, Status, "
                                         "ClientCode, ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, "
                                         "DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyTotal, QtyMain, TaxCode, Issued) "
                                         "VALUES (") +
                          SqlNumber(number) + QStringLiteral(", '") + QString::fromLatin1(item) +
                          QStringLiteral("', 0, 0, 'L', 'KAYA01', 'Kaya Builders', ") + from +
                          QStringLiteral(", #08:00:00#, ") + to + QStringLiteral(", #17:00:00#, ") + from +
                          QStringLiteral(", False, 3, ") + from + QStringLiteral(", 1, 1, 1, 0, 'Deliver')"));
    // The trailer's 250 a day.
    ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET PricePerItem = 250 WHERE BookingNumber = 1"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "
                                     "('LATE', 'Late return', False, 0, 150)"));
    ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET LateReturnRateCode = 'LATE'"));
    if (POSParameter())
        POSParameter()->RefreshProps();
}

TEST(Journeys, ContractReturned)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-return"));
    QDate returned;

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and contract"), [&](QWidget& w) {
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) SELECT 'SFT00001', "
                                         "UserId, True FROM Users WHERE UserName = 'anna'"));
        seedContractOnRent();
        j.toolbar(w, QStringLiteral("Contract - Edit"));
    });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("return chosen"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Hire Item"));
        j.click(j.find(w, QStringLiteral("btnReturn")));
        j.click(w, QStringLiteral("Select All<F5>"));
        j.screenshot(w, QStringLiteral("lines ticked for return"));
        j.click(w, QStringLiteral("Apply Selection <F2>"));
    });
    j.when(QStringLiteral("frmDateSelection"), QStringLiteral("return date"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Select Return Date"));
        // The date offered is taken: the day the trailer was due back.
        returned = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpSelectionDate"))).date();
        j.click(j.find(w, QStringLiteral("chkLateReturn")));
        j.click(j.find(w, QStringLiteral("radExtraFee")));
        j.typeInto(j.find(w, QStringLiteral("txtRemarks")), QStringLiteral("kept a day longer"));
        j.screenshot(w, QStringLiteral("returned late with a fee"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract finalised"), [&](QWidget& w) {
        const QString day = returned.toString(regional().shortDateFormat);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Bookings WHERE BookingNumber = 1")).toString(),
                  QStringLiteral("A"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT GeneralNotes FROM Bookings WHERE BookingNumber = 1")).toString(),
                  QStringLiteral("HR- ") + day + QStringLiteral("- kept a day longer"));
        // Charged from the day it went out to the day it came back.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT DurationCharged FROM Bookings WHERE BookingNumber = 1")).toCurrency(),
                  Currency::fromInt(3));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ItemPrice FROM Bookings WHERE BookingNumber = 1")).toCurrency(),
                  Currency::fromInt(750));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Available FROM Item WHERE Code = 'TRL1'")).toInt32(), 1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT OnRent FROM Item WHERE Code = 'TRL1'")).toInt32(), 0);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM GroupAdditionalCosts WHERE GroupNum = 1"))
                      .toInt32(),
                  2);
        // Everything is back: the container line and the contract are returned.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Bookings WHERE BookingNumber = 2")).toString(),
                  QStringLiteral("A"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Groups WHERE [Number] = 1")).toString(),
                  QStringLiteral("A"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboStatus"))), QStringLiteral("Returned"));
        j.screenshot(w, QStringLiteral("lines returned"));
        j.clickTab(w, QStringLiteral("Non-Rentals"));
        j.screenshot(w, QStringLiteral("late-return charge"));
        if (j.find(w, QStringLiteral("btnCancel")).isVisible())
            j.click(w, QStringLiteral("Cancel"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
