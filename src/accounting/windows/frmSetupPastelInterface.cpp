#include "accounting/windows/frmSetupPastelInterface.h"

#include "accounting/windows/frmPastelPath.h"
#include "controls/ControlHelpers.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/RegistryStore.h"
#include "platform/ui/Prompts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString QuellbayKey = u"Software\\Quellbay"_s;
const QString InterfaceValue = u"Third Party Interface"_s;
const QString PathValue = u"PastelPath"_s;
const QString CompanyPathValue = u"PastelPathBusinessCompany"_s;

QString quellbayValue(const QString& name) { return GetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, name).toString(); }
void setQuellbayValue(const QString& name, const QString& data) { SetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, name, data); }

} // namespace

const QString& frmSetupPastelInterface::NoPath()
{
    static const QString none = u"NONE"_s;
    return none;
}

frmSetupPastelInterface::frmSetupPastelInterface(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmSetupPastelInterface"_s);
    setWindowTitle(u"Setup Pastel Inteface"_s);
    setWindowIcon(MainWindowIcon());

    frameInterfacePastel = new QFrame(this);
    frameInterfacePastel->setObjectName(u"frameInterfacePastel"_s);
    frameInterfacePastel->setFrameShape(QFrame::StyledPanel);
    lblPastelInterface = label(frameInterfacePastel, "lblPastelInterface", u"Interface with Pastel"_s);
    radInterfacePastelYes = new QRadioButton(u"Yes"_s, frameInterfacePastel);
    radInterfacePastelYes->setObjectName(u"radInterfacePastelYes"_s);
    radInterfacePastelNo = new QRadioButton(u"No"_s, frameInterfacePastel);
    radInterfacePastelNo->setObjectName(u"radInterfacePastelNo"_s);
    lblPastelPath = label(frameInterfacePastel, "lblPastelPath", u"Company Path"_s);
    txtPastelPath = textBox(frameInterfacePastel, "txtPastelPath");
    txtPastelPath->setMinimumWidth(340);
    btnSearch = button(frameInterfacePastel, "btnSearch", QString());
    btnSearch->setToolTip(u"Select Pastel Path"_s);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    for (QPushButton* b : {btnSearch, btnAccept, btnCancel})
        b->setAutoDefault(false);

    auto* inner = new QGridLayout(frameInterfacePastel);
    inner->addWidget(lblPastelInterface, 0, 0);
    auto* choice = new QHBoxLayout;
    choice->addWidget(radInterfacePastelYes);
    choice->addWidget(radInterfacePastelNo);
    choice->addStretch();
    inner->addLayout(choice, 0, 1, 1, 2);
    inner->addWidget(lblPastelPath, 1, 0);
    inner->addWidget(txtPastelPath, 1, 1);
    inner->addWidget(btnSearch, 1, 2);
    inner->setColumnStretch(1, 1);
    auto* outer = new QGridLayout(this);
    outer->addWidget(frameInterfacePastel, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    outer->addLayout(buttons, 1, 0);

    connect(radInterfacePastelYes, &QRadioButton::clicked, this, [this] { radInterfacePastelYes_Click(); });
    connect(radInterfacePastelNo, &QRadioButton::clicked, this, [this] { radInterfacePastelNo_Click(); });
    connect(txtPastelPath, &QLineEdit::textChanged, this, [this] { txtPastelPath_Change(); });
    txtPastelPath->onGotFocus = [this] { SelectAllText(*txtPastelPath); };
    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearch_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    SetFirstSize(*this, 8400, 2300);
}

void frmSetupPastelInterface::Form_Load()
{
    frameInterfacePastel->setPalette(palette());
    m_wasPastel = quellbayValue(InterfaceValue) == u"Pastel"_s;
    setPath(quellbayValue(PathValue));
    const frmMDIMain* main = MainWindow();
    btnSearch->setIcon(main ? main->ImageListCommon.value(u"Search"_s) : Picture(u"Search"_s));
    // Always offered as Yes, also on a workstation without a package: the usual reason to come
    // here is to link one.
    radInterfacePastelYes->setChecked(true);
    radInterfacePastelYes_Click();
}

// The window's own writes into the path box go through the same rule as typing.
void frmSetupPastelInterface::setPath(const QString& text)
{
    if (txtPastelPath->text() != text)
        txtPastelPath->setText(text);
    else
        txtPastelPath_Change();
}

void frmSetupPastelInterface::radInterfacePastelYes_Click()
{
    for (QWidget* w : {static_cast<QWidget*>(lblPastelPath), static_cast<QWidget*>(txtPastelPath), static_cast<QWidget*>(btnSearch)})
        w->setEnabled(true);
    if (txtPastelPath->text() == NoPath())
        btnAccept->setEnabled(false);
}

void frmSetupPastelInterface::radInterfacePastelNo_Click()
{
    for (QWidget* w : {static_cast<QWidget*>(lblPastelPath), static_cast<QWidget*>(txtPastelPath), static_cast<QWidget*>(btnSearch)})
        w->setEnabled(false);
    btnAccept->setEnabled(true);
}

void frmSetupPastelInterface::txtPastelPath_Change()
{
    if (txtPastelPath->text().isEmpty())
        txtPastelPath->setText(NoPath());  // changes the box again, which enables Accept
    else
        btnAccept->setEnabled(true);
}

void frmSetupPastelInterface::btnSearch_Click()
{
    const QString chosen = PickPastelFolder(this);
    if (!chosen.isEmpty())
        setPath(chosen);
}

void frmSetupPastelInterface::btnCancel_Click() { done(QDialog::Rejected); }

// Enter presses no button: only Accept stores.
void frmSetupPastelInterface::accept() {}

void frmSetupPastelInterface::btnAccept_Click()
{
    try {
        const bool pastel = radInterfacePastelYes->isChecked();
        if (pastel) {
            setQuellbayValue(InterfaceValue, u"Pastel"_s);
            setQuellbayValue(PathValue, txtPastelPath->text());
            setQuellbayValue(CompanyPathValue, QString());
        } else {
            setQuellbayValue(InterfaceValue, u"Kestra"_s);
            setQuellbayValue(PathValue, QString());
            setQuellbayValue(CompanyPathValue, QString());
            setPath(QString());
            PastelPath().clear();
        }
        if (pastel != m_wasPastel)
            ui::prompts().msgBox(u"The program has to be restarted before the changes will take effect."_s,
                                 ui::vbInformation, u"Setup Finished"_s);
        EvolutionInterface() = false;
        XeroInterface() = false;
        TPInterfaceType() = pastel ? 1 : 0;
        SaveInterfaceChoice();

        if (const std::shared_ptr<clsUser>& user = CurrentUser()) {
            user->setActive(false);
            user->Save();
        }
        CurrentUser() = std::make_shared<clsUser>();
        // The reload closes this window among the others that hang on the company database.
        ReloadCompanyDatabase();
        if (isVisible())
            done(QDialog::Accepted);
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
}

} // namespace qb
