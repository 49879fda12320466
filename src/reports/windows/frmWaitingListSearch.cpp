/*
 * Turns ticked criteria and their inputs into a waiting-list search, shows the rows in a grid and
 * writes that grid out as a report. The constructor builds and connects the widgets; Form_Load
 * must follow it, since it fills the lists, places the panel and sets the starting values. The
 * search direction is read from the combo box whenever it is needed and decides which criteria are
 * offered and what a preference is loaded from. Ticks set by code do not lay out the panel, so
 * code that sets many inputs suspends the arranging and resumes it once at the end. A search
 * gathers the inputs into one WaitingListCriteria before anything is queried, and the report reads
 * the grid's cells back instead of querying again.
 */
#include "reports/windows/frmWaitingListSearch.h"

#include "contracts/windows/frmHireQuotation/UpDownButtons.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/Printing.h"
#include "hygiene/HygieneLookups.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;

// Takes twips and converts each value on its own. The widget is handed back so that creating and
// placing fit in one expression.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// The label gets no object name here; callers that need one set it afterwards.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width)
{
    return place(new QLabel(text, parent), left, top, width, 285);
}

// Takes the accessor as a member pointer, so the null check on Captions() stands in one place.
// Without captions the word is empty.
QString captionWord(const QString& (clsCaptions::*word)() const)
{
    return Captions() ? ((*Captions()).*word)() : QString();
}

// A child widget normally lets its parent show through, so the fill has to be switched on. The
// Window role then takes the Base colour, which gives the panels the background of an input field.
void windowBackground(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    w->setPalette(p);
}

// Twips of the layout.
constexpr int Margin = 120;             // the icon's left, also the frame's inside the panel
constexpr int CheckHeight = 285;
// The strip is 300 high (see FitPanel), which leaves 120 between it and the first check box.
constexpr int FirstCheckTop = 420;      // below the frame's header strip
constexpr int ViewportWidth = 4800;
constexpr int ViewportHeight = 6900;
constexpr int ScrollWidth = 255;
constexpr int InputLeft = 1500;

// The order is that of txtCount and of the criteria from wlcrit::FirstCount on; one index serves
// all of them, so entries must not be moved alone.
const std::array<const char*, 7> CountNames{"Bedrooms", "Bathrooms", "Kitchens", "Livingrooms",
                                            "Garages",  "Bars",      "Studies"};
// Spelled out in full because the third name has another prefix and cannot be built from
// CountNames.
const std::array<const char*, 7> UpDownNames{"udBedrooms", "udBathrooms", "upKitchens", "udLivingrooms",
                                             "udGarages",  "udBars",      "udStudies"};
const std::array<const char*, 4> FeatureNames{"Garden", "Grannyflat", "Loft", "Swimmingpool"};
// Indexed by criterion number, so the order must match wlcrit. The doubled ampersand shows as a
// single one; alone it would mark a shortcut key in a check box text.
const std::array<const char*, wlcrit::Count> Captions15{
    "Date Available", "Area",    "Unit Type",      "Range of Rental", "Bedrooms", "Bathrooms",   "Kitchens",
    "Living Rooms",   "Garages", "Bars && Braais", "Studies",         "Garden",   "Granny Flat", "Loft",
    "Swimming Pool"};

} // namespace

