// The first day of a rental business, on a fresh copy of the delivered database.

#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QLabel>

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
    j.inMain(QStringLiteral("chart"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
