/*
 * One dialog that serves many reports, told apart by a type number. setListType stores the number,
 * takes the title and the panels from layoutFor, fills the choices and lets arrange() stack the
 * panels; type 8 is written at once instead. Accept checks the input, and runList calls the writer
 * for the type, which gets the state of the controls from Options(). The constructor already runs
 * Form_Load, so a caller sets the type next and then shows the window. A new report needs a case
 * in both layoutFor and runList.
 */
#include "reports/windows/frmAvailable.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/Twips.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/StatusTable.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"
#include "reports/ActivityReports.h"
#include "reports/AvailabilityList.h"
#include "reports/FacilityStatusReport.h"
#include "reports/HireItemActivityReport.h"
#include "reports/OverdueReport.h"
#include "reports/clsReportDailyStatus.h"
#include "reports/ListWindowLookups.h"
#include "reports/AblutionHireReport.h"
#include "reports/ContractDetailsReport.h"
#include "reports/HygieneReports.h"
#include "reports/InspectionsReport.h"
#include "reports/RentalAgreementList.h"
#include "reports/SettlementDiscountReport.h"
#include "core/modGeneral/Printing.h"
#include "reports/RecoveryContractsReport.h"
#include "reports/SubhireActivityReport.h"
#include "reports/SubhireProfitLossReport.h"
#include "reports/SupplierPaymentsReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// The design layout, in twips.
constexpr int kWidth = 5520;
constexpr int kLeft = 120;
// With 120 on the left, the panels end at 5280 of an inner width of 5400 (5520 less the frame
// allowance), which leaves 120 on the right as well.
constexpr int kFrameWidth = 5160;
constexpr int kGap = 60;
constexpr int kDatesHeight = 735;
constexpr int kTimesHeight = 375;
constexpr int kCategoriesHeight = 2100;
constexpr int kLegendHeight = 1335;
constexpr int kItemRowHeight = 375;
constexpr int kChoiceHeight = 615;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
// A usual caption and borders, until the window has a frame of its own.
constexpr int kFrameWidthAllowance = 120;
// The heights in TypeLayout include the caption and borders. SetWindowHeight takes this allowance
// off, so 4765 becomes an inner height of 4360.
constexpr int kFrameHeightAllowance = 405;

// Left and top are twips from the widget's parent, so the controls inside a panel move with it
// when arrange() places the panel.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// Gives default captions while Captions() holds none. The fallback is static, so the returned
// reference stays valid after the call.
const clsCaptions& words()
{
    static const clsCaptions none;
    return Captions() ? *Captions() : none;
}

// The palette colour shows only when the widget fills its own background, so both have to be set.
void fill(QFrame* shape, std::int32_t vbColour)
{
    shape->setAutoFillBackground(true);
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, vbColourToQColor(vbColour));
    shape->setPalette(p);
}

// Holds the wait cursor for the length of a scope, exceptions included. It cannot be copied, since
// each copy would restore once more and take off a cursor it never set.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// An Error is shown with its number and description; another exception has only the text of
// what().
void showError(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        ui::prompts().msgBox(u"Error "_s + QString::number(error->number()) + u"  -  "_s + error->description(),
                             ui::vbCritical);
    else
        ui::prompts().msgBox(QString::fromLocal8Bit(e.what()), ui::vbCritical);
}

// Says which panels a type shows. The height is the least outer height in twips, and 0 marks a
// type for which setListType does not arrange a window.
struct TypeLayout {
    QString title;
    int height = 0;
    bool dates = false, oneDate = false, times = false, categories = false, legend = false, itemRow = false;
    bool sort = false, display = false, branch = false;
};