// Builds and connects everything but leaves the combo boxes empty and the criteria unarranged;
// that is Form_Load's work. There are no layout managers: every position is fixed in twips, which
// is why the dialog's size is fixed at the end.
frmWaitingListSearch::frmWaitingListSearch(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmWaitingListSearch"_s);
    setWindowTitle(u"Search Waiting List"_s);
    setModal(true);

    place(make(imageSearchIcon, u"imageSearchIcon"_s, this), Margin, 120, 480, 480);
    imageSearchIcon->setPixmap(Picture(u"Search"_s).pixmap(px(480), px(480)));
    place(make(lblSearchHeader, u"lblSearchHeader"_s, this, u"Search Waiting List"_s), 720, 210, 4000, 360);
    QFont big = lblSearchHeader->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    lblSearchHeader->setFont(big);

    lblSearchFrom = label(this, u"Search from :"_s, Margin, 795, 1560);
    lblSearchFrom->setObjectName(u"lblSearchFrom"_s);
    place(make(cboSearchFrom, u"cboSearchFrom"_s, this), 1800, 750, 2700, 330);
    lblSearchFrom->setBuddy(cboSearchFrom);
    lblLoadPreference = label(this, u"Load preference : "_s, Margin, 1215, 1660);
    lblLoadPreference->setObjectName(u"lblLoadPreference"_s);
    place(make(txtLoadPreferenceCode, u"txtLoadPreferenceCode"_s, this), 1800, 1170, 1080, 330);
    place(make(txtLoadPreferenceDesc, u"txtLoadPreferenceDesc"_s, this), 2940, 1170, 1590, 330);
    // Locked because code and description belong together and are filled as a pair from the
    // picker.
    txtLoadPreferenceCode->setLocked(true);
    txtLoadPreferenceDesc->setLocked(true);
    btnLoadPreferenceBrowse = controls::plainButton(this, u"btnLoadPreferenceBrowse"_s, QString());
    place(btnLoadPreferenceBrowse, 4560, 1170, 360, 330);
    btnLoadPreferenceBrowse->setIcon(Picture(u"Search"_s));
    btnLoadPreferenceBrowse->setToolTip(u"Load preference"_s);

    // The criteria: a viewport, the panel scrolled inside it, and the frame of check boxes.
    place(make(pictureSearchCriteria, u"pictureSearchCriteria"_s, this), Margin, 1620, ViewportWidth, ViewportHeight);
    // The viewport has to accept focus because the event filter passes the scroll bar's focus on
    // to it.
    pictureSearchCriteria->setFocusPolicy(Qt::StrongFocus);
    pictureSearchCriteria->installEventFilter(this);
    make(pictureSearchCriteriaBack, u"pictureSearchCriteriaBack"_s, pictureSearchCriteria);
    pictureSearchCriteriaBack->installEventFilter(this);
    make(frameSearchOptions, u"frameSearchOptions"_s, pictureSearchCriteriaBack);
    // Siblings are stacked in the order they are made: border first, then the strip, then its
    // text, and the check boxes last. Made later, the border would lie over the others and take
    // their clicks.
    make(shpSearchOptionsBorder, u"shpSearchOptionsBorder"_s, frameSearchOptions);
    // The selector by object name limits the rule to this widget. WA_StyledBackground makes a
    // plain widget paint the box its style sheet describes.
    shpSearchOptionsBorder->setStyleSheet(u"#shpSearchOptionsBorder { border: 1px solid palette(mid); }"_s);
    shpSearchOptionsBorder->setAttribute(Qt::WA_StyledBackground);
    make(shpSearchOptionsHeader, u"shpSearchOptionsHeader"_s, frameSearchOptions);
    shpSearchOptionsHeader->setStyleSheet(u"#shpSearchOptionsHeader { background: #00008b; }"_s);
    shpSearchOptionsHeader->setAttribute(Qt::WA_StyledBackground);
    make(lblSearchOptionsHeader, u"lblSearchOptionsHeader"_s, frameSearchOptions, u"Search Options <<"_s);
    lblSearchOptionsHeader->setStyleSheet(u"color: white; font-weight: bold;"_s);
    place(lblSearchOptionsHeader, 90, 30, 3000, 240);
    make(vScroll, u"vScroll"_s, pictureSearchCriteria, Qt::Vertical);
    vScroll->installEventFilter(this);
    for (QWidget* w : {pictureSearchCriteria, pictureSearchCriteriaBack, frameSearchOptions})
        windowBackground(w);

    for (std::size_t i = 0; i < wlcrit::Count; ++i) {
        make(chkSearchOption[i], u"chkSearchOption_%1"_s.arg(i), frameSearchOptions, QString::fromLatin1(Captions15[i]));
        make(frameSearchOption[i], u"frameSearchOption_%1"_s.arg(i), frameSearchOptions);
        // The clicked signal comes from the user only, not from setChecked. Code that ticks a box
        // must therefore see to ArrangeSearchOptions itself.
        connect(chkSearchOption[i], &QCheckBox::clicked, this, [this, i] { chkSearchOption_Click(static_cast<int>(i)); });
    }
    // 0: the date window.
    QWidget* f = frameSearchOption[0];
    label(f, u"Between"_s, 360, 30, 1100);
    place(make(dpDateStart, u"dpDateStart"_s, f), InputLeft, 0, 1800, 330);
    label(f, u"And"_s, 360, 420, 1100);
    place(make(dpDateEnd, u"dpDateEnd"_s, f), InputLeft, 390, 1800, 330);
    for (QDateEdit* d : {dpDateStart, dpDateEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    // The second row starts at 390 and is 330 high, which ends at 720; 60 more keep the next check
    // box clear. The single-row frames follow the same sum, 330 + 60 = 390.
    m_frameHeight[0] = 780;
    // 1: the area.
    f = frameSearchOption[1];
    label(f, u"Code"_s, 360, 30, 1100);
    place(make(txtAreaCode, u"txtAreaCode"_s, f), InputLeft, 0, 1200, 330);
    btnAreaBrowse = controls::plainButton(f, u"btnAreaBrowse"_s, QString());
    place(btnAreaBrowse, InputLeft + 1260, 0, 360, 330);
    btnAreaBrowse->setIcon(Picture(u"Search"_s));
    btnAreaBrowse->setToolTip(u"Areas"_s);
    label(f, u"Description"_s, 360, 420, 1100);
    place(make(txtAreaDescription, u"txtAreaDescription"_s, f), InputLeft, 390, 2580, 330);
    txtAreaCode->setLocked(true);
    txtAreaDescription->setLocked(true);
    m_frameHeight[1] = 780;
    // 2: the unit type.
    place(make(cboUnitType, u"cboUnitType"_s, frameSearchOption[2]), 360, 0, 2700, 330);
    m_frameHeight[2] = 390;
    // 3: the rental, one amount towards the tenants, a range towards the properties.
    f = frameSearchOption[3];
    place(make(txtRentalRangeMin, u"txtRentalRangeMin"_s, f), 360, 0, 1200, 330);
    lblRentalRangeTo = label(f, u"To"_s, 1650, 30, 330);
    lblRentalRangeTo->setObjectName(u"lblRentalRangeTo"_s);
    place(make(txtRentalRangeMax, u"txtRentalRangeMax"_s, f), 2040, 0, 1200, 330);
    for (TextBox* b : {txtRentalRangeMin, txtRentalRangeMax})
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A cancel of true means the amount was refused. Each handler also corrects the other box when
    // the two are out of order.
    txtRentalRangeMin->onValidate = [this](bool& cancel) { txtRentalRangeMin_Validate(cancel); };
    txtRentalRangeMax->onValidate = [this](bool& cancel) { txtRentalRangeMax_Validate(cancel); };
    m_frameHeight[3] = 390;
    // 4 to 10: the counts.
    for (std::size_t i = 0; i < 7; ++i) {
        f = frameSearchOption[static_cast<std::size_t>(wlcrit::FirstCount) + i];
        TextBox* box = make(txtCount[i], u"txt"_s + QString::fromLatin1(CountNames[i]), f);
        place(box, 360, 0, 600, 330);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Two characters hold no number above 99, the figure handed to the up-down buttons below.
        box->setMaxLength(2);
        // The pointer is captured by value because the local variable is gone after this pass of
        // the loop, while the box lives on as a child of its frame.
        box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
        udCount[i] = new UpDownButtons(box, 99, f);
        udCount[i]->setObjectName(QString::fromLatin1(UpDownNames[i]));
        udCount[i]->move(px(960), 0);
        m_frameHeight[static_cast<std::size_t>(wlcrit::FirstCount) + i] = 390;
    }
    // 11 to 14: the features.
    for (std::size_t i = 0; i < 4; ++i) {
        f = frameSearchOption[static_cast<std::size_t>(wlcrit::FirstFeature) + i];
        const QString name = QString::fromLatin1(FeatureNames[i]);
        // Radio buttons with the same parent exclude each other. As each feature has a frame of
        // its own, a choice for one leaves the others alone.
        place(make(radYes[i], u"rad"_s + name + u"Yes"_s, f, u"Yes"_s), 360, 0, 900, 285);
        place(make(radNo[i], u"rad"_s + name + u"No"_s, f, u"No"_s), 1350, 0, 900, 285);
        m_frameHeight[static_cast<std::size_t>(wlcrit::FirstFeature) + i] = 330;
    }

    // The results beside the criteria.
    place(make(PictureSearchResults, u"PictureSearchResults"_s, this), 5040, 1620, 5400, ViewportHeight);
    windowBackground(PictureSearchResults);
    make(lblSearchResults, u"lblSearchResults"_s, PictureSearchResults, u"Searching ..."_s);
    place(lblSearchResults, 120, 120, 5160, 285);
    make(flexSearchResults, u"flexSearchResults"_s, PictureSearchResults);
    flexSearchResults->setGeometry(0, 0, px(5400), px(ViewportHeight));

    btnSearch = controls::plainButton(this, u"btnSearch"_s, u"Search Now"_s);
    btnReset = controls::plainButton(this, u"btnReset"_s, u"New Search"_s);
    btnReport = controls::plainButton(this, u"btnReport"_s, u"Report"_s);
    place(btnSearch, 6615, 8640, 1215, 375);
    place(btnReset, 7920, 8640, 1215, 375);
    place(btnReport, 9225, 8640, 1215, 375);

    // A combo box sends activated for a user's choice only, so code that calls setCurrentIndex
    // calls the handler itself. The date boxes below differ: dateChanged also comes from setDate.
    connect(cboSearchFrom, &QComboBox::activated, this, [this] { cboSearchFrom_Click(); });
    connect(cboUnitType, &QComboBox::activated, this, [this] { cboUnitType_Click(); });
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });
    connect(btnAreaBrowse, &QPushButton::clicked, this, [this] { btnAreaBrowse_Click(); });
    connect(btnLoadPreferenceBrowse, &QPushButton::clicked, this, [this] { btnLoadPreferenceBrowse_Click(); });
    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearch_Click(); });
    connect(btnReset, &QPushButton::clicked, this, [this] { btnReset_Click(); });
    connect(btnReport, &QPushButton::clicked, this, [this] { btnReport_Click(); });
    connect(vScroll, &QScrollBar::valueChanged, this, [this] { vScroll_Change(); });
    setFixedSize(px(10560), px(9180));
}

