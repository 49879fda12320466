/*
 * Builds and runs the dialog that shifts additional cost lines between a contract and one selected
 * booking at a time. The constructor lays out the widgets, and Form_Load then creates the
 * GroupRateAllocation that holds the data and makes a header button for each booking. The window
 * itself only displays: clicks and the Return key pass row numbers to the allocation, and both
 * lists and their totals are then filled again from it. The allocation exists only after
 * Form_Load, so the handlers and fill methods must not run before it. Booking positions and list
 * rows count from 1 there, while the header buttons count from 0.
 */
#include "contracts/windows/frmGroupRateAlloc.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Globals.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/widgets/VbColour.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The modal hook is a global that outlives a single window, so a reset callback is registered here
// to set it back to null.
const globals::ResetRegistrar resetHook([] { modalHook<frmGroupRateAlloc>() = nullptr; });

// Gives text for display only, with two decimals: 12.5 shows as 12.50. No amount is read back from
// these labels.
QString money(Currency v) { return vbFormat(Variant(v), u"0.00"_s); }

// Sets the window and button colour roles together, so that one helper serves frames, labels and
// push buttons alike. Leaving out the text colour gives 0, which is black.
void paint(QWidget* w, std::int32_t background, std::int32_t text = 0)
{
    // A plain child widget does not fill its own background by default, so without this the Window
    // colour would not show on labels and frames.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vbColourToQColor(background));
    p.setColor(QPalette::Button, vbColourToQColor(background));
    p.setColor(QPalette::WindowText, vbColourToQColor(text));
    p.setColor(QPalette::ButtonText, vbColourToQColor(text));
    w->setPalette(p);
}

// The alignment is picked by comparing the caption text: Qty is centred, Excl and Incl are set
// right, anything else left. Changing one of those captions in buildWindow without changing it
// here would send its column back to the left.
void setupRates(ListView& list, const std::vector<std::pair<QString, float>>& columns)
{
    for (const auto& [caption, width] : columns) {
        const int alignment = caption == u"Qty"_s ? ListView::ColumnCenter
                              : (caption == u"Excl"_s || caption == u"Incl"_s) ? ListView::ColumnRight
                                                                              : ListView::ColumnLeft;
        list.AddColumnHeader(caption, width, alignment);
    }
    list.setGridLines(true);
    // Several lines can be moved in one go; selectedRows collects every selected row.
    list.setMultiSelect(true);
}

} // namespace

// Only the widgets are made here. GroupNum is still 0 at this point, so loading waits for
// Form_Load, after the caller has set it.
frmGroupRateAlloc::frmGroupRateAlloc(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Group Additional Cost Allocation Manager"_s);
    buildWindow();
}

frmGroupRateAlloc::~frmGroupRateAlloc() = default;

