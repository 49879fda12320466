/*
 * Runs the application's main frame: an MDI area, a toolbar of numbered buttons with drop-downs,
 * four status panels, and a menu bar that shows the active child's menus in place of its own. A
 * click or a chosen entry is turned into a call of a callback held in mainWindowTargets() or
 * signInWindows(), and the same callbacks decide which buttons are offered. Business type, user
 * permissions and accounting interface write flags and entry visibility, which applyButtonState
 * combines into what the user sees. The controls have to be built before anything else runs, since
 * the other methods index straight into the button, menu and panel arrays. Signing in, changing
 * the database set and exiting work on session-wide state such as CurrentUser() and the registry
 * values.
 */
#include "core/windows/frmMDIMain.h"

#include "core/AccountingCompanyNames.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/ProgramEnd.h"
#include "core/ProgramVersion.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/ComponentClasses.h"
#include "core/modStartUp.h"
#include "controls/ControlHelpers.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "platform/system/Process.h"
#include "platform/types/Error.h"
#include "platform/system/Folders.h"
#include "platform/system/Globals.h"
#include "platform/system/RegistryStore.h"
#include "platform/ui/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace qb {

namespace {

// Keeps the frame that MainWindow() returns. It is null until a constructor registers itself and
// again once that same frame is destroyed, so callers have to allow for null.
struct MainWindowHooks {
    frmMDIMain* window = nullptr;
};

MainWindowHooks& hooks()
{
    // Built on the first call, so the order in which other static objects are initialised does not
    // matter.
    static MainWindowHooks h;
    return h;
}

// Relative to HKEY_CURRENT_USER; SelectDatabaseSet writes the chosen company's settings here. The
// client program is looked up under a key of its own.
const QString kQuellbayKey = QStringLiteral("Software\\Quellbay");

// The fixed starting look of one button. ConfigureToolbar later replaces the tool tips of buttons
// 1 to 3 and can rename the entries of button 1.
struct ButtonDesign {
    const char* tooltip;
    // Entry texts in menu order; the text "-" stands for a separator line.
    std::vector<const char*> entries;
    const char* picture = "";
};

// The button number is the position in this table, so slot 0 is blank and inserting a row would
// renumber the buttons after it. The entry texts also serve as keys: setEntryVisible,
// posEntryOpener and quotationEntry look them up letter for letter, so a text changed here has to
// be changed there too.
const std::array<ButtonDesign, frmMDIMain::ButtonCount + 1>& buttonDesign()
{
    static const std::array<ButtonDesign, frmMDIMain::ButtonCount + 1> design{{
        {"", {}},
        {"Edit Customers", {"Edit Customers", "Edit Occupants"}, "Customers"},
        {"Edit Suppliers", {}, "Suppliers"},
        {"Add Item", {}, "Items"},
        {"Zoom To Today", {}, "Today"},
        {"POS",
         {"Sales (POS)", "Payments", "Deposits", "Payouts Supplier / Credit Notes", "Account Payments",
          "Accommodation Payments", "Arrears Payments", "Contract Deposit Receipt", "POS Credit Note from Invoice", "Receipt Refund", "POS Credit Note Payout/Link", "-", "Shift Cash Up",
          "Shift Summary", "History", "Supplier Debit Note (Supervisor ONLY!)"},
         "POS"},
        {"Search Waiting List", {}, "WaitingList"},
        {"Database Set", {}, "DatabaseSet"},
        {"Quellbay Clients", {}, "Clients"},
        {"Active Users", {}, "ActiveUsers"},
        {"Contract Cash - New / Edit", {}, "ContractCash"},
        {"Contract Account - New / Edit", {}, "ContractAccount"},
        {"Contract - Edit", {}, "ContractEdit"},
        {"Contracts - All branches", {}, "ContractsAllBranches"},
        {"Contracts - Quotation", {"Daily", "Weekly", "Monthly"}, "Quotation"},
        {"Tallyway App", {}, "Tallyway"},
    }};
    return design;
}

// These buttons get a menu even if the design lists no entries. The database-set button depends on
// it, because its entries are only filled in when the menu opens. Button 1 is not named here and
// gets its menu through its design entries.
bool isDropDownButton(int button)
{
    return button == frmMDIMain::PosButton || button == frmMDIMain::DatabaseSetButton ||
           button == frmMDIMain::QuotationButton;
}

// Without captions loaded the text is empty, and a tool tip built from it is just "Edit ".
QString customersPlural() { return Captions() ? Captions()->CustomerCaptionPlural() : QString(); }
QString suppliersPlural() { return Captions() ? Captions()->SupplierCaptionPlural() : QString(); }
QString itemsPlural() { return Captions() ? Captions()->ItemCaptionPlural() : QString(); }

QString databaseSetsFile() { return SettingsFolder() + QStringLiteral("/Database Sets.xml"); }

// The accounting interface a set's interface code selects: the "Third Party Interface" text,
// TPInterfaceType, EvolutionInterface, XeroInterface.
struct InterfaceChoice {
    QString name;
    // 1 for Pastel, PastelEVO and Xero, 0 for Kestra.
    std::int32_t type;
    bool evolution;
    bool xero;
};

// A numeric code decides alone; the Pastel path only counts when the code is not a number. For
// example "2" gives PastelEVO, an empty code with a path gives Pastel, and an empty code without
// one gives Kestra.
InterfaceChoice chooseInterface(const QString& code, const QString& pastelTrust)
{
    bool numeric = false;
    // Read as a double, so "2", " 2 " and "2.0" all select the same interface. Empty text fails
    // the conversion and leaves numeric false.
    const double value = code.trimmed().toDouble(&numeric);
    if (numeric) {
        if (value == 2)
            return {QStringLiteral("PastelEVO"), 1, true, false};
        if (value == 3)
            return {QStringLiteral("Xero"), 1, false, true};
        if (value == 1)
            return {QStringLiteral("Pastel"), 1, false, false};
        // Another number, such as 0 or 7, means Kestra even if a Pastel path is filled in.
        return {QStringLiteral("Kestra"), 0, false, false};
    }
    if (!pastelTrust.isEmpty())
        return {QStringLiteral("Pastel"), 1, false, false};
    return {QStringLiteral("Kestra"), 0, false, false};
}

// The connection-string keywords that follow the database name stay in the shown text, but a
// password never reaches the status bar.
QString withoutPasswords(const QString& text)
{
    // The text is cut at the semicolons and joined again without the password parts:
    // "Shop;UID=ann;PWD=x" becomes "Shop;UID=ann".
    QStringList kept;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
        // The equals sign is required because section() returns the whole part when there is none;
        // a database that is simply called "Password" therefore stays in the text.
        if (part.contains(QLatin1Char('=')) &&
            (key.compare(QStringLiteral("Password"), Qt::CaseInsensitive) == 0 ||
             key.compare(QStringLiteral("PWD"), Qt::CaseInsensitive) == 0))
            continue;
        kept.append(part);
    }
    return kept.join(QLatin1Char(';'));
}

