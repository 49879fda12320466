/*
 * Runs clsCustomerPastel against an in-memory accounting package and a fresh company database. The
 * fixture installs a factory whose customers all work on one shared CustomerPackage, so a test can
 * seed a record, drive the class and then see what reached the package. The company's own rows go
 * in and come out by plain SQL. The choice of link, the settings and the connection are
 * process-wide, so SetUp lays the base, a test switches on what it needs and TearDown clears it
 * again. Derived fixtures add helpers for renumbering and an Evolution company for the blocked
 * flag.
 */
#include "accounting/clsCustomerPastel.h"

#include "ledgerlink/evolution/LibraryEvoCompany.h"

#include "core/AccountingLink.h"
#include "core/AccountingLink/CustSuppParam.h"
#include "core/AccountingLink/XeroCacheQuery.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelParameter.h"
#include "core/clsXeroSettings.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The package's customers, keyed in capitals as the package finds codes without regard to case.
struct CustomerPackage {
    // The defaults matter: they are what a fake customer shows after NewCustomer and after loading
    // a code that the package does not have.
    struct Record {
        QString Number, Description, Telephone, Fax, Contact, CellPhone, Email, TaxRefNo;
        std::array<QString, 5> Address, DeliveryAddress, UserField;
        std::int16_t Category = 0;
        std::int32_t CustomerCategory = 0, CategoryEvo = 0, CurrencyCode = 0, CreditLimit = 0;
        // Starts as true, so a record saved with false proves that the class wrote the flag and
        // did not just leave it alone.
        bool Blocked = true;
        // Starts as true as well: a save that leaves the setting alone keeps true, and one that
        // asks for balance-forward has to turn it off.
        bool OpenItem = true;
        // Tells a currency that was written as 0 from one that was never written, which
        // CurrencyCode alone cannot show.
        bool currencySet = false;
    };
    // The key is in capitals but Number inside the record keeps its own letter case. A lookup of
    // "ACME" therefore returns the record numbered "Acme", and the Xero existence test rests on
    // that difference.
    std::map<QString, Record> customers;
    // Logs path, Xero, load, new and save calls in their order. Property reads and writes are not
    // logged, so an empty list means that no customer was loaded, created or saved.
    QStringList calls;
    // A Xero contact refuses a currency of its own.
    bool refuseCurrency = false;
};

// Works on a private copy: LoadFromID and NewCustomer replace m_r, the setters change m_r, and
// Save alone puts it into the shared map. An edit without a save never shows in the package. The
// package is held by reference, so it has to outlive the fake.
class FakeCustomer : public ledgerlink::Customer {
public:
    explicit FakeCustomer(CustomerPackage& p) : m_p(p) {}