void frmGroupRateAlloc::buildWindow()
{
    // Adds a caption and its amount label side by side and stores the new label through the
    // reference, so the member passed in is set by the call. The amount takes the column after the
    // caption: starting columns 0 and 2 give two pairs across the four columns that the booking
    // list spans.
    const auto figure = [](QWidget* parent, QGridLayout* grid, int row, int col, const QString& caption,
                           QLabel*& value, const char* name) {
        grid->addWidget(new QLabel(caption, parent), row, col);
        value = new QLabel(u"0.00"_s, parent);
        value->setObjectName(QString::fromLatin1(name));
        value->setAlignment(Qt::AlignRight);
        grid->addWidget(value, row, col + 1);
    };
    auto* top = new QVBoxLayout(this);
    auto* panels = new QHBoxLayout;
    top->addLayout(panels);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(u"Group Reservations :"_s, this));
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"PictureChildBackground"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This widget holds the booking column. Form_Load and ArrangeChildPanels reach it again as
    // m_stack->parentWidget(), so m_stack must stay its layout.
    auto* stack = new QWidget(m_scroll);
    stack->setObjectName(u"PictureChildCont"_s);
    paint(stack, 0);
    m_stack = new QVBoxLayout(stack);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(1);
    m_scroll->setWidget(stack);
    left->addWidget(m_scroll, 1);

    // A single details frame serves all the bookings. It is not put in the layout here, because
    // ArrangeChildPanels places it under whichever header is selected.
    PictureReservationDetails = new QFrame(stack);
    PictureReservationDetails->setObjectName(u"PictureReservationDetails"_s);
    auto* details = new QGridLayout(PictureReservationDetails);
    lvChildRates = new ListView(PictureReservationDetails);
    lvChildRates->setObjectName(u"lvChildRates"_s);
    setupRates(*lvChildRates, {{u"Code"_s, 800}, {u"Description"_s, 970}, {u"Qty"_s, 500}, {u"Excl"_s, 900},
                               {u"Incl"_s, 900}, {QString(), 0}});
    // Lets eventFilter see the keys pressed in the list, so that Return can move the selected
    // lines.
    lvChildRates->installEventFilter(this);
    details->addWidget(lvChildRates, 0, 0, 1, 4);
    figure(PictureReservationDetails, details, 1, 0, u"Room Rental :"_s, lblResRentalTotal, "lblResRentalTotal");
    figure(PictureReservationDetails, details, 2, 0, u"Deposit Refund :"_s, lblResDepositRefundTotal,
           "lblResDepositRefundTotal");
    figure(PictureReservationDetails, details, 3, 0, u"Deposit Forfeit :"_s, lblResDepositForfeitTotal,
           "lblResDepositForfeitTotal");
    figure(PictureReservationDetails, details, 1, 2, u"Additional :"_s, lblChildAddCostsTotal, "lblChildAddCostsTotal");
    figure(PictureReservationDetails, details, 2, 2, u"-  Receipt :"_s, lblChildReceiptTotal, "lblChildReceiptTotal");
    figure(PictureReservationDetails, details, 3, 2, u"Due :"_s, lblChildCurrentDueTotal, "lblChildCurrentDueTotal");

    auto* legend = new QHBoxLayout;
    for (QLabel*& square : m_legend) {
        square = new QLabel(this);
        square->setObjectName(u"ShapeLegend"_s);
        square->setFixedSize(20, 20);
    }
    lblLegendUnupdated = new QLabel(this);
    lblLegendUnupdated->setObjectName(u"lblLegendUnupdated"_s);
    lblLegendUpdated = new QLabel(this);
    lblLegendUpdated->setObjectName(u"lblLegendUpdated"_s);
    legend->addWidget(m_legend[0]);
    legend->addWidget(lblLegendUnupdated);
    legend->addWidget(m_legend[1]);
    legend->addWidget(lblLegendUpdated);
    legend->addStretch();
    left->addLayout(legend);
    panels->addLayout(left, 1);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    // The arrows follow the layout: the bookings stand on the left and the contract on the right,
    // so the right-pointing arrow moves lines to the group and the left-pointing one moves them to
    // the booking.
    btnToGroup = new QPushButton(QString(QChar(0x25B6)), this);
    btnToGroup->setObjectName(u"btnToGroup"_s);
    btnToChild = new QPushButton(QString(QChar(0x25C0)), this);
    btnToChild->setObjectName(u"btnToChild"_s);
    middle->addWidget(btnToGroup);
    middle->addWidget(btnToChild);
    middle->addStretch();
    panels->addLayout(middle);
    connect(btnToGroup, &QPushButton::clicked, this, &frmGroupRateAlloc::btnToGroup_Click);
    connect(btnToChild, &QPushButton::clicked, this, &frmGroupRateAlloc::btnToChild_Click);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(u"Group :"_s, this));
    PictureGroupBackground = new QFrame(this);
    PictureGroupBackground->setObjectName(u"PictureGroupBackground"_s);
    auto* group = new QGridLayout(PictureGroupBackground);
    auto* header = new QHBoxLayout;
    ImageGroupLock = new QLabel(PictureGroupBackground);
    ImageGroupLock->setObjectName(u"ImageGroupLock"_s);
    ImageGroupLock->setText(QString(QChar(0x1F512)));
    lblGroup = new QLabel(PictureGroupBackground);
    lblGroup->setObjectName(u"lblGroup"_s);
    header->addWidget(ImageGroupLock);
    header->addWidget(lblGroup, 1);
    group->addLayout(header, 0, 0, 1, 2);
    lvGroupRates = new ListView(PictureGroupBackground);
    lvGroupRates->setObjectName(u"lvGroupRates"_s);
    setupRates(*lvGroupRates,
               {{u"Code"_s, 800}, {u"Description"_s, 1050}, {u"Qty"_s, 500}, {u"Excl"_s, 1000}, {u"Incl"_s, 1000}});
    lvGroupRates->installEventFilter(this);
    group->addWidget(lvGroupRates, 1, 0, 1, 2);
    lblRental = new QLabel(PictureGroupBackground);
    lblRental->setObjectName(u"lblRental"_s);
    group->addWidget(lblRental, 2, 0);
    lblRoomRentalTotal = new QLabel(u"0.00"_s, PictureGroupBackground);
    lblRoomRentalTotal->setObjectName(u"lblRoomRentalTotal"_s);
    lblRoomRentalTotal->setAlignment(Qt::AlignRight);
    group->addWidget(lblRoomRentalTotal, 2, 1);
    figure(PictureGroupBackground, group, 3, 0, u"Additional Costs Total :"_s, lblGroupAddCostsTotal,
           "lblGroupAddCostsTotal");
    figure(PictureGroupBackground, group, 4, 0, u"Deposit Refund Total :"_s, lblGroupDepositRefundTotal,
           "lblGroupDepositRefundTotal");
    figure(PictureGroupBackground, group, 5, 0, u"Deposit Forfeit Total :"_s, lblGroupForfeitTotal,
           "lblGroupForfeitTotal");
    figure(PictureGroupBackground, group, 6, 0, u"Receipt Total :"_s, lblGroupReceiptTotal, "lblGroupReceiptTotal");
    figure(PictureGroupBackground, group, 7, 0, u"Current Due :"_s, lblGroupCurrentDueTotal,
           "lblGroupCurrentDueTotal");
    right->addWidget(PictureGroupBackground, 1);
    panels->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    top->addLayout(buttons);
    connect(btnAccept, &QPushButton::clicked, this, &frmGroupRateAlloc::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmGroupRateAlloc::btnCancel_Click);
    SetFirstSize(*this, 9975, 6615);
}