// A command run from Qt's event loop: an error that no step trapped is reported with its number
// and description, and the end of the program ends the event loop.
template <typename Command>
void fromEventLoop(Command&& command)
{
    // Qt does not support exceptions that travel out of a slot into its event loop, so a command
    // started by a signal has to end its errors here.
    try {
        command();
    } catch (const ProgramEnd& end) {
        // exit() only asks the event loop to return with this code; control still comes back to
        // the caller first.
        QCoreApplication::exit(end.exitCode());
    } catch (const Error& e) {
        ui::prompts().msgBox(QStringLiteral("Run-time error '%1':").arg(e.number()) + QStringLiteral("\r\n\r\n") +
                                 e.description(),
                             ui::vbCritical);
    }
}

// The steps of a toolbar command: a step that fails is skipped and the next one runs.
void skipFailures(std::initializer_list<std::function<void()>> steps)
{
    // Steps run in the order given and usually share variables by reference, so a later step has
    // to cope with what a failed one left unset.
    for (const auto& step : steps) {
        try {
            step();
        } catch (const ProgramEnd&) {
            // The end of the program is not a failure to skip: it leaves the loop, the remaining
            // steps do not run, and the caller's handler sees it. This handler has to stand before
            // the general one.
            throw;
        } catch (const std::exception&) {
        }
    }
}

// The customer browser's properties that a command sets; the others keep the window's values.
struct CustomerBrowserMode {
    // An empty optional means "leave the property alone", which differs from false. The callers
    // use designated initialisers, so their order has to follow this declaration order.
    std::optional<bool> NewContract, IsCashContract, Payment, Search, EnableEdit, EnableIsInactive, DisplayActive;
};

void applyMode(frmCustomersKestra& w, const CustomerBrowserMode& mode)
{
    const auto set = [](bool& property, const std::optional<bool>& value) {
        // Tests whether a value was given, not whether it is true; .Search = false does write
        // false.
        if (value)
            property = *value;
    };
    set(w.NewContract, mode.NewContract);
    set(w.IsCashContract, mode.IsCashContract);
    set(w.Payment, mode.Payment);
    set(w.Search, mode.Search);
    set(w.EnableEdit, mode.EnableEdit);
    set(w.EnableIsInactive, mode.EnableIsInactive);
    set(w.DisplayActive, mode.DisplayActive);
}

// The program's default customer browser: set, shown, then unloaded, so the next opening starts
// from a fresh window. With skipping, each step on its own.
void showDefaultCustomerBrowser(const CustomerBrowserMode& mode, bool skipping)
{
    // Guarded, because the window can be destroyed while it is being shown. The pointer then turns
    // null and the final delete does nothing.
    QPointer<frmCustomersKestra> form;
    const std::function<void()> steps[] = {
        [&form] { form = &GetCustomerForm(); },
        [&form, &mode] {
            // Null when the first step failed under skipping; this step still runs then and must
            // not touch the form.
            if (form)
                applyMode(*form, mode);
        },
        [&form] {
            if (form && mainWindowTargets().showCustomerBrowser)
                mainWindowTargets().showCustomerBrowser(*form);
        },
        [&form] { delete form.data(); },
    };
    // skipFailures takes an initializer list, which cannot be made from an array, so the steps are
    // listed one by one. A step added above has to be added here as well.
    if (skipping) {
        skipFailures({steps[0], steps[1], steps[2], steps[3]});
        return;
    }
    // Without skipping, the first exception ends the sequence and goes to the caller; for a menu
    // entry that is fromEventLoop, which reports it.
    for (const auto& step : steps)
        step();
}

// A customer browser of its own, not the default one: shown, then unloaded.
void showNewCustomerBrowser(QWidget* owner, const CustomerBrowserMode& mode)
{
    // Guarded for the same reason as the default browser: if the window is gone after being shown,
    // the delete below acts on null.
    QPointer<frmCustomersKestra> form = new frmCustomersKestra(owner);
    applyMode(*form, mode);
    if (mainWindowTargets().showCustomerBrowser)
        mainWindowTargets().showCustomerBrowser(*form);
    delete form.data();
}

// The chart's object name. Comparing it with activeWindowName() is how the toolbar commands
// recognise that the chart is in front.
const QString BookingChartName = QStringLiteral("frmGridItem");

} // namespace

frmMDIMain* MainWindow() { return hooks().window; }


// Maps 0 to 7 to a title, for example 0 to "Quellbay Hire" and 6 to "Quellbay Property"; a number
// outside that range gives an empty title.
QString frmMDIMain::ProductTitle(std::int32_t databaseManages)
{
    static const std::array<const char*, 8> titles{
        "Quellbay Hire",           "Quellbay",           "Quellbay Equipment Hire", "Quellbay Vehicle Hire",
        "Quellbay Storage",        "Quellbay Party Hire", "Quellbay Property",      "Quellbay Plant Hire",
    };
    // Has to come before the cast below, where a negative number would turn into a huge index.
    if (databaseManages < 0 || databaseManages > 7)
        return {};
    return QString::fromLatin1(titles[static_cast<std::size_t>(databaseManages)]);
}

QString frmMDIMain::ClientProgramRegistryKey() { return QStringLiteral("Software\\Quellbay Clients"); }
QString frmMDIMain::ClientProgramFileName() { return QStringLiteral("QuellbayClients"); }
QString frmMDIMain::ClientProgramDefaultPath()
{
    return programFolder() + QStringLiteral("/") + ClientProgramFileName();
}

// Only builds the path and does not look whether the file is there; ConfigureToolbar and the
// button's command each test that themselves.
QString frmMDIMain::ClientProgramPath()
{
    const QString folder = GetRegistryValue(HKEY_CURRENT_USER, ClientProgramRegistryKey(),
                                            QStringLiteral("Application Path"))
                               .toString();
    // An empty value and the text "0" both count as no folder, and the path in the program's own
    // folder is used.
    if (!folder.isEmpty() && folder != QStringLiteral("0"))
        return fromWindowsPath(folder) + ClientProgramFileName();
    return ClientProgramDefaultPath();
}

frmMDIMain::frmMDIMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMDIMain"));
    // First of all: the calls further down use the actions, menus and panels that this creates.
    buildControls();
    hooks().window = this;
    SessionWindow() = this;

    // Loading.
    m_loaded = true;
    ConfigureToolbar();
    SetCaption();
    // After ConfigureToolbar, because that may have hidden the POS button for the business type
    // and the Xero interface shows it again.
    if (XeroInterface())
        AdjustXeroInterface();
    setButtonToolTip(3, QStringLiteral("Edit ") + itemsPlural());
    // The frame starts signed out. The toolbar appears with setLoggedIn(true), and the user and
    // branch panels with their own show calls.
    m_toolbar->setVisible(false);
    ShowActiveUser(false);
    setShowDatabasePath(true);
    setShowPastelPath(true);
    ShowBranch(false);
}

