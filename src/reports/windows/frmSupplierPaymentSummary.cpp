/*
 * Lets the user pick a month, a year and a range of item or supplier codes, then builds a payment
 * summary over the codes in that range and previews it. The caller sets SupplierType first,
 * because Form_Load turns it into labels and a title and btnAccept_Click passes it on to the
 * report. The search box decides which of two overlapping frames is visible, and that visibility
 * in turn decides which range btnAccept_Click reads. Both range methods load the full list and
 * filter it here with inRange.
 */
#include "reports/windows/frmSupplierPaymentSummary.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/ReportPeriod.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/DefaultBrowsers.h"
#include "platform/db/Recordset.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/crPaymentSummary.h"
#include "statements/collSuppliers.h"
#include "core/windows/frmSuppliersKestra.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// Reads one caption through a member pointer and gives empty text when there is no captions
// object, so that callers need no null check.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

// Both ends are included, and codes are compared as text, not as numbers. From "A1" to "A3" keeps
// "A10", since its second character is below "3", but drops "a1", since lower case letters have
// higher codes. A From above its To keeps nothing.
bool inRange(const QString& code, const QString& from, const QString& to)
{
    // Character codes decide, so that upper and lower case differ.
    return QString::compare(code, from, Qt::CaseSensitive) >= 0 && QString::compare(code, to, Qt::CaseSensitive) <= 0;
}

// Builds the boxes of one range: labels, boxes, pick buttons and the framed description labels.
void makeRange(QGroupBox* frame, const QString& prefix, int maxLength, std::array<QLabel*, 2>& labels,
               std::array<TextBox*, 2>& boxes, std::array<QPushButton*, 2>& buttons, std::array<QLabel*, 2>& descriptions,
               QFrame** shapes, int firstShape)
{
    // Index 0 is the From row and index 1 the To row; the click handlers and range methods rely on
    // that.
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const QString index = u"_"_s + QString::number(i);
        // The rows start at 300 and 840, so the second ends at 840 + 345 = 1185, inside the 1320
        // of the frame.
        const int top = 300 + i * 540;
        place(namedLabel(labels[n], u"lbl"_s + prefix + index, QString(), frame), 150, top + 45, 2160, 285);
        place(make(boxes[n], u"txt"_s + prefix + index, frame), 2340, top, 1080, 345);
        boxes[n]->setMaxLength(maxLength);
        labels[n]->setBuddy(boxes[n]);
        buttons[n] = controls::plainButton(frame, u"btn"_s + prefix + index, QString());
        place(buttons[n], 3480, top, 375, 345);
        buttons[n]->setIcon(Picture(u"Search"_s));
        // A reference into the caller's array, so that make fills the member itself. Items use
        // firstShape 0 (Shape1 and Shape2) and landlords 2 (Shape3 and Shape4); an overlap would
        // overwrite pointers.
        QFrame*& shape = shapes[firstShape + i];
        place(make(shape, u"Shape"_s + QString::number(firstShape + i + 1), frame), 3960, top, 2280, 345);
        shape->setFrameShape(QFrame::Box);
        // Made after the box, so that it lies above it: siblings created later are stacked on top
        // in Qt.
        place(namedLabel(descriptions[n], u"lbl"_s + prefix + u"Desc"_s + index, QString(), frame), 4020, top + 30, 2160, 285);
    }
}

} // namespace

