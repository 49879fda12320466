#pragma once
// The item actions of the hire contract window: which the contract's status allows, which lines
// each action lists and ticks in advance, and the caption the "Invoice" button takes from the
// full list. Nothing here reads the database or touches a widget.

#include <QString>
#include <QStringList>

#include <optional>

namespace qb {

// The index of an action in the action list is its code.
enum ItemAction : int {
    ActionHireItem = 0,
    ActionRainDay = 1,
    ActionOnRent = 2,
    ActionDeliver = 3,
    ActionReturn = 4,
    ActionProvisional = 5,
    ActionCancel = 6,
    ActionMoveContract = 7,
};

inline constexpr auto RainDayRefusedMessage = u"Rain Day only allowed for ON RENT Contracts.";
inline constexpr auto ProvisionalRefusedMessage = u"Only allowed for ON RENT Contracts.";
inline constexpr auto NoItemsForSelectionMessage = u"No Items present for selection.";

// The message that refuses the action on a contract of that status; empty when it is allowed.
QString ItemActionRefusal(int action, const QString& contractStatus, bool allowRainDayProvisional);

// What an action list asks of one line.
struct ActionLineFacts {
    QString Status;
    QString ItemCode;
    QString ItemType;   // the item's type, compared exactly
    bool RainDayItem = false;
    double InProcess = 0;
    double QtyMain = 0;
};

bool LineListedForAction(int action, const ActionLineFacts& line, bool allowRainDayProvisional);
// Whether the row (its cells from "Hire Num" on) is ticked in advance.
bool LineTickedForAction(int action, const QStringList& rowCells);

// The "Invoice" button after the full list: "Invoice" when every line is returned (also with no
// line), "Invoice Now" when some are, nothing (left as it is) when none is.
std::optional<QString> InvoiceButtonCaption(const QStringList& lineStatusTexts);

} // namespace qb