    void SetDataPath(const QString& path) override { m_p.calls << u"SetDataPath "_s + path; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override { m_p.calls << u"SetXeroInfo"_s; }
    void LoadFromID(const QString& code) override
    {
        // An unknown code is no error here. It leaves a blank record with an empty Number and with
        // Blocked true, so callers have to tell "not found" from the number that comes back.
        m_p.calls << u"LoadFromID "_s + code;
        const auto found = m_p.customers.find(code.toUpper());
        m_r = found == m_p.customers.end() ? CustomerPackage::Record() : found->second;
    }
    void NewCustomer() override
    {
        m_p.calls << u"NewCustomer"_s;
        m_r = CustomerPackage::Record();
    }
    void Save() override
    {
        m_p.calls << u"Save"_s;
        // Stores under the record's own Number in capitals, so a second save of the same code in
        // other letter case replaces the first record.
        m_p.customers[m_r.Number.toUpper()] = m_r;
    }
    QString Number() const override { return m_r.Number; }
    void setNumber(const QString& v) override { m_r.Number = v; }
    QString Description() const override { return m_r.Description; }
    void setDescription(const QString& v) override { m_r.Description = v; }
    QString Address(std::int16_t i) const override { return m_r.Address.at(static_cast<std::size_t>(i - 1)); }
    void setAddress(std::int16_t i, const QString& v) override { m_r.Address.at(static_cast<std::size_t>(i - 1)) = v; }
    QString DeliveryAddress(std::int16_t i) const override
    {
        return m_r.DeliveryAddress.at(static_cast<std::size_t>(i - 1));
    }
    void setDeliveryAddress(std::int16_t i, const QString& v) override
    {
        m_r.DeliveryAddress.at(static_cast<std::size_t>(i - 1)) = v;
    }
    QString UserField(std::int16_t i) const override { return m_r.UserField.at(static_cast<std::size_t>(i - 1)); }
    void setUserField(std::int16_t i, const QString& v) override
    {
        m_r.UserField.at(static_cast<std::size_t>(i - 1)) = v;
    }
    QString Telephone() const override { return m_r.Telephone; }
    void setTelephone(const QString& v) override { m_r.Telephone = v; }
    QString Fax() const override { return m_r.Fax; }
    void setFax(const QString& v) override { m_r.Fax = v; }
    QString Contact() const override { return m_r.Contact; }
    void setContact(const QString& v) override { m_r.Contact = v; }
    QString CellPhone() const override { return m_r.CellPhone; }
    void setCellPhone(const QString& v) override { m_r.CellPhone = v; }
    QString Email() const override { return m_r.Email; }
    void setEmail(const QString& v) override { m_r.Email = v; }
    QString TaxRefNo() const override { return m_r.TaxRefNo; }
    void setTaxRefNo(const QString& v) override { m_r.TaxRefNo = v; }
    std::int16_t Category() const override { return m_r.Category; }
    std::int32_t CustomerCategory() const override { return m_r.CustomerCategory; }
    void setCustomerCategory(std::int32_t v) override { m_r.CustomerCategory = v; }
    std::int32_t CategoryEvo() const override { return m_r.CategoryEvo; }
    void setCategoryEvo(std::int32_t v) override { m_r.CategoryEvo = v; }
    std::int32_t CurrencyCode() const override { return m_r.CurrencyCode; }
    void setCurrencyCode(std::int32_t v) override
    {
        // Throws before the record changes, so a save that tries to set a currency on a Xero
        // contact ends in error 438 with currencySet still false.
        if (m_p.refuseCurrency)
            throw Error(438, u"Object doesn't support this property or method"_s, u"Ledgerlink"_s);
        m_r.CurrencyCode = v;
        m_r.currencySet = true;
    }
    std::int32_t CreditLimit() const override { return m_r.CreditLimit; }
    void setCreditLimit(std::int32_t v) override { m_r.CreditLimit = v; }
    bool Blocked() const override { return m_r.Blocked; }
    void setBlocked(bool v) override { m_r.Blocked = v; }
    bool OpenItem() const override { return m_r.OpenItem; }
    void setOpenItem(bool v) override { m_r.OpenItem = v; }

private:
    CustomerPackage& m_p;
    CustomerPackage::Record m_r;
};

class FakeDefaults : public ledgerlink::_CustSuppParam {
public:
    std::int16_t SetDataPath(const QString&) override { return 0; }
    void Load() override {}
    // The category that a new customer starts with. The save test meets it first as the text "7"
    // and then as the number 7 in the saved record.
    QString DefaultCategory() const override { return u"7"_s; }
};

class CustomerPastel : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        PastelPath() = u"/pastel/co1"_s;
        ledgerlink::Factory f;
        // Each customer the factory makes gets the same m_package, so a saved record outlives the
        // object that saved it. The lambda holds this, which is why TearDown has to empty the
        // factory before the fixture goes.
        f.customer = [this] { return std::make_unique<FakeCustomer>(m_package); };
        ledgerlink::setFactory(std::move(f));
        ledgerlink::CustSuppParamMaker() = [] { return std::make_unique<FakeDefaults>(); };
        // These two are process-wide and TearDown leaves them alone. Without clearing them here,
        // the error of a failed save in one test would still be there when the next test checks
        // for none.
        PackageSaveErrorNumber().clear();
        PackageSaveErrorText().clear();
    }
    // A switch left on would change the next test: the Xero tests, for example, first check the
    // answer with XeroInterface off and then turn it on themselves.
    void TearDown() override
    {
        ledgerlink::setFactory({});
        ledgerlink::CustSuppParamMaker() = nullptr;
        PastelParameters().reset();
        PastelFields().reset();
        UsePastelInterface() = false;
        EvolutionInterface() = false;
        EvolutionVersion() = 0;
        TPInterfaceType() = 0;
        XeroInterface() = false;
        ActiveXeroInfo().reset();
        ActiveXeroSettings().reset();
        PastelPath().clear();
        CompanyConnection().reset();
    }

    CustomerPackage::Record& packageCustomer(const QString& code)
    {
        // Creates the record when the code is new. References into a std::map stay valid while
        // other customers are added, so the caller may go on changing the returned record.
        CustomerPackage::Record& r = m_package.customers[code.toUpper()];
        r.Number = code;
        r.Description = u"Acme Tools"_s;
        return r;
    }

    static void ownCustomer(const QString& code)
    {
        // The code goes in as a parameter, so quotes, "%" and "_" in it reach the table unchanged.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES (?, 'Own')"_s, {Variant(code)});
    }

    static QStringList column(const QString& sql)
    {
        // Collects the first field of each row as text, so a whole result can be compared with one
        // list. Rows keep the order of the query; comparing several different values needs an
        // ORDER BY.
        QStringList values;
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            values << rs->field(0).value().toString();
        return values;
    }

    CustomerPackage m_package;
};

