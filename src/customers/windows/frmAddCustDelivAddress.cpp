#include "customers/windows/frmAddCustDelivAddress.h"

#include "controls/WindowSize.h"
#include "customers/windows/RecordDialogForm.h"
#include "customers/CustomerEntry.h"
#include "customers/clsCustDelivAddress.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

frmAddCustDelivAddress::frmAddCustDelivAddress(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddCustDelivAddress"_s);
    setWindowTitle(u"Customer Site"_s);
    setModal(true);
    auto* form = new QFormLayout(this);
    txtSite = addBoxRow(*form, u"txtSite"_s, u"Site"_s);
    txtContact = addBoxRow(*form, u"txtContact"_s, u"Contact"_s);
    txtTelephone = addBoxRow(*form, u"txtTelephone"_s, u"Telephone"_s);
    txtCell = addBoxRow(*form, u"txtCell"_s, u"Mobile"_s);
    txtFax = addBoxRow(*form, u"txtFax"_s, u"Fax"_s);
    txtEmail = addBoxRow(*form, u"txtEmail"_s, u"Email"_s);
    for (std::size_t i = 0; i < 5; ++i)
        txtDelAddress[i] = addBoxRow(*form, u"txtDelAddress_"_s + QString::number(i), i == 0 ? u"Address"_s : QString());
    addAcceptCancel(*form, *this);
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
