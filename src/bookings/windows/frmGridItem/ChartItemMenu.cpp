// The item row menu: who may edit the row's item, its monthly-billed flag, its branch and its
// picture gallery. The row shows a change once it is written.
#include "bookings/windows/frmGridItem/frmGridItem.h"

#include "bookings/ChartBarMenu.h"
#include "core/WorkstationSettings.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsReminderParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "controls/ModalHook.h"
#include "items/clsItem.h"
#include "items/windows/frmAddItem.h"
#include "items/windows/frmImageGallery.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/MenuArray.h"

#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Bit positions, not masks: a right is tested as 1 shifted left by its number, so 17 tests the
// value 131072 and 18 tests 262144.
constexpr int CounterStaffRight = 17;
constexpr int ManagerRight = 18;
} // namespace

// Two refusals come first: silently when nobody is signed in, and with a message when the user's
// branch is not linked to sync on a slave database. What is left goes to MayEditChartItem.
bool frmGridItem::MayEditRowItem()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    const std::shared_ptr<clsUser>& user = CurrentUser();
    if (!user)
        return false;
    if (p && p->SyncSlave() && !GetBranchLinkToSync(user->BranchID())) {
        ui::prompts().msgBox(u"Central Database Sync: Branch Not Set To Sync. Edit Item Not Allowed."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return false;
    }
    // Without parameters the branch match counts as false, so the decision then rests on the user
    // name and the two rights alone.
    return MayEditChartItem(user->UserName(), user->CheckPermission(std::int32_t{1} << CounterStaffRight),
                            user->CheckPermission(std::int32_t{1} << ManagerRight),
                            p && user->BranchID() == p->BranchID());
}

// Works on the row that lblDown_MouseDown stored before it opened the menu. The range check covers
// a list that has become shorter since, and the case where no row was chosen.
void frmGridItem::mnuItemContext_Click(int index)
{
    if (m_currentItemRow < 0 || m_currentItemRow >= m_rows.ItemRowCount())
        return;
    ChartItemRow& row = m_rows.Row(m_currentItemRow);
    switch (index) {
    case 0:
        if (MayEditRowItem())
            EditRowItem();
        return;
    case 1: {
        MenuArray& item = Menu(u"mnuItemContext"_s);
        // The tick was set from the row as the menu opened, so its opposite is the new value.
        const bool flag = !item.isChecked(1);
        // The database is written before the tick and the row change, so an exception here would
        // leave both showing the old flag.
        ExecuteCompanySql(u"UPDATE Item SET MonthlyBilledItem = "_s + SqlBoolean(flag) + u" WHERE Code = "_s +
                          SqlString(row.Code));
        item.setChecked(1, flag);
        row.MonthlyBilledItem = flag;
        frameDown->update();
        return;
    }
    case 4:
        ShowItemPopup();
        return;
    case 5: {
        const QString path = ReadImagesPath();
        // A stored path of "0" counts as not set, the same as an empty one.
        if (path.isEmpty() || path == u"0"_s) {
            const QString word = Captions() ? Captions()->ItemCaption().toLower() : u"item"_s;
            ui::prompts().msgBox(u"Invalid "_s + word + u" images path. "_s + u"Please select a valid "_s + word +
                                     u" "_s + u"images path on the Setup Company form."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            return;
        }
        ShowItemImageGallery(row.Code, false, this);
        return;
    }
    default:
        return;
    }
}

void frmGridItem::EditRowItem()
{
    if (m_currentItemRow < 0 || m_currentItemRow >= m_rows.ItemRowCount())
        return;
    ChartItemRow& row = m_rows.Row(m_currentItemRow);
    auto item = std::make_shared<clsItem>();
    item->LoadFromId(row.Code);
    frmAddItem window(this);
    window.setItem(item);
    showModal(window);
    // A null item ends the edit here, before any field of the row or mark on the chart has been
    // touched.
    const std::shared_ptr<clsItem>& kept = window.Item();
    if (!kept)
        return;
    row.Code = kept->Code();
    // Brings the text to a fixed width: a shorter one is padded with blanks, and a description of
    // 45 characters keeps its first 40.
    row.Description = kept->Description().leftJustified(40, u' ', true);
    row.PlantNumber = kept->PlantNumber().leftJustified(15, u' ', true);
    row.Branch = kept->Branch();
    row.MonthlyBilledItem = kept->MonthlyBilledItem();
    row.PricePerQty = kept->PricePerQty();
    // The four marks are cleared first and worked out again below, because the edit may have
    // removed the reason for one of them.
    row.ServiceDue = row.OnSiteMaintenance = row.Reminder1Due = row.Reminder2Due = false;
    const clsReminderParameter reminders;
    ChartRowsContext context = rowContext();
    // The context holds a plain pointer to this local object, so the context must not be kept
    // beyond this method.
    context.Reminders = &reminders;
    m_rows.MarkItemReminders(context);
    if (BusinessType() == business::PropertyManagement && m_reminders)
        m_rows.MarkInspectionsDue(*m_reminders, clock::today());
    frameDown->update();
    RedrawBookingBars(true);
}

void frmGridItem::mnuItemContextBranch_Click(int index)
{
    // The menu index is also the position in m_branchEntries. With no branches the list is empty,
    // so index 0, the placeholder entry, stops here.
    if (m_currentItemRow < 0 || m_currentItemRow >= m_rows.ItemRowCount() || index < 0 ||
        index >= static_cast<int>(m_branchEntries.size()))
        return;
    ChartItemRow& row = m_rows.Row(m_currentItemRow);
    const std::int32_t branch = m_branchEntries[static_cast<std::size_t>(index)].second;
    ExecuteCompanySql(u"UPDATE Item SET Branch = "_s + SqlNumber(branch) + u" WHERE Code = "_s + SqlString(row.Code));
    row.Branch = branch;
    MenuArray& menu = Menu(u"mnuItemContextBranchBranches"_s);
    // Ticks the chosen branch and clears the others, so that one entry at most stays ticked.
    for (int i = 0; i < static_cast<int>(m_branchEntries.size()); ++i)
        menu.setChecked(i, i == index);
    frameDown->update();
}

} // namespace qb