TEST_F(CustomerPastel, AutoCustomerNumberFindsTheNumberAfterTheTakenRun)
{
    struct Case {
        int first, last;
        const char16_t* expected;
    };
    // Each case fills the codes from first to last. 0 to -1 fills none and gives 001; 1 to 10
    // gives 011, across the change to two digits; a lone 500 gives 501, so the gap below it is not
    // used; 1 to 998 gives 999, the last number with three digits.
    for (const Case& c : {Case{0, -1, u"ABC001"}, Case{1, 10, u"ABC011"}, Case{500, 500, u"ABC501"},
                          Case{1, 998, u"ABC999"}}) {
        // All cases share one database, so the codes of the case before have to go first.
        ExecuteCompanySql(u"DELETE * FROM CustomerMaster"_s);
        // Another prefix's codes and a longer code of the same prefix never count.
        ownCustomer(u"ABD001"_s);
        ownCustomer(u"ABC0010X"_s);
        for (int n = c.first; n <= c.last; ++n)
            ownCustomer(u"ABC"_s + QString::number(n).rightJustified(3, u'0'));
        EXPECT_EQ(clsCustomerPastel().AutoCustomerNumber(u"ABC"_s), QString::fromUtf16(c.expected)) << c.last;
    }
}

TEST_F(CustomerPastel, AutoCustomerNumberWithEveryNumberTakenAnswersNothing)
{
    // Takes 001 to 999, the whole range of three digits, so no number is left to hand out.
    for (int n = 1; n <= 999; ++n)
        ownCustomer(u"ABC"_s + QString::number(n).rightJustified(3, u'0'));
    // Queued before the call, because the message box comes up inside AutoCustomerNumber and needs
    // its answer ready.
    prompts().expectMsgBox(u"An unique code could not be created."_s).answer(ui::vbOK);
    // The prefix alone could be a customer of its own, which a save would overwrite.
    EXPECT_EQ(clsCustomerPastel().AutoCustomerNumber(u"ABC"_s), QString());
}

