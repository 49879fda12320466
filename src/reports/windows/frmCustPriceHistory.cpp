/*
 * Adds a customer to the price history window and runs one of three report layouts for it. The
 * constructor hands the base class its titles and sizes and builds the customer frame. The code
 * box can be typed into or filled from the customer browser, and the report methods read that box,
 * not the name label beside it. RunReport turns a report number into one of the three Show
 * methods, each of which gives ShowLayout a caption and a function that fills in the layout's
 * fields.
 */
#include "reports/windows/frmCustPriceHistory.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "reports/crCustInsuranceHistory.h"
#include "reports/crCustPriceHistory.h"
#include "reports/crCustPriceInsHistory.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Takes its measures in twips and converts each through px. Returning the widget lets a make or
// namedLabel call be nested inside.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace

// The three report titles stand in the same order as the numbers RunReport switches on, so a
// change to one needs the same change to the other.
frmCustPriceHistory::frmCustPriceHistory(QWidget* parent)
    : PriceHistoryWindow(parent, {u"frmCustPriceHistory"_s,
                                  u"Customer Due Per Item History"_s,
                                  {u"Customer Price History"_s, u"Customer Insurance History"_s,
                                   u"Customer Price and Insurance History"_s},
                                  {4700, 4700, 5875},
                                  5430,
                                  2860,
                                  4240})
{
    using controls::make;
    place(controls::namedLabel(lblNote, u"lblNote"_s,
                               u"Note: The FROM and TO dates must be in line with the Billing Interval, for example: "_s
                               u"Billing on 25th, Enter the day of first month as 25 and also the day as 25 on the "_s
                               u"next month."_s,
                               FrameSalesHistory),
          360, 1320, 3735, 975);
    lblNote->setWordWrap(true);
    place(make(frameCustomer, u"frameCustomer"_s, this, u"Customer"_s), 200, 3040, 4590, 1080);
    place(make(txtCustomer, u"txtCustomer"_s, frameCustomer), 120, 500, 1455, 315);
    txtCustomer->setMaxLength(6);
    // The button lies over the right end of the box: the box runs from 120 to 1575 and the button
    // from 1290 to 1545. It is created after the box so that it is stacked above it.
    place(make(btnCustomer, u"btnCustomer"_s, frameCustomer), 1290, 520, 255, 255);
    btnCustomer->setAutoRaise(true);
    place(controls::namedLabel(lblCustomer, u"lblCustomer"_s, QString(), frameCustomer), 1800, 500, 2565, 315);
    connect(btnCustomer, &QToolButton::clicked, this, [this] { btnCustomer_Click(); });
}

void frmCustPriceHistory::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    btnCustomer->setIcon(Picture(u"Search"_s));
    PriceHistoryWindow::Form_Load();
}

void frmCustPriceHistory::btnCustomer_Click()
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra picker(this);
    show(picker);
    // An empty number means nothing was picked, and the code and name already shown are kept.
    if (!picker.Number.isEmpty()) {
        txtCustomer->setText(picker.Number);
        controls::setCaption(lblCustomer, EscapeAmpersand(picker.Description));
    }
}

// Type 0 is price, 1 insurance and 2 both; another number runs nothing.
void frmCustPriceHistory::RunReport(std::int32_t type)
{
    switch (type) {
    case 0: ShowPriceHistory(); break;
    case 1: ShowInsuranceHistory(); break;
    case 2: ShowPriceInsHistory(); break;
    default: break;
    }
}

void frmCustPriceHistory::ShowPriceHistory()
{
    ShowLayout<crCustPriceHistory>(u"Customer - Rent Per Item"_s, [this](crCustPriceHistory& l) { l.Customer = txtCustomer->text(); });
}

void frmCustPriceHistory::ShowInsuranceHistory()
{
    ShowLayout<crCustInsuranceHistory>(u"Customer - Due Insurance Per Item"_s,
                                       [this](crCustInsuranceHistory& l) { l.Customer = txtCustomer->text(); });
}

// The only one of the three that also passes a site, taken from the text of the site list.
void frmCustPriceHistory::ShowPriceInsHistory()
{
    ShowLayout<crCustPriceInsHistory>(u"Customer - Rent Per Item and Insurance"_s, [this](crCustPriceInsHistory& l) {
        l.Customer = txtCustomer->text();
        l.Site = cboSite->currentText();
    });
}

} // namespace qb
