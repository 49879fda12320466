// The first day of a rental business, on a fresh copy of the delivered database.

#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QDebug>

#include <gtest/gtest.h>

#include <iostream>

namespace qb::journey {
namespace {

using ui::TextMatch;

// Defects of windows that other branches are mending, which the journey steps around until the
// lead merges them; the lead empties this list (and the steps that test it) at that merge.
const QString PostalAddressAsked =
    QStringLiteral("customer window: \"Postal Address Required\" with the first postal line filled");
const QString NoSupplierWindow =
    QStringLiteral("no supplier can be entered, so a branch cannot get its required maintenance supplier");
const QString CustomerButtonsOutOfSight =
    QStringLiteral("customer window: Accept and Cancel reachable only by scrolling at 1280x800");
const QStringList KnownDefects{PostalAddressAsked, NoSupplierWindow, CustomerButtonsOutOfSight};

// A value from the company database the program works on.
Variant companyValue(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return rs->eof() ? Variant() : rs->field(0).value();
}

TEST(Journeys, FirstDay)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("first-day"));
    auto& prompts = test::prompts();

    j.when(QStringLiteral("frmDateCheck"), QStringLiteral("date check"), [&](QWidget& w) {
        prompts.expectMsgBox(TextMatch::contains(QStringLiteral("To make a reservation you must add a item")))
            .withTitle(QStringLiteral("Add Item"));
        j.click(w, QStringLiteral("Next"));
    });
    // The item setup that the start-up opens: its item window opens (it used to crash the program).
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("item setup"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddItem"), QStringLiteral("item window at start-up"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("item setup closed"), [&](QWidget& w) {
        prompts.expectMsgBox(QStringLiteral("You must add at least one item before you can continue working in Quellbay"))
            .withTitle(QStringLiteral("Add Item"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmSelectAdminBranch"), QStringLiteral("working branch"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charges")});
    });
    // A charge with a rate and a tax code.
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddRate"), QStringLiteral("new charge"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtCode")), QStringLiteral("DEL"));
        j.typeInto(j.find(w, QStringLiteral("txtDescription")), QStringLiteral("Delivery"));
        j.typeInto(j.find(w, QStringLiteral("txtRate")), QStringLiteral("115"));
        j.screenshot(w, QStringLiteral("charge typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charge listed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // A category with a sub-category.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the charge"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Item Category / Sub-Category")});
    });
    j.when(QStringLiteral("frmSetupItemCategory"), QStringLiteral("categories"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddItemCategory"), QStringLiteral("new category"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Description")), QStringLiteral("Trailers"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupItemCategory"), QStringLiteral("category listed"), [&](QWidget& w) {
        EXPECT_TRUE(j.rowsShown(w).contains(QStringLiteral("1 | Trailers"))) << j.rowsShown(w).join(u'\n').toStdString();
        j.clickCell(w, QStringLiteral("Trailers"));
        j.click(w, QStringLiteral("Add Sub-Category"));
    });
    j.when(QStringLiteral("frmAddItemCategory"), QStringLiteral("category's sub-categories"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddItemSubCategory"), QStringLiteral("new sub-category"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Description")), QStringLiteral("Box Trailer"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmAddItemCategory"), QStringLiteral("category with its sub-category"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupItemCategory"), QStringLiteral("category with sub-category listed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // A branch, from the chart's Edit menu.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the branch"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Branches")});
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches"), [&](QWidget& w) {
        prompts.expect(ui::PromptKind::Colour).answerColour(0xC08000);
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddBranch"), QStringLiteral("new branch"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("City *")), QStringLiteral("Stellenbosch"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Branch *")), QStringLiteral("Winelands"));
        j.screenshot(w, QStringLiteral("branch typed"));
        j.click(j.find(w, QStringLiteral("btnSelectCustomer")));
    });
    // No supplier can be entered yet (the supplier window is not built), so the branch cannot get
    // its required maintenance supplier and is not saved.
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("supplier pick"), [&](QWidget& w) {
        ASSERT_TRUE(KnownDefects.contains(NoSupplierWindow));
        EXPECT_TRUE(j.rowsShown(w).isEmpty());
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmAddBranch"), QStringLiteral("branch without supplier"), [&](QWidget& w) {
        prompts.expectMsgBox(QStringLiteral("Required Field: Maintenance Supplier"));
        j.click(w, QStringLiteral("Accept"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches unchanged"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // The item, from the tool bar's item list.
    j.inMain(QStringLiteral("main window"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Items")); });
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("item list"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddItem"), QStringLiteral("new item"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Code")), QStringLiteral("TRL1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Item Category")), QStringLiteral("1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Item Sub Category")), QStringLiteral("1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Plant Number")), QStringLiteral("P100"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Manufacturer")), QStringLiteral("Venter"));
        j.screenshot(w, QStringLiteral("general tab filled"));
        j.clickTab(w, QStringLiteral("Financial"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Per Day")), QStringLiteral("250"));
        j.screenshot(w, QStringLiteral("financial tab filled"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("item listed"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Item WHERE Code = 'TRL1' AND ItemCategoryCode = 1 "
                                              "AND ItemSubCategoryCode = 1 AND Price1 = 250 AND PlantNumber = 'P100'"))
                      .toInt32(),
                  1);
        // Until a branch can be made the item belongs to no branch, and the list of the signed-in
        // branch ("All Branches") does not show it.
        EXPECT_TRUE(j.rowsShown(w).isEmpty());
        prompts.expectMsgBox(QStringLiteral("You must add at least one item before you can continue working in Quellbay"));
        j.click(w, QStringLiteral("Close"));
    });
    // A customer with a site and a person.
    j.inMain(QStringLiteral("main window before the customer"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Edit Customers"));
    });
    j.when(QStringLiteral("frmCustomers"), QStringLiteral("customers"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New  <F6>"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("new customer"), [&](QWidget& w) {
        const std::pair<const char*, const char*> fields[] = {
            {"First Name  *", "Pieter"}, {"Last Name  *", "Brink"}, {"Initials  *", "P"},
            {"Contact Person  *", "Pieter Brink"}, {"Telephone No  *", "0218871234"},
            {"Mobile Phone  *", "0821234567"}, {"Postal Address  *", "PO Box 12"},
            {"Description  *", "Brink, Pieter"}};
        for (const auto& [label, text] : fields)
            j.typeInto(j.boxBeside(w, QString::fromLatin1(label)), QString::fromLatin1(text));
        j.click(w, QStringLiteral("Copy Postal Address to Physical"));
        j.click(j.find(w, QStringLiteral("chkRsaId")));
        j.typeInto(j.boxBeside(w, QStringLiteral("ID Number  *")), QStringLiteral("P1234567"));
        j.screenshot(w, QStringLiteral("customer typed"));
        // Known defect, mended in another branch: the window asks for the postal address with its
        // first line filled, so the customer cannot be saved yet and is cancelled.
        ASSERT_TRUE(KnownDefects.contains(PostalAddressAsked));
        prompts.expectMsgBox(QStringLiteral("Postal Address Required"));
        j.clickTab(w, QStringLiteral("Site Details"), true);
        // Known defect, mended in another branch: Accept and Cancel lie below the window's
        // visible area at 1280x800; Escape cancels.
        ASSERT_TRUE(KnownDefects.contains(CustomerButtonsOutOfSight));
        EXPECT_FALSE(Journey::unreachable(j.button(w, QStringLiteral("Cancel"))).isEmpty());
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmCustomers"), QStringLiteral("customers after the cancel"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // The entries of the chart's menus that open windows, opened and closed in turn: none may end
    // the program or open an empty window. What they say instead of opening is recorded, not
    // scripted.
    QStringList said;
    const QStringList entries{
        QStringLiteral("Edit|Item"), QStringLiteral("Edit|Customers"), QStringLiteral("Edit|Charges"),
        QStringLiteral("Edit|Item Tariffs"), QStringLiteral("Edit|Item Category / Sub-Category"),
        QStringLiteral("Edit|Areas"), QStringLiteral("Edit|Subhire Price Matrices"), QStringLiteral("Edit|Branches"),
        QStringLiteral("Modify|Renumber Item"), QStringLiteral("Modify|Update Item Tariff"),
        QStringLiteral("Modify|Bulk creating of Hire Items"), QStringLiteral("Process|Item Adjustment"),
        QStringLiteral("Process|Input Hour Readings (Customer)"), QStringLiteral("Process|Input Hour Readings (Supplier)"),
        QStringLiteral("Process|Price Matrices Update"), QStringLiteral("Reports|Audit Log By User"),
        QStringLiteral("Setup|Company"), QStringLiteral("Setup|User Defined Fields"),
        QStringLiteral("Setup|Users / Passwords"), QStringLiteral("Setup|Database Set"),
        QStringLiteral("Setup|Workstation and Printers"), QStringLiteral("Setup|Rental Day Limits"),
        QStringLiteral("Setup|Company Hire Contract"), QStringLiteral("Help|About")};
    for (const QString& entry : entries) {
        const QStringList path = entry.split(u'|');
        j.when(QStringLiteral("frmGridItem"), path.join(u' '), [&, path](QWidget& w) {
            prompts.setFailureHandler([&said](const QString& message) { said << message; });
            j.menu(w, path);
        });
        j.whenAny(QStringLiteral("*"), path.last() + QStringLiteral(" opened"), [&, path](QWidget& w) {
            int shown = 0;
            for (QWidget* child : w.findChildren<QWidget*>())
                shown += child->isVisible() ? 1 : 0;
            EXPECT_GT(shown, 2) << path.join(u'>').toStdString() << " opens an empty window";
            w.close();
        }, 1500);
    }
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after its menus"), [&](QWidget&) {
        prompts.setFailureHandler([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    });
    program.start(j);
    for (const QString& message : said)
        std::cout << "  said instead of opening: " << message.toStdString() << '\n';
}

} // namespace
} // namespace qb::journey
