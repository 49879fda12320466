#include "statements/windows/SupplierWindowsInstall.h"
#include "statements/windows/frmAddSupplier.h"
#include "statements/windows/SupplierBankDetails.h"
#include "statements/windows/frmSupplierCategories.h"
#include "statements/windows/frmSupplierServices.h"
#include "statements/windows/frmSuppliers.h"

#include "contracts/ContractDocumentFactory.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/db/Connection.h"
#include "statements/crDepartGrStatementDisc.h"
#include "statements/crDepartGroupStatement.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SupplierWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* table : {"SupplierMaster", "SupplierDetails", "SupplierCategories", "SupplierServices",
                                  "SupplierCategoriesServices"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        setBusinessType(business::EquipmentHire);
        Parameters() = std::make_shared<clsParameters>();
    }
    void TearDown() override
    {
        modalHook<frmAddSupplier>() = nullptr;
        modalHook<frmSuppliers>() = nullptr;
        modalHook<frmSupplierCategories>() = nullptr;
        modalHook<frmSupplierServices>() = nullptr;
    }
    static void setBusinessType(std::int32_t type)
    {
        BusinessType() = type;
        Captions() = std::make_unique<clsCaptions>();
    }
    static void addSuppliers(int n)
    {
        db::TransactionGuard guard(CompanyConnection());
        for (int i = 1; i <= n; ++i)
            ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description, Telephone, Fax) VALUES (?, ?, ?, ?)"_s,
                              {Variant(u"S"_s + QString::number(i).rightJustified(3, u'0')),
                               Variant(u"Name "_s + QString::number(100 - i)), Variant(u"021 "_s + QString::number(i)),
                               Variant(u"F"_s + QString::number(i))});
        guard.commit();
    }
    static QString one(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().isNull() ? u"<null>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }
    static void writeOrder(const QString& value)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"Suppliers"_s, u"SearchIndex"_s, value);
    }
    static QString storedOrder()
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        return ini.ReadValue(u"Suppliers"_s, u"SearchIndex"_s);
    }
    static bool rowButtonsEnabled(const frmSuppliers& w) { return w.btnEdit->isEnabled() && w.btnSelect->isEnabled(); }
};

TEST_F(SupplierWindowsTest, TheListStartsAtTheTypedCodeAndGrowsAsItIsScrolled)
{
    {
        frmSuppliers empty;
        empty.Form_Load();
        EXPECT_EQ(empty.fgSuppliers->Rows(), 1);
        EXPECT_FALSE(empty.btnEdit->isEnabled());
        EXPECT_FALSE(empty.btnSelect->isEnabled());
    }
    addSuppliers(45);
    frmSuppliers w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Supplier List"_s);
    EXPECT_FALSE(w.btnSelect->isHidden());
    EXPECT_EQ(w.btnClose->text(), u"Close"_s);
    ASSERT_EQ(w.fgSuppliers->Rows(), 31);
    EXPECT_EQ(w.fgSuppliers->TextMatrix(0, 0), u"Number"_s);
    EXPECT_EQ(w.fgSuppliers->TextMatrix(30, 0), u"S030"_s);
    EXPECT_FALSE(rowButtonsEnabled(w));
    test::checkFirstSize(w, u"frmSuppliers"_s, QSize(7980, 5610));

    // Typed in small letters, the code is entered in capitals and the list starts at it.
    w.txtFilter->setFocus();
    QTest::keyClicks(w.txtFilter, u"s010"_s);
    EXPECT_EQ(w.txtFilter->text(), u"S010"_s);
    EXPECT_EQ(w.fgSuppliers->TextMatrix(1, 0), u"S010"_s);
    EXPECT_EQ(w.fgSuppliers->SelectedRow(), 1);
    EXPECT_TRUE(rowButtonsEnabled(w));
    QTest::keyClicks(w.txtFilter, u"5"_s);   // S0105 is no code: the list starts after it, none chosen
    EXPECT_EQ(w.fgSuppliers->TextMatrix(1, 0), u"S011"_s);
    EXPECT_EQ(w.fgSuppliers->Rows(), 31);
    EXPECT_FALSE(rowButtonsEnabled(w));
    QTest::keyClicks(w.txtFilter, u"99"_s);   // at most six characters
    EXPECT_EQ(w.txtFilter->text(), u"S01059"_s);
    w.txtFilter->setText(u"T"_s);
    EXPECT_EQ(w.fgSuppliers->Rows(), 1);

    w.btnRefresh_Click();
    EXPECT_TRUE(w.txtFilter->text().isEmpty());
    ASSERT_EQ(w.fgSuppliers->Rows(), 31);
    w.fgSuppliers->setTopRow(10);
    EXPECT_EQ(w.fgSuppliers->TopRow(), 10);
    EXPECT_EQ(w.fgSuppliers->Rows(), 41);   // reaches row 10 + 30, no row twice
    EXPECT_EQ(w.fgSuppliers->TextMatrix(40, 0), u"S040"_s);
    EXPECT_EQ(w.fgSuppliers->TextMatrix(31, 0), u"S031"_s);
    EXPECT_EQ(w.fgSuppliers->TextMatrix(39, 0), u"S039"_s);

    w.fgSuppliers->setSelectedRow(39);
    w.btnSelect_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Number, u"S039"_s);
    EXPECT_EQ(w.Description, u"Name 61"_s);
    EXPECT_EQ(w.Telephone, u"021 39"_s);
    EXPECT_EQ(w.Fax, u"F39"_s);
}

