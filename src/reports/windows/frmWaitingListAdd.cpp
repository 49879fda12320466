/*
 * Edits one waiting list entry, shared with the caller, through a two-tab dialog.
 * setWaitingListItem loads the window, keeps the entry and copies it into the controls; nothing
 * flows back until Accept has validated the number boxes and StoreWaitingListEntry writes them.
 * Cancel, Escape and the close box all end in btnCancel_Click and leave the entry as it was. The
 * room and feature controls sit in arrays whose index order has to match the field order used when
 * showing and when storing.
 */
#include "reports/windows/frmWaitingListAdd.h"

#include "contracts/windows/frmHireQuotation/UpDownButtons.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/frmSelectAgent.h"
#include "core/modGeneral/Lookups.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "reports/WaitingListSearch.h"
#include "hygiene/HygieneLookups.h"
#include "reports/clsWaitingList.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;

template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

QLabel* heading(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(parent);
    controls::setCaption(l, text);
    return place(l, left, top, width, 285);
}

// Gives the widget the button colour by putting it in the Window role of its own palette.
// Auto-fill is needed because a child widget otherwise lets its parent's background show through.
void buttonFace(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    w->setPalette(p);
}

// The position in this array ties everything together: the same index picks the caption, the box,
// the up-down buttons and the entry field in the two counts arrays. A new room type has to be
// added at the same place in each. The names only build object names, such as txtLayoutBedrooms.
const std::array<const char*, 7> LayoutNames{"Bedrooms", "Bathrooms", "Kitchens", "LivingRooms",
                                             "Garages",  "Bars",      "Studies"};
const std::array<const char*, 7> LayoutCaptions{"Bedrooms", "Bathrooms",      "Kitchens", "Living Rooms",
                                                "Garages",  "Bars && Braais", "Studies"};
// Index 0 is the garden and 3 the swimming pool, here, in the radio button arrays and in the lines
// that store them.
const std::array<const char*, 4> FeatureNames{"Garden", "GrannyFlat", "Loft", "SwimmingPool"};
const std::array<const char*, 4> FeatureCaptions{"Garden", "Granny Flat", "Loft", "Swimming Pool"};

} // namespace

