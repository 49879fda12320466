/*
 * Holds the pieces from which the sub-hire windows are put together: colour signals, tabs and
 * frames, database reads, and captions worded for the business type. Colours are kept twice, as a
 * widget property that can be read back and in the palette that paints them. Functions that need
 * the business type's words ask Captions() at each call; some fall back to English words when
 * there is none, while SetSubhireCaptions then changes nothing. The widgets are built first and
 * filled afterwards, since the fill functions expect controls that already exist.
 */
#include "contracts/windows/SubhireWindowParts.h"

#include "accounting/PackageLookups.h"
#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "controls/ListView.h"
#include "core/CompanySetupRules.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/types/Variant.h"
#include "platform/ui/widgets/VbColour.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

// The number is stored as a property because the palette keeps only the converted QColor, from
// which the original VB number could not be read back. Code that compares colours with BackColour
// must therefore set them here and not through the palette alone.
void SetBackColour(QWidget& widget, std::int32_t colour)
{
    widget.setProperty("BackColor", colour);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, vbColourToQColor(colour));
    widget.setPalette(palette);
}

// A widget whose colour was never set reports the window colour, so callers need no separate case
// for it.
std::int32_t BackColour(const QWidget& widget)
{
    const QVariant colour = widget.property("BackColor");
    return colour.isValid() ? colour.toInt() : vbcolour::Window;
}

void SetForeColour(QLabel& label, std::int32_t colour)
{
    label.setProperty("ForeColor", colour);
    QPalette palette = label.palette();
    // WindowText is the palette role a QLabel draws its text with; Base, used for the boxes, would
    // not change it.
    palette.setColor(QPalette::WindowText, vbColourToQColor(colour));
    label.setPalette(palette);
}

// A text that cannot be converted makes the Variant raise Error, which becomes a null QDate here;
// callers test isValid() before calculating with it.
QDate CaptionDate(const QLabel& label)
{
    try {
        return Variant(label.text()).toDate().date();
    } catch (const Error&) {
        return {};
    }
}

std::optional<ContractPeriodCaptions> ReadContractPeriod(std::int32_t groupNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT DateStart, DateEnd, ClientCode FROM Groups WHERE Number = "_s + SqlNumber(groupNumber),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<ContractPeriodCaptions> period;
    // No row for the number leaves the result empty, which differs from a contract with a blank
    // client code. The fields are turned into strings before the recordset is closed.
    if (!rs->eof())
        period = ContractPeriodCaptions{vbFormat(rs->value(u"DateStart"_s), u"dd MMMM yyyy"_s),
                                        vbFormat(rs->value(u"DateEnd"_s), u"dd MMMM yyyy"_s),
                                        NzTyped(rs->value(u"ClientCode"_s), u"STRING"_s).toString()};
    rs->close();
    return period;
}

SubhireTabs MakeSubhireTabs(QWidget& window, const QString& maintenanceTitle)
{
    // The frames start without a parent; addTab below hands them over to the tab widget. They have
    // no layout yet, so the caller gives each one its own.
    const auto frame = [](const char* name) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    SubhireTabs t{new QTabWidget(&window), frame("frameTabFinancial"), frame("frameTabAddCosts"),
                  frame("frameTabMaintenance"), frame("frameTabQuickView")};
    t.tabs->setObjectName(u"ssTab1"_s);
    t.tabs->addTab(t.financial, u"Financial"_s);
    t.tabs->addTab(t.addCosts, u"Additional Costs"_s);
    t.tabs->addTab(t.maintenance, maintenanceTitle);
    t.tabs->addTab(t.quickView, u"Quick View"_s);
    return t;
}

// Fills two columns row by row, so the order of the list decides the placing: the item at index 3
// goes to row 1, column 1. A heading followed directly by its value shares a row with it.
QGroupBox* MakeTotalsFrame(QWidget& window, const char* name, std::initializer_list<QWidget*> headsAndValues)
{
    auto* frame = new QGroupBox(u"Nett Profit/Loss"_s, &window);
    frame->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(frame);
    int i = 0;
    for (QWidget* w : headsAndValues) {
        grid->addWidget(w, i / 2, i % 2);
        ++i;
    }
    return frame;
}