frmMDIMain::~frmMDIMain()
{
    // Cleared only if it still points to this frame, so that destroying an old frame does not
    // remove the registration of a newer one.
    if (hooks().window == this)
        hooks().window = nullptr;
    // The cast brings both sides to the same base type, since a base part can lie at another
    // address than the whole object.
    if (SessionWindow() == static_cast<SessionMainWindow*>(this))
        SessionWindow() = nullptr;
}

// Creates the controls and connects them; it expects to run once, from the constructor. The text,
// visibility and state that depend on company or user are left to the later configuration calls.
void frmMDIMain::buildControls()
{
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(m_mdiArea);
    // Also emitted with null when no child is active; ShowActiveChildMenus tells a real change
    // from a passing one.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &frmMDIMain::ShowActiveChildMenus);

    m_mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    m_mnuFile->setObjectName(QStringLiteral("mnuFile"));
    m_mnuLogin = m_mnuFile->addAction(QStringLiteral("&Login"));
    m_mnuLogin->setObjectName(QStringLiteral("mnuLogin"));
    connect(m_mnuLogin, &QAction::triggered, this, [this] { fromEventLoop([this] { mnuLogin_Click(); }); });
    m_mnuExit = m_mnuFile->addAction(QStringLiteral("E&xit"));
    m_mnuExit->setObjectName(QStringLiteral("mnuExit"));
    // Not wrapped in fromEventLoop: this only closes the frame, and Form_Unload catches the end of
    // the program itself.
    connect(m_mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });

    m_toolbar = addToolBar(QStringLiteral("ToolbarMain"));
    m_toolbar->setObjectName(QStringLiteral("ToolbarMain"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int i = 1; i <= ButtonCount; ++i) {
        const ButtonDesign& design = buttonDesign()[static_cast<std::size_t>(i)];
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("Button%1").arg(i));
        // Stored before the tool tip is set, because setButtonToolTip finds the action through
        // this array.
        m_buttons[static_cast<std::size_t>(i)] = action;
        action->setIcon(Picture(QString::fromLatin1(design.picture)));
        setButtonToolTip(i, QString::fromLatin1(design.tooltip));
        // Both flags start true and have to be set before applyButtonState(i) reads them at the
        // end of the loop.
        m_enabled[static_cast<std::size_t>(i)] = true;
        m_shown[static_cast<std::size_t>(i)] = true;
        connect(action, &QAction::triggered, this, [this, i] { fromEventLoop([this, i] { ToolbarMain_ButtonClick(i); }); });
        if (isDropDownButton(i) || !design.entries.empty()) {
            auto* menu = new QMenu(this);
            menu->setObjectName(QStringLiteral("Button%1Menu").arg(i));
            for (const char* entry : design.entries) {
                // Compares the characters; comparing the two pointers would not be reliable.
                if (QByteArrayView(entry) == "-") {
                    menu->addSeparator();
                    continue;
                }
                menu->addAction(QString::fromLatin1(entry));
            }
            // Runs just before the menu opens, so entries are refilled or re-evaluated with the
            // state of that moment.
            connect(menu, &QMenu::aboutToShow, this, [this, i] { ToolbarMain_ButtonDropDown(i); });
            // The entry belongs to the menu it was chosen from.
            connect(menu, &QMenu::triggered, this, [this, i](QAction* chosen) {
                m_lastDropDown = i;
                // Copied out of the action before the command runs, because refilling the
                // database-set menu deletes its actions.
                const QString text = chosen->text();
                fromEventLoop([this, text] { ToolbarMain_ButtonMenuClick(text); });
            });
            m_menus[static_cast<std::size_t>(i)] = menu;
        }
        // Added before applyButtonState, which sets the popup mode on the tool button that the
        // toolbar creates for this action.
        m_toolbar->addAction(action);
        applyButtonState(i);
    }

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBarMain"));
    setStatusBar(bar);
    // The order fixes the panel numbers: 1 user, 2 database path, 3 accounting company, 4 branch.
    // Slot 0 of m_panels stays unused.
    const std::array<std::pair<const char*, const char*>, 4> panels{{
        {"Username", "Active User"}, {"Path", "Database Path"}, {"Pastel", "Pastel Path"}, {"Branch", "Current Branch"}}};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(panels[i].first), bar);
        label->setObjectName(QString::fromLatin1(panels[i].first));
        label->setToolTip(QString::fromLatin1(panels[i].second));
        // The equal stretch of 1 shares the bar's width evenly among the visible panels.
        bar->addWidget(label, 1);
        m_panels[i + 1] = label;
    }

    for (const char* key : {"Search", "Right", "Left", "Logo"})
        ImageListCommon.insert(QString::fromLatin1(key), Picture(QString::fromLatin1(key)));

    m_timerLogin = new QTimer(this);
    m_timerLogin->setObjectName(QStringLiteral("TimerLogin"));
    // In milliseconds. The timer repeats and is not started here; enableLoginTimer starts it, and
    // it keeps asking until the frame is the active window.
    m_timerLogin->setInterval(25);
    connect(m_timerLogin, &QTimer::timeout, this, [this] { fromEventLoop([this] { TimerLogin_Timer(); }); });

    setWindowIcon(ProgramIcon());
    SetFirstSize(*this, 1024 * 15, 768 * 15);
    // The program's one frame opens maximised; restored, it takes its designed size.
    setWindowState(windowState() | Qt::WindowMaximized);
}

QAction* frmMDIMain::ToolbarButton(int button) const
{
    // Valid numbers are 1 to ButtonCount; others, including the blank slot 0, give null.
    return button >= 1 && button <= ButtonCount ? m_buttons[static_cast<std::size_t>(button)] : nullptr;
}

// Matches the text as it reads now, including case, so a renamed entry of button 1 is found only
// under its new name. Null comes back for a number out of range, a button without a menu, or an
// unknown text.
QAction* frmMDIMain::ButtonMenuEntry(int button, const QString& text) const
{
    if (button < 1 || button > ButtonCount || !m_menus[static_cast<std::size_t>(button)])
        return nullptr;
    for (QAction* entry : m_menus[static_cast<std::size_t>(button)]->actions())
        if (!entry->isSeparator() && entry->text() == text)
            return entry;
    return nullptr;
}

// Reports the flag the rules have set, not the state on the screen: a button whose command has no
// callback can be true here and still be hidden.
bool frmMDIMain::ButtonEnabled(int button) const
{
    return button >= 1 && button <= ButtonCount && m_enabled[static_cast<std::size_t>(button)];
}

// The number has to be 1 to ButtonCount; unlike the query above, this does not check it.
void frmMDIMain::setButtonEnabled(int button, bool enabled)
{
    m_enabled[static_cast<std::size_t>(button)] = enabled;
    applyButtonState(button);
}