// Call it once per window, after GroupNum is set: the header and lock lists are only appended to,
// so a second call would add the bookings again. Where no captions are available, the words
// Bookings and Item stand in.
void frmGroupRateAlloc::Form_Load()
{
    const QString reservations = Captions() ? Captions()->ReservationCaptionPlural() : u"Bookings"_s;
    lblLegendUnupdated->setText(u"Un-updated "_s + reservations);
    lblLegendUpdated->setText(u"Updated "_s + reservations);
    lblRental->setText((Captions() ? Captions()->ItemCaption() : u"Item"_s) + u" Rental Total :"_s);
    m_allocation = std::make_unique<GroupRateAllocation>(GroupNum);
    clsGroupReservation& contract = m_allocation->Contract();
    paint(PictureGroupBackground, StatusColour(contract.Status()));
    paint(lblGroup, AllocStatusColour(contract.Status()));
    lblGroup->setText(u"    "_s + QString::number(contract.Number()) + u' ' + contract.ClientCode() + u" - "_s +
                      contract.Description());
    ImageGroupLock->hide();
    // An invoiced contract takes the highlight colours over the status colours painted just above,
    // so this has to come after them.
    if (m_allocation->ContractInvoiced()) {
        paint(PictureGroupBackground, vbcolour::Highlight, vbcolour::HighlightText);
        paint(lblGroup, vbcolour::Highlight, vbcolour::HighlightText);
        ImageGroupLock->show();
    }
    // Headers are created here but not yet placed; the selection of the first booking below lays
    // them out through ArrangeChildPanels. The lambda takes i by value, so each button keeps its
    // own index.
    for (int i = 0; i < m_allocation->BookingCount(); ++i) {
        auto* header = new QPushButton(m_stack->parentWidget());
        header->setObjectName(u"lblChild"_s);
        header->setProperty("Index", i);
        connect(header, &QPushButton::clicked, this, [this, i] { lblChild_Click(i); });
        auto* lock = new QLabel(QString(QChar(0x1F512)), header);
        lock->setObjectName(u"ImageChildLock"_s);
        // Both lists grow together, so the same index means the same booking in each.
        // ArrangeChildPanels relies on this when it shows or hides a lock.
        lblChild.push_back(header);
        ImageChildLock.push_back(lock);
    }
    m_stack->addStretch();
    // The legend uses the same colours as the headers that are not selected: the contract's status
    // colour for a booking not yet invoiced, the highlight colour for an invoiced one.
    paint(m_legend[0], StatusColour(contract.Status()));
    paint(m_legend[1], vbcolour::Highlight);
    // A contract without bookings has no position 1 to select, so the booking side is then left
    // unfilled.
    if (m_allocation->BookingCount() > 0)
        lblChild_Click(0);
    // The booking panel shows the details whole, scrolling only up and down.
    m_scroll->setMinimumWidth(PictureReservationDetails->sizeHint().width() +
                              m_scroll->verticalScrollBar()->sizeHint().width() + 2 * m_scroll->frameWidth());
    // Repeated here although lblChild_Click sets the same states, because that call is skipped
    // when there are no bookings.
    btnToChild->setEnabled(m_allocation->MovesAllowed());
    btnToGroup->setEnabled(m_allocation->MovesAllowed());
    FillGroupRates();
}

