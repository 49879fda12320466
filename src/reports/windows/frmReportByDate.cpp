/*
 * Runs ten report types from one window whose layout, lists and preset period depend on the type
 * number. setReportType stores the number first, then calls Form_Load to refill the inputs, sets
 * the texts and ends with layoutForType, because the later steps read the stored type. Accept
 * turns the date pickers, or the month and year, into ReportStartDate and ReportEndDate, and
 * runReport uses these fields and the controls to choose and feed a page builder. The finished
 * page is written to a temporary report and opened; exceptions on the way end in a message box.
 */
#include "reports/windows/frmReportByDate.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/collCustomerCategories.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/ReportPeriod.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "reports/DayToDayStatistics.h"
#include "reports/GroupedRentalStatistics.h"
#include "reports/MovementSheet.h"
#include "reports/ReportPage.h"
#include "reports/SubhireReports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// The design layout, in twips.
constexpr int kDesignWidth = 7320;
constexpr int kDesignHeight = 3675;
constexpr int kFrameTop = 60;
constexpr int kOptionsWidth = 1800;
constexpr int kPeriodLeft = 2040;
constexpr int kPeriodWidth = 3720;
constexpr int kPeriodHeight = 1095;
// The rows are stacked with gaps of 60 twips: 60 + 1095 + 60 = 1215, then 1215 + 615 + 60 = 1890,
// then 1890 + 615 + 60 = 2565. The tops are not computed, so a change to one height has to be
// carried through to the tops below it.
constexpr int kSubhireTop = 1215;
constexpr int kCategoryTop = 1890;
constexpr int kChoiceHeight = 615;
constexpr int kDescriptionTop = 2565;
// 2040 + 3720 - 120 = 5640, so a row that starts at 120 ends at 5760, level with the right edge of
// the period frame.
constexpr int kFullWidth = kPeriodLeft + kPeriodWidth - 120;
constexpr int kButtonWidth = 1215;
// A usual caption and borders, until the window has a frame of its own.
constexpr int kFrameWidthAllowance = 120;
constexpr int kFrameHeightAllowance = 405;

// Takes twips relative to the widget's parent. layoutForType uses it too, to move controls that
// already exist.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}


// Falls back to a default-made caption set when Captions() gives null, so textsFor needs no check.
// The fallback is static because a reference to it is returned.
const clsCaptions& words()
{
    static const clsCaptions none;
    return Captions() ? *Captions() : none;
}

struct TypeTexts {
    QString caption;
    QString explanation;
};

// Gives the window title and description for a type, with the configured words for items,
// suppliers and customers put in. The caption is more than a title: runReport passes windowTitle()
// on as the report caption, so a change of wording here also reaches the pages of types 2 to 5, 7
// and 9.
TypeTexts textsFor(std::int32_t type)
{
    const clsCaptions& c = words();
    switch (type) {
    case 0:
        return {u"Subhires vs "_s + c.SupplierCaptionPlural(),
                u"This report displays reservations on subhire "_s + c.ItemCaptionPlural().toLower() +
                    u" that have not been subhired yet."_s};
    case 1:
        return {u"Rental Statistics Day-To-Day (Facility)"_s,
                u"This report displays rental statistics on a day-to-day basis (Hire and Additional cost)."_s};
    case 2:
        return {u"Rental Statistics - Item Tariff"_s,
                u"This report displays rental statistics for a specified period and groups results by category."_s};
    case 3:
        return {u"Rental Statistics - Agent"_s,
                u"This report displays rental statistics for a specified period and groups results by agent."_s};
    case 4:
        return {u"Rental Statistics - "_s + c.SupplierCaption(),
                u"This report displays rental statistics for a specified period and groups results by "_s +
                    c.SupplierCaption().toLower() + u"."_s};
    case 5:
        return {u"Rental Statistics - Rate"_s, u"This report displays rental statistics for the selected rates during "_s
                                               u"the specified period and groups results by rate."_s};
    case 6:
        return {u"Movement Sheet"_s, u"This report list movements of when "_s + c.ReservationCaption().toLower() +
                                         u" start or end for each "_s + c.ItemCaption() +
                                         u" during the specified period and sorts the results by category"_s};
    case 7:
        return {u"Rental Statistics - "_s + c.CustomerCaption() + u" Category"_s,
                u"This report displays rental statistics for a specified period and display results by "_s +
                    c.CustomerCaption().toLower() + u" category."_s};
    case 8:
        return {u"Rental Statistics Day-To-Day (Hire)"_s,
                u"This report displays rental statistics on a day-to-day basis (Hire only)."_s};
    case 9:
        return {u"Supplier Generated Invoices"_s,
                u"This report displays the Contracts with Subhires,  if they have been Invoiced yet and the total due."_s};
    default:
        return {};
    }
}