// Call once after construction. The lists must be filled before the reset at the end, which
// selects their first entries and does the first arranging.
void frmWaitingListSearch::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    pictureSearchCriteriaBack->move(0, 0);
    const int innerWidth = px(ViewportWidth);
    const int innerHeight = px(ViewportHeight);
    vScroll->setGeometry(innerWidth - px(ScrollWidth), 0, px(ScrollWidth), innerHeight);
    vScroll->setSingleStep(px(150));
    vScroll->setPageStep(innerHeight);
    // FitPanel reads this left edge back as the margin for both sides, so the frame must be in
    // place before the first arranging.
    frameSearchOptions->move(px(Margin), px(Margin));
    shpSearchOptionsBorder->move(0, 0);
    shpSearchOptionsHeader->move(0, 0);
    lblSearchResults->hide();
    flexSearchResults->setGeometry(0, 0, PictureSearchResults->width(), PictureSearchResults->height());
    flexSearchResults->hide();
    LoadSearchFromList();
    LoadUnitTypes();
    SetupResultsGrid();
    // Starting values and a new search are the same state, so both come from the one method.
    btnReset_Click();
}

// The position is the meaning: Direction() reads entry 0 as 0 and entry 1 as 1, whatever the words
// say. Keep the two lines in this order.
void frmWaitingListSearch::LoadSearchFromList()
{
    const QString item = captionWord(&clsCaptions::ItemCaption);
    const QString customer = captionWord(&clsCaptions::CustomerCaption);
    cboSearchFrom->clear();
    cboSearchFrom->addItem(item + u" to "_s + customer);
    cboSearchFrom->addItem(customer + u" to "_s + item);
}

