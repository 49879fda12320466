// The package's customer and supplier lists over a real Pastel Partner company folder, read
// through the built accounting-link library.

#include "statements/windows/frmCustomersLedgerlink.h"
#include "statements/windows/frmSuppliersLedgerlink.h"

#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingLink.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "customers/windows/frmAddCustomer.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "statements/windows/frmAddSupplier.h"
#include "support/BuiltFiles.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using namespace ledgerlink::test;

// The company folder and the file catalogue are both built for this version; the two must agree or
// the files would not fit the company.
constexpr int Version = 14;
// Used both to size the delivery record and to insert it, so it has to match the record length of
// the delivery file.
constexpr std::uint16_t DeliveryLength = 860;

// Five padded digits make text order equal number order: code(7) is C00007 and sorts before
// C00120. The result is six characters, the full width of the number search.
QString code(int i)
{
    return u"C"_s + QString::number(i).rightJustified(5, u'0');
}

// Descriptions run against the numbers, so that the two orders differ.
QString name(int i)
{
    // For the counts used here the number keeps three digits, so text order is the reverse of the
    // index: name(1) is "Name 999", name(250) is "Name 750".
    return u"Name "_s + QString::number(1000 - i);
}

class PackageAccountLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The library file must be in place before it is loaded. A failed assertion ends SetUp, as
        // nothing below can work without it.
        ASSERT_TRUE(test::linkBuiltFile(QString::fromLatin1(ledgerlink::LedgerlinkFileName)));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        CurrentUser() = std::make_shared<clsUser>();
        m_folder = test::scratchFolder() + u"/Winelands"_s;
        QDir().mkpath(m_folder);
        const CompanyFolder company(m_folder, Version);
        QFile::remove(m_folder + u"/accprmsy.dat"_s);
        NewerCompany(m_folder, {0x8C, 0x20});
        // The package's name keys ignore case, as the capitals typed into the search box need.
        for (CatalogueFile f : CatalogueFor(Version)) {
            // Only the customer and supplier master files are rebuilt; the others stay as the
            // company folder made them.
            if (f.name != u"accmasd.dat"_s && f.name != u"accmasc.dat"_s)
                continue;
            // The flag belongs to the key's definition, which is given when a file is created, so
            // the file is deleted and made again rather than changed.
            f.keys.at(1).at(0).flags |= 0x0400;
            QFile::remove(m_folder + u'/' + f.name);
            ASSERT_EQ(CreateDataFile(company.file(f.name), f.recordLength, f.keys), 0);
        }
        PastelPath() = m_folder;
    }
    // The hooks may refer to a test's local variables, and the package path is global; both would
    // otherwise reach the next test.
    void TearDown() override
    {
        modalHook<frmAddCustomer>() = nullptr;
        modalHook<frmAddSupplier>() = nullptr;
        PastelPath().clear();
    }

    // The callback runs after the number and description are set and before Save, so it can add
    // fields or replace those two. One object serves the whole range, and NewCustomer() starts
    // each record.
    void addCustomers(int from, int to, const std::function<void(ledgerlink::Customer&, int)>& more = {}) const
    {
        const std::unique_ptr<ledgerlink::Customer> c = ledgerlink::NewCustomer();
        c->SetDataPath(m_folder);
        for (int i = from; i <= to; ++i) {
            c->NewCustomer();
            c->setNumber(code(i));
            c->setDescription(name(i));
            if (more)
                more(*c, i);
            c->Save();
        }
    }
    // The delivery-address file with one record only: the number's, with its telephone and fax.
    void onlyDelivery(const char* number, const char* telephone, const char* fax) const
    {
        for (const CatalogueFile& f : CatalogueFor(Version)) {
            if (f.name == u"accdeliv.dat"_s) {
                QFile::remove(m_folder + u'/' + f.name);
                ASSERT_EQ(CreateDataFile(m_folder + u'\\' + f.name, f.recordLength, f.keys), 0);
            }
        }
        // The record starts as spaces and the fields are laid over it at fixed positions. The
        // number fills positions 0 to 5, so a six-character code ends just before the "001" at 6.
        RecordBytes r(DeliveryLength, ' ');
        r.text(0, number).text(6, "001").text(30, telephone).text(62, fax);
        InsertRecords(m_folder + u"\\accdeliv.dat"_s, DeliveryLength, {r.bytes()});
    }
    // Contacts are built from the index, so a row can be checked against its supplier: number 3
    // has telephone "021 3" and fax "F3".
    void addSuppliers(int count) const
    {
        const std::unique_ptr<ledgerlink::Supplier> s = ledgerlink::NewSupplier();
        s->SetDataPath(m_folder);
        for (int i = 1; i <= count; ++i) {
            s->NewSupplier();
            s->setNumber(u"S"_s + QString::number(i).rightJustified(5, u'0'));
            s->setDescription(name(i));
            s->setTelephone(u"021 "_s + QString::number(i));
            s->setFax(u"F"_s + QString::number(i));
            s->Save();
        }
    }
    // A row with the flag false is a different case from no row at all; the tests use both.
    static void inactive(const QString& number, bool flag)
    {
        ExecuteCompanySql(u"INSERT INTO CustomerDetails (CustCode, IsInActive) VALUES (?, ?)"_s,
                          {Variant(number), Variant(flag)});
    }
    // The window reads this value while loading, so it must be written before Form_Load.
    static void saveOrder(const QString& value)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"Customers"_s, u"SearchIndex"_s, value);
    }
    // Row 0 holds the headings, so reading starts at row 1.
    static QStringList column(const ctlFlexGrid& grid, int col)
    {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r)
            out << grid.TextMatrix(r, col);
        return out;
    }
    // True only when both buttons are enabled, so false does not prove that both are disabled.
    static bool rowButtonsEnabled(const frmCustomersLedgerlink& w)
    {
        return w.btnEdit->isEnabled() && w.btnSelect->isEnabled();
    }

    QString m_folder;
};