// Ties the wait pointer to a scope, so that it is also restored when a report throws. Copying is
// barred because a second destructor would take one override too many off Qt's stack.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Turns a null field into an empty string, so the list loaders can use the result without testing
// it.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

} // namespace

frmReportByDate::frmReportByDate(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportByDate"_s);
    setModal(true);

    place(make(frameOptions, u"frameOptions"_s, this, u"Options"_s), 120, kFrameTop, kOptionsWidth, kPeriodHeight);
    const QString options[] = {u"Specify Dates"_s, u"By Month"_s};
    // Both buttons share a parent, which makes them exclude each other. The index is what
    // radOption_Click receives: 0 for a date range, 1 for a month.
    for (int i = 0; i < 2; ++i) {
        auto& button = radOption[static_cast<std::size_t>(i)];
        place(make(button, u"radOption_"_s + QString::number(i), frameOptions, options[i]), 150, 330 + i * 360, 1560, 300);
        connect(button, &QRadioButton::clicked, this, [this, i] { radOption_Click(i); });
    }

    place(make(frameSpecDates, u"frameSpecDates"_s, this), kPeriodLeft, kFrameTop, kPeriodWidth, kPeriodHeight);
    place(namedLabel(lblFrom, u"lblFrom"_s, u"From"_s, frameSpecDates), 150, 345, 720, 285);
    place(make(DTPickerStart, u"DTPickerStart"_s, frameSpecDates), 900, 300, 2640, 345);
    place(namedLabel(lblTo, u"lblTo"_s, u"To"_s, frameSpecDates), 150, 750, 720, 285);
    place(make(DTPickerEnd, u"DTPickerEnd"_s, frameSpecDates), 900, 705, 2640, 345);
    for (QDateEdit* d : {DTPickerStart, DTPickerEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblFrom->setBuddy(DTPickerStart);
    lblTo->setBuddy(DTPickerEnd);

    // Covers the same rectangle as frameSpecDates, so the two must not be visible together;
    // radOption_Click switches between them.
    place(make(FrameByMonth, u"FrameByMonth"_s, this), kPeriodLeft, kFrameTop, kPeriodWidth, kPeriodHeight);
    place(namedLabel(lblMonth, u"lblMonth"_s, u"Month"_s, FrameByMonth), 150, 345, 720, 285);
    place(make(cboMonth, u"cboMonth"_s, FrameByMonth), 900, 300, 2640, 345);
    place(namedLabel(lblYear, u"lblYear"_s, u"Year"_s, FrameByMonth), 150, 750, 720, 285);
    place(make(txtYear, u"txtYear"_s, FrameByMonth), 900, 705, 1200, 345);
    lblMonth->setBuddy(cboMonth);
    lblYear->setBuddy(txtYear);
    const QString arrows[] = {u"\u25B2"_s, u"\u25BC"_s};
    for (int i = 0; i < 2; ++i) {
        auto& arrow = udYear[static_cast<std::size_t>(i)];
        place(make(arrow, u"udYear_"_s + QString::number(i), FrameByMonth), 2115, 705 + i * 172, 255, 172);
        arrow->setText(arrows[i]);
        arrow->setFocusPolicy(Qt::NoFocus);
        // Steps the year by one, up for index 0 and down for index 1: 2024 becomes 2025 or 2023.
        // Text that is not a whole number stays as typed and is left for the check on Accept.
        connect(arrow, &QToolButton::clicked, this, [this, i] {
            bool whole = false;
            const int year = txtYear->text().toInt(&whole);
            if (whole)
                txtYear->setText(QString::number(year + (i == 0 ? 1 : -1)));
        });
    }

    place(make(frameSubhireOption, u"frameSubhireOption"_s, this), 120, kSubhireTop, kFullWidth, kChoiceHeight);
    place(namedLabel(lblInclude, u"lblInclude"_s, u"Include"_s, frameSubhireOption), 150, 240, 840, 285);
    place(make(cboSubhireOption, u"cboSubhireOption"_s, frameSubhireOption), 1080, 195, kFullWidth - 1230, 345);
    lblInclude->setBuddy(cboSubhireOption);
    place(make(frameCustomerCategory, u"frameCustomerCategory"_s, this), 120, kCategoryTop, kFullWidth, kChoiceHeight);
    place(namedLabel(lblCategory, u"lblCategory"_s, u"Category"_s, frameCustomerCategory), 150, 240, 840, 285);
    place(make(cboCustomerCategory, u"cboCustomerCategory"_s, frameCustomerCategory), 1080, 195, kFullWidth - 1230, 345);
    lblCategory->setBuddy(cboCustomerCategory);

    // Shares its place with the description until layoutForType moves it below the list for type
    // 5, the one type that shows it.
    place(make(chkShowDetails, u"chkShowDetails"_s, this, u"Show Details"_s), 120, kDescriptionTop, 2400, 285);
    chkShowDetails->hide();
    chkShowDetails->setEnabled(false);
    place(namedLabel(lblReportDescription, u"lblReportDescription"_s, QString(), this), 120, kDescriptionTop, kFullWidth, 600);
    lblReportDescription->setWordWrap(true);
    lblReportDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    namedLabel(lblLvwHeader, u"lblLvwHeader"_s, QString(), this)->hide();
    make(lvItems, u"lvItems"_s, this)->hide();
    lvItems->setRootIsDecorated(false);

    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, kDesignWidth - kButtonWidth - 105, 150, kButtonWidth, 375);
    place(btnCancel, kDesignWidth - kButtonWidth - 105, 600, kButtonWidth, 375);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(DTPickerStart, &QDateEdit::dateChanged, this, [this] { DTPickerStart_Change(); });
    connect(DTPickerEnd, &QDateEdit::dateChanged, this, [this] { DTPickerEnd_Change(); });
    setTabOrder(radOption[0], radOption[1]);
    // Comes last because setOuterSize reads the geometry of the Cancel button.
    setOuterSize(kDesignWidth, kDesignHeight);
}

// Puts the period, sub-hire and category inputs back to their defaults, so each valid
// setReportType call drops the earlier choices there. m_reportType has to be set before this runs,
// since the entries of the sub-hire and category boxes depend on it.
void frmReportByDate::Form_Load()
{
    m_loaded = true;
    setWindowIcon(MainWindowIcon());
    const QDate today = clock::today();
    // The end first, so that neither picker rule moves the other.
    DTPickerEnd->setDate(today.addMonths(1));
    DTPickerStart->setDate(today);
    cboMonth->clear();
    cboMonth->addItems(ReportMonthNames());
    cboMonth->setCurrentIndex(ReportMonthIndex(today));
    txtYear->setText(QString::number(today.year()));
    // The position of an entry is its meaning, because SubhireOption() returns the index;
    // reordering the entries would change what the reports receive. The first label varies with
    // the business type while its index stays 0. Type 3 alone gets index 3, which runReport uses
    // to pick the agent booking page.
    cboSubhireOption->clear();
    cboSubhireOption->addItem(BusinessType() == business::VehicleHire ? u"Own Fleet Only"_s : u"No Subhires"_s);
    cboSubhireOption->addItem(u"Only Subhires"_s);
    cboSubhireOption->addItem(u"All Reservations"_s);
    if (m_reportType == 3)
        cboSubhireOption->addItem(u"All Reservations Individually"_s);
    cboSubhireOption->setCurrentIndex(0);
    LoadCustomerCategoryList();
    if (cboCustomerCategory->count() > 0)
        cboCustomerCategory->setCurrentIndex(0);
}

// Type 7 gets no "All Categories" entry, so its first entry is a real category. ChosenCategory
// therefore treats index 0 differently for that type.
void frmReportByDate::LoadCustomerCategoryList()
{
    cboCustomerCategory->clear();
    if (m_reportType != 7)
        cboCustomerCategory->addItem(u"All Categories"_s);
    collCustomerCategories categories;
    categories.GetCustomerCategoryList();
    // The code leads the entry, padded to two digits, so code 3 becomes "03 - " followed by the
    // description. ChosenCategory reads the number back from this text, so the digits have to stay
    // in front.
    for (const clsCustomerCategoryInfo& category : categories)
        cboCustomerCategory->addItem(vbFormat(Variant(category.Code), u"00"_s) + u" - "_s + category.Description);
}

void frmReportByDate::LoadAgentList()
{
    lvItems->ClearListItems();
    // Headers are numbered from 1 and the rest move up after a removal, so taking away the first
    // until none is left clears them. Without this the columns would pile up each time a list type
    // is set.
    while (lvItems->ColumnHeaderCount() > 0)
        lvItems->RemoveColumnHeader(1);
    lvItems->AddColumnHeader(u"Code"_s, 1000);
    lvItems->AddColumnHeader(u"Description"_s, 2500);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Agents"_s, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        ListItem* item = lvItems->AddListItem(text(rs, u"AgentCode"_s));
        item->setSubItems(1, text(rs, u"Description"_s).trimmed());
        // Agents start ticked, so IsCheckedInList is true for their codes until the user unticks
        // them. LoadRateList sets no ticks, which leaves the choice of rates to the user.
        item->setChecked(true);
    }
    rs->close();
}