frmSupplierPaymentSummary::frmSupplierPaymentSummary(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSupplierPaymentSummary"_s);
    setWindowTitle(u"Payment Summary"_s);
    setModal(true);
    place(make(fraMonth, u"fraMonth"_s, this), 120, 120, 6420, 1560);
    place(namedLabel(lblMonth, u"lblMonth"_s, u"Month :"_s, fraMonth), 150, 345, 1200, 285);
    place(make(cboMonth, u"cboMonth"_s, fraMonth), 1440, 300, 2400, 345);
    place(namedLabel(lblYear, u"lblYear"_s, u"Year :"_s, fraMonth), 150, 750, 1200, 285);
    place(make(cboYear, u"cboYear"_s, fraMonth), 1440, 705, 1200, 345);
    place(namedLabel(lblSearch, u"lblSearch"_s, u"Search By :"_s, fraMonth), 150, 1155, 1200, 285);
    place(make(cboSearch, u"cboSearch"_s, fraMonth), 1440, 1110, 2400, 345);
    lblMonth->setBuddy(cboMonth);
    lblYear->setBuddy(cboYear);
    lblSearch->setBuddy(cboSearch);
    place(make(fraItem, u"fraItem"_s, this), 120, 1800, 6420, 1320);
    // Takes the same place as fraItem, so only one of the two may be visible at a time;
    // cboSearch_Click keeps it so.
    place(make(fraLandlord, u"fraLandlord"_s, this), 120, 1800, 6420, 1320);
    makeRange(fraItem, u"Item"_s, 8, lblItem, txtItem, btnItem, lblItemDesc, Shape.data(), 0);
    makeRange(fraLandlord, u"Landlord"_s, 6, lblLandlord, txtLandlord, btnLandlord, lblLandlordDesc, Shape.data(), 2);
    // These texts stay on screen only when ApplySupplierType finds a SupplierType outside 0 to 2.
    for (QLabel* l : lblLandlord)
        l->setText(u"Select Landlord :"_s);
    for (QLabel* l : lblItem)
        l->setText(u"Select Item :"_s);
    fraLandlord->hide();
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnClose = controls::plainButton(this, u"btnClose"_s, u"Close"_s);
    place(btnAccept, 4005, 3300, 1215, 375);
    place(btnClose, 5325, 3300, 1215, 375);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, which
    // is why LoadSearchKinds calls cboSearch_Click itself.
    connect(cboSearch, &QComboBox::activated, this, [this] { cboSearch_Click(); });
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        connect(btnItem[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { btnItem_Click(i); });
        connect(btnLandlord[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { btnLandlord_Click(i); });
    }
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    setFixedSize(px(6660), px(3840));
}

// Defined here, where crPaymentSummary is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete the report.
frmSupplierPaymentSummary::~frmSupplierPaymentSummary() = default;

// SupplierType has to be set before this call, as ApplySupplierType reads it once and later
// changes would not reach the labels or the title.
void frmSupplierPaymentSummary::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    LoadMonths();
    LoadYears();
    LoadSearchKinds();
    ApplySupplierType();
}

void frmSupplierPaymentSummary::LoadMonths()
{
    cboMonth->clear();
    cboMonth->addItems(ReportMonthNames());
    // The list must run from January in calendar order, because btnAccept_Click makes the month
    // number from the position in it.
    cboMonth->setCurrentIndex(ReportMonthIndex(clock::today()));
}

void frmSupplierPaymentSummary::LoadYears()
{
    cboYear->clear();
    cboYear->addItems(ReportYears(clock::today().year()));
    // The index only selects the starting entry; btnAccept_Click reads the year from the entry's
    // text, so the entries must be plain numbers.
    cboYear->setCurrentIndex(ReportCurrentYearIndex);
}

void frmSupplierPaymentSummary::LoadSearchKinds()
{
    cboSearch->clear();
    // The order counts: cboSearch_Click takes position 0 as items and anything else as suppliers,
    // whatever the captions say.
    cboSearch->addItem(word(&clsCaptions::ItemCaption));
    cboSearch->addItem(word(&clsCaptions::SupplierCaption));
    cboSearch->setCurrentIndex(0);
    cboSearch_Click();
}

void frmSupplierPaymentSummary::ApplySupplierType()
{
    const QString item = word(&clsCaptions::ItemCaption);
    lblItem[0]->setText(u"From "_s + item + u" :"_s);
    lblItem[1]->setText(u"To "_s + item + u" :"_s);
    struct Kind {
        const char* from;
        const char* to;
        const char* caption;
    };
    static const Kind kinds[] = {
        {"From Landlord :", "To Landlord :", "Landlord Payment Summary"},
        {"From Service Provider :", "To Service Provider :", "Municipality Payment Summary"},
        {"From Service Provider :", "To Service Provider :", "Maintenance Payment Summary"},
    };
    // Keeps the table index in range. With 1, for example, the labels read "Service Provider" and
    // the title becomes "Municipality Payment Summary"; with 3 the constructor's texts remain.
    if (SupplierType < 0 || SupplierType > 2)
        return;
    const Kind& k = kinds[SupplierType];
    lblLandlord[0]->setText(QString::fromLatin1(k.from));
    lblLandlord[1]->setText(QString::fromLatin1(k.to));
    setWindowTitle(QString::fromLatin1(k.caption));
}

void frmSupplierPaymentSummary::cboSearch_Click()
{
    const bool items = cboSearch->currentIndex() == 0;
    fraItem->setEnabled(items);
    fraItem->setVisible(items);
    fraLandlord->setEnabled(!items);
    fraLandlord->setVisible(!items);
}

void frmSupplierPaymentSummary::btnItem_Click(int index)
{
    const auto n = static_cast<std::size_t>(index);
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"ListItems"_s;
    pick.ShowModal();
    // An empty code means that nothing was picked, and the box and its description keep what they
    // had.
    if (!pick.Code.isEmpty()) {
        txtItem[n]->setText(pick.Code);
        controls::setCaption(lblItemDesc[n], EscapeAmpersand(pick.Description));
    }
}

