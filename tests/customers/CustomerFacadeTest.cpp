/*
 * Tests the customer facade that stands either for the accounting package's customer or for the
 * program's own. The choice is made from a global switch when the facade is created and holds for
 * its life. The fixture's factory hands out a fake whose saves land in a map, so a test sees which
 * side was written by looking at the map and at the CustomerMaster table. TearDown takes the
 * factories away again, since the customer maker refers to the fixture.
 */
#include "customers/clsCustomerKesToPas.h"

#include "core/AccountingLink.h"
#include "core/AccountingLink/CustSuppParam.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The package customer's saves, by code.
struct Saved {
    QString Description;
    // Starts as true so that the false expected in the package test has to be written by the
    // facade and cannot be a default.
    bool Blocked = true;
};

// Keeps the description and the blocked flag of each saved customer. The other setters accept
// their values and drop them, so the facade can pass on all its fields.
class SavingCustomer : public ledgerlink::Customer {
public:
    // Holds a reference to the fixture's map, so what is saved outlives the fake and can be read
    // by the test.
    explicit SavingCustomer(std::map<QString, Saved>& saved) : m_saved(saved) {}
    void SetDataPath(const QString&) override {}
    void LoadFromID(const QString& code) override
    {
        m_number = code;
        // An unknown code gives blank values under that code, not an error.
        m_s = m_saved.count(code) ? m_saved.at(code) : Saved();
    }
    void NewCustomer() override { m_s = Saved(); }
    // Files the values under the current number, replacing an earlier save. The number therefore
    // has to be set before this call.
    void Save() override { m_saved[m_number] = m_s; }
    QString Number() const override { return m_number; }
    void setNumber(const QString& v) override { m_number = v; }
    QString Description() const override { return m_s.Description; }
    void setDescription(const QString& v) override { m_s.Description = v; }
    QString Address(std::int16_t) const override { return {}; }
    void setAddress(std::int16_t, const QString&) override {}
    void setTelephone(const QString&) override {}
    void setFax(const QString&) override {}
    void setContact(const QString&) override {}
    void setDeliveryAddress(std::int16_t, const QString&) override {}
    void setCustomerCategory(std::int32_t) override {}
    void setCurrencyCode(std::int32_t) override {}
    void setUserField(std::int16_t, const QString&) override {}
    void setCellPhone(const QString&) override {}
    void setEmail(const QString&) override {}
    void setTaxRefNo(const QString&) override {}
    void setBlocked(bool v) override { m_s.Blocked = v; }
    void setCreditLimit(std::int32_t) override {}
    void setOpenItem(bool) override {}

private:
    std::map<QString, Saved>& m_saved;
    QString m_number;
    Saved m_s;
};

// Stands in for the package's defaults with "0" as the category, so the tests need no company
// folder.
class NoDefaults : public ledgerlink::_CustSuppParam {
public:
    std::int16_t SetDataPath(const QString&) override { return 0; }
    void Load() override {}
    QString DefaultCategory() const override { return u"0"_s; }
};

class CustomerFacade : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        ledgerlink::Factory f;
        // The maker gives each new customer the same map, so saves from several objects come
        // together there.
        f.customer = [this] { return std::make_unique<SavingCustomer>(m_saved); };
        ledgerlink::setFactory(std::move(f));
        ledgerlink::CustSuppParamMaker() = [] { return std::make_unique<NoDefaults>(); };
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        ledgerlink::CustSuppParamMaker() = nullptr;
        // The switch is global; left on, it would make later facades choose the package.
        UsePastelInterface() = false;
        CompanyConnection().reset();
    }
    static int ownRows(const QString& description)
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Number FROM CustomerMaster WHERE Description = ?"_s, {Variant(description)},
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        int n = 0;
        // A forward-only recordset is counted by walking it to its end.
        for (; !rs->eof(); rs->moveNext())
            ++n;
        return n;
    }

    std::map<QString, Saved> m_saved;
};

