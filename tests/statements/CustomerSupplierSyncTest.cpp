/*
 * Exercises the passing of customers and suppliers from the company database to an accounting
 * package, along with the search for a free code. The search is checked as a plain function over a
 * table of cases. The sync tests put rows in a fresh database, run a copying or updating step,
 * then compare the calls the package received, the ToPastel and UpdatePastel marks on the rows and
 * the list of failures. Most of them answer for the package through callbacks on the fixture; the
 * last one leaves the writing callback unset, so the data travels through the link's customer
 * object instead. Settings and the link factory are shared beyond a single test and have to be put
 * back.
 */
#include "statements/CustomerSupplierSync.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

TEST(FreeCode, CountsUpTheDigitsAtTheEndOfTheCode)
{
    // One search: the starting code, the codes already in use, which of the two searches to run,
    // and the result. When found is false, expected is the last candidate tried, not a usable
    // code.
    struct Case {
        QString code;
        std::set<QString> taken;
        bool customer;
        QString expected;
        bool found;
        int tries;
    };
    // Padding is to at least three digits, so the sets run CUS000 to CUS999 and then CUS1000 to
    // CUS1100. That makes CUS1101 the first free code past the block.
    std::set<QString> everyCus, everySup, everySmit;
    for (int v = 0; v <= 1100; ++v) {
        everyCus.insert(u"CUS"_s + QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')));
        everySup.insert(u"SUP"_s + QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')));
    }
    // SMITH has no digits to count up, so its last letter gives way to one: the candidates are
    // SMIT1, SMIT2 and so on. With the nine taken, the customer search ends at SMIT9 after 9
    // tries, the supplier search at SMIT5 after 5.
    for (int v = 1; v <= 9; ++v)
        everySmit.insert(u"SMIT"_s + QString::number(v));
    // The limits differ by kind. From CUS001 the customer search tries 002 to 999, which is 998
    // candidates, while from SUP001 the supplier search stops after 500, at SUP501. Starting at
    // 999, the supplier search gives up after the single try SUP1000, but the customer search goes
    // on through 1000 to 1101, 102 tries. The digits may also grow in width, as AB9 to AB10 shows.
    const Case cases[] = {
        {u"ABC001"_s, {}, true, u"ABC002"_s, true, 1},
        {u"A001"_s, {u"A002"_s}, true, u"A003"_s, true, 2},
        {u"A1234"_s, {}, true, u"A1235"_s, true, 1},
        {u"S1234"_s, {}, false, u"S1235"_s, true, 1},
        {u"SMITH"_s, everySmit, true, u"SMIT9"_s, false, 9},
        {u"SMITH"_s, everySmit, false, u"SMIT5"_s, false, 5},
        {u"CUS001"_s, everyCus, true, u"CUS999"_s, false, 998},
        {u"SUP001"_s, everySup, false, u"SUP501"_s, false, 500},
        {u"SUP999"_s, everySup, false, u"SUP1000"_s, false, 1},
        {u"CUS999"_s, everyCus, true, u"CUS1101"_s, true, 102},
        {u"AB9"_s, {}, true, u"AB10"_s, true, 1},
    };
    for (const Case& c : cases) {
        // The same code appears for both kinds, so the trace names the kind as well to tell a
        // failing SMITH case from the other.
        SCOPED_TRACE((c.code + (c.customer ? u" customer"_s : u" supplier"_s)).toStdString());
        const auto taken = [&](const QString& code) { return c.taken.count(code) > 0; };
        const FreeCode got = c.customer ? FindFreeCustomerCode(c.code, taken) : FindFreeSupplierCode(c.code, taken);
        EXPECT_EQ(got.code, c.expected);
        EXPECT_EQ(got.found, c.found);
        EXPECT_EQ(got.tries, c.tries);
    }
}

// Gives each sync test its own company database and a package made of callbacks. A test steers the
// package by filling m_takenInPackage and m_refuse before it runs a step, and reads the outcome
// from m_sent, m_failures and the row marks.
class Sync : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        PastelPath() = u"/pastel/co1"_s;
        UsePastelInterface() = true;
        // The callbacks capture this and look at the sets when called, so a test can change the
        // sets after SetUp, or between two runs, and the package follows.
        m_package.customerExists = [this](const QString& code) { return m_takenInPackage.count(code) > 0; };
        // Copies the callback just assigned, so it must come after it. Customers and suppliers
        // therefore share one set of taken codes.
        m_package.supplierExists = m_package.customerExists;
        // A row's CurrencyCode is a position in this list counted from 1: 2 gives 978, 0 means no
        // currency, and 7 lies outside the list.
        m_package.currencies = [] { return QList<std::int32_t>{840, 978}; };
        m_package.writeCustomer = [this](const CustomerSupplierSync::Row&, const QString& code, bool creating,
                                         const QString& currency) {
            // The call is noted before the refusal is decided, so m_sent holds refused records
            // too. Acceptance has to be read from the marks or the failure list.
            m_sent << (creating ? u"new "_s : u"changed "_s) + code + u" currency "_s + currency;
            // An empty text means the package accepted the record; any other text is the reason
            // that ends up in the failure list.
            return m_refuse.count(code) ? u"Account blocked"_s : QString();
        };
        m_package.writeSupplier = [this](const CustomerSupplierSync::Row&, const QString& code, bool creating) {
            m_sent << (creating ? u"new supplier "_s : u"changed supplier "_s) + code;
            return m_refuse.count(code) ? u"Supplier refused"_s : QString();
        };
    }
    // Undoes only what SetUp changed. A test that switches EvolutionInterface or XeroInterface on
    // has to switch it off itself, or later tests would run under it.
    void TearDown() override
    {
        UsePastelInterface() = false;
        PastelPath().clear();
        CompanyConnection().reset();
    }

    // Adds a customer the package has not received yet, with both marks False. Category is text,
    // so a test can store one that is not a number.
    static void addCustomer(const QString& code, const QString& category = u"1"_s, int currency = 0)
    {
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category, CurrencyCode, ToPastel, "
                          "UpdatePastel) VALUES (?, 'Customer', ?, ?, False, False)"_s,
                          {Variant(code), Variant(category), Variant(currency)});
    }
    // Gives one text per row, such as "C001 False False": the number, then ToPastel, then
    // UpdatePastel. Sorting by Number keeps the comparison independent of insertion order.
    static QStringList marks(const QString& table)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Number, ToPastel, UpdatePastel FROM "_s + table +
                                                             u" ORDER BY Number"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << rs->field(0).value().toString() + u' ' + rs->field(1).value().toString() + u' ' +
                       rs->field(2).value().toString();
        return out;
    }

    CustomerSupplierSync::Package m_package;
    // Codes the package reports as existing, and codes whose writing it refuses. Both start empty,
    // so by default each code is free and accepted.
    std::set<QString> m_takenInPackage, m_refuse;
    QStringList m_sent;
    // The sync object works on this list from outside, so entries outlast the temporary object
    // that added them and stay there over several runs in one test.
    SyncFailureList m_failures;
};