TypeLayout layoutFor(std::int32_t type)
{
    const clsCaptions& c = words();
    TypeLayout l;
    // This flag does two things: it shows the branch panel, and it makes btnAccept_Click insist on
    // a choice. A type added here gets both.
    l.branch = type == 0 || type == 1 || type == 5 || type == 6 || type == 7 || type == 11 || type == 21;
    switch (type) {
    case 0: l.title = u"List of Availability"_s; l.height = 4300; l.dates = l.times = l.categories = true; break;
    case 1: l.title = u"Daily Activity Report"_s; l.height = 4765; l.dates = l.legend = true; break;
    case 2: l.title = c.ItemCaption() + u" Activity Report"_s; l.height = 2900; l.dates = l.itemRow = true; break;
    case 3: l.title = u"Subhire Activity Report"_s; l.height = 1660; l.dates = true; break;
    case 5: l.title = u"Rental Agreement List"_s; l.height = 2360; l.dates = true; break;
    case 6: l.title = u"Current Activity Report"_s; l.height = 2360; l.dates = true; break;
    case 7: l.title = u"Facility Status"_s; l.height = 2360; l.sort = true; break;
    // Only a title: the height stays 0 because this report is written without a window.
    case 8: l.title = u"Overdue Report"_s; break;
    case 9: l.title = u"Inspections Report"_s; l.height = 1660; l.dates = true; break;
    case 10:
        l.title = c.SupplierCaption() + u" Payments"_s;
        l.height = 2760;
        l.dates = l.sort = l.display = true;
        break;
    case 11: l.title = u"Daily Status Report"_s; l.height = 5000; l.oneDate = l.legend = true; break;
    case 12: l.title = u"Subhire Profit/Loss Report"_s; l.height = 1660; l.dates = true; break;
    case 15: l.title = u"Contract Details"_s; l.height = 4900; l.dates = l.legend = l.sort = true; break;
    case 16: l.title = u"Ablution Hire"_s; l.height = 4900; l.dates = l.legend = true; break;
    case 17: l.title = u"Hygiene Re-Schedule Audit Log"_s; l.height = 1660; l.dates = true; break;
    case 18: l.title = u"Hygiene Doc Number Report"_s; l.height = 1660; l.dates = true; break;
    case 19: l.title = u"Settlement Discount Reporting"_s; l.height = 2780; l.dates = l.itemRow = true; break;
    case 20: l.title = u"Recovery Contracts Reporting"_s; l.height = 2780; l.dates = l.itemRow = l.sort = true; break;
    case 21: l.title = u"Supplier Daily Status Report"_s; l.height = 5000; l.oneDate = l.legend = true; break;
    // An unlisted number, 4 for example, keeps an empty title and a height of 0.
    default: break;
    }
    return l;
}

// A date column of the pick list, as the list shows it; nothing when it holds no date.
QDate cellDate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    // Text that cannot be read as a date raises an Error, which here just means that there is no
    // date. The caller tests the result with isValid().
    try {
        return Variant(text.trimmed()).toDate().date();
    } catch (const Error&) {
        return {};
    }
}

} // namespace