// The list mixes headings with types. Types are found by two leading spaces in selectUnitType, and
// cboUnitType_Click steps off the headings.
void frmWaitingListSearch::LoadUnitTypes()
{
    cboUnitType->clear();
    cboUnitType->addItems(WaitingListUnitTypes());
}

void frmWaitingListSearch::SetupResultsGrid()
{
    QTableWidget* g = flexSearchResults;
    g->setToolTip(QString());
    g->setFrameShape(QFrame::NoFrame);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->setWordWrap(false);
    // The last column takes the width left, so a widened head does not push out a scroll bar.
    g->horizontalHeader()->setStretchLastSection(true);
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->horizontalHeader()->setHighlightSections(false);
    g->setRowCount(0);
    // The header row alone, two empty heads, as a grid that has never searched.
    g->setColumnCount(2);
    // RunSearch replaces these heads. Before the first search, they are what the report finds in
    // the grid.
    g->setHorizontalHeaderLabels({QString(), QString()});
}

// No selection, index -1, also counts as 0.
int frmWaitingListSearch::Direction() const { return cboSearchFrom->currentIndex() == 1 ? 1 : 0; }

void frmWaitingListSearch::btnReset_Click()
{
    // The steps below would otherwise arrange the panel for half-reset criteria; ResumeArrange
    // does it once for the final state.
    SuspendArrange();
    cboSearchFrom->setCurrentIndex(0);
    // Called by hand, as setCurrentIndex does not send activated. It restores the enabled and
    // hidden states that belong to entry 0.
    cboSearchFrom_Click();
    txtLoadPreferenceCode->clear();
    txtLoadPreferenceDesc->clear();
    ClearSearchOptions();
    ResumeArrange();
    lblSearchResults->hide();
    flexSearchResults->hide();
}

// The availability criterion and the upper rental limit exist only towards the properties.
// Disabling the check box keeps its tick, but ArrangeSearchOptions hides it and SearchCriteria
// leaves it out, so the tick comes back when the direction does.
void frmWaitingListSearch::cboSearchFrom_Click()
{
    const bool toProperties = Direction() == 1;
    chkSearchOption[wlcrit::DateAvailable]->setEnabled(toProperties);
    lblRentalRangeTo->setHidden(!toProperties);
    txtRentalRangeMax->setHidden(!toProperties);
    ArrangeSearchOptions();
}

// The index is not needed: one tick moves everything below it, so the whole stack is laid out
// again.
void frmWaitingListSearch::chkSearchOption_Click(int) { ArrangeSearchOptions(); }

