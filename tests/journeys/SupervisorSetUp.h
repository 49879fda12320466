#pragma once
// The supervisor of the tills: after the branch user's sign-in, the user "sam" (password "sam1")
// is made in Setup > Users / Passwords with the "Supervisor Cashup" profile, the branch user logs
// off and sam signs in; the sign-in opens "Supervisor Shift Cashup". And the right click the
// supervisor's lists answer with a menu. And the dedicated cashier's shift opened under his.

#include <QString>

class QWidget;

namespace qb::journey {

class Journey;

void queueSupervisorSignIn(Journey& j);

// From the chart: anna, signed in, makes herself the branch's dedicated cashier; the set-up closes
// without a reload, back on the chart.
void queueAnnaCashier(Journey& j);
// After queueSupervisorSignIn: sam, at his desk, opens the supervisor shift with anna under it and
// leaves, signed out; anna signs in and her till shift SFT00001 opens under SUP00001.
void queueSupervisorShift(Journey& j);

// Presses and releases the right button over the first row of the grid whose column shows the
// text, on the cell of clickColumn (the text's own column when -1).
void rightClickRow(Journey& j, QWidget& grid, int column, const QString& text, int clickColumn = -1);

} // namespace qb::journey
