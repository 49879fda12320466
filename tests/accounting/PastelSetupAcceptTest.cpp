/*
 * Runs the check and the acceptance of the Pastel setup values against a fresh company database
 * file and the registry. The fixture seeds both with "before" values and fills a set of "after"
 * values; a test then calls AcceptPastelSetup and reads the stores back to see which of the two
 * won. CheckPastelSetup writes nothing in these tests: it answers with a refusal and the box at
 * fault, or with nothing. The connection, the parameter objects and the registry key are shared by
 * the whole process, so SetUp renews them for each test.
 */
#include "accounting/PastelSetupAccept.h"

#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SignIn.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QString kKey = u"Software\\Quellbay"_s;

QString registry(const QString& name) { return GetRegistryValue(HKEY_CURRENT_USER, kKey, name).toString(); }
void setRegistry(const QString& name, const QString& value) { SetRegistryValue(HKEY_CURRENT_USER, kKey, name, value); }

// Reads the column from the first row only. "<no row>" tells an empty table from a Null, which
// comes back as a null string and so equals QString(). The names are pasted into the SQL as they
// stand.
QString stored(const QString& table, const QString& column)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + column + u" FROM "_s + table,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant v = rs->eof() ? Variant(u"<no row>"_s) : rs->value(column);
    const QString value = v.isNull() ? QString() : v.toString();
    rs->close();
    return value;
}

class PastelSetupAccepting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first, since the SQL and the saves further down need an open
        // company database.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        TPInterfaceType() = 1;
        UsePastelInterface() = true;
        PastelCompanyVersion() = 7;
        PastelFields() = std::make_unique<clsPastelFields>();
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // Counts the reloads in place of doing one, so a test can tell an accepted setup (1) from
        // a failed one (0).
        setReloadCompanyDatabase([this] { ++reloads; });
        setRegistry(u"Third Party Interface"_s, u"Pastel"_s);
        setRegistry(u"PastelPath"_s, u"/pastel/Before"_s);
        posting.setForceTPInterface(true);
        posting.setTPInterfaceToForce(0);
        posting.Load();
        // The 9 and the export path are saved as marks: a test that finds them again knows that
        // the accept kept the stored value.
        posting.setETCommissionTransfer(9);
        posting.setExportPath(u"/export/before"_s);
        posting.Save();
        // Leaves exactly one row with known values, because stored() looks at the first row alone.
        ExecuteCompanySql(u"DELETE FROM DepositParameter"_s);
        ExecuteCompanySql(u"INSERT INTO DepositParameter (ControlAcc, DueAcc, ETRaised) VALUES ('1000000', '2000000', 3)"_s);
        // Status 3 matches none of the cost code options, and the agent code starts as True so
        // that a later False can only come from the accept.
        POSParameter()->setCostCodeStatus(3);
        POSParameter()->setAgentCode(true);
        POSParameter()->SaveProps();

        values.interfaceYes = true;
        values.pastelPath = {u"/pastel/After"_s, u"NONE"_s};
        values.cashSales.text = u"CASH"_s;
        values.cashOnHand.text = u"1000/000"_s;
        values.discountAcc.text = u"8400/000"_s;
        // This 7 is also what the empty deposit entry types fall back on in the Pastel window.
        values.etAccountPayments.text = u"7"_s;
        values.exportPath = u"/export/after"_s;
        values.ownedPropRentalDebit.text = u"RENT"_s;
        // The flags for the Deposits and POS tabs stay unset here; a test that wants those tabs
        // written sets them itself.
        state.openedWithPastel = true;
        state.customerTabEnabled = true;
    }

    clsPastelParameter posting;
    PastelSetupValues values;
    SetupAcceptState state;
    int reloads = 0;
};

TEST_F(PastelSetupAccepting, ThePOSAccountsMustBeFilledWhileThePastelLinkIsChosen)
{
    PastelSetupValues neverShown;  // the POS tab was never shown: its boxes are empty
    neverShown.interfaceYes = true;
    std::optional<SetupRefusal> refusal = CheckPastelSetup(neverShown);
    // Stops the test when there is no refusal, as the lines below dereference it.
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->message.startsWith(u"POS Cash Sales Account required. "_s));
    EXPECT_TRUE(refusal->message.endsWith(u"\r\n\r\nClick on POS tab to refresh."_s));
    EXPECT_EQ(refusal->box, u"txtCashSalesNum"_s);

    // Filling one box at a time shows the order of the checks: cash sales, then cash on hand, then
    // discount.
    neverShown.cashSales.text = u"CASH"_s;
    EXPECT_EQ(CheckPastelSetup(neverShown)->message, u"POS Daily Takings Control Account required."_s);
    neverShown.cashOnHand.text = u"1000/000"_s;
    EXPECT_EQ(CheckPastelSetup(neverShown)->box, u"txtDiscountAcc"_s);
    EXPECT_FALSE(CheckPastelSetup(values));

    // No check while No is chosen or the registry is not on Pastel.
    PastelSetupValues empty;
    EXPECT_FALSE(CheckPastelSetup(empty));
    empty.interfaceYes = true;
    setRegistry(u"Third Party Interface"_s, u"Kestra"_s);
    EXPECT_FALSE(CheckPastelSetup(empty));
}

