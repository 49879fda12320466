/*
 * Carries out menu entries from table rows and guards the commands they start. A table fills a
 * menu with its captions and sets itself as the handler; a choice then finds its row, passes the
 * checks in order, runs the command and hands its flag to the follow-up. A shared life flag lets
 * the run notice that its own table was destroyed meanwhile. Fill a table once it is in its final
 * place, because the handler keeps its address.
 */
#include "bookings/windows/frmGridItem/ChartMenuTable.h"

#include "core/AccountingWorkstation.h"
#include "core/clsUser.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/MenuArray.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace qb {

void MenuTable::fill(MenuArray& menu)
{
    for (const MenuCommand& c : m_rows)
        menu.setEntry(c.Index, c.Caption);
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

MenuTable::~MenuTable()
{
    // A table that was moved from holds no flag, hence the null test.
    if (m_alive)
        *m_alive = false;
}

void MenuTable::run(int index) const
{
    const MenuCommand* found = row(index);
    if (!found || !found->Built || !found->Run)
        return;
    // The command and the table's life are held apart from the table, which the command may end.
    const MenuCommand c = *found;
    const std::shared_ptr<bool> alive = m_alive;
    // The first check that refuses ends the run, so later checks show no message.
    for (const auto& check : c.Checks) {
        if (!check()) {
            if (*alive && c.AfterRefusal)
                c.AfterRefusal();
            return;
        }
    }
    const bool flag = c.Run();
    if (*alive && c.After)
        c.After(flag);
}

bool PackageReachable(PackageText text)
{
    if (!UsePastelInterface())
        return false;
    const std::shared_ptr<clsUser>& user = CurrentUser();
    if (user && user->UsePastel() && PervasiveEngineAvailable())
        return true;
    ui::prompts().msgBox(text == PackageText::Pervasive
                             ? u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s
                             : u"Not available in this mode!\r\n\r\nUser not linked to database."_s,
                         ui::vbOKOnly | ui::vbExclamation, u"Quellbay"_s);
    return false;
}

void withHourglass(const std::function<void()>& run)
{
    // Qt stacks override cursors, so each one set needs exactly one restore, on the way out by
    // exception too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        run();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

} // namespace qb
