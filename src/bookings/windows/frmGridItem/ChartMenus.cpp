// The chart's menus as arrays by index: captions by vocabulary and business type, the user's
// rights, and the entries that open the set-up windows the program has.
#include "bookings/windows/frmGridItem/frmGridItem.h"

#include "bookings/BranchShifts.h"
#include "bookings/windows/frmGridItem/ChartMenuTable.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/ContractRepairRuns.h"
#include "controls/ModalHook.h"
#include "controls/MonthEndLock.h"
#include "controls/NamedControls.h"
#include "core/RecordFields.h"
#include "core/clsRate.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "core/windows/frmUserCorrespondence.h"
#include "items/windows/frmItemAdjust.h"
#include "items/windows/frmSetupCategory.h"
#include "transactions/windows/frmSetupPrinters.h"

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

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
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

// The built-in user name. ApplyMenuRights exempts it from the counter staff and manager rules, and
// one interface set-up refuses it until a real user exists.
const QString DefaultUser = u"Default User"_s;

// Takes the number of the right, not its mask: right 6 tests the bit with the value 64.
bool hasRight(const clsUser& user, int right) { return user.CheckPermission(std::int32_t{1} << right); }

// A refusal of a menu entry: the warning (or the icon given) with OK, titled "Quellbay".
bool refuse(const QString& text, int icon = ui::vbExclamation)
{
    ui::prompts().msgBox(text, ui::vbOKOnly | icon, u"Quellbay"_s);
    return false;
}

// A question of a menu entry: only Yes goes on.
bool confirmed(const QString& text, const QString& title = u"Quellbay"_s, int icon = ui::vbQuestion)
{
    return ui::prompts().msgBox(text, ui::vbYesNo | icon, title) == ui::vbYes;
}

// Answers 0 when nobody is signed in, so the checks built on it still get a number to work with.
std::int32_t userBranch()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    return user ? user->BranchID() : 0;
}

// Refused for a user signed in to all branches.
std::function<bool()> needsOwnBranch(const QString& message)
{
    // The checks made here share one pattern: the condition is tested first, and only if it fails
    // does refuse show the message and supply the false answer. The message is captured by value
    // because the check outlives the call that made it, and the branch is read when the entry is
    // chosen, not when the table is built.
    return [message] { return userBranch() != AllBranchesId || refuse(message); };
}

// Refused on a branch database whose user branch is not set to sync.
std::function<bool()> needsBranchSync(const QString& message)
{
    // The branch link is looked up only on a sync slave; elsewhere the check passes at once.
    return [message] { return !SyncSlaveOn() || GetBranchLinkToSync(userBranch()) || refuse(message); };
}

std::function<bool()> refusedOnSyncSlave(const QString& message)
{
    return [message] { return !SyncSlaveOn() || refuse(message); };
}

std::function<bool()> needsPackage(PackageText text)
{
    // This check can stop an entry without a word: PackageReachable shows no message when no
    // accounting package is in use.
    return [text] { return PackageReachable(text); };
}

std::function<bool()> asks(const QString& question)
{
    return [question] { return confirmed(question); };
}

// The caller supplies the end of the question, mark included: "Agents ?" gives "... Updating" and,
// on the next line, "Agents ?".
QString updating(const QString& what) { return u"Would you like to proceed with the process of Updating \r\n"_s + what; }

// Built keeps its default of true, so hideUnbuilt leaves an entry made here alone. It suits
// commands that need no installed opener.
MenuCommand command(int index, const char* caption, std::function<bool()> run)
{
    MenuCommand c;
    c.Index = index;
    c.Caption = QString::fromUtf8(caption);
    c.Run = std::move(run);
    return c;
}

// A window behind one of the chart's openers; not offered while the opener is empty.
template <class Opener>
MenuCommand opener(int index, const char* caption, const Opener& open, std::function<bool()> run)
{
    MenuCommand c = command(index, caption, std::move(run));
    // Read once, as the row is made. The openers must therefore be installed before the tables are
    // built; one installed later would leave its entry hidden by hideUnbuilt.
    c.Built = static_cast<bool>(open);
    return c;
}

// For an opener that reports nothing: the follow-up gets false. The opener is captured by
// reference, so it must be a lasting object such as a member of chartWindows(), not a temporary.
MenuCommand opener(int index, const char* caption, const std::function<void()>& open)
{
    return opener(index, caption, open, [&open] {
        open();
        return false;
    });
}

// Differs from the overload above in passing on the opener's own answer, which the follow-up
// receives as its flag.
MenuCommand opener(int index, const char* caption, const std::function<bool()>& open)
{
    return opener(index, caption, open, [&open] { return open(); });
}

// Replaces both the checks and the follow-up of the row, even with empty ones, so anything set on
// them earlier is lost. AfterRefusal is left as it was and has to be set on the row itself.
MenuCommand with(MenuCommand c, std::vector<std::function<bool()>> checks, std::function<void(bool)> after = {})
{
    c.Checks = std::move(checks);
    c.After = std::move(after);
    return c;
}

// The customer browser with the properties of an entry; not offered until it is installed.
MenuCommand customerBrowser(int index, const char* caption, std::function<void(frmCustomersKestra&)> set)
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    // The setter is copied into the command, as the parameter is gone by the time the entry is
    // chosen. Each choice starts from a new browser, so properties set by one entry do not carry
    // over to another.
    return opener(index, caption, show, [&show, set] {
        frmCustomersKestra browser;
        set(browser);
        show(browser);
        return false;
    });
}

} // namespace

// The tables of the chart's main menus, one per menu array.
struct ChartMenuTables {
    // They live together in one heap object because each filled menu keeps the address of its
    // table. Copying or moving a table out of here after fill would leave its menu with a handler
    // on the wrong object.
    MenuTable Edit, EditMaintenance, Setup, Interfaces, Help, Modify, PriceUpdate, Process;
};

// Finds a menu by its object name. An unknown name throws instead of giving a null, so callers can
// use the reference without a test, but a misspelt name shows only when that line runs.
MenuArray& frmGridItem::Menu(const QString& name) const
{
    for (const auto& m : m_menus)
        if (m->objectName() == name)
            return *m;
    throw std::out_of_range("no menu " + name.toStdString());
}

namespace {

// Entries and captions of the menus without a table of their own.
struct EntryDesign {
    // The number the click handler receives. Gaps are allowed: the item row menu goes from 1 to 5.
    int index;
    // A single "-" makes a separator, and the index is then not used.
    const char* caption;
};

} // namespace