// The inner joins drop a cost whose damage, part or damage type is missing. The recordset is
// forward-only: it can be read through once, and closing it is left to the caller.
db::RecordsetPtr OpenSubhireMaintenance(std::int32_t subhireNumber)
{
    return OpenCompanyRecordset(
        u"SELECT MaintenanceCosts.DamageID, MaintenanceCosts.Date, Parts.Description, TypeDamage.Description, Amount, "
        u"Rate, Category FROM MaintenanceCosts "
        u"INNER JOIN ((Damages INNER JOIN Parts ON Damages.PartDamaged = Parts.PartCode) "
        u"INNER JOIN TypeDamage ON Damages.TypeOfDamage = TypeDamage.TypeCode) "
        u"ON MaintenanceCosts.DamageID = Damages.Number WHERE SubhireNum = "_s +
            SqlNumber(subhireNumber) + u" ORDER BY MaintenanceCosts.DamageID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

int FillTaxList(QComboBox& list, const std::function<bool(const Variant& taxCode)>& matches)
{
    // Keeps clearing and refilling from firing the list's change signals, so a caller that reacts
    // to the selection has to do so itself, using the returned position.
    const QSignalBlocker block(&list);
    list.clear();
    int selected = -1;
    // Types without a description are skipped and never offered to matches, so list positions can
    // differ from positions in TaxTypes(): with three types, the second undescribed, a match on
    // the third returns 1.
    for (const TaxType& entry : TaxTypes()) {
        if (entry.TaxDescription.isEmpty())
            continue;
        list.addItem(company_setup::TaxCodeEntry(entry.TaxCode, entry.TaxDescription, entry.TaxPercentage));
        if (selected == -1 && matches(Variant(entry.TaxCode)))
            selected = list.count() - 1;
    }
    // Needed even when nothing matched: a QComboBox selects its first entry when it is filled from
    // empty, and -1 removes that selection.
    list.setCurrentIndex(selected);
    return selected;
}

// Disabling a named frame also disables what it contains, so a kept control stays usable only if
// its named containers are kept too.
void EnableWindowControls(QWidget& window, bool enabled, std::initializer_list<const QWidget*> kept)
{
    const auto keptOne = [&kept](const QWidget* w) { return std::find(kept.begin(), kept.end(), w) != kept.end(); };
    // Starts at the parent, so the cost editor itself does not count as inside and still reaches
    // its own setEnabled below.
    const auto insideCostEditor = [&window](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
            if (qobject_cast<const ctlAddCosts*>(p))
                return true;
        return false;
    };
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Qt's own parts of a control (a tab widget's pages and bar) follow the control, and the
        // cost editor switches its own grid and buttons.
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"_s) || keptOne(child) || qobject_cast<QLabel*>(child) ||
            insideCostEditor(child))
            continue;
        // QWidget::setEnabled is not virtual; the call has to go through the ctlAddCosts pointer
        // to reach the editor's own version.
        if (auto* costs = qobject_cast<ctlAddCosts*>(child))
            costs->setEnabled(enabled);
        else
            child->setEnabled(enabled);
    }
}

QString CustomerNameOrNotFound(const QString& customerCode)
{
    const QString name = GetCustDesc(customerCode, true);
    if (!name.isEmpty())
        return name;
    return (Captions() ? Captions()->CustomerCaption() : u"Customer"_s) + u" not found"_s;
}

// Appends to the collection without clearing it first. The charge code comes from the line's rate
// when it has one, otherwise from the code kept on the line itself.
void CopyCustomerCosts(clsReservation& booking, collSubhireAddCosts& costs, bool withRemarks)
{
    for (const AddCostPtr& line : booking.AddCosts())
        costs.AddAddCost(line->AddCostType(), line->Rate() ? line->Rate()->Code() : line->RateCode(),
                         Variant(line->Qty()).toInt16(), Currency(), withRemarks ? line->Remarks() : QString());
}

// Every target must be set, since each one is dereferenced. The suffix is joined to the item word
// without a space, so it brings its own.
void SetSubhireCaptions(const SubhireCaptionTargets& t, const QString& ownItemSuffix)
{
    const auto& c = Captions();
    if (!c)
        return;
    t.window->setWindowTitle(c->SubhireCaption() + u" "_s + c->ItemCaption());
    t.subhireNumH->setText(c->SubhireCaption() + u" Number :"_s);
    t.ownItemH->setText(c->ItemCaption() + ownItemSuffix);
    t.customerH->setText(c->CustomerCaption() + u" :"_s);
    t.supplierH->setText(c->SupplierCaption());
    t.supplierSerial->setText(c->serialNumber());
    t.supplierResNum->setText(c->SupplierCaption() + u" Reservation Number"_s);
    t.copyFromCustomer->setText(u"Copy From "_s + c->CustomerCaption() + u" Side"_s);
    t.customerInvTotalH->setText(c->CustomerCaption() + u" Invoice Excl Total"_s);
    t.supplierInvTotalH->setText(c->SupplierCaption() + u" Invoice Excl Total"_s);
}

void SetUpMaintenanceList(ListView& list)
{
    // Header positions count from 1, so the count is the position of the last column; removing
    // from the end lets the list be set up again without doubled columns.
    while (list.ColumnHeaderCount() > 0)
        list.RemoveColumnHeader(list.ColumnHeaderCount());
    const QString maintenance = Captions() ? Captions()->MaintenanceCaption() : u"Maintenance"_s;
    list.AddColumnHeader(maintenance, 1200);
    list.AddColumnHeader(u"Date"_s, 1100);
    list.AddColumnHeader(u"Part"_s, 1425);
    list.AddColumnHeader(u"Type Of "_s + maintenance, 1800);
    // Category comes before Amount here, the reverse of their order in OpenSubhireMaintenance, and
    // Rate has no column; a fill by position has to allow for both.
    list.AddColumnHeader(Captions() ? Captions()->CategoryCaption() : u"Category"_s, 1000);
    list.AddColumnHeader(u"Amount"_s, 1000, ListView::ColumnRight);
}

} // namespace qb