// A button is usable when the rules enable it and the window its command opens exists, or its
// drop-down offers an entry that can be chosen. The database-set drop-down is the window's own.
void frmMDIMain::applyButtonState(int button)
{
    QAction* action = m_buttons[static_cast<std::size_t>(button)];
    const bool hasCommand = CommandAvailable(button);
    const bool enabled = m_enabled[static_cast<std::size_t>(button)];
    QMenu* menu = m_menus[static_cast<std::size_t>(button)];
    // Button 1 owns a menu from the start, but it counts only while ConfigureToolbar has attached
    // it to the action.
    const bool dropDown = menu && (button != 1 || action->menu());
    // The database-set menu counts as usable without looking inside, since it is empty until it is
    // about to open.
    bool menuUsable = button == DatabaseSetButton;
    if (dropDown && button != DatabaseSetButton) {
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator())
                continue;
            entry->setEnabled(entryAvailable(button, entry->text()));
            // One entry that is both enabled and visible is enough. If hireQuotation is empty, all
            // three quotation entries are disabled and the whole button disappears, as it has no
            // command of its own.
            menuUsable = menuUsable || (entry->isEnabled() && entry->isVisible());
        }
    }
    action->setEnabled(enabled && (hasCommand || (dropDown && menuUsable)));
    // A command whose window is not built is not offered at all; a disabled button that looks
    // the same as a working one would only do nothing when clicked.
    const bool built = hasCommand || (dropDown && menuUsable);
    // The enabled flag is left out here on purpose of the display: a button that the rules switch
    // off stays visible but grey, while one with nothing behind it vanishes.
    action->setVisible(m_shown[static_cast<std::size_t>(button)] && built);
    // Button 1 is excepted because ConfigureToolbar alone decides whether it has a drop-down.
    if (dropDown && !action->menu() && button != 1)
        action->setMenu(menu);
    if (auto* tool = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(action))) {
        // With a command, a click runs it and only the arrow opens the menu; without one, a click
        // anywhere on the button opens the menu.
        if (action->menu())
            tool->setPopupMode(hasCommand ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    }
}

bool frmMDIMain::ButtonShown(int button) const
{
    return button >= 1 && button <= ButtonCount && m_shown[static_cast<std::size_t>(button)];
}

void frmMDIMain::setButtonShown(int button, bool shown)
{
    m_shown[static_cast<std::size_t>(button)] = shown;
    applyButtonState(button);
}

// A button has no caption: its picture and tool tip only.
void frmMDIMain::setButtonToolTip(int button, const QString& text)
{
    m_buttons[static_cast<std::size_t>(button)]->setToolTip(text);
}

// To be called after callbacks have been installed or removed, because a button's state is worked
// out only when applyButtonState runs.
void frmMDIMain::RefreshCommands()
{
    for (int i = 1; i <= ButtonCount; ++i)
        applyButtonState(i);
}

void frmMDIMain::setEntryVisible(int button, const QString& text, bool visible)
{
    // A text that is not in the menu is passed over silently. The button itself notices the change
    // at its next applyButtonState.
    if (QAction* entry = ButtonMenuEntry(button, text))
        entry->setVisible(visible);
}

QLabel* frmMDIMain::Panel(int index) const
{
    return index >= 1 && index <= 4 ? m_panels[static_cast<std::size_t>(index)] : nullptr;
}

// Sets the general visibility first and the exceptions of the business type after it. The order
// matters because both write the same entries: "Receipt Refund" is shown near the top and hidden
// again for self storage.
void frmMDIMain::ConfigureToolbar()
{
    setButtonToolTip(1, QStringLiteral("Edit ") + customersPlural());
    setButtonToolTip(2, QStringLiteral("Edit ") + suppliersPlural());
    setButtonToolTip(3, QStringLiteral("Edit ") + itemsPlural());

    // Button 1 starts as a plain button.
    m_buttons[1]->setMenu(nullptr);

    // Without POS parameters the totals are not hidden, so "Shift Summary" stays visible.
    const bool hideCashTotals = POSParameter() && POSParameter()->HideCashTotals();
    setEntryVisible(PosButton, QStringLiteral("Account Payments"), true);
    setEntryVisible(PosButton, QStringLiteral("Receipt Refund"), true);
    setEntryVisible(PosButton, QStringLiteral("POS Credit Note from Invoice"), true);
    // The shift history belongs to the shift window's "Shift History"; until that window is built
    // this entry is the way to it, and it is hidden again once the shift window is there.
    setEntryVisible(PosButton, QStringLiteral("History"),
                    mainWindowTargets().posHistory && !signInWindows().shiftReceipt);
    setEntryVisible(PosButton, QStringLiteral("Shift Summary"), !hideCashTotals);
    const std::int32_t type = BusinessType();
    setEntryVisible(PosButton, QStringLiteral("Accommodation Payments"),
                    type == business::EquipmentHire || type == business::SelfStorage ||
                        type == business::PropertyManagement);

    // Hidden for all types here; the property management case below shows it again.
    setButtonShown(6, false);

    // Parameters that are not loaded count as false, which leaves only "Daily" to choose.
    SetQuotationMode(Parameters() && Parameters()->UseQuoteImageLayout());

    QMenu* customerMenu = m_menus[1];
    // Indexes 0 and 1 used below are the two entries that the design table gives button 1;
    // removing one there would break these cases.
    const auto entries = customerMenu->actions();
    switch (BusinessType()) {
    case business::DudivuraHire:
    case business::VehicleHire:
        setButtonShown(PosButton, false);
        setEntryVisible(PosButton, QStringLiteral("Receipt Refund"), false);
        break;
    case business::SelfStorage:
        m_buttons[1]->setMenu(customerMenu);
        // Renaming does not disturb the commands, because customerEntry compares the chosen text
        // with the entries' current texts.
        entries[0]->setText(QStringLiteral("Edit Active ") + customersPlural());
        entries[1]->setText(QStringLiteral("Edit InActive ") + customersPlural());
        setEntryVisible(PosButton, QStringLiteral("Deposits"), false);
        setEntryVisible(PosButton, QStringLiteral("POS Credit Note from Invoice"), true);
        setEntryVisible(PosButton, QStringLiteral("Receipt Refund"), false);
        break;
    case business::PropertyManagement:
        m_buttons[1]->setMenu(customerMenu);
        entries[0]->setText(QStringLiteral("Edit ") + customersPlural());
        setEntryVisible(PosButton, QStringLiteral("POS Credit Note from Invoice"), true);
        setButtonShown(6, true);
        break;
    default:
        break;
    }
    // The menu was attached or detached directly on the action, so the button's state and popup
    // mode have to be worked out again.
    applyButtonState(1);

    // CommandAvailable reports button 8 as available in every case, so this is what keeps it off
    // the toolbar when the program file is not there.
    if (!QFileInfo(ClientProgramPath()).isFile())
        setButtonShown(8, false);
}

void frmMDIMain::SetCaption()
{
    // Without parameters the title of type 0 is used.
    const std::int32_t manages = Parameters() ? Parameters()->ThisDatabaseManages() : 0;
    setWindowTitle(ProductTitle(manages) + QLatin1Char(' ') + ProgramVersionText());
}

void frmMDIMain::AdjustXeroInterface()
{
    // Shows button 15 or hides it according to the interface, so the method also fits a change
    // away from Xero. The credit note payout entry is hidden in both cases.
    setButtonShown(15, XeroInterface());
    if (XeroInterface())
        setButtonShown(PosButton, true);
    setEntryVisible(PosButton, QStringLiteral("POS Credit Note Payout/Link"), false);
}