// Builds the menus in the order in which they are added to the bar, submenus along with their
// parents. The commands are made here, so the openers they look at must be in place. Captions,
// visibility and rights are settled later by SetupMenusAndCaptions and ApplyMenuRights.
void frmGridItem::createMenus()
{
    const auto add = [this](const QString& name, const QString& title, std::initializer_list<EntryDesign> entries,
                            bool onBar) -> MenuArray& {
        // The list owns the menus through pointers, so the reference returned below stays valid
        // when the list grows.
        m_menus.push_back(std::make_unique<MenuArray>(name, title, this));
        MenuArray& m = *m_menus.back();
        for (const EntryDesign& e : entries) {
            if (QString::fromLatin1(e.caption) == u"-"_s)
                m.addSeparator();
            else
                m.setEntry(e.index, QString::fromLatin1(e.caption));
        }
        if (onBar)
            menuBar->addMenu(m.menu());
        return m;
    };
    // Created before any table is filled, since the handlers point into this object.
    m_menuTables = std::make_shared<ChartMenuTables>();
    ChartMenuTables& t = *m_menuTables;
    // Creates the menu without entries of its own; the table's rows then supply them together with
    // the handler.
    const auto table = [&add](MenuTable& tab, const QString& name, const QString& title, bool onBar) -> MenuArray& {
        MenuArray& m = add(name, title, {}, onBar);
        tab.fill(m);
        return m;
    };
    add(u"mnuFile"_s, u"&File"_s,
        {{0, "Select Database"}, {1, "Backup Database"}, {2, "Print Screen Shot"}, {3, "Export to Excel"}, {4, "Log Off..."}, {5, "-"},
         {6, "E&xit"}},
        true)
        .setHandler([this](int i) { mnuFile_Click(i); });

    // A menu on the bar with a submenu at one of its entries, captioned as the entry.
    const auto nested = [&table](MenuTable& parent, const QString& name, const QString& title, int entry,
                                 const QString& caption, MenuTable& child, const QString& childName) {
        MenuArray& m = table(parent, name, title, true);
        // The parent's table has no row for this index (15 in Edit, 10 in Modify, 1 in Setup), so
        // the entry has to be added here before its action can take the submenu. For the same
        // reason hideUnbuilt does not reach it, and hideUnbuiltEntries treats two of these entries
        // separately.
        m.setEntry(entry, caption);
        m.action(entry)->setMenu(table(child, childName, caption, false).menu());
    };
    // The table is assigned to its final place first and filled afterwards by nested. Filling the
    // temporary would give the menu the address of an object about to vanish.
    t.Edit = MenuTable(editCommands());
    t.EditMaintenance = MenuTable(editMaintenanceCommands());
    nested(t.Edit, u"mnuEdit"_s, u"&Edit"_s, 15, u"Maintenance"_s, t.EditMaintenance, u"mnuEditMaintenance"_s);
    t.Modify = MenuTable(modifyCommands());
    t.PriceUpdate = MenuTable(priceUpdateCommands());
    nested(t.Modify, u"mnuModify"_s, u"&Modify"_s, 10, u"Update Prices"_s, t.PriceUpdate, u"mnuPriceUpdate"_s);
    t.Process = MenuTable(processCommands());
    table(t.Process, u"mnuProcess"_s, u"&Process"_s, true);
    createReportMenus();
    t.Setup = MenuTable(setupCommands());
    t.Interfaces = MenuTable(interfaceCommands());
    nested(t.Setup, u"mnuSetup"_s, u"&Setup"_s, 1, u"Interfaces"_s, t.Interfaces, u"mnuSetupInterfaces"_s);
    t.Help = MenuTable(helpCommands());
    table(t.Help, u"mnuHelp"_s, u"&Help"_s, true);

    // The item row menu.
    MenuArray& item = add(u"mnuItemContext"_s, QString(), {{0, "Edit Item"}, {1, "Monthly Billed Item"}, {5, "Image Gallery"}}, false);
    item.setHandler([this](int i) { mnuItemContext_Click(i); });
    // Entry 0 is a placeholder: FillBranchMenu writes the first branch over it, or disables it
    // when there are none.
    MenuArray& branches = add(u"mnuItemContextBranchBranches"_s, u"Branch"_s, {{0, "No Branches Found"}}, false);
    item.menu()->addMenu(branches.menu());
    // The word for an item comes from the company's captions; without them the plain "Edit Item"
    // stays.
    if (Captions())
        item.setCaption(0, u"Edit "_s + Captions()->ItemCaption());
    createBarMenu();
    createDocumentMenus();
}

// Makes the rows of the Edit menu. The order of the rows does not bind them to anything, the index
// does: SetupMenusAndCaptions and ApplyMenuRights address the entries by these numbers, so a
// changed index has to be changed there as well.
std::vector<MenuCommand> frmGridItem::editCommands()
{
    ChartWindows& w = chartWindows();
    const QString allBranches = u"Option only allowed when Branch selected. Please Login with a selected Branch."_s;
    std::vector<MenuCommand> rows;
    // Held by reference, like the other openers, so the command calls what is installed at the
    // moment of the click.
    const auto& itemSetup = mainWindowTargets().itemSetup;
    rows.push_back(with(opener(0, "Vehicles", itemSetup),
                        {needsOwnBranch(u"Operation not allowed. Branch conflict."_s),
                         needsBranchSync(u"Central Database Sync: Branch Not Set To Sync. Edit Item Not Allowed."_s)},
                        [this](bool refreshItems) {
                            // The items are read again only when the window reports that the chart
                            // needs it.
                            if (refreshItems)
                                LoadItems(-1);
                        }));
    rows.push_back(customerBrowser(1, "Customers", [](frmCustomersKestra& b) {
        b.NewContract = false;
        b.Payment = false;
        b.Search = false;
        b.EnableIsInactive = false;
        b.EnableEdit = true;
    }));
    const auto& suppliers = mainWindowTargets().showSupplierList;
    rows.push_back(opener(2, "Suppliers", suppliers, [&suppliers] {
        frmSuppliersKestra list;
        list.Search = false;
        suppliers(list);
        return false;
    }));
    // The window's flag decides whether the branch submenu of the item rows is rebuilt, so that
    // its entries match the branches as they now are.
    rows.push_back(with(opener(3, "Branches", w.setupBranches), {}, [this](bool refreshed) {
        if (refreshed)
            RebuildBranchMenu();
    }));
    rows.push_back(opener(4, "Rates", w.setupRates));
    rows.push_back(command(5, "Categories", [] {
        frmSetupCategory window;
        showModal(window);
        return false;
    }));
    rows.push_back(opener(6, "Menu Categories", w.setupMenuCategories));
    rows.push_back(opener(7, "Supplier Categories", w.supplierCategories));
    rows.push_back(opener(8, "Supplier Services", w.supplierServices));
    rows.push_back(with(opener(9, "Contract Manager", w.contractManager), {}, [this](bool dirty) {
        if (dirty)
            RefreshGrid();
    }));
    // The customer list goes on to a new contract for the customer chosen.
    const auto newContract = [&allBranches](int index, const char* caption, bool cash) {
        // The only difference between the two contract entries is the cash flag, captured by value
        // because the command runs long after this method has returned. Both need a user signed in
        // to one branch.
        return with(customerBrowser(index, caption,
                                    [cash](frmCustomersKestra& b) {
                                        b.NewContract = true;
                                        b.IsCashContract = cash;
                                        b.Payment = false;
                                        b.Search = true;
                                        b.EnableIsInactive = false;
                                        b.DisplayActive = true;
                                    }),
                    {needsOwnBranch(allBranches)});
    };
    rows.push_back(newContract(10, "Contract (Cash)", true));
    MenuCommand account = newContract(11, "Contract (Account)", false);
    // Set after the call that added the checks, because with() would replace the follow-up by an
    // empty one.
    account.After = [this](bool) { RefreshGrid(); };
    // The chart is brought up to date after a refusal too.
    account.AfterRefusal = [this] { RefreshGrid(); };
    rows.push_back(std::move(account));
    rows.push_back(opener(12, "Specials (POS)", w.setupSpecials));
    rows.push_back(opener(13, "Charge Price Matrices", w.setupRatePriceMatrices));
    rows.push_back(opener(14, "Item Discount Matrices", w.setupItemPriceMatrices));
    rows.push_back(opener(16, "Item Category / Sub-Category", w.setupItemCategory));
    rows.push_back(command(17, "Areas", [] {
        ShowSetupAreas();
        return false;
    }));
    rows.push_back(opener(18, "Service Agents", w.setupServiceAgent));
    rows.push_back(opener(19, "Hygiene Consumables", w.setupHygieneConsumables));
    rows.push_back(opener(20, "Payment Terms", w.setupPaymentTerms));
    rows.push_back(opener(21, "Subhire Price Matrices", w.crossHireMatrices));
    // This opener takes a word for whose scale to show, which the plain overload cannot pass, so
    // the command is written out.
    rows.push_back(opener(22, "Customer Settlement Discount Matrix", w.settlementDiscountScale, [&w] {
        w.settlementDiscountScale(u"Customer"_s);
        return false;
    }));
    rows.push_back(opener(23, "Off-Hire Day Statuses", w.setupOffHireDayStatuses));
    rows.push_back(opener(24, "Foreign Currency", w.setupCurrencyExchange));
    return rows;
}

