/*
 * Runs the charges window and the inventory window over a company database seeded with two
 * warehouses, one category and four rates, and checks their lists, ticks, prompts and the rows an
 * import leaves. The windows read shared state such as CompanyConnection, PastelParameters and
 * EvolutionInterface, so a test sets what it needs before Form_Load and TearDown puts most of it
 * back. Expected prompts are queued before the click that raises them. The inventory test supplies
 * its package list through PackageListMaker, with FakeList in place of a real package.
 */
#include "accounting/InventoryFake.h"
#include "accounting/windows/frmChargesToPastel.h"
#include "accounting/windows/frmPastelInventory.h"

#include "core/AccountingLink/InventoryColl.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

template <class T>
T& find(QWidget& w, const char* name)
{
    // findChild returns null when no child has this type and object name. Throwing the name then
    // fails the test with a readable cause instead of dereferencing null.
    T* control = w.findChild<T*>(QString::fromLatin1(name));
    if (!control)
        throw std::runtime_error(name);
    return *control;
}

// Takes the texts of the top-level rows in list order, so a comparison checks the sorting as well
// as the content.
QStringList column(QTreeWidget& list, int c)
{
    QStringList out;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        out << list.topLevelItem(i)->text(c);
    return out;
}

// A package list of the stand-in's items.
class FakeList : public ledgerlink::_InventoryColl {
public:
    explicit FakeList(PackageItems items) : m_items(std::move(items)) {}
    std::int16_t SetDataPath(const QString&) override { return 0; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    // Nothing to load: the items are complete from construction, so Count and Members answer the
    // same before and after this call.
    void LoadAllInventoryItems() override {}
    std::int32_t Count() const override { return static_cast<std::int32_t>(m_items.size()); }
    PackageItems Members() const override { return m_items; }

private:
    PackageItems m_items;
};

class ChargesToPackageWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        run(u"INSERT INTO Warehouse (WHCode, Description) VALUES ('001', 'Main')"_s);
        run(u"INSERT INTO Warehouse (WHCode, Description) VALUES ('002', 'Yard')"_s);
        run(u"INSERT INTO InventoryCategories (Code, Description) VALUES (3, 'Drinks')"_s);
        // The four rates differ in the columns the window filters on. TENT is linked and without a
        // category, CHAIR and TABLE are not linked and in category 3, TABLE is also blocked, and
        // ZGR9 is not linked and without a category.
        for (const char* row : {"('TENT', 'Tent', 115, 'T1', False, 0, False)", "('CHAIR', 'Chair', 23, '', True, 3, False)",
                                "('TABLE', 'Table', 46, 'T2', True, 3, True)", "('ZGR9', 'Deposit', 10, '', True, 0, False)"})
            run(u"INSERT INTO Rates (Code, Description, Rate, PastelCode, NotLinkedToPastel, InventoryCategoryCode, "
                "Blocked) VALUES "_s + QLatin1String(row));
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelFields() = std::make_unique<clsPastelFields>();
        // Paths are collected in shown instead of being opened, so a test can tell whether a run
        // produced a document.
        setDocumentOpener([this](const QString& path) { shown << path; });
    }
    // These objects outlive the fixture. The document opener captures this and would point at a
    // destroyed fixture if it stayed set, and a leftover EvolutionInterface would change the
    // captions in a later test.
    void TearDown() override
    {
        PastelParameters().reset();
        PastelFields().reset();
        EvolutionInterface() = false;
        setDocumentOpener(nullptr);
        ledgerlink::PackageListMaker<ledgerlink::_InventoryColl>() = nullptr;
    }
    static void run(const QString& sql) { ExecuteCompanySql(sql); }
    QStringList shown;
};