void frmMDIMain::setLoggedIn(bool loggedIn)
{
    if (loggedIn) {
        const std::shared_ptr<clsUser>& user = CurrentUser();
        // With no user the right is false and the item button is disabled.
        const bool itemRight = user && user->CheckPermission(PermissionTable()[0].Bit);
        setButtonEnabled(3, itemRight);
        // This permission works the other way round: holding it takes commands away, here the
        // database sets, the suppliers and the waiting list. The user named "Default User" is
        // exempt.
        if (user && user->UserName() != QStringLiteral("Default User") &&
            user->CheckPermission(PermissionTable()[17].Bit)) {
            setButtonEnabled(DatabaseSetButton, false);
            setButtonEnabled(2, false);
            setButtonEnabled(6, false);
            // A cashier branch loses the POS button as well, but only for users who hold the
            // permission tested above.
            if (UserBranchIsCashier())
                setButtonEnabled(PosButton, false);
        }
        // Works out all the buttons once more before they appear, so callbacks installed since the
        // last pass are taken into account.
        RefreshCommands();
        m_toolbar->setVisible(true);
        m_mnuLogin->setVisible(false);
        m_mnuExit->setVisible(true);
    } else {
        m_toolbar->setVisible(false);
        m_mnuLogin->setVisible(true);
        m_mnuExit->setVisible(true);
    }
}

void frmMDIMain::SetQuotationMode(bool show)
{
    setEntryVisible(QuotationButton, QStringLiteral("Weekly"), show);
    setEntryVisible(QuotationButton, QStringLiteral("Monthly"), show);
}

void frmMDIMain::ShowActiveUser(bool show)
{
    // The text is read only while showing, so after a change of user the method has to be called
    // again to bring the panel up to date.
    if (show) {
        const QString text = QStringLiteral("User : ") + (CurrentUser() ? CurrentUser()->UserName() : QString());
        m_panels[1]->setText(text);
        m_panels[1]->setToolTip(text);
    }
    m_panels[1]->setVisible(show);
}

void frmMDIMain::setShowDatabasePath(bool show)
{
    if (show) {
        const QString path = CompanyDatabasePath();
        // In this mode the path is a connection string and only the part from the database name on
        // is shown; otherwise it is displayed as it is.
        if (SqlServerMode() == 1) {
            const QString keyword = QStringLiteral("Database=");
            const qsizetype at = path.indexOf(keyword, 0, Qt::CaseSensitive);
            // From "ODBC;Database=Shop;PWD=x" the text after the keyword is "Shop;PWD=x" and the
            // panel shows "Shop". If the keyword is not found, the first eight characters are
            // dropped instead; a shorter text then gives an empty name.
            const QString name = withoutPasswords(at >= 0 ? path.mid(at + keyword.size()) : path.mid(8));
            m_panels[2]->setText(QStringLiteral("SQL Database Name : ") + name);
            m_panels[2]->setToolTip(QStringLiteral("Database Path : ") + name);
        } else {
            m_panels[2]->setText(QStringLiteral("Database Path : ") + path);
            m_panels[2]->setToolTip(QStringLiteral("Database Path : ") + path);
        }
    }
    m_panels[2]->setVisible(show);
}

void frmMDIMain::setShowPastelPath(bool show)
{
    if (show) {
        // Evolution is asked first, so it wins if both interface flags are set.
        if (EvolutionInterface()) {
            m_panels[3]->setText(QStringLiteral("Evolution Company : ") + EvolutionCompanyDB());
            m_panels[3]->setToolTip(QStringLiteral("Evolution Company"));
        } else if (XeroInterface()) {
            m_panels[3]->setText(QStringLiteral("Xero Organization : ") + ActiveXeroTenantName());
            m_panels[3]->setToolTip(QStringLiteral("Xero Organization"));
        } else {
            m_panels[3]->setText(QStringLiteral("Pastel Path : ") + PastelPath());
            m_panels[3]->setToolTip(QStringLiteral("Pastel Path"));
        }
    }
    m_panels[3]->setVisible(show);
}

void frmMDIMain::ShowBranch(bool show)
{
    const std::vector<BranchEntry>& branches = BranchTable();
    // With an empty branch table the text is left as it was and only the visibility changes.
    if (show && !branches.empty()) {
        const std::int32_t branchId = CurrentUser() ? CurrentUser()->BranchID() : 0;
        // The first branch is the fallback, both for a user without a branch of their own (number
        // 0 or below) and for a number the table does not contain.
        const BranchEntry* entry = &branches.front();
        if (branchId > 0) {
            const auto found = std::find_if(branches.begin(), branches.end(),
                                            [branchId](const BranchEntry& b) { return b.Id == branchId; });
            if (found != branches.end())
                entry = &*found;
        }
        const QString text = QStringLiteral("Branch : ") + entry->City + QStringLiteral(" - ") + entry->Country;
        m_panels[4]->setText(text);
        m_panels[4]->setToolTip(text);
    }
    m_panels[4]->setVisible(show);
}

void frmMDIMain::Form_Activate()
{
    // Measured on an activation, when the window has its frame. Half the difference is one side:
    // 1016 outside and 1000 inside give 8. A result of 0 is measured again next time.
    if (m_borderWidth == 0)
        m_borderWidth = static_cast<std::int16_t>((frameGeometry().width() - width()) / 2);
}