// Both entries share one opener and differ in the number passed: 0 for the item, 1 for the type.
// If the opener is missing both go, and hideUnbuiltEntries then removes the parent entry in the
// Edit menu too.
std::vector<MenuCommand> frmGridItem::editMaintenanceCommands()
{
    const auto& open = chartWindows().maintenanceItemType;
    return {opener(0, "Maintenance Item", open, [&open] {
                open(0);
                return false;
            }),
            opener(1, "Maintenance Type", open, [&open] {
                open(1);
                return false;
            })};
}

// Goes through the same run as a choice in the menu, so a call from code meets the same checks and
// follow-ups.
void frmGridItem::mnuEdit_Click(int index) { m_menuTables->Edit.run(index); }

void frmGridItem::mnuEditMaintenance_Click(int index) { m_menuTables->EditMaintenance.run(index); }

// Does nothing while no opener is installed; there is no table row here that would hide the
// command instead.
void frmGridItem::mnuItemProfitLoss_Click()
{
    if (const auto& open = chartWindows().itemProfitLoss)
        open();
}

// Removes the entries above 0 before filling, since a shorter branch list would otherwise leave
// old branches at the end of the menu. Entry 0 stays and is written over by the first branch.
void frmGridItem::RebuildBranchMenu()
{
    m_branchEntries.clear();
    Menu(u"mnuItemContextBranchBranches"_s).unloadFrom(1);
    FillBranchMenu();
}

std::vector<MenuCommand> frmGridItem::setupCommands()
{
    ChartWindows& w = chartWindows();
    std::vector<MenuCommand> rows;
    // An accepted save without restart comes back through the chart's grid-settings reload.
    rows.push_back(command(0, "Company", [] {
        ShowCompanySetup();
        return false;
    }));
    rows.push_back(command(2, "User Defined Fields", [this] {
        ShowSetupUDF();
        // The captions are read again whether or not the window changed them, as it gives no
        // answer to go by.
        SetUserFieldCaptions();
        return false;
    }));
    rows.push_back(command(3, "Users / Passwords", [] {
        frmSetupUsers users;
        showModal(users);
        return false;
    }));
    // The follow-up ignores the flag: the document menus are filled again each time the window
    // closes.
    rows.push_back(with(opener(4, "Documents", w.setupDocuments), {}, [this](bool) { FillDocumentMenus(); }));
    rows.push_back(opener(5, "Seasons", w.setupSeasons));
    rows.push_back(opener(6, "Cash Drawer", w.setupCashDrawer));
    rows.push_back(opener(19, "Print Location", w.setupPrintLocation));
    rows.push_back(opener(7, "Deposit Interest Rates", w.setupDepositInterestRates));
    rows.push_back(opener(8, "Checklist", w.setupCheckList));
    rows.push_back(command(9, "Areas", [] {
        ShowSetupAreas();
        return false;
    }));
    rows.push_back(command(10, "Database Set", [] {
        ShowDatabaseSetWindow(true);
        return false;
    }));
    rows.push_back(with(opener(11, "Reminders", w.setupReminders), {}, [this](bool) { LoadItems(-1); }));
    rows.push_back(opener(12, "Tag Reader", w.setupTagReader));
    rows.push_back(command(14, "Workstation and Printers", [] {
        ShowSetupPrinters();
        return false;
    }));
    rows.push_back(opener(15, "Rental Day Limits", w.setupRentalDayLimits));
    rows.push_back(opener(16, "Company POS", w.setupCompanyPOS));
    rows.push_back(command(17, "Company Hire Contract", [] {
        ShowSetupCompanyHire();
        return false;
    }));
    rows.push_back(opener(18, "Customer Emails", w.setupEmail));
    return rows;
}

// Each of these entries ends by setting the interface ticks again, because the set-up window may
// have changed which interface is in use.
std::vector<MenuCommand> frmGridItem::interfaceCommands()
{
    ChartWindows& w = chartWindows();
    const auto ticks = [this](bool) { SetInterfaceTicks(); };
    MenuCommand pastel = command(1, "Pastel", [&w] {
        const std::shared_ptr<clsUser>& user = CurrentUser();
        // The full set-up needs a user linked to the package and a reachable engine. Otherwise the
        // message is shown and the run goes on to the limited window: the answer of refuse is
        // deliberately unused here.
        if (user && user->UsePastel() && PervasiveEngineAvailable()) {
            if (w.setupPastel)
                w.setupPastel();
            return false;
        }
        refuse(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database and/or\r\n\r\n"_s
               u"User not set to use Pervasive database.\r\n\r\nFunctionality limited to Pastel data setup only."_s);
        if (w.setupPastelInterface)
            w.setupPastelInterface();
        return false;
    });
    // One entry stands for two windows, so it is offered as soon as either is installed. Each is
    // tested again before it is called.
    pastel.Built = w.setupPastel || w.setupPastelInterface;
    pastel.Checks = {[] {
        // Stops the built-in user only. With nobody signed in the check passes, and the run then
        // takes the limited path.
        const std::shared_ptr<clsUser>& user = CurrentUser();
        return !(user && user->UserName() == DefaultUser) ||
               refuse(u"User must first be created at Setup > Users."_s, ui::vbInformation);
    }};
    pastel.After = ticks;
    // This is the one interface row with a check, so it alone needs the ticks set after a refusal
    // as well.
    pastel.AfterRefusal = [this] { SetInterfaceTicks(); };
    return {with(opener(0, "Kestra", w.setupKestraTax), {}, ticks), std::move(pastel),
            with(opener(2, "Evolution", w.setupEvolution), {}, ticks), with(opener(3, "MYOB", w.setupMYOB), {}, ticks),
            with(opener(4, "Xero", w.setupXero), {}, ticks)};
}

// The two log entries share one report opener and pass the name of the report, so both are hidden
// together when it is not installed.
std::vector<MenuCommand> frmGridItem::helpCommands()
{
    const auto& reports = chartWindows().singleDateReports;
    return {command(0, "About",
                    [] {
                        frmAbout about;
                        showModal(about);
                        return false;
                    }),
            opener(7, "Error Log", reports,
                   [&reports] {
                       reports(u"Error Log"_s);
                       return false;
                   }),
            opener(8, "Workstation Regional and Version Log", reports, [&reports] {
                reports(u"Workstation Log"_s);
                return false;
            })};
}