// Sets every input to its starting value and removes the ticks, without arranging the panel.
// Callers wrap it in SuspendArrange and ResumeArrange. The load preference boxes are not touched.
void frmWaitingListSearch::ClearSearchOptions()
{
    // Both at once: one at a time, the clamping would pull the first back onto the other's old date.
    const QDate today = clock::today();
    {
        // Say the boxes hold day 1 and day 10 and today is day 20. Setting the start alone would
        // trip dpDateStart_Change and leave it at day 10.
        const QSignalBlocker holdStart(dpDateStart);
        const QSignalBlocker holdEnd(dpDateEnd);
        dpDateStart->setDate(today);
        dpDateEnd->setDate(today);
    }
    txtAreaCode->clear();
    txtAreaDescription->clear();
    // The first entry may be a heading, hence the handler call that moves on to a type.
    cboUnitType->setCurrentIndex(0);
    cboUnitType_Click();
    txtRentalRangeMin->setText(u"0.00"_s);
    txtRentalRangeMax->setText(u"0.00"_s);
    for (TextBox* box : txtCount)
        box->setText(u"1"_s);
    // Checking No also clears Yes in the same frame.
    for (QRadioButton* no : radNo)
        no->setChecked(true);
    for (QCheckBox* chk : chkSearchOption)
        chk->setChecked(false);
}

// The suspension is a flag, not a count: the first resume ends it, however often it was suspended.
void frmWaitingListSearch::ResumeArrange()
{
    m_arrangeSuspended = false;
    ArrangeSearchOptions();
}

// Stacks the enabled criteria from the top in twips, each ticked one followed by its frame, and
// converts to pixels only when placing. With all 15 enabled and none ticked, y ends at 420 + 15 *
// 285 = 4695, so the panel is 4695 + 120 + 240 = 5055 high and fits the 6900 viewport. With all
// ticked, the frames add 6390 and the panel, now 11445, has to scroll.
void frmWaitingListSearch::ArrangeSearchOptions()
{
    if (m_arrangeSuspended)
        return;
    int y = FirstCheckTop;
    for (std::size_t i = 0; i < wlcrit::Count; ++i) {
        QCheckBox* chk = chkSearchOption[i];
        QWidget* frame = frameSearchOption[i];
        // A disabled criterion takes no room, so the next one moves up into its place.
        if (!chk->isEnabled()) {
            chk->hide();
            frame->hide();
            continue;
        }
        // This width may still be that of the previous layout. FitPanel sets the final widths once
        // it is known whether the scroll bar is needed.
        const int width = frameSearchOptions->width();
        chk->setGeometry(px(Margin), px(y), std::max(0, width - 2 * px(Margin)), px(CheckHeight));
        y += CheckHeight;
        if (chk->isChecked()) {
            frame->setGeometry(0, px(y), width, px(m_frameHeight[i]));
            frame->show();
            y += m_frameHeight[i];
        } else {
            frame->hide();
        }
        chk->show();
    }
    const int frameHeight = y + 120;
    // The frame gets its height before the panel does, because FitPanel copies it to the border
    // and may already run from the panel's resize event.
    frameSearchOptions->resize(frameSearchOptions->width(), px(frameHeight));
    m_panelHeight = frameHeight + Margin + Margin;
    pictureSearchCriteriaBack->resize(pictureSearchCriteriaBack->width(), px(m_panelHeight));
    // Called directly as well, because no resize event comes when the height is unchanged, and for
    // a hidden widget it waits until the widget is shown.
    FitPanel();
}

// Decides on the scroll bar from the panel's height, then fits all widths to the room left. It
// never alters the panel's height, so the event filter does not call it again for its own
// resizing.
void frmWaitingListSearch::FitPanel()
{
    const int innerWidth = pictureSearchCriteria->width();
    const int innerHeight = pictureSearchCriteria->height();
    const int panelHeight = pictureSearchCriteriaBack->height();
    if (panelHeight > innerHeight) {
        pictureSearchCriteriaBack->resize(innerWidth - vScroll->width(), panelHeight);
        // The range is the part that does not fit: a panel of 760 pixels in a viewport of 460
        // gives 0 to 300. If the old value lies beyond the new range, the scroll bar pulls it in
        // and vScroll_Change moves the panel along.
        vScroll->setRange(0, panelHeight - innerHeight);
        vScroll->show();
        vScroll->raise();
    } else {
        pictureSearchCriteriaBack->resize(innerWidth, panelHeight);
        // An empty range forces the value to 0, which brings a scrolled panel back to the top
        // before the bar disappears.
        vScroll->setRange(0, 0);
        vScroll->hide();
    }
    // The frame's left offset is taken off twice, so the right margin equals the left one.
    const int frameWidth = pictureSearchCriteriaBack->width() - 2 * frameSearchOptions->x();
    frameSearchOptions->resize(frameWidth, frameSearchOptions->height());
    shpSearchOptionsBorder->resize(frameWidth, frameSearchOptions->height());
    shpSearchOptionsHeader->resize(frameWidth, px(300));
    for (std::size_t i = 0; i < wlcrit::Count; ++i) {
        chkSearchOption[i]->resize(std::max(0, frameWidth - 2 * px(Margin)), chkSearchOption[i]->height());
        frameSearchOption[i]->resize(frameWidth, frameSearchOption[i]->height());
    }
}