frmWaitingListAdd::frmWaitingListAdd(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmWaitingListAdd"_s);
    setWindowTitle(u"Add To Waiting List"_s);
    setModal(true);

    heading(this, u"Tenant Code"_s, 120, 150, 1400);
    place(controls::namedLabel(lblTenantCode, u"lblTenantCode"_s, QString(), this), 1560, 150, 3000, 285);
    heading(this, u"Description"_s, 120, 480, 1400);
    place(controls::namedLabel(lblTenantDescription, u"lblTenantDescription"_s, QString(), this), 1560, 480, 4200, 285);
    heading(this, u"Date Added"_s, 120, 810, 1400);
    place(controls::namedLabel(lblCreationTimeStamp, u"lblCreationTimeStamp"_s, QString(), this), 1560, 810, 3000, 285);
    // QLabel guesses whether a text is rich text; plain format shows stored codes and descriptions
    // exactly as they are, even if they contain markup characters.
    for (QLabel* l : {lblTenantCode, lblTenantDescription, lblCreationTimeStamp})
        l->setTextFormat(Qt::PlainText);

    place(make(tabMain, u"tabMain"_s, this), 120, 1200, 5880, 3300);
    // Both pages are created without a parent; addTab gives them to the tab widget, which then
    // owns them.
    make(frameGeneral, u"frameGeneral"_s, nullptr);
    make(frameLayout, u"frameLayout"_s, nullptr);
    tabMain->addTab(frameGeneral, u"General"_s);
    tabMain->addTab(frameLayout, u"Layout"_s);

    QFrame* g = frameGeneral;
    heading(g, u"Area Code"_s, 120, 165, 1700);
    place(make(txtAreaCode, u"txtAreaCode"_s, g), 1860, 120, 1200, 330);
    btnAreaBrowse = controls::plainButton(g, u"btnAreaBrowse"_s, QString());
    place(btnAreaBrowse, 3120, 120, 360, 330);
    btnAreaBrowse->setToolTip(u"Areas"_s);
    heading(g, u"Description"_s, 120, 585, 1700);
    place(make(txtAreaDescription, u"txtAreaDescription"_s, g), 1860, 540, 3600, 330);
    // The description follows from the area code and is not typed by the user.
    txtAreaDescription->setLocked(true);
    heading(g, u"Unit Type"_s, 120, 1005, 1700);
    place(make(cboUnitType, u"cboUnitType"_s, g), 1860, 960, 2700, 330);
    heading(g, u"Range of Rental"_s, 120, 1425, 1700);
    place(make(txtRentalRangeMin, u"txtRentalRangeMin"_s, g), 1860, 1380, 1200, 330);
    heading(g, u"To"_s, 3180, 1425, 360);
    place(make(txtRentalRangeMax, u"txtRentalRangeMax"_s, g), 3600, 1380, 1200, 330);
    for (TextBox* b : {txtRentalRangeMin, txtRentalRangeMax})
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Setting cancel to true refuses the value.
    txtRentalRangeMin->onValidate = [this](bool& cancel) { txtRentalRangeMin_Validate(cancel); };
    txtRentalRangeMax->onValidate = [this](bool& cancel) { txtRentalRangeMax_Validate(cancel); };

    QFrame* l = frameLayout;
    for (std::size_t i = 0; i < 7; ++i) {
        // Rows are 390 twips apart, so the seventh box starts at 120 + 6 * 390 = 2460. The heading
        // sits 45 lower to line up with the text in the box.
        const int top = 120 + static_cast<int>(i) * 390;
        heading(l, QString::fromLatin1(LayoutCaptions[i]), 120, top + 45, 1500);
        TextBox* box = make(txtLayout[i], u"txtLayout"_s + QString::fromLatin1(LayoutNames[i]), l);
        place(box, 1680, top, 600, 330);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // One character per box, so a count has a single digit; the limit of 9 given to the
        // buttons below fits that.
        box->setMaxLength(1);
        // The pointer is captured by value because the loop variable is gone when the check runs.
        box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
        udLayout[i] = new UpDownButtons(box, 9, l);
        udLayout[i]->setObjectName(u"udLayout"_s + QString::fromLatin1(LayoutNames[i]));
        // 2280 is 1680 + 600, the right edge of the box, so the buttons touch it.
        udLayout[i]->move(px(2280), px(top));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const int top = 120 + static_cast<int>(i) * 660;
        // Each feature gets a frame of its own because Qt makes radio buttons exclusive within one
        // parent; in a shared frame, choosing Yes for one feature would clear the others.
        QFrame* f = make(frameFeature[i], u"frameLayout"_s + QString::fromLatin1(FeatureNames[i]), l);
        place(f, 2880, top, 2760, 600);
        f->setFrameShape(QFrame::StyledPanel);
        heading(f, QString::fromLatin1(FeatureCaptions[i]), 90, 30, 2500);
        const QString name = u"radLayout"_s + QString::fromLatin1(FeatureNames[i]);
        place(make(radYes[i], name + u"Yes"_s, f, u"Yes"_s), 90, 300, 1000, 270);
        place(make(radNo[i], name + u"No"_s, f, u"No"_s), 1200, 300, 1000, 270);
    }

    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    place(btnAccept, 3480, 4650, 1215, 375);
    place(btnCancel, 4785, 4650, 1215, 375);

    // Connected once the tabs are in place, so adding them does not run the handler.
    connect(tabMain, &QTabWidget::currentChanged, this, [this] { tabMain_Click(); });
    // activated reports a choice by the user and not a change made by setCurrentIndex, so code
    // that sets the index has to call the handler itself, and the handler does not trigger itself.
    connect(cboUnitType, &QComboBox::activated, this, [this] { cboUnitType_Click(); });
    connect(btnAreaBrowse, &QPushButton::clicked, this, [this] { btnAreaBrowse_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(6120), px(5160));
}

frmWaitingListAdd::~frmWaitingListAdd() = default;

// Runs once per window: setWaitingListItem calls it for each entry, and loading again would clear
// the unit type box.
void frmWaitingListAdd::Form_Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    setWindowIcon(MainWindowIcon());
    buttonFace(frameGeneral);
    buttonFace(frameLayout);
    for (QFrame* f : frameFeature)
        buttonFace(f);
    btnAreaBrowse->setIcon(Picture(u"Search"_s));
    LoadUnitTypes();
}