void frmGridItem::mnuSetupInterfaces_Click(int index) { m_menuTables->Interfaces.run(index); }

void frmGridItem::SetInterfaceTicks()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    // Without an active session the ticks are left as they are.
    if (!user || !user->ActiveSession())
        return;
    MenuArray& interfaces = Menu(u"mnuSetupInterfaces"_s);
    // All five are cleared first, so an interface type without a case below ends with no tick.
    for (int i = 0; i < 5; ++i)
        interfaces.setChecked(i, false);
    switch (TPInterfaceType()) {
    case 0:
        interfaces.setChecked(0, true);
        break;
    case 1:
        // Type 1 stands for three interfaces, told apart by two flags. The test for entry 2 comes
        // first and wins if both flags are set; with neither, entry 1 is ticked.
        interfaces.setChecked(EvolutionInterface() ? 2 : XeroInterface() ? 4 : 1, true);
        break;
    case 2:
        interfaces.setChecked(3, true);
        break;
    default:
        break;
    }
}

void frmGridItem::SetUserFieldCaptions() { setFieldCaptions(false); }

void frmGridItem::SetSupplierFieldCaptions() { setFieldCaptions(true); }

// One routine serves both sets of descriptions, so the five labels show either the customer's or
// the supplier's fields, whichever was asked for last.
void frmGridItem::setFieldCaptions(bool supplierFields)
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    for (std::int16_t i = 0; i < 5; ++i) {
        QLabel* l = lblUDF[static_cast<std::size_t>(i)];
        // An invalid QVariant removes the property, so the full text of the previous caption does
        // not linger on the label.
        l->setProperty("FullCaption", QVariant());
        // Ampersands are escaped because a caption may otherwise read one as a shortcut mark.
        // Without parameters the label becomes blank.
        controls::setCaption(l, p ? EscapeAmpersand(supplierFields ? p->SupplierUDFDesc(i) : p->UDFDesc(i)) : QString());
    }
    // Runs once after the loop, when all five labels have their new text.
    ArrangeUserFields();
}

// Hides the seasons entry for these two business types. It does not show the entry again for other
// types.
void frmGridItem::CompanySetupAccepted()
{
    if (BusinessType() == business::EquipmentHire || BusinessType() == business::PropertyManagement)
        Menu(u"mnuSetup"_s).setVisible(5, false);
}

// Makes the rows of the Modify menu. Destructive or slow commands put a question among their
// checks, so answering anything but Yes ends them before they touch the data.
std::vector<MenuCommand> frmGridItem::modifyCommands()
{
    ChartWindows& w = chartWindows();
    // Makes a row that copies one kind of data between the program and the package. The kind and
    // the hourglass flag are captured by value, since the command outlives this helper; only the
    // opener set is held by reference.
    const auto copy = [&w](int index, const char* caption, const QString& what, PackageText text, PackageCopy call,
                           bool hourglass = false) {
        MenuCommand c = opener(index, caption, w.packageCopy, [&w, call, hourglass] {
            if (hourglass)
                withHourglass([&w, call] { w.packageCopy(call); });
            else
                w.packageCopy(call);
            return false;
        });
        // The question comes before the package test, so a user who answers No sees no message
        // about the package.
        c.Checks = {asks(updating(what)), needsPackage(text)};
        return c;
    };
    const auto packageWindow = [](int index, const char* caption, const std::function<void()>& open, PackageText text) {
        return with(opener(index, caption, open), {needsPackage(text)});
    };
    std::vector<MenuCommand> rows;
    rows.push_back(with(opener(0, "Renumber Item", w.renumberItem),
                        {refusedOnSyncSlave(u"Central Database Sync: Renumbering Items Not Allowed."_s)},
                        [this](bool) { LoadItems(-1); }));
    rows.push_back(opener(1, "Clear Receipts", w.clearCustomerReceipts));
    rows.push_back(command(2, "Clear Regional Settings", [] {
        // The question is part of the run, not a check, because asks() offers no way to give it
        // another title or icon. Refused or not, the command ends with false.
        if (confirmed(u"Are you sure you want to continue ?"_s, u"Confirm Deletion"_s, 0))
            ExecuteCompanySql(u"DELETE * FROM RegionalSettings"_s);
        return false;
    }));
    rows.push_back(command(3, "Release Locked Password", [] {
        ShowUserCorrespondence(u"Release Locked Password"_s);
        return false;
    }));
    rows.push_back(packageWindow(4, "Import Customers", w.customersFromPastel, PackageText::Pervasive));
    rows.push_back(copy(5, "Update Agents", u"Agents ?"_s, PackageText::Database, PackageCopy::Agents));
    rows.push_back(copy(6, "Update Cost Codes", u"Cost Codes ?"_s, PackageText::Database, PackageCopy::CostCodes));
    rows.push_back(copy(7, "Update Customer Categories", u"Customer Categories ?"_s, PackageText::Database,
                        PackageCopy::CustomerCategories));
    rows.push_back(copy(8, "Update Accounting Parameters", u"Accounting Parameters from Pastel ?"_s,
                        PackageText::Pervasive, PackageCopy::AccountingParameters));
    rows.push_back(packageWindow(9, "Import Suppliers", w.suppliersFromPastel, PackageText::Database));
    rows.push_back(opener(11, "Update Item Tariff", w.updateItemTariff));
    rows.push_back(packageWindow(12, "Import Charges to Pastel", w.chargesToPastel, PackageText::Database));
    rows.push_back(copy(13, "Update Inventory Categories", u"Inventory Categories from Pastel ?"_s,
                        PackageText::Pervasive, PackageCopy::InventoryCategories));
    rows.push_back(copy(14, "Update Cost Codes to Pastel", u"Cost Codes ?"_s, PackageText::Database,
                        PackageCopy::CostCodesToPackage));
    rows.push_back(with(command(15, "Recalculate Customer Balances",
                                [] {
                                    RebuildCustomerAccounts();
                                    // The change is flagged for sync only after the rebuild has
                                    // returned, so a rebuild that ends in an exception flags
                                    // nothing.
                                    if (SyncMasterOn())
                                        FlagSyncChange(5);
                                    return false;
                                }),
                        {asks(u"Would you like to proceed with the process of Recalculating \r\nCustomer Balances ? "_s
                              u"This process might take a while."_s)}));
    rows.push_back(with(command(16, "Update Contract Status to Fully Paid",
                                [this] {
                                    MarkSettledContractsPaid();
                                    return false;
                                }),
                        {asks(u"Would you like to proceed with the process of updating \r\nthe Contract Status to "_s
                              u"Fully Paid ? This process might take a while."_s)}));
    rows.push_back(with(command(17, "Recalculate Multi-Store Balances",
                                [] {
                                    withHourglass([] { FixTransactionBranchCodes(); });
                                    return false;
                                }),
                        {asks(updating(u"Multi-Store Balances ? This process might take a while."_s))}));
    rows.push_back(with(command(18, "Unlock Waiting Timer",
                                [] {
                                    // The holder goes with the flag, as at the end of a run.
                                    ReleaseMonthEndLock(*CompanyConnection());
                                    // Has no condition, so the lock is cleared in every row of
                                    // Groups, not just for the present user.
                                    ExecuteCompanySql(u"UPDATE Groups SET EditLock = False"_s);
                                    return false;
                                }),
                        {asks(u"Would you like to proceed with the process of Unlocking \r\nthe waiting timer ?"_s)}));
    // The sync refusal comes first; the branch test runs only on a database where creating items
    // in bulk is allowed.
    rows.push_back(with(opener(19, "Bulk creating of Hire Items", w.itemCreate),
                        {refusedOnSyncSlave(u"Central Database Sync: Creating Items In Bulk Not Allowed."_s),
                         [] { return IsUserBranch(userBranch(), false); }}));
    rows.push_back(with(command(20, "Remove Disconnected Customers",
                                [this] {
                                    PurgeOrphanCustomerData();
                                    return false;
                                }),
                        {asks(u"Would you like to proceed with the process of removing \r\nDisconnected Customers ?"_s)}));
    rows.push_back(with(command(21, "Recalculate Contract Totals",
                                [this] {
                                    RecalculateContainerDeposits();
                                    return false;
                                }),
                        {asks(u"Would you like to proceed with the process of recalculating \r\nContract Totals ? "_s
                              u"This process might take a while."_s)}));
    rows.push_back(packageWindow(22, "Import / Update Inventory Items", w.pastelInventory, PackageText::Database));
    rows.push_back(opener(24, "Replace Tax Type Code", w.updateTaxCode));
    rows.push_back(packageWindow(25, "Import Customers Filtered", w.customersFromPastelCustom, PackageText::Database));
    // Written out instead of using the copy helper because its checks run the other way round, the
    // package first and then the question, and the question has a text of its own.
    MenuCommand index = opener(26, "Update Customer Category Index", w.packageCopy, [&w] {
        withHourglass([&w] { w.packageCopy(PackageCopy::CustomerCategoryIndex); });
        return false;
    });
    index.Checks = {needsPackage(PackageText::Database),
                    asks(u"This process is a Special Function to change the Customer Category from incorrectly "_s
                         u"displaying the Index \r\ninstead of displaying the Category Code. \r\nDo you still want to "_s
                         u"proceed?"_s)};
    rows.push_back(std::move(index));
    // The one row of the copy helper that asks for the hourglass.
    rows.push_back(copy(27, "Update Customer Open Item Status from Pastel", u"Customer Open Item Status ?"_s,
                        PackageText::Database, PackageCopy::CustomerOpenItems, true));
    return rows;
}