// Scrolling down means moving the panel up inside the viewport, hence the minus sign.
void frmWaitingListSearch::vScroll_Change() { pictureSearchCriteriaBack->move(0, -vScroll->value()); }

bool frmWaitingListSearch::eventFilter(QObject* watched, QEvent* event)
{
    // The scroll bar does not keep the focus; it goes to the viewport instead.
    if (watched == vScroll && event->type() == QEvent::FocusIn) {
        pictureSearchCriteria->setFocus();
    } else if (watched == pictureSearchCriteriaBack && event->type() == QEvent::Resize) {
        // Only a change of height needs the fitting; the fitting itself changes the width.
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().height() != resize->oldSize().height())
            FitPanel();
    } else if (watched == pictureSearchCriteria && event->type() == QEvent::Wheel && vScroll->isVisible()) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // One wheel notch is 120 units and moves three single steps, 3 * 150 = 450 twips. Turning
        // away from the user gives a positive delta and so a smaller value. setValue keeps the
        // result within the range.
        vScroll->setValue(vScroll->value() - wheel->angleDelta().y() / 120 * vScroll->singleStep() * 3);
        // Handled here, so the event goes no further.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// A heading is no valid choice, so the selection moves to the entry below it; the bound keeps a
// heading at the end of the list from running past it. setCurrentIndex sends no activated, so this
// does not call itself.
void frmWaitingListSearch::cboUnitType_Click()
{
    const int at = cboUnitType->currentIndex();
    if (IsUnitTypeHeading(cboUnitType->currentText()) && at + 1 < cboUnitType->count())
        cboUnitType->setCurrentIndex(at + 1);
}

// The date just changed gives way, not the other: with an end on day 10, a start of day 12 becomes
// day 10. setDate triggers this handler once more, which then finds the dates equal and stops.
void frmWaitingListSearch::dpDateStart_Change()
{
    if (dpDateStart->date() > dpDateEnd->date())
        dpDateStart->setDate(dpDateEnd->date());
}

// The mirror case: an end set before the start is moved forward to the start.
void frmWaitingListSearch::dpDateEnd_Change()
{
    if (dpDateStart->date() > dpDateEnd->date())
        dpDateEnd->setDate(dpDateStart->date());
}

// Here the other box gives way: with a minimum of 5000 and a maximum of 4000 just entered, the
// minimum becomes 4000. The comparison uses currency values because as text "900.00" would sort
// after "1000.00".
void frmWaitingListSearch::txtRentalRangeMax_Validate(bool& cancel)
{
    cancel = !ValidateAmountBox(*txtRentalRangeMax);
    if (cancel)
        return;
    if (Variant(txtRentalRangeMin->text()).toCurrency() > Variant(txtRentalRangeMax->text()).toCurrency())
        txtRentalRangeMin->setText(txtRentalRangeMax->text());
}

// Raises the maximum when the new minimum exceeds it. isHidden is asked rather than isVisible
// because it reflects the box's own state, even while the whole rental frame is hidden.
void frmWaitingListSearch::txtRentalRangeMin_Validate(bool& cancel)
{
    cancel = !ValidateAmountBox(*txtRentalRangeMin);
    if (cancel)
        return;
    // The maximum is hidden towards the tenants: one amount, nothing to keep in order.
    if (!txtRentalRangeMax->isHidden() &&
        Variant(txtRentalRangeMin->text()).toCurrency() > Variant(txtRentalRangeMax->text()).toCurrency())
        txtRentalRangeMax->setText(txtRentalRangeMin->text());
}

// Rethrows the stored exception to get its type back, so the handlers need only one catch-all
// each. The pointer must hold an exception, so call this from inside a catch block.
void frmWaitingListSearch::showError(const QString& routine, const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        ui::prompts().msgBox(routine + u": Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical, u"Search Waiting List"_s);
    } catch (const std::exception& e) {
        ui::prompts().msgBox(routine + u": "_s + QString::fromLocal8Bit(e.what()), ui::vbCritical,
                             u"Search Waiting List"_s);
    }
}