TEST_F(CustomerPastel, ExistenceChecksTakeTheCodeAsItStands)
{
    ownCustomer(u"A%C"_s);
    ownCustomer(u"ABC"_s);
    clsCustomerPastel c;
    // Letter case does not matter for the company's own table, but "%" is an ordinary character
    // there. Read as a pattern, "AB%" would match the stored ABC, yet the answer has to be False.
    EXPECT_TRUE(c.CustomerExist(u"abc"_s));
    EXPECT_TRUE(c.CustomerExist(u"A%C"_s));
    EXPECT_FALSE(c.CustomerExist(u"A_"_s));
    EXPECT_FALSE(c.CustomerExist(u"AB%"_s));

    // Xero: the contact of exactly that code; the other links ask nothing.
    packageCustomer(u"Acme"_s);
    EXPECT_FALSE(c.CustomerExistsXero(u"Acme"_s));
    EXPECT_TRUE(m_package.calls.isEmpty());
    XeroInterface() = true;
    EXPECT_TRUE(c.CustomerExistsXero(u"Acme"_s));
    // The fake finds the record for "ACME" as well and hands back the number "Acme", so
    // clsCustomerPastel itself has to compare the two in exact letter case.
    EXPECT_FALSE(c.CustomerExistsXero(u"ACME"_s));
    EXPECT_FALSE(c.CustomerExistsXero(u"Other"_s));
    // For an unknown code the fake shows a blank record whose Blocked is true, so this False
    // cannot have come from that record's flag.
    EXPECT_FALSE(c.CustomerBlocked(u"Other"_s));
}

// Runs the query text for real, so the conditions that clsCustomerPastel puts into it decide which
// rows come back. Comparing the text alone would not show whether they pick the right contact.
class FakeContacts : public ledgerlink::XeroCacheQuery {
public:
    void SetCredentials(const ledgerlink::XeroCacheSettingsPtr&) override {}
    // The store's contacts stand in a table of the company database.
    db::RecordsetPtr Query(const QString& sql) override
    {
        return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
    }
};

TEST_F(CustomerPastel, ImportedXeroAsksTheStoreForExactlyThatContact)
{
    // ContactCode is declared without regard to letter case, so a plain comparison in the query
    // lets "SENT" find "Sent". The False expected for "SENT" below needs an exact comparison on
    // top.
    CompanyConnection()->executeNative(
        "CREATE TABLE Contacts (contactID INTEGER PRIMARY KEY, TenantID TEXT, ContactCode TEXT COLLATE NOCASE, "
        "Deleted INTEGER, importPending INTEGER)");
    // Each row but the first fails one condition for tenant T1: Waiting is still pending and Other
    // belongs to T2.
    CompanyConnection()->executeNative(
        "INSERT INTO Contacts VALUES (1, 'T1', 'Sent', 0, 0), (2, 'T1', 'Waiting', 0, 1), (3, 'T2', 'Other', 0, 0)");
    ledgerlink::Factory f;
    f.xeroCacheQuery = [] { return std::make_unique<FakeContacts>(); };
    ledgerlink::setFactory(std::move(f));
    clsCustomerPastel c;
    EXPECT_FALSE(c.CustomerImportedXero(u"Sent"_s));  // not Xero
    XeroInterface() = true;
    ActiveXeroSettings() = std::make_shared<clsXeroSettings>();
    ActiveXeroInfo() = std::make_shared<ledgerlink::XeroInfo>();
    // The tenant decides whose contacts count. With T1 set, row 3 is out although its code matches
    // and nothing is pending on it.
    ActiveXeroInfo()->XeroTenantID = u"T1"_s;
    EXPECT_TRUE(c.CustomerImportedXero(u"Sent"_s));
    EXPECT_FALSE(c.CustomerImportedXero(u"SENT"_s));
    EXPECT_FALSE(c.CustomerImportedXero(u"Waiting"_s));
    EXPECT_FALSE(c.CustomerImportedXero(u"Other"_s));  // another organisation's
}