std::vector<MenuCommand> frmGridItem::priceUpdateCommands()
{
    ChartWindows& w = chartWindows();
    std::vector<MenuCommand> rows;
    rows.push_back(with(opener(0, "Update Cost Prices from Pastel", w.pastelCostPrices), {needsPackage(PackageText::Pervasive)}));
    rows.push_back(with(opener(1, "Update Selling Prices from Pastel", w.pastelSellingPrices), {needsPackage(PackageText::Database)}));
    // Two questions follow each other, the second warning that the step cannot be undone. Both
    // must be answered Yes before the charges are changed.
    rows.push_back(with(
        command(2, "Update Charges with Default Markup",
                [] {
                    clsRate rate;
                    rate.UpdateChargeWithDefaultMarkup();
                    if (SyncMasterOn())
                        FlagSyncChange(4);
                    return false;
                }),
        {asks(u"Would you like to proceed with the process of Updating \r\nall Charges with the default Markup "_s
              u"Percentage and Multi-Store as setup?\r\n\r\nIf Multi-Stores are used please note on the following "_s
              u"pre-settings:\r\n\r\nAt Setup Interface Pastel a Default Multi-Store can be selected for \r\nall "_s
              u"purchases. If not selected a Multi-Store code must be entered \r\nfor all Charges in order to use the "_s
              u"Cost price update."_s),
         asks(u"All present markups and Multi-Stores will be replaced with the default. \r\nThis process can not be "_s
              u"reversed. Do you still want to proceed?"_s)}));
    // The package is tested before the sync rule, so a user without access to it gets that message
    // and not the one about the master database.
    rows.push_back(with(opener(3, "Update Price Matrices From Pastel", w.pastelPriceMatricesUpdate),
                        {needsPackage(PackageText::Pervasive),
                         refusedOnSyncSlave(u"Central Database Sync: Only Available At Master Sync Database."_s)}));
    rows.push_back(with(opener(4, "Update Pastel Customer Prices (Pastel ONLY!)", w.pastelCustomerPrices),
                        {needsPackage(PackageText::Pervasive)}));
    rows.push_back(opener(5, "Increase Cost price by Percentage", w.updateChargeCostPrice));
    rows.push_back(opener(6, "Increase Selling price by Percentage/ Amount", w.sellingPricesUpdate));
    return rows;
}

void frmGridItem::mnuModify_Click(int index) { m_menuTables->Modify.run(index); }

void frmGridItem::mnuPriceUpdate_Click(int index) { m_menuTables->PriceUpdate.run(index); }

// The qb:: is needed: inside the class the bare name finds this member and not the free function
// that does the work. The same holds for the next two methods.
void frmGridItem::MarkSettledContractsPaid() { withHourglass([] { qb::MarkSettledContractsPaid(); }); }

void frmGridItem::PurgeOrphanCustomerData() { withHourglass([] { qb::PurgeOrphanCustomerData(); }); }

void frmGridItem::RecalculateContainerDeposits() { withHourglass([] { qb::RecalculateContainerDeposits(); }); }

// Callers compare the text: an empty one means no open shift, and the plural word "Cashiers" means
// several. GetOpenInvoiceUserShift is read the same way, with "InvoiceUsers".
QString frmGridItem::GetOpenCashierShift() const { return OpenShiftOfBranch(userBranch(), ShiftUsers::Cashiers); }

QString frmGridItem::GetOpenInvoiceUserShift() const
{
    return OpenShiftOfBranch(userBranch(), ShiftUsers::InvoiceUsers);
}

