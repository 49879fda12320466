/*
 * Opens the contract windows one after another and hands each to test::checkFirstSize together
 * with a name for it. The windows that get data or a set-up call beforehand are written out by
 * hand in the first test; the others come from a table of factories that one loop runs through.
 * Stack objects and a unique_ptr hold the windows, so leaving the scope destroys them.
 */
#include "contracts/windows/frmCheckList.h"
#include "contracts/windows/frmAddLCHV.h"
#include "contracts/windows/frmContractManager.h"
#include "contracts/windows/frmContractMonths.h"
#include "contracts/windows/frmCrossHireMatrices.h"
#include "contracts/windows/frmCrossHireMatricesSetup.h"
#include "contracts/windows/frmDepositForfeitAddCosts.h"
#include "contracts/windows/frmDepositInterestManager.h"
#include "contracts/windows/frmDeposits.h"
#include "contracts/windows/frmEscalations.h"
#include "contracts/windows/frmEscalationsAddCost.h"
#include "contracts/windows/frmResRefundableCharges.h"
#include "contracts/windows/frmSellingPricesUpdate.h"
#include "contracts/windows/frmSetupDepInterestRates.h"
#include "contracts/windows/frmSetupLCHV.h"
#include "contracts/windows/frmConfirm.h"
#include "contracts/windows/frmPlantHourReading.h"
#include "contracts/windows/frmReportAgencyStatus.h"
#include "contracts/windows/frmSetupRecoveryContract.h"

#include "bookings/BookingFixture.h"
#include "support/WindowChecks.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Adds nothing to BookingFixture and only gives these tests a suite name of their own. The SQL
// below runs without a connection being opened here, so the base fixture has to provide the
// company database.
class ContractWindowsSizeTest : public test::BookingFixture {};

TEST_F(ContractWindowsSizeTest, TheWindowsOpenWhole)
{
    // One row for each of the DataType values 0, 1 and 2, inserted first so that they are in the
    // table when Load() runs.
    ExecuteCompanySql(u"INSERT INTO ContractCheckListSetup (ID, Description, DataType) VALUES "
                      u"(1, 'Lease signed', 0), (2, 'Deposit', 1), (3, 'Inspected', 2)"_s);
    frmCheckList checkList;
    checkList.ContractID = 1;
    checkList.Load();
    // This call also passes a size; the other checks pass just the window and its name.
    test::checkFirstSize(checkList, u"frmCheckList"_s, QSize(12200, 9300));
    frmReportAgencyStatus agency;
    test::checkFirstSize(agency, u"frmReportAgencyStatus"_s);
    frmPlantHourReading readings;
    readings.ItemColumnHeaders();
    test::checkFirstSize(readings, u"frmPlantHourReading"_s);
    frmSetupRecoveryContract recovery;
    recovery.setGroupNumber(0);
    test::checkFirstSize(recovery, u"frmSetupRecoveryContract"_s);
    frmConfirm confirm;
    test::checkFirstSize(confirm, u"frmConfirm"_s);
}

// The windows that open without a caller's set-up, each as it first shows.
TEST_F(ContractWindowsSizeTest, TheOtherWindowsOpenWholeAtFirstShowing)
{
    // Each entry holds a factory and not a window, so a window is built only when the loop reaches
    // it. Naming std::unique_ptr<QWidget> as the return type lets std::function convert the
    // pointer to each form class into one common type.
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
        {"frmAddLCHV", [] { return std::make_unique<frmAddLCHV>(); }},
        {"frmContractManager", [] { return std::make_unique<frmContractManager>(); }},
        {"frmContractMonths", [] { return std::make_unique<frmContractMonths>(); }},
        {"frmCrossHireMatrices", [] { return std::make_unique<frmCrossHireMatrices>(); }},
        {"frmCrossHireMatricesSetup", [] { return std::make_unique<frmCrossHireMatricesSetup>(); }},
        {"frmDepositForfeitAddCosts", [] { return std::make_unique<frmDepositForfeitAddCosts>(); }},
        {"frmDepositInterestManager", [] { return std::make_unique<frmDepositInterestManager>(); }},
        {"frmDeposits", [] { return std::make_unique<frmDeposits>(); }},
        {"frmEscalations", [] { return std::make_unique<frmEscalations>(); }},
        {"frmEscalationsAddCost", [] { return std::make_unique<frmEscalationsAddCost>(); }},
        {"frmResRefundableCharges", [] { return std::make_unique<frmResRefundableCharges>(); }},
        {"frmSellingPricesUpdate", [] { return std::make_unique<frmSellingPricesUpdate>(); }},
        {"frmSetupDepInterestRates", [] { return std::make_unique<frmSetupDepInterestRates>(); }},
        {"frmSetupLCHV", [] { return std::make_unique<frmSetupLCHV>(); }},
    };
    for (const auto& [name, make] : windows) {
        // The check below is one line shared by the whole table, so a failure needs this name to
        // tell which window it was.
        SCOPED_TRACE(name);
        // Lives for one turn of the loop, so a window is gone before the next one is made.
        const std::unique_ptr<QWidget> w = make();
        test::checkFirstSize(*w, QString::fromLatin1(name));
    }
}

} // namespace
} // namespace qb