void frmMDIMain::ShowActiveChildMenus(QMdiSubWindow* active)
{
    // A modal window over the frame deactivates the child: its menus stay while it is open.
    if (!active && m_menuChild && m_mdiArea->subWindowList().contains(m_menuChild.data()))
        return;
    QMenuBar* childBar = nullptr;
    // Only a bar that belongs directly to the child's window is taken; one deeper inside a nested
    // control stays where it is.
    if (active && active->widget())
        childBar = active->widget()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    // Nothing has changed hands, so the bars are left alone and the menus do not flicker.
    if (childBar == m_childMenuBar && active == m_menuChild)
        return;
    // The previous child gets its own bar back. The filter goes first, because its Show case would
    // otherwise react to the show() that follows.
    if (m_childMenuBar) {
        m_childMenuBar->removeEventFilter(this);
        m_childMenuBar->show();
    }
    if (m_menuChild) {
        m_menuChild->removeEventFilter(this);
        if (m_menuChild->widget())
            m_menuChild->widget()->removeEventFilter(this);
    }
    // A child without a menu bar is not remembered, so the frame falls back to its own File menu
    // while that child is active.
    m_menuChild = childBar ? active : nullptr;
    m_childMenuBar = childBar;
    // The same child can come through here many times. Installing a filter again replaces the
    // earlier one, and the connection below is unique, so nothing is handled twice.
    if (childBar) {
        childBar->hide();
        childBar->installEventFilter(this);
        // A hidden child (signed out, unloading) gives the frame its own menu back until shown again.
        active->installEventFilter(this);
        active->widget()->installEventFilter(this);
        // A child closed without another taking its place gives the frame its own menu back, from
        // the event loop: the frame itself may be going (its children are deleted with it).
        connect(childBar, &QObject::destroyed, this, &frmMDIMain::fillMenuBar,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    fillMenuBar();
}

void frmMDIMain::fillMenuBar()
{
    QMenuBar* bar = menuBar();
    // Loops over a copy of the list, so removing during the loop is fine. removeAction only takes
    // an action off this bar and does not delete it.
    for (QAction* a : bar->actions())
        bar->removeAction(a);
    // Both the sub-window and the widget inside it are tested, since either can be hidden without
    // the other.
    const bool childShown = m_childMenuBar && m_menuChild && !m_menuChild->isHidden() && m_menuChild->widget() &&
                            !m_menuChild->widget()->isHidden();
    if (childShown) {
        // The child's own action objects are placed on the frame's bar, not copies, so enabling or
        // renaming one in the child shows here at once.
        for (QAction* a : m_childMenuBar->actions())
            bar->addAction(a);
    } else {
        bar->addAction(m_mnuFile->menuAction());
    }
}

bool frmMDIMain::eventFilter(QObject* watched, QEvent* event)
{
    const bool child = m_menuChild && (watched == m_menuChild.data() || watched == m_menuChild->widget());
    // The refill waits for the event loop, because the change of visibility is still under way
    // while this event is being delivered.
    if (child && (event->type() == QEvent::Hide || event->type() == QEvent::Show))
        QTimer::singleShot(0, this, [this] { fillMenuBar(); });
    if (watched == m_childMenuBar.data()) {
        switch (event->type()) {
        // The child has changed its menus while lending them. Refilling alters only the frame's
        // bar, so it does not raise these events again.
        case QEvent::ActionAdded:
        case QEvent::ActionRemoved:
            QTimer::singleShot(0, this, [this] { fillMenuBar(); });
            break;
        case QEvent::Show:
            // The child's own bar stays hidden while its menus are the frame's.
            QTimer::singleShot(0, this, [this] {
                // Tested again when the timer fires; the child may have been closed in between.
                if (m_childMenuBar)
                    m_childMenuBar->hide();
            });
            break;
        default:
            break;
        }
    }
    // The filter only watches: events go on to their target unless the base class stops them.
    return QMainWindow::eventFilter(watched, event);
}

bool frmMDIMain::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}

void frmMDIMain::TimerLogin_Timer()
{
    // Only when the main window itself is active: a child or dialog still open waits.
    if (QApplication::activeWindow() != this || m_mdiArea->activeSubWindow() != nullptr)
        return;
    // Stopped before the login begins, so that it cannot fire again while the sign-in keeps an
    // event loop of its own running.
    m_timerLogin->stop();
    mnuLogin_Click();
}

void frmMDIMain::LoadDatabaseSetList()
{
    const QString path = databaseSetsFile();
    // Without the file the list read earlier is kept; fillDatabaseSetMenu tests the file again and
    // then offers none of it.
    if (!QFileInfo::exists(path))
        return;
    std::vector<DatabaseSetRecord> sets = ReadDatabaseSetsFile(path);
    // Sorted without regard to case; sets with equal descriptions keep their order from the file.
    std::stable_sort(sets.begin(), sets.end(), [](const DatabaseSetRecord& a, const DatabaseSetRecord& b) {
        return QString::compare(a.SetDescription, b.SetDescription, Qt::CaseInsensitive) < 0;
    });
    for (DatabaseSetRecord& set : sets) {
        // SelectDatabaseSet compares this with the trimmed menu text, so blanks left around it
        // would keep the set from being found.
        set.SetDescription = set.SetDescription.trimmed();
        set.KestraDb = set.KestraDb.trimmed();
        set.PastelTrust = set.PastelTrust.trimmed();
        set.PastelBusiness = set.PastelBusiness.trimmed();
        set.KestraDBSync = set.KestraDBSync.trimmed();
        set.Interface = set.Interface.trimmed();
    }
    // Replaces the whole list, which makes pointers into the old one invalid.
    m_databaseSets = std::move(sets);
}

void frmMDIMain::ToolbarMain_ButtonDropDown(int button)
{
    m_lastDropDown = button;
    // Read again at each opening, so a change to the file shows without a restart.
    LoadDatabaseSetList();
    if (button == DatabaseSetButton)
        fillDatabaseSetMenu();
    else if (button >= 1 && button <= ButtonCount)
        applyButtonState(button);
}

void frmMDIMain::fillDatabaseSetMenu()
{
    QMenu* menu = m_menus[DatabaseSetButton];
    menu->clear();
    // The list can still hold sets from an earlier read; this keeps them out of the menu once the
    // file is gone.
    if (QFileInfo::exists(databaseSetsFile()))
        for (const DatabaseSetRecord& set : m_databaseSets)
            if (!set.SetDescription.isEmpty())
                menu->addAction(set.SetDescription);
    // An empty menu would not open at all: the arrow says why there is nothing to choose.
    if (menu->isEmpty())
        menu->addAction(QString::fromLatin1(NoDatabaseSetsText))->setEnabled(false);
}

void frmMDIMain::ToolbarMain_ButtonMenuClick(const QString& text)
{
    // The text alone does not say which menu it came from, so the number noted when the menu
    // opened or the entry was chosen decides.
    switch (m_lastDropDown) {
    case DatabaseSetButton:
        SelectDatabaseSet(text.trimmed());
        break;
    case PosButton:
        posEntry(text);
        break;
    case QuotationButton:
        quotationEntry(text);
        break;
    case 1:
        customerEntry(text);
        break;
    default:
        break;
    }
}

void frmMDIMain::SelectDatabaseSet(const QString& setName)
{
    const DatabaseSetRecord* chosen = nullptr;
    for (const DatabaseSetRecord& set : m_databaseSets) {
        if (set.SetDescription != setName)
            continue;
        // Asked for each set of that name in turn: with two sets called "Main", answering No to
        // the first brings the question for the second.
        if (ui::prompts().msgBox(QStringLiteral("Select Database Set: '") + set.SetDescription + QStringLiteral("' ?"),
                                 ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
            chosen = &set;
            break;
        }
    }
    if (!chosen)
        return;
    // A copy, because the list can be read again while the switch is under way and the pointer
    // would then be left hanging.
    const DatabaseSetRecord set = *chosen;

    // The user is marked inactive and saved while the old company is still the current one, before
    // the settings below point elsewhere.
    if (CurrentUser()) {
        CurrentUser()->setActive(false);
        CurrentUser()->Save();
    }
    // An empty user replaces the old one, so no permission or branch carries over into the new
    // company.
    CurrentUser() = std::make_shared<clsUser>();

    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("Path"), set.KestraDb);
    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("PastelPath"), set.PastelTrust);
    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("PastelPathBusinessCompany"), set.PastelBusiness);
    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("PathKestraSync"), set.KestraDBSync);
    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("Interface"), set.Interface);

    // The registry text and the three interface values come from the same choice, so the stored
    // setting and the running session agree before the database is reloaded.
    const InterfaceChoice choice = chooseInterface(set.Interface, set.PastelTrust);
    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("Third Party Interface"), choice.name);
    TPInterfaceType() = choice.type;
    EvolutionInterface() = choice.evolution;
    XeroInterface() = choice.xero;

    // Hidden because its text still names the previous company.
    setShowPastelPath(false);
    ReloadCompanyDatabase();
}

