/*
 * Builds a dialog on one payment-terms record and writes the user's code and description back to
 * it. The constructor decides between adding and editing from the record's own state, opens an
 * edit on a stored record and fills the fields. Accept validates the fields, then stores the
 * record through a write that checks the code a second time. Cancel undoes the edit begun in the
 * constructor. The record is shared with the caller, so what happens to it here is what the caller
 * sees.
 */
#include "statements/windows/frmAddPaymentTerms.h"

#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "core/CodeDialogRules.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "statements/clsPaymentTerms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {
const QString Title = u"Roomstack"_s;
} // namespace

// The record must not be null, since it is dereferenced here without a check. Its state is read
// once into m_add, which then governs the title, the code field, the duplicate check and what
// Cancel does.
frmAddPaymentTerms::frmAddPaymentTerms(std::shared_ptr<clsPaymentTerms> record, QWidget* parent)
    : QDialog(parent), PaymentTerms(std::move(record))
{
    setObjectName(u"frmAddPaymentTerms"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    txtPTCode = textBox(this, "txtPTCode", 2);
    txtDescription = textBox(this, "txtDescription", 30);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, "lblCode", u"Code"_s), 0, 0);
    grid->addWidget(txtPTCode, 0, 1);
    grid->addWidget(label(this, "lblName", u"Description"_s), 1, 0);
    grid->addWidget(txtDescription, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    setTabOrder(txtPTCode, txtDescription);
    setTabOrder(txtDescription, btnAccept);
    setTabOrder(btnAccept, btnCancel);

    txtPTCode->onKeyPress = [](std::int16_t& key) { key = CodeKeyFilter(key); };
    // The key filter deals with typed characters; pasted text is handled by the textChanged
    // handler below.
    txtDescription->onKeyPress = [](std::int16_t& key) { key = BlockApostrophe(key); };
    txtPTCode->onGotFocus = [this] { SelectAllText(*txtPTCode); };
    txtDescription->onGotFocus = [this] { SelectAllText(*txtDescription); };
    // A pasted description loses its quotes at once.
    connect(txtDescription, &QLineEdit::textChanged, this, [this](const QString& text) {
        // setText fires textChanged again, so the comparison is what ends the recursion: once
        // nothing is left to remove, the text is equal and is not set again.
        const QString clean = RemoveQuotes(text);
        if (clean != text)
            txtDescription->setText(clean);
    });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    m_add = PaymentTerms->IsNew();
    setWindowTitle(m_add ? u"Add Payment Terms"_s : u"Edit Payment Terms"_s);
    // Pairs with CancelEdit in btnCancel_Click; a new record has no edit to begin or to cancel.
    if (!m_add)
        PaymentTerms->BeginEdit();
    // The code identifies a stored record, so it can be entered only while adding. showEvent reads
    // this enabled state to choose the field that gets the focus.
    txtPTCode->setEnabled(m_add);
    ShowPaymentTerms();
    SetFirstSize(*this);
}

void frmAddPaymentTerms::ShowPaymentTerms()
{
    txtPTCode->setText(PaymentTerms->PTCode());
    txtDescription->setText(PaymentTerms->Description());
}

// A disabled box cannot take the focus, so an edit starts in the description and a new record in
// the code.
void frmAddPaymentTerms::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    (txtPTCode->isEnabled() ? txtPTCode : txtDescription)->setFocus();
}

// Shows the message and moves the focus to the field at fault. The result is always false.
bool frmAddPaymentTerms::ShowValidationMessage(const QString& message, TextBox* box)
{
    ui::prompts().msgBox(message, ui::vbExclamation, Title);
    box->setFocus();
    return false;
}

// Checks in a fixed order: code missing, code in use, description missing. A used code with an
// empty description therefore brings the message about the code first.
void frmAddPaymentTerms::btnAccept_Click()
{
    const QString code = txtPTCode->text();
    const QString description = txtDescription->text();
    if (code.isEmpty()) {
        ShowValidationMessage(u"Code is required in field."_s, txtPTCode);
        return;
    }
    try {
        // Only a new record is looked up; an edited one would find its own code and could not be
        // saved.
        if (m_add && clsPaymentTerms::PaymentTermsCodeExists(code)) {
            ShowValidationMessage(CodeInUseText(), txtPTCode);
            return;
        }
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    if (description.isEmpty()) {
        ShowValidationMessage(u"Description is a required field."_s, txtDescription);
        return;
    }

    // The code is asked again inside the write, so that two workstations cannot both store it.
    const clsPaymentTerms before = *PaymentTerms;
    bool saved = false;
    // The setters change the shared record before Save can fail, so on an exception the copy taken
    // above is put back and the caller does not see values that were not stored.
    try {
        saved = SaveIfKeyFree(m_add, [&] { return clsPaymentTerms::PaymentTermsCodeExists(code); },
                              [&] {
                                  PaymentTerms->setPTCode(code);
                                  PaymentTerms->setDescription(description);
                                  PaymentTerms->Save();
                              });
    } catch (const std::exception& e) {
        *PaymentTerms = before;
        reportError(e);
        return;
    }
    // False means that the code was taken between the first check and the write; the dialog stays
    // open for another code.
    if (!saved) {
        ShowValidationMessage(CodeInUseText(), txtPTCode);
        return;
    }
    accept();
}

void frmAddPaymentTerms::btnCancel_Click()
{
    // Runs before the dialog closes, so the caller finds the record as it was before the edit.
    if (!m_add)
        PaymentTerms->CancelEdit();
    // The base version is named because the override of reject calls this method; a plain reject()
    // would never return.
    QDialog::reject();
}

// Escape and the window's close button arrive here, so they also cancel the edit on the record.
void frmAddPaymentTerms::reject() { btnCancel_Click(); }

} // namespace qb
