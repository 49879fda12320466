#include "customers/windows/frmAddCustDelivAddress.h"

#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "customers/CustomerEntry.h"
#include "customers/clsCustDelivAddress.h"
#include "platform/ui/Prompts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

frmAddCustDelivAddress::frmAddCustDelivAddress(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddCustDelivAddress"_s);
    setWindowTitle(u"Customer Site"_s);
    setModal(true);
    auto* form = new QFormLayout(this);
    const auto add = [&](TextBox*& box, const QString& name, const QString& caption) {
        box = new TextBox(this);
        box->setObjectName(name);
        form->addRow(caption, box);
    };
    add(txtSite, u"txtSite"_s, u"Site"_s);
    add(txtContact, u"txtContact"_s, u"Contact"_s);
    add(txtTelephone, u"txtTelephone"_s, u"Telephone"_s);
    add(txtCell, u"txtCell"_s, u"Mobile"_s);
    add(txtFax, u"txtFax"_s, u"Fax"_s);
    add(txtEmail, u"txtEmail"_s, u"Email"_s);
    for (std::size_t i = 0; i < 5; ++i)
        add(txtDelAddress[i], u"txtDelAddress_"_s + QString::number(i), i == 0 ? u"Address"_s : QString());
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* accept = buttons->addButton(u"Accept"_s, QDialogButtonBox::AcceptRole);
    accept->setObjectName(u"btnAccept"_s);
    QPushButton* cancel = buttons->addButton(u"Cancel"_s, QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"btnCancel"_s);
    form->addRow(buttons);
    connect(accept, &QPushButton::clicked, this, &frmAddCustDelivAddress::btnAccept_Click);
    connect(cancel, &QPushButton::clicked, this, &frmAddCustDelivAddress::btnCancel_Click);
    SetFirstSize(*this);
}

void frmAddCustDelivAddress::Form_Load()
{
    clsCustDelivAddress& site = *CustDelivAddress;
    if (!site.IsNew())
        site.BeginEdit();
    txtSite->setText(site.Site());
    txtContact->setText(site.Contact());
    txtTelephone->setText(site.Telephone());
    txtCell->setText(site.Cell());
    txtFax->setText(site.Fax());
    txtEmail->setText(site.email());
    for (std::int16_t i = 0; i < 5; ++i)
        txtDelAddress[static_cast<std::size_t>(i)]->setText(site.DelAddress(i));
}

void frmAddCustDelivAddress::btnAccept_Click()
{
    if (txtSite->text().trimmed().isEmpty()) {
        ui::prompts().msgBox(u"Site Name Required"_s, ui::vbExclamation);
        return;
    }
    clsCustDelivAddress& site = *CustDelivAddress;
    if (site.IsNew()) {
        const QString code = NextSiteCode(ClientCode);
        site.setCustDelivCode(code);
        site.setClientCode(ClientCode);
        site.setId(ClientCode + u'/' + code);
    }
    site.setSite(txtSite->text());
    site.setContact(txtContact->text());
    site.setTelephone(txtTelephone->text());
    site.setCell(txtCell->text());
    site.setFax(txtFax->text());
    site.setemail(txtEmail->text());
    for (std::int16_t i = 0; i < 5; ++i)
        site.setDelAddress(i, txtDelAddress[static_cast<std::size_t>(i)]->text());
    site.Save();
    hide();
}

void frmAddCustDelivAddress::btnCancel_Click()
{
    if (!CustDelivAddress->IsNew())
        CustDelivAddress->CancelEdit();
    hide();
}

} // namespace qb
