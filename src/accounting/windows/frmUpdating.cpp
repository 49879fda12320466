#include "accounting/windows/frmUpdating.h"

#include "accounting/CodeListSync.h"
#include "accounting/clsCustomerPastel.h"
#include "core/AccountingWorkstation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Regional.h"
#include "statements/CustomerSupplierSync.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

frmUpdating::frmUpdating(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(u"frmUpdating"_s);
    setModal(true);
    auto* frame = new QFrame(this);
    frame->setObjectName(u"Shape1"_s);
    frame->setFrameShape(QFrame::Box);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 16, 24, 16);
    lblUpload = new QLabel(u"Updating Pastel...."_s, frame);
    lblUpload->setObjectName(u"lblUpload"_s);
    lblStatus = new QLabel(frame);
    lblStatus->setObjectName(u"lblStatus"_s);
    for (QLabel* l : {lblUpload, lblStatus}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    setFixedSize(360, 96);
}

void frmUpdating::Form_Load()
{
    lblUpload->setText(XeroInterface() ? u"Updating Xero..."_s
                                       : EvolutionInterface() ? u"Updating Evolution..."_s : u"Updating Pastel..."_s);
    if (parentWidget()) {
        const QRect area = parentWidget()->geometry();
        move(area.center().x() - width() / 2, area.center().y() - height() / 2 - 113);
    }
}

std::vector<UpdatingStep> frmUpdating::Steps()
{
    const auto sync = [this](void (CustomerSupplierSync::*step)()) {
        return [this, step] {
            CustomerSupplierSync s(m_failures);
            (s.*step)();
        };
    };
    if (XeroInterface())
        return {{u"Updating Tax Details 1 of 5"_s, CodeListSync::UpdateTaxDetails},
                {u"Creating Customers 2 of 5"_s, sync(&CustomerSupplierSync::CopyCustomers)},
                {u"Updating Customers 3 of 5"_s, sync(&CustomerSupplierSync::UpdateCustomers)},
                {u"Creating Suppliers 4 of 5"_s, sync(&CustomerSupplierSync::CopySupplier)},
                {u"Updating Suppliers 5 of 5"_s, sync(&CustomerSupplierSync::UpdateSuppliers)}};
    const bool evo = EvolutionInterface();
    const bool partner = UsePastelInterface() && !evo;
    const auto onlyPartner = [partner](void (*step)()) { return [partner, step] { if (partner) step(); }; };
    std::vector<UpdatingStep> steps{
        {u"Updating Agents 1 of 15"_s, CodeListSync::UpdateAgents},
        {u"Updating Invoive Categories 2 of 15"_s, onlyPartner(CodeListSync::UpdateInventoryCategories)},
        {u"Updating Customer Categories 3 of 15"_s, CodeListSync::UpdateCustomerCategories},
        {u"Updating Account Parameters 4 of 15"_s, onlyPartner(CodeListSync::UpdateAccountParameters)},
        {u"Updating Tax Details 5 of 15"_s, CodeListSync::UpdateTaxDetails},
        {u"Creating Customers 6 of 15"_s, sync(&CustomerSupplierSync::CopyCustomers)},
        {u"Updating Customers 7 of 15"_s, sync(&CustomerSupplierSync::UpdateCustomers)},
        {u"Creating Suppliers 8 of 15"_s, sync(&CustomerSupplierSync::CopySupplier)},
        {u"Updating Suppliers 9 of 15"_s, sync(&CustomerSupplierSync::UpdateSuppliers)},
        {u"Updating CB Entry Types 10 of 15"_s, CodeListSync::UpdateCashbookEntryTypes},
        {u"Updating Cost Codes 11 of 15"_s, CodeListSync::UpdateCostCodes},
        {u"Updating Foreign Currency 12 of 15"_s, CodeListSync::UpdateForeignCurrency},
        {evo ? u"Updating Warehouses 13 of 15"_s : u"Updating Multi-Stores 13 of 15"_s, CodeListSync::UpdateStores}};
    if (!evo)
        steps.push_back({u"Updating Default Open Item 14 of 15"_s, CodeListSync::UpdateDefaultOpenItem});
    return steps;
}

void frmUpdating::showStep(const QString& caption)
{
    m_shown << caption;
    lblStatus->setText(caption);
    lblStatus->repaint();
}

void frmUpdating::ApplyWeeklyOpenItemRule()
{
    if (!GetDefaultOpenItem())
        return;
    if (clock::today().dayOfWeek() == Qt::Thursday) {
        if (GetUpdateOpenItem())
            return;
        showStep(u"Updating Customer Open Item 15 of 15"_s);
        clsCustomerPastel::UpdateCustomerOpenItem();
        ExecuteCompanySql(u"UPDATE OpenItemSchedule SET UpdateOpenItem = True WHERE OIId = 1"_s);
    } else if (GetUpdateOpenItem()) {
        ExecuteCompanySql(u"UPDATE OpenItemSchedule SET UpdateOpenItem = False WHERE OIId = 1"_s);
    }
}

void frmUpdating::Form_Activate()
{
    // The window goes whatever happens, so a failing step never leaves it over the program.
    struct HideAtEnd {
        QWidget* w;
        ~HideAtEnd() { w->hide(); }
    } hide{this};
    if (TPInterfaceType() != 1)
        return;
    m_failures.ClearFailures();
    m_shown.clear();
    for (const UpdatingStep& step : Steps()) {
        showStep(step.caption);
        step.run();
    }
    if (!EvolutionInterface() && !XeroInterface())
        ApplyWeeklyOpenItemRule();
    if (m_failures.FailureCount() > 0)
        m_failures.ShowFailureList(u"Failure List"_s);
}

void RunUpdatingWindow()
{
    frmUpdating window(MainWindow());
    window.Form_Load();
    window.show();
    window.Form_Activate();
}

} // namespace qb