void frmWaitingListSearch::btnAreaBrowse_Click()
{
    try {
        frmSelectAgent picker(this);
        // The picker needs its item type before it is shown. An empty code afterwards means
        // nothing was chosen, and the boxes keep what they had.
        picker.ItemType = u"Areas"_s;
        showModal(picker);
        if (picker.Code.isEmpty())
            return;
        txtAreaCode->setText(picker.Code);
        txtAreaDescription->setText(picker.Description);
    } catch (...) {
        showError(u"btnAreaBrowse_Click"_s, std::current_exception());
    }
}

void frmWaitingListSearch::btnLoadPreferenceBrowse_Click()
{
    try {
        frmSelectAgent picker(this);
        // Read once before the picker opens, so that the list offered and the key used below
        // belong to the same direction.
        const bool fromEntries = Direction() == 1;
        picker.ItemType = fromEntries ? u"WaitingList"_s : u"Properties"_s;
        showModal(picker);
        if (picker.Code.isEmpty())
            return;
        // Suspended only after a choice was made; the early return above leaves the panel and the
        // criteria as they were.
        SuspendArrange();
        // LoadPreference only adds ticks, so criteria from an earlier preference must go first.
        ClearSearchOptions();
        txtLoadPreferenceCode->setText(picker.Code);
        txtLoadPreferenceDesc->setText(picker.Description);
        // A waiting-list entry is looked up by its Id, a property by its code; the boxes show the
        // code in both cases.
        LoadPreference(fromEntries ? picker.Id : picker.Code);
    } catch (...) {
        showError(u"LoadPreference"_s, std::current_exception());
    }
    // Also after a failure, so the panel shows the criteria as they now stand.
    if (m_arrangeSuspended)
        ResumeArrange();
}

void frmWaitingListSearch::selectUnitType(const QString& type)
{
    // Types stand in the list indented by two spaces, so the bare name is searched for with them
    // in front.
    const int at = cboUnitType->findText(u"  "_s + type, Qt::MatchExactly);
    if (at < 0)
        return;   // a type the list does not offer: the criterion stays unticked
    cboUnitType->setCurrentIndex(at);
    chkSearchOption[wlcrit::UnitType]->setChecked(true);
}

// Ticks and fills just what the preference states and leaves the rest alone, so the criteria
// should be cleared beforehand. The availability dates are not among what it sets. Arranging is
// left to the caller, since setChecked does not send clicked.
void frmWaitingListSearch::LoadPreference(const QString& key)
{
    const std::optional<WaitingListPreference> p = LoadWaitingListPreference(Direction(), key);
    if (!p)
        return;
    if (p->areaCode) {
        chkSearchOption[wlcrit::Area]->setChecked(true);
        txtAreaCode->setText(*p->areaCode);
        txtAreaDescription->setText(GetAreaDescription(*p->areaCode));
    }
    if (p->unitType)
        selectUnitType(*p->unitType);
    // Both amounts are filled in either direction, though the second box is hidden towards the
    // tenants. Two decimals match the 0.00 of a cleared box.
    if (p->rental) {
        chkSearchOption[wlcrit::RentalRange]->setChecked(true);
        txtRentalRangeMin->setText(p->rental->first.toFixed(2));
        txtRentalRangeMax->setText(p->rental->second.toFixed(2));
    }
    for (std::size_t i = 0; i < 7; ++i) {
        if (!p->counts[i])
            continue;
        // The position among the counts is shifted by FirstCount, which is 4: kitchens are i = 2
        // and tick criterion 6.
        chkSearchOption[static_cast<std::size_t>(wlcrit::FirstCount) + i]->setChecked(true);
        txtCount[i]->setText(QString::number(*p->counts[i]));
    }
    // Three states: no value leaves the criterion unticked, while true and false both tick it and
    // choose Yes or No.
    for (std::size_t i = 0; i < 4; ++i) {
        if (!p->features[i])
            continue;
        chkSearchOption[static_cast<std::size_t>(wlcrit::FirstFeature) + i]->setChecked(true);
        (*p->features[i] ? radYes[i] : radNo[i])->setChecked(true);
    }
}

