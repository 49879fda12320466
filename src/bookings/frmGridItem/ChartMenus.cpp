// The chart's menus as arrays by index: captions by vocabulary and business type, the user's
// rights, and the entries that open the set-up windows the program has.
#include "bookings/frmGridItem/frmGridItem.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/frmAbout.h"
#include "core/windows/frmAuditLog.h"
#include "core/windows/frmBackUp.h"
#include "core/windows/frmMDIMain.h"
#include "core/windows/frmSetupAreas.h"
#include "core/windows/frmSetupCompany.h"
#include "core/windows/frmSetupCompanyHire.h"
#include "core/windows/frmSetupDatabaseSet.h"
#include "core/windows/frmSetupUDF.h"
#include "core/windows/frmSetupUsers.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/MenuArray.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString DefaultUser = u"Default User"_s;

// The right is a bit position, not a mask: right 7 asks CheckPermission for 1 << 7 = 128.
bool hasRight(const clsUser& user, int right) { return user.CheckPermission(std::int32_t{1} << right); }

// The entries whose windows exist, by menu and index. Entries of windows not built yet are left
// out, so they are never offered.
struct EntryDesign {
    int index;
    const char* caption;
};

} // namespace

// Searches by object name and throws for an unknown one, so createMenus must have run before any
// method here that looks a menu up.
MenuArray& frmGridItem::Menu(const QString& name) const
{
    for (const auto& m : m_menus)
        if (m->objectName() == name)
            return *m;
    throw std::out_of_range("no menu " + name.toStdString());
}

// Builds the menus the other methods find by name. The indexes given here are the numbers the
// click handlers switch on, so they have gaps and are not positions; renumbering an entry means
// changing its case as well.
void frmGridItem::createMenus()
{
    const auto add = [this](const QString& name, const QString& title, std::initializer_list<EntryDesign> entries,
                            bool onBar) -> MenuArray& {
        // Each menu is held through its own pointer, so the references kept below stay valid while
        // the vector grows with later menus.
        m_menus.push_back(std::make_unique<MenuArray>(name, title, this));
        MenuArray& m = *m_menus.back();
        for (const EntryDesign& e : entries) {
            // A caption of "-" makes a separator; the index written beside it is not passed on.
            if (QString::fromLatin1(e.caption) == u"-"_s)
                m.addSeparator();
            else
                m.setEntry(e.index, QString::fromLatin1(e.caption));
        }
        if (onBar)
            menuBar->addMenu(m.menu());
        return m;
    };
    add(u"mnuFile"_s, u"&File"_s,
        {{0, "Select Database"}, {1, "Backup Database"}, {2, "Print Screen Shot"}, {4, "Log Off..."}, {5, "-"},
         {6, "E&xit"}},
        true)
        .setHandler([this](int i) { mnuFile_Click(i); });
    // The menus of windows still to come stay empty; their set-up steps find no entry to change.
    for (const auto& [name, title] : {std::pair{"mnuEdit", "&Edit"}, {"mnuModify", "&Modify"},
                                      {"mnuProcess", "&Process"}, {"mnuReportsReadings", "Readings"}})
        add(QString::fromLatin1(name), QString::fromLatin1(title), {}, false);
    MenuArray& reports = add(u"mnuReports"_s, u"&Reports"_s, {{0, "Audit Log By User"}}, true);
    reports.setHandler([](int i) {
        if (i != 0)
            return;
        frmAuditLog log;
        log.setUserOrBooking(true);
        log.ShowModal();
    });
    MenuArray& setup = add(u"mnuSetup"_s, u"&Setup"_s,
                           {{0, "Company"}, {2, "User Defined Fields"}, {3, "Users / Passwords"}, {9, "Areas"},
                            {10, "Database Set"}, {17, "Company Hire Contract"}},
                           true);
    setup.setHandler([this](int i) { mnuSetup_Click(i); });
    add(u"mnuSetupInterfaces"_s, u"Interfaces"_s, {{0, "Kestra"}, {1, "Pastel"}, {2, "Evolution"}, {3, "MYOB"}, {4, "Xero"}},
        false);
    // No interface set-up window exists yet: the entries only carry the tick of the interface in use.
    for (int i = 0; i < 5; ++i)
        Menu(u"mnuSetupInterfaces"_s).setEnabled(i, false);
    add(u"mnuHelp"_s, u"&Help"_s, {{0, "About"}}, true).setHandler([this](int i) { mnuHelp_Click(i); });

    // The item row menu.
    MenuArray& item = add(u"mnuItemContext"_s, QString(), {{0, "Edit Item"}, {1, "Monthly Billed Item"}, {5, "Image Gallery"}}, false);
    item.setHandler([this](int i) { mnuItemContext_Click(i); });
    // Entry 0 is a placeholder. FillBranchMenu overwrites it with the first branch, or disables it
    // when there is none.
    MenuArray& branches = add(u"mnuItemContextBranchBranches"_s, u"Branch"_s, {{0, "No Branches Found"}}, false);
    item.menu()->addMenu(branches.menu());
    if (Captions())
        item.setCaption(0, u"Edit "_s + Captions()->ItemCaption());
    createBarMenu();
}

