// The Pastel Partner set-up windows' switches and Accept: the interface choice, the company
// folders, the store options, the descriptions shown while the user types, and the save.

#include "accounting/windows/frmSetupPastel/frmSetupPastel.h"

#include "accounting/PastelSetupAccept.h"
#include "accounting/windows/frmPastelPath.h"
#include "controls/ControlHelpers.h"
#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "controls/frmPOSDialogBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Reacts to the user's switches in the set-up window and carries out Accept. wire() connects the
// widgets once, and from then on the handlers adjust which tabs, boxes and frames can be used. The
// handlers for the store options work on a copy from Values() and write back just the parts that
// the click changes. Accept checks the values, saves them through the posting object and closes
// the window, and a refusal or failure leaves it open. The list names the controls that the
// interface choice enables or disables together.
const QStringList kPathControls{u"lblPastelPath(0)"_s, u"txtPastelPath(0)"_s, u"btnSetPastelPath(0)"_s,
                                u"lblPastelPath(1)"_s, u"txtPastelPath(1)"_s, u"btnSetPastelPath(1)"_s};

} // namespace

void frmSetupPastel::wire()
{
    ssTab1->onClick = [this](int previous) { ssTab1_Click(previous); };
    // The radio buttons and tick boxes are connected by clicked, which setChecked() does not emit,
    // so filling the window from stored values does not run these handlers. LoadSettings calls
    // those it needs itself.
    connect(control<QRadioButton>(u"radInterfacePastelYes"_s), &QRadioButton::clicked, this,
            [this] { radInterfacePastelYes_Click(); });
    connect(control<QRadioButton>(u"radInterfacePastelNo"_s), &QRadioButton::clicked, this,
            [this] { radInterfacePastelNo_Click(); });
    connect(control<QCheckBox>(u"chkUseBusinessCompany"_s), &QCheckBox::clicked, this,
            [this] { chkUseBusinessCompany_Click(); });
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i);
        connect(control<QPushButton>(u"btnSetPastelPath("_s + n + u')'), &QPushButton::clicked, this,
                [this, i] { btnSetPastelPath_Click(i); });
        TextBox* path = box(u"txtPastelPath("_s + n + u')');
        // textChanged also fires for setText(), so a folder chosen with the browse button passes
        // through the same handling as a typed one.
        connect(path, &QLineEdit::textChanged, this, [this, i] { txtPastelPath_Change(i); });
        path->onGotFocus = [path] { SelectAllText(*path); };
    }
    if (auto* c = control<QCheckBox>(u"chkMultiStore"_s); c && m_kind == SetupWindowKind::Pastel)
        connect(c, &QCheckBox::clicked, this, [this] { chkMultiStore_Click(); });
    if (auto* c = control<QCheckBox>(u"chkUseDefaultMultiStore"_s))
        connect(c, &QCheckBox::clicked, this, [this] { chkUseDefaultMultiStore_Click(); });
    box(u"txtDepForfeitPerc"_s)->onValidate = [this](bool& cancel) { txtDepForfeitPerc_Validate(cancel); };
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    wireDescriptions();
    wireLookups();
}