// Takes the header's index from 0 and turns it into a position from 1: the third header has index
// 2 and selects booking 3. Select must come first, since ArrangeChildPanels reads the selection
// back from the allocation.
void frmGroupRateAlloc::lblChild_Click(int index)
{
    m_allocation->Select(index + 1);
    ArrangeChildPanels();
    FillChildRates(index + 1);
    btnToChild->setEnabled(m_allocation->MovesAllowed());
    btnToGroup->setEnabled(m_allocation->MovesAllowed());
}

// Lays the column out again from the start, with the details frame directly after the selected
// header. With three bookings and the second selected, the order is header 1, header 2, details,
// header 3, stretch.
void frmGroupRateAlloc::ArrangeChildPanels()
{
    QWidget* stack = m_stack->parentWidget();
    // The column is hidden while it is rebuilt, so that half-finished arrangements are not drawn;
    // it is shown again at the end.
    stack->hide();
    while (m_stack->count() > 0)
        m_stack->takeAt(0);
    const std::int32_t status = AllocStatusColour(m_allocation->Contract().Status());
    for (std::size_t i = 0; i < lblChild.size(); ++i) {
        QPushButton* header = lblChild[i];
        clsReservation& r = m_allocation->Booking(static_cast<int>(i) + 1);
        const bool selected = static_cast<int>(i) + 1 == m_allocation->Selected();
        const QString text = QString::number(r.BookingNumber()) + u' ' + r.ClientCode() + u" - "_s +
                             r.ClientDescription();
        header->setText((selected ? u"    "_s : u"   "_s) + text);
        header->setFlat(selected);
        QFont f = header->font();
        f.setPointSize(selected ? 10 : 8);
        header->setFont(f);
        ImageChildLock[i]->setVisible(r.Invoiced());
        // Being invoiced outranks being selected: such a header keeps the highlight colours either
        // way. Otherwise the selected header takes the same colour as the details frame below it,
        // which makes the two look like one panel.
        if (r.Invoiced())
            paint(header, vbcolour::Highlight, vbcolour::HighlightText);
        else
            paint(header, selected ? status : StatusColour(m_allocation->Contract().Status()));
        m_stack->addWidget(header);
        if (selected) {
            paint(PictureReservationDetails, r.Invoiced() ? vbcolour::Highlight : status,
                  r.Invoiced() ? vbcolour::HighlightText : 0);
            m_stack->addWidget(PictureReservationDetails);
        }
    }
    // The stretch takes up the spare height, so the headers stay together at the top.
    m_stack->addStretch();
    stack->show();
}

// Adds one row for each cost line, in the collection's order, so item 0 becomes row 1. The move
// buttons pass on row numbers alone, so leaving out or reordering rows here would make them point
// at other lines.
void frmGroupRateAlloc::fillRates(ListView& list, AddCostCollection& costs)
{
    list.hide();
    list.ClearListItems();
    for (std::int16_t i = 0; i < costs.Count(); ++i) {
        clsAddCost& line = costs.Item(i);
        ListItem* row = list.AddListItem(line.AddCostType() == 1 ? QString() : line.RateCode());
        row->setSubItems(1, line.Description());
        // A line of type 1 shows its description only, with code, quantity and amounts left blank.
        // It still takes up a row, which keeps the numbering in step.
        if (line.AddCostType() == 1)
            continue;
        row->setSubItems(2, Variant(line.Qty()).toString());
        row->setSubItems(3, money(line.Excl()));
        row->setSubItems(4, money(line.Amount()));
    }
    list.show();
}

