#include "accounting/windows/frmCustomerFromPastel.h"
#include "accounting/windows/frmCustomersFromPastelCustom.h"
#include "accounting/windows/frmSuppliersFromPastel.h"

#include "controls/ListView.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompts.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// An entry of the package's list that carries nothing but its code. The other members are there to
// satisfy the interface, so a name seen in a window must have come from NamedCustomer.
class Listed : public ICustomer {
public:
    explicit Listed(QString id) : m_id(std::move(id)) {}
    void NewCustomer() override {}
    void Refresh() override {}
    void Save() override {}
    QString Id() const override { return m_id; }
    void setId(const QString&) override {}
    QString Description() const override { return {}; }
    void setDescription(const QString&) override {}
    std::int16_t Category() const override { return 0; }
    void setCategory(std::int16_t) override {}
    QString Address(std::int16_t) const override { return {}; }
    void setAddress(std::int16_t, const QString&) override {}
    QString DeliveryAddress(std::int16_t) const override { return {}; }
    void setDeliveryAddress(std::int16_t, const QString&) override {}
    QString Telephone() const override { return {}; }
    void setTelephone(const QString&) override {}
    QString Fax() const override { return {}; }
    void setFax(const QString&) override {}
    QString Mobile() const override { return {}; }
    void setMobile(const QString&) override {}
    QString Email() const override { return {}; }
    void setEmail(const QString&) override {}
    QString TaxCode() const override { return {}; }
    void setTaxCode(const QString&) override {}
    QString UserDefined(std::int16_t) const override { return {}; }
    void setUserDefined(std::int16_t, const QString&) override {}
    Currency CurrentBalance() const override { return {}; }
    Currency BalancePerPeriod(const DateTime&) const override { return {}; }

private:
    QString m_id;
};

// Kept in ascending order, because numbers() sorts by code and its result is compared with this
// list directly. The last two differ only from the fourth letter on, which the search test uses.
const QStringList kCodes{u"ACME01"_s, u"BETA02"_s, u"BETB03"_s};

// Lists the codes of kCodes. They can be reached only through NewEnum; Item and GetCustomer return
// null.
class TwoCustomers : public ledgerlink::Customers {
public:
    void SetDataPath(const QString&) override {}
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    void Add(std::shared_ptr<ICustomer>) override {}
    void Clear() override {}
    std::shared_ptr<ICustomer> GetCustomer(const QString&) const override { return nullptr; }
    void LoadAllCustomers() override
    {
        // Adds to what is already there, and Clear does nothing, so loading the same object twice
        // would list each code twice.
        for (const QString& c : kCodes)
            m_listed.push_back(std::make_shared<Listed>(c));
    }
    void LoadNewCustomers() override {}
    void Remove(const Variant&) override {}
    void SortById(bool) override {}
    void SortByDescription(bool) override {}
    std::int32_t Count() const override { return static_cast<std::int32_t>(m_listed.size()); }
    std::shared_ptr<ICustomer> Item(const Variant&) const override { return nullptr; }
    std::vector<std::shared_ptr<ICustomer>> NewEnum() const override { return m_listed; }

private:
    std::vector<std::shared_ptr<ICustomer>> m_listed;
};

// Gives back the code it was loaded with and makes a name from it, so BETA02 becomes "Name of
// BETA02". LoadFromID must come first; until then the code is empty.
class NamedCustomer : public ledgerlink::Customer {
public:
    void SetDataPath(const QString&) override {}
    void LoadFromID(const QString& code) override { m_code = code; }
    QString Number() const override { return m_code; }
    QString Description() const override { return u"Name of "_s + m_code; }
    QString Address(std::int16_t) const override { return {}; }
    QString DeliveryAddress(std::int16_t) const override { return {}; }
    QString UserField(std::int16_t) const override { return {}; }
    QString Telephone() const override { return {}; }
    QString Fax() const override { return {}; }
    QString CellPhone() const override { return {}; }
    QString Email() const override { return {}; }
    QString TaxRefNo() const override { return {}; }
    std::int16_t Category() const override { return 0; }
    std::int32_t CurrencyCode() const override { return 0; }
    std::int32_t CreditLimit() const override { return 0; }
    bool Blocked() const override { return false; }
    bool OpenItem() const override { return true; }

private:
    QString m_code;
};