void frmSetupPastel::wireDescriptions()
{
    // The handler runs under reported() because a description look-up can throw in the middle of
    // typing. The label is written after the look-up has returned, so a failure leaves the
    // previous description standing.
    const auto onChange = [this](const QString& boxName, std::function<void(const QString&)> handle) {
        if (TextBox* b = box(boxName))
            connect(b, &QLineEdit::textChanged, this,
                    [this, handle](const QString& text) { reported([&] { handle(text); }); });
    };
    const auto account = [this, onChange](const QString& boxName, const QString& labelName, bool escape) {
        // The label name and the flag are captured by value, since the lambda outlives this method
        // and its parameters.
        onChange(boxName, [this, labelName, escape](const QString& text) {
            setLabel(labelName, AccountDescription(text, escape));
        });
    };
    account(u"txtCommissionIncomeAcc"_s, u"lblCommissionIncomeAccDesc"_s, true);
    account(u"txtCommissionControlAcc"_s, u"lblCommissionControlAccDesc"_s, true);
    account(u"txtIncomeReceivedInAdvanceAccCode"_s, u"lblIncomeReceivedInAdvanceAccDesc"_s, true);
    account(u"txtInterestReceivedAccCode"_s, u"lblInterestReceivedAccDesc"_s, true);
    account(u"txtOwnedPropRentalDebit"_s, u"lblOwnedPropRentalDebitDesc"_s, false);
    // An emptied box empties its description too, as the rental debit's does.
    account(u"txtOwnedPropBussCredit"_s, u"lblOwnedPropBussCreditDesc"_s, false);
    onChange(u"txtOwnedPropET"_s,
             [this](const QString& text) { setLabel(u"lblOwnedPropETDesc"_s, OwnedPropertyEntryTypeDescription(text)); });
    onChange(u"txtLandLordFeesCode"_s,
             [this](const QString& text) { setLabel(u"lblLandlordFeesDescription"_s, LandlordChargeDescription(text)); });
}

void frmSetupPastel::radInterfacePastelYes_Click()
{
    // The tabs open up only if the window started with Pastel and everything was read. A switch
    // from another interface to Pastel leaves them disabled, because their values have not been
    // fully loaded.
    setTabsEnabled(m_openedWithPastel && m_fullyLoaded);
    for (const QString& name : kPathControls + QStringList{u"lblPastelTaxCode"_s, u"cboTaxCode"_s, u"frameOwnedProperty"_s})
        control<QWidget>(name)->setEnabled(true);
    // Without a company folder there is nothing to link to, so Accept waits. Any later text in a
    // path box enables it again through txtPastelPath_Change.
    if (box(u"txtPastelPath(0)"_s)->text() == u"NONE"_s)
        btnAccept->setEnabled(false);
}

void frmSetupPastel::radInterfacePastelNo_Click()
{
    if (m_openedWithPastel)
        setTabsEnabled(false);
    for (const QString& name : kPathControls + QStringList{u"lblPastelTaxCode"_s, u"cboTaxCode"_s, u"frameOwnedProperty"_s})
        control<QWidget>(name)->setEnabled(false);
    // Switching the interface off needs no folder, so this lifts the block that the Yes handler
    // may have set.
    btnAccept->setEnabled(true);
}

void frmSetupPastel::chkUseBusinessCompany_Click()
{
    const bool separate = control<QCheckBox>(u"chkUseBusinessCompany"_s)->isChecked();
    setLabel(u"lblPastelPath(0)"_s, separate ? u"Company Path"_s : u"Pastel Company Path"_s);
    showBusinessCompanyFrame();
    if (m_kind == SetupWindowKind::Kestra) {
        const CommissionFrameCaptions captions = KestraCommissionCaptions(separate);
        control<QGroupBox>(u"frameCommissionControlAcc"_s)->setTitle(captions.control);
        control<QGroupBox>(u"frameCommissionIncomeAcc"_s)->setTitle(captions.income);
    }
}

void frmSetupPastel::showBusinessCompanyFrame()
{
    // The frame holds only the business company's row; where the business type lays that row
    // out of the window, the frame would stand empty under the company path.
    const bool separate = control<QCheckBox>(u"chkUseBusinessCompany"_s)->isChecked();
    // isHidden() tells whether the box itself was hidden, independent of its parents. isVisible()
    // would be false while the window is still loading or while the frame around the box is
    // hidden, and the frame could then not be brought up.
    showControls({u"frameBusinessCompanyPath"_s}, separate && !box(u"txtPastelPath(1)"_s)->isHidden());
}

void frmSetupPastel::btnSetPastelPath_Click(int index)
{
    const QString chosen = PickPastelFolder(this);
    if (!chosen.isEmpty())
        box(u"txtPastelPath("_s + QString::number(index) + u')')->setText(chosen);
}