void frmReportByDate::LoadRateList()
{
    lvItems->ClearListItems();
    while (lvItems->ColumnHeaderCount() > 0)
        lvItems->RemoveColumnHeader(1);
    lvItems->AddColumnHeader(u"Rate"_s, 1000);
    lvItems->AddColumnHeader(u"Description"_s, 2500);
    for (const QString& heading : {u"Excl"_s, u"Tax"_s, u"Incl"_s})
        lvItems->AddColumnHeader(heading, 875, ListView::ColumnRight);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Rates WHERE Item = False ORDER BY Code"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        ListItem* item = lvItems->AddListItem(text(rs, u"Code"_s));
        item->setSubItems(1, text(rs, u"Description"_s));
        const Currency price = NzTyped(rs->value(u"Rate"_s), NzType::Currency).toCurrency();
        // The stored rate is treated as the price including tax. Without AllowTax it also stands
        // as the exclusive price, which makes the tax column zero.
        Currency exclusive = price;
        if (NzTyped(rs->value(u"AllowTax"_s), NzType::Boolean).toBool()) {
            // A tax code the table does not hold leaves the price as it is rather than failing the list.
            const std::optional<double> rate =
                KnownTaxRate(static_cast<std::int16_t>(NzTyped(rs->value(u"TaxCode"_s), NzType::Integer).toInt32()));
            // Takes the tax out of an inclusive price: 115.00 at 15 percent gives 115 * 100 / (15
            // + 100) = 100.00.
            if (rate)
                exclusive = Currency::fromDouble(price.toDouble() * 100 / (*rate + 100));
        }
        item->setSubItems(2, ReportPage::money(exclusive));
        // The tax is the difference and not a second percentage calculation, so rounding cannot
        // make the exclusive and tax amounts miss the full price. For the 115.00 above it is
        // 15.00.
        item->setSubItems(3, ReportPage::money(price - exclusive));
        item->setSubItems(4, ReportPage::money(price));
    }
    rs->close();
}