// Writes through a facade on the package side and checks that nothing reaches the own table.
TEST_F(CustomerFacade, WithAPackageTheWritesAndSaveReachThePackageCustomer)
{
    UsePastelInterface() = true;
    clsCustomerKesToPas c;
    EXPECT_TRUE(c.UsesPackage());
    // Turning the switch off at once makes the rest of the test prove that the facade does not
    // look at it again.
    UsePastelInterface() = false;  // the choice was made at creation
    c.NewCustomer();
    c.setDescription(u"Package One"_s);
    // These setters take text, also for numbers and yes or no values.
    c.setCurrencyCode(u"0"_s);
    c.setOpenItem(u"True"_s);
    c.setBlockedPastel(u"1"_s);
    // The text "1" is taken as not blocked: it reads back as "False" here and arrives at the
    // package as false below.
    EXPECT_EQ(c.BlockedPastel(), u"False"_s);
    // The code is given only now, so the fake must have received P1 as its number before it saved.
    c.Save(u"P1"_s);
    ASSERT_EQ(m_saved.count(u"P1"_s), 1u);
    EXPECT_EQ(m_saved.at(u"P1"_s).Description, u"Package One"_s);
    EXPECT_FALSE(m_saved.at(u"P1"_s).Blocked);
    EXPECT_EQ(ownRows(u"Package One"_s), 0);
}

// The switch is off by default here, so the same calls end up in CustomerMaster and the package's
// map stays empty.
TEST_F(CustomerFacade, WithoutAPackageTheOwnCustomerIsSaved)
{
    clsCustomerKesToPas c;
    EXPECT_FALSE(c.UsesPackage());
    c.NewCustomer();
    c.setDescription(u"Own One"_s);
    c.setCategory(3);
    c.setOpenItem(u"False"_s);
    c.setCurrencyCode(u"2"_s);
    c.Save(u"K1"_s);
    EXPECT_TRUE(m_saved.empty());
    EXPECT_EQ(ownRows(u"Own One"_s), 1);
    // A second object reads the row back, so the values come from the database and not from the
    // first object's memory.
    clsCustomerKesToPas again;
    again.LoadFromId(u"K1"_s);
    EXPECT_EQ(again.Category(), 3);
    EXPECT_EQ(again.OpenItem(), u"False"_s);
    EXPECT_EQ(again.CurrencyCode(), u"2"_s);
    // The own customer keeps no contact.
    try {
        again.setContact(u"x"_s);
        ADD_FAILURE();
    } catch (const Error& e) {
        // Setting a contact must fail with this number; quietly dropping the text would count as a
        // failure through the line before.
        EXPECT_EQ(e.number(), 438);
    }
}

// The suspension flag and payment reference set on the object survive a load, and the uniqueness
// check leaves out the loaded customer.
TEST_F(CustomerFacade, HeldValuesAndThePaymentReference)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('OWN', 'Own'), ('OTHER', 'Other')"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerDetails (CustCode, PaymentReferenceNumber) VALUES "
                      "('OWN', 'R''1'), ('OTHER', 'R2')"_s);
    clsCustomerKesToPas c;
    EXPECT_FALSE(c.AccessSuspended());
    EXPECT_TRUE(c.PaymentReferenceNumber().isEmpty());
    c.setAccessSuspended(true);
    c.setPaymentReferenceNumber(u"R9"_s);
    // The table holds R'1 for OWN, yet R9 remains: loading does not replace the reference that was
    // set.
    c.LoadFromId(u"OWN"_s);
    EXPECT_TRUE(c.AccessSuspended());
    EXPECT_EQ(c.PaymentReferenceNumber(), u"R9"_s);
    // R'1 belongs to OWN itself, so it still counts as unique. Its apostrophe also tries out the
    // query's handling of quotes. R2 is held by another customer, and R3 by nobody.
    EXPECT_TRUE(c.IsPaymentRefNoUnique(u"R'1"_s));
    EXPECT_FALSE(c.IsPaymentRefNoUnique(u"R2"_s));
    EXPECT_TRUE(c.IsPaymentRefNoUnique(u"R3"_s));
}

} // namespace
} // namespace qb::test