TEST_F(PackageAccountLists, TwoHundredAndFiftyCustomersComeAHundredAtATimeAndNoneIsReadTwice)
{
    addCustomers(1, 250);
    frmCustomersLedgerlink w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Customer List"_s);
    EXPECT_EQ(w.fgCustomers->Cols(), 5);
    EXPECT_EQ(w.fgCustomers->TextMatrix(0, 0), u"Number"_s);
    EXPECT_EQ(w.fgCustomers->ColWidth(4), 2);
    // One heading row and the first hundred customers.
    ASSERT_EQ(w.fgCustomers->Rows(), 101);
    EXPECT_EQ(w.Pages()->RecordsRead(), 100);
    EXPECT_FALSE(rowButtonsEnabled(w));

    // Scrolling keeps a hundred loaded rows beyond the top row until the file ends.
    w.fgCustomers->setTopRow(30);
    // Top row 30 plus a hundred, plus the heading, gives 131.
    EXPECT_EQ(w.fgCustomers->Rows(), 131);
    // Scrolling back asks for fewer rows than are loaded, so nothing is added or removed.
    w.fgCustomers->setTopRow(10);
    EXPECT_EQ(w.fgCustomers->Rows(), 131);
    w.fgCustomers->setTopRow(120);
    EXPECT_EQ(w.fgCustomers->Rows(), 221);
    // Row 200 would need 300 customers, but the file ends at 250, so the grid stops at 251 with
    // its heading.
    w.fgCustomers->setTopRow(200);
    ASSERT_EQ(w.fgCustomers->Rows(), 251);
    // As many reads as customers: had a later batch started again from the top, the count would be
    // higher.
    EXPECT_EQ(w.Pages()->RecordsRead(), 250);

    const QStringList numbers = column(*w.fgCustomers, 0);
    // A set drops duplicates, so a size of 250 shows that no customer was listed twice.
    EXPECT_EQ(std::set<QString>(numbers.begin(), numbers.end()).size(), 250U);
    EXPECT_EQ(numbers.front(), code(1));
    EXPECT_EQ(numbers.back(), code(250));
    EXPECT_EQ(w.fgCustomers->TextMatrix(250, 1), name(250));
    test::saveScreenshot(w, u"frmCustomersLedgerlink"_s);
}