// Builds the controls of all types at once; arrange() later shows those that the type uses. The
// controls and their connections must exist before Form_Load runs at the end.
frmAvailable::frmAvailable(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAvailable"_s);
    setModal(true);

    make(frameSelectDates, u"frameSelectDates"_s, this);
    namedLabel(lblStartDate, u"lblStartDate"_s, u"From"_s, frameSelectDates);
    make(dpDateStart, u"dpDateStart"_s, frameSelectDates);
    namedLabel(lblEndDate, u"lblEndDate"_s, u"To"_s, frameSelectDates);
    make(dpDateEnd, u"dpDateEnd"_s, frameSelectDates);
    for (QDateEdit* d : {dpDateStart, dpDateEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblStartDate->setBuddy(dpDateStart);
    lblEndDate->setBuddy(dpDateEnd);
    // dateChanged is raised by setDate as well as by the user, so code that sets both ends
    // deliberately has to block these signals.
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });
    make(dpTimeStart, u"dpTimeStart"_s, this);
    make(dpTimeEnd, u"dpTimeEnd"_s, this);
    for (QTimeEdit* t : {dpTimeStart, dpTimeEnd})
        t->setDisplayFormat(regional().timeFormat);

    make(frameCategories, u"frameCategories"_s, this, u"Categories"_s);
    make(radAll, u"radAll"_s, frameCategories, u"All Item Categories"_s);
    make(radSelected, u"radSelected"_s, frameCategories, u"Selected "_s);
    make(lvItemCategories, u"lvItemCategories"_s, frameCategories);
    lvItemCategories->setCheckBoxes(true);
    connect(radAll, &QRadioButton::clicked, this, [this] { radAll_Click(); });
    connect(radSelected, &QRadioButton::clicked, this, [this] { radSelected_Click(); });

    make(frameBranch, u"frameBranch"_s, this);
    namedLabel(lblBranch, u"lblBranch"_s, u"Branch"_s, frameBranch);
    make(cboBranch, u"cboBranch"_s, frameBranch);
    make(shapeBranch, u"shapeBranch"_s, frameBranch);
    shapeBranch->setFrameShape(QFrame::Box);
    lblBranch->setBuddy(cboBranch);
    // Also raised when code changes the row. Form_Load relies on this: selecting the user's branch
    // there sets m_branchId through the handler.
    connect(cboBranch, &QComboBox::currentIndexChanged, this, [this] { cboBranch_Click(); });

    make(frameLegend, u"frameLegend"_s, this);
    for (std::size_t k = 0; k < 6; ++k) {
        const QString n = QString::number(k);
        make(chkLegend[k], u"chkLegend_"_s + n, frameLegend);
        make(shapeLegend[k], u"shapeLegend_"_s + n, frameLegend);
        shapeLegend[k]->setFrameShape(QFrame::Box);
        namedLabel(lblLegend[k], u"lblLegend_"_s + n, QString(), frameLegend);
        // Lays the six statuses out in two columns of three. Number 4 falls in column 1, row 1, so
        // its box stands at 2650, 630.
        const int column = static_cast<int>(k) / 3;
        const int row = static_cast<int>(k) % 3;
        place(chkLegend[k], 150 + column * 2500, 300 + row * 330, 2400, 285);
        place(shapeLegend[k], 450 + column * 2500, 345 + row * 330, 195, 195);
        place(lblLegend[k], 720 + column * 2500, 300 + row * 330, 1700, 285);
        lblLegend[k]->setBuddy(chkLegend[k]);
    }

    make(frameSortBy, u"frameSortBy"_s, this);
    namedLabel(lblSortByH, u"lblSortByH"_s, u"Sort By"_s, frameSortBy);
    make(cboSortBy, u"cboSortBy"_s, frameSortBy);
    lblSortByH->setBuddy(cboSortBy);
    make(frameDisplay, u"frameDisplay"_s, this);
    namedLabel(lblDisplayH, u"lblDisplayH"_s, u"Display"_s, frameDisplay);
    make(cboDisplay, u"cboDisplay"_s, frameDisplay);
    lblDisplayH->setBuddy(cboDisplay);
    // Both panels have the same inside: a label on the left and a box beside it.
    for (QWidget* f : {static_cast<QWidget*>(frameSortBy), static_cast<QWidget*>(frameDisplay)}) {
        auto* label = f == frameSortBy ? lblSortByH : lblDisplayH;
        auto* box = f == frameSortBy ? cboSortBy : cboDisplay;
        place(label, 150, 255, 900, 285);
        place(box, 1080, 210, 3900, 345);
    }
    place(lblBranch, 150, 255, 900, 285);
    place(cboBranch, 1080, 210, 3480, 345);
    place(shapeBranch, 4680, 255, 255, 255);

    namedLabel(lblItemCodeH, u"lblItemCodeH"_s, QString(), this);
    make(txtItemCode, u"txtItemCode"_s, this);
    make(btnSearchItem, u"btnSearchItem"_s, this);
    // Push buttons in a dialog are auto-default, so Enter would press this one while it has the
    // focus. Turned off here and for Cancel, it leaves Enter to Accept.
    btnSearchItem->setAutoDefault(false);
    make(shapeItemDescBorder, u"shapeItemDescBorder"_s, this);
    shapeItemDescBorder->setFrameShape(QFrame::Box);
    namedLabel(lblItemDescription, u"lblItemDescription"_s, QString(), this);
    lblItemCodeH->setBuddy(txtItemCode);
    connect(btnSearchItem, &QPushButton::clicked, this, [this] { btnSearchItem_Click(); });

    make(btnAccept, u"btnAccept"_s, this, u"Accept"_s);
    make(btnCancel, u"btnCancel"_s, this, u"Cancel"_s);
    btnAccept->setDefault(true);
    btnCancel->setAutoDefault(false);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    // Called here, so an opener does not call it again. It comes last because it fills controls
    // made above and counts on the branch connection.
    Form_Load();
}

void frmAvailable::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    for (QGroupBox* f : {frameSelectDates, frameSortBy, frameDisplay})
        f->setAutoFillBackground(true);
    btnSearchItem->setIcon(Picture(u"Search"_s));
    const QDate today = clock::now().date();
    {
        // The change handlers may each move the other date, so they are held back while both ends
        // are set.
        const QSignalBlocker a(dpDateStart);
        const QSignalBlocker b(dpDateEnd);
        dpDateStart->setDate(today);
        dpDateEnd->setDate(today.addDays(1));
    }
    // The hire times come from the parameters only for equipment hire, and only when parameters
    // are present; otherwise both times are 8:00.
    if (BusinessType() == business::EquipmentHire && Parameters()) {
        dpTimeStart->setTime(Parameters()->DefaultTimeStart().time());
        dpTimeEnd->setTime(Parameters()->DefaultTimeEnd().time());
    } else {
        dpTimeStart->setTime(QTime(8, 0));
        dpTimeEnd->setTime(QTime(8, 0));
    }
    FillBranchList();
    if (const auto& user = CurrentUser()) {
        const std::vector<BranchEntry>& table = BranchTable();
        // Entry 0 of the table has no row in the box, so entry i stands in row i - 1: a branch
        // found at entry 3 selects row 2. If the user's branch is not found, the box stays without
        // a choice and Accept asks for one.
        for (std::size_t i = 1; i < table.size(); ++i)
            if (table[i].Id == user->BranchID()) {
                cboBranch->setCurrentIndex(static_cast<int>(i) - 1);
                break;
            }
    }
    lvItemCategories->clear();
    lvItemCategories->setColumnCount(0);
    // 5160 - 300 - 330 gives 4530, which is 330 less than the width arrange() gives the list.
    lvItemCategories->AddColumnHeader(words().CategoryCaption(), static_cast<float>(kFrameWidth - 300 - 330));
    radAll->setChecked(true);
    // setChecked does not raise clicked, so the handler is called by hand to disable the list.
    radAll_Click();
}