void frmWaitingListAdd::LoadUnitTypes()
{
    cboUnitType->clear();
    cboUnitType->addItems(WaitingListUnitTypes());
}

// Loading comes first because showing the entry looks its type up in the filled unit type box. A
// null entry is accepted, and the controls then keep what they held.
void frmWaitingListAdd::setWaitingListItem(std::shared_ptr<clsWaitingList> entry)
{
    Form_Load();
    m_entry = std::move(entry);
    ShowWaitingListEntry();
}

void frmWaitingListAdd::ShowWaitingListEntry()
{
    // Makes the next activation go back to the General tab.
    m_firstShowing = true;
    if (!m_entry)
        return;
    const clsWaitingList& e = *m_entry;
    lblTenantCode->setText(e.CustCode);
    lblTenantDescription->setText(GetCustomerDescription(e.CustCode));
    // A zero time stamp marks an entry that has not been accepted yet, which decides between
    // adding and editing.
    if (!e.CreationTimeStamp.isZero()) {
        setWindowTitle(u"Edit Waiting List Entry"_s);
        lblCreationTimeStamp->setText(Variant(e.CreationTimeStamp).toString());
    } else {
        setWindowTitle(u"Add To Waiting List"_s);
        lblCreationTimeStamp->clear();
    }
    txtAreaCode->setText(e.AreaCode);
    txtAreaDescription->setText(GetAreaDescription(e.AreaCode));
    // Types stand in the box with two leading spaces, so the stored text gets them before the
    // search. An entry without a type starts at row 0, and cboUnitType_Click moves on if that row
    // is a heading.
    const int at = e.ItemType.isEmpty() ? 0 : cboUnitType->findText(u"  "_s + e.ItemType, Qt::MatchExactly);
    // A stored type the list does not offer leaves nothing selected.
    cboUnitType->setCurrentIndex(at);
    cboUnitType_Click();
    txtRentalRangeMin->setText(e.RentalRangeMin.toFixed(2));
    txtRentalRangeMax->setText(e.RentalRangeMax.toFixed(2));
    const std::array<std::int16_t, 7> counts{e.Bedrooms, e.Bathrooms, e.Kitchens, e.Livingrooms,
                                             e.Garages,  e.Bars,      e.Studies};
    for (std::size_t i = 0; i < 7; ++i)
        txtLayout[i]->setText(QString::number(counts[i]));
    const std::array<bool, 4> features{e.Garden, e.Grannyflat, e.Loft, e.SwimmingPool};
    // Only the matching button is set; the other one in the frame is cleared by Qt.
    for (std::size_t i = 0; i < 4; ++i)
        (features[i] ? radYes[i] : radNo[i])->setChecked(true);
}

// Qt sends WindowActivate whenever the window becomes active, including after the area picker
// closes; Form_Activate decides whether there is anything to do.
bool frmWaitingListAdd::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(e);
}

void frmWaitingListAdd::Form_Activate()
{
    if (!m_firstShowing)
        return;
    tabMain->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits no signal when tab 0 is already current.
    tabMain_Click();
    m_firstShowing = false;
}

void frmWaitingListAdd::tabMain_Click()
{
    const bool general = tabMain->currentIndex() == 0;
    frameGeneral->setVisible(general);
    frameLayout->setVisible(!general);
}

// Headings cannot stay chosen: one at row 3 moves the selection to row 4. A heading in the last
// row has nothing after it and keeps the selection.
void frmWaitingListAdd::cboUnitType_Click()
{
    const int at = cboUnitType->currentIndex();
    if (IsUnitTypeHeading(cboUnitType->currentText()) && at + 1 < cboUnitType->count())
        cboUnitType->setCurrentIndex(at + 1);
}

