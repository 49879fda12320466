/*
 * Covers the rules for acting on a contract's lines at three levels: whether the contract's status
 * permits the action, which lines are then listed, and which of those are ticked beforehand. A
 * last test picks the invoice button's caption from the line statuses. The contract rule and the
 * line rule are separate: a provisional action is refused for a contract with status A, yet a line
 * with status A is listed for it.
 */
#include "contracts/ContractActionLists.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(ContractActionListsTest, TheContractsStatusAllowsOrRefusesAnAction)
{
    const QString rain = QString::fromUtf16(RainDayRefusedMessage);
    const QString provisional = QString::fromUtf16(ProvisionalRefusedMessage);
    // An empty refusal means the action is allowed. The flag opens the rain-day action for status
    // D but not for A, and the last three actions are accepted with the flag off.
    const struct {
        int action;
        QString status;
        bool allowRainDayProvisional;
        QString refusal;
    } cases[] = {
        {ActionRainDay, u"L"_s, false, QString()},
        {ActionRainDay, u"D"_s, false, rain},
        {ActionRainDay, u"D"_s, true, QString()},
        {ActionRainDay, u"A"_s, true, rain},
        {ActionProvisional, u"P"_s, false, QString()},
        {ActionProvisional, u"A"_s, false, provisional},
        {ActionProvisional, u"C"_s, false, provisional},
        {ActionOnRent, u"C"_s, false, QString()},
        {ActionMoveContract, u"R"_s, false, QString()},
        {ActionHireItem, u"A"_s, false, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemActionRefusal(c.action, c.status, c.allowRainDayProvisional), c.refusal)
            << c.action << " " << c.status.toStdString();
}

// Builds a line that passes the rain-day item check and is not a container, so each case changes
// only the fact it tests. Quantity and process count keep their defaults.
ActionLineFacts line(const QString& status, const QString& type, const QString& code = u"TRL1"_s)
{
    ActionLineFacts f;
    f.Status = status;
    f.ItemType = type;
    f.ItemCode = code;
    f.RainDayItem = true;
    return f;
}

TEST(ContractActionListsTest, EachActionListsItsLines)
{
    // A quantity still out blocks the return of a bulk line; the same line without it is listed.
    ActionLineFacts bulkOut = line(u"L"_s, u"Non-Serial"_s);
    bulkOut.QtyMain = 2;
    ActionLineFacts inProcess = line(u"L"_s, u"Serial"_s);
    inProcess.InProcess = 1;
    ActionLineFacts noRainDays = line(u"L"_s, u"Serial"_s);
    noRainDays.RainDayItem = false;
    // The container prefix works in both directions: ZGR001 is kept out of deliveries, yet can be
    // returned although its type, Kit, would otherwise exclude it. Type names must match in case
    // too, so serial is not Serial.
    const struct {
        const char* name;
        int action;
        ActionLineFacts facts;
        bool provisionalRainDays;
        bool listed;
    } cases[] = {
        {"rain day on rent", ActionRainDay, line(u"L"_s, u"Serial"_s), false, true},
        {"rain day confirmed", ActionRainDay, line(u"D"_s, u"Serial"_s), false, false},
        {"rain day confirmed, allowed", ActionRainDay, line(u"D"_s, u"Serial"_s), true, true},
        {"no rain-day item", ActionRainDay, noRainDays, true, false},
        {"on rent of a confirmed line", ActionOnRent, line(u"D"_s, u"Serial"_s), false, true},
        {"on rent of a line on rent", ActionOnRent, line(u"L"_s, u"Serial"_s), false, false},
        {"deliver", ActionDeliver, line(u"L"_s, u"Serial"_s), false, true},
        {"deliver never the container", ActionDeliver, line(u"L"_s, u"Serial"_s, u"ZGR001"_s), false, false},
        {"return a serial item", ActionReturn, line(u"L"_s, u"Plant"_s), false, true},
        {"return waits for the process", ActionReturn, inProcess, false, false},
        {"return waits for the bulk balance", ActionReturn, bulkOut, false, false},
        {"return a bulk line with nothing out", ActionReturn, line(u"L"_s, u"Non-Serial"_s), false, true},
        {"return the container of any type", ActionReturn, line(u"L"_s, u"Kit"_s, u"ZGR001"_s), false, true},
        {"return not another type", ActionReturn, line(u"L"_s, u"Kit"_s), false, false},
        {"return compares the type exactly", ActionReturn, line(u"L"_s, u"serial"_s), false, false},
        {"provisional of a returned line", ActionProvisional, line(u"A"_s, u"Serial"_s), false, true},
        {"provisional not of a provisional line", ActionProvisional, line(u"P"_s, u"Serial"_s), false, false},
        {"cancel", ActionCancel, line(u"P"_s, u"Serial"_s), false, true},
        {"move", ActionMoveContract, line(u"L"_s, u"Serial"_s), false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineListedForAction(c.action, c.facts, c.provisionalRainDays), c.listed) << c.name;
}

TEST(ContractActionListsTest, RowsTickedInAdvance)
{
    // Creates 21 empty cells, so columns 6 and 8 can be set by index. Rain day follows the Y in
    // column 6 and deliver the text in column 8; both are flipped below to show each answer
    // changing.
    QStringList row(21);
    row[6] = u"Y"_s;
    row[8] = u"Collect"_s;
    EXPECT_TRUE(LineTickedForAction(ActionRainDay, row));
    EXPECT_FALSE(LineTickedForAction(ActionDeliver, row));
    row[6] = u"N"_s;
    row[8] = u"Deliver"_s;
    EXPECT_FALSE(LineTickedForAction(ActionRainDay, row));
    EXPECT_TRUE(LineTickedForAction(ActionDeliver, row));
    // On rent and provisional are ticked on the same row that leaves return and cancel unticked.
    EXPECT_TRUE(LineTickedForAction(ActionOnRent, row));
    EXPECT_TRUE(LineTickedForAction(ActionProvisional, row));
    EXPECT_FALSE(LineTickedForAction(ActionReturn, row));
    EXPECT_FALSE(LineTickedForAction(ActionCancel, row));
}

TEST(ContractActionListsTest, TheInvoiceButtonByTheReturnedLines)
{
    // No lines counts the same as all returned. A mix gives Invoice Now, and no returned line
    // among those present gives no caption at all.
    EXPECT_EQ(InvoiceButtonCaption({}), u"Invoice"_s);
    EXPECT_EQ(InvoiceButtonCaption({u"Returned"_s, u"Returned"_s}), u"Invoice"_s);
    EXPECT_EQ(InvoiceButtonCaption({u"Returned"_s, u"On Rent"_s}), u"Invoice Now"_s);
    EXPECT_EQ(InvoiceButtonCaption({u"On Rent"_s}), std::nullopt);
}

} // namespace
} // namespace qb