// Deleting the last character runs this method twice: the first pass puts the placeholder into the
// box, and the signal from that change starts the second pass, which takes the other branch.
void frmSetupPastel::txtPastelPath_Change(int index)
{
    TextBox* path = box(u"txtPastelPath("_s + QString::number(index) + u')');
    if (path->text().isEmpty())
        path->setText(FolderBoxText(QString()));  // a change in turn, which enables Accept
    else
        btnAccept->setEnabled(true);
}

void frmSetupPastel::chkMultiStore_Click()
{
    PastelSetupValues v = Values();
    MultiStoreClicked(v);
    showControls({u"chkUseDefaultMultiStore"_s}, v.useDefaultMultiStoreShown);
    showControls({u"txtMultiStoreCode"_s, u"btnMultiStore"_s, u"lblMultiStoreDesc"_s, u"btnClearMultiStoreCode"_s},
                 v.storeCodeShown);
    // With the option switched on, the code and its description are left as the user had them;
    // they are rewritten from v just when it is switched off.
    if (!v.multiStore) {
        setBox(u"txtMultiStoreCode"_s, v.multiStoreCode.text);
        setLabel(u"lblMultiStoreDesc"_s, v.multiStoreCode.label);
    }
}

void frmSetupPastel::chkUseDefaultMultiStore_Click()
{
    PastelSetupValues v = Values();
    UseDefaultMultiStoreClicked(v);
    showControls({u"txtMultiStoreCode"_s, u"btnMultiStore"_s, u"lblMultiStoreDesc"_s, u"btnClearMultiStoreCode"_s},
                 v.storeCodeShown);
    if (v.useDefaultMultiStore) {
        setBox(u"txtMultiStoreCode"_s, QString());
        setLabel(u"lblMultiStoreDesc"_s, QString());
    }
}

// An empty percentage becomes 0 and is accepted. For other content, cancel is set to true when the
// number check fails.
void frmSetupPastel::txtDepForfeitPerc_Validate(bool& cancel)
{
    TextBox* perc = box(u"txtDepForfeitPerc"_s);
    if (perc->text().isEmpty()) {
        perc->setText(u"0"_s);
        return;
    }
    cancel = !ValidateNumberBox(*perc);
}

void frmSetupPastel::btnAccept_Click()
{
    PastelSetupValues v = Values();
    std::optional<SetupRefusal> refusal;
    // The check itself may throw, so there are two ways to stop here: a reported failure, and a
    // refusal that carries its own message.
    if (!reported([&] { refusal = CheckPastelSetup(v); }))
        return;
    if (refusal) {
        POSMessageBox(refusal->message, 10, 0);
        return;
    }
    SetupAcceptState state;
    state.window = m_kind;
    state.openedWithPastel = m_openedWithPastel;
    // Tab 1 is the customer tab, numbered as in the enumeration in Loading.cpp, which is local to
    // that file; a change in the tab order must be repeated here.
    state.customerTabEnabled = ssTab1->TabEnabled(1);
    state.customerEntryTypesShown = !control<QWidget>(u"frameCustomerET"_s)->isHidden();
    state.depositsTabLoaded = m_depositsTabLoaded;
    state.posTabLoaded = m_posTabLoaded;
    // A failure is shown by the handler and the window stays open with what the user entered.
    if (!reported([&] { AcceptPastelSetup(v, state, *m_posting); }))
        return;
    // The paths go back into the boxes from v, so the window shows the folders as they stand after
    // the save.
    for (int i = 0; i < 2; ++i)
        setBox(u"txtPastelPath("_s + QString::number(i) + u')', v.pastelPath[static_cast<std::size_t>(i)]);
    // The reload closes this window among the others that hang on the company database.
    if (isVisible())
        done(QDialog::Accepted);
}

void frmSetupPastel::btnCancel_Click() { done(QDialog::Rejected); }

} // namespace qb
