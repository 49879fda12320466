#include "customers/windows/frmAddPerson.h"

#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "customers/CustomerEntry.h"
#include "customers/clsPerson.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

frmAddPerson::frmAddPerson(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddPerson"_s);
    setWindowTitle(u"Person"_s);
    setModal(true);
    auto* form = new QFormLayout(this);
    const auto add = [&](TextBox*& box, const QString& name, const QString& caption) {
        box = new TextBox(this);
        box->setObjectName(name);
        form->addRow(caption, box);
    };
    add(txtIdNumber, u"txtIdNumber"_s, u"ID Number"_s);
    cboTitle = new QComboBox(this);
    cboTitle->setObjectName(u"cboTitle"_s);
    cboTitle->setEditable(true);
    cboTitle->addItems({u"Mr"_s, u"Ms"_s, u"Mrs"_s});
    form->addRow(u"Title"_s, cboTitle);
    add(txtInitials, u"txtInitials"_s, u"Initials"_s);
    add(txtLastName, u"txtLastName"_s, u"Last Name"_s);
    add(txtFirstName, u"txtFirstName"_s, u"First Name"_s);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* accept = buttons->addButton(u"Accept"_s, QDialogButtonBox::AcceptRole);
    accept->setObjectName(u"btnAccept"_s);
    QPushButton* cancel = buttons->addButton(u"Cancel"_s, QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"btnCancel"_s);
    form->addRow(buttons);
    connect(accept, &QPushButton::clicked, this, &frmAddPerson::btnAccept_Click);
    connect(cancel, &QPushButton::clicked, this, &frmAddPerson::btnCancel_Click);
    SetFirstSize(*this);
}

void frmAddPerson::Form_Load()
{
    const clsPerson& person = *Person;
    txtIdNumber->setText(person.IdNumber());
    cboTitle->setCurrentText(person.Title());
    txtInitials->setText(person.Initials());
    txtLastName->setText(person.LastName());
    txtFirstName->setText(person.FirstName());
}

void frmAddPerson::btnAccept_Click()
{
    if (txtIdNumber->text().trimmed().isEmpty()) {
        ui::prompts().msgBox(u"ID Number Required"_s, ui::vbExclamation);
        return;
    }
    clsPerson& person = *Person;
    if (person.IsNew()) {
        const QString code = NextPersonCode(CustCode);
        person.setPersonCode(code);
        person.setCustCode(CustCode);
        person.setId(CustCode + u'/' + code);
    }
    person.setIdNumber(txtIdNumber->text().trimmed());
    person.setTitle(cboTitle->currentText());
    person.setInitials(txtInitials->text());
    person.setLastName(txtLastName->text());
    person.setFirstName(txtFirstName->text());
    person.Save();
    hide();
}

void frmAddPerson::btnCancel_Click() { hide(); }

} // namespace qb