// Opens the item menu for a right click on a row label. The index counts visible labels, so the
// scroll position is added: label 3 with the chart scrolled by 10 is row 13. Labels below the last
// item row are ignored.
void frmGridItem::lblDown_MouseDown(std::int32_t index, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    const std::int32_t row = index + vScroll1->value();
    if (row < 0 || row >= m_rows.ItemRowCount())
        return;
    // Kept in a member because popup returns before the user has chosen, and this method's local
    // row is gone by then.
    m_currentItemRow = row;
    const ChartItemRow& r = m_rows.Row(row);
    MenuArray& branches = Menu(u"mnuItemContextBranchBranches"_s);
    // The second half of a branch entry is the branch's Colour value, and that is what the row's
    // Branch is compared with. The position in m_branchEntries is also the menu index.
    for (std::size_t i = 0; i < m_branchEntries.size(); ++i)
        branches.setChecked(static_cast<int>(i), m_branchEntries[i].second == r.Branch);
    MenuArray& item = Menu(u"mnuItemContext"_s);
    item.setChecked(1, r.MonthlyBilledItem);
    // Just below the row's label, 50 twips right of its left edge.
    const QPoint at = frameDown->mapToGlobal(QPoint((300 + 50) / 15, (m_geo.RowHeight() * (index + 1) + 15) / 15));
    item.menu()->popup(at);
}

// Adjusts captions, ticks and visible entries to the installation. It hides entries and controls
// but shows none again, so a second call under another business type would leave the first type's
// hidden.
void frmGridItem::SetupMenusAndCaptions()
{
    MenuArray& setup = Menu(u"mnuSetup"_s);
    MenuArray& interfaces = Menu(u"mnuSetupInterfaces"_s);
    // The tick of the interface in use.
    for (const int i : {0, 1, 2, 4})
        interfaces.setChecked(i, false);
    // Evolution and Xero count only while UsePastelInterface is true. Then Evolution ticks 2,
    // otherwise Xero ticks 4, otherwise 1 is ticked; without the flag the tick goes to 0.
    if (UsePastelInterface())
        interfaces.setChecked(EvolutionInterface() ? 2 : XeroInterface() ? 4 : 1, true);
    else
        interfaces.setChecked(0, true);
    setup.setVisible(5, false);

    const std::shared_ptr<clsParameters>& p = Parameters();
    m_viewButtons[static_cast<std::size_t>(ViewOption::Registration)]->setText(
        p && p->ThisDatabaseManages() == 4 ? u"Suit Color"_s : u"Plant No"_s);
    if (Captions())
        btnNewReservation->setText(u"Edit Contract"_s);

    // Of the setup indexes hidden for either business type, createMenus adds only 9, Areas. The
    // checkbox and the colour shape of a legend entry share an index, so both are hidden together.
    if (BusinessType() == business::DudivuraHire) {
        for (const int i : {5, 6, 7, 8, 9, 12})
            setup.setVisible(i, false);
        m_viewButtons[static_cast<std::size_t>(ViewOption::Rate)]->hide();
        m_viewButtons[static_cast<std::size_t>(ViewOption::Available)]->hide();
        for (const int j : {6, 7}) {
            chkLegend[static_cast<std::size_t>(j)]->hide();
            shpLegend[static_cast<std::size_t>(j)]->hide();
        }
    } else if (BusinessType() == business::EquipmentHire) {
        for (const int i : {9, 8, 7})
            setup.setVisible(i, false);
    }
}