// ABC001 is taken in the package, so the row is renumbered to ABC002 and its billing row must
// follow, or it would point to a customer that no longer exists. Currency 2 goes out as 978, the
// second entry of the list.
TEST_F(Sync, ATakenCodeMovesWithItsBillingRowsBeforeTheCustomerIsSent)
{
    ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    addCustomer(u"ABC001"_s, u"1"_s, 2);
    ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails ([Number]) VALUES ('ABC001')"_s);
    m_takenInPackage = {u"ABC001"_s};
    CustomerSupplierSync(m_failures, m_package).CopyCustomers();
    EXPECT_EQ(m_sent, QStringList{u"new ABC002 currency 978"_s});
    EXPECT_EQ(marks(u"CustomerMaster"_s), QStringList{u"ABC002 True True"_s});
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT [Number] FROM CustomerMonthlyBillingDetails"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_EQ(rs->field(0).value().toString(), u"ABC002"_s);
    EXPECT_EQ(m_failures.FailureCount(), 0);
}

TEST_F(Sync, ARefusedCustomerIsListedUnmarkedAndSentAgainAtTheNextRun)
{
    ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    addCustomer(u"C001"_s);
    // Neither value can be passed on: the category is not a number and position 7 is beyond the
    // two currencies. Unlike a refusal, this does not stop the customer from being sent and
    // marked.
    addCustomer(u"C002"_s, u"Trade"_s, 7);
    addCustomer(u"C003"_s);
    m_refuse = {u"C001"_s};
    CustomerSupplierSync(m_failures, m_package).CopyCustomers();
    // The category and currency the package cannot take go as 0, and the customer is listed.
    EXPECT_EQ(m_sent, (QStringList{u"new C001 currency 0"_s, u"new C002 currency 0"_s, u"new C003 currency 0"_s}));
    // Two entries for different reasons: C001 was refused, C002 was accepted with values replaced.
    // The check is fatal because the next lines index into the list.
    ASSERT_EQ(m_failures.FailureCount(), 2);
    EXPECT_EQ(m_failures.Entries()[0].Reference + u' ' + m_failures.Entries()[0].Reason, u"C001 Account blocked"_s);
    EXPECT_EQ(m_failures.Entries()[1].Reference, u"C002"_s);
    EXPECT_EQ(marks(u"CustomerMaster"_s), (QStringList{u"C001 False False"_s, u"C002 True True"_s, u"C003 True True"_s}));

    // Not yet in the package: the updating step leaves it to the next run's creating step.
    m_sent.clear();
    // C001 still has ToPastel False, and the other two already carry both marks, so there is
    // nothing for the updating step to send.
    CustomerSupplierSync(m_failures, m_package).UpdateCustomers();
    EXPECT_TRUE(m_sent.isEmpty());

    m_refuse.clear();
    // Only C001 goes out again, since the marks set in the first run keep C002 and C003 from being
    // created twice.
    CustomerSupplierSync(m_failures, m_package).CopyCustomers();
    EXPECT_EQ(m_sent, QStringList{u"new C001 currency 0"_s});
}