TEST_F(PackageAccountLists, TheSearchTextPositionsTheListAndSelectsTheAccountItNames)
{
    addCustomers(1, 250);
    frmCustomersLedgerlink w;
    w.Form_Load();
    struct Case {
        bool byDescription;
        QString typed;
        QString firstRow;   // column 0 of row 1; empty: no rows
        bool selected;
    };
    // In description order the list runs backwards through the numbers: an empty search starts at
    // Name 750, customer 250, and "NAME 8" stops at Name 800, customer 200. Only text equal to a
    // whole key, apart from case in descriptions, selects the row.
    const Case cases[] = {
        {false, QString(), code(1), false},
        {false, code(120), code(120), true},
        {false, u"C0012"_s, code(120), false},   // between keys: the next account, nothing chosen
        {false, u"D"_s, QString(), false},      // after every key
        {true, QString(), name(250), false},
        {true, u"NAME 900"_s, name(100), true},  // any case
        {true, u"NAME 8"_s, name(200), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        (c.byDescription ? w.radDescription : w.radNumber)->click();
        w.txtFilter->setText(c.typed);
        // With no customers there is no row 1 to read, so that case is compared as an empty text.
        EXPECT_EQ(w.fgCustomers->Rows() > 1 ? w.fgCustomers->TextMatrix(1, 0) : QString(), c.firstRow);
        // A match is selected in row 1 because the list starts at it; -1 stands for no selection.
        EXPECT_EQ(w.fgCustomers->SelectedRow(), c.selected ? 1 : -1);
        EXPECT_EQ(rowButtonsEnabled(w), c.selected);
    }

    // Typed letters arrive in capitals; number order takes six characters, description order 40.
    w.radNumber->click();
    w.txtFilter->clear();
    w.txtFilter->setFocus();
    // Seven characters are typed but number order takes six, so the x is dropped and the remaining
    // text names customer 7.
    QTest::keyClicks(w.txtFilter, u"c00007x"_s);
    EXPECT_EQ(w.txtFilter->text(), u"C00007"_s);
    EXPECT_EQ(w.fgCustomers->SelectedRow(), 1);
    w.radDescription->click();
    // The box still holds C00007, so only 34 of the fifty letters fit before the limit of 40.
    QTest::keyClicks(w.txtFilter, QString(50, u'a'));
    EXPECT_EQ(w.txtFilter->text().size(), 40);
    // Back in number order the long text is cut to the number's width.
    w.radNumber->click();
    EXPECT_EQ(w.txtFilter->text(), u"C00007"_s);
}

TEST_F(PackageAccountLists, RowsLoadedLaterTakeTheSelectionWhenTheirDescriptionMatches)
{
    // The callback overwrites the description set before it, which gives all 130 customers the
    // same one.
    addCustomers(1, 130, [](ledgerlink::Customer& c, int) { c.setDescription(u"Same Name"_s); });
    frmCustomersLedgerlink w;
    w.Form_Load();
    w.radDescription->click();
    w.txtFilter->setText(u"same name"_s);
    ASSERT_EQ(w.fgCustomers->Rows(), 101);
    EXPECT_EQ(w.fgCustomers->SelectedRow(), 100);   // the last namesake of the batch
    // A row the user clicks gives way to a namesake that scrolling loads.
    w.fgCustomers->setSelectedRow(3);
    w.fgCustomers->setTopRow(10);
    // Top row 10 calls for 110 customers, ten more than are loaded, and the last of those ten
    // takes the selection.
    ASSERT_EQ(w.fgCustomers->Rows(), 111);
    EXPECT_EQ(w.fgCustomers->SelectedRow(), 110);
}

TEST_F(PackageAccountLists, TheChosenCustomerCarriesItsDeliveryContactsAndCategoryAndABlockedOneIsBold)
{
    addCustomers(1, 3, [](ledgerlink::Customer& c, int i) {
        // Customer 2 alone is blocked, and the category is the index plus 3, so customers 1 and 2
        // have 4 and 5.
        c.setBlocked(i == 2);
        c.setCategory(static_cast<std::int16_t>(i + 3));
    });
    // This replaces the delivery file, so it comes after the customers are saved; any delivery
    // record written by those saves is gone.
    onlyDelivery("C00001", "021 555 0101", "021 555 0102");
    frmCustomersLedgerlink w;
    // A number set before loading is used as the search, so its row is selected when the window
    // opens.
    w.Number = u"C00001"_s;
    w.Form_Load();
    ASSERT_EQ(w.fgCustomers->Rows(), 4);
    EXPECT_EQ(w.fgCustomers->SelectedRow(), 1);
    EXPECT_EQ(w.fgCustomers->TextMatrix(1, 2), u"021 555 0101"_s);
    EXPECT_EQ(w.fgCustomers->TextMatrix(1, 3), u"021 555 0102"_s);
    EXPECT_EQ(w.fgCustomers->TextMatrix(3, 2), QString());   // no delivery address
    for (int r = 1; r <= 3; ++r) {
        // CellFontBold tells about the current cell, so the row and column must be set before each
        // reading.
        w.fgCustomers->setRow(r);
        w.fgCustomers->setCol(1);
        EXPECT_EQ(w.fgCustomers->CellFontBold(), r == 2) << r;
    }
    w.btnSelect_Click();
    EXPECT_EQ(w.Number, u"C00001"_s);
    EXPECT_EQ(w.Description, name(1));
    EXPECT_EQ(w.Telephone, u"021 555 0101"_s);
    EXPECT_EQ(w.Fax, u"021 555 0102"_s);
    EXPECT_EQ(w.Category, u"4"_s);

    // The blocked customer is chosen like any other.
    w.fgCustomers->setSelectedRow(2);
    w.fgCustomers_DblClick();
    EXPECT_EQ(w.Number, u"C00002"_s);
    EXPECT_EQ(w.Category, u"5"_s);

    // Close, Escape and the close box return nothing.
    const std::function<void()> closes[] = {
        [&] { w.btnClose->click(); },
        [&] { QTest::keyClick(&w, Qt::Key_Escape); },
        [&] {
            QCloseEvent e;
            QCoreApplication::sendEvent(&w, &e);
        },
    };
    for (const auto& close : closes) {
        w.show();
        // Choosing again fills the result fields, so each way of closing has something to clear.
        w.btnSelect_Click();
        close();
        EXPECT_TRUE(w.Number.isEmpty());
        EXPECT_TRUE(w.Description.isEmpty() && w.Telephone.isEmpty() && w.Fax.isEmpty() && w.Category.isEmpty());
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(PackageAccountLists, TheInactiveFilterFillsEachBatchWithListedCustomersOnly)
{
    // Every odd customer is flagged inactive; the even ones above 200 have no details row.
    addCustomers(1, 250);
    {
        // One transaction covers the 225 inserts. It must be committed before a window loads the
        // details.
        db::TransactionGuard guard(CompanyConnection());
        for (int i = 1; i <= 200; ++i)
            inactive(code(i), i % 2 == 1);
        for (int i = 201; i <= 250; i += 2)
            inactive(code(i), true);
        guard.commit();
    }
    struct Case {
        bool displayActive;
        QString first;
        // The customers listed after loading, without the heading row.
        int rows;
        // The records read from the package to list them, including those the filter passed over.
        int read;
    };
    // The hundredth even customer is 200 and the hundredth odd one is 199, so filling a batch of a
    // hundred takes 200 or 199 reads.
    for (const Case& c : {Case{true, code(2), 100, 200}, Case{false, code(1), 100, 199}}) {
        SCOPED_TRACE(c.displayActive);
        frmCustomersLedgerlink w;
        // Both settings come before Form_Load, because that is when the details the filter depends
        // on are loaded.
        w.EnableIsInactive = true;
        w.DisplayActive = c.displayActive;
        w.Form_Load();
        ASSERT_EQ(w.fgCustomers->Rows() - 1, c.rows);
        EXPECT_EQ(w.fgCustomers->TextMatrix(1, 0), c.first);
        EXPECT_EQ(w.Pages()->RecordsRead(), c.read);
        // Row 60 calls for 160 listed customers, but only 125 qualify, so the list runs to the end
        // of the file.
        w.fgCustomers->setTopRow(60);
        const QStringList numbers = column(*w.fgCustomers, 0);
        for (const QString& n : numbers) {
            // The leading C is cut off, so C00120 gives 120, and an odd number means flagged
            // inactive.
            const int i = n.mid(1).toInt();
            const bool flagged = i % 2 == 1;
            EXPECT_EQ(flagged, !c.displayActive) << n.toStdString();
        }
        // Either way half the customers: the active half reaches those without a details row.
        EXPECT_EQ(numbers.size(), 125);
    }

    // Asked for after loading, the filter has no details: only DisplayActive lists anyone.
    frmCustomersLedgerlink late;
    late.Form_Load();
    late.EnableIsInactive = true;
    late.DisplayActive = false;
    // Refresh fills the rows again under the new settings but does not load the details, as the
    // lookup below still finds nothing.
    late.btnRefresh_Click();
    EXPECT_EQ(late.fgCustomers->Rows(), 1);
    EXPECT_EQ(late.FindCustomerDetail(code(1)), -1);
}

TEST_F(PackageAccountLists, CustomerDetailsAreFoundByTheirExactCode)
{
    // Mixed case sorts differently by character code (ACME, B2, D4, a1) than without regard to
    // case (a1, ACME, B2). A lookup that compared in another order than the list's own would miss
    // some of these codes.
    const QStringList codes = {u"a1"_s, u"B2"_s, u"c3"_s, u"D4"_s, u"e5"_s, u"ACME"_s, u"acme"_s};
    for (const QString& c : codes)
        inactive(c, false);
    frmCustomersLedgerlink none;
    EXPECT_EQ(none.FindCustomerDetail(u"a1"_s), -1);   // never loaded

    frmCustomersLedgerlink w;
    w.EnableIsInactive = true;
    w.Form_Load();
    // Distinct positions show that ACME and acme each have their own entry and neither hides the
    // other.
    std::set<std::int16_t> indexes;
    for (const QString& c : codes) {
        const std::int16_t at = w.FindCustomerDetail(c);
        EXPECT_GE(at, 0) << c.toStdString();
        indexes.insert(at);
    }
    EXPECT_EQ(indexes.size(), static_cast<std::size_t>(codes.size()));
    // The first two differ from stored codes only in case, and the last is empty; none may match.
    for (const QString& missing : {u"A1"_s, u"Acme"_s, u"zz"_s, u""_s})
        EXPECT_EQ(w.FindCustomerDetail(missing), -1) << missing.toStdString();
}

TEST_F(PackageAccountLists, TheSavedOrderOpensTheListAndUnloadingWritesTheOneInUse)
{
    addCustomers(1, 3);
    struct Case {
        const char* saved;
        bool byDescription;
    };
    // The values 1 and 4 both open in description order; 0, text that is not a number and an empty
    // value open in number order.
    for (const Case& c : {Case{"1", true}, Case{"4", true}, Case{"abc", false}, Case{"0", false}, Case{"", false}}) {
        SCOPED_TRACE(c.saved);
        saveOrder(QString::fromLatin1(c.saved));
        frmCustomersLedgerlink w;
        // The presets name different accounts, as C00002 is called Name 998, so the search text
        // shows which of the two was used.
        w.Number = u"C00002"_s;
        w.Description = u"Name 999"_s;
        w.Form_Load();
        EXPECT_EQ(w.ByDescription(), c.byDescription);
        EXPECT_EQ(w.radDescription->isChecked(), c.byDescription);
        // The preset of the order opens the list at its account.
        EXPECT_EQ(w.txtFilter->text(), c.byDescription ? u"Name 999"_s : u"C00002"_s);
        EXPECT_EQ(w.fgCustomers->SelectedRow(), 1);
        // The window is destroyed at the end of each pass and then writes its order, so it is put
        // back to number order first.
        w.radNumber->click();
    }
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    // The last pass saved an empty value, so this 0 was written by the window as it was unloaded.
    EXPECT_EQ(ini.ReadValue(u"Customers"_s, u"SearchIndex"_s), u"0"_s);
}

TEST_F(PackageAccountLists, WithoutSearchSelectIsHiddenAndADoubleClickChoosesOnlyASupplier)
{
    addCustomers(1, 2);
    addSuppliers(2);
    frmCustomersLedgerlink customers;
    // Search is set before loading, which is when the buttons are arranged.
    customers.Search = false;
    customers.Form_Load();
    EXPECT_TRUE(customers.btnSelect->isHidden());
    EXPECT_EQ(customers.btnClose->text(), u"Cancel"_s);
    customers.fgCustomers->setSelectedRow(1);
    customers.fgCustomers_DblClick();
    // The row is selected, yet the double click returns nothing in this mode.
    EXPECT_TRUE(customers.Number.isEmpty());

    frmSuppliersLedgerlink suppliers;
    suppliers.Search = false;
    suppliers.Form_Load();
    EXPECT_TRUE(suppliers.btnSelect->isHidden());
    EXPECT_EQ(suppliers.btnClose->text(), u"Cancel"_s);
    // The supplier list differs: its Select button is hidden too, but a double click still returns
    // the row.
    suppliers.fgSuppliers->setSelectedRow(2);
    suppliers.fgSuppliers_DblClick();
    EXPECT_EQ(suppliers.Number, u"S00002"_s);
}

TEST_F(PackageAccountLists, TheCustomerWindowsCodeRepositionsTheListAndAnEmptyOneLeavesIt)
{
    addCustomers(1, 150);
    // The own customer the window comes back with.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C00120', 'Name 880')"_s);
    frmCustomersLedgerlink w;
    w.Form_Load();
    w.txtFilter->setText(u"C0001"_s);
    // An empty code stands for a customer window that returns no customer. The search text and
    // first row must stay as they were.
    modalHook<frmAddCustomer>() = [](frmAddCustomer& d) { d.setCustomerCode(QString()); };
    w.btnAddNew_Click();
    EXPECT_EQ(w.txtFilter->text(), u"C0001"_s);
    // C0001 is no full code, so the list starts at the next one, C00010.
    EXPECT_EQ(w.fgCustomers->TextMatrix(1, 0), u"C00010"_s);

    // A code from the customer window replaces the search text, and the list moves to that account
    // and selects it.
    modalHook<frmAddCustomer>() = [](frmAddCustomer& d) { d.setCustomerCode(u"C00120"_s); };
    w.btnAddNew_Click();
    EXPECT_EQ(w.txtFilter->text(), u"C00120"_s);
    EXPECT_EQ(w.fgCustomers->TextMatrix(1, 0), u"C00120"_s);
    EXPECT_EQ(w.fgCustomers->SelectedRow(), 1);
    EXPECT_TRUE(rowButtonsEnabled(w));

    // In description order the list opens at the description the window returns.
    w.radDescription->click();
    w.txtFilter->setText(u"NAME 880"_s);
    ASSERT_EQ(w.fgCustomers->SelectedRow(), 1);
    QString edited;
    modalHook<frmAddCustomer>() = [&](frmAddCustomer& d) { edited = d.CustomerCode(); };
    w.btnEdit_Click();
    // Column 0 shows descriptions in this order, but the customer window still receives the
    // account's number.
    EXPECT_EQ(edited, u"C00120"_s);
    // The text typed in capitals is replaced by the description as the customer window gives it.
    EXPECT_EQ(w.txtFilter->text(), u"Name 880"_s);
    EXPECT_EQ(w.fgCustomers->TextMatrix(1, 0), u"Name 880"_s);
}

TEST_F(PackageAccountLists, TheSupplierListPagesSearchesAndKeepsItsOrderBesideTheProgram)
{
    addSuppliers(120);
    {
        // The inner block destroys the window, which saves its order, before the file is read
        // below.
        frmSuppliersLedgerlink w;
        w.Form_Load();
        EXPECT_EQ(w.windowTitle(), u"Supplier List"_s);
        EXPECT_EQ(w.fgSuppliers->Cols(), 4);
        ASSERT_EQ(w.fgSuppliers->Rows(), 101);
        EXPECT_EQ(w.fgSuppliers->TextMatrix(3, 2), u"021 3"_s);
        EXPECT_EQ(w.fgSuppliers->TextMatrix(3, 3), u"F3"_s);
        test::saveScreenshot(w, u"frmSuppliersLedgerlink"_s);
        // Row 25 would need 125 suppliers, but there are 120, so the rest of the file is loaded.
        w.fgSuppliers->setTopRow(25);
        EXPECT_EQ(w.fgSuppliers->Rows(), 121);
        EXPECT_EQ(w.Pages()->RecordsRead(), 120);

        w.radDescription->click();
        w.txtFilter->setText(u"name 990"_s);
        EXPECT_EQ(w.fgSuppliers->TextMatrix(1, 0), u"Name 990"_s);
        EXPECT_EQ(w.fgSuppliers->SelectedRow(), 1);
        w.btnSelect_Click();
        // Name 990 is 1000 less 10, so it belongs to supplier S00010. The number is returned
        // although the list shows descriptions.
        EXPECT_EQ(w.Number, u"S00010"_s);
        EXPECT_EQ(w.Telephone, u"021 10"_s);
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.Number.isEmpty());
    }
    clsINIFiler ini;
    // The supplier order is read from the window's own file, not from the default one used for
    // customers.
    ini.setPath(frmSuppliersLedgerlink::OrderFile());
    EXPECT_EQ(ini.ReadValue(u"Suppliers"_s, u"SearchIndex"_s), u"1"_s);
    EXPECT_EQ(QFileInfo(frmSuppliersLedgerlink::OrderFile()).fileName(), u"Billwright.ini"_s);

    frmSuppliersLedgerlink again;
    again.Form_Load();
    EXPECT_TRUE(again.ByDescription());
    // The saved description order is in use again, and the lowest description, Name 880, belongs
    // to the last supplier.
    EXPECT_EQ(again.fgSuppliers->TextMatrix(1, 0), name(120));
}

TEST_F(PackageAccountLists, AFolderWithoutTheCompanysFilesListsNothingAndSaysNothing)
{
    PastelPath() = test::scratchFolder() + u"/empty"_s;
    frmCustomersLedgerlink customers;
    customers.Form_Load();
    EXPECT_EQ(customers.fgCustomers->Rows(), 1);
    // Scrolling and refreshing must also work with no file open. No message box is scripted,
    // because none is expected.
    customers.fgCustomers->setTopRow(0);
    customers.btnRefresh_Click();
    frmSuppliersLedgerlink suppliers;
    suppliers.Form_Load();
    EXPECT_EQ(suppliers.fgSuppliers->Rows(), 1);

    // No folder at all: a file of the working folder is never taken for the package's.
    addCustomers(1, 2);
    // With an empty folder path, a bare file name would lead to the working folder. A readable
    // customer file is put there, so that opening it by mistake would show as listed rows.
    QFile::copy(m_folder + u"/accmasd.dat"_s, u"accmasd.dat"_s);
    PastelPath().clear();
    frmCustomersLedgerlink unlinked;
    unlinked.Form_Load();
    EXPECT_FALSE(unlinked.Pages()->MasterOpen());
    EXPECT_EQ(unlinked.fgCustomers->Rows(), 1);
    // The copy lies outside the scratch folder, so it is removed here and cannot be found by other
    // tests.
    QFile::remove(u"accmasd.dat"_s);
}

TEST_F(PackageAccountLists, ALibraryFailureWhileTheListFillsIsShownAndTheWindowStaysUsable)
{
    addCustomers(1, 3);
    ledgerlink::Factory f;
    f.customer = []() -> std::unique_ptr<ledgerlink::Customer> {
        throw Error(429, u"ActiveX component can't create object"_s, u"Ledgerlink"_s);
    };
    // The failing factory is installed after addCustomers, which creates its customer object
    // through the same library call.
    ledgerlink::setFactory(std::move(f));
    test::prompts()
        .expectMsgBox(u"frmCustomersLedgerlink.LoadRows\r\n\r\nError 429  -  ActiveX component can't create object"_s)
        .withTitle(u"Quellbay"_s);
    frmCustomersLedgerlink w;
    w.Form_Load();
    // The heading row remains, so the grid is still usable after the failure.
    EXPECT_EQ(w.fgCustomers->Rows(), 1);
    // An empty factory ends the simulated failure. It must be set before the refresh, which needs
    // a working customer object.
    ledgerlink::setFactory({});
    w.btnRefresh_Click();
    // The same window recovers without being reopened and shows the heading and three customers.
    EXPECT_EQ(w.fgCustomers->Rows(), 4);
    w.btnClose->click();
    EXPECT_TRUE(w.Number.isEmpty());
}

} // namespace
} // namespace qb
