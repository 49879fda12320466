/*
 * Tests how stored setup values become the texts, options and flags of the setup window. Small
 * conversions come first, then LoadPastelSetup, which makes the values, and LoadPOSTab and
 * LoadDepositTab, which fill further parts of the same object. The fixture puts ledger, inventory
 * and entry type tables into the company database, so that codes can be matched with descriptions.
 * The last two tests work as a pair: one starts two copies of the other as separate processes on
 * one database file, to see that they create a single deposit row between them.
 */
#include "accounting/PastelSetupValues.h"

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
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The fraction is rounded, so "7.6" gives 8, and the accepted range runs from 0 to 32767. Outside
// it EntryTypeNumber gives no value, which EntryTypeOrZero turns into 0.
TEST(PastelSetupForms, EntryTypeTextsOutsideTheirRangeCountAsNotNumeric)
{
    const struct {
        const char* text;
        std::optional<std::int16_t> number;
    } cases[] = {
        {"7", 7},          {"07", 7},           {"7.6", 8},           {"0", 0},     {"32767", 32767},
        {"32768", {}},     {"-1", {}},          {"99999999999", {}},  {"abc", {}},  {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EntryTypeNumber(QString::fromUtf8(c.text)), c.number);
        EXPECT_EQ(EntryTypeOrZero(QString::fromUtf8(c.text)), c.number.value_or(0));
    }
    EXPECT_EQ(EntryTypeForm(7), u"7"_s);
    // A stored 0 means no entry type, so the box is left empty.
    EXPECT_EQ(EntryTypeForm(0), QString());
    EXPECT_EQ(AccountForm(u"1000000"_s), u"1000/000"_s);
    // Digits are padded on the left to seven before the slash goes in after the fourth: 8400
    // becomes 0008400 and then 0008/400. A code that is not a number, such as BANK, stays as it
    // is.
    EXPECT_EQ(AccountForm(u"8400"_s), u"0008/400"_s);
    EXPECT_EQ(AccountForm(u"BANK"_s), u"BANK"_s);
    EXPECT_EQ(AccountWithoutSlash(u"1000/000"_s), u"1000000"_s);
    EXPECT_EQ(FolderBoxText(QString()), u"NONE"_s);
}

TEST(PastelSetupForms, TheTaxCodeListSelectsTheFirstItemForNoPositiveCode)
{
    const QStringList items{u"0 - Tax Type 0 (0%)"_s, u"1 - Standard (15%)"_s, u"3 - Zero (0%)"_s};
    EXPECT_EQ(TaxCodeSelection(items, u"0"_s), 0);
    EXPECT_EQ(TaxCodeSelection(items, QString()), 0);
    EXPECT_EQ(TaxCodeSelection(items, u"x"_s), 0);
    // The code is matched with the number at the start of an item, not with its position: code 3
    // is found at index 2.
    EXPECT_EQ(TaxCodeSelection(items, u"3"_s), 2);
    EXPECT_EQ(TaxCodeSelection(items, u"7"_s), -1);  // a code above 0 that no item has
}