// A refusal must not end the loop: S1 keeps both marks False, which leaves it for a later run,
// while S2 is still sent and marked.
TEST_F(Sync, ARefusedSupplierIsListedAndTheNextOneIsStillSent)
{
    ExecuteCompanySql(u"DELETE FROM SupplierMaster"_s);
    for (const QString& code : {u"S1"_s, u"S2"_s})
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description, ToPastel, UpdatePastel) VALUES (?, "
                          "'Supplier', False, False)"_s,
                          {Variant(code)});
    m_refuse = {u"S1"_s};
    CustomerSupplierSync(m_failures, m_package).CopySupplier();
    EXPECT_EQ(m_sent, (QStringList{u"new supplier S1"_s, u"new supplier S2"_s}));
    EXPECT_EQ(marks(u"SupplierMaster"_s), (QStringList{u"S1 False False"_s, u"S2 True True"_s}));
    ASSERT_EQ(m_failures.FailureCount(), 1);
    EXPECT_EQ(m_failures.Entries()[0].Reason, u"Supplier refused"_s);
}

TEST_F(Sync, NoFreeCodeIsLoggedAndTheRowIsLeftAsItWas)
{
    ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    ExecuteCompanySql(u"DELETE FROM ErrorLog"_s);
    addCustomer(u"SMITH"_s);
    // With SMITH and SMIT1 to SMIT9 in use, the customer search runs out after nine tries. The row
    // must then keep its own code, not take the last candidate SMIT9.
    m_takenInPackage = {u"SMITH"_s};
    for (int v = 1; v <= 9; ++v)
        m_takenInPackage.insert(u"SMIT"_s + QString::number(v));
    // The message has to be scripted before the run that raises it, because the sync waits for an
    // answer to it.
    prompts().expectMsgBox(u"Details on this error available from the Error Log"_s).answer(ui::vbOK);
    CustomerSupplierSync(m_failures, m_package).CopyCustomers();
    // Nor does the updating step reach the package customer that holds the code.
    CustomerSupplierSync(m_failures, m_package).UpdateCustomers();
    EXPECT_TRUE(m_sent.isEmpty());
    EXPECT_EQ(marks(u"CustomerMaster"_s), QStringList{u"SMITH False False"_s});
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT ErrorNumber, ReferenceNumber, ReferenceType FROM ErrorLog"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field(0).value().toInt32(), 88);
    EXPECT_EQ(rs->field(1).value().toString(), u"SMITH"_s);
    EXPECT_EQ(rs->field(2).value().toString(), u"Customer Code"_s);
}