TEST_F(PastelSetupAccepting, TheDepositsTabNeverShownLeavesTheDepositRowAlone)
{
    AcceptPastelSetup(values, state, posting);
    EXPECT_EQ(stored(u"DepositParameter"_s, u"ControlAcc"_s), u"1000000"_s);
    EXPECT_EQ(stored(u"DepositParameter"_s, u"DueAcc"_s), u"2000000"_s);
    EXPECT_EQ(stored(u"DepositParameter"_s, u"ETRaised"_s), u"3"_s);
    // The other stores took the values, the POS tab's too being never shown.
    EXPECT_EQ(stored(u"PastelParameter"_s, u"ExportPath"_s), u"/export/after"_s);
    // values holds "CASH" for this account, but the POS tab was not loaded, so the text is not
    // written.
    EXPECT_EQ(stored(u"PastelParameter"_s, u"CashSalesAcc"_s), QString());
    EXPECT_EQ(stored(u"Parameter"_s, u"OwnedPropertyRentalDebit"_s), u"RENT"_s);
    EXPECT_EQ(stored(u"POSParameter"_s, u"CostCodeStatus"_s), u"3"_s);  // no option selected keeps it
    // SetUp stored True, so this flag is written even though the POS tab was never loaded.
    EXPECT_EQ(stored(u"POSParameter"_s, u"AgentCode"_s), u"False"_s);
    EXPECT_EQ(registry(u"PastelPath"_s), u"/pastel/After"_s);
    EXPECT_EQ(reloads, 1);
}

TEST_F(PastelSetupAccepting, TheDepositDefaultsAndEntryTypesOutOfRange)
{
    state.depositsTabLoaded = true;
    state.posTabLoaded = true;
    values.depControl.text = u"1000/000"_s;
    values.depForfeitPerc = u"0"_s;
    values.etCommissionTransfer.text = u"40000"_s;  // not an entry type: the stored 9 stays
    values.etSplitIncome.text = u"40000"_s;         // stored as 0
    AcceptPastelSetup(values, state, posting);
    // The empty due account takes the control account. The default is put into values as well as
    // the table, where it loses its slash: 1000/000 is stored as 1000000.
    EXPECT_EQ(values.depDue.text, u"1000/000"_s);
    EXPECT_EQ(stored(u"DepositParameter"_s, u"DueAcc"_s), u"1000000"_s);
    // Both deposit entry type boxes are empty, so the 7 of etAccountPayments replaces the seeded
    // 3.
    EXPECT_EQ(stored(u"DepositParameter"_s, u"ETRaised"_s), u"7"_s);
    EXPECT_EQ(stored(u"DepositParameter"_s, u"ETRefund"_s), u"7"_s);
    EXPECT_EQ(stored(u"PastelParameter"_s, u"CashOnHandAcc"_s), u"1000000"_s);
    EXPECT_EQ(stored(u"PastelParameter"_s, u"ETCommissionTransfer"_s), u"9"_s);
    EXPECT_EQ(stored(u"PastelParameter"_s, u"ETSplitIncome"_s), u"0"_s);
}

TEST_F(PastelSetupAccepting, TheKestraWindowKeepsItsCashBookEntryTypeAsDigitsAndTakesNoDefaults)
{
    state.window = SetupWindowKind::Kestra;
    state.depositsTabLoaded = true;
    state.posTabLoaded = true;
    values.etCBAccountPayments.text = u"07"_s;
    AcceptPastelSetup(values, state, posting);
    // The text is stored as a number would be written, so "07" loses its leading zero.
    EXPECT_EQ(stored(u"PastelParameter"_s, u"CashPurchaseAcc"_s), u"7"_s);
    // The loaded but empty box overwrites the seeded 2000000.
    EXPECT_EQ(stored(u"DepositParameter"_s, u"DueAcc"_s), QString());
    EXPECT_EQ(stored(u"PastelParameter"_s, u"ExportPath"_s), u"/export/before"_s);
}

TEST_F(PastelSetupAccepting, AFailureAfterThePostingParametersLeavesEveryStoreAsItWas)
{
    // SQLite now rejects the update of POSParameter, which makes the accept fail after it has
    // already written other tables.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE UPDATE ON POSParameter "_s
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    state.depositsTabLoaded = true;
    state.posTabLoaded = true;
    values.depControl.text = u"8400/000"_s;
    EXPECT_THROW(AcceptPastelSetup(values, state, posting), Error);
    EXPECT_EQ(stored(u"Parameter"_s, u"OwnedPropertyRentalDebit"_s), QString());
    EXPECT_EQ(stored(u"PastelParameter"_s, u"ExportPath"_s), u"/export/before"_s);
    EXPECT_EQ(stored(u"DepositParameter"_s, u"ControlAcc"_s), u"1000000"_s);
    EXPECT_EQ(stored(u"POSParameter"_s, u"AgentCode"_s), u"True"_s);
    // The registry takes no part in the database transaction, so a rollback alone could not bring
    // these values back.
    EXPECT_EQ(registry(u"PastelPath"_s), u"/pastel/Before"_s);
    EXPECT_EQ(registry(u"Third Party Interface"_s), u"Pastel"_s);
    EXPECT_EQ(reloads, 0);
    // A transaction left open would swallow later writes on this connection.
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
}

} // namespace
} // namespace qb