// Applies the signed-in user's rights to the File and Setup menus; with no user the menus stay as
// they are. The counter staff step has to come last, because it overrides what the earlier steps
// enabled.
void frmGridItem::ApplyMenuRights()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    if (!user)
        return;
    MenuArray& file = Menu(u"mnuFile"_s);
    MenuArray& setup = Menu(u"mnuSetup"_s);
    // The default user counts as not logged in, whatever the case of the stored name.
    if (user->UserName().compare(DefaultUser, Qt::CaseInsensitive) == 0)
        setLoggedIn(false);
    // Disabled for every user; mnuFile_Click has no case for index 0 either.
    file.setEnabled(0, false);
    setup.setEnabled(3, hasRight(*user, 7));
    for (const int i : {1, 0, 16, 17, 18})
        setup.setEnabled(i, hasRight(*user, 6));
    // The database set needs both rights, 5 and 6; one alone leaves the entry disabled.
    setup.setEnabled(10, hasRight(*user, 5) && hasRight(*user, 6));
    // Counter staff: no database commands and no set-up.
    if (user->UserName() != DefaultUser && hasRight(*user, 17)) {
        file.setVisible(0, false);
        file.setVisible(1, false);
        for (int i = 0; i < setup.count(); ++i)
            setup.setEnabled(i, false);
    }
}

// Reads the branches into m_branchEntries and mirrors them in the branch menu, entry i for branch
// i. The list is cleared before the connection is checked, so without a connection it is empty and
// the menu is left untouched.
void frmGridItem::FillBranchMenu()
{
    m_branchEntries.clear();
    if (!CompanyConnection())
        return;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT City, Country, Colour FROM Branch ORDER BY City, Country"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        QString text = NzTyped(rs->value(u"City"_s), u"STRING"_s).toString();
        const QString country = NzTyped(rs->value(u"Country"_s), u"STRING"_s).toString();
        // The comma is added only with a country: Leeds and UK give "Leeds, UK", while Leeds alone
        // stays "Leeds".
        if (!country.isEmpty())
            text += u", "_s + country;
        m_branchEntries.emplace_back(text, NzTyped(rs->value(u"Colour"_s), u"LONG"_s).toInt32());
    }
    rs->close();
    MenuArray& menu = Menu(u"mnuItemContextBranchBranches"_s);
    for (std::size_t i = 0; i < m_branchEntries.size(); ++i) {
        menu.setEntry(static_cast<int>(i), m_branchEntries[i].first);
    }
    menu.setHandler([this](int i) { mnuItemContextBranch_Click(i); });
    // With no rows the loop set no entry, so the placeholder from createMenus is still at 0 and
    // must not be selectable.
    if (m_branchEntries.empty())
        menu.setEnabled(0, false);
}

void frmGridItem::mnuFile_Click(int index)
{
    switch (index) {
    case 1:
        ShowBackupDatabaseWindow();
        break;
    case 2:
        PrintScreenshot();
        break;
    case 4:
        // Logging off hides the chart first, so it is out of sight during the sign-out, and
        // unloads this window last.
        hide();
        SignOut();
        Unload();
        break;
    case 6:
        // Exit closes the main window, not just the chart; without a main window it does nothing.
        if (frmMDIMain* main = MainWindow())
            main->close();
        break;
    default:
        break;
    }
}

// Prints the chart window on one landscape page after the user confirms.
void frmGridItem::PrintScreenshot()
{
    if (ui::prompts().msgBox(u"Are you sure you want to print a screenshot?"_s, ui::vbQuestion | ui::vbYesNo) != ui::vbYes)
        return;
    QPrinter printer;
    // Set before the painter begins, because that is when the first page takes its layout.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer)) {
        ui::prompts().msgBox(u"Error 482  -  Printer error"_s, ui::vbCritical, u"Print Error"_s);
        return;
    }
    // grab renders this widget and its children rather than the screen, so other windows lying
    // over the chart are not in the picture.
    const QPixmap image = grab();
    const QRect page = painter.viewport();
    // Scaled to the largest size that fits with the proportions kept, from the top left corner. A
    // 1600 x 900 image on a 3000 x 2000 page becomes 3000 x 1687.
    painter.drawPixmap(QRect(QPoint(0, 0), image.size().scaled(page.size(), Qt::KeepAspectRatio)), image);
    painter.end();
}

// Indexes are those given in createMenus; one without a case here is ignored.
void frmGridItem::mnuSetup_Click(int index)
{
    switch (index) {
    case 0:
        // The company window reloads the database or has the chart apply its grid settings.
        ShowCompanySetup();
        break;
    case 2:
        ShowSetupUDF();
        break;
    case 3: {
        // Lives on the stack, so the window is destroyed as soon as its modal run ends.
        frmSetupUsers users;
        users.exec();
        break;
    }
    case 9:
        ShowSetupAreas();
        break;
    case 10:
        ShowDatabaseSetWindow(true);
        break;
    case 17:
        ShowSetupCompanyHire();
        break;
    default:
        break;
    }
}

void frmGridItem::mnuHelp_Click(int index)
{
    if (index == 0) {
        frmAbout about;
        about.exec();
    }
}

} // namespace qb