TEST_F(Sync, UnderEvolutionAChangedCustomerGoesUnderItsLinkCode)
{
    EvolutionInterface() = true;
    ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    // ToPastel True with UpdatePastel False is what the updating step picks up: a customer the
    // package already has, with changes still to send.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, EvoLinkCode, ToPastel, UpdatePastel) "
                      "VALUES ('C001', 'Cash', 'CASH01', True, False)"_s);
    m_refuse = {u"CASH01"_s};
    CustomerSupplierSync(m_failures, m_package).UpdateCustomers();
    // Switched back before the fatal check below, which would leave the test early and skip it.
    EvolutionInterface() = false;
    // The text ends in a blank because the currency handed over here is empty, not 0. The link
    // code CASH01 also stands in for C001 in the failure entry, and the refusal leaves
    // UpdatePastel False so the change stays pending.
    EXPECT_EQ(m_sent, QStringList{u"changed CASH01 currency "_s});
    ASSERT_EQ(m_failures.FailureCount(), 1);
    EXPECT_EQ(m_failures.Entries()[0].Reference, u"CASH01"_s);
    EXPECT_EQ(marks(u"CustomerMaster"_s), QStringList{u"C001 True False"_s});
}

// What the package customer record was given.
struct WrittenCustomer {
    QString number;
    // Optional, so that a field the link never set can be told from one it set to 0 or False. The
    // test depends on that difference for each kind of package.
    std::optional<std::int32_t> category, categoryEvo, currency;
    std::optional<bool> openItem;
    QString description, email;
    std::int32_t creditLimit = 0;
};

// Stands in for the link's customer and keeps the values the test compares. Setters with an empty
// body drop their value, so addresses, phone numbers and the like pass unchecked here.
class RecordingCustomer : public ledgerlink::Customer {
public:
    // The records go to a vector owned by the test, because the object itself belongs to whoever
    // asked the factory for it and may be gone by the time the results are read.
    explicit RecordingCustomer(std::vector<WrittenCustomer>& saved) : m_saved(saved) {}
    void SetDataPath(const QString&) override {}
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    void LoadFromID(const QString& code) override { m_w.number = code; }
    void NewCustomer() override { m_w = {}; }
    // Stores a copy of the current state, so changes made after Save do not alter what was
    // recorded, and a second Save would show up as a second entry.
    void Save() override { m_saved.push_back(m_w); }
    QString Number() const override { return m_w.number; }
    void setNumber(const QString& v) override { m_w.number = v; }
    QString Description() const override { return m_w.description; }
    void setDescription(const QString& v) override { m_w.description = v; }
    QString Address(std::int16_t) const override { return {}; }
    void setAddress(std::int16_t, const QString&) override {}
    QString DeliveryAddress(std::int16_t) const override { return {}; }
    void setDeliveryAddress(std::int16_t, const QString&) override {}
    QString UserField(std::int16_t) const override { return {}; }
    void setUserField(std::int16_t, const QString&) override {}
    QString Telephone() const override { return {}; }
    void setTelephone(const QString&) override {}
    QString Fax() const override { return {}; }
    void setFax(const QString&) override {}
    QString Contact() const override { return {}; }
    void setContact(const QString&) override {}
    QString CellPhone() const override { return {}; }
    void setCellPhone(const QString&) override {}
    QString Email() const override { return m_w.email; }
    void setEmail(const QString& v) override { m_w.email = v; }
    QString TaxRefNo() const override { return {}; }
    void setTaxRefNo(const QString&) override {}
    std::int16_t Category() const override { return 0; }
    std::int32_t CustomerCategory() const override { return m_w.category.value_or(0); }
    void setCustomerCategory(std::int32_t v) override { m_w.category = v; }
    std::int32_t CategoryEvo() const override { return m_w.categoryEvo.value_or(0); }
    void setCategoryEvo(std::int32_t v) override { m_w.categoryEvo = v; }
    std::int32_t CurrencyCode() const override { return m_w.currency.value_or(0); }
    void setCurrencyCode(std::int32_t v) override { m_w.currency = v; }
    std::int32_t CreditLimit() const override { return m_w.creditLimit; }
    void setCreditLimit(std::int32_t v) override { m_w.creditLimit = v; }
    bool Blocked() const override { return false; }
    void setBlocked(bool) override {}
    bool OpenItem() const override { return m_w.openItem.value_or(true); }
    void setOpenItem(bool v) override { m_w.openItem = v; }

private:
    std::vector<WrittenCustomer>& m_saved;
    WrittenCustomer m_w;
};