// Opens a fresh company database for each test, so CustomerMaster holds only what that test
// imported.
class PackageImportWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        ledgerlink::Factory f;
        // Each request makes a new object, so no list or code carries over from one step to the
        // next.
        f.customers = [] { return std::make_unique<TwoCustomers>(); };
        f.customer = [] { return std::make_unique<NamedCustomer>(); };
        ledgerlink::setFactory(std::move(f));
        // Opening a document does nothing here, so a test run starts no outside viewer.
        setDocumentOpener([](const QString&) {});
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        setDocumentOpener({});
        CompanyConnection().reset();
    }
    // Reads the imported codes back from the table, in ascending order so that they can be
    // compared with a fixed list.
    static QStringList numbers()
    {
        QStringList n;
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Number FROM CustomerMaster ORDER BY Number"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            n << rs->field(0).value().toString();
        return n;
    }
    template <class W>
    static QPushButton* button(W& w, const char* name)
    {
        // W is a template parameter, so the word template is needed for findChild to be read as
        // one. An unknown name gives null, which the callers do not check.
        return w.template findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

TEST_F(PackageImportWindows, StartImportsEveryCustomerAndNoLeavesAllAsItWas)
{
    frmCustomerFromPastel w;
    EXPECT_EQ(w.windowTitle(), u"Quellbay"_s);
    EXPECT_EQ(w.findChild<QLabel*>(u"lblUpdate"_s)->text(), u"Import Customers From Pastel"_s);
    prompts().expectMsgBox(u"Would you like to proceed with the process of Importing \nCustomers from Pastel ?"_s)
        .answer(ui::vbNo);
    // No is answered first, while the table is empty, so a row written in spite of the answer
    // would be seen.
    button(w, "btnStart")->click();
    EXPECT_TRUE(numbers().isEmpty());
    prompts().expectMsgBox(ui::TextMatch::contains(u"Importing"_s)).answer(ui::vbYes);
    button(w, "btnStart")->click();
    EXPECT_EQ(numbers(), kCodes);
    EXPECT_EQ(w.findChild<QLabel*>(u"lblProgress"_s)->text(), u"Importing Completed"_s);
    EXPECT_TRUE(button(w, "btnStart")->isEnabled());
    // The bar ends at the number of customers, three here, and not at a percentage.
    EXPECT_EQ(w.findChild<QProgressBar*>(u"prgSupervisorGeneral"_s)->value(), 3);

    prompts().expectMsgBox(u"Clear Customers before Importing ?"_s).answer(ui::vbYes);
    button(w, "btnClear")->click();
    EXPECT_TRUE(numbers().isEmpty());
    EXPECT_EQ(w.findChild<QLabel*>(u"lblProgress"_s)->text(), u"Clearing Completed"_s);
}

TEST_F(PackageImportWindows, AFailingPackageIsShownAndTheWindowStaysUsable)
{
    ledgerlink::setFactory({});
    frmSuppliersFromPastel w;
    prompts().expectMsgBox(ui::TextMatch::contains(u"Suppliers ?"_s)).answer(ui::vbYes);
    prompts().expectMsgBox(ui::TextMatch::contains(u"Error 429"_s)).answer(ui::vbOK);
    button(w, "btnStart")->click();
    // The buttons must come back after a failure too, or the user could neither try again nor
    // close the window.
    EXPECT_TRUE(button(w, "btnStart")->isEnabled());
    EXPECT_TRUE(button(w, "btnClose")->isEnabled());
}

TEST_F(PackageImportWindows, TheFilteredImportFindsATickedCustomerByItsCode)
{
    frmCustomersFromPastelCustom w;
    w.resize(900, 500);
    auto* search = w.findChild<QLineEdit*>(u"txtSearch"_s);
    prompts().expectMsgBox(ui::TextMatch::contains(u"Loading process"_s)).answer(ui::vbYes);
    button(w, "btnPopulate")->click();
    ASSERT_EQ(w.List()->ListItemCount(), 3);
    // One search choice for each column of the list, which is also checked to have 26.
    EXPECT_EQ(w.findChild<QComboBox*>(u"cboSearchBy"_s)->count(), 26);
    // List items are counted from 1, so this is the second code, and its first subitem is the
    // name.
    EXPECT_EQ(w.List()->ListItems(2)->SubItems(1), u"Name of BETA02"_s);
    // Loading again lists each customer once, none ticked.
    w.List()->ListItems(1)->setChecked(true);
    prompts().expectMsgBox(ui::TextMatch::contains(u"Loading process"_s)).answer(ui::vbYes);
    button(w, "btnPopulate")->click();
    ASSERT_EQ(w.List()->ListItemCount(), 3);
    EXPECT_EQ(w.List()->columnCount(), 26);
    EXPECT_FALSE(w.List()->ListItems(1)->Checked());

    // Lower case finds the upper-case code, so the search ignores case. BETA02 shares the first
    // three letters, and the fourth rules it out.
    search->setText(u"betb"_s);
    ASSERT_NE(w.List()->SelectedItem(), nullptr);
    EXPECT_EQ(w.List()->SelectedItem()->Text(), u"BETB03"_s);
    // Finding a customer only selects it; the import goes by the tick, which is set separately.
    w.List()->SelectedItem()->setChecked(true);
    prompts().expectMsgBox(ui::TextMatch::contains(u"the Selected Customers?"_s)).answer(ui::vbYes);
    button(w, "btnStart")->click();
    EXPECT_EQ(numbers(), QStringList{u"BETB03"_s});
}

TEST_F(PackageImportWindows, WhileAStepRunsNoButtonOfTheWindowCanStartAnother)
{
    // The progress lets clicks through; what the customer reads sees the window's buttons.
    QDialog* running = nullptr;
    QStringList pressable;
    ledgerlink::Factory f;
    f.customers = [] { return std::make_unique<TwoCustomers>(); };
    // The window asks for a customer in the middle of its import, which makes this a good moment
    // to look at its buttons. The names of those still enabled are collected for the check at the
    // end.
    f.customer = [&] {
        for (QPushButton* b : running->findChildren<QPushButton*>())
            if (b->isEnabled())
                pressable << b->objectName();
        return std::make_unique<NamedCustomer>();
    };
    ledgerlink::setFactory(std::move(f));
    frmCustomerFromPastel w;
    // Has to be set before the click, since the factory follows this pointer as soon as the import
    // asks for a customer.
    running = &w;
    prompts().expectMsgBox(ui::TextMatch::contains(u"Importing"_s)).answer(ui::vbYes);
    button(w, "btnStart")->click();
    // Shows that the import really ran; without it, an empty list of enabled buttons would prove
    // nothing.
    EXPECT_EQ(numbers(), kCodes);
    EXPECT_TRUE(pressable.isEmpty()) << pressable.join(u' ').toStdString();
    // Afterwards every button is back.
    for (const char* name : {"btnStart", "btnClear", "btnClose"})
        EXPECT_TRUE(button(w, name)->isEnabled()) << name;
}

} // namespace
} // namespace qb::test