TEST_F(CustomerPastel, SaveWritesANewCustomerUnderTheCodeAndAnOldOneUnderItsNumber)
{
    clsCustomerPastel c;
    c.NewCustomer();
    EXPECT_EQ(c.Category(), u"7"_s);
    c.setDescription(u"New One"_s);
    c.setAddress(0, u"Line 1"_s);
    c.setDelivAddress(4, u"Deliv 5"_s);
    c.setCurrencyCode(u"2"_s);
    c.setOpenItem(u"True"_s);
    // Asking for a block has no effect: the text reads back as "False", and the saved record has
    // the flag off.
    c.setBlocked(u"True"_s);
    EXPECT_EQ(c.Blocked(), u"False"_s);
    // The new customer has no number yet, so the argument becomes its number and the key in the
    // package.
    c.Save(u"NEW1"_s);
    EXPECT_EQ(c.Number(), u"NEW1"_s);
    EXPECT_TRUE(PackageSaveErrorNumber().isEmpty());
    const CustomerPackage::Record& saved = m_package.customers.at(u"NEW1"_s);
    EXPECT_EQ(saved.Description, u"New One"_s);
    EXPECT_EQ(saved.Address[0], u"Line 1"_s);
    EXPECT_EQ(saved.DeliveryAddress[4], u"Deliv 5"_s);
    EXPECT_EQ(saved.CustomerCategory, 7);
    EXPECT_EQ(saved.CurrencyCode, 2);
    EXPECT_FALSE(saved.Blocked);
    EXPECT_TRUE(saved.OpenItem);  // "True" leaves the package's own setting

    // With a number the argument is not used, and "False" makes a balance-forward account.
    packageCustomer(u"OLD1"_s).Blocked = true;
    // Setting a number loads that customer from the package, as the load test shows. The settings
    // meant to differ therefore have to come after it, or the load would replace them.
    c.setNumber(u"OLD1"_s);
    c.setOpenItem(u"False"_s);
    c.setCurrencyCode(u"0"_s);
    c.Save(u"IGNORED"_s);
    EXPECT_EQ(m_package.customers.count(u"IGNORED"_s), 0u);
    EXPECT_FALSE(m_package.customers.at(u"OLD1"_s).OpenItem);
    // The record was blocked in the package before this save, so saving an existing customer also
    // lifts its block.
    EXPECT_FALSE(m_package.customers.at(u"OLD1"_s).Blocked);
}

TEST_F(CustomerPastel, AFailedSaveIsShownAndLeftForTheCaller)
{
    clsCustomerPastel c;
    c.NewCustomer();
    c.setCurrencyCode(u"1"_s);
    // An empty open-item text is no truth value: nothing is saved.
    prompts().expectMsgBox(u"Error 13 - Type mismatch"_s).answer(ui::vbOK);
    c.Save(u"X1"_s);
    EXPECT_EQ(PackageSaveErrorNumber(), u"13"_s);
    EXPECT_FALSE(PackageSaveErrorText().isEmpty());
    EXPECT_EQ(m_package.customers.count(u"X1"_s), 0u);
    // The number stays after the failure, so the next save goes by it and not by its argument.
    // Both are X1 here, and the result is the same.
    EXPECT_EQ(c.Number(), u"X1"_s);

    // The next save empties both.
    c.setOpenItem(u"0"_s);
    // "0" counts as a truth value, namely False, so this save goes through and leaves a
    // balance-forward account.
    c.Save(u"X1"_s);
    EXPECT_TRUE(PackageSaveErrorNumber().isEmpty());
    EXPECT_FALSE(m_package.customers.at(u"X1"_s).OpenItem);
}

TEST_F(CustomerPastel, XeroSavePassesOverCategoryCurrencyAndOpenItem)
{
    XeroInterface() = true;
    // One attempt to set the currency would now end in error 438, so the empty error number below
    // also shows that the currency was passed over.
    m_package.refuseCurrency = true;
    clsCustomerPastel c;
    c.NewCustomer();
    EXPECT_EQ(c.Category(), u"0"_s);  // no package default with Xero
    // This text cannot become a number. A save that used the category would fail on converting it,
    // so success shows that it was not read.
    c.setCategory(u"not a number"_s);
    // The open-item text was never set either. That stops a save with error 13 on the other link,
    // but here it must not matter.
    c.Save(u"XC1"_s);
    EXPECT_TRUE(PackageSaveErrorNumber().isEmpty()) << PackageSaveErrorText().toStdString();
    // Has to stop the test when the record is missing, because at() below would throw.
    ASSERT_EQ(m_package.customers.count(u"XC1"_s), 1u);
    EXPECT_FALSE(m_package.customers.at(u"XC1"_s).currencySet);
    EXPECT_TRUE(m_package.calls.contains(u"SetXeroInfo"_s));
}