TEST_F(Sync, ThePackageRecordIsFilledByTheLink)
{
    // Expected use of the same row per package: a category by its code 3, a category by its
    // CatIndex 41, or neither. An empty optional demands that the setter was not called at all.
    struct Case {
        const char* name;
        bool evolution, xero;
        std::optional<std::int32_t> category, categoryEvo, currency;
    };
    ExecuteCompanySql(u"DELETE FROM CustomerCategories"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('3', 'Trade', 41)"_s);
    for (const Case& c : {Case{"Pastel Partner", false, false, 3, std::nullopt, 978},
                          Case{"Evolution", true, false, std::nullopt, 41, 978},
                          Case{"Xero", false, true, std::nullopt, std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EvolutionInterface() = c.evolution;
        XeroInterface() = c.xero;
        std::vector<WrittenCustomer> saved;
        ledgerlink::Factory f;
        f.customer = [&saved] { return std::make_unique<RecordingCustomer>(saved); };
        ledgerlink::setFactory(std::move(f));
        // The previous round marked its customer as sent, so without a new row the next round
        // would find nothing to copy.
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category, CurrencyCode, CreditLimit, "
                          "OpenItem, email, ToPastel, UpdatePastel) VALUES ('C1', ' Brink ', '3', 2, 2500.5, False, "
                          "'a@b.test', False, False)"_s);
        // No writeCustomer is given, which is what makes the sync write through the customer
        // object from the factory.
        CustomerSupplierSync::Package package;
        package.customerExists = [](const QString&) { return false; };
        package.currencies = [] { return QList<std::int32_t>{840, 978}; };
        CustomerSupplierSync(m_failures, package).CopyCustomers();
        // The factory's lambda refers to this round's saved vector, so it is removed before that
        // vector goes away. This and the two flags come before the fatal size check, which could
        // otherwise leave them set.
        ledgerlink::setFactory({});
        EvolutionInterface() = false;
        XeroInterface() = false;
        ASSERT_EQ(saved.size(), 1u);
        const WrittenCustomer& w = saved.front();
        EXPECT_EQ(w.number, u"C1"_s);
        // The stored name is ' Brink ', so the blanks around it are expected to be trimmed on the
        // way.
        EXPECT_EQ(w.description, u"Brink"_s);
        EXPECT_EQ(w.email, u"a@b.test"_s);
        // A half goes to the even neighbour.
        EXPECT_EQ(w.creditLimit, 2500);
        EXPECT_EQ(w.category, c.category);
        EXPECT_EQ(w.categoryEvo, c.categoryEvo);
        EXPECT_EQ(w.currency, c.currency);
        EXPECT_EQ(w.openItem, c.xero ? std::nullopt : std::optional<bool>(false));
        EXPECT_EQ(m_failures.FailureCount(), 0);
    }
}

} // namespace
} // namespace qb::test