// Must run before the window is shown, since it decides the title, the choices and the layout.
void frmAvailable::setListType(std::int32_t type)
{
    // Stored first, because Options() and arrange() read it, and the overdue report below already
    // calls Options().
    m_listType = type;
    const TypeLayout l = layoutFor(type);
    if (!l.title.isEmpty())
        setWindowTitle(l.title);
    if (type == 8) {
        // An error is told here and goes no further, so the opener simply finds the method
        // finished.
        try {
            WriteOverdueReport();
        } catch (const std::exception& e) {
            showError(e);
        }
        return;
    }
    if (l.height == 0)
        return;
    const clsCaptions& c = words();
    // Emptied first, so that setting another type does not add to the choices of the previous one.
    cboSortBy->clear();
    cboDisplay->clear();
    if (type == 7) {
        cboSortBy->addItems({c.ItemCaption() + u" Code"_s, c.CategoryCaption()});
        if (BusinessType() == business::SelfStorage) {
            cboSortBy->addItems({u"Unit Number"_s, u"Floor Number"_s, u"Building Number"_s});
            // The two entries added before are 0 and 1, so 2 is Unit Number, the first of the
            // storage entries.
            cboSortBy->setCurrentIndex(2);
        } else {
            cboSortBy->setCurrentIndex(0);
        }
    } else if (type == 10) {
        cboSortBy->addItems({c.CustomerCaption(), c.SupplierCaption(), c.ItemCaption()});
        cboDisplay->addItems({u"All"_s, u"Only Unpaid "_s + c.ReservationCaptionPlural(),
                              u"Only Unpaid "_s + c.SubhireCaptionPlural()});
        cboSortBy->setCurrentIndex(0);
        cboDisplay->setCurrentIndex(0);
    } else if (type == 15) {
        cboSortBy->addItems({u"Volume"_s, u"Customer"_s, u"Site"_s, u"Start Date"_s, u"End Date"_s, u"Status"_s,
                             u"Invoice#"_s});
        cboSortBy->setCurrentIndex(0);
    } else if (type == 16) {
        cboSortBy->addItems({u"Contract"_s, u"Customer"_s, u"Expected End Date"_s});
        cboSortBy->setCurrentIndex(0);
    } else if (type == 20) {
        // WriteRecoveryContractsReport tests for row 0, so Customer has to stay first. The sort
        // choice also travels as text in Options(), so rewording an entry changes what a report
        // receives.
        cboSortBy->addItems({u"Customer"_s, u"Item"_s});
        cboSortBy->setCurrentIndex(0);
    }
    // Only type 0 has the category panel, so the other types skip loading the list.
    if (type == 0)
        LoadItemCategoryList();
    if (l.legend)
        SetUpStatusLegend();
    lblItemCodeH->setText(type == 19 ? u"Customer"_s : type == 20 ? u"Contract"_s : c.ItemCaption());
    lblStartDate->setText(l.oneDate ? u"Date : "_s : u"From"_s);
    arrange();
}