TEST_F(CustomerPastel, LoadTakesTheOwnFlagsAndTheTaxReferenceFromItsSource)
{
    // The values below differ from the record's defaults, so each expectation after the load shows
    // a value that was really taken over and not one that was there anyway.
    CustomerPackage::Record& r = packageCustomer(u"C1"_s);
    r.TaxRefNo = u"PKG-REF"_s;
    r.Category = 3;
    r.OpenItem = false;
    r.CurrencyCode = 4;
    r.Address[0] = u"First"_s;
    ownCustomer(u"C1"_s);
    ExecuteCompanySql(u"UPDATE CustomerMaster SET IsCorporateCustomer = True WHERE Number = 'C1'"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerTaxRef (Number, RefNum) VALUES ('C1', 'OWN-REF')"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES ('C1')"_s);

    clsCustomerPastel own;
    // Setting the number is enough to load; the getters below need no separate LoadFromId.
    own.setNumber(u"C1"_s);
    EXPECT_EQ(own.Description(), u"Acme Tools"_s);
    // TaxExempt gives the package's reference, while TaxRefNum gives the one in CustomerTaxRef.
    // With setUsePastelTaxRefNo(true), in the second half, TaxRefNum gives PKG-REF for the same
    // customer.
    EXPECT_EQ(own.TaxExempt(), u"PKG-REF"_s);
    EXPECT_EQ(own.TaxRefNum(), u"OWN-REF"_s);
    EXPECT_EQ(own.Category(), u"3"_s);
    EXPECT_EQ(own.OpenItem(), u"False"_s);
    EXPECT_EQ(own.CurrencyCode(), u"4"_s);
    EXPECT_EQ(own.Address(0), u"First"_s);
    EXPECT_TRUE(own.IsCorporateCustomer());
    EXPECT_TRUE(own.UseMonthlyBilling());

    PastelParameters() = std::make_unique<clsPastelParameter>();
    PastelParameters()->setUsePastelTaxRefNo(true);
    clsCustomerPastel fromPackage;
    // A customer without an own row keeps the corporate flag it had.
    packageCustomer(u"C2"_s);
    fromPackage.setIsCorporateCustomer(true);
    // C2 is in the package but not in CustomerMaster. The corporate flag set just before stays,
    // while monthly billing is False because C2 has no billing row.
    fromPackage.LoadFromId(u"C2"_s);
    EXPECT_TRUE(fromPackage.IsCorporateCustomer());
    EXPECT_FALSE(fromPackage.UseMonthlyBilling());
    fromPackage.LoadFromId(u"C1"_s);
    EXPECT_EQ(fromPackage.TaxRefNum(), u"PKG-REF"_s);
}

TEST_F(CustomerPastel, LinesOutsideZeroToFourAreTheSubscriptError)
{
    clsCustomerPastel c;
    // The nearest values outside the allowed 0 to 4, one on each side.
    for (std::int16_t bad : {std::int16_t{-1}, std::int16_t{5}}) {
        try {
            c.setAddress(bad, u"x"_s);
            // Reached when setAddress did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << bad;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 9);
        }
        EXPECT_THROW(static_cast<void>(c.DelivAddress(bad)), Error);
        EXPECT_THROW(c.setUserDefined(bad, u"x"_s), Error);
    }
    c.setAddress(4, u"Five"_s);
    EXPECT_EQ(c.Address(4), u"Five"_s);
}

class CustomerRenumbering : public CustomerPastel {
protected:
    static void booking(int id, const QString& client)
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode) VALUES (?, ?)"_s,
                          {Variant(std::int32_t{id}), Variant(client)});
    }
    // Counts the log rows under one error number. Each table has its own: 80 is written for
    // Bookings and 84 for InvoiceHistory.
    static int errorRows(std::int32_t number)
    {
        return static_cast<int>(
            column(u"SELECT Description FROM ErrorLog WHERE ErrorNumber = "_s + QString::number(number)).size());
    }
};