// A Pastel Partner 7 workstation whose files cannot be read: the company database's tables of
// the package's names stand in for the package.
class PastelSetupData : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"CREATE TABLE LedgerMaster (Number TEXT(20), Description TEXT(40))"_s);
        ExecuteCompanySql(u"CREATE TABLE Inventory (Code TEXT(20), Description TEXT(40))"_s);
        // Each column holds the description of the entry type whose two-digit number begins its
        // name, so type 7 reads [07EntryTypeDesc]. The brackets are needed because the names begin
        // with a digit.
        ExecuteCompanySql(u"CREATE TABLE LedgerParameters ([07EntryTypeDesc] TEXT(40), [05EntryTypeDesc] TEXT(40))"_s);
        // The ampersand is there to show which tabs double it for display and which leave it
        // single.
        ExecuteCompanySql(u"INSERT INTO LedgerParameters VALUES ('Cash & Co', 'Receipts')"_s);
        ExecuteCompanySql(u"INSERT INTO LedgerMaster VALUES ('1000000', 'Bank')"_s);
        ExecuteCompanySql(u"INSERT INTO LedgerMaster VALUES ('8400000', 'Sales')"_s);
        ExecuteCompanySql(u"INSERT INTO Inventory VALUES ('FORF', 'Forfeit')"_s);
        // CostCodes already exists in the fresh company database, unlike the three tables created
        // above.
        ExecuteCompanySql(u"INSERT INTO CostCodes (Code, Description) VALUES ('J1', 'Site works')"_s);
        TPInterfaceType() = 1;
        UsePastelInterface() = true;
        PastelCompanyVersion() = 7;
        PastelPath() = u"/pastel/Trust"_s;
        PastelFields() = std::make_unique<clsPastelFields>();
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        posting.setForceTPInterface(true);
        posting.setTPInterfaceToForce(0);
        posting.Load();
    }

    // Saves the settings that live outside the posting parameters. A true suppDocType shows as
    // purchase order and a false one as supplier invoice. The agent code is stored as true so that
    // a box shown clear cannot be mistaken for the stored value.
    void storeParameters(bool suppDocType, std::int16_t costCodeStatus)
    {
        Parameters()->setSuppDocType(suppDocType);
        Parameters()->setPasTaxCode(u"0"_s);
        Parameters()->Save();
        POSParameter()->setCostCodeStatus(costCodeStatus);
        POSParameter()->setAgentCode(true);
        POSParameter()->SaveProps();
    }

    clsPastelParameter posting;
};

