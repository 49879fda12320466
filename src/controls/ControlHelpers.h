#pragma once
// The shared procedures that the windows' control events call: text-box focus, key and validate
// handlers, list-view colours and drag-and-drop reordering, and the active window's name.

#include <QIcon>
#include <QString>
#include <cstdint>

class QLineEdit;
class QWidget;
class QTreeWidget;

namespace qb {

class TextBox;

// Got focus: the whole text selected, unless the box is locked.
void SelectAllText(QLineEdit& box);
// Key press of a box whose Tag holds an input mask: typing always appends, so the caret goes to
// the end and the key is judged against the next mask position (0 when it does not fit).
void MaskKeyPress(TextBox& box, std::int16_t& keyAscii);
// Validate: a blank box becomes "0.00", a number gets two decimals; any other text is selected,
// the user told "Only numeric values can be entered into this field", and the result is False.
bool ValidateAmountBox(QLineEdit& box);
// As ValidateAmountBox, but a blank box becomes "0" and a number stays as typed.
bool ValidateNumberBox(QLineEdit& box);
// True, after telling the user "<field> is a required field." and focusing the box, when it is blank.
bool RequiredFieldEmpty(QLineEdit& box, const QString& fieldName);

// The fore-colour (VB colour number) of the row at index (1 is the first) and all its columns.
// An error is shown to the user and goes no further.
void SetListItemColour(QTreeWidget& list, std::int32_t index, std::int32_t colour);
// Drop of a dragged (selected) row at x, y of the list's viewport: the row moves to the dropped-on
// row's position, after it when dragged down and before it when dragged up, and stays selected.
void MoveListItemToDrop(QTreeWidget& list, float x, float y);

// The object name of the program's active window; empty when none is active.
QString ActiveFormName();
// The object name of the control that has the focus: for the inner box of a combo box or date
// picker, the name of that control. Empty when no named control has it.
QString ActiveControlName();

// Sets every control of the window enabled or disabled: each box, button, choice, list, grid,
// picker and user control, whatever frame or tab it sits in. Labels, frames, group boxes, lines
// and the tab strip are left as they are, as are the parts inside a control.
void EnableAllControls(QWidget& window, bool enabled);
// The program's main window (the top-level window named "frmMDIMain"), null when none is open;
// the shared windows cannot reach its class.
QWidget* ProgramMainWindow();
// The main window's icon, which the shared windows take when they load; the program's own icon
// when no main window is open.
QIcon MainWindowIcon();
} // namespace qb
