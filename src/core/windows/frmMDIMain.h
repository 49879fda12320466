#pragma once
// The program's one top-level window: a multiple-document frame with the toolbar of the main
// working windows (shown while a user is signed in), the File menu, the status-bar panels of
// user, database, accounting company and branch, the login timer and the database-set switch.

#include "core/collDatabaseSets.h"
#include "core/modGeneral/SignIn.h"

#include <QIcon>
#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;

namespace qb {

class frmMDIMain : public QMainWindow, public SessionMainWindow {
    Q_OBJECT
public:
    static constexpr int ButtonCount = 15;
    static constexpr int PosButton = 5;
    static constexpr int DatabaseSetButton = 7;
    static constexpr int QuotationButton = 14;
    // The database-set drop-down's only entry while no set is stored.
    static constexpr const char* NoDatabaseSetsText = "No database sets yet: add them in Setup > Database Set";

    // Creates and loads the window: toolbar configured, caption set, toolbar hidden, panels 2
    // and 3 shown. Reads the captions, parameters and point-of-sale options when they exist.
    explicit frmMDIMain(QWidget* parent = nullptr);
    ~frmMDIMain() override;

    // True once the booking chart has been filled; while true, closing asks first.
    bool ProgramLoadComplete = false;

    // The pictures other windows borrow, keyed "Search", "Right", "Left" and "Logo".
    QMap<QString, QIcon> ImageListCommon;

    void SetCaption();
    void AdjustXeroInterface();
    std::int16_t BorderWidth() const { return m_borderWidth; }
    bool IsLoaded() const { return m_loaded; }
    void setLoggedIn(bool loggedIn) override;
    void ShowActiveUser(bool show) override;
    void SetQuotationMode(bool show);
    void setShowDatabasePath(bool show) override;
    void setShowPastelPath(bool show);
    void ShowBranch(bool show) override;

    // What the session asks of the main window.
    void enableLoginTimer() override;
    // The program's active window, or the active child window when that is the main window.
    QString activeWindowName() const override;
    // The top-level or child windows of that name are hidden, or closed.
    void hideWindow(const QString& name) override;
    void unloadWindow(const QString& name) override;

    // Handlers.
    void Form_Activate();
    // Cancel set true keeps the window open.
    void Form_QueryUnload(bool& Cancel);
    // Clears the loaded flag and ends the program through ShutDown.
    void Form_Unload();
    void TimerLogin_Timer();
    // The drop-down part of a button (1 to 15) was opened.
    void ToolbarMain_ButtonDropDown(int button);
    // An entry of the drop-down last opened was chosen.
    void ToolbarMain_ButtonMenuClick(const QString& text);
    // The button (1 to 15) itself was clicked. A failing step is skipped without a message.
    void ToolbarMain_ButtonClick(int button);
    // File menu: sign-in completion; closing the window.
    void mnuLogin_Click();
    void mnuExit_Click();

    void ConfigureToolbar();
    void LoadDatabaseSetList();
    void SelectDatabaseSet(const QString& setName);

    const std::vector<DatabaseSetRecord>& DatabaseSetList() const { return m_databaseSets; }
    int LastDropDownButton() const { return m_lastDropDown; }

    // The button (1 to 15) and a drop-down entry of it by its text (null when it has none).
    QAction* ToolbarButton(int button) const;
    QAction* ButtonMenuEntry(int button, const QString& text) const;
    // The enabled state the window's rules give the button; the button itself is usable only
    // when the window its command opens exists too.
    bool ButtonEnabled(int button) const;
    // Whether the business type and settings show the button (it is seen only while its command
    // is built as well).
    bool ButtonShown(int button) const;
    bool CommandAvailable(int button) const;
    // Offers the buttons and drop-down entries whose windows are installed (mainWindowTargets).
    void RefreshCommands();

    QToolBar* ToolbarMain() const { return m_toolbar; }
    QTimer* TimerLogin() const { return m_timerLogin; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    // The status-bar panel 1 to 4.
    QLabel* Panel(int index) const;

    // The window's title for a ThisDatabaseManages value, without the version.
    static QString ProductTitle(std::int32_t databaseManages);

    // The companion client-management program: its key under the current user's registry and
    // its file name, and where it is expected when that key names no folder.
    static QString ClientProgramRegistryKey();
    static QString ClientProgramFileName();
    static QString ClientProgramDefaultPath();
    // Where the companion program is: the default path, or the folder of the key's value
    // "Application Path" when that is neither empty nor "0", followed by the file name.
    static QString ClientProgramPath();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void setButtonEnabled(int button, bool enabled);
    // Shown as the business type and settings ask, and only while its command is built.
    void setButtonShown(int button, bool shown);
    void setButtonToolTip(int button, const QString& text);
    void applyButtonState(int button);
    void setEntryVisible(int button, const QString& text, bool visible);
    void fillDatabaseSetMenu();
    bool entryAvailable(int button, const QString& text) const;
    bool activeWindowAllowsToolbar() const;
    bool refusedByBranchRule() const;
    void posEntry(const QString& text);
    void quotationEntry(const QString& text);
    void customerEntry(const QString& text);
    // An active child window's own menus take the place of the frame's File menu, in the
    // frame's one menu bar, as a multiple-document frame shows them.
    void ShowActiveChildMenus(QMdiSubWindow* active);
    void fillMenuBar();

    QMdiArea* m_mdiArea = nullptr;
    QToolBar* m_toolbar = nullptr;
    QTimer* m_timerLogin = nullptr;
    bool m_signingIn = false;
    QMenu* m_mnuFile = nullptr;
    QAction* m_mnuLogin = nullptr;
    QAction* m_mnuExit = nullptr;
    QPointer<QMdiSubWindow> m_menuChild;
    QPointer<QMenuBar> m_childMenuBar;
    std::array<QAction*, ButtonCount + 1> m_buttons{};
    std::array<QMenu*, ButtonCount + 1> m_menus{};
    std::array<bool, ButtonCount + 1> m_enabled{};
    std::array<bool, ButtonCount + 1> m_shown{};
    std::array<QLabel*, 5> m_panels{};

    bool m_loaded = false;
    std::int16_t m_borderWidth = 0;
    int m_lastDropDown = 0;
    std::vector<DatabaseSetRecord> m_databaseSets;
};

// The program's main window while one exists, else null.
frmMDIMain* MainWindow();

} // namespace qb