TEST_F(PastelSetupData, StoredValuesShowInTheirBoxForms)
{
    posting.setInventoryAdjustAcc(u"1000000"_s);
    posting.setRefundableChargesAcc(u"7777/777"_s);  // the package has no such account
    posting.setETSplitIncome(7);
    posting.setETCommissionTransfer(7);
    posting.setETRefundableCharges(7);
    // Entry type 0 must come out as an empty box, with neither a code nor a description.
    posting.setETSupplierPayments(0);
    posting.setTaxOnCommission(1);
    posting.setIncomeReceivedInAdvanceAcc(u"8400/000"_s);
    posting.setCashOnHandAcc(u"1000000"_s);
    // LedgerMaster has no such account, so this box too has to come out empty.
    posting.setDiscountAcc(u"9999999"_s);
    posting.setETAccPayments(7);
    posting.setPOSCostCode(u"J1"_s);
    posting.setMultiStore(false);
    posting.setMultiStoreCode(QString());
    posting.Save();
    storeParameters(true, 3);
    SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"PastelPathBusinessCompany"_s, QString());

    // Reads back what was saved above; the POS and Deposits boxes are filled by their own loads
    // further down.
    PastelSetupValues v = LoadPastelSetup(SetupWindowKind::Pastel, posting, true, SetupFullLoad(true));
    EXPECT_TRUE(v.interfaceYes);
    EXPECT_EQ(v.pastelPath[0], u"0"_s);     // a missing value reads "0"
    EXPECT_EQ(v.pastelPath[1], u"NONE"_s);  // an empty one is the placeholder
    ASSERT_EQ(v.supplierDateMethods.size(), 3);
    EXPECT_EQ(v.supplierDateMethods[0], u"Update Date"_s);
    EXPECT_TRUE(v.supplierDateMethods[1].endsWith(u" Start Date"_s));
    // The code was stored without a slash and is shown with one, beside the description found in
    // LedgerMaster.
    EXPECT_EQ(v.inventoryAdjustAcc, (CodeBox{u"1000/000"_s, u"Bank"_s}));
    // An account that is not found clears the code as well as the description.
    EXPECT_EQ(v.refundableChargesAcc, CodeBox{});
    EXPECT_EQ(v.incomeReceivedInAdvance, (CodeBox{u"8400/000"_s, u"Sales"_s}));
    // "&" doubled on the Customer, Maintenance and Charges tabs ...
    EXPECT_EQ(v.etSplitIncome, (CodeBox{u"7"_s, u"Cash && Co"_s}));
    EXPECT_EQ(v.etCommissionTransfer, (CodeBox{u"7"_s, u"Cash && Co"_s}));
    EXPECT_EQ(v.etRefundableCharges, (CodeBox{u"7"_s, u"Cash && Co"_s}));
    EXPECT_EQ(v.etSupplierPayments, CodeBox{});
    EXPECT_TRUE(v.docTypePurchaseOrder);
    EXPECT_FALSE(v.docTypeSupplierInvoice);
    // The stored 1 is used as an index, so only the middle option is set.
    EXPECT_EQ(v.taxOnCommission, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(v.taxCodeIndex, 0);
    EXPECT_EQ(v.costCodeOption, -1);  // status 3 selects no option
    EXPECT_FALSE(v.salesRepCode);     // shown clear whatever is stored

    // ... and single on the POS and Deposits tabs, where it marks the access key.
    LoadPOSTab(v, SetupWindowKind::Pastel, posting);
    EXPECT_EQ(v.etAccountPayments, (CodeBox{u"7"_s, u"Cash & Co"_s}));
    EXPECT_EQ(v.cashOnHand, (CodeBox{u"1000/000"_s, u"Bank"_s}));
    EXPECT_EQ(v.discountAcc, CodeBox{});
    EXPECT_EQ(v.ccPOS, (CodeBox{u"J1"_s, u"Site works"_s}));
    EXPECT_FALSE(v.multiStore);
    EXPECT_EQ(v.multiStoreCode.text, QString());  // the stored empty code replaces "001"
    EXPECT_FALSE(v.useDefaultMultiStoreShown);

    ExecuteCompanySql(u"DELETE FROM DepositParameter"_s);
    // The due account 5555555 is not in LedgerMaster and the refund type is 0, so both boxes must
    // come out empty while the others find their descriptions.
    ExecuteCompanySql(u"INSERT INTO DepositParameter (ControlAcc, DueAcc, ETRaised, ETRefund, ForfeitItem, "_s
                      u"DepositDefaultPerc) VALUES ('1000000', '5555555', 7, 0, 'FORF', 12)"_s);
    LoadDepositTab(v, SetupWindowKind::Pastel);
    EXPECT_EQ(v.depControl, (CodeBox{u"1000/000"_s, u"Bank"_s}));
    EXPECT_EQ(v.depDue, CodeBox{});
    EXPECT_EQ(v.etDepReceived, (CodeBox{u"7"_s, u"Cash & Co"_s}));
    EXPECT_EQ(v.etDepRefund, CodeBox{});
    EXPECT_EQ(v.forfeitItem, (CodeBox{u"FORF"_s, u"Forfeit"_s}));
    // The row holds 12, yet the Pastel window starts this box at 0.
    EXPECT_EQ(v.depForfeitPerc, u"0"_s);
    // The Kestra window shows the stored percentage.
    LoadDepositTab(v, SetupWindowKind::Kestra);
    EXPECT_EQ(v.depForfeitPerc, u"12"_s);
}

TEST_F(PastelSetupData, WithoutALinkedPackageOnlyTheChoiceAndFoldersShow)
{
    posting.setETSplitIncome(7);
    posting.Save();
    storeParameters(false, 1);
    // With no package linked the load leaves the remaining boxes at their defaults, although an
    // entry type of 7 and a cost code status of 1 are stored.
    TPInterfaceType() = 0;
    const PastelSetupValues v = LoadPastelSetup(SetupWindowKind::Pastel, posting, true, SetupFullLoad(true));
    EXPECT_TRUE(v.interfaceYes);
    EXPECT_EQ(v.etSplitIncome, CodeBox{});
    EXPECT_EQ(v.costCodeOption, -1);

    // Nothing else has changed since the first load, so the values that now appear depend on the
    // link alone.
    TPInterfaceType() = 1;
    const PastelSetupValues loaded = LoadPastelSetup(SetupWindowKind::Pastel, posting, true, SetupFullLoad(true));
    EXPECT_TRUE(loaded.docTypeSupplierInvoice);
    EXPECT_EQ(loaded.costCodeOption, 1);
}