TEST_F(CustomerRenumbering, EveryRowOfTheCodeMovesInAnyLetterCaseAndOnlyThatCode)
{
    // The new code comes first and the old one second. An old code without rows counts as success
    // and writes nothing to the log.
    EXPECT_TRUE(clsCustomerPastel::RenumberCustomerBookings(u"NEW"_s, u"NONE"_s));
    EXPECT_EQ(errorRows(80), 0);

    booking(1, u"O'%_1"_s);
    booking(2, u"o'%_1"_s);
    booking(3, u"O'XY1"_s);  // "%" and "_" are no wildcards
    booking(4, u"OTHER"_s);
    // The new code is stored as given, with its blanks. The old code holds a quote, which must not
    // end the SQL text, and bookings 1 and 2 both move although they differ in letter case.
    EXPECT_TRUE(clsCustomerPastel::RenumberCustomerBookings(u" NEW "_s, u"O'%_1"_s));
    EXPECT_EQ(column(u"SELECT ClientCode FROM Bookings ORDER BY BookingNumber"_s),
              (QStringList{u" NEW "_s, u" NEW "_s, u"O'XY1"_s, u"OTHER"_s}));
}

TEST_F(CustomerRenumbering, AFailureOnTheThirdRowLeavesEveryRowUnderTheOldCode)
{
    for (int id = 1; id <= 5; ++id)
        booking(id, u"OLD"_s);
    // ABORT in SQLite undoes just the statement that failed. If rows are moved one by one,
    // bookings 1 and 2 would keep the new code unless the whole table is rolled back, so five rows
    // under OLD prove the rollback.
    CompanyConnection()->executeNative(
        "CREATE TRIGGER no_third BEFORE UPDATE ON Bookings WHEN OLD.BookingNumber = 3 "
        "BEGIN SELECT RAISE(ABORT, 'disk'); END");
    prompts().expectMsgBox(ui::TextMatch::contains(u"disk"_s)).answer(ui::vbOK);
    EXPECT_FALSE(clsCustomerPastel::RenumberCustomerBookings(u"NEW"_s, u"OLD"_s));
    EXPECT_EQ(column(u"SELECT ClientCode FROM Bookings WHERE ClientCode = 'OLD'"_s).size(), 5);
    // The blank at the end of the reference type is part of the stored text; a comparison without
    // it may not find the row.
    EXPECT_EQ(column(u"SELECT Description FROM ErrorLog WHERE ErrorNumber = 80 AND ReferenceNumber = 'OLD' "
                     "AND ReferenceType = 'CustCode on Bookings '"_s),
              QStringList{u"Not Changed"_s});
    // The tables are independent: the next one still moves.
    ExecuteCompanySql(u"INSERT INTO CustomerRatePrices (CustomerCode) VALUES ('OLD')"_s);
    EXPECT_TRUE(clsCustomerPastel::RenumberCustomerRatePrices(u"NEW"_s, u"OLD"_s));
    EXPECT_EQ(column(u"SELECT CustomerCode FROM CustomerRatePrices"_s), QStringList{u"NEW"_s});
}

