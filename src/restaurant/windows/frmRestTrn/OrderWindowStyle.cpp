// The order window's look, its order header, the layout on resizing, the total, the tender
// caption and the two selection markers of the line panel.

#include "restaurant/windows/frmRestTrn/frmRestTrn.h"

#include "restaurant/windows/TouchLook.h"
#include "restaurant/windows/ctlTSFlexGrid.h"

#include "restaurant/BillGridRows.h"
#include "restaurant/TouchColours.h"
#include "transactions/modPOS.h"

#include "controls/ctlFlexGrid.h"
#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "core/clsPOSParameter.h"
#include "platform/ui/widgets/VbColour.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// An inch has 1440 twips, so 15 to the pixel corresponds to a screen of 96 pixels per inch.
constexpr int TwipsPerPixel = 15;
// 2595 / 15 gives 173 pixels, which is also the width LayoutOrderWindow gives the four buttons
// along the top.
constexpr std::int16_t ItemWidthTwips = 2595;
// 2115 / 15 gives 141 pixels.
constexpr std::int16_t ItemHeightTwips = 2115;
// The grids' columns (5315 twips) and their scroll bar.
constexpr int CenterRightWidth = 374;
constexpr int CenterCenterWidth = 8;
// These heights are in pixels, unlike the two item sizes above. LayoutOrderWindow takes them off
// the window's height, and the lines area gets what is left.
constexpr int TopHeight = 64;
constexpr int BottomHeight = 74;
constexpr int LineButtonHeight = 60;
constexpr int TotalHeight = 56;
constexpr int HeaderHeight = 44;
constexpr int FooterHeight = 50;

void paint(ctlTSButton* b, std::int32_t back, std::int32_t fore)
{
    b->setBackColor(back);
    b->setForeColor(fore);
}

void textColour(QLabel* label, std::int32_t colour)
{
    // Works on a copy of the label's palette, so that only the text colour changes and the other
    // colours stay.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, vbColourToQColor(colour));
    label->setPalette(p);
}

