/*
 * Drives the Xero setup form without its window: it opens the state, changes the values as a user
 * would, accepts them, and then looks at the registry and the company database. AcceptXeroSetup
 * returns a refusal with a message or box name, or nothing when the setup was accepted. The
 * General settings decide which organisations are listed, and the chosen list index decides which
 * tenant is saved. Checks come before any writing, and a failure during writing must leave the
 * stored settings unchanged. The restart message has to be announced to the scripted prompts
 * before the call that shows it.
 */
#include "accounting/XeroSetupAccept.h"

#include "ledgerlink/xero/XeroStoreFixture.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SignIn.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QString kKey = u"Software\\Quellbay"_s;
const QString kRestart = u"The program has to be restarted before the changes will take effect."_s;

QString registry(const QString& name) { return GetRegistryValue(HKEY_CURRENT_USER, kKey, name).toString(); }
void setRegistry(const QString& name, const QString& value) { SetRegistryValue(HKEY_CURRENT_USER, kKey, name, value); }

// Gives the first field of the first row as text. A missing row gives a marker text, so it cannot
// be mistaken for a NULL, which reads as an empty string.
QString stored(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant v = rs->eof() ? Variant(u"<no row>"_s) : rs->field(0).value();
    const QString value = v.isNull() ? QString() : v.toString();
    rs->close();
    return value;
}

// A Xero store of our own with two organisations of one name for client "CID" and the company
// database's Xero settings naming it.
class XeroSetup : public ledgerlink::test::XeroStoreFixture {
protected:
    void SetUp() override
    {
        XeroStoreFixture::SetUp();
        ledgerlink::test::LinkWorkstationToXero(m_dir.path());
        // The settings under test live in this database, a new one for each test, while the
        // organisations come from the separate Xero store.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // Counting the calls replaces a real reload and lets the tests show that a refused or
        // failed accept does not reload.
        setReloadCompanyDatabase([this] { ++reloads; });
        // Every test starts as a Pastel workstation; those that need Xero overwrite this value
        // before opening the state.
        setRegistry(u"Third Party Interface"_s, u"Pastel"_s);
        addClientTenant(u"CID"_s, u"T-A"_s, u"Rentals"_s);
        addClientTenant(u"CID"_s, u"T-B"_s, u"Rentals"_s);
        // An organisation of another client id, which must not appear in the lists for CID.
        addClientTenant(u"OTHER"_s, u"T-X"_s, u"Other"_s);
    }
    void TearDown() override { CompanyConnection().reset(); }

    // Fills everything the General tab needs to list organisations, but leaves the tenant unset,
    // so that each test chooses its own.
    void typeGeneral(clsXeroSettings& s) const
    {
        s.Server = m_dir.path();
        s.UserId = u"sa"_s;
        s.Password = u"pw"_s;
        s.DatabaseName = u"XeroCache"_s;
        s.XeroAPIClientID = u"CID"_s;
    }
    // Puts a settings row in place as if an earlier setup had been accepted with this tenant.
    void storeSettings(const QString& tenant)
    {
        clsXeroSettings s;
        typeGeneral(s);
        s.XeroTenantID = tenant;
        s.Save();
    }

    XeroSetupState state;
    int reloads = 0;
};

TEST_F(XeroSetup, TheOrganisationsOfTheClientIdWithTheStoredOneSelected)
{
    clsXeroSettings s;
    typeGeneral(s);
    XeroOrganisationChoice c = LoadXeroOrganisations(s);
    ASSERT_EQ(c.organisations.size(), 2u);
    // Without a stored tenant the first organisation is selected.
    EXPECT_EQ(c.selected, 0);
    s.XeroTenantID = u"  t-b "_s;  // case and blanks do not count
    EXPECT_EQ(LoadXeroOrganisations(s).selected, 1);
    s.XeroTenantID = u"T-GONE"_s;
    // A stored tenant that is no longer listed also falls back to the first entry.
    EXPECT_EQ(LoadXeroOrganisations(s).selected, 0);

    // An unknown client id, an empty field or a cache that is not there: no list, no message.
    s.XeroAPIClientID = u"NOBODY"_s;
    EXPECT_TRUE(LoadXeroOrganisations(s).organisations.empty());
    s.XeroAPIClientID = u"CID"_s;
    s.UserId.clear();
    EXPECT_TRUE(LoadXeroOrganisations(s).organisations.empty());
    s.UserId = u"sa"_s;
    s.DatabaseName = u"Missing"_s;
    EXPECT_TRUE(LoadXeroOrganisations(s).organisations.empty());
    // An empty list has no first entry to fall back to, so the selection is -1 and not 0.
    EXPECT_EQ(LoadXeroOrganisations(s).selected, -1);
}