std::vector<MenuCommand> frmGridItem::processCommands()
{
    ChartWindows& w = chartWindows();
    std::vector<MenuCommand> rows;
    // Three checks in order: not on a sync master, then the invoice user's shift, then the
    // cashier's. Each shift check applies only if the branch works with that kind of shift, and
    // passes only when exactly one is open.
    rows.push_back(with(opener(0, "Recurring Billing", w.monthEnd),
                        {[] { return !SyncMasterOn() || refuse(u"Central Database Sync: Recurring Billing Not Allowed."_s); },
                         [this] {
                             if (!UserBranchIsInvoiceUser())
                                 return true;
                             const QString shift = GetOpenInvoiceUserShift();
                             if (shift.isEmpty())
                                 return refuse(u"Invoice User Shift not open"_s, ui::vbInformation);
                             // Anything other than the plural word is taken as the one open shift
                             // and lets the billing go on.
                             return shift != u"InvoiceUsers"_s || refuse(u"Multiple Invoice User Shifts open"_s, ui::vbInformation);
                         },
                         [this] {
                             if (!UserBranchIsCashier())
                                 return true;
                             const QString shift = GetOpenCashierShift();
                             if (shift.isEmpty())
                                 return refuse(u"Cashier Shift not open"_s, ui::vbInformation);
                             return shift != u"Cashiers"_s || refuse(u"Multiple Cashier Shifts open"_s, ui::vbInformation);
                         }},
                        [this](bool) { RefreshChangedBookings(); }));
    rows.push_back(with(opener(1, "Bank Statements", w.processBankStatements), {[] {
                            const std::shared_ptr<clsUser>& user = CurrentUser();
                            // A missing user passes here, which is also why the message below can
                            // use the user without another test.
                            if (!user || !user->ShiftNumber().isEmpty())
                                return true;
                            return refuse(u"'"_s + user->UserName() + u"', no shift has been opened yet.\r\n\r\n"_s
                                          u"Please consult your supervisor for further information."_s);
                        }}));
    rows.push_back(opener(2, "Journals", w.processingJournals));
    // Written out because this opener reports success and a reason, not the flag a follow-up
    // expects. The row has no follow-up, so false is returned either way.
    rows.push_back(opener(3, "Deposit Interest Roll", w.depositInterestRoll, [this, &w] {
        QString reason;
        // The wait cursor is set on the chart alone. It is taken off again on both ways out, and
        // before the message box appears.
        setCursor(Qt::WaitCursor);
        bool rolled = false;
        try {
            rolled = w.depositInterestRoll(reason);
        } catch (...) {
            unsetCursor();
            throw;
        }
        unsetCursor();
        if (!rolled)
            ui::prompts().msgBox(u"The interest roll cannot be executed at this time : \r\n"_s + reason,
                                 ui::vbOKOnly | ui::vbExclamation);
        return false;
    }));
    rows.push_back(opener(4, "Bulk Charge Update", w.bulkChargeUpdate));
    rows.push_back(with(opener(5, "Branch Transfer", w.branchTransfers),
                        {needsBranchSync(u"Central Database Sync: Branch Not Set To Sync. Branch Transfer Not Allowed."_s)},
                        [this](bool) { RefreshGrid(); }));
    rows.push_back(opener(6, "Hygiene Service Management", w.hygieneMaintenance));
    rows.push_back(opener(7, "Hygiene Schedule", w.hygieneSchedule));
    rows.push_back(command(8, "Item Adjustment", [] {
        frmItemAdjust window;
        // Called by hand so that the window has loaded before it is shown.
        window.Form_Load();
        showModal(window);
        return false;
    }));
    rows.push_back(with(opener(9, "Work Order / Job Card", w.setupWorkOrder), {}, [this](bool) {
        const std::shared_ptr<clsParameters>& p = Parameters();
        // The chart is refreshed only where on-site maintenance is in use and the user's branch is
        // not itself a maintenance branch.
        if (p && p->OnSiteMaintenance() && !BranchIsMaintenance(userBranch()))
            RefreshGrid();
    }));
    rows.push_back(with(opener(10, "Work Order Daily Invoicing", w.workOrderInvoicing),
                        {[] { return BranchIsMaintenance(userBranch()) ||
                                     refuse(u"Processing done by Maintenance Branch."_s, ui::vbInformation); }}));
    // One opener serves both entries; the flag says whose readings are entered, false for the
    // customer and true for the supplier.
    const auto& readings = w.plantHourReading;
    rows.push_back(opener(11, "Input Hour Readings (Customer)", readings, [&readings] {
        readings(false);
        return false;
    }));
    rows.push_back(opener(12, "Input Hour Readings (Supplier)", readings, [&readings] {
        readings(true);
        return false;
    }));
    rows.push_back(opener(14, "Work Order Stock Movement Export", w.workOrderStockExport));
    // "Price Matrices Update" runs nothing.
    rows.push_back(command(13, "Price Matrices Update", [] { return false; }));
    return rows;
}

void frmGridItem::mnuProcess_Click(int index) { m_menuTables->Process.run(index); }

// Opens the item menu for the row under a right click. The order counts: the row is stored, the
// ticks are set from it, and only then does the menu appear, since mnuItemContext_Click relies on
// both.
void frmGridItem::lblDown_MouseDown(std::int32_t index, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    // The label's index counts from the top of the visible part: label 3 with the bar at 20 is row
    // 23. A label below the last row is caught by the range test.
    const std::int32_t row = index + vScroll1->value();
    if (row < 0 || row >= m_rows.ItemRowCount())
        return;
    m_currentItemRow = row;
    const ChartItemRow& r = m_rows.Row(row);
    MenuArray& branches = Menu(u"mnuItemContextBranchBranches"_s);
    // Each entry is set, ticked or not, so nothing stays from the row clicked before.
    for (std::size_t i = 0; i < m_branchEntries.size(); ++i)
        branches.setChecked(static_cast<int>(i), m_branchEntries[i].second == r.Branch);
    MenuArray& item = Menu(u"mnuItemContext"_s);
    item.setChecked(1, r.MonthlyBilledItem);
    // Just below the row's label, 50 twips right of its left edge.
    const QPoint at = frameDown->mapToGlobal(QPoint((300 + 50) / 15, (m_geo.RowHeight() * (index + 1) + 15) / 15));
    // Uses the visible index for the position, not the row. At 15 twips to the pixel the left
    // offset is 350 / 15 = 23 pixels; with a row height of 300, label 2 gives (900 + 15) / 15 = 61
    // pixels down. The call returns at once, and the choice arrives later through the handler.
    item.menu()->popup(at);
}