TEST_F(SupplierWindowsTest, TheOrderIsRememberedAndNameOrderFindsANameInAnyCase)
{
    addSuppliers(12);
    const struct {
        const char* stored;
        bool byName;
    } cases[] = {{nullptr, false}, {"abc", false}, {"0", false}, {"2", true}, {"-1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        if (c.stored)
            writeOrder(QString::fromLatin1(c.stored));
        frmSuppliers w;
        w.Form_Load();
        EXPECT_EQ(w.ByName(), c.byName);
        EXPECT_EQ(w.radDescription->isChecked(), c.byName);
        w.Form_Unload();
        EXPECT_EQ(storedOrder(), c.byName ? u"1"_s : u"0"_s);
    }

    frmSuppliers w;
    w.Form_Load();
    ASSERT_TRUE(w.ByName());
    EXPECT_EQ(w.fgSuppliers->TextMatrix(0, 0), u"Description"_s);
    EXPECT_EQ(w.fgSuppliers->TextMatrix(1, 0), u"Name 88"_s);   // S012
    QTest::keyClicks(w.txtFilter, u"name 90"_s);
    EXPECT_EQ(w.txtFilter->text(), u"name 90"_s);
    EXPECT_EQ(w.fgSuppliers->SelectedRow(), 1);
    EXPECT_EQ(w.fgSuppliers->TextMatrix(1, 1), u"S010"_s);

    // Choosing the other order empties the filter and lists from the start.
    w.radNumber->click();
    EXPECT_FALSE(w.ByName());
    EXPECT_TRUE(w.txtFilter->text().isEmpty());
    EXPECT_EQ(w.fgSuppliers->TextMatrix(1, 0), u"S001"_s);
    EXPECT_EQ(w.fgSuppliers->Rows(), 13);
    w.fgSuppliers->setSelectedRow(2);
    w.btnSelect_Click();
    EXPECT_EQ(w.Number, u"S002"_s);
    EXPECT_EQ(w.Description, u"Name 98"_s);
}

TEST_F(SupplierWindowsTest, EveryWayOutButSelectLeavesNoSupplierChosen)
{
    addSuppliers(3);
    frmSuppliers w;
    w.Form_Load();
    w.show();
    w.fgSuppliers->setSelectedRow(1);
    w.btnSelect_Click();
    EXPECT_EQ(w.Number, u"S001"_s);

    const std::function<void()> ways[] = {
        [&w] { w.btnClose->click(); },
        [&w] { QTest::keyClick(&w, Qt::Key_Escape); },
        [&w] { w.close(); },
    };
    for (const auto& leave : ways) {
        w.Number = u"S001"_s;
        w.show();
        leave();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(w.Number.isEmpty());
        EXPECT_TRUE(w.Description.isEmpty());
    }
    // Select with no row chosen leaves the values as they were.
    w.show();
    w.btnRefresh_Click();
    w.Number = u"KEPT"_s;
    w.btnSelect_Click();
    EXPECT_EQ(w.Number, u"KEPT"_s);

    // In maintenance a double click picks nothing.
    frmSuppliers m;
    m.Search = false;
    m.Form_Load();
    EXPECT_TRUE(m.btnSelect->isHidden());
    EXPECT_EQ(m.btnClose->text(), u"Cancel"_s);
    m.show();
    m.fgSuppliers->setSelectedRow(1);
    m.fgSuppliers_DblClick();
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(m.Number.isEmpty());
}

TEST_F(SupplierWindowsTest, ASupplierAddedAsAUserDoesIsStoredAndListedFirst)
{
    addSuppliers(3);
    frmSuppliers w;
    w.Search = false;
    w.Form_Load();
    int shown = 0;
    modalHook<frmAddSupplier>() = [&shown](frmAddSupplier& d) {
        ++shown;
        d.show();
        EXPECT_EQ(d.windowTitle(), u"Suppliers"_s);
        EXPECT_EQ(d.ssTab1->count(), 3);
        EXPECT_TRUE(d.cboType->isHidden());
        d.txtCode->setFocus();
        QTest::keyClicks(d.txtCode, u"ab c'12x"_s);   // no blank or apostrophe, capitals, six at most
        EXPECT_EQ(d.txtCode->text(), u"ABC12X"_s);
        QTest::keyClicks(d.txtDescription, u"O'Neill Plant"_s);
        QTest::keyClicks(d.txtTel, u"021 555"_s);
        QTest::keyClicks(d.txtAddress[0], u"1 Dock Road"_s);
        d.ssTab1->setCurrentIndex(1);
        QTest::keyClicks(d.txtDAddress[4], u"Yard 9"_s);
        d.ssTab1->setCurrentIndex(2);
        QTest::keyClicks(d.txtUDF[0], u"VAT 4"_s);
        QTest::mouseClick(d.btnSave, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    };
    w.btnAddNew->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.txtFilter->text(), u"ABC12X"_s);
    EXPECT_EQ(w.fgSuppliers->TextMatrix(1, 0), u"ABC12X"_s);
    EXPECT_EQ(w.fgSuppliers->TextMatrix(1, 1), u"O'Neill Plant"_s);
    EXPECT_EQ(w.fgSuppliers->SelectedRow(), 1);

    clsSupplierKestra s;
    s.LoadFromId(u"ABC12X"_s);
    EXPECT_EQ(s.Telephone(), u"021 555"_s);
    EXPECT_EQ(s.Address(0), u"1 Dock Road"_s);
    EXPECT_EQ(s.DeliveryAddress(4), u"Yard 9"_s);
    EXPECT_EQ(s.UserDefined(0), u"VAT 4"_s);
    EXPECT_FALSE(s.ToPastel());
    EXPECT_TRUE(s.UpdatePastel());
    EXPECT_EQ(s.ChangeTimeStamp(), test::pinnedNow());
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM SupplierDetails WHERE Code = 'ABC12X'"_s), u"1"_s);

    // An edit keeps ToPastel and marks the accounting copy as behind.
    ExecuteCompanySql(u"UPDATE SupplierMaster SET ToPastel = True, UpdatePastel = True WHERE Number = 'ABC12X'"_s);
    modalHook<frmAddSupplier>() = [](frmAddSupplier& d) {
        d.show();
        EXPECT_TRUE(d.txtCode->Locked());
        EXPECT_EQ(d.txtDescription->text(), u"O'Neill Plant"_s);
        d.txtDescription->clear();
        QTest::keyClicks(d.txtDescription, u"Neill Hire"_s);
        QTest::mouseClick(d.btnSave, Qt::LeftButton);
    };
    w.btnEdit->click();
    s.LoadFromId(u"ABC12X"_s);
    EXPECT_EQ(s.Description(), u"Neill Hire"_s);
    EXPECT_TRUE(s.ToPastel());
    EXPECT_FALSE(s.UpdatePastel());
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM SupplierMaster"_s), u"4"_s);
}

TEST_F(SupplierWindowsTest, TheSupplierWindowRefusesWhatItCannotStore)
{
    addSuppliers(1);
    frmAddSupplier d;
    d.Form_Load();
    d.setSupplierCode(QString());
    test::checkFirstSize(d, u"frmAddSupplier"_s);

    // A new code already used: said when the box is left, and the focus stays.
    d.txtCode->setFocus();
    QTest::keyClicks(d.txtCode, u"s001"_s);
    test::prompts().expectMsgBox("A similar supplier account code already exists");
    EXPECT_FALSE(d.txtCode->runValidate());
    EXPECT_EQ(d.txtCode->selectedText(), u"S001"_s);

    const struct {
        const char* name;
        const char* code;
        const char* description;
        bool syncSlave;
        const char* message;
    } refusals[] = {
        {"linked database", "NEW", "New", true, "Central Database Sync: Edit Supplier Not Allowed."},
        {"no code", "", "New", false, "Supplier code is a required field"},
        {"no description", "NEW", "", false, "Description is a required field"},
        {"code taken", "S001", "New", false, "A similar supplier account code already exists"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        Parameters()->setSyncSlave(r.syncSlave);
        d.txtCode->setText(QString::fromLatin1(r.code));
        d.txtDescription->setText(QString::fromLatin1(r.description));
        test::prompts().expectMsgBox(r.message);
        d.btnSave_Click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.SupplierCode().isEmpty());
    }
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM SupplierMaster"_s), u"1"_s);
    EXPECT_EQ(one(u"SELECT Description FROM SupplierMaster"_s), u"Name 99"_s);

    // Cancel after changes: nothing handed back, nothing written.
    Parameters()->setSyncSlave(false);
    d.setSupplierCode(u"S001"_s);
    d.txtDescription->setText(u"Changed"_s);
    d.btnCancel_Click();
    EXPECT_TRUE(d.SupplierCode().isEmpty());
    EXPECT_TRUE(d.SupplierDesc().isEmpty());
    EXPECT_EQ(one(u"SELECT Description FROM SupplierMaster"_s), u"Name 99"_s);
}

TEST_F(SupplierWindowsTest, UnderCentralSyncAddingIsRefusedAndEditingWarned)
{
    addSuppliers(2);
    Parameters()->setSyncSlave(true);
    frmSuppliers w;
    w.Form_Load();
    int shown = 0;
    modalHook<frmAddSupplier>() = [&shown](frmAddSupplier& d) {
        ++shown;
        d.btnCancel_Click();
    };
    test::prompts().expectMsgBox("Central Database Sync: Adding Suppliers Not Allowed.").withTitle("Quellbay");
    w.btnAddNew_Click();
    EXPECT_EQ(shown, 0);
    w.fgSuppliers->setSelectedRow(2);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Central Database Sync: "_s)).withTitle("Quellbay");
    w.btnEdit_Click();
    EXPECT_EQ(shown, 1);
}

TEST_F(SupplierWindowsTest, PropertyManagementStoresTheTypeCategoryAndServices)
{
    setBusinessType(business::PropertyManagement);
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('LL1', 'Land Lord')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust, LinkedSupp, Type) VALUES ('LL1', 'C1', 'P1', 0)"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierCategories (Code, Description) VALUES ('PLM', 'Plumbing')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierServices (Code, Description) VALUES ('S1', 'Drains')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierCategoriesServices (SuppCode, CategoryCode, ServiceCode) "
                      u"VALUES ('LL1', 'PLM', 'S1')"_s);
    frmAddSupplier d;
    d.Form_Load();
    d.setSupplierCode(u"LL1"_s);
    EXPECT_EQ(d.ssTab1->count(), 5);
    EXPECT_EQ(d.cboType->currentText(), u"Service Provider"_s);   // a stored 0 shows as a service provider
    EXPECT_EQ(d.txtCategory->text(), u"PLM - Plumbing"_s);
    EXPECT_EQ(d.ServiceEntries(), QStringList{u"S1 - Drains"_s});
    EXPECT_EQ(d.txtLinkedCustomer->text(), u"C1"_s);
    EXPECT_TRUE(d.lblLinkedCustomerDesc->text().isEmpty());
    test::checkFirstSize(d, u"frmAddSupplier_property"_s);
    EXPECT_TRUE(!d.frameLinkedSupplier->isHidden());
    EXPECT_FALSE(!d.frameLinkedCustomer->isHidden());
    EXPECT_TRUE(d.txtDescription->hasFocus());
    for (int tab = 1; tab < 5; ++tab) {
        d.ssTab1->setCurrentIndex(tab);
        test::saveScreenshot(d, u"frmAddSupplier_property_tab"_s + QString::number(tab));
    }

    d.btnSave_Click();
    EXPECT_EQ(d.SupplierCode(), u"LL1"_s);
    EXPECT_EQ(d.SupplierDesc(), u"Land Lord"_s);
    EXPECT_EQ(one(u"SELECT Type FROM SupplierDetails WHERE Code = 'LL1'"_s), u"2"_s);
    EXPECT_EQ(one(u"SELECT ServiceCode FROM SupplierCategoriesServices WHERE SuppCode = 'LL1' AND CategoryCode = 'PLM'"_s),
              u"S1"_s);

    d.setSupplierCode(u"LL1"_s);
    d.cboType->setCurrentIndex(0);
    d.cboType_Click();
    EXPECT_TRUE(!d.frameLinkedCustomer->isHidden());
    d.btnSave_Click();
    EXPECT_EQ(one(u"SELECT Type FROM SupplierDetails WHERE Code = 'LL1'"_s), u"1"_s);
}

