#include "contracts/windows/frmCheckList.h"
#include "contracts/windows/frmConfirm.h"
#include "contracts/windows/frmPlantHourReading.h"
#include "contracts/windows/frmReportAgencyStatus.h"
#include "contracts/windows/frmSetupRecoveryContract.h"

#include "bookings/BookingFixture.h"
#include "support/WindowChecks.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractWindowsSizeTest : public test::BookingFixture {};

TEST_F(ContractWindowsSizeTest, TheWindowsOpenWhole)
{
    ExecuteCompanySql(u"INSERT INTO ContractCheckListSetup (ID, Description, DataType) VALUES "
                      u"(1, 'Lease signed', 0), (2, 'Deposit', 1), (3, 'Inspected', 2)"_s);
    frmCheckList checkList;
    checkList.ContractID = 1;
    checkList.Load();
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

} // namespace
} // namespace qb
