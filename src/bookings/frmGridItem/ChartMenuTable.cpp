/*
 * Fills a menu from a table of command rows and, when an entry is clicked, runs that row's checks,
 * its action and its follow-up, in that order.
 */
#include "bookings/frmGridItem/ChartMenuTable.h"

#include "platform/ui/widgets/MenuArray.h"

namespace qb {

void MenuTable::fill(MenuArray& menu)
{
    for (const MenuCommand& c : m_rows)
        menu.setEntry(c.Index, c.Caption);
    // The handler holds a bare pointer to this table, so the table must outlive the menu's use of
    // it.
    menu.setHandler([this](int i) { run(i); });
}

void MenuTable::hideUnbuilt(MenuArray& menu) const
{
    for (const MenuCommand& c : m_rows)
        if (!c.Built)
            menu.setVisible(c.Index, false);
}

const MenuCommand* MenuTable::row(int index) const
{
    for (const MenuCommand& c : m_rows)
        if (c.Index == index)
            return &c;
    return nullptr;
}

void MenuTable::run(int index) const
{
    const MenuCommand* c = row(index);
    if (!c || !c->Built || !c->Run)
        return;
    for (const auto& check : c->Checks) {
        if (!check()) {
            if (c->AfterRefusal)
                c->AfterRefusal();
            // The first refusal ends the command: later checks, Run and After are skipped.
            return;
        }
    }
    const bool flag = c->Run();
    if (c->After)
        c->After(flag);
}

} // namespace qb