TEST_F(SupplierWindowsTest, ASaveOutsideThePastelTabKeepsTheStoredLinks)
{
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('E1', 'Equip')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust, LinkedSupp, Type) VALUES ('E1', 'C1', 'P1', 1)"_s);
    frmAddSupplier d;
    d.Form_Load();
    d.setSupplierCode(u"E1"_s);
    d.btnSave_Click();
    EXPECT_EQ(one(u"SELECT LinkedCust FROM SupplierDetails WHERE Code = 'E1'"_s), u"C1"_s);
    EXPECT_EQ(one(u"SELECT LinkedSupp FROM SupplierDetails WHERE Code = 'E1'"_s), u"P1"_s);
}

TEST_F(SupplierWindowsTest, EveryCallerOfTheSharedSupplierListOpensThisList)
{
    addSuppliers(5);
    InstallSupplierWindows();
    ASSERT_TRUE(mainWindowTargets().showSupplierList);
    bool pickMode = false;
    modalHook<frmSuppliers>() = [&pickMode](frmSuppliers& list) {
        pickMode = !list.btnSelect->isHidden();
        list.show();
        list.fgSuppliers->setSelectedRow(3);
        QTest::mouseClick(list.btnSelect, Qt::LeftButton);
    };
    frmSuppliersKestra caller;
    caller.Search = true;
    mainWindowTargets().showSupplierList(caller);
    EXPECT_TRUE(pickMode);
    EXPECT_EQ(caller.Number, u"S003"_s);
    EXPECT_EQ(caller.Description, u"Name 97"_s);

    caller.Search = false;
    modalHook<frmSuppliers>() = [&pickMode](frmSuppliers& list) {
        pickMode = !list.btnSelect->isHidden();
        list.btnClose_Click();
    };
    mainWindowTargets().showSupplierList(caller);
    EXPECT_FALSE(pickMode);
    EXPECT_TRUE(caller.Number.isEmpty());
}

} // namespace
} // namespace qb