void frmReportByDate::setReportType(std::int32_t type)
{
    if (type < 0 || type > 9)
        return;
    m_reportType = type;
    Form_Load();
    const TypeTexts texts = textsFor(type);
    setWindowTitle(texts.caption);
    lblReportDescription->setText(texts.explanation);
    layoutForType();
}

void frmReportByDate::layoutForType()
{
    const int type = m_reportType;
    // Types 1 and 8 work on a calendar month, so they lose the choice between dates and month, and
    // the window becomes narrower.
    const bool monthOnly = type == 1 || type == 8;
    const bool subhire = type == 1 || type == 2 || type == 3 || type == 5 || type == 7 || type == 8;
    const bool category = type == 3 || type == 7;
    const bool list = type == 3 || type == 5;

    // Back to the design layout first, so that each type's layout is the same however often it is set.
    frameOptions->setVisible(!monthOnly);
    frameSpecDates->setVisible(!monthOnly);
    FrameByMonth->setVisible(true);
    // With the options frame hidden, the month frame moves left into its place, from 2040 to 120.
    place(FrameByMonth, monthOnly ? 120 : kPeriodLeft, kFrameTop, kPeriodWidth, kPeriodHeight);
    frameSubhireOption->setVisible(subhire);
    frameCustomerCategory->setVisible(category);
    place(frameSubhireOption, 120, kSubhireTop, monthOnly ? kPeriodWidth : kFullWidth, kChoiceHeight);
    // The box inside has to follow the narrower frame: here it ends at 900 + 2640 = 3540, within
    // 3720, while the wide version ends at 1080 + 4410 = 5490 and would be cut off.
    if (monthOnly) {
        place(lblInclude, 150, 240, 720, 285);
        place(cboSubhireOption, 900, 195, 2640, 345);
    } else {
        place(lblInclude, 150, 240, 840, 285);
        place(cboSubhireOption, 1080, 195, kFullWidth - 1230, 345);
    }
    // The description takes the first free row below the visible choices: 1215 for types 0, 4, 6
    // and 9, 1890 for types 1, 2, 5 and 8, which show the sub-hire row, and 2565 for types 3 and
    // 7, which show the category row as well.
    const int descriptionTop = !subhire && !category ? kSubhireTop : !category ? kCategoryTop : kDescriptionTop;
    place(lblReportDescription, 120, descriptionTop, monthOnly ? kPeriodWidth : kFullWidth, 600);
    lblLvwHeader->setVisible(list);
    lvItems->setVisible(list);
    chkShowDetails->setVisible(type == 5);
    chkShowDetails->setEnabled(type == 5);
    lvItems->setCheckBoxes(list);

    int width = kDesignWidth;
    int height = kDesignHeight;
    // Hidden choice rows are taken out of the window height: without both rows it is 3675 - 1230 -
    // 60 = 2385 twips, without the category row 3675 - 615 - 60 = 3000. Type 7 shows both and
    // keeps the full 3675.
    if (type == 0 || type == 4 || type == 6)
        height = kDesignHeight - 2 * kChoiceHeight - 60;
    else if (monthOnly) {
        height = kDesignHeight - kChoiceHeight - 60;
        width = kDesignWidth - kOptionsWidth - 120;
    } else if (type == 2)
        height = kDesignHeight - kChoiceHeight - 60;
    else if (type == 9)
        height = 2610;
    // The two list types need a taller window and read their list from the database on each call,
    // so ticks set earlier are lost when the type is set again.
    if (type == 3) {
        lblLvwHeader->setText(u"Agents"_s);
        place(lblLvwHeader, 120, 3195, kFullWidth, 285);
        place(lvItems, 120, 3480, kFullWidth, 1920);
        height = 5970;
        LoadAgentList();
    } else if (type == 5) {
        lblLvwHeader->setText(u"Select "_s + words().RateCaptionPlural() + u" To Display"_s);
        place(lblLvwHeader, 120, 2520, kFullWidth, 285);
        place(lvItems, 120, 2805, kFullWidth, 1800);
        place(chkShowDetails, 120, 4665, 2400, 285);
        height = 5415;
        LoadRateList();
    }
    // Types 0, 6 and 9 open on a date range, the others on a month. Checking a radio button from
    // code does not emit clicked, so radOption_Click is called directly. For types 1 and 8 the
    // buttons are hidden, but the checked state still counts, because btnAccept_Click reads it to
    // find the period.
    if (monthOnly || (type != 0 && type != 6 && type != 9)) {
        radOption[1]->setChecked(true);
        radOption_Click(1);
    } else {
        // Neither is preset: "Specify Dates" comes first in the tab order and takes the focus,
        // which selects it.
        radOption[0]->setChecked(true);
        radOption_Click(0);
        radOption[0]->setFocus();
    }
    setOuterSize(width, height);
}