void frmWaitingListAdd::btnAreaBrowse_Click()
{
    frmSelectAgent picker(this);
    picker.ItemType = u"Areas"_s;
    showModal(picker);
    // An empty code means nothing was picked, and the area stays as it was.
    if (picker.Code.isEmpty())
        return;
    txtAreaCode->setText(picker.Code);
    txtAreaDescription->setText(picker.Description);
}

// The range never stops the user for being reversed. With a maximum of 4000, a minimum of 5000
// raises the maximum to 5000. The texts are compared as amounts, since as text 900 would come
// after 5000.
void frmWaitingListAdd::txtRentalRangeMin_Validate(bool& cancel)
{
    cancel = !ValidateAmountBox(*txtRentalRangeMin);
    if (!cancel && Variant(txtRentalRangeMin->text()).toCurrency() > Variant(txtRentalRangeMax->text()).toCurrency())
        txtRentalRangeMax->setText(txtRentalRangeMin->text());
}

// The same rule from the other end: a maximum of 3000 under a minimum of 5000 lowers the minimum
// to 3000.
void frmWaitingListAdd::txtRentalRangeMax_Validate(bool& cancel)
{
    cancel = !ValidateAmountBox(*txtRentalRangeMax);
    if (!cancel && Variant(txtRentalRangeMax->text()).toCurrency() < Variant(txtRentalRangeMin->text()).toCurrency())
        txtRentalRangeMin->setText(txtRentalRangeMax->text());
}

void frmWaitingListAdd::StoreWaitingListEntry()
{
    if (!m_entry)
        return;
    clsWaitingList& e = *m_entry;
    e.AreaCode = txtAreaCode->text();
    // Trimming removes the two-space indent, so the stored type is the bare text that
    // ShowWaitingListEntry expects.
    if (cboUnitType->currentIndex() >= 0)   // else a stored type the list does not offer, kept
        e.ItemType = cboUnitType->currentText().trimmed();
    e.RentalRangeMin = Variant(txtRentalRangeMin->text()).toCurrency();
    e.RentalRangeMax = Variant(txtRentalRangeMax->text()).toCurrency();
    // Pointers to the fields, in the order of LayoutNames, let one loop write all seven counts
    // into the entry.
    std::array<std::int16_t*, 7> counts{&e.Bedrooms, &e.Bathrooms, &e.Kitchens, &e.Livingrooms,
                                        &e.Garages,  &e.Bars,      &e.Studies};
    for (std::size_t i = 0; i < 7; ++i)
        *counts[i] = Variant(txtLayout[i]->text()).toInt16();
    e.Garden = radYes[0]->isChecked();
    e.Grannyflat = radYes[1]->isChecked();
    e.Loft = radYes[2]->isChecked();
    e.SwimmingPool = radYes[3]->isChecked();
    // Stamped only the first time; editing keeps the original date, and the entry shows as an edit
    // from now on.
    if (e.CreationTimeStamp.isZero())
        e.CreationTimeStamp = clock::now();
}

void frmWaitingListAdd::btnAccept_Click()
{
    // The boxes hold numbers before anything reaches the entry.
    for (TextBox* box : txtLayout)
        if (!box->runValidate())
            return;
    for (TextBox* box : {txtRentalRangeMin, txtRentalRangeMax})
        if (!box->runValidate())
            return;
    // Reached only when every number box has passed, so a refused value leaves the whole entry
    // unchanged and the window open.
    StoreWaitingListEntry();
    m_status = true;
    hide();
    QDialog::accept();
}

void frmWaitingListAdd::btnCancel_Click()
{
    m_status = false;
    hide();
    // The base version is named explicitly: this class's own reject calls btnCancel_Click, and a
    // plain call would loop without end.
    QDialog::reject();
}

// Qt calls reject for Escape; sending it through the button handler also sets the status to false.
void frmWaitingListAdd::reject() { btnCancel_Click(); }

void frmWaitingListAdd::closeEvent(QCloseEvent* event)
{
    // The close box is refused and handled as Cancel.
    event->ignore();
    btnCancel_Click();
}

} // namespace qb