void frmMDIMain::Form_QueryUnload(bool& Cancel)
{
    // While the program is still loading, the frame closes without a question.
    if (!ProgramLoadComplete)
        return;
    if (ui::prompts().msgBox(QStringLiteral("Are you sure you want to exit ?"), ui::vbYesNo,
                             QStringLiteral("Exit Program")) != ui::vbYes) {
        // Leaves the user signed in and active; closeEvent then ignores the request.
        Cancel = true;
        return;
    }
    if (CurrentUser()) {
        CurrentUser()->setActive(false);
        CurrentUser()->Save();
    }
}

void frmMDIMain::Form_Unload()
{
    // Cleared first, so that a further close event during the shutdown does not start it a second
    // time.
    m_loaded = false;
    try {
        ShutDown(true);
    } catch (const ProgramEnd& end) {
        // ShutDown ends by exception, and here it is turned into the end of the event loop, as
        // fromEventLoop does for commands.
        QCoreApplication::exit(end.exitCode());
    }
}

void frmMDIMain::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    if (m_loaded)
        Form_Unload();
}

} // namespace qb

namespace qb {

namespace {

// The window a POS drop-down entry opens; null for an entry that opens none of these.
const std::function<void()>* posEntryOpener(const QString& text)
{
    // The result has three meanings: null for a text not in the table, a pointer to an empty
    // function for a window that has not been installed, and a pointer to a callable one. "Account
    // Payments" is not in the table because it opens the customer browser.
    const MainWindowTargets& t = mainWindowTargets();
    const std::pair<const char*, const std::function<void()>*> entries[] = {
        {"Sales (POS)", &signInWindows().posSales},
        {"Payments", &t.posDepartures},
        {"Deposits", &t.posDeposits},
        {"Accommodation Payments", &t.posAccomPayments},
        {"Arrears Payments", &t.posArrears},
        {"Contract Deposit Receipt", &t.posDepositRefund},
        {"Payouts Supplier / Credit Notes", &t.posPayouts},
        {"POS Credit Note from Invoice", &t.posCreditNote},
        {"Receipt Refund", &t.posNegativeReceipts},
        {"POS Credit Note Payout/Link", &t.posCreditNotePayOut},
        {"Shift Cash Up", &t.posCashUp},
        {"Shift Summary", &t.posSupervisor},
        {"History", &t.posHistory},
        {"Supplier Debit Note (Supervisor ONLY!)", &t.posDebitNote},
    };
    for (const auto& [entry, opener] : entries)
        if (text == QLatin1String(entry))
            return opener;
    return nullptr;
}

} // namespace

bool frmMDIMain::CommandAvailable(int button) const
{
    const MainWindowTargets& t = mainWindowTargets();
    switch (button) {
    // The customer button and the two new-contract buttons open the same browser, so they depend
    // on one callback.
    case 1:
    case 10:
    case 11:
        return static_cast<bool>(t.showCustomerBrowser);
    case 2:
        return static_cast<bool>(t.showSupplierList);
    case 8:
        return true;
    case 15:
        return ComponentClassRegistered(TallywayStarterClassId);
    case 3:
        return static_cast<bool>(t.itemSetup);
    case 4:
        return static_cast<bool>(t.chartJumpToToday);
    case PosButton:
        return static_cast<bool>(signInWindows().posSales);
    case 6:
        return static_cast<bool>(t.waitingListSearch);
    case DatabaseSetButton:
        return static_cast<bool>(t.databaseSet);
    case 9:
        return static_cast<bool>(t.userList);
    case 12:
        return static_cast<bool>(t.contract);
    case 13:
        return static_cast<bool>(t.contractsAllBranches);
    // The quotation button ends up here: it has no click command, which makes its whole face open
    // the drop-down.
    default:
        return false;
    }
}

bool frmMDIMain::entryAvailable(int button, const QString& text) const
{
    const MainWindowTargets& t = mainWindowTargets();
    if (button == QuotationButton)
        return static_cast<bool>(t.hireQuotation);
    if (button == 1)
        return static_cast<bool>(t.showCustomerBrowser);
    if (button != PosButton)
        return true;
    if (const std::function<void()>* opener = posEntryOpener(text))
        return static_cast<bool>(*opener);
    // The one POS entry outside the opener table; it is available whenever the customer browser
    // can be shown.
    return text == QStringLiteral("Account Payments") && t.showCustomerBrowser;
}

// Toolbar buttons act over the booking chart, the main window itself, or no active window.
bool frmMDIMain::activeWindowAllowsToolbar() const
{
    const QString name = activeWindowName();
    return name.isEmpty() || name == BookingChartName || name == objectName();
}

bool frmMDIMain::refusedByBranchRule() const
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    // Having no user at all is refused like a user set to all branches.
    if (user && user->BranchID() != AllBranchesId)
        return false;
    ui::prompts().msgBox(QStringLiteral("Option only allowed when Branch selected. Please Login with a selected Branch."),
                         ui::vbExclamation, QStringLiteral("Quellbay"));
    return true;
}