// Takes the size including the window border and removes the allowances, so 7320 by 3675 becomes a
// content area of 7200 by 3270 twips. The height is kept at or above the bottom of the Cancel
// button plus 120 twips, so a small value cannot cut the buttons off.
void frmReportByDate::setOuterSize(int widthTwips, int heightTwips)
{
    const int content = btnCancel->geometry().bottom() + px(120);
    setFixedSize(px(widthTwips - kFrameWidthAllowance), std::max(px(heightTwips - kFrameHeightAllowance), content));
}

// Keeps the buttons at the right edge when the width changes between types; their height in the
// window is left alone. At a content width of 7200 they start at 7200 - 1215 - 105 = 5880, which
// is 120 clear of the frames ending at 5760.
void frmReportByDate::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    for (QPushButton* b : {btnAccept, btnCancel})
        b->move(width() - b->width() - px(105), b->y());
}

// Index 0 shows the date frame and index 1 the month frame. For types 1 and 8 the date frame stays
// hidden whatever the index, since those reports take a month only.
void frmReportByDate::radOption_Click(int index)
{
    frameSpecDates->setVisible(index == 0 && m_reportType != 1 && m_reportType != 8);
    FrameByMonth->setVisible(index == 1);
}

// Pulls a start date that lies after the end back to the end: with an end of 10 March, 15 March
// becomes 10 March. setDate raises dateChanged again, but the dates are then equal and the second
// call stops at the test. For self storage the rule is off, so here the start may pass the end.
void frmReportByDate::DTPickerStart_Change()
{
    if (BusinessType() == business::SelfStorage)
        return;
    if (DTPickerStart->date() > DTPickerEnd->date())
        DTPickerStart->setDate(DTPickerEnd->date());
}

