#include "accounting/windows/frmSetupXero.h"

#include "accounting/EvolutionSetupAccept.h"
#include "accounting/windows/AccountingWindowsInstall.h"
#include "accounting/windows/frmSetupEvolution/SetupLookups.h"
#include "controls/ModalHook.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/PasswordMask.h"
#include "core/windows/frmMDIMain.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using namespace codedialog;

// The Xero account type of bank accounts.
constexpr std::int32_t kXeroBank = 1;

QGroupBox* frame(QWidget* parent, const char* name, const QString& title)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

QPushButton* searchButton(QWidget* parent, const char* name)
{
    QPushButton* b = button(parent, name, QString());
    b->setIcon(SearchPicture());
    b->setToolTip(u"Search"_s);
    b->setAutoDefault(false);
    return b;
}

QWidget* page(QTabWidget* tabs, const char* frameName, const QString& caption)
{
    auto* w = new QWidget(tabs);
    w->setObjectName(QString::fromLatin1(frameName));
    tabs->addTab(w, caption);
    return w;
}

void addRow(QGridLayout* grid, int row, QLabel* label, QWidget* box, QWidget* search = nullptr)
{
    grid->addWidget(label, row, 0);
    label->setBuddy(box);
    grid->addWidget(box, row, 1);
    if (search)
        grid->addWidget(search, row, 2);
}

} // namespace