void frmMDIMain::ToolbarMain_ButtonClick(int button)
{
    // The quotation button acts only through its drop-down entries.
    if (button == QuotationButton || button < 1 || button > ButtonCount)
        return;
    // The click is dropped without a message when another window is in front.
    if (!activeWindowAllowsToolbar())
        return;
    const MainWindowTargets& t = mainWindowTargets();
    // Wraps a plain callback: an empty one does nothing, and an error in it is skipped instead of
    // reported.
    const auto open = [](const std::function<void()>& opener) {
        skipFailures({[&opener] {
            if (opener)
                opener();
        }});
    };

    switch (button) {
    case 1:
        // Cash contract and active display are not given, so the window keeps its own values for
        // them.
        showDefaultCustomerBrowser({.NewContract = false, .Payment = false, .Search = false, .EnableEdit = true,
                                    .EnableIsInactive = false},
                                   true);
        break;
    case 2: {
        // Same pattern as the customer browser: the guarded pointer allows for a failed creation
        // and for a window destroyed while shown.
        QPointer<frmSuppliersKestra> form;
        skipFailures({[&form] { form = &GetSupplierForm(); },
                      [&form] {
                          if (form)
                              form->Search = false;
                      },
                      [&form] {
                          if (form && mainWindowTargets().showSupplierList)
                              mainWindowTargets().showSupplierList(*form);
                      },
                      [&form] { delete form.data(); }});
        break;
    }
    case 3: {
        // Stays false if the item window fails, so the second step then has nothing to do.
        bool refresh = false;
        skipFailures({[&t, &refresh] {
                          if (t.itemSetup)
                              refresh = t.itemSetup();
                      },
                      [this, &t, &refresh] {
                          // Only a chart that is active once the list has closed reloads now.
                          if (refresh && activeWindowName() == BookingChartName && t.chartReloadItems)
                              t.chartReloadItems();
                      }});
        break;
    }
    case 4: {
        // Narrower than the check at the top, which also lets a click through when no window is
        // active; this command needs the chart or the frame in front.
        const QString active = activeWindowName();
        if (active == BookingChartName || active == objectName())
            open(t.chartJumpToToday);
        break;
    }
    case PosButton:
        open(signInWindows().posSales);
        break;
    case 6:
        open(t.waitingListSearch);
        break;
    case DatabaseSetButton:
        skipFailures({[&t] {
            if (t.databaseSet)
                t.databaseSet(false);
        }});
        break;
    case 8:
        skipFailures({[] {
            const QString program = ClientProgramPath();
            // Tested again at the click, since the file may have been removed after the toolbar
            // was set up. The program starts in its own folder.
            if (QFileInfo(program).isFile())
                process::startDetached(program, QFileInfo(program).absolutePath());
        }});
        break;
    case 9:
        skipFailures({[&t] {
            if (t.userList)
                t.userList(QStringLiteral("Registered Users"));
        }});
        break;
    case 10:
    case 11:
        // Asked before the browser opens, so a refused user sees only the message. Button 10 then
        // starts a cash contract and button 11 one that is not.
        if (refusedByBranchRule())
            return;
        showDefaultCustomerBrowser({.NewContract = true, .IsCashContract = button == 10, .Payment = false,
                                    .Search = true, .EnableEdit = true, .EnableIsInactive = false,
                                    .DisplayActive = true},
                                   true);
        break;
    case 12:
        skipFailures({[&t] {
            if (t.contract)
                t.contract(false, true);
        }});
        break;
    case 13:
        skipFailures({[&t] {
            if (t.contractsAllBranches)
                t.contractsAllBranches(false);
        }});
        break;
    case 15:
        skipFailures({[] {
            // Started, not awaited; the instance is released at once.
            std::unique_ptr<ComponentObject> starter = CreateComponentObject(TallywayStarterClassId);
            starter->Invoke(1, {});
        }});
        break;
    default:
        break;
    }
}

void frmMDIMain::posEntry(const QString& text)
{
    // Runs without skipping, so an error here is reported to the user, unlike one from the toolbar
    // buttons.
    if (text == QStringLiteral("Account Payments")) {
        showDefaultCustomerBrowser({.NewContract = false, .IsCashContract = false, .Payment = true, .Search = true,
                                    .EnableEdit = false, .EnableIsInactive = false, .DisplayActive = true},
                                   false);
        return;
    }
    if (const std::function<void()>* opener = posEntryOpener(text); opener && *opener)
        (*opener)();
}

void frmMDIMain::quotationEntry(const QString& text)
{
    // The number passed on is the quotation's mode, so choosing "Weekly" calls the callback with
    // 1.
    const std::pair<const char*, std::int32_t> modes[] = {{"Daily", 0}, {"Weekly", 1}, {"Monthly", 2}};
    for (const auto& [entry, mode] : modes) {
        if (text != QLatin1String(entry))
            continue;
        if (refusedByBranchRule())
            return;
        if (const auto& quotation = mainWindowTargets().hireQuotation)
            quotation(mode);
        return;
    }
}

void frmMDIMain::customerEntry(const QString& text)
{
    // Only these two business types have the drop-down attached to button 1.
    if (BusinessType() != business::SelfStorage && BusinessType() != business::PropertyManagement)
        return;
    const QList<QAction*> entries = m_menus[1]->actions();
    if (entries.size() < 2)
        return;
    // Compared with the live text, which ConfigureToolbar has built from the customer caption.
    if (text == entries[0]->text()) {
        showNewCustomerBrowser(this, {.Search = false, .EnableEdit = true, .EnableIsInactive = false});
    } else if (text == entries[1]->text() && BusinessType() == business::SelfStorage) {
        showNewCustomerBrowser(this, {.Search = false, .EnableIsInactive = true, .DisplayActive = false});
    }
}

void frmMDIMain::mnuLogin_Click()
{
    // One sign-in at a time: File > Login chosen as the sign-out's own login timer fires would
    // otherwise open a second password window over the first.
    m_timerLogin->stop();
    if (m_signingIn)
        return;
    m_signingIn = true;
    try {
        CompleteLogin();
    } catch (...) {
        // The flag has to fall on failure too, or later logins would return at the check above.
        // The exception then goes on to fromEventLoop.
        m_signingIn = false;
        throw;
    }
    m_signingIn = false;
}

// Goes through closeEvent, so the exit question and the sign-out are the same as for the window's
// close button.
void frmMDIMain::mnuExit_Click() { close(); }

void frmMDIMain::enableLoginTimer() { m_timerLogin->start(); }

// For a click over the frame this gives the active child's object name, or the sub-window's own if
// it holds no widget. With no active child, or another window in front, ActiveFormName() answers.
QString frmMDIMain::activeWindowName() const
{
    // A tool bar drop-down that has just closed can leave no window active while its command runs:
    // with no modal window up, the main window is still the one in front.
    const QWidget* active = QApplication::activeWindow();
    if (active == this || (!active && !QApplication::activeModalWidget())) {
        if (const QMdiSubWindow* child = m_mdiArea->activeSubWindow())
            return child->widget() ? child->widget()->objectName() : child->objectName();
    }
    return ActiveFormName();
}

namespace {

// Collects first and lets the caller act afterwards. The entries are guarded pointers because
// closing one window can destroy another on the list.
std::vector<QPointer<QWidget>> windowsNamed(const QMainWindow& main, const QMdiArea& area, const QString& name)
{
    std::vector<QPointer<QWidget>> found;
    // An empty name would otherwise match every window that was never given one.
    if (name.isEmpty())
        return found;
    // The sub-window is collected, not the widget inside it, so hiding or closing takes the
    // child's frame along.
    for (QMdiSubWindow* child : area.subWindowList())
        if (child->widget() && child->widget()->objectName() == name)
            found.emplace_back(child);
    // Dialogs and other windows outside the MDI area; the main frame is left out so that it cannot
    // be hidden or closed by name.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &main && top->objectName() == name)
            found.emplace_back(top);
    return found;
}

} // namespace

// The windows stay alive and keep their state. Hiding the child whose menus are on the frame also
// brings the File menu back, through eventFilter.
void frmMDIMain::hideWindow(const QString& name)
{
    for (const QPointer<QWidget>& w : windowsNamed(*this, *m_mdiArea, name))
        if (w)
            w->hide();
}

// Sends an ordinary close request, so a window can still refuse it in its own close handling.
void frmMDIMain::unloadWindow(const QString& name)
{
    for (const QPointer<QWidget>& w : windowsNamed(*this, *m_mdiArea, name))
        if (w)
            w->close();
}

} // namespace qb