QFont arial(double points, bool bold)
{
    QFont f(u"Arial"_s);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

// Called by Form_Load for each order, after m_state is renewed, because the operator colours come
// from it and the discount caption comes from the order. It sets colours, fonts and starting
// positions; LayoutOrderWindow sets the final sizes.
void frmRestTrn::ApplyWindowStyle()
{
    FillBack(this, touch::BandBlue);
    setFont(arial(9, false));
    // Hidden while it is being styled; Form_Activate shows it again when the window appears.
    picMain->hide();
    // Missing parameters count as "not allowed", the same rule that allowNoCharge() applies when
    // the selection changes.
    if (!POSParameter() || !POSParameter()->AllowNoCharge()) {
        btnNoCharge->setEnabled(false);
        btnNoChargeAll->setEnabled(false);
    }

    picTop->move(0, 0);
    picCenterLeft->move(0, picTop->height());
    picCenterCenter->move(picCenterCenter->x(), picTop->height());
    picCenterRight->move(picCenterRight->x(), picTop->height());
    picBottom->move(0, picBottom->y());
    for (QWidget* w : {picTop, picCenterLeft, picCenterCenter, picCenterRight, picBottom, frameOrderType})
        FillBack(w, touch::BandBlue);
    for (QLabel* l : {lblOrderDescription, lblOrderNumber}) {
        l->setFont(arial(14, true));
        textColour(l, touch::White);
    }

    paint(btnAddItem, touch::Grey, touch::Black);
    paint(btnBrowseComponent, touch::Grey, touch::White);
    btnAddComponent->setForeColor(touch::Black);
    btnSubComponent->setForeColor(touch::Black);
    btnAddComponent->setBackColor(m_state.OperatorColour(0));
    btnSubComponent->setBackColor(m_state.OperatorColour(1));

    bgItems->move(0, 0);
    bgItems->setScrollBars(true);
    bgItems->hide();
    bgItems->setPadding(0);
    bgItems->setBackColor(touch::BandBlue);
    bgItems->setForeColor(touch::White);

    paint(btnPaymentMethod, touch::Green, touch::White);
    // Taken from the stored percentage, so an order opened again shows the discount it already
    // has.
    const DiscountCaption discount = RestaurantOrder::OpeningDiscountCaption(mobjTransaction->DiscountPerc());
    btnDiscount->setCaption(discount.Caption);
    paint(btnDiscount, discount.BackColor, touch::White);
    for (ctlTSButton* b : {btnScrollUp, btnScrollDown, btnDelete, btnNoCharge, btnNoChargeAll})
        paint(b, touch::Grey, touch::Black);

    lblTotal->setFont(arial(29, true));
    FillBack(lblTotal, touch::Grey);
    textColour(lblTotal, touch::Red);

    picTransactionLines->move(0, 0);
    picTransactionLine->move(0, 0);
    picTransactionLine->hide();
    for (QWidget* w : {picTransactionLineHeader, picTransactionLineFooter, picTransactionLinesScroll})
        FillBack(w, touch::Grey);
    for (QLabel* l : {lblTransactionLineDescription, lblTransactionLineInclAmount}) {
        l->setFont(arial(11, true));
        textColour(l, touch::Black);
    }
    FillBack(lblTransactionLinesScrollProgress, touch::Navy);
    textColour(lblTransactionLinesScroll, touch::White);
    paint(btnNextTransactionLine, touch::Grey, touch::Black);
    paint(btnPreviousTransactionLine, touch::Grey, touch::Black);

    int left = 0;
    for (ctlTSButton* b : {btnCashUp, btnPrintBill, btnPrintGroup, btnPrintBar, btnPrintKitchen}) {
        b->move(left, 0);
        // A hidden button takes no room, so the next one moves into its place. The test is
        // isHidden() because picMain is hidden at this moment, and isVisible() would be false for
        // all of them. With 110 pixel buttons the places are 0, 110, 220, 330 and 440.
        if (!b->isHidden())
            left += b->width();
        paint(b, touch::Green, touch::White);
    }
    paint(btnAccept, touch::Red, touch::White);
    paint(btnDrawer, touch::Green, touch::White);
    SetUpPreparationGrid();
}

void frmRestTrn::ShowOrderHeader()
{
    const clsTransaction& o = *mobjTransaction;
    const OrderHeader header =
        RestaurantOrder::HeaderOf(o.OrderType(), o.TableNum(), o.TakeAwayNum(), o.DeliveryNumber(), o.BarSaleNumber());
    lblOrderDescription->setText(OrderTypeName(o.OrderType()));
    // A zero number leaves the label's text as it is. An order that gets its number on the first
    // save is shown again by frmRestTrn::SaveOrder.
    if (header.Number != 0)
        lblOrderNumber->setText(QString::number(header.Number));
    // The pictures were stored by key in the constructor; an unknown key gives an empty picture.
    imgOrder->setPixmap(imgPOSImages.value(header.PictureKey));
}

// Redraws everything that depends on the order as a whole. The groups must be filled and attached
// to the grid first, as in Form_Load and RegroupOrderLines.
void frmRestTrn::RefreshOrderDisplay()
{
    ShowOrderHeader();
    fgGroups->DisplayGroups();
    ShowTenderCaption();
    RefreshOrderTotal();
}

// Works out every position from the window's size alone, so it can run on each resize. At 1024 by
// 740, picMain is 1000 by 720 and the centre is 720 - 64 - 74 = 582 high; the right column starts
// at 626, the divider at 618, and the menu takes the 618 pixels before it.
void frmRestTrn::LayoutOrderWindow()
{
    picMain->setGeometry(12, 10, std::max(0, width() - 24), std::max(0, height() - 20));
    FillBack(picMain, touch::BandBlue);
    const int w = picMain->width();
    const int h = picMain->height();
    picTop->resize(w, TopHeight);
    picBottom->resize(w, BottomHeight);
    // This and the other limits at zero keep a very small window from producing negative sizes.
    const int centreHeight = std::max(0, h - TopHeight - BottomHeight);
    picCenterRight->setGeometry(w - CenterRightWidth, TopHeight, CenterRightWidth, centreHeight);
    picCenterCenter->setGeometry(picCenterRight->x() - CenterCenterWidth, TopHeight, CenterCenterWidth, centreHeight);
    picCenterLeft->setGeometry(0, TopHeight, std::max(0, picCenterCenter->x()), centreHeight);
    picBottom->move(0, h - BottomHeight);

    bgItems->resize(picCenterLeft->size());
    // The button grid takes its item size in twips, while the top buttons below need the same
    // width in pixels.
    bgItems->setItemWidth(ItemWidthTwips);
    bgItems->setItemHeight(ItemHeightTwips);
    const int itemWidth = ItemWidthTwips / TwipsPerPixel;
    int left = 0;
    for (ctlTSButton* b : {btnAddItem, btnBrowseComponent, btnAddComponent, btnSubComponent}) {
        b->setGeometry(left, 0, itemWidth, TopHeight);
        left += itemWidth;
    }
    // Keeps to the right edge at 300 pixels wide, but gives way to the four buttons, which end at
    // 692. With a width of 1000 it starts at 700; with 900 it starts at 692 and shrinks to 208.
    frameOrderType->setGeometry(std::max(left, w - 300), 0, std::min(300, std::max(0, w - left)), TopHeight);
    imgOrder->setGeometry(frameOrderType->width() - 54, 10, 44, 44);
    lblOrderDescription->setGeometry(8, 0, 110, TopHeight);
    lblOrderNumber->setGeometry(120, 0, std::max(0, frameOrderType->width() - 180), TopHeight);

    const int rightWidth = picCenterRight->width();
    // With a centre of 582 this is 582 - 56 - 60 = 466. The line buttons then start at 466 and the
    // total at 526, directly below them.
    const int linesHeight = std::max(0, centreHeight - TotalHeight - LineButtonHeight);
    picTransactionLines->setGeometry(0, 0, rightWidth, linesHeight);
    // The list of groups and the single line panel share one rectangle, so showing the line panel
    // covers the list.
    picTransactionLine->setGeometry(0, 0, rightWidth, linesHeight);
    picTransactionLineHeader->setGeometry(0, 0, rightWidth, HeaderHeight);
    lblTransactionLineDescription->setGeometry(8, 0, rightWidth - 110, HeaderHeight);
    lblTransactionLineInclAmount->setGeometry(rightWidth - 100, 0, 92, HeaderHeight);
    picTransactionLineFooter->setGeometry(0, linesHeight - FooterHeight, rightWidth, FooterHeight);
    // This grid's Move takes twips, so the pixel values are multiplied by 15.
    fgPreparations->Move(0, HeaderHeight * TwipsPerPixel, rightWidth * TwipsPerPixel,
                         std::max(0, linesHeight - HeaderHeight - FooterHeight) * TwipsPerPixel);
    btnPreviousTransactionLine->setGeometry(0, 0, 60, FooterHeight);
    btnNextTransactionLine->setGeometry(rightWidth - 60, 0, 60, FooterHeight);
    picTransactionLinesScroll->setGeometry(64, 8, rightWidth - 128, FooterHeight - 16);
    lblTransactionLinesScroll->setGeometry(0, 0, picTransactionLinesScroll->width(), picTransactionLinesScroll->height());
    // The text label covers the same panel as the progress bar and has to lie above it to be
    // readable.
    lblTransactionLinesScroll->raise();
    fgGroups->setGeometry(0, 0, rightWidth, linesHeight);

    int i = 0;
    for (ctlTSButton* b : {btnScrollUp, btnScrollDown, btnDelete, btnNoCharge, btnNoChargeAll}) {
        // Both edges are rounded from the full width, so the buttons meet without gaps and the
        // last one ends exactly at the edge. A width of 374 gives edges 0, 74, 149, 224, 299 and
        // 374. The increment of i comes after x has been taken.
        const int x = rightWidth * i / 5;
        b->setGeometry(x, linesHeight, rightWidth * ++i / 5 - x, LineButtonHeight);
    }
    lblTotal->setGeometry(0, centreHeight - TotalHeight, rightWidth, TotalHeight);

    // Packed from the right edge inwards, so Accept is outermost and Discount innermost.
    int right = w;
    for (ctlTSButton* b : {btnAccept, btnDrawer, btnPaymentMethod, btnDiscount}) {
        right -= b->width();
        b->setGeometry(right, 0, b->width(), BottomHeight);
    }
    // Only the height changes here; ApplyWindowStyle has already placed these from the left.
    for (ctlTSButton* b : {btnCashUp, btnPrintBill, btnPrintGroup, btnPrintBar, btnPrintKitchen})
        b->resize(b->width(), BottomHeight);
    // The progress bar is scaled to the width of its panel, which may just have changed.
    if (picTransactionLine->isVisible())
        RefreshScrollIndicator();
}

void frmRestTrn::RefreshOrderTotal()
{
    // The trailing space keeps the right-aligned amount off the edge of the label.
    lblTotal->setText(BillGridRows::AmountText(mobjTransaction->GetInclTotal()) + u" "_s);
}

void frmRestTrn::ShowTenderCaption()
{
    // Reloads the customer first, so this method also keeps mobjCustomer in step with the order's
    // customer code for later pricing.
    LoadCustomer();
    const clsTransaction& o = *mobjTransaction;
    const QString account = POSParameter() ? POSParameter()->MembershipCashAcc1() : QString();
    const QString caption = POSParameter() ? POSParameter()->MembershipCaption1() : QString();
    btnPaymentMethod->setCaption(
        RestaurantOrder::TenderCaption(o.CustCode(), PaymentTypeName(o.PaymentType()), account, caption));
}

void frmRestTrn::SelectGroupLine(std::int16_t line)
{
    // The preparation selection is cleared first, as its row number belongs to the line shown
    // until now.
    SelectPreparationRow(0);
    fgGroups->setSelectedTransactionLine(line);
    RefreshScrollIndicator();
    // Without a selected line the panel keeps its present contents.
    if (const auto selected = GetSelectedTransactionLine())
        ShowTransactionLine(*selected);
}

// Row 0 means that no preparation is selected. Painting is held back so that the old and new
// highlights change together.
void frmRestTrn::SelectPreparationRow(std::int16_t row)
{
    fgPreparations->setUpdatesEnabled(false);
    // The grid may have been refilled with fewer rows since the selection was made. With 4 rows
    // numbered 0 to 3, a remembered row 4 no longer exists and is not repainted.
    if (m_state.SelectedPreparation != 0 && m_state.SelectedPreparation < fgPreparations->Rows())
        SetPreparationRowColour(static_cast<std::int16_t>(m_state.SelectedPreparation), touch::Grey);
    m_state.SelectedPreparation = row;
    if (row != 0)
        SetPreparationRowColour(row, touch::LightGreen);
    fgPreparations->setUpdatesEnabled(true);
    // Comes last, because the button states are worked out by m_state, which must already hold the
    // new row.
    RefreshLineButtons();
}

} // namespace qb
