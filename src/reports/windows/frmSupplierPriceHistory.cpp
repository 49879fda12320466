/*
 * Adds a manufacturer choice to the shared price history window and supplies its three supplier
 * reports: price, insurance, and both together. The base class is given the titles and measures,
 * while RunReport maps a report number to one of the Show methods. Each of these names a layout
 * type for ShowLayout and passes a function that copies the current choices into the layout.
 * Form_Load must have filled the manufacturer list before a report is run.
 */
#include "reports/windows/frmSupplierPriceHistory.h"

#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "reports/HistoryLayoutFrame.h"
#include "reports/crSupplierInsuranceHistory.h"
#include "reports/crSupplierPriceHistory.h"
#include "reports/crSupplierPriceInsHistory.h"

#include <QComboBox>
#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace

frmSupplierPriceHistory::frmSupplierPriceHistory(QWidget* parent)
    : PriceHistoryWindow(parent, {u"frmSupplierPriceHistory"_s,
                                  u"Supplier Price History"_s,
                                  {u"Supplier Price History"_s, u"Supplier Insurance History"_s,
                                   u"Supplier Price and Insurance History"_s},
                                  {3700, 3700, 4875},
                                  4440,
                                  1860,
                                  3240})
{
    using controls::make;
    // The window owns the frame and the frame owns the combo box, so Qt deletes both along with
    // the window.
    place(make(frameManufacturer, u"frameManufacturer"_s, this, u"Manufacturer"_s), 200, 2040, 4590, 1080);
    place(make(cboManufacturer, u"cboManufacturer"_s, frameManufacturer), 240, 360, 3600, 315);
}

void frmSupplierPriceHistory::Form_Load()
{
    PriceHistoryWindow::Form_Load();
    LoadManufacturerList();
}

void frmSupplierPriceHistory::LoadManufacturerList()
{
    cboManufacturer->clear();
    // Added before the query rows, so that position 0, selected at the end, stands for no
    // restriction by manufacturer.
    cboManufacturer->addItem(AllManufacturers());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT DISTINCT Manufacturer FROM Item ORDER BY Manufacturer"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Missing, empty and blank manufacturers are all the one unassigned entry.
    bool unassigned = false;
    // DISTINCT still returns null and empty text as separate rows, hence the flag. Rows of null,
    // "", "A" and "B" give four entries: all, unassigned, "A" and "B".
    for (; !rs->eof(); rs->moveNext()) {
        const QString manufacturer = NzTyped(rs->field(0).value(), NzType::String).toString();
        if (!manufacturer.isEmpty())
            cboManufacturer->addItem(manufacturer);
        else if (!unassigned) {
            unassigned = true;
            cboManufacturer->addItem(UnassignedManufacturers());
        }
    }
    rs->close();
    cboManufacturer->setCurrentIndex(0);
}

void frmSupplierPriceHistory::RunReport(std::int32_t type)
{
    // The numbers follow the order of the three titles given to the base constructor, so the two
    // must change together. Any other number shows nothing.
    switch (type) {
    case 0: ShowPriceHistory(); break;
    case 1: ShowInsuranceHistory(); break;
    case 2: ShowPriceInsHistory(); break;
    default: break;
    }
}

void frmSupplierPriceHistory::ShowPriceHistory()
{
    // The choice is passed on as the text on display, so the entries for all and for unassigned
    // manufacturers reach the layout as their captions.
    ShowLayout<crSupplierPriceHistory>(u"Supplier - Due Price Per Item"_s,
                                       [this](crSupplierPriceHistory& l) { l.Manufacturer = cboManufacturer->currentText(); });
}

void frmSupplierPriceHistory::ShowInsuranceHistory()
{
    ShowLayout<crSupplierInsuranceHistory>(u"Supplier - Due Insurance Per Item"_s, [this](crSupplierInsuranceHistory& l) {
        l.Manufacturer = cboManufacturer->currentText();
    });
}

void frmSupplierPriceHistory::ShowPriceInsHistory()
{
    ShowLayout<crSupplierPriceInsHistory>(u"Supplier - Due Price Per Item"_s, [this](crSupplierPriceInsHistory& l) {
        l.Manufacturer = cboManufacturer->currentText();
        // Of the three layouts, only this one is also given the site here.
        l.Site = cboSite->currentText();
    });
}

} // namespace qb