frmSetupXero::frmSetupXero(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupXero"_s);
    setWindowTitle(u"Setup Xero"_s);
    setWindowIcon(MainWindowIcon());
    tabMain = new QTabWidget(this);
    tabMain->setObjectName(u"tabMain"_s);

    // General
    QWidget* general = page(tabMain, "frameGeneral", u"General"_s);
    QGroupBox* client = frame(general, "frameClientID", u"Xero API Client ID"_s);
    txtXeroAPIClientID = textBox(client, "txtXeroAPIClientID");
    (new QHBoxLayout(client))->addWidget(txtXeroAPIClientID);
    QGroupBox* tenants = frame(general, "frameTenants", u"Dataset Xero Organization"_s);
    cboTenants = dropDown(tenants, "cboTenants", {});
    cboTenants->installEventFilter(this);
    (new QHBoxLayout(tenants))->addWidget(cboTenants);
    chkInterfaceEnabled = check(general, "chkInterfaceEnabled", u"Interface With Xero"_s);
    QGroupBox* cache = frame(general, "frameCache", u"Xero Cache Database Settings"_s);
    txtSQLServer = textBox(cache, "txtSQLServer");
    txtSQLUser = textBox(cache, "txtSQLUser");
    txtSQLPass = textBox(cache, "txtSQLPass");
    ShowHashForPassword(*txtSQLPass);
    chkShowPass = check(cache, "chkShowPass", u"Show Password"_s);
    txtCacheDBName = textBox(cache, "txtCacheDBName");
    auto* c = new QGridLayout(cache);
    addRow(c, 0, label(cache, "lblSQLServer", u"SQL Server Name:"_s), txtSQLServer);
    addRow(c, 1, label(cache, "lblSQLUser", u"SQL Username:"_s), txtSQLUser);
    addRow(c, 2, label(cache, "lblSQLPass", u"SQL Password:"_s), txtSQLPass, chkShowPass);
    addRow(c, 3, label(cache, "lblCacheDBName", u"Cache DB Name:"_s), txtCacheDBName);
    c->setColumnStretch(1, 1);
    auto* g = new QVBoxLayout(general);
    g->addWidget(client);
    g->addWidget(tenants);
    g->addWidget(chkInterfaceEnabled);
    g->addWidget(cache);
    g->addStretch();

    // Customers
    QWidget* customers = page(tabMain, "frameCustomers", u"Customers"_s);
    cboCustInvDate = dropDown(customers, "cboCustInvDate", {});
    cboCustInvOrderNum = dropDown(customers, "cboCustInvOrderNum", {});
    auto* cu = new QGridLayout(customers);
    addRow(cu, 0, label(customers, "lblCustInvDate", u"Invoice Date:"_s), cboCustInvDate);
    addRow(cu, 1, label(customers, "lblCustInvOrderNum", u"Order Number:"_s), cboCustInvOrderNum);
    cu->setColumnStretch(1, 1);
    cu->setRowStretch(2, 1);

    // Deposits
    QWidget* deposits = page(tabMain, "frameDeposits", u"Deposits"_s);
    txtDepControlAcc = textBox(deposits, "txtDepControlAcc");
    btnSearchDepControl = searchButton(deposits, "btnSearchDepControl");
    txtDepBankAccount = textBox(deposits, "txtDepBankAccount");
    btnSearchDepBank = searchButton(deposits, "btnSearchDepBank");
    txtDepRefundAcc = textBox(deposits, "txtDepRefundAcc");
    btnDepSearchRefAcc = searchButton(deposits, "btnDepSearchRefAcc");
    txtDepForfeitPerc = new QSpinBox(deposits);
    txtDepForfeitPerc->setObjectName(u"txtDepForfeitPerc"_s);
    txtDepForfeitPerc->setRange(0, 100);
    auto* d = new QGridLayout(deposits);
    addRow(d, 0, label(deposits, "lblDepControlAcc", u"Deposit Control Account:"_s), txtDepControlAcc,
           btnSearchDepControl);
    addRow(d, 1, label(deposits, "lblDepBankAccount", u"Bank Account:"_s), txtDepBankAccount, btnSearchDepBank);
    addRow(d, 2, label(deposits, "lblDepRefundAcc", u"Deposit Refund Account:"_s), txtDepRefundAcc,
           btnDepSearchRefAcc);
    addRow(d, 3, label(deposits, "lblDepForfeitPerc", u"Default Forfeiture Percentage:"_s), txtDepForfeitPerc);
    d->setColumnStretch(1, 1);
    d->setRowStretch(4, 1);

    // POS
    QWidget* pos = page(tabMain, "framePOS", u"POS"_s);
    txtPOSCashCust = textBox(pos, "txtPOSCashCust");
    btnSearchPOSCustAcc = searchButton(pos, "btnSearchPOSCustAcc");
    auto* p = new QGridLayout(pos);
    addRow(p, 0, label(pos, "lblPOSCashCust", u"Cash Sales Customer Account:"_s), txtPOSCashCust, btnSearchPOSCustAcc);
    p->setColumnStretch(1, 1);
    p->setRowStretch(1, 1);

    // Receipts
    QWidget* receipts = page(tabMain, "frameReceipts", u"Receipts"_s);
    txtRecBankAccount = textBox(receipts, "txtRecBankAccount");
    btnRecBankAccount = searchButton(receipts, "btnRecBankAccount");
    auto* r = new QGridLayout(receipts);
    addRow(r, 0, label(receipts, "lblRecBankAccount", u"Bank Account:"_s), txtRecBankAccount, btnRecBankAccount);
    r->setColumnStretch(1, 1);
    r->setRowStretch(1, 1);

    cmdAccept = button(this, "cmdAccept", u"Accept"_s);
    cmdCancel = button(this, "cmdCancel", u"Cancel"_s);
    for (QPushButton* b : {cmdAccept, cmdCancel})
        b->setAutoDefault(false);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(tabMain, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    const auto typed = [this](TextBox* box, QString clsXeroSettings::*member) {
        connect(box, &QLineEdit::textChanged, this, [this, member](const QString& text) {
            if (!m_showing)
                generalChanged(member, text);
        });
    };
    typed(txtSQLServer, &clsXeroSettings::Server);
    typed(txtSQLUser, &clsXeroSettings::UserId);
    typed(txtSQLPass, &clsXeroSettings::Password);
    typed(txtCacheDBName, &clsXeroSettings::DatabaseName);
    typed(txtXeroAPIClientID, &clsXeroSettings::XeroAPIClientID);
    connect(chkShowPass, &QCheckBox::toggled, this,
            [this](bool shown) { txtSQLPass->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
    connect(chkInterfaceEnabled, &QCheckBox::toggled, this, [this](bool ticked) {
        if (!m_showing)
            EnableXeroControls(ticked);
    });

    const auto on = [this](QPushButton* b, std::function<void()> action) {
        connect(b, &QPushButton::clicked, this, [action = std::move(action)] {
            try {
                action();
            } catch (const std::exception& e) {
                reportError(e);
            }
        });
    };
    // An account list closed without a choice empties its box.
    const auto account = [&](QPushButton* b, TextBox* box, bool bank) {
        on(b, [this, box, bank] { box->setText(PickXeroAccount(this, bank, bank ? kXeroBank : 0)); });
    };
    account(btnSearchDepControl, txtDepControlAcc, false);
    account(btnDepSearchRefAcc, txtDepRefundAcc, false);
    account(btnSearchDepBank, txtDepBankAccount, true);
    account(btnRecBankAccount, txtRecBankAccount, true);
    on(btnSearchPOSCustAcc, [this] {
        const QString chosen = PickCustomer(this, txtPOSCashCust->text());
        if (!chosen.isEmpty())
            txtPOSCashCust->setText(chosen);
    });
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    SetFirstSize(*this, 9600, 6600);
}

void frmSetupXero::Form_Load()
{
    try {
        m_state.Open();
    } catch (const std::exception& e) {
        reportError(e);
    }
    showValues();
    tabMain->setCurrentIndex(0);
}

void frmSetupXero::showValues()
{
    m_showing = true;
    const XeroSetupValues& v = m_state.values;
    chkInterfaceEnabled->setChecked(v.interfaceEnabled);
    txtSQLServer->setText(m_state.settings.Server);
    txtSQLUser->setText(m_state.settings.UserId);
    txtSQLPass->setText(m_state.settings.Password);
    txtCacheDBName->setText(m_state.settings.DatabaseName);
    txtXeroAPIClientID->setText(m_state.settings.XeroAPIClientID);
    showOrganisations();
    if (m_state.interfaceWasEnabled) {
        cboCustInvDate->clear();
        cboCustInvDate->addItems(v.invoiceDates);
        cboCustInvDate->setCurrentIndex(v.custInvDateIndex);
        cboCustInvOrderNum->clear();
        cboCustInvOrderNum->addItems(v.orderNumChoices);
        cboCustInvOrderNum->setCurrentIndex(v.orderNumIndex);
        txtDepControlAcc->setText(v.depControlAcc);
        txtDepBankAccount->setText(v.depBankAccount);
        txtDepRefundAcc->setText(v.depRefundAcc);
        txtDepForfeitPerc->setValue(ForfeitPercentage(v.depForfeitPerc).value_or(0));
        txtPOSCashCust->setText(v.posCashCust);
        txtRecBankAccount->setText(v.recBankAccount);
    }
    EnableXeroControls(v.interfaceEnabled);
    m_showing = false;
}

void frmSetupXero::showOrganisations()
{
    const bool wasShowing = m_showing;
    m_showing = true;
    cboTenants->clear();
    for (const ledgerlink::XeroOrganisation& o : m_state.organisations)
        cboTenants->addItem(o.Name);
    cboTenants->setCurrentIndex(m_state.values.organisationIndex);
    m_showing = wasShowing;
}

void frmSetupXero::EnableXeroControls(bool enabled)
{
    for (int tab = 1; tab < tabMain->count(); ++tab)
        tabMain->setTabEnabled(tab, enabled && m_state.interfaceWasEnabled);
    for (QWidget* w : std::initializer_list<QWidget*>{txtSQLServer, txtSQLUser, txtSQLPass, txtCacheDBName,
                                                      txtXeroAPIClientID, chkShowPass, cboTenants})
        w->setEnabled(enabled);
}

void frmSetupXero::generalChanged(QString clsXeroSettings::*member, const QString& text)
{
    m_state.settings.*member = text;
    m_state.organisations.clear();
    m_state.values.organisationIndex = -1;
    showOrganisations();
}

void frmSetupXero::LoadXeroOrganisations()
{
    m_state.values.organisationIndex = cboTenants->currentIndex();
    // A list already filled for these settings keeps the user's choice.
    if (!m_state.organisations.empty())
        return;
    m_state.ReloadOrganisations();
    showOrganisations();
}

bool frmSetupXero::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboTenants && event->type() == QEvent::FocusIn)
        LoadXeroOrganisations();
    return QDialog::eventFilter(watched, event);
}

void frmSetupXero::readBoxes()
{
    XeroSetupValues& v = m_state.values;
    v.interfaceEnabled = chkInterfaceEnabled->isChecked();
    v.organisationIndex = cboTenants->currentIndex();
    if (!m_state.interfaceWasEnabled)
        return;
    v.custInvDateIndex = cboCustInvDate->currentIndex();
    v.orderNumIndex = cboCustInvOrderNum->currentIndex();
    v.depControlAcc = txtDepControlAcc->text();
    v.depBankAccount = txtDepBankAccount->text();
    v.depRefundAcc = txtDepRefundAcc->text();
    v.depForfeitPerc = txtDepForfeitPerc->cleanText();
    v.posCashCust = txtPOSCashCust->text();
    v.recBankAccount = txtRecBankAccount->text();
}

void frmSetupXero::cmdAccept_Click()
{
    readBoxes();
    try {
        if (const auto refusal = AcceptXeroSetup(m_state.values, m_state)) {
            ui::prompts().msgBox(refusal->message, ui::vbOKOnly | ui::vbExclamation, u"Quellbay"_s);
            ShowRefusedBox(*tabMain, findChild<QWidget*>(refusal->box));
            return;
        }
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    // The window goes first; its opener then signs the user out and reloads.
    done(QDialog::Accepted);
}

void frmSetupXero::cmdCancel_Click() { done(QDialog::Rejected); }

void frmSetupXero::accept() {}

void frmSetupXero::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cmdCancel_Click();
}

void ShowSetupXero()
{
    bool accepted = false;
    {
        frmSetupXero window(MainWindow());
        window.Form_Load();
        showModal(window);
        accepted = window.result() == QDialog::Accepted;
    }
    // Unloaded first: the reload then finds the booking chart in front and closes it as well.
    if (accepted)
        SignOutAndReload();
}

} // namespace qb