TEST_F(PastelSetupData, TheStoreOptionsPutBackTheDefaultStoreOrEmptyIt)
{
    PastelSetupValues v;
    v.multiStoreCode = {u"002"_s, u"Second"_s};
    // The click functions read the options from the values, so each flag is set before its call,
    // as the click itself would have done.
    v.multiStore = false;
    MultiStoreClicked(v);
    // Turning the stores off replaces 002 with the default store 001 and hides the box.
    EXPECT_EQ(v.multiStoreCode.text, u"001"_s);
    EXPECT_FALSE(v.storeCodeShown);
    v.multiStore = true;
    MultiStoreClicked(v);
    v.useDefaultMultiStore = true;
    UseDefaultMultiStoreClicked(v);
    // Choosing the default store while several stores are in use empties the code but leaves the
    // box in view.
    EXPECT_EQ(v.multiStoreCode, CodeBox{});
    EXPECT_TRUE(v.storeCodeShown);
}

TEST_F(PastelSetupData, ChangeDescriptionsOfTheTypedBoxes)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('LL1', 'Rates & taxes')"_s);
    EXPECT_EQ(LandlordChargeDescription(u"LL1"_s), u"Rates && taxes"_s);
    // The percent sign is taken literally: as a wildcard it would have matched LL1.
    EXPECT_EQ(LandlordChargeDescription(u"LL%"_s), u"No description found"_s);
    EXPECT_EQ(OwnedPropertyEntryTypeDescription(u"seven"_s), u"Invalid Entry Type"_s);
    // A number above 32767 is refused just like a text that is no number.
    EXPECT_EQ(OwnedPropertyEntryTypeDescription(u"40000"_s), u"Invalid Entry Type"_s);
    EXPECT_EQ(OwnedPropertyEntryTypeDescription(u"5"_s), u"Receipts"_s);
    EXPECT_EQ(AccountDescription(u"1000/000"_s, false), u"Bank"_s);
    // An empty account gives an empty description and not a message that nothing was found.
    EXPECT_EQ(AccountDescription(QString(), false), QString());
}

// A helper of the two-workstation test: shows the Deposits tab for the first time.
TEST(PastelSetupDepositHelper, ShowsTheDepositsTab)
{
    // In an ordinary run there is no helper index, so the test skips itself and leaves the work to
    // the parent test.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation test";
    // This process has no fixture, so the parent passes the file, the password and the meeting
    // folder through the environment.
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    // Both helpers wait here for each other, so that their attempts to make the row fall as close
    // together as possible.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 2));
    // The parent counts lines that read exactly "inserted 1", so this wording must change in both
    // places or in neither.
    std::cout << "inserted " << EnsureDepositParameterRow() << std::endl;
}

TEST(PastelSetupDepositRow, TwoWorkstationsShowingTheTabAtOnceMakeOneRow)
{
    const QString path = test::freshCompanyDatabase();
    CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    // Without this a row might already be there, and neither helper would have anything to insert.
    ExecuteCompanySql(u"DELETE FROM DepositParameter"_s);
    // The parent lets go of its connection before the helpers open the file, so that only they
    // compete for it.
    CompanyConnection().reset();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, path);
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    test::HelperProcesses workstations(2, u"PastelSetupDepositHelper.*"_s, env);
    int inserted = 0;
    // Each entry holds the output lines of one helper; a helper that found the row already made
    // adds nothing to the count.
    for (const QStringList& lines : workstations.finish())
        inserted += static_cast<int>(lines.count(u"inserted 1"_s));
    EXPECT_EQ(inserted, 1);

    CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM DepositParameter"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Counts the rows themselves, since the helpers' reports alone would not reveal a second row.
    EXPECT_EQ(rs->value(u"N"_s).toInt32(), 1);
}

} // namespace
} // namespace qb