// Walks down the panels in a fixed order and places each visible one below the last, so hidden
// panels leave no gap.
void frmAvailable::arrange()
{
    const TypeLayout l = layoutFor(m_listType);
    int top = 120;
    // Returns the top of the next panel and moves on by its height and the gap. The dates panel,
    // 735 high, sits at 120 and the panel after it at 915.
    const auto next = [&top](int height) {
        const int at = top;
        top += height + kGap;
        return at;
    };
    frameSelectDates->setVisible(l.dates || l.oneDate);
    // A type with one date hides the end date but does not clear it. Options() still passes it on,
    // and RunDailyStatusReport uses only the start.
    lblEndDate->setVisible(!l.oneDate);
    dpDateEnd->setVisible(!l.oneDate);
    if (l.dates || l.oneDate) {
        const int at = next(kDatesHeight);
        place(frameSelectDates, kLeft, at, kFrameWidth, kDatesHeight);
        // The single date has the longer label "Date : ", so its field starts further right and
        // the label gets 720 instead of 480.
        const int dateLeft = l.oneDate ? 900 : 660;
        place(lblStartDate, 150, 300, dateLeft - 180, 285);
        place(dpDateStart, dateLeft, 255, 1800, 345);
        place(lblEndDate, 2580, 300, 390, 285);
        place(dpDateEnd, 3000, 255, 1800, 345);
    }
    dpTimeStart->setVisible(l.times);
    dpTimeEnd->setVisible(l.times);
    if (l.times) {
        const int at = next(kTimesHeight);
        place(dpTimeStart, kLeft + 660, at, 1800, 345);
        place(dpTimeEnd, kLeft + 3000, at, 1800, 345);
    }
    frameCategories->setVisible(l.categories);
    if (l.categories) {
        place(frameCategories, kLeft, next(kCategoriesHeight), kFrameWidth, kCategoriesHeight);
        place(radAll, 150, 285, 2400, 285);
        place(radSelected, 2700, 285, 1500, 285);
        place(lvItemCategories, 150, 645, kFrameWidth - 300, kCategoriesHeight - 780);
    }
    frameLegend->setVisible(l.legend);
    if (l.legend)
        place(frameLegend, kLeft, next(kLegendHeight), kFrameWidth, kLegendHeight);
    for (QWidget* w : {static_cast<QWidget*>(lblItemCodeH), static_cast<QWidget*>(txtItemCode),
                       static_cast<QWidget*>(btnSearchItem), static_cast<QWidget*>(lblItemDescription)})
        w->setVisible(l.itemRow);
    shapeItemDescBorder->setVisible(l.itemRow && m_listType != 19);
    if (l.itemRow) {
        const int at = next(kItemRowHeight);
        place(lblItemCodeH, kLeft, at + 45, 900, 285);
        place(txtItemCode, kLeft + 960, at, 1380, 345);
        place(btnSearchItem, kLeft + 2370, at, 345, 345);
        place(shapeItemDescBorder, kLeft + 2760, at, kFrameWidth - 2760, 345);
        place(lblItemDescription, kLeft + 2805, at + 30, kFrameWidth - 2850, 285);
    }
    frameSortBy->setVisible(l.sort);
    if (l.sort)
        place(frameSortBy, kLeft, next(kChoiceHeight), kFrameWidth, kChoiceHeight);
    frameDisplay->setVisible(l.display);
    if (l.display)
        place(frameDisplay, kLeft, next(kChoiceHeight), kFrameWidth, kChoiceHeight);
    frameBranch->setVisible(l.branch);
    if (l.branch)
        place(frameBranch, kLeft, next(kChoiceHeight), kFrameWidth, kChoiceHeight);
    // Works out the outer height the stacked panels need, with the margin, the buttons and the
    // frame. Type 3 has only dates: 915 + 120 + 375 + 50 + 405 gives 1865, more than its 1660, so
    // 1865 is used. Type 1 needs 3935 and keeps its 4765.
    const int needed = top + 120 + kButtonHeight + 50 + kFrameHeightAllowance;
    SetWindowHeight(static_cast<std::int16_t>(std::max(l.height, needed)));
}

// Takes the outer height and fixes the inner size, with the buttons 50 above the bottom edge.
void frmAvailable::SetWindowHeight(std::int16_t heightTwips)
{
    const int inner = heightTwips - kFrameHeightAllowance;
    setFixedSize(px(kWidth - kFrameWidthAllowance), px(inner));
    const int top = inner - 50 - kButtonHeight;
    // Centres the two buttons and the 120 between them: (5400 - 2430 - 120) / 2 puts Accept at
    // 1425 and Cancel at 2760, which leaves 1425 on the right.
    const int left = (kWidth - kFrameWidthAllowance - 2 * kButtonWidth - 120) / 2;
    place(btnAccept, left, top, kButtonWidth, kButtonHeight);
    place(btnCancel, left + kButtonWidth + 120, top, kButtonWidth, kButtonHeight);
}

void frmAvailable::FillBranchList()
{
    // Filling a box changes its current row. The block keeps cboBranch_Click from taking a branch
    // meanwhile, and the last two lines then set the state of no choice by hand.
    const QSignalBlocker block(cboBranch);
    cboBranch->clear();
    // The prefix reaches the free function; the bare name would mean this method.
    cboBranch->addItems(qb::FillBranchList());
    cboBranch->setCurrentIndex(-1);
    setBranchColour(0);
}

void frmAvailable::cboBranch_Click()
{
    const int index = cboBranch->currentIndex();
    const std::vector<BranchEntry>& table = BranchTable();
    // Row 0 of the box is entry 1 of the table, the reverse of the step in Form_Load. With no row
    // chosen, or one beyond the table, the branch is left as it was.
    if (index >= 0 && static_cast<std::size_t>(index) + 1 < table.size())
        setBranchColour(table[static_cast<std::size_t>(index) + 1].Id);
}

