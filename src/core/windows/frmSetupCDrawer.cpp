/*
 * Edits the cash drawer settings of several users in one window, keeping unsaved edits in memory
 * until Ok. The constructor builds the controls, wires them, loads the users and then selects the
 * signed-in one. m_users and ComboUsers are filled side by side, so a list position is also an
 * index into m_users, and m_shown is the index whose settings the controls now hold, or -1 for
 * none. Show carries a DrawerSettings to the controls and OnScreen carries the controls back, and
 * UserSelected uses both when the choice moves. Test and Ok store the controls in the shown user
 * before they do anything else.
 */
#include "core/windows/frmSetupCDrawer.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {

// Registered while the program's statics are built, so that a global reset also drops the modal
// hook set for this window and a later opening does not run it.
const globals::ResetRegistrar reset([] { modalHook<frmSetupCDrawer>() = nullptr; });

// Qt makes radio buttons with the same parent exclusive, so the three interface options must all
// be given the same frame as parent.
QRadioButton* option(QWidget* parent, const char* name, const QString& caption)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

} // namespace

// The order of the steps matters: the controls exist before they are connected, the output box has
// its validate handler before a button can call it, and the user list is filled before its change
// signal is connected.
frmSetupCDrawer::frmSetupCDrawer(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupCDrawer"_s);
    setWindowTitle(u"Cash Drawer Setup"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    ComboUsers = dropDown(this, "ComboUsers", {});
    auto* top = new QHBoxLayout;
    top->addWidget(label(this, "lblUsername", u"User :"_s));
    top->addWidget(ComboUsers, 1);

    FrameInterface = frame(this, "FrameInterface", u"Interface"_s);
    radNone = option(FrameInterface, "radNone", u"None"_s);
    radSerial = option(FrameInterface, "radSerial", u"Serial Port"_s);
    radParallel = option(FrameInterface, "radParallel", u"Parallel Port"_s);
    ComboPortNumber = dropDown(FrameInterface, "ComboPortNumber", DrawerSettings::PortNumbers());
    txtOutput = textBox(FrameInterface, "txtOutput", 3);
    {
        auto* g = new QGridLayout(FrameInterface);
        g->addWidget(radNone, 0, 0);
        g->addWidget(radSerial, 1, 0);
        g->addWidget(radParallel, 2, 0);
        g->addWidget(label(FrameInterface, "lblPortNumber", u"Port Number"_s), 0, 1);
        g->addWidget(ComboPortNumber, 0, 2);
        g->addWidget(label(FrameInterface, "lblOutput", u"Output (Ascii)"_s), 1, 1);
        g->addWidget(txtOutput, 1, 2);
    }

    FrameSerial = frame(this, "FrameSerial", u"Serial Settings"_s);
    ComboBaudRate = dropDown(FrameSerial, "ComboBaudRate", DrawerSettings::BaudRates());
    ComboDataBits = dropDown(FrameSerial, "ComboDataBits", DrawerSettings::DataBitsList());
    ComboParity = dropDown(FrameSerial, "ComboParity", DrawerSettings::Parities());
    ComboStopBits = dropDown(FrameSerial, "ComboStopBits", DrawerSettings::StopBitsList());
    {
        auto* g = new QGridLayout(FrameSerial);
        // Each row pairs a caption with its list. The row number is raised in the second addWidget
        // call, after it was used, so caption and list share a row.
        const std::pair<const char*, QComboBox*> rows[] = {
            {"Baud Rate", ComboBaudRate}, {"Data Bits", ComboDataBits}, {"Parity", ComboParity}, {"Stop Bits", ComboStopBits}};
        int row = 0;
        for (const auto& [caption, list] : rows) {
            g->addWidget(new QLabel(QString::fromLatin1(caption), FrameSerial), row, 0);
            g->addWidget(list, row++, 1);
        }
    }

    FrameKickOptions = frame(this, "FrameKickOptions", u"Open Drawer on:"_s);
    chkKickCash = check(FrameKickOptions, "chkKickCash", u"Cash"_s);
    chkKickAccount = check(FrameKickOptions, "chkKickAccount", u"On Account"_s);
    chkKickCC = check(FrameKickOptions, "chkKickCC", u"Credit Card"_s);
    chkKickCheque = check(FrameKickOptions, "chkKickCheque", u"Cheque"_s);
    chkKickOther = check(FrameKickOptions, "chkKickOther", u"Other"_s);
    {
        auto* g = new QGridLayout(FrameKickOptions);
        g->addWidget(chkKickCash, 0, 0);
        g->addWidget(chkKickAccount, 0, 1);
        g->addWidget(chkKickCC, 0, 2);
        g->addWidget(chkKickCheque, 1, 0);
        g->addWidget(chkKickOther, 1, 1);
    }

    btnTest = button(this, "btnTest", u"Test Drawer"_s);
    btnOk = button(this, "btnOk", u"Ok"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnTest);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* middle = new QHBoxLayout;
    middle->addWidget(FrameInterface, 1);
    middle->addWidget(FrameSerial, 1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addLayout(middle);
    box->addWidget(FrameKickOptions);
    box->addLayout(buttons);

    // A change of option toggles two buttons, one off and one on. Acting on the one that goes on
    // runs OptionChosen once, when the new choice is already in place.
    for (QRadioButton* r : {radNone, radSerial, radParallel})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                OptionChosen();
        });
    txtOutput->onKeyPress = [](std::int16_t& key) {
        if (!DrawerSettings::OutputKeyAccepted(QChar(key)))
            key = 0;
    };
    // OutputOnLeave gives no value for a refused text and otherwise the text to show, which
    // replaces what was typed. OutputAccepted calls this same handler directly, so it must stay
    // assigned for as long as the window lives.
    txtOutput->onValidate = [this](bool& cancel) {
        const std::optional<QString> shown = DrawerSettings::OutputOnLeave(txtOutput->text());
        if (!shown) {
            ui::prompts().msgBox(DrawerSettings::OutputRefusedMessage(), ui::vbExclamation);
            cancel = true;
            return;
        }
        txtOutput->setText(*shown);
    };
    connect(btnTest, &QPushButton::clicked, this, [this] { btnTest_Click(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOk_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    // A user object with id 0 counts as nobody signed in, just as a null pointer does.
    const std::shared_ptr<clsUser>& signedIn = CurrentUser();
    if (signedIn && signedIn->Id() != 0) {
        LoadUsers();
        // Connected only after LoadUsers, because Qt selects the first entry added to an empty
        // list and that would otherwise show a user too early.
        connect(ComboUsers, &QComboBox::currentIndexChanged, this, [this](int index) { UserSelected(index); });
        const int at = ComboUsers->findText(signedIn->UserName());
        // Qt sends no signal when the index stays the same. If the signed-in user is the first
        // entry, position 0 is already current, so the list goes to -1 first, which UserSelected
        // ignores, and then to 0, which it handles. A name that is not found gives -1 and leaves
        // m_shown at -1.
        ComboUsers->setCurrentIndex(-1);
        ComboUsers->setCurrentIndex(at);
    }
    // Nobody was shown: the signed-in user is missing, is not in the list, or the list could not
    // be read. Default settings fill the controls, and the options and Ok are disabled since there
    // is no user to store them in.
    if (m_shown < 0) {
        Show(DrawerSettings{});
        for (QRadioButton* r : {radNone, radSerial, radParallel})
            r->setEnabled(false);
        btnOk->setEnabled(false);
    }
    SetFirstSize(*this);
}

frmSetupCDrawer::~frmSetupCDrawer() = default;

// Each row adds one object to m_users and one name to the list in the same pass, which keeps their
// positions equal. Adding to or sorting one without the other would store settings in the wrong
// user.
void frmSetupCDrawer::LoadUsers()
{
    try {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM Users WHERE Inactive = False ORDER BY UserID"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            auto user = std::make_shared<clsUser>();
            user->setId(static_cast<std::int16_t>(rs->value(u"UserID"_s).toInt32()));
            m_users.push_back(user);
            ComboUsers->addItem(rs->value(u"Username"_s).toString());
        }
        rs->close();
    } catch (const std::exception& e) {
        // The users read before the failure are listed.
        reportError(e);
    }
}

// The controls must be stored in the user being left before the next user's values overwrite them,
// and m_shown moves last. Going from position 0 to 2 stores the screen in m_users[0], shows
// m_users[2] and sets m_shown to 2. On the first call m_shown is -1, so nothing is stored.
void frmSetupCDrawer::UserSelected(int index)
{
    if (index == m_shown || index < 0 || index >= static_cast<int>(m_users.size()))
        return;
    if (m_shown >= 0)
        StoreDrawerSettings(*m_users[static_cast<std::size_t>(m_shown)]);
    ShowDrawerSettings(*m_users[static_cast<std::size_t>(index)]);
    m_shown = index;
}

void frmSetupCDrawer::ShowDrawerSettings(const clsUser& user) { Show(DrawerSettings::ShowDrawerSettings(user)); }

void frmSetupCDrawer::Show(const DrawerSettings& shown)
{
    switch (shown.option) {
    case DrawerSettings::Interface::None: radNone->setChecked(true); break;
    case DrawerSettings::Interface::Serial: radSerial->setChecked(true); break;
    case DrawerSettings::Interface::Parallel: radParallel->setChecked(true); break;
    }
    // Called outright because setChecked sends no signal when the option was already chosen, and
    // the enabling must be right in that case too.
    OptionChosen();
    ComboPortNumber->setCurrentText(shown.port);
    txtOutput->setText(shown.output);
    ComboBaudRate->setCurrentText(shown.baudRate);
    ComboDataBits->setCurrentText(shown.dataBits);
    ComboParity->setCurrentText(shown.parity);
    ComboStopBits->setCurrentText(shown.stopBits);
    ShowKickOptions(shown);
}

void frmSetupCDrawer::ShowKickOptions(const DrawerSettings& shown)
{
    chkKickCash->setChecked(shown.kickCash);
    chkKickAccount->setChecked(shown.kickAccount);
    chkKickCC->setChecked(shown.kickCC);
    chkKickCheque->setChecked(shown.kickCheque);
    chkKickOther->setChecked(shown.kickOther);
}

// Disabled controls are read as well, so values greyed out by the chosen interface are kept with
// the user. With neither serial nor parallel checked the result is None.
DrawerSettings frmSetupCDrawer::OnScreen() const
{
    DrawerSettings s;
    s.option = radSerial->isChecked()     ? DrawerSettings::Interface::Serial
               : radParallel->isChecked() ? DrawerSettings::Interface::Parallel
                                          : DrawerSettings::Interface::None;
    s.port = ComboPortNumber->currentText();
    s.output = txtOutput->text();
    s.baudRate = ComboBaudRate->currentText();
    s.dataBits = ComboDataBits->currentText();
    s.parity = ComboParity->currentText();
    s.stopBits = ComboStopBits->currentText();
    s.kickCash = chkKickCash->isChecked();
    s.kickAccount = chkKickAccount->isChecked();
    s.kickCC = chkKickCC->isChecked();
    s.kickCheque = chkKickCheque->isChecked();
    s.kickOther = chkKickOther->isChecked();
    return s;
}

void frmSetupCDrawer::StoreDrawerSettings(clsUser& user) const { OnScreen().StoreDrawerSettings(user); }

void frmSetupCDrawer::OptionChosen()
{
    const DrawerSettings::Enabling on = DrawerSettings::EnablingFor(OnScreen().option);
    ComboPortNumber->setEnabled(on.portAndOutput);
    txtOutput->setEnabled(on.portAndOutput);
    FrameSerial->setEnabled(on.serialFrame);
    FrameKickOptions->setEnabled(on.kickFrame);
    btnTest->setEnabled(on.test);
}

// Besides checking, the handler may rewrite the box with the accepted form of the text, so the
// callers store the settings only after this returns true.
bool frmSetupCDrawer::OutputAccepted()
{
    bool cancel = false;
    txtOutput->onValidate(cancel);
    if (cancel)
        txtOutput->setFocus();
    return !cancel;
}

// The settings on screen go into the user object because Kick works on that object.
// SaveDrawerSettings is not called here, so a test by itself does not save them.
void frmSetupCDrawer::btnTest_Click()
{
    if (m_shown < 0 || !OutputAccepted())
        return;
    clsUser& user = *m_users[static_cast<std::size_t>(m_shown)];
    StoreDrawerSettings(user);
    user.Kick();
}

void frmSetupCDrawer::btnOk_Click()
{
    if (m_shown < 0 || !OutputAccepted())
        return;
    // Only the shown user needs this: every user shown earlier was stored by UserSelected when the
    // choice moved on.
    StoreDrawerSettings(*m_users[static_cast<std::size_t>(m_shown)]);
    try {
        // The users are saved one by one. A failure stops the loop at that user, is reported, and
        // leaves the window open with the edits still in memory.
        for (const std::shared_ptr<clsUser>& user : m_users)
            user->SaveDrawerSettings();
        // The list has its own clsUser objects, so the saves above did not go through the
        // signed-in user's object. Its id is assigned again here, after the saves and not before
        // them.
        const std::shared_ptr<clsUser>& signedIn = CurrentUser();
        signedIn->setId(signedIn->Id());
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    accept();
}

void frmSetupCDrawer::btnCancel_Click() { reject(); }

void ShowSetupCDrawer(QWidget* parent)
{
    frmSetupCDrawer window(parent);
    showModal(window);
}

} // namespace qb
