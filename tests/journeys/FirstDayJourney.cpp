// The first day of a rental business, on a fresh copy of the delivered database.

#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QDebug>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

using ui::TextMatch;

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
    program.start(j);
}

} // namespace
} // namespace qb::journey