// Snapshot of the inputs for one search. Amounts and counts are checked again here because a
// preference or the program may have set them without the boxes' own validation. Unticked ones are
// skipped, so a bad value there does not block the search.
std::optional<WaitingListCriteria> frmWaitingListSearch::SearchCriteria()
{
    WaitingListCriteria c;
    c.direction = Direction();
    for (std::size_t i = 0; i < wlcrit::Count; ++i)
        c.ticked[i] = chkSearchOption[i]->isChecked() && chkSearchOption[i]->isEnabled();
    c.dateStart = dpDateStart->date();
    c.dateEnd = dpDateEnd->date();
    c.areaCode = txtAreaCode->text();
    c.unitType = cboUnitType->currentText();
    // The numbers go to the query only from boxes that hold one.
    if (c.ticked[wlcrit::RentalRange]) {
        // The maximum is checked only towards the properties; in the other direction the user
        // cannot see it to correct it.
        if (!ValidateAmountBox(*txtRentalRangeMin) || (c.direction == 1 && !ValidateAmountBox(*txtRentalRangeMax)))
            return std::nullopt;
        c.rentalMin = Variant(txtRentalRangeMin->text()).toCurrency();
        c.rentalMax = Variant(txtRentalRangeMax->text()).toCurrency();
    }
    for (std::size_t i = 0; i < 7; ++i) {
        if (!c.ticked[static_cast<std::size_t>(wlcrit::FirstCount) + i])
            continue;
        if (!ValidateNumberBox(*txtCount[i]))
            return std::nullopt;
        c.counts[i] = Variant(txtCount[i]->text()).toDouble();
    }
    // Read whether ticked or not; the ticked flags tell if the answer counts.
    for (std::size_t i = 0; i < 4; ++i)
        c.yes[i] = radYes[i]->isChecked();
    return c;
}

// Gives an empty string when a ticked box is refused. The qb:: prefix is needed because this
// member hides the free function of the same name.
QString frmWaitingListSearch::BuildSearchSql()
{
    const std::optional<WaitingListCriteria> c = SearchCriteria();
    return c ? qb::BuildSearchSql(*c) : QString();
}

void frmWaitingListSearch::RunSearch()
{
    // Checked before the display changes, so a refused box leaves the previous results standing.
    const std::optional<WaitingListCriteria> criteria = SearchCriteria();
    if (!criteria)
        return;
    lblSearchResults->setText(u"Searching ..."_s);
    lblSearchResults->show();
    flexSearchResults->hide();
    // Emptied before the query, so a failed search leaves no old rows behind.
    flexSearchResults->setRowCount(0);
    try {
        const WaitingListResults r = RunWaitingListSearch(*criteria);
        QTableWidget* g = flexSearchResults;
        // The column count has to come first, because labels are only set for columns that exist.
        g->setColumnCount(static_cast<int>(r.heads.size()));
        g->setHorizontalHeaderLabels(r.heads);
        // Never narrower than its head, so a longer caption word is not cut.
        for (int c = 0; c + 1 < r.widths.size(); ++c)
            g->setColumnWidth(c, std::max(px(r.widths[c]), g->horizontalHeader()->sectionSizeHint(c)));
        // The heads are already set at this point; the grid stays hidden and the label carries the
        // message.
        if (r.rows.isEmpty()) {
            lblSearchResults->setText(u"The search returned 0 results."_s);
            return;
        }
        // The rows must exist before setItem can place anything in them.
        g->setRowCount(static_cast<int>(r.rows.size()));
        for (int row = 0; row < r.rows.size(); ++row) {
            for (int col = 0; col < r.rows[row].size(); ++col) {
                auto* item = new QTableWidgetItem(r.rows[row][col]);
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                // The table takes ownership of the item.
                g->setItem(row, col, item);
            }
        }
        for (int c = 0; c + 1 < g->columnCount(); ++c) {
            // Fitting to the contents may also narrow a column, so the earlier width is kept as a
            // minimum: set 80 and contents 55 stay at 80, contents 130 widen it to 130. The last
            // column is left out because it stretches.
            const int set = g->columnWidth(c);
            g->resizeColumnToContents(c);
            g->setColumnWidth(c, std::max(set, g->columnWidth(c)));
        }
        g->show();
        // The label is still shown at this point; the grid fills the same area and covers it once
        // raised.
        g->raise();
    } catch (...) {
        lblSearchResults->hide();
        showError(u"RunSearch"_s, std::current_exception());
    }
}

void frmWaitingListSearch::btnSearch_Click() { RunSearch(); }

// Copies heads and cells out of the grid as text, with an empty string where no item exists, so
// each row keeps one cell per column. The page is written to a temporary report and then opened.
void frmWaitingListSearch::btnReport_Click()
{
    try {
        QStringList heads;
        for (int c = 0; c < flexSearchResults->columnCount(); ++c) {
            const QTableWidgetItem* h = flexSearchResults->horizontalHeaderItem(c);
            heads << (h ? h->text() : QString());
        }
        QList<QStringList> rows;
        for (int r = 0; r < flexSearchResults->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < flexSearchResults->columnCount(); ++c) {
                const QTableWidgetItem* item = flexSearchResults->item(r, c);
                cells << (item ? item->text() : QString());
            }
            rows << cells;
        }
        OpenDocument(WriteTempReport(WaitingListReportPage(cboSearchFrom->currentText(), heads, rows)));
    } catch (...) {
        showError(u"btnReport_Click"_s, std::current_exception());
    }
}

} // namespace qb
