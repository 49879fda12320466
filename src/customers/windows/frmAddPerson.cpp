#include "customers/windows/frmAddPerson.h"

#include "controls/WindowSize.h"
#include "customers/windows/RecordDialogForm.h"
#include "customers/CustomerEntry.h"
#include "customers/clsPerson.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace qb {

frmAddPerson::frmAddPerson(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddPerson"_s);
    setWindowTitle(u"Person"_s);
    setModal(true);
    auto* form = new QFormLayout(this);
    txtIdNumber = addBoxRow(*form, u"txtIdNumber"_s, u"ID Number"_s);
    cboTitle = new QComboBox(this);
    cboTitle->setObjectName(u"cboTitle"_s);
    cboTitle->setEditable(true);
    cboTitle->addItems({u"Mr"_s, u"Ms"_s, u"Mrs"_s});
    form->addRow(u"Title"_s, cboTitle);
    txtInitials = addBoxRow(*form, u"txtInitials"_s, u"Initials"_s);
    txtLastName = addBoxRow(*form, u"txtLastName"_s, u"Last Name"_s);
    txtFirstName = addBoxRow(*form, u"txtFirstName"_s, u"First Name"_s);
    addAcceptCancel(*form, *this);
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