TEST_F(ChargesToPackageWindows, ChargesWindowListsSearchesAndChecksBeforeARun)
{
    frmChargesToPastel w;
    w.Form_Load();
    w.resize(760, 720);
    EXPECT_EQ(w.windowTitle(), u"Update Charges/Items to Pastel"_s);
    EXPECT_EQ(find<QLabel>(w, "lblMultiStore").text(), u"Multi Store:"_s);
    // Without the multi-store option the store box is fixed on its first entry.
    EXPECT_EQ(w.cboMultiStore->currentText(), u"001   ~   Main"_s);
    EXPECT_FALSE(w.cboMultiStore->isEnabled());
    EXPECT_EQ(w.cboCategory->itemText(0), u"00 - No category"_s);
    // Sorted by code. ZGR9 is in Rates too but is left out of the full list; it shows up below
    // under its category.
    EXPECT_EQ(column(*w.lvRates, 0), (QStringList{u"CHAIR"_s, u"TABLE"_s, u"TENT"_s}));
    EXPECT_EQ(w.lvRates->topLevelItem(1)->toolTip(0), u"Blocked"_s);
    EXPECT_EQ(w.lvRates->topLevelItem(2)->text(2), u"115.00"_s);
    EXPECT_TRUE(w.btnGenerateList->isHidden());

    w.radInvCategory->setChecked(true);
    EXPECT_FALSE(w.cboCategory->isHidden());
    // Both rows have category code 0, the "00 - No category" entry; CHAIR and TABLE have 3 and
    // drop out.
    EXPECT_EQ(column(*w.lvRates, 0), (QStringList{u"TENT"_s, u"ZGR9"_s}));
    w.radNotLinkedList->setChecked(true);
    EXPECT_TRUE(w.cboCategory->isHidden());
    EXPECT_FALSE(w.btnGenerateList->isHidden());
    // The rows with NotLinkedToPastel set, again without ZGR9, although its flag is True as well.
    EXPECT_EQ(column(*w.lvRates, 0), (QStringList{u"CHAIR"_s, u"TABLE"_s}));

    // Search in the sort column; the selection keeps its position over a reload.
    w.radAll->setChecked(true);
    w.cboSortBy->setCurrentIndex(1);
    w.txtSearchFor->setText(u"ta"_s);
    // Sort entry 1 searches the descriptions Chair, Table, Tent. The lower-case "ta" finds Table,
    // so case does not matter.
    EXPECT_EQ(w.lvRates->currentItem()->text(0), u"TABLE"_s);
    w.txtSearchFor->setText(u"q"_s);
    // No description starts with "q", and a search without a match leaves the selection where it
    // was.
    EXPECT_EQ(w.lvRates->currentItem()->text(0), u"TABLE"_s);
    w.cboSortBy->setCurrentIndex(0);
    EXPECT_EQ(w.lvRates->currentItem()->text(0), u"TABLE"_s);
    w.btnSelectAllInventoryItems->click();
    // RunRows has one entry for each listed row, ticked or not; three here, as radAll is chosen.
    EXPECT_EQ(w.RunRows().size(), 3U);
    EXPECT_TRUE(w.RunRows()[2].Ticked);
    test::saveScreenshot(w, u"frmChargesToPastel-list"_s);
    w.btnSelectNoneInventoryItems->click();
    EXPECT_FALSE(w.RunRows()[0].Ticked);

    // No group to send the items under: nothing runs.
    test::prompts().expectMsgBox(u"Inventory Group not selected."_s).withTitle(u"Quellbay"_s);
    w.btnImportInventory->click();
    // Index -1 leaves the box without a store. The group is still missing too, yet the store
    // message is the one expected, so the store is checked before the group.
    w.cboMultiStore->setCurrentIndex(-1);
    test::prompts().expectMsgBox(u"Multi Store not selected."_s);
    w.btnImportInventory->click();
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ChargesToPackageWindows, ChargesWindowUnderEvolution)
{
    // Both settings must be in place before Form_Load, which takes the captions from the first and
    // the state of the store box from the second.
    EvolutionInterface() = true;
    PastelParameters()->setMultiStore(true);
    frmChargesToPastel w;
    w.Form_Load();
    w.resize(760, 720);
    EXPECT_EQ(w.windowTitle(), u"Update Charges/Items to Evolution"_s);
    EXPECT_EQ(find<QGroupBox>(w, "frameMultiStoreSelect").title(), u"Warehouse Selection"_s);
    EXPECT_EQ(w.btnCostCodesToPastel->text(), u"Cost Code to Evolution"_s);
    // No store is the link's default: the first is chosen, and can be changed.
    EXPECT_EQ(w.cboMultiStore->currentText(), u"001   ~   Main"_s);
    EXPECT_TRUE(w.cboMultiStore->isEnabled());
    test::saveScreenshot(w, u"frmChargesToPastel-evolution"_s);
}

TEST_F(ChargesToPackageWindows, InventoryWindowLoadsTicksAndImports)
{
    test::PackageLog log;
    // g_log points at a local of this test and is cleared on the last line, because log is
    // destroyed on return.
    test::g_log = &log;
    // Each call builds a new list with the same two items. PUMP is not yet in Rates, while TENT is
    // there with another description, which shows later whether it was overwritten.
    ledgerlink::PackageListMaker<ledgerlink::_InventoryColl>() = [] {
        return std::unique_ptr<ledgerlink::_InventoryColl>(std::make_unique<FakeList>(
            PackageItems{test::listed("PUMP", "Pump", "", "3"), test::listed("TENT", "Tent from the package")}));
    };
    frmPastelInventory w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Import Pastel Inventory"_s);
    // Nothing listed: the import asks nothing.
    w.btnImportInventory->click();

    w.btnLoadInventory->click();
    // A second load replaces the rows instead of adding to them: the count below is 2, not 4.
    w.btnLoadInventory->click();
    ASSERT_EQ(w.lvPastelInventory->topLevelItemCount(), 2);
    EXPECT_EQ(w.lvPastelInventory->topLevelItem(1)->text(1), u"Tent from the package"_s);
    EXPECT_EQ(w.lvPastelInventory->topLevelItem(0)->checkState(0), Qt::Checked);
    // Loaded rows start ticked. Unticking TENT keeps it out of the import.
    w.lvPastelInventory->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    // The two prompts are queued in the order they appear: the question before the run, then the
    // message at its end.
    test::prompts()
        .expectMsgBox(u"Would you like to proceed with the process of Updating \r\nthe Inventory from Kestra?"_s)
        .answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Inventory import completed."_s);
    w.btnImportInventory->click();
    EXPECT_EQ(w.lblProgressFullPerc->text(), u"100 %"_s);
    EXPECT_TRUE(CompanyRowExists(u"SELECT Code FROM Rates WHERE Code = 'PUMP' AND InventoryCategoryCode = 3"_s));
    // TENT still has its seeded description and not "Tent from the package", because its row was
    // unticked.
    EXPECT_TRUE(CompanyRowExists(u"SELECT Code FROM Rates WHERE Code = 'TENT' AND Description = 'Tent'"_s));
    EXPECT_TRUE(w.btnCancel->isEnabled());
    test::saveScreenshot(w, u"frmPastelInventory-imported"_s);
    test::g_log = nullptr;
}

} // namespace