TEST_F(CustomerRenumbering, TheWholeCustomerMovesInOneTransaction)
{
    ownCustomer(u"OLD"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES ('OLD')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (CustCode) VALUES ('OLD')"_s);
    for (int id = 1; id <= 5; ++id)
        booking(id, u"OLD"_s);
    // Fires on UPDATE alone, so the InvoiceHistory row can still be inserted after it, and the
    // renumbering is what fails.
    CompanyConnection()->executeNative(
        "CREATE TRIGGER no_history BEFORE UPDATE ON InvoiceHistory BEGIN SELECT RAISE(ABORT, 'disk'); END");
    ExecuteCompanySql(u"INSERT INTO InvoiceHistory (ClientCode) VALUES ('OLD')"_s);

    prompts().expectMsgBox(ui::TextMatch::contains(u"disk"_s)).answer(ui::vbOK);
    EXPECT_FALSE(clsCustomerPastel::RenumberCustomerEverywhere(u"NEW"_s, u"OLD"_s));
    // Whatever was moved before InvoiceHistory failed has to be back under OLD, in each of these
    // tables.
    EXPECT_EQ(column(u"SELECT Number FROM CustomerMaster"_s), QStringList{u"OLD"_s});
    EXPECT_EQ(column(u"SELECT Number FROM CustomerMonthlyBillingDetails"_s), QStringList{u"OLD"_s});
    EXPECT_EQ(column(u"SELECT CustCode FROM TransactionHeader"_s), QStringList{u"OLD"_s});
    EXPECT_EQ(column(u"SELECT ClientCode FROM Bookings WHERE ClientCode = 'OLD'"_s).size(), 5);
    // The log row outlives the rollback, under the table that failed.
    EXPECT_EQ(errorRows(84), 1);

    // With the trigger gone the same call has to succeed, which also shows that the failed run
    // left nothing behind that blocks a second one.
    CompanyConnection()->executeNative("DROP TRIGGER no_history");
    EXPECT_TRUE(clsCustomerPastel::RenumberCustomerEverywhere(u"NEW"_s, u"OLD"_s));
    EXPECT_EQ(column(u"SELECT Number FROM CustomerMaster"_s), QStringList{u"NEW"_s});
    EXPECT_EQ(column(u"SELECT ClientCode FROM InvoiceHistory"_s), QStringList{u"NEW"_s});
    EXPECT_EQ(column(u"SELECT ClientCode FROM Bookings WHERE ClientCode = 'NEW'"_s).size(), 5);
}

// The package's blocked flag through the stand-in Evolution company and the built library.
class EvolutionBlocked : public CustomerPastel {
protected:
    void SetUp() override
    {
        // Comes first, since it opens the company database that the test fills and sets the common
        // state that the lines below change.
        CustomerPastel::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_evo.load(u"EvoCommon"_s));
        const auto connector = ledgerlink::CreateLedgerlinkObject<ledgerlink::PastelEvolutionConnector>();
        ASSERT_NE(connector, nullptr);
        // Both connection strings are the same; the two database names set below tell the common
        // database from the company's. The folder of the prepared company takes the place of a
        // server name.
        connector->EvoCommonConnString = connector->CompanyConnString =
            u"Server=%1; User Id=sa; Password=pw; "_s.arg(m_evo.folder.path());
        connector->EvoCommonDBName = u"EvoCommon"_s;
        connector->CompanyDBName = u"Rentals"_s;
        ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
        // On_Hold is what the blocked flag is read from: ACME0001 is on hold and BETA01 is not.
        m_evo.company->execute(u"INSERT INTO Client (DCLink, Account, Name, On_Hold) VALUES "
                               "(1, 'ACME0001', 'Acme', 1), (2, 'BETA01', 'Beta', 0)"_s);
        EvolutionInterface() = true;
        UsePastelInterface() = true;
        EvolutionVersion() = 11;
        TPInterfaceType() = 1;
        PastelFields() = std::make_unique<clsPastelFields>();
    }

    ledgerlink::test::LibraryEvoCompany m_evo;
};

TEST_F(EvolutionBlocked, TheLinkCodeIsLookedUpInsteadOfTheNumber)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, EvoLinkCode) VALUES "
                      "('AC0001', 'Acme', 'ACME0001'), ('BETA01', 'Beta', '')"_s);
    clsCustomerPastel c;
    // AC0001 is no account in Client. Its link code ACME0001 is, and that account is on hold, so
    // the answer is True.
    EXPECT_TRUE(c.CustomerBlocked(u"AC0001"_s));
    EXPECT_FALSE(c.CustomerBlocked(u"BETA01"_s));
    // A code without an account counts as blocked here, whereas an unknown Xero contact counts as
    // not blocked.
    EXPECT_TRUE(c.CustomerBlocked(u"UNKNOWN"_s));
}

} // namespace
} // namespace qb::test