// The branch id doubles as its colour: the same number is kept for Options() and painted in the
// small box. 0 stands for no branch and is left unpainted.
void frmAvailable::setBranchColour(std::int32_t id)
{
    m_branchId = id;
    if (id == 0) {
        shapeBranch->setAutoFillBackground(false);
        return;
    }
    fill(shapeBranch, id);
}

void frmAvailable::LoadItemCategoryList()
{
    lvItemCategories->ClearListItems();
    // The entries start unticked. Options() later gets the category code back from the entry text,
    // so the text must keep the form that CategoryCodeOfEntry reads.
    for (const QString& entry : qb::LoadItemCategoryList())
        lvItemCategories->AddListItem(entry)->setChecked(false);
}

// The ticks are kept while the list is disabled, so they come back when the user returns to
// Selected. Options() passes allCategories beside the ticks to tell the cases apart.
void frmAvailable::radAll_Click()
{
    lvItemCategories->setEnabled(false);
    lvItemCategories->setStyleSheet(u"QTreeWidget { background: palette(button); }"_s);
}

void frmAvailable::radSelected_Click()
{
    lvItemCategories->setEnabled(true);
    lvItemCategories->setStyleSheet(QString());
}

// Keeps the start from passing the end by moving the end along: with 5 to 6 March, a start of 9
// March makes the end 9 March too. That raises dpDateEnd_Change, whose test then fails, so the two
// handlers do not chase each other.
void frmAvailable::dpDateStart_Change()
{
    if (dpDateStart->date() > dpDateEnd->date())
        dpDateEnd->setDate(dpDateStart->date());
}

// The mirror case: with 5 to 6 March, an end of 3 March pulls the start back to 3 March.
void frmAvailable::dpDateEnd_Change()
{
    if (dpDateEnd->date() < dpDateStart->date())
        dpDateStart->setDate(dpDateEnd->date());
}

void frmAvailable::SetUpStatusLegend()
{
    const StatusTicks ticks = DefaultStatusTicks();
    // The position is the status number: text, colour and tick come from the same index, and
    // Options() and RunDailyStatusReport use that index again. The order of the legend therefore
    // cannot change on its own.
    for (std::size_t k = 0; k < 6; ++k) {
        lblLegend[k]->setText(StatusTable()[k].Text);
        fill(shapeLegend[k], StatusTable()[k].Colour);
        chkLegend[k]->setChecked(ticks[k]);
    }
}

// Goes through Options(), so the check sees the same ticks as the report will.
bool frmAvailable::AnyStatusSelected() const { return qb::AnyStatusSelected(Options().statuses); }

QString frmAvailable::SelectedStatusList() const { return qb::SelectedStatusList(Options().statuses); }

// Takes a fresh copy of the controls at each call. Fields that the type does not show are filled
// in as well, with whatever their controls hold.
ListReportOptions frmAvailable::Options() const
{
    ListReportOptions o;
    o.listType = m_listType;
    o.start = DateTime::fromDate(dpDateStart->date());
    o.end = DateTime::fromDate(dpDateEnd->date());
    o.branch = m_branchId;
    o.allCategories = radAll->isChecked();
    // The items of this list are counted from 1, not 0.
    for (int i = 1; i <= lvItemCategories->ListItemCount(); ++i)
        if (lvItemCategories->ListItems(i)->Checked())
            o.tickedCategories << CategoryCodeOfEntry(lvItemCategories->ListItems(i)->Text());
    for (std::size_t k = 0; k < 6; ++k)
        o.statuses[k] = chkLegend[k]->isChecked();
    o.code = txtItemCode->text().trimmed();
    o.sortText = cboSortBy->currentText();
    o.printed = clock::now();
    return o;
}