// Settles captions and visibility from the company's words, the accounting package and the
// business type. Several calls make entries visible without asking whether their window is
// installed, so hideUnbuiltEntries has to run afterwards; ApplyMenuRights ends with it.
void frmGridItem::SetupMenusAndCaptions()
{
    MenuArray& setup = Menu(u"mnuSetup"_s);
    MenuArray& interfaces = Menu(u"mnuSetupInterfaces"_s);
    MenuArray& edit = Menu(u"mnuEdit"_s);
    MenuArray& modify = Menu(u"mnuModify"_s);
    MenuArray& prices = Menu(u"mnuPriceUpdate"_s);
    MenuArray& process = Menu(u"mnuProcess"_s);

    // Without captions the menus keep the words of their tables.
    if (const clsCaptions* c = Captions().get()) {
        edit.setCaption(1, c->CustomerCaptionPlural());
        edit.setCaption(2, c->SupplierCaptionPlural());
        edit.setCaption(4, c->RateCaptionPlural());
        // Replaces the table's caption "Vehicles" with a fixed word, not one from the captions.
        edit.setCaption(0, u"Item"_s);
        edit.setCaption(5, c->CategoryCaptionPlural());
        edit.setCaption(7, c->SupplierCaption() + u" Categories"_s);
        edit.setCaption(8, c->SupplierCaption() + u" Services"_s);
        edit.setCaption(15, c->MaintenanceCaption());
        Menu(u"mnuEditMaintenance"_s).setCaption(0, c->MaintenanceItemCaption());
        Menu(u"mnuEditMaintenance"_s).setCaption(1, c->MaintenanceTypeCaption());
    }
    // The package entries: shown exactly when the workstation and the user reach the package.
    const std::shared_ptr<clsUser>& user = CurrentUser();
    // The user is tested for null before being asked, and the setting comes before the engine, so
    // the engine is not looked for when no package is in use.
    const bool package = UsePastelInterface() && PervasiveEngineAvailable() && user && user->UsePastel();
    for (const int i : {4, 25, 5, 6, 7, 8, 9, 12, 14, 22})
        modify.setVisible(i, package);
    for (const int i : {0, 3})
        prices.setVisible(i, package);
    // Two products share this interface. Entry 26 belongs to one of them, entries 13 and 27 and
    // price entries 1 and 4 to the other, so these are shown for the right product only.
    const bool evolution = EvolutionInterface();
    modify.setVisible(26, evolution && package);
    modify.setCaption(22, evolution ? u"Import/Update Inventory from Evolution"_s : u"Import/Update Inventory from Pastel"_s);
    // Set for one product only; for the other the table's caption already fits.
    if (evolution)
        modify.setCaption(12, u"Import/Update charges to Evolution"_s);
    modify.setVisible(13, !evolution && package);
    modify.setCaption(5, evolution ? u"Copy Agents from Evolution"_s : u"Copy Agents from Pastel"_s);
    if (evolution) {
        modify.setCaption(14, u"Update Cost Codes to Evolution"_s);
        prices.setCaption(0, u"Update Cost Prices from Evolution"_s);
        prices.setCaption(3, u"Update Price Matrices from Evolution"_s);
    }
    modify.setVisible(27, !evolution && package);
    prices.setVisible(1, !evolution && package);
    prices.setVisible(4, !evolution && package);
    // Bulk Charge Update is hidden here for every business type, even if its window is installed.
    process.setVisible(4, false);

    // The tick of the interface in use.
    for (const int i : {0, 1, 2, 4})
        interfaces.setChecked(i, false);
    // One of the entries 0, 1, 2 and 4 ends up ticked. Entry 3 is left out of this choice and is
    // disabled below; SetInterfaceTicks is the method that can tick it.
    if (UsePastelInterface())
        interfaces.setChecked(EvolutionInterface() ? 2 : XeroInterface() ? 4 : 1, true);
    else
        interfaces.setChecked(0, true);
    modify.setVisible(1, false);
    interfaces.setEnabled(0, true);
    interfaces.setEnabled(3, false);
    setup.setVisible(5, false);

    const std::shared_ptr<clsParameters>& p = Parameters();
    m_viewButtons[static_cast<std::size_t>(ViewOption::Registration)]->setText(
        p && p->ThisDatabaseManages() == 4 ? u"Suit Color"_s : u"Plant No"_s);
    if (Captions())
        btnNewReservation->setText(u"Edit Contract"_s);

    // This business type uses a reduced program: parts of Edit and Setup go, as do the whole
    // Process menu, two view buttons and two legend entries.
    if (BusinessType() == business::DudivuraHire) {
        for (const int i : {7, 8, 9, 10, 6, 12, 13, 15})
            edit.setVisible(i, false);
        for (const int i : {5, 6, 7, 8, 9, 12})
            setup.setVisible(i, false);
        // Hides the menu's own action, which removes the title from the bar and not just the
        // entries below it.
        process.menu()->menuAction()->setVisible(false);
        m_viewButtons[static_cast<std::size_t>(ViewOption::Rate)]->hide();
        m_viewButtons[static_cast<std::size_t>(ViewOption::Available)]->hide();
        // A legend's check box and its coloured shape share an index and have to be hidden
        // together.
        for (const int j : {6, 7}) {
            chkLegend[static_cast<std::size_t>(j)]->hide();
            shpLegend[static_cast<std::size_t>(j)]->hide();
        }
    } else if (BusinessType() == business::EquipmentHire) {
        for (const int i : {9, 7, 8, 15})
            edit.setVisible(i, false);
        for (const int i : {9, 8, 7})
            setup.setVisible(i, false);
        for (const int i : {1, 2, 3})
            process.setVisible(i, false);
        // The same test switches two entries in opposite directions: the stock movement export is
        // shown without such a package, the foreign currency entry with one.
        const bool ledgerPackage = EvolutionInterface() || XeroInterface();
        process.setVisible(14, !ledgerPackage);
        edit.setVisible(24, ledgerPackage);
        if (user && user->UserName() != DefaultUser && hasRight(*user, 17)) {
            edit.setEnabled(21, false);
            // Counter staff can open the settlement discount matrix only if at least one discount
            // is already set up.
            edit.setEnabled(22, fields::hasRow(u"SELECT * FROM SetupSettlementDiscount"_s));
        }
    }
}

void frmGridItem::ShowInterfaceMenus() { Menu(u"mnuSetupInterfaces"_s).setVisible(2, true); }

// The entries that Xero has no counterpart for.
void frmGridItem::HideMenusForXero()
{
    // Has to come after SetupMenusAndCaptions, which would show entries such as 5 and 26 again.
    // Modify entry 10 is the parent of the price updates, so the whole submenu goes with it.
    Menu(u"mnuEdit"_s).setVisible(5, false);
    MenuArray& modify = Menu(u"mnuModify"_s);
    for (const int i : {5, 6, 7, 8, 10, 11, 12, 13, 14, 17, 26, 27})
        modify.setVisible(i, false);
    for (const int i : {9, 10})
        Menu(u"mnuProcess"_s).setVisible(i, false);
    for (const int i : {6, 14})
        Menu(u"mnuReportsListItem"_s).setVisible(i, false);
    Menu(u"mnuReportsRentalStatsItem"_s).setVisible(4, false);
}

// Applies the user's rights in layers: first each right switches its own entries, then the counter
// staff rules take entries away, and last the manager rules give a few back. Later layers
// overwrite earlier ones, so their order must be kept.
void frmGridItem::ApplyMenuRights()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    // With nobody signed in no right is applied, but entries without a window must still
    // disappear.
    if (!user) {
        hideUnbuiltEntries();
        return;
    }
    MenuArray& file = Menu(u"mnuFile"_s);
    MenuArray& setup = Menu(u"mnuSetup"_s);
    MenuArray& edit = Menu(u"mnuEdit"_s);
    MenuArray& modify = Menu(u"mnuModify"_s);
    MenuArray& process = Menu(u"mnuProcess"_s);
    // The built-in user does not count as logged in.
    if (user->UserName().compare(DefaultUser, Qt::CaseInsensitive) == 0)
        setLoggedIn(false);
    // Disabled for every signed-in user; the counter staff rules also hide it.
    file.setEnabled(0, false);
    // Right 0 covers the items together with the off-hire statuses and foreign currency. The staff
    // and manager rules below may set these three anew.
    for (const int i : {0, 23, 24})
        edit.setEnabled(i, hasRight(*user, 0));
    edit.setEnabled(3, hasRight(*user, 1));
    edit.setEnabled(4, hasRight(*user, 2));
    edit.setEnabled(5, hasRight(*user, 3));
    setup.setEnabled(3, hasRight(*user, 7));
    for (const int i : {1, 0, 16, 17, 18})
        setup.setEnabled(i, hasRight(*user, 6));
    // Needs both rights: the one for the database set and the one that also opens the other set-up
    // entries.
    setup.setEnabled(10, hasRight(*user, 5) && hasRight(*user, 6));
    const std::shared_ptr<clsParameters>& p = Parameters();
    // True when the user's branch is the one named in the parameters; false without parameters.
    const bool atSubhireBranch = p && user->BranchID() == p->BranchID();
    const bool ledgerPackage = EvolutionInterface() || XeroInterface();
    // Shared by managers who are also counter staff and by those who are not. It only enables or
    // shows entries, so for staff it must run after the block that disables them.
    const auto managerRules = [&] {
        process.setEnabled(5, true);
        process.setEnabled(0, true);
        if (!ledgerPackage)
            process.setVisible(14, true);
    };
    // Counter staff: no database commands and no set-up.
    if (user->UserName() != DefaultUser && hasRight(*user, 17)) {
        file.setVisible(0, false);
        file.setVisible(1, false);
        for (const int i : {3, 5, 4})
            edit.setEnabled(i, false);
        // Overrides what right 0 gave: counter staff reach these entries only with right 18 as
        // well and at the branch named in the parameters.
        for (const int i : {0, 23, 24})
            edit.setEnabled(i, hasRight(*user, 18) && atSubhireBranch);
        // The suppliers entry follows the state of the main window's toolbar button. If the window
        // or the button is missing, the entry stays as it was.
        if (frmMDIMain* main = MainWindow())
            if (const QAction* suppliers = main->ToolbarButton(2))
                edit.setEnabled(2, suppliers->isEnabled());
        for (const int i : {12, 13, 14, 16, 17, 18, 19, 20})
            edit.setEnabled(i, false);
        // Two entries are spared: 3 releases a locked password, and 10 is the parent of the price
        // updates, whose own entries are disabled just below.
        for (int i = 0; i < modify.count(); ++i)
            if (i != 3 && i != 10)
                modify.setEnabled(i, false);
        MenuArray& prices = Menu(u"mnuPriceUpdate"_s);
        for (int i = 0; i <= 5; ++i)
            prices.setEnabled(i, false);
        for (int i = 0; i < setup.count(); ++i)
            setup.setEnabled(i, false);
        for (int i = 0; i <= 5; ++i)
            process.setEnabled(i, false);
        // Hidden before the manager rules run, which may show it again.
        process.setVisible(14, false);
        if (hasRight(*user, 18))
            managerRules();
    } else if (user->UserName() != DefaultUser && hasRight(*user, 18)) {
        managerRules();
        // For a manager outside counter staff the branch alone decides on these three, whatever
        // right 0 said.
        for (const int i : {0, 23, 24})
            edit.setEnabled(i, atSubhireBranch);
    }
    // Comes last, so that no earlier rule can bring back an entry without a window.
    hideUnbuiltEntries();
}