TEST_F(XeroSetup, UntickedOnAPastelWorkstationSetsNoInterfaceAndWritesNothing)
{
    state.Open();
    EXPECT_FALSE(state.interfaceWasEnabled);
    EXPECT_FALSE(state.values.interfaceEnabled);
    test::prompts().expectMsgBox(kRestart);
    // No refusal means the accept went through: the workstation leaves Pastel, yet no settings row
    // is created.
    EXPECT_FALSE(AcceptXeroSetup(state.values, state));
    EXPECT_EQ(registry(u"Third Party Interface"_s), u"Kestra"_s);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM XeroSettings"_s), u"0"_s);
}

TEST_F(XeroSetup, TickedElsewhereSavesTheSelectedOrganisationOnlyAndSwitchesToXero)
{
    state.Open();
    state.values.interfaceEnabled = true;
    // The General tab is incomplete until an organisation can be listed.
    auto refusal = AcceptXeroSetup(state.values, state);
    // The settings are still empty, so there is no organisation to choose and the accept is
    // refused.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, XeroGeneralMessage());
    EXPECT_TRUE(state.saveFailed);

    // A client id the store does not know lists nothing, which the General check reports.
    typeGeneral(state.settings);
    state.settings.XeroAPIClientID = u"NOBODY"_s;
    // The list is not refreshed by changing the settings; it has to be reloaded after each change
    // of client id.
    state.ReloadOrganisations();
    EXPECT_TRUE(state.organisations.empty());
    EXPECT_EQ(state.values.organisationIndex, -1);
    refusal = AcceptXeroSetup(state.values, state);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, XeroGeneralMessage());

    state.settings.XeroAPIClientID = u"CID"_s;
    state.ReloadOrganisations();
    // The second of two organisations of one name is the one saved.
    state.values.organisationIndex = 1;
    // The other tabs are neither checked nor written: their boxes are empty.
    test::prompts().expectMsgBox(kRestart);
    EXPECT_FALSE(AcceptXeroSetup(state.values, state));
    EXPECT_EQ(registry(u"Third Party Interface"_s), u"Xero"_s);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM XeroSettings"_s), u"1"_s);
    // Both organisations are called Rentals, so only the tenant id shows that index 1 and not
    // index 0 was saved.
    EXPECT_EQ(stored(u"SELECT XeroTenantID FROM XeroSettings"_s), u"T-B"_s);
    EXPECT_EQ(stored(u"SELECT XeroTenantName FROM XeroSettings"_s), u"Rentals"_s);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM DepositParameterXero WHERE ControlAcc <> ''"_s), u"0"_s);

    XeroSetupState reopened;
    reopened.Open();
    // A new state finds the stored tenant T-B in the list again and selects its place.
    EXPECT_EQ(reopened.values.organisationIndex, 1);
    EXPECT_EQ(reopened.settings.Password, u"pw"_s);
}

