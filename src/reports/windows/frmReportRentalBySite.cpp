/*
 * Produces a confirmation sheet for one customer site and opens it as a document. Form_Load fills
 * the branches and selects the user's own; the customer comes from the browser through
 * setCustomer, which also loads that customer's sites and reveals the site frame. Accept refuses
 * to go on without a customer and a site, then passes the branch id, the customer and the site
 * text to WriteSiteConfirmation. The dialog stays open after success and after failure.
 */
#include "reports/windows/frmReportRentalBySite.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "customers/clsCustDelivAddress.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/HireItemsOnSiteSheet.h"
#include "reports/RentalStatistics.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Converts design units to pixels through px and returns the widget, which lets btnFrom be
// created, placed and assigned in one line.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace

frmReportRentalBySite::frmReportRentalBySite(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportRentalBySite"_s);
    setWindowTitle(u"Confirmation of Hire Items on Site"_s);
    setModal(true);
    place(namedLabel(lblBranch, u"lblBranch"_s, u"Branch"_s, this), 240, 225, 1300, 285);
    place(make(cboBranch, u"cboBranch"_s, this), 1560, 180, 3300, 345);
    place(make(shapeBranch, u"shapeBranch"_s, this), 4980, 180, 480, 345);
    shapeBranch->setAutoFillBackground(true);
    lblBranch->setBuddy(cboBranch);
    place(namedLabel(lblFromPerson, u"lblFromPerson"_s, u"Customer :"_s, this), 240, 705, 1300, 285);
    place(make(txtFrom, u"txtFrom"_s, this), 1560, 660, 1200, 345);
    // The code can't be typed, so it changes through setCustomer alone and stays in step with the
    // stored name and the site list.
    txtFrom->setReadOnly(true);
    lblFromPerson->setBuddy(txtFrom);
    btnFrom = place(controls::plainButton(this, u"btnFrom"_s, u"..."_s), 2820, 660, 400, 345);
    place(namedLabel(lblFromDesc, u"lblFromDesc"_s, QString(), this), 3300, 705, 2200, 285);
    place(make(frameSite, u"frameSite"_s, this), 120, 1080, 5460, 600);
    place(namedLabel(lblCustomerSiteH, u"lblCustomerSiteH"_s, u"Site"_s, frameSite), 120, 195, 1300, 285);
    place(make(cboSite, u"cboSite"_s, frameSite), 1440, 150, 3900, 345);
    lblCustomerSiteH->setBuddy(cboSite);
    // Stays hidden until setCustomer has a customer whose sites it can offer.
    frameSite->hide();
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 3060, 1800, 1215, 375);
    place(btnCancel, 4365, 1800, 1215, 375);
    // activated reports choices by the user and not setCurrentIndex, which is why Form_Load calls
    // the handler itself.
    connect(cboBranch, &QComboBox::activated, this, [this] { cboBranch_Click(); });
    connect(btnFrom, &QPushButton::clicked, this, [this] { btnFrom_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(5700), px(2340));
}

// Selects the user's branch by its position in BranchTable, so the combo entries must follow the
// table's order. If the branch isn't found, the combo stays at -1 and m_branchId keeps its value,
// 0 on a first load.
void frmReportRentalBySite::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    cboBranch->clear();
    cboBranch->addItems(RentalStatisticsBranchEntries());
    cboBranch->setCurrentIndex(-1);
    const std::int32_t mine = CurrentUser() ? CurrentUser()->BranchID() : 0;
    const auto& branches = BranchTable();
    for (std::size_t i = 0; i < branches.size(); ++i)
        if (branches[i].Id == mine) {
            cboBranch->setCurrentIndex(static_cast<int>(i));
            break;
        }
    cboBranch_Click();
}

void frmReportRentalBySite::cboBranch_Click()
{
    const int i = cboBranch->currentIndex();
    // Without a matching table row there is no id or colour to take, so the id and the swatch are
    // left as they are.
    if (i < 0 || static_cast<std::size_t>(i) >= BranchTable().size())
        return;
    // One number gives both the branch and its colour: 16711680 is 0xFF0000, so red 0, green 0,
    // blue 255.
    m_branchId = BranchTable()[static_cast<std::size_t>(i)].Id;
    QPalette p = shapeBranch->palette();
    // The id is the branch's colour, kept as Windows keeps colours (red in the low byte).
    p.setColor(QPalette::Window, QColor(m_branchId & 0xFF, (m_branchId >> 8) & 0xFF, (m_branchId >> 16) & 0xFF));
    shapeBranch->setPalette(p);
}

// Does nothing when no browser is installed. A browser closed without a choice leaves Number
// empty, and the earlier customer and sites then stay.
void frmReportRentalBySite::btnFrom_Click()
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    show(browser);
    if (!browser.Number.isEmpty())
        setCustomer(browser.Number.trimmed(), browser.Description);
}

void frmReportRentalBySite::setCustomer(const QString& code, const QString& name)
{
    txtFrom->setText(code);
    // The plain name is kept for the sheet, because the label gets a version with its ampersands
    // escaped.
    m_customerName = name;
    controls::setCaption(lblFromDesc, EscapeAmpersand(name));
    // The old sites must go first, or the new customer could be confirmed with another customer's
    // site.
    cboSite->clear();
    collCustDelivAddress sites;
    sites.GetCustDelivAddress(code);
    for (const auto& site : sites)
        cboSite->addItem(site->Id() + u" - "_s + site->Site());
    // With no sites the index is -1 and the current text is empty, which btnAccept_Click uses to
    // stop the run.
    cboSite->setCurrentIndex(cboSite->count() > 0 ? 0 : -1);
    frameSite->show();
}

void frmReportRentalBySite::btnAccept_Click()
{
    if (txtFrom->text().isEmpty()) {
        ui::prompts().msgBox(u"Please Select a Customer."_s, ui::vbInformation, u"Quellbay"_s);
        return;
    }
    // Without a site the sheet could name no site's items.
    if (cboSite->currentText().isEmpty()) {
        ui::prompts().msgBox(u"The customer has no site to confirm."_s, ui::vbInformation, u"Quellbay"_s);
        return;
    }
    // The values are given by position, so their order must follow the fields of
    // HireItemsOnSiteChoice.
    HireItemsOnSiteChoice choice{m_branchId, cboBranch->currentText(), txtFrom->text(), m_customerName, cboSite->currentText()};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Blocks a second run while this one is working; both the error path and the normal end enable
    // it again.
    btnAccept->setEnabled(false);
    try {
        OpenDocument(WriteTempReport(WriteSiteConfirmation(choice, clock::now())));
    } catch (const std::exception& e) {
        // Tells an Error, shown with number and description, from other exceptions, for which only
        // the what() text is shown.
        const auto* error = dynamic_cast<const Error*>(&e);
        QApplication::restoreOverrideCursor();
        btnAccept->setEnabled(true);
        ui::prompts().msgBox(error ? u"Error "_s + QString::number(error->number()) + u"  -  "_s + error->description()
                                   : QString::fromLocal8Bit(e.what()),
                             ui::vbCritical);
        return;
    }
    QApplication::restoreOverrideCursor();
    btnAccept->setEnabled(true);
}

void frmReportRentalBySite::btnCancel_Click() { reject(); }

} // namespace qb