namespace qb {
namespace {

TEST_F(SupplierWindowsTest, PropertySupplierTakesItsCategoryServicesAndBankRowThroughTheWindows)
{
    setBusinessType(business::PropertyManagement);
    ExecuteCompanySql(u"DELETE FROM BankDetails"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierCategories (Code, Description) VALUES ('PLM', 'Plumbing')"_s);
    for (const char* code : {"S1", "S2", "S3"})
        ExecuteCompanySql(u"INSERT INTO SupplierServices (Code, Description) VALUES (?, ?)"_s,
                          {Variant(QString::fromLatin1(code)), Variant(u"Service "_s + QString::fromLatin1(code))});
    frmAddSupplier d;
    d.Form_Load();
    d.setSupplierCode(QString());
    ASSERT_EQ(d.ssTab1->count(), 5);
    EXPECT_EQ(d.ssTab1->tabText(4), u"Bank Details"_s);
    EXPECT_FALSE(d.btnSearchCategory->icon().isNull());
    d.txtCode->setText(u"LL1"_s);
    d.txtDescription->setText(u"Land Lord"_s);

    modalHook<frmSupplierCategories>() = [](frmSupplierCategories& w) { w.cmdAccept_Click(); };
    d.btnSearchCategory_Click();
    EXPECT_EQ(d.txtCategory->text(), u"PLM - Plumbing"_s);

    // Each entry chosen from the keyboard, as a user steps through the list.
    const auto chooseEntry = [&d](int index) {
        d.cboServices->setCurrentIndex(index == 0 ? -1 : index - 1);
        d.cboServices->setFocus();
        QTest::keyClick(d.cboServices, Qt::Key_Down);
    };
    int opened = 0;
    modalHook<frmSupplierServices>() = [&](frmSupplierServices& w) {
        ++opened;
        EXPECT_EQ(w.windowTitle(), u"Add Services To Suppliers List"_s);
        w.cmdSelect_Click();   // the first offered, S1, then S2
    };
    chooseEntry(0);
    chooseEntry(0);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(d.ServiceEntries(), (QStringList{u"S1 - Service S1"_s, u"S2 - Service S2"_s}));
    modalHook<frmSupplierServices>() = [&](frmSupplierServices& w) {
        EXPECT_EQ(w.windowTitle(), u"Remove Services From Suppliers List"_s);
        w.cmdSelect_Click();   // the first listed, S1
    };
    chooseEntry(1);
    EXPECT_EQ(d.ServiceEntries(), QStringList{u"S2 - Service S2"_s});

    d.bankDetails->chkElectronicPayment->setChecked(true);
    d.bankDetails->txtTransactionCode->setText(u"0000012"_s);
    d.bankDetails->txtBranchNumber->setText(u"632005"_s);
    d.bankDetails->txtAccountNumber->setText(u"0000000004071234567"_s);
    d.bankDetails->txtAccountName->setText(u"LAND LORD"_s);

    // A failure after the bank row is written takes back the supplier, its links and the row.
    CompanyConnection()->executeNative(u"CREATE TRIGGER failBank AFTER INSERT ON BankDetails BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    EXPECT_ANY_THROW(d.btnSave_Click());
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM SupplierMaster"_s), u"0"_s);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM SupplierCategoriesServices"_s), u"0"_s);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM BankDetails"_s), u"0"_s);
    EXPECT_TRUE(d.SupplierCode().isEmpty());
    CompanyConnection()->executeNative(u"DROP TRIGGER failBank"_s);

    d.btnSave_Click();
    EXPECT_EQ(d.SupplierCode(), u"LL1"_s);
    EXPECT_EQ(one(u"SELECT CategoryCode || '/' || ServiceCode FROM SupplierCategoriesServices WHERE SuppCode = 'LL1'"_s),
              u"PLM/S2"_s);
    EXPECT_EQ(one(u"SELECT AccountNumber FROM BankDetails WHERE SupplierCustomerCode = 'LL1' AND SupplierOrCustomer = 0"_s),
              u"0000000004071234567"_s);

    frmAddSupplier again;
    again.Form_Load();
    again.setSupplierCode(u"LL1"_s);
    EXPECT_EQ(again.txtCategory->text(), u"PLM - Plumbing"_s);
    EXPECT_EQ(again.ServiceEntries(), QStringList{u"S2 - Service S2"_s});
    EXPECT_EQ(again.cboServices->itemText(0), u"Add To List..."_s);
    EXPECT_EQ(again.cboServices->itemText(1), u"Remove From List..."_s);
    EXPECT_TRUE(again.bankDetails->chkElectronicPayment->isChecked());
    EXPECT_EQ(again.bankDetails->txtTransactionCode->text(), u"0000012"_s);
    EXPECT_EQ(again.bankDetails->txtAccountName->text(), u"LAND LORD"_s);
}

TEST_F(SupplierWindowsTest, HireAndStorageCompaniesKeepThreeTabs)
{
    for (const std::int32_t type : {business::DudivuraHire, business::EquipmentHire, business::SelfStorage, business::VehicleHire}) {
        SCOPED_TRACE(type);
        setBusinessType(type);
        frmAddSupplier d;
        d.Form_Load();
        d.setSupplierCode(QString());
        EXPECT_EQ(d.ssTab1->count(), 3);
        EXPECT_TRUE(d.cboServices->isHidden());
        EXPECT_TRUE(d.btnSearchCategory->isHidden());
    }
}

TEST_F(SupplierWindowsTest, TheContractStatementIsInstalledAmongTheContractDocuments)
{
    ContractDocumentFactory::Clear();
    InstallSupplierWindows();
    const std::unique_ptr<IContractDocument> document = ContractDocumentFactory::Make(u"crDepartGroupStatement"_s);
    ASSERT_NE(document, nullptr);
    EXPECT_NE(dynamic_cast<crDepartGroupStatement*>(&document->Report()), nullptr);
    const std::unique_ptr<IContractDocument> discount = ContractDocumentFactory::Make(u"crDepartGrStatementDisc"_s);
    ASSERT_NE(discount, nullptr);
    EXPECT_NE(dynamic_cast<crDepartGrStatementDisc*>(&discount->Report()), nullptr);
    ContractDocumentFactory::Clear();
}

} // namespace
} // namespace qb