void frmSupplierPaymentSummary::btnLandlord_Click(int index)
{
    const auto n = static_cast<std::size_t>(index);
    frmSuppliersKestra& list = GetSupplierForm();
    // The list form is reached by reference and lives on after this call, so Search is set just
    // for this pick and put back afterwards. Number and Description are cleared first, or a pick
    // left from an earlier call would pass for a new one.
    list.Search = true;
    list.Number.clear();
    list.Description.clear();
    ShowSupplierList(list);
    list.Search = false;
    if (!list.Number.isEmpty()) {
        txtLandlord[n]->setText(list.Number);
        controls::setCaption(lblLandlordDesc[n], EscapeAmpersand(list.Description));
    }
}

bool frmSupplierPaymentSummary::ReportByItemRange(crPaymentSummary& report)
{
    const QString from = txtItem[0]->text().trimmed();
    const QString to = txtItem[1]->text().trimmed();
    QStringList kept;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Code FROM Item ORDER BY Code"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant v = rs->value(u"Code"_s);
        // A null code becomes empty text, which sorts before any non-empty From and so falls out
        // of the range.
        const QString code = v.isNull() ? QString() : v.toString();
        if (inRange(code, from, to))
            kept << code;
    }
    rs->close();
    if (kept.isEmpty()) {
        ui::prompts().msgBox(u"No results found."_s, ui::vbInformation, u"No Results"_s);
        // Built over nothing, so that the empty report still shows its kind and period.
        report.GetItems({});
        return false;
    }
    report.GetItems(kept);
    return true;
}

bool frmSupplierPaymentSummary::ReportBySupplierRange(crPaymentSummary& report)
{
    const QString from = txtLandlord[0]->text().trimmed();
    const QString to = txtLandlord[1]->text().trimmed();
    collSuppliers all;
    all.LoadAllSuppliers();
    collSuppliers kept;
    // Positions in the collection start at 1, and an entry that comes back null is skipped.
    for (std::int32_t i = 1; i <= all.Count(); ++i)
        if (const auto s = all.Item(Variant(i)); s && inRange(s->Id(), from, to))
            kept.Add(s);
    if (kept.Count() == 0) {
        ui::prompts().msgBox(u"No results found."_s, ui::vbInformation, u"No Results"_s);
        // The empty report is built through GetItems here too, for the same reason as in
        // ReportByItemRange.
        report.GetItems({});
        return false;
    }
    report.GetSuppliers(kept);
    return true;
}

void frmSupplierPaymentSummary::btnAccept_Click()
{
    m_report = std::make_unique<crPaymentSummary>();
    // List positions start at 0 and months at 1, so position 1 gives month 2.
    const auto month = static_cast<std::int16_t>(cboMonth->currentIndex() + 1);
    const int year = cboYear->currentText().toInt();
    // Tells the catch block whether the wait cursor is up. Qt stacks override cursors, so
    // restoring without having set one could remove a cursor set by somebody else.
    bool waiting = false;
    try {
        m_report->dateFrom = MonthStartDate(month, static_cast<std::int16_t>(year));
        m_report->dateTo = MonthEndDate(month, year);
        m_report->SupplierType = SupplierType;
        // Asks whether the frame would show if this window did, so the answer follows the search
        // choice and not the state of the window.
        if (fraItem->isVisibleTo(this)) {
            const QString item = word(&clsCaptions::ItemCaption);
            // Both checks run before the wait cursor is set, so these returns have none to undo.
            // The second box is checked only when the first is filled.
            if (RequiredFieldEmpty(*txtItem[0], u"From "_s + item) || RequiredFieldEmpty(*txtItem[1], u"To "_s + item))
                return;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            waiting = true;
            // The result is not needed: an empty range has already been told, and the empty report
            // is still previewed.
            ReportByItemRange(*m_report);
        } else {
            const QString supplier = word(&clsCaptions::SupplierCaption);
            if (RequiredFieldEmpty(*txtLandlord[0], u"From "_s + supplier) ||
                RequiredFieldEmpty(*txtLandlord[1], u"To "_s + supplier))
                return;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            waiting = true;
            ReportBySupplierRange(*m_report);
        }
        QApplication::restoreOverrideCursor();
        waiting = false;
    } catch (const Error& e) {
        // A failed build is told and the window stays, for another try.
        if (waiting)
            QApplication::restoreOverrideCursor();
        m_report.reset();
        ui::prompts().msgBox(u"btnAccept_Click: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical);
        return;
    }
    // The viewer gets a bare pointer while m_report keeps ownership, so the report may be released
    // only after this call returns.
    report::showPreview({m_report.get(), u"Landlord Monthly Payment Summary"_s, false});
    m_report.reset();
    accept();
}

void frmSupplierPaymentSummary::btnClose_Click() { reject(); }

} // namespace qb