// The opposite rule: an end date before the start is moved up to the start. Unlike the start rule,
// it holds for every business type.
void frmReportByDate::DTPickerEnd_Change()
{
    if (DTPickerEnd->date() < DTPickerStart->date())
        DTPickerEnd->setDate(DTPickerStart->date());
}

// Reads the number at the front of the entry and stops at the first character that is no digit, so
// "03 - " and a description gives 3. Index 0 or no selection gives no value, except for type 7,
// where index 0 is a category like the others. An empty list under type 7 gives 0, as that is what
// toInt makes of an empty text.
std::optional<std::int32_t> frmReportByDate::ChosenCategory() const
{
    const QString chosen = cboCustomerCategory->currentText();
    if (m_reportType != 7 && cboCustomerCategory->currentIndex() <= 0)
        return std::nullopt;
    qsizetype digits = 0;
    while (digits < chosen.size() && chosen[digits].isDigit())
        ++digits;
    return chosen.left(digits).toInt();
}

int frmReportByDate::SubhireOption() const { return cboSubhireOption->currentIndex(); }

void frmReportByDate::btnAccept_Click()
{
    // A year that is no whole number is refused before anything runs.
    int year = 0;
    if (!radOption[0]->isChecked() && radOption[1]->isChecked()) {
        const std::optional<int> chosen = ReportYear(txtYear->text());
        if (!chosen) {
            ui::prompts().msgBox(u"Please enter a valid year."_s, ui::vbExclamation);
            txtYear->setFocus();
            return;
        }
        year = *chosen;
    }
    try {
        // Declared inside the try block, so that it is destroyed and the pointer is normal again
        // before a handler shows its message.
        WaitCursor wait;
        if (radOption[0]->isChecked()) {
            ReportStartDate = DateTime::fromDate(DTPickerStart->date());
            ReportEndDate = DateTime::fromDate(DTPickerEnd->date());
        } else if (radOption[1]->isChecked()) {
            // The month box counts from 0 and OfMonth from 1, hence the added one: index 1 asks
            // for month 2.
            const ReportPeriod period = ReportPeriod::OfMonth(cboMonth->currentIndex() + 1, year);
            ReportStartDate = period.from;
            ReportEndDate = period.to;
        }
        runReport();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
    } catch (const std::exception& e) {
        ui::prompts().msgBox(QString::fromLocal8Bit(e.what()), ui::vbCritical);
    }
}

