/*
 * Runs the Xero start from the company's settings to rows read from the store and a task written
 * to it. SetUp() fills the store, writes the XeroSettings row that points to it and turns the
 * interface switches on; ConnectXeroCache() then either leaves a usable ActiveXeroInfo() or
 * switches the link off. The look-ups, the query object and the cash-up writer work from the
 * credentials in that object, so the start has to come before them.
 */
#include "XeroStoreFixture.h"

#include "core/AccountingLink/XeroCacheQuery.h"
#include "core/AccountingStart.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/ComponentClasses.h"
#include "platform/db/Connection.h"
#include "support/BuiltFiles.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {

// Signed in on a workstation linked to the web ledger, with the library in the program's folder:
// the Xero start connects to the store of our own through the library, finds the organisation,
// and the pick lists, the query object and the tax-rate look-up read the tenant's rows.
class XeroAccountingStart : public XeroStoreFixture {
protected:
    void SetUp() override
    {
        XeroStoreFixture::SetUp();
        // The library must be in place and loaded before the tests ask it for objects.
        ASSERT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
        ASSERT_TRUE(LoadLedgerlink());

        addTenant(u"T-1"_s, u"Harbour Hire"_s, true);
        // Four items of which two may be listed: OLD is marked deleted with -1, the stored form of
        // true, and OTHER belongs to another tenant.
        for (const char* row : {"('T-1', 'TENT', 'Marquee tent', 0)", "('T-1', 'CHAIR', 'Folding chair', 0)",
                                "('T-1', 'OLD', 'Retired', -1)", "('T-2', 'OTHER', 'Other tenant', 0)"})
            m_store->execute(u"INSERT INTO InventoryItems (TenantID, Code, Name, Deleted) VALUES "_s +
                             QString::fromLatin1(row));
        m_store->execute(u"INSERT INTO Accounts (TenantID, Code, Name, AccountType, AccountTypeText, Deleted) "
                         "VALUES ('T-1', '200', 'Sales', 4, 'Revenue', 0)"_s);
        m_store->execute(u"INSERT INTO Contacts (TenantID, ContactCode, ContactName, Deleted) "
                         "VALUES ('T-1', 'CUST1', 'Jo Bloggs', 0)"_s);
        m_store->execute(u"INSERT INTO TaxRates (TenantID, taxCode, Name, EffectiveRate, Deleted, IsComponent, "
                         "CanApplyToRevenue, CanApplyToExpenses) VALUES ('T-1', 'OUTPUT', 'Standard', 15, 0, 0, -1, 0)"_s);

        CompanyConnection() =
            db::openFileDatabase(qb::test::freshCompanyDatabase(), qb::test::companyDatabasePassword());
        // The server name is the folder that holds the store, known only at run time, so it
        // replaces the statement's single question mark as a quoted text.
        ExecuteCompanySql(u"INSERT INTO XeroSettings (ServerName, ServerUser, ServerPass, DatabaseName, "
                          "XeroAPIClientID, XeroTenantID, XeroTenantName) VALUES (?, 'sa', 'pw', 'XeroCache', "
                          "'client', 'T-1', 'Harbour Hire')"_s
                              .replace(u"?"_s, u"'"_s + m_dir.path() + u"'"_s));
        // Switched on before the start, since ConnectXeroCache() turns XeroInterface() off when it
        // fails; a value still true afterwards shows that it connected.
        TPInterfaceType() = 1;
        UsePastelInterface() = true;
        XeroInterface() = true;
    }
};