void frmGroupRateAlloc::FillGroupRates()
{
    fillRates(*lvGroupRates, m_allocation->Contract().AddCosts());
    ShowGroupTotals();
}

// No sums are done in the window; all six figures come from one result of the allocation.
void frmGroupRateAlloc::ShowGroupTotals()
{
    const GroupRateAllocation::GroupTotals t = m_allocation->ShowGroupTotals();
    lblRoomRentalTotal->setText(money(t.rental));
    lblGroupAddCostsTotal->setText(money(t.addCosts));
    lblGroupReceiptTotal->setText(money(t.receipts));
    lblGroupDepositRefundTotal->setText(money(t.refunds));
    lblGroupForfeitTotal->setText(money(t.forfeits));
    lblGroupCurrentDueTotal->setText(money(t.due));
}

// The position counts from 1, as Selected() gives it, not from 0 like the header index.
void frmGroupRateAlloc::FillChildRates(int position)
{
    fillRates(*lvChildRates, m_allocation->Booking(position).AddCosts());
    ShowChildTotals(position);
}

void frmGroupRateAlloc::ShowChildTotals(int position)
{
    const GroupRateAllocation::ChildTotals t = m_allocation->ShowChildTotals(position);
    lblResRentalTotal->setText(money(t.rental));
    lblChildAddCostsTotal->setText(money(t.addCosts));
    lblChildReceiptTotal->setText(money(t.receipts));
    lblChildCurrentDueTotal->setText(money(t.due));
    lblResDepositRefundTotal->setText(money(t.refunds));
    lblResDepositForfeitTotal->setText(money(t.forfeits));
}

// Gives the selected row numbers, counted from 1, in ascending order and without duplicates. The
// set is empty when nothing is selected.
std::set<int> frmGroupRateAlloc::selectedRows(const ListView& list)
{
    std::set<int> rows;
    for (int i = 1; i <= list.ListItemCount(); ++i)
        if (list.ListItems(i)->Selected())
            rows.insert(i);
    return rows;
}

// The enabled check matters because the method is public and can be called without a click. A move
// changes both sides, so both lists and both sets of totals are filled again, which also replaces
// the rows that were selected.
void frmGroupRateAlloc::btnToChild_Click()
{
    if (!btnToChild->isEnabled())
        return;
    m_allocation->MoveToChild(selectedRows(*lvGroupRates));
    FillGroupRates();
    FillChildRates(m_allocation->Selected());
}

// The counterpart of btnToChild_Click: the row numbers come from the booking's list, and the
// allocation applies them to the selected booking.
void frmGroupRateAlloc::btnToGroup_Click()
{
    if (!btnToGroup->isEnabled())
        return;
    m_allocation->MoveToGroup(selectedRows(*lvChildRates));
    FillGroupRates();
    FillChildRates(m_allocation->Selected());
}

// The two calls differ only in case: the first is the allocation's, the second closes the dialog.
// In this order the window closes only once the allocation's call has returned.
void frmGroupRateAlloc::btnAccept_Click()
{
    m_allocation->Accept();
    accept();
}

// Closes without calling the allocation's Accept; the allocation then goes away with the window.
void frmGroupRateAlloc::btnCancel_Click() { reject(); }

// Return in a list works like the arrow button that moves lines out of that list. Returning true
// stops the key there; otherwise it could go on to the dialog, where Return presses the default
// button. With the button disabled, the key takes its normal course. The keypad's Enter has a
// different key code and is not caught.
bool frmGroupRateAlloc::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
        if (watched == lvGroupRates && btnToChild->isEnabled()) {
            btnToChild_Click();
            return true;
        }
        if (watched == lvChildRates && btnToGroup->isEnabled()) {
            btnToGroup_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// GroupNum has to be set before Form_Load, which reads it, and loading comes before showing so
// that the window appears filled. The window lives on the stack and ends with this call; the
// caller is not told whether it was accepted or cancelled.
void ShowGroupRateAllocation(std::int32_t groupNumber)
{
    frmGroupRateAlloc window(ProgramMainWindow());
    window.GroupNum = groupNumber;
    window.setWindowIcon(MainWindowIcon());
    window.Form_Load();
    showModal(window);
}

} // namespace qb