// Expects btnAccept_Click to have set the period fields just before. A type outside 0 to 9, such
// as the initial -1, falls through to the default and does nothing.
void frmReportByDate::runReport()
{
    switch (m_reportType) {
    case 0:
        if (const auto page = SubhiresVsSuppliersPage(ReportStartDate, ReportEndDate))
            OpenDocument(WriteTempReport(*page));
        else
            ui::prompts().msgBox(u"No results returned."_s, ui::vbInformation);
        break;
    case 9:
        if (const auto page = SupplierGeneratedInvoicesPage(ReportStartDate, ReportEndDate, windowTitle(), clock::now())) {
            // The page is written before the window is hidden, so a failure while writing leaves
            // the window open behind the error message.
            const QString path = WriteTempReport(*page);
            hide();
            OpenDocument(path);
        } else {
            ui::prompts().msgBox(u"No Subhires were found for the time period specified!"_s, ui::vbInformation);
        }
        break;
    case 6:
        OpenDocument(WriteTempReport(MovementSheetPage(ReportStartDate, ReportEndDate, clock::now())));
        break;
    case 1:
    case 8: {
        // The day-to-day reports take the month and year as text from the controls, not from the
        // period fields. Types 1 and 8 share one builder and differ in the facility flag alone.
        DayToDayOptions o;
        o.facility = m_reportType == 1;
        o.monthText = cboMonth->currentText();
        o.yearText = txtYear->text();
        o.subhireOption = SubhireOption();
        o.printed = clock::now();
        OpenDocument(WriteTempReport(DayToDayStatisticsPage(GatherDayStatistics(o), o)));
        break;
    }
    case 2:
    case 3:
    case 4:
    case 5:
    case 7: {
        GroupedStatisticsOptions o;
        o.reportType = m_reportType;
        o.start = ReportStartDate;
        o.end = ReportEndDate;
        // Type 4 does not show the sub-hire box, so it passes the index 0 that Form_Load has set.
        o.subhireOption = SubhireOption();
        if (m_reportType == 3 || m_reportType == 7)
            o.category = ChosenCategory();
        // Hands over a question instead of the list control, so the statistics code can ask
        // whether a code is ticked without knowing the window. The function holds this, so it must
        // not be called after the window is gone.
        o.isChecked = [this](const QString& code) { return IsCheckedInList(code); };
        // Type 5 also passes its ticked rates as pairs of code and description, in list order.
        // ListItems counts from 1, hence i + 1.
        if (m_reportType == 5)
            for (int i = 0; i < lvItems->ListItemCount(); ++i)
                if (lvItems->ListItems(i + 1)->Checked())
                    o.tickedCharges.emplace_back(lvItems->ListItems(i + 1)->Text(), lvItems->ListItems(i + 1)->SubItems(1));
        o.showDetails = chkShowDetails->isChecked();
        const StatisticsRows rows = BuildGroupedStatistics(o);
        StatisticsPageOptions page;
        page.reportType = m_reportType;
        page.caption = windowTitle();
        page.start = ReportStartDate;
        page.end = ReportEndDate;
        page.categoryText = cboCustomerCategory->currentText();
        page.showDetails = o.showDetails;
        page.printed = clock::now();
        OpenDocument(WriteTempReport(m_reportType == 3 && o.subhireOption == 3 ? WriteAgentBookingPage(rows, page)
                                                                               : WriteStatisticsPage(rows, page)));
        break;
    }
    default:
        break;
    }
}

// Compares the whole text with case, so a code with other spacing or capitals does not match. When
// a code occurs twice, one ticked entry is enough; an empty list gives false.
bool frmReportByDate::IsCheckedInList(const QString& code) const
{
    for (int i = 1; i <= lvItems->ListItemCount(); ++i) {
        const ListItem* item = lvItems->ListItems(i);
        if (item->Text() == code && item->Checked())
            return true;
    }
    return false;
}

// Hides the window without a dialog result. The inputs stay as they are until setReportType
// refills them.
void frmReportByDate::btnCancel_Click() { hide(); }

} // namespace qb
