/*
 * Builds the transfer form in code and, on Accept, copies what was entered into public fields for
 * the caller to read. The constructor keeps no pointers to its controls: it gives each an object
 * name, and btnAccept_Click finds them again by those names. Both buttons hide the window before
 * closing it with a result, and Cancel empties the quantity.
 */
#include "items/windows/frmBranchTransferInput.h"

#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

frmBranchTransferInput::frmBranchTransferInput(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmBranchTransferInput"_s);
    setWindowIcon(MainWindowIcon());
    auto* form = new QFormLayout(this);
    auto* qty = new TextBox(this);
    // btnAccept_Click looks this box up by exactly this name and uses the result unchecked, so a
    // rename here must be made there too. The same holds for the other three inputs.
    qty->setObjectName(u"txtTransferQty"_s);
    qty->setText(u"1"_s);
    form->addRow(u"Quantity"_s, qty);
    auto* type = new QComboBox(this);
    type->setObjectName(u"cboTransferType"_s);
    type->addItems({u"Permanent Transfer"_s, u"Temporary Transfer"_s, u"Maintenance Transfer"_s});
    form->addRow(u"Transfer Type"_s, type);
    auto* date = new QDateEdit(this);
    date->setObjectName(u"dtpReturnDate"_s);
    form->addRow(u"Return Date"_s, date);
    auto* code = new TextBox(this);
    code->setObjectName(u"txtBranchToCode"_s);
    form->addRow(u"Item Code at Branch"_s, code);
    auto* accept = new QPushButton(u"Accept"_s, this);
    accept->setObjectName(u"btnAccept"_s);
    auto* cancel = new QPushButton(u"Cancel"_s, this);
    cancel->setObjectName(u"btnCancel"_s);
    form->addRow(accept, cancel);
    connect(accept, &QPushButton::clicked, this, &frmBranchTransferInput::btnAccept_Click);
    connect(cancel, &QPushButton::clicked, this, &frmBranchTransferInput::btnCancel_Click);
    SetFirstSize(*this, 4800, 2600);
}

void frmBranchTransferInput::btnAccept_Click()
{
    // The quantity is handed over as typed text; turning it into a number is left to the reader of
    // the field.
    TransferQty = findChild<TextBox*>(u"txtTransferQty"_s)->text();
    TransferType = findChild<QComboBox*>(u"cboTransferType"_s)->currentText();
    ReturnDate = DateTime::fromDate(findChild<QDateEdit*>(u"dtpReturnDate"_s)->date());
    BranchToCode = findChild<TextBox*>(u"txtBranchToCode"_s)->text();
    hide();
    accept();
}

void frmBranchTransferInput::btnCancel_Click()
{
    CancelTrans = true;
    // This also drops a quantity kept from an earlier Accept on the same window.
    TransferQty.clear();
    hide();
    reject();
}

} // namespace qb