TEST_F(XeroSetup, OnXeroEveryTabIsCheckedFirstAndARefusalWritesNothing)
{
    storeSettings(u"T-A"_s);
    // The registry value must be set before Open, which reads from it whether the interface was
    // enabled; that in turn brings the other tabs into the checks.
    setRegistry(u"Third Party Interface"_s, u"Xero"_s);
    state.Open();
    ASSERT_TRUE(state.interfaceWasEnabled);
    ASSERT_EQ(state.values.organisationIndex, 0);
    // The changes go into a copy, so the opened state keeps its own values throughout the
    // refusals.
    XeroSetupValues v = state.values;
    v.depControlAcc = u"800"_s;
    v.depBankAccount = u"090"_s;
    v.depRefundAcc = u"810"_s;
    v.depForfeitPerc = u"25"_s;
    v.posCashCust = u"CASH"_s;
    v.recBankAccount = u"091"_s;
    v.custInvDateIndex = 2;
    v.orderNumIndex = 1;
    // The stored tenant is T-A at index 0, so choosing T-B makes any write by a refused accept
    // visible.
    v.organisationIndex = 1;

    // Each case names one box by a member pointer, the bad value for it and the control the
    // refusal must point to.
    const struct {
        const char* what;
        QString XeroSetupValues::*box;
        const char* value;
        const char* refused;
    } cases[] = {
        {"control", &XeroSetupValues::depControlAcc, "", "txtDepControlAcc"},
        {"bank", &XeroSetupValues::depBankAccount, "", "txtDepBankAccount"},
        {"refund", &XeroSetupValues::depRefundAcc, "", "txtDepRefundAcc"},
        {"percentage", &XeroSetupValues::depForfeitPerc, "abc", "txtDepForfeitPerc"},
        {"cash sales", &XeroSetupValues::posCashCust, "", "txtPOSCashCust"},
        {"receipts", &XeroSetupValues::recBankAccount, "", "txtRecBankAccount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        XeroSetupValues spoilt = v;
        // Only this box is spoilt in an otherwise valid copy, so the refusal must name exactly
        // this one. The percentage fails as text that is no number, the others by being empty.
        spoilt.*c.box = QString::fromLatin1(c.value);
        const auto refusal = AcceptXeroSetup(spoilt, state);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->box, QString::fromLatin1(c.refused));
    }
    // Nothing was written by the refusals, not even the General tab's settings.
    EXPECT_EQ(stored(u"SELECT XeroTenantID FROM XeroSettings"_s), u"T-A"_s);
    EXPECT_EQ(reloads, 0);

    test::prompts().expectMsgBox(kRestart);
    // The restart message is shown here too, although the workstation was already on Xero. The
    // existing settings row is updated, so the count stays at 1.
    EXPECT_FALSE(AcceptXeroSetup(v, state));
    EXPECT_EQ(registry(u"Third Party Interface"_s), u"Xero"_s);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM XeroSettings"_s), u"1"_s);
    EXPECT_EQ(stored(u"SELECT XeroTenantID FROM XeroSettings"_s), u"T-B"_s);

    // A new parameter object keeps values held by the old one from standing in for what was
    // stored.
    Parameters() = std::make_shared<clsParameters>();
    XeroSetupState reopened;
    reopened.Open();
    EXPECT_EQ(reopened.values.depControlAcc, u"800"_s);
    EXPECT_EQ(reopened.values.depBankAccount, u"090"_s);
    EXPECT_EQ(reopened.values.depRefundAcc, u"810"_s);
    EXPECT_EQ(reopened.values.depForfeitPerc, u"25"_s);
    EXPECT_EQ(reopened.values.posCashCust, u"CASH"_s);
    EXPECT_EQ(reopened.values.recBankAccount, u"091"_s);
    EXPECT_EQ(reopened.values.custInvDateIndex, 2);
    EXPECT_EQ(reopened.values.orderNumIndex, 1);
    EXPECT_EQ(reopened.values.organisationIndex, 1);
}

TEST_F(XeroSetup, AFailureWhileWritingLeavesTheSettingsAsTheyWere)
{
    storeSettings(u"T-A"_s);
    setRegistry(u"Third Party Interface"_s, u"Xero"_s);
    state.Open();
    XeroSetupValues v = state.values;
    // The required boxes are filled so that the checks pass and the accept gets as far as writing.
    v.depControlAcc = v.depBankAccount = v.depRefundAcc = v.posCashCust = v.recBankAccount = u"X"_s;
    v.organisationIndex = 1;
    // The trigger makes the database refuse the update of POSParameter, which causes a failure in
    // the middle of the writing rather than in the checks.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE UPDATE ON POSParameter "_s
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    EXPECT_THROW(AcceptXeroSetup(v, state), Error);
    // The tenant stays T-A and no deposit account X remains, so the tabs are stored together or
    // not at all.
    EXPECT_EQ(stored(u"SELECT XeroTenantID FROM XeroSettings"_s), u"T-A"_s);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM DepositParameterXero WHERE ControlAcc = 'X'"_s), u"0"_s);
    EXPECT_EQ(reloads, 0);
    // The failed accept must also end its transaction, or later writes on this connection would
    // still be inside it.
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
}

} // namespace
} // namespace qb