TEST_F(XeroAccountingStart, ConnectsFindsTheOrganisationAndListsItsRows)
{
    ConnectXeroCache();
    ASSERT_TRUE(XeroInterface());
    ASSERT_TRUE(ActiveXeroInfo());
    // One shared settings object serves the look-ups and the query below.
    const XeroCacheSettingsPtr settings = ActiveXeroInfo()->XeroDBCredentialsInstance;

    const auto items = NewXeroInventoryLookup();
    items->Connect(settings);
    const auto listed = items->ListItems(u"T-1"_s);
    // CHAIR comes first although TENT was inserted before it, so the list is sorted and not in
    // insert order.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].Code, u"CHAIR"_s);
    EXPECT_EQ(listed[1].Name, u"Marquee tent"_s);

    const auto accounts = NewXeroAccountLookup();
    accounts->Connect(settings);
    const auto accountList = accounts->ListAccounts(u"T-1"_s);
    ASSERT_EQ(accountList.size(), 1u);
    EXPECT_EQ(accountList[0].TypeText, u"Revenue"_s);

    const auto query = NewXeroCacheQuery();
    query->SetCredentials(settings);
    // Unlike the pick lists, the query gets no tenant argument, so the statement has to name the
    // tenant itself.
    const db::RecordsetPtr rs = query->Query(u"SELECT ContactCode, ContactName FROM Contacts WHERE TenantID = 'T-1'"_s);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(u"ContactName"_s).toString(), u"Jo Bloggs"_s);
    rs->close();

    // The item window's tax-rate check makes the look-up through the entry.
    std::unique_ptr<ComponentObject> lookup(static_cast<ComponentObject*>(
        CreateLedgerlinkObject(XeroTaxRateLookupClassId, ComponentObjectInterfaceId)));
    // The entry hands out a raw pointer, which the unique_ptr owns from here on.
    ASSERT_TRUE(lookup);
    // The settings travel through the Variant as a shared pointer to void. That keeps them alive
    // but drops their type, so both sides must agree on what it points to.
    lookup->Invoke(xero_tax_dispid::SetCredentials, {Variant(std::static_pointer_cast<void>(settings))});
    const Variant found = lookup->Invoke(xero_tax_dispid::Lookup, {Variant(u"T-1"_s), Variant(std::int16_t(1))});
    // The cast back is unchecked as well: the object has to be an XeroTaxRate. A null result would
    // mean that no rate was found.
    const auto rate = std::static_pointer_cast<XeroTaxRate>(found.toObject());
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->displayText1, u"OUTPUT"_s);
    // The two flags come from CanApplyToRevenue, -1, and CanApplyToExpenses, 0.
    EXPECT_TRUE(rate->usableOnSales);
    EXPECT_FALSE(rate->usableOnPurchases);
    // Asked with 2 instead of 1 the look-up finds nothing and answers with an empty Variant, not
    // an error.
    EXPECT_TRUE(lookup->Invoke(xero_tax_dispid::Lookup, {Variant(u"T-1"_s), Variant(std::int16_t(2))}).isEmpty());

    // A cash-up through the library's writer leaves its task waiting in the store.
    const auto cashup = CreateLedgerlinkObject<XeroCashupHelper>();
    ASSERT_TRUE(cashup);
    // The writer reaches the store through this information and raises an error without it.
    cashup->SetXeroInfo(ActiveXeroInfo());
    XeroCashupTransactionModel m;
    m.DebitAccountCode = u"800"_s;
    m.DebitAmount = 10;
    m.CreditAccountCode = u"200"_s;
    m.CreditAmount = 10;
    m.TransactionLineDescription = u"Cash sales"_s;
    m.TransactionType = EnumXeroCashupTransactionType_DepositPaid;
    // An empty text means that the transaction was accepted; a refusal would return its message.
    EXPECT_EQ(cashup->ImportTransaction(m, EnumXeroTaskKestraSourceOperationType_KestraCashup), QString());
    EXPECT_EQ(count(u"XeroTasks"_s), 1);
}

TEST_F(XeroAccountingStart, AStoreThatIsNotThereSwitchesTheLinkOff)
{
    // The settings row is changed before the start reads it; the store itself stays as it was.
    ExecuteCompanySql(u"UPDATE XeroSettings SET DatabaseName = 'Missing'"_s);
    // Both messages are scripted before the call because ConnectXeroCache() shows them while it
    // runs: first the reason, then the notice that the interfaces are disabled.
    qb::test::prompts()
        .expectMsgBox(u"A connection could not be made to the Xero Cache Database (Error: The Xero Cache Database "
                      "'Missing' does not exist. Please ensure that the Xero Cache Database settings are correct and "
                      "try again.)"_s)
        ;
    qb::test::prompts().expectMsgBox(u"All Third Party Interfaces will now be disabled.\r\nPlease ensure that the "
                                     "Xero Interface settings are correct and try again."_s);
    ConnectXeroCache();
    EXPECT_FALSE(XeroInterface());
}

} // namespace qb::ledgerlink::test