void frmAvailable::btnSearchItem_Click()
{
    try {
        if (m_listType == 19) {
            // Without this hook there is no way to show the customer browser, and the button does
            // nothing for type 19.
            const auto& show = mainWindowTargets().showCustomerBrowser;
            if (!show)
                return;
            frmCustomersKestra browser(this);
            browser.IsCashContract = false;
            browser.CorporateOnly = true;
            show(browser);
            // An empty number means that no customer was chosen, so the earlier code and
            // description stay.
            if (!browser.Number.isEmpty()) {
                txtItemCode->setText(browser.Number);
                lblItemDescription->setText(browser.Description);
            }
            return;
        }
        frmSelectAgent pick(this);
        pick.Form_Load();
        // Set after the load and before the window is shown; type 20 picks from recovery contracts
        // and the other types from items.
        pick.ItemType = m_listType == 20 ? u"RecoveryContract"_s : u"Item"_s;
        pick.ShowModal();
        txtItemCode->setText(pick.Code);
        lblItemDescription->setText(pick.Description);
        if (m_listType == 20)
            if (const ListItem* row = pick.SelectedItem()) {
                const QDate endDate = cellDate(row->text(2));
                const QDate startDate = cellDate(row->text(6));
                // Both dates come from the chosen contract, so the handlers that would move the
                // other end are held back. A column without a readable date leaves its end of the
                // range unchanged.
                const QSignalBlocker a(dpDateStart);
                const QSignalBlocker b(dpDateEnd);
                if (endDate.isValid())
                    dpDateEnd->setDate(endDate);
                if (startDate.isValid())
                    dpDateStart->setDate(startDate);
            }
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmAvailable::btnAccept_Click()
{
    // The checks run before the wait cursor is set, and each one returns with the window still
    // open, so the user can complete the input.
    const TypeLayout l = layoutFor(m_listType);
    if (l.branch && cboBranch->currentIndex() < 0) {
        ui::prompts().msgBox(u"Please select a branch."_s, ui::vbInformation);
        return;
    }
    // Types 15 and 16 show the legend too, but their writers make this check themselves.
    if ((m_listType == 1 || m_listType == 11 || m_listType == 21) && !AnyStatusSelected()) {
        ui::prompts().msgBox(u"At least one status must be selected"_s, ui::vbInformation);
        return;
    }
    if (m_listType == 2 && txtItemCode->text().trimmed().isEmpty()) {
        ui::prompts().msgBox(u"Please select a "_s + words().ItemCaption(), ui::vbCritical, u"Make a selection"_s);
        return;
    }
    try {
        // Inside the try block on purpose: when a writer throws, the cursor is restored before the
        // handler shows its message.
        WaitCursor wait;
        runList();
    } catch (const std::exception& e) {
        showError(e);
    }
}

// Type 8 has no case because setListType writes it directly. A number without a case does nothing.
void frmAvailable::runList()
{
    switch (m_listType) {
    case 0: WriteAvailabilityList(); break;
    case 1: WriteDailyActivityReport(); break;
    case 2: WriteHireItemActivityReport(); break;
    case 6: WriteCurrentActivityReport(); break;
    case 7:
        // Self storage has a facility report of its own, matching the extra sort entries that
        // setListType offers it.
        if (BusinessType() == business::SelfStorage)
            WriteStorageFacilityStatusReport();
        else
            WriteFacilityStatusReport();
        break;
    case 11: RunDailyStatusReport(); break;
    case 21: RunSupplierDailyStatusReport(); break;
    case 5: WriteRentalAgreementList(); break;
    case 9: WriteInspectionsReport(); break;
    case 15: WriteContractDetailsReport(); break;
    case 16: WriteAblutionHireDetailsReport(); break;
    case 17: WriteReScheduleAuditLog(); break;
    case 18: WriteHygieneDocNumberReport(); break;
    case 19: WriteSettlementDiscountReport(); break;
    case 3: WriteSubhireActivityReport(); break;
    case 10: WriteSupplierPaymentsReport(); break;
    case 12: WriteSubhireProfitLossReport(); break;
    case 20: WriteRecoveryContractsReport(); break;
    default: break;
    }
}

// The window is not hidden, so it is still there for another run after the page is shown.
void frmAvailable::WriteAvailabilityList() { AvailabilityListPage(Options()).show(); }

void frmAvailable::WriteDailyActivityReport() { DailyActivityReportPage(Options()).show(); }

void frmAvailable::WriteCurrentActivityReport()
{
    // The page is built before the window is hidden. If building it throws, the window is still
    // there behind the error message.
    const ReportPage page = CurrentActivityReportPage(Options());
    hide();
    page.show();
}

void frmAvailable::WriteHireItemActivityReport() { HireItemActivityReportPage(Options()).show(); }

void frmAvailable::WriteFacilityStatusReport() { FacilityStatusReportPage(Options()).show(); }

void frmAvailable::WriteStorageFacilityStatusReport() { StorageFacilityStatusReportPage(Options()).show(); }

// Called from setListType before the window has been shown, so Options() holds the defaults of
// Form_Load: today to tomorrow, and the user's branch if it was found.
void frmAvailable::WriteOverdueReport()
{
    const ReportPage page = OverdueReportPage(Options());
    hide();
    page.show();
}

void frmAvailable::RunDailyStatusReport()
{
    clsReportDailyStatus report;
    const ListReportOptions o = Options();
    // The statuses go in one by one, by their index in the legend.
    for (std::size_t k = 0; k < o.statuses.size(); ++k)
        if (o.statuses[k])
            report.IncludeStatus(static_cast<std::int16_t>(k));
    // The type goes along because the supplier report, 21, runs through this same method as 11.
    report.GenerateReport(o.start, o.branch, static_cast<std::int16_t>(m_listType));
}

void frmAvailable::RunSupplierDailyStatusReport() { RunDailyStatusReport(); }

namespace {

// A message of a list, with the normal pointer while it stands.
void sayPlainly(const QString& text, int flags = ui::vbOKOnly)
{
    // The cursor is lifted only when one is set, and put back afterwards, because the WaitCursor
    // in btnAccept_Click still has its own restore to make.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting)
        QApplication::restoreOverrideCursor();
    ui::prompts().msgBox(text, flags);
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

// An empty page means that nothing matched the selection, which gets a message instead of a blank
// report.
void showOrSayNone(const std::optional<ReportPage>& page, const QString& none)
{
    if (page)
        page->show();
    else
        sayPlainly(none);
}

} // namespace

void frmAvailable::WriteInspectionsReport()
{
    const std::optional<ReportPage> page = InspectionsReportPage(Options());
    if (!page)
        sayPlainly(QString::fromLatin1(kNoInspectionsMessage), ui::vbInformation);
    // Hidden in both cases, after the message if there is one, so an empty result also ends the
    // window's use.
    hide();
    if (page)
        page->show();
}

void frmAvailable::WriteRentalAgreementList()
{
    const ReportPage page = RentalAgreementListPage(Options());
    hide();
    page.show();
}


void frmAvailable::WriteContractDetailsReport()
{
    // Checked here and not in btnAccept_Click, so the wait cursor is already up; sayPlainly lifts
    // it for the message.
    if (!AnyStatusSelected()) {
        sayPlainly(u"At least one status must be selected"_s, ui::vbInformation);
        return;
    }
    // This type has no branch panel, so the signed-in user's branch is used, or 0 when nobody is
    // signed in.
    const std::int32_t branch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    showOrSayNone(ContractDetailsReportPage(Options(), branch), u"No Records to display!"_s);
}

void frmAvailable::WriteAblutionHireDetailsReport()
{
    if (!AnyStatusSelected()) {
        sayPlainly(u"At least one status must be selected"_s, ui::vbInformation);
        return;
    }
    showOrSayNone(AblutionHireReportPage(Options()), u"No Records to display!"_s);
}

void frmAvailable::WriteReScheduleAuditLog()
{
    showOrSayNone(HygieneRescheduleLogPage(Options()), u"No Records to display!"_s);
}

void frmAvailable::WriteHygieneDocNumberReport()
{
    showOrSayNone(HygieneDocumentNumbersPage(Options()), u"No Records to display!"_s);
}

void frmAvailable::WriteSettlementDiscountReport()
{
    showOrSayNone(SettlementDiscountReportPage(Options()), u"No Records to Display!"_s);
}

void frmAvailable::btnCancel_Click() { hide(); }

// Refuses the close itself and hides the window, so the title bar's close button acts just like
// Cancel.
void frmAvailable::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

// The sub-hire and recovery reports: a page, or the message of an empty selection.
void frmAvailable::WriteSubhireActivityReport()
{
    // The page is written to a temporary file, which is then opened, instead of being shown
    // through show().
    if (const auto page = SubhireActivityReportPage(Options()))
        OpenDocument(WriteTempReport(*page));
    else
        ui::prompts().msgBox(NoSubhiresMessage(), ui::vbInformation, u"No Subhires"_s);
}

void frmAvailable::WriteSupplierPaymentsReport()
{
    // Options() does not carry the Display choice, so its text is passed separately.
    if (const auto page = SupplierPaymentsReportPage(Options(), cboDisplay->currentText()))
        OpenDocument(WriteTempReport(*page));
    else
        ui::prompts().msgBox(NoSupplierPaymentsMessage(), ui::vbInformation);
}

void frmAvailable::WriteSubhireProfitLossReport()
{
    if (const auto page = SubhireProfitLossReportPage(Options()))
        OpenDocument(WriteTempReport(*page));
    else
        ui::prompts().msgBox(NoSubhiresInPeriodMessage(), ui::vbInformation, u"No Subhires"_s);
}

void frmAvailable::WriteRecoveryContractsReport()
{
    QString message;
    // Row 0 is Customer, so the flag is true for sorting by customer and false for sorting by
    // item. When there is no page, the text for the user is the one left in message.
    if (const auto page = RecoveryContractsReportPage(Options(), cboSortBy->currentIndex() == 0, &message))
        OpenDocument(WriteTempReport(*page));
    else
        ui::prompts().msgBox(message, ui::vbOKOnly);
}

} // namespace qb