// Only hides and does not show anything, so it can be repeated without harm. Call it after every
// other rule on visibility.
void frmGridItem::hideUnbuiltEntries()
{
    const ChartMenuTables& t = *m_menuTables;
    t.Edit.hideUnbuilt(Menu(u"mnuEdit"_s));
    t.EditMaintenance.hideUnbuilt(Menu(u"mnuEditMaintenance"_s));
    // The parent entry is not a row of the Edit table, so it must be hidden here or it would open
    // an empty submenu.
    if (!chartWindows().maintenanceItemType)
        Menu(u"mnuEdit"_s).setVisible(15, false);
    t.Setup.hideUnbuilt(Menu(u"mnuSetup"_s));
    MenuArray& interfaces = Menu(u"mnuSetupInterfaces"_s);
    t.Interfaces.hideUnbuilt(interfaces);
    // Looks at what is visible after the hiding above. If no interface is left, the parent entry
    // in Setup goes as well.
    bool anyInterface = false;
    for (int i = 0; i < interfaces.count(); ++i)
        anyInterface = anyInterface || interfaces.isVisible(i);
    if (!anyInterface)
        Menu(u"mnuSetup"_s).setVisible(1, false);
    t.Help.hideUnbuilt(Menu(u"mnuHelp"_s));
    // The File menu has no table, so its export entry is tested by hand.
    if (!chartWindows().exportToExcel)
        Menu(u"mnuFile"_s).setVisible(3, false);
    t.Modify.hideUnbuilt(Menu(u"mnuModify"_s));
    t.PriceUpdate.hideUnbuilt(Menu(u"mnuPriceUpdate"_s));
    t.Process.hideUnbuilt(Menu(u"mnuProcess"_s));
    hideUnbuiltReports();
}

// Reads the branches into m_branchEntries and lays them into the submenu in the same order. The
// position in the list is thus the menu index, which both the ticks and mnuItemContextBranch_Click
// depend on.
void frmGridItem::FillBranchMenu()
{
    m_branchEntries.clear();
    // Without a connection the placeholder stays and the list is empty.
    if (!CompanyConnection())
        return;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT City, Country, Colour FROM Branch ORDER BY City, Country"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        QString text = NzTyped(rs->value(u"City"_s), u"STRING"_s).toString();
        const QString country = NzTyped(rs->value(u"Country"_s), u"STRING"_s).toString();
        // The comma is added only if there is a country: "Lyon" and "France" give "Lyon, France",
        // while an empty country leaves "Lyon".
        if (!country.isEmpty())
            text += u", "_s + country;
        // The branch number is taken from the Colour column. This is the number compared with the
        // row's branch for the tick and written to the item when a branch is chosen.
        m_branchEntries.emplace_back(text, NzTyped(rs->value(u"Colour"_s), u"LONG"_s).toInt32());
    }
    rs->close();
    MenuArray& menu = Menu(u"mnuItemContextBranchBranches"_s);
    for (std::size_t i = 0; i < m_branchEntries.size(); ++i) {
        menu.setEntry(static_cast<int>(i), m_branchEntries[i].first);
    }
    menu.setHandler([this](int i) { mnuItemContextBranch_Click(i); });
    // No branch was read, so the placeholder remains to be seen but cannot be chosen.
    if (m_branchEntries.empty())
        menu.setEnabled(0, false);
}

// Handles the File menu, which is not run through a table. Entry 0 has no case and does nothing.
void frmGridItem::mnuFile_Click(int index)
{
    switch (index) {
    case 1:
        ShowBackupDatabaseWindow();
        break;
    case 2:
        PrintScreenshot();
        break;
    case 3:
        if (chartWindows().exportToExcel)
            chartWindows().exportToExcel(dpDateStart->date(), dpDateEnd->date());
        break;
    case 4:
        // The chart disappears first, then the user is signed out, and unloading comes last, after
        // which nothing here touches the chart again.
        hide();
        SignOut();
        Unload();
        break;
    case 6:
        // Closes the main window, and so goes further than leaving the chart.
        if (frmMDIMain* main = MainWindow())
            main->close();
        break;
    default:
        break;
    }
}

void frmGridItem::PrintScreenshot()
{
    if (ui::prompts().msgBox(u"Are you sure you want to print a screenshot?"_s, ui::vbQuestion | ui::vbYesNo) != ui::vbYes)
        return;
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    // Fails when the printer cannot be opened; the method then reports it and leaves before
    // drawing.
    if (!painter.begin(&printer)) {
        ui::prompts().msgBox(u"Error 482  -  Printer error"_s, ui::vbCritical, u"Print Error"_s);
        return;
    }
    // Draws the chart window itself, not the screen, so other windows lying over it are not in the
    // picture.
    const QPixmap image = grab();
    const QRect page = painter.viewport();
    // Scales the picture to the largest size that fits with its proportions kept, from the top
    // left corner: 1600 by 800 on a page of 3200 by 2000 becomes 3200 by 1600.
    painter.drawPixmap(QRect(QPoint(0, 0), image.size().scaled(page.size(), Qt::KeepAspectRatio)), image);
    painter.end();
}

void frmGridItem::mnuSetup_Click(int index) { m_menuTables->Setup.run(index); }

void frmGridItem::mnuHelp_Click(int index) { m_menuTables->Help.run(index); }

} // namespace qb
