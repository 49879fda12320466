// The chart's current bar: selecting it under the mouse, the summary panel and hover tip that show
// it, and stretching its right edge to a new departure date.
#include "bookings/windows/frmGridItem/frmGridItem.h"

#include "accounting/clsSupplier.h"
#include "bookings/ChartBarMenu.h"
#include "bookings/ChartStretch.h"
#include "bookings/ChartSummary.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "bookings/clsResOverlapChecker.h"
#include "bookings/windows/frmGridItem/ChartWords.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsSubhire.h"
#include "contracts/modCalculations.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/CompanyConnection.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modStartUp.h"
#include "items/clsCategory.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {


// The company's own word for a booking, or "Reservation" as the fallback. It is asked for at each
// use, so no text is kept here.
QString reservationWord() { return CaptionWord(&clsCaptions::ReservationCaption, u"Reservation"_s); }

// Fills a widget with one colour. The palette is copied and one role changed, so its other colours
// stay. A child widget normally lets its parent show through, which is why automatic filling has
// to be switched on as well.
void setBack(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Sizes a label to its text and gives its width and height in twips.
QSize fitTwips(QLabel* label)
{
    // The size must be adjusted after the text is set, or the old width and height would be
    // returned. The hover tip adds up its layout in twips, hence the conversion.
    label->adjustSize();
    return {label->width() * TwipsPerPixel, label->height() * TwipsPerPixel};
}

} // namespace

// Creates the summary panel, the contract strip and the contents of the hover tip. The frames
// frameHolderBottom and frameTooltip must exist before it runs. The widgets made here belong to
// their Qt parents, so the pointers kept in members are not deleted by hand.
void frmGridItem::createSummaryControls()
{
    // One reservation object and one contract object serve whichever bar is current. SelectBar
    // loads them again by number, and the panel, the tip and the stretch all read them.
    m_currentReservation = std::make_unique<clsReservation>();
    m_currentGroup = std::make_unique<clsGroupReservation>();

    frameCurrentDetails = new QFrame(frameHolderBottom);
    frameCurrentDetails->setObjectName(u"frameCurrentDetails"_s);
    frameCurrentDetails->setGeometry(4, 64, 900, 150);
    setBack(frameCurrentDetails, QColor(0, 0, 128));
    // Returns the widget it has named, so that the geometry can be set in the same statement.
    const auto named = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };
    radCurrentReservation = new QRadioButton(frameCurrentDetails);
    named(radCurrentReservation, u"radCurrentReservation"_s)->setGeometry(4, 2, 140, 18);
    radCurrentSubhire = new QRadioButton(frameCurrentDetails);
    named(radCurrentSubhire, u"radCurrentSubhire"_s)->setGeometry(150, 2, 140, 18);
    // The booking view is the starting state. The two options stay hidden until SelectBar meets a
    // booking that has a sub-hire.
    radCurrentReservation->setChecked(true);
    radCurrentReservation->hide();
    radCurrentSubhire->hide();
    for (QRadioButton* option : {radCurrentReservation, radCurrentSubhire})
        connect(option, &QRadioButton::clicked, this, [this] {
            // With no current bar, shown by 0, there is nothing to fill. The clicked signal comes
            // from the user alone; code that calls setChecked has to refresh the panel itself.
            if (m_currentButton > 0)
                FillCurrentDetails(m_currentButton);
        });
    txtCurrentButton = new QPlainTextEdit(frameCurrentDetails);
    named(txtCurrentButton, u"txtCurrentButton"_s)->setGeometry(4, 22, 250, 124);
    txtCurrentButton->setReadOnly(true);
    const auto box = [this, &named](const QString& name, int x, int y, int w) {
        auto* e = new QLineEdit(frameCurrentDetails);
        named(e, name)->setGeometry(x, y, w, 20);
        e->setReadOnly(true);
        return e;
    };
    const auto label = [this, &named](const QString& name, const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, frameCurrentDetails);
        named(l, name)->setGeometry(x, y, w, 20);
        l->setStyleSheet(u"color: white"_s);
        return l;
    };
    label(u"lblTelephone"_s, u"Telephone"_s, 260, 22, 80);
    txtTelephone = box(u"txtTelephone"_s, 340, 22, 120);
    label(u"lblFax"_s, u"Fax"_s, 260, 44, 80);
    txtFax = box(u"txtFax"_s, 340, 44, 120);
    label(u"lblMobile"_s, u"Mobile Phone"_s, 260, 66, 80);
    txtMobile = box(u"txtMobile"_s, 340, 66, 120);
    for (int i = 0; i < 5; ++i)
        lblUDF[static_cast<std::size_t>(i)] =
            label(u"lblUDF"_s + QString::number(i + 1), QString(), 466, 22 + 18 * i, 90);
    // The captions stand 18 pixels apart, at 22, 40, 58, 76 and 94, while label() makes them 20
    // high. Without the smaller height neighbours would overlap by 2 pixels.
    for (QLabel* l : lblUDF)
        l->resize(l->width(), 18);
    txtUDF = new QPlainTextEdit(frameCurrentDetails);
    named(txtUDF, u"txtUDF"_s)->setGeometry(556, 22, 120, 92);
    txtUDF->setReadOnly(true);
    const std::array<const char*, 7> names{"InvoiceTotal", "ReceiptTotal", "ForfeitTotal", "RefundTotal",
                                           "DepositTotal", "AccountBalance", "ReservationBalance"};
    // Starting captions, shown until the first bar is selected. ShowBookingFigures then replaces
    // them with those of the booking or contract view.
    const std::array<const char*, 7> designed{"Invoice Total",      "Receipt Total",   "Deposit Forfeit",
                                              "Deposit Refund",     "Deposit Paid Total", "Account Balance",
                                              "Reservation Balance"};
    // The panel's rows in the order of SummaryRow.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The stem gives both object names, as in lblInvoiceTotal and txtInvoiceTotal. Changing it
        // would break any lookup of the controls by name.
        const QString n = QString::fromLatin1(names[i]);
        lblMoney[i] = label(u"lbl"_s + n, QString::fromLatin1(designed[i]), 682, 4 + 20 * static_cast<int>(i), 130);
        txtMoney[i] = box(u"txt"_s + n, 812, 4 + 20 * static_cast<int>(i), 80);
        txtMoney[i]->setText(u"0.00"_s);
    }
    frameLocked = new QFrame(frameCurrentDetails);
    named(frameLocked, u"frameLocked"_s)->setGeometry(300, 100, 250, 44);
    lblGroupLocked = new QLabel(u"Part of Contract  #"_s, frameLocked);
    named(lblGroupLocked, u"lblGroupLocked"_s)->setGeometry(0, 0, 250, 20);
    lblGroupDescription = new QLabel(frameLocked);
    named(lblGroupDescription, u"lblGroupDescription"_s)->setGeometry(0, 22, 250, 20);
    frameLocked->hide();

    setBack(frameTooltip, QColor(255, 255, 225));
    // The tip has two pages in the same frame, one for the customer and one for the driver. Both
    // start hidden, and BuildHoverTip shows the one that matches the user's choice.
    frameTooltipCustomer = new QFrame(frameTooltip);
    named(frameTooltipCustomer, u"frameTooltipCustomer"_s)->hide();
    frameTooltipDriver = new QFrame(frameTooltip);
    named(frameTooltipDriver, u"frameTooltipDriver"_s)->hide();
    const auto tipLabel = [&named](QWidget* parent, const QString& name, int x, int y) {
        auto* l = new QLabel(parent);
        named(l, name)->move(x, y);
        return l;
    };
    lblToolTipText = tipLabel(frameTooltipCustomer, u"lblToolTipText"_s, 4, 2);
    // A height of 0 is provisional for this label and the ones below it on the customer page.
    // BuildHoverTip stacks them under the title once the text sizes are known.
    lblTooltipStatus = tipLabel(frameTooltipCustomer, u"lblTooltipStatus"_s, 4, 0);
    lblCustInv = tipLabel(frameTooltipCustomer, u"lblCustInv"_s, 20, 0);
    lblSuppInv = tipLabel(frameTooltipCustomer, u"lblSuppInv"_s, 20, 0);
    lblChangeOverH = tipLabel(frameTooltipCustomer, u"lblChangeOverH"_s, 4, 0);
    lblChangeOverH->setText(u"Replaced By :"_s);
    lblChangeOver = tipLabel(frameTooltipCustomer, u"lblChangeOver"_s, 90, 0);
    const std::array<const char*, 4> driverCaptions{"Driver 1 :", "License No :", "ID :", "Passport :"};
    // Holds the addresses of the member pointers, so that the loop can store the new labels in
    // them. The order must match both the captions and the object names.
    std::array<QLabel**, 4> driverValues{&lblTooltipDriver1, &lblTooltipDriverLic1, &lblTooltipDriverID1,
                                         &lblTooltipDriverPassport1};
    const std::array<const char*, 4> driverNames{"lblTooltipDriver1", "lblTooltipDriverLic1", "lblTooltipDriverID1",
                                                 "lblTooltipDriverPassport1"};
    for (std::size_t i = 0; i < 4; ++i) {
        const int y = 2 + 16 * static_cast<int>(i);
        // The caption label is not kept in a member because its text does not change. The rows lie
        // 16 pixels apart, at 2, 18, 34 and 50.
        tipLabel(frameTooltipDriver, QString(), 4, y)->setText(QString::fromLatin1(driverCaptions[i]));
        *driverValues[i] = tipLabel(frameTooltipDriver, QString::fromLatin1(driverNames[i]), 80, y);
    }
}

// Can be run again, as the full caption of a label is kept beside the shortened one. The order
// matters: the caption column sets the place of the values, these set the place of the money
// figures, and those set the width of the panel.
void frmGridItem::ArrangeUserFields()
{
    // The captions are the company's own: their column takes the widest, and the values and the
    // money figures move right of it (the panel grows), so that no caption is cut or covered.
    constexpr int Left = 466;
    // The column is kept between 90 and 200 pixels. If the widest caption needs 130, the values
    // start at 466 + 130 + 4 = 600, the 120 wide box puts the money captions at 726, and their 130
    // wide labels put the amounts at 856.
    constexpr int Designed = 90;
    constexpr int Widest = 200;
    int column = Designed;
    for (const QLabel* l : lblUDF)
        column = std::max(column, l->sizeHint().width());
    column = std::min(column, Widest);
    for (QLabel* l : lblUDF) {
        // The label shows the shortened text after the first run, so the full one is read from the
        // property when it is there. Shortening the label's own text again would lose the rest of
        // the caption for good.
        const QString full = l->property("FullCaption").isValid() ? l->property("FullCaption").toString() : l->text();
        l->setProperty("FullCaption", full);
        const QString shown = l->fontMetrics().elidedText(full, Qt::ElideRight, column);
        l->setText(shown);
        // The full caption is offered as a tooltip where it had to be cut, and the tooltip is
        // cleared where it fits.
        l->setToolTip(shown == full ? QString() : full);
        l->setGeometry(Left, l->y(), column, l->height());
    }
    txtUDF->move(Left + column + 4, txtUDF->y());
    // Read after the values have moved, so that the money figures follow them. Taking it earlier
    // would place them by the old column.
    const int moneyLeft = txtUDF->x() + txtUDF->width() + 6;
    for (std::size_t i = 0; i < lblMoney.size(); ++i) {
        lblMoney[i]->move(moneyLeft, lblMoney[i]->y());
        txtMoney[i]->move(moneyLeft + lblMoney[i]->width(), txtMoney[i]->y());
    }
    frameCurrentDetails->resize(txtMoney[0]->x() + txtMoney[0]->width() + 8, frameCurrentDetails->height());
}

void frmGridItem::HideLegendEntry(int index)
{
    // An index outside the legend is ignored, which also guards the two array accesses below. The
    // check box and its colour sample are hidden as a pair.
    if (index < 0 || index >= ChartLegend::EntryCount)
        return;
    chkLegend[static_cast<std::size_t>(index)]->hide();
    shpLegend[static_cast<std::size_t>(index)]->hide();
}

// --- Selection ---

bool frmGridItem::SelectBar(std::int32_t b)
{
    // Bars are numbered from 1, and 0 stands for no bar. A false result from this method tells the
    // caller to stop using b, as the bar may have gone.
    if (b < 1 || b > m_bars.Count())
        return false;
    const ChartBookingBar& bar = m_bars.Bar(b);
    // A bar without a booking number cannot be looked up. The chart is read again and no bar is
    // current afterwards; the reference to the bar must not be used once the grid has been
    // reloaded.
    if (bar.BookingNumber <= 0) {
        ReloadGrid();
        m_currentButton = 0;
        return false;
    }
    // Setting the number loads the booking, and a number of 0 afterwards means that it was not
    // found.
    m_currentReservation->setBookingNumber(bar.BookingNumber);
    if (m_currentReservation->BookingNumber() == 0) {
        // Deleted elsewhere since the chart read it.
        RemoveBookingBar(b);
        m_currentButton = 0;
        return false;
    }
    const std::int32_t group = m_currentReservation->GroupNumber();
    if (group < 1) {
        // The contract object is emptied as well as the strip being hidden. Otherwise the contract
        // of the bar selected before would still be read when ShowBookingFigures chooses its view.
        m_currentGroup->setNumber(0);
        HideContractStrip();
    } else {
        m_currentGroup->setNumber(group);
        ShowContractStrip();
    }
    // Must come before the panel is filled: hiding the options also switches back to the booking
    // view, and FillCurrentDetails decides by the checked option. Without it, a booking with no
    // sub-hire could be shown in the sub-hire view.
    if (m_currentReservation->SubhireNum() != 0)
        ShowPanelModeOptions();
    else
        HidePanelModeOptions();
    // On success m_currentButton is left for the caller to set. lblButton_MouseMove does that
    // after the hover tip has been built.
    FillCurrentDetails(b);
    return true;
}

void frmGridItem::ShowContractStrip()
{
    frameLocked->show();
    lblGroupLocked->setText(u"Contract "_s + QString::number(m_currentGroup->ContractID()) + u" Vol "_s +
                            QString::number(m_currentGroup->Number()));
    lblGroupDescription->setText(m_currentGroup->ClientCode() + u" "_s + m_currentGroup->ClientDescription());
}

void frmGridItem::HideContractStrip() { frameLocked->hide(); }

// Looks a supplier up by code and returns its contact details, or null when there is none. The
// details are copied into an object of their own, so they remain after the local supplier is gone.
std::shared_ptr<SupplierContact> frmGridItem::FindSupplier(const QString& supplierCode) const
{
    clsSupplier supplier;
    supplier.LoadFromId(supplierCode);
    // An empty number after loading is the sign that the code was not found.
    if (supplier.Number().isEmpty())
        return nullptr;
    return std::make_shared<SupplierContact>(SupplierContact{supplier.Number(), supplier.Description(),
                                                             supplier.Address(), supplier.UserDefined(),
                                                             supplier.Telephone(), supplier.Fax(),
                                                             supplier.CellPhone(), supplier.Email()});
}

void frmGridItem::ShowPanelModeOptions()
{
    radCurrentReservation->show();
    radCurrentSubhire->show();
}

void frmGridItem::HidePanelModeOptions()
{
    // Checking this option unchecks the other, since both stand in the same frame. It raises no
    // clicked signal, so the panel is not filled here; SelectBar does that next.
    radCurrentReservation->setChecked(true);
    radCurrentReservation->hide();
    radCurrentSubhire->hide();
}

void frmGridItem::SwitchPanelView()
{
    // Without the options on show there is no second view to switch to. isVisibleTo asks whether
    // the option itself has been hidden, regardless of whether the form is on screen at the
    // moment.
    if (!radCurrentSubhire->isVisibleTo(this))
        return;
    (radCurrentSubhire->isChecked() ? radCurrentReservation : radCurrentSubhire)->setChecked(true);
    // Changing the check by code does not run the click handler, so the panel is filled
    // explicitly.
    if (m_currentButton > 0)
        FillCurrentDetails(m_currentButton);
}

// Needs m_currentSubhire to be set, which FillCurrentDetails sees to. The supplier may be null:
// the sub-hire's own number is still shown, and the contact fields stay empty.
void frmGridItem::ShowSubhireDetails()
{
    const clsSubhire& s = *m_currentSubhire;
    const QString subhireWord = CaptionWord(&clsCaptions::SubhireCaption, u"Subhire"_s);
    const QString supplierWord = CaptionWord(&clsCaptions::SupplierCaption, u"Supplier"_s);
    // Clearing must come before the contact block is written, because it empties that box too. It
    // also removes the details left from the bar shown before.
    if (!m_currentSupplier)
        ClearCurrentDetails();
    txtCurrentButton->setPlainText(SubhireContactBlock(subhireWord, s.Number(), m_currentSupplier.get(), supplierWord));
    if (!m_currentSupplier)
        return;
    txtFax->setText(m_currentSupplier->Fax);
    txtTelephone->setText(m_currentSupplier->Telephone);
    txtMobile->setText(m_currentSupplier->CellPhone);
    txtUDF->setPlainText(JoinUserDefined(m_currentSupplier->UserDefined, true));
}

// Fills the panel for bar b in the view the options select. It relies on SelectBar having loaded
// the booking and contract of that bar, and it reads the sub-hire only when that view is asked
// for.
void frmGridItem::FillCurrentDetails(std::int32_t b)
{
    if (radCurrentSubhire->isChecked()) {
        if (!m_currentSubhire)
            m_currentSubhire = std::make_shared<clsSubhire>();
        const std::int32_t number = m_currentReservation->SubhireNum();
        // The sub-hire and its supplier are looked up again only when the number differs from the
        // one held. Switching between the two views of a bar therefore does not repeat the lookup.
        if (m_currentSubhire->Number() != number) {
            m_currentSubhire->setNumber(number);
            m_currentSupplier = FindSupplier(m_currentSubhire->SupplierCode());
        }
        // The key hint stands on the option that is not being shown, so it tells where the key
        // leads. The other branch puts it on the sub-hire option.
        radCurrentReservation->setText(reservationWord() + u" <F7>"_s);
        radCurrentSubhire->setText(CaptionWord(&clsCaptions::SubhireCaption, u"Subhire"_s));
        SetSupplierFieldCaptions();
        ShowSubhireDetails();
        setBack(frameCurrentDetails, QColor(128, 0, 0));
        frameCurrentDetails->raise();
        return;
    }
    radCurrentReservation->setText(reservationWord());
    radCurrentSubhire->setText(CaptionWord(&clsCaptions::SubhireCaption, u"Subhire"_s) + u" <F7>"_s);
    SetUserFieldCaptions();
    ShowBookingFigures(b);
    // Blue marks the booking view and dark red the sub-hire view. The red panel is raised above
    // its siblings, and going back to the booking view lowers it again.
    setBack(frameCurrentDetails, QColor(0, 0, 128));
    frameCurrentDetails->lower();
}

void frmGridItem::ClearCurrentDetails()
{
    txtCurrentButton->clear();
    txtFax->clear();
    txtTelephone->clear();
    txtMobile->clear();
    txtUDF->clear();
    for (QLineEdit* e : txtMoney)
        e->setText(u"0.00"_s);
}

// Shows contact details and money for the current booking. The customer may be missing from the
// chart's data, and then the fields are cleared first so that nothing of the previous bar remains.
void frmGridItem::ShowBookingFigures(std::int32_t b)
{
    const ChartBookingBar& bar = m_bars.Bar(b);
    const ChartCustomer* customer = m_bars.CustomerOf(bar);
    clsReservation& r = *m_currentReservation;
    if (!customer)
        ClearCurrentDetails();
    txtCurrentButton->setPlainText(BookingContactBlock(reservationWord(), r.BookingNumber(), r.ClientCode(),
                                                       r.ClientDescription(), customer,
                                                       CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s)));
    if (customer) {
        txtFax->setText(customer->Fax);
        txtTelephone->setText(customer->Telephone);
        txtMobile->setText(customer->CellPhone);
    }
    // The totals are gathered under a wait cursor, which is taken back once the figures are on the
    // panel.
    setCursor(Qt::WaitCursor);
    // Decides whether the money shown is that of the booking alone or of its whole contract, from
    // the client codes of both, the group number and two settings of the booking.
    const SummaryView view = ChooseSummaryView(r.GroupNumber(), r.ClientCode(), m_currentGroup->ClientCode().trimmed(),
                                               r.TariffToReservation(), r.CostToReservation());
    SummaryFigures f;
    if (view == SummaryView::Booking) {
        // The order must match the fields of SummaryFigures, as they are filled by position. The
        // last one is empty here, while the contract view fills it from CNAmount.
        f = {r.GetInvoiceInclTotal(false, false), r.ReceiptTotal(), r.ForfeitTotal(), r.RefundTotal(),
             r.DepositPaid(), Currency()};
    } else {
        clsGroupReservation& g = *m_currentGroup;
        f = {g.GetInvoiceInclTotal(), g.GetReceiptTotal(), g.GetForfeitTotal(), g.GetDepositRefundTotal(),
             g.GetDepositPaidTotal(), g.CNAmount()};
    }
    const SummaryMoney money = SummaryMoneyRows(view, customer != nullptr, f);
    for (std::size_t i = 0; i < txtMoney.size(); ++i) {
        lblMoney[i]->setText(money.Captions[i]);
        // Without a customer the booking view keeps the cleared credit note.
        if (customer || view == SummaryView::Contract || i != CreditNoteRow)
            txtMoney[i]->setText(money.Values[i]);
    }
    // The balance alone is coloured: red when it counts as positive, green otherwise.
    txtMoney[BalanceRow]->setStyleSheet(money.BalancePositive ? u"color: rgb(255, 0, 0)"_s : u"color: rgb(0, 255, 0)"_s);
    unsetCursor();
    if (customer)
        txtUDF->setPlainText(JoinUserDefined(customer->UserDefined, false));
}

void frmGridItem::RemoveBookingBar(std::int32_t b)
{
    m_bars.Remove(b);
    // The highlight is dropped because the number it held may now stand for another bar. The
    // current number is reset when it lies beyond the end: with five bars and number 5 current,
    // removing one leaves four, and 5 becomes 0.
    m_selectedBar = 0;
    if (m_currentButton > m_bars.Count())
        m_currentButton = 0;
    RedrawBookingBars(true);
}

// --- Hover tip ---

void frmGridItem::BuildHoverTip(std::int32_t x, std::int32_t b)
{
    // The old texts go first, since the labels that the chosen page does not fill would otherwise
    // keep those of the bar shown before.
    for (QLabel* l : {lblToolTipText, lblTooltipStatus, lblCustInv, lblSuppInv, lblTooltipDriver1,
                      lblTooltipDriverLic1, lblTooltipDriverID1, lblTooltipDriverPassport1})
        l->clear();
    frameTooltipCustomer->hide();
    frameTooltipDriver->hide();
    // Running width and height of the content in twips. They grow as lines are placed and set the
    // size of the tip at the end.
    std::int32_t w = 0;
    std::int32_t c = 0;
    const QString choice = cboTooltipInfo->currentText();
    if (choice == u"Customer Info"_s) {
        const std::shared_ptr<clsParameters>& p = Parameters();
        const HoverTipCustomerLines t = CustomerTipLines(m_bars.WithLateColumns(b), p && p->SuppDocType());
        controls::setCaption(lblToolTipText, t.Title);
        const QSize title = fitTwips(lblToolTipText);
        w = title.width();
        lblTooltipStatus->setText(t.Status);
        const QSize status = fitTwips(lblTooltipStatus);
        // The status sits 30 twips below the title. With a title 240 high and a status 210 high it
        // starts at 270, and the content reaches 480.
        lblTooltipStatus->move(lblTooltipStatus->x(), px(title.height() + 30));
        c = title.height() + 30 + status.height();
        w = std::max(w, status.width());
        const auto line = [&](QLabel* l, const QString& text) {
            l->setVisible(!text.isEmpty());
            if (text.isEmpty())
                return;
            l->setText(text);
            const QSize s = fitTwips(l);
            l->move(l->x(), px(c + 15));
            c += 15 + s.height();
            w = std::max(w, l->x() * TwipsPerPixel + s.width());
        };
        line(lblCustInv, t.CustomerInvoice);
        line(lblSuppInv, t.SupplierInvoice);
        // The heading stands beside its value on the same line, so it must be placed before line()
        // advances the height. Afterwards it would land one line too low.
        lblChangeOverH->setVisible(!t.ReplacedBy.isEmpty());
        if (!t.ReplacedBy.isEmpty())
            lblChangeOverH->move(lblChangeOverH->x(), px(c + 15));
        line(lblChangeOver, t.ReplacedBy);
        if (!t.ReplacedBy.isEmpty())
            c += 15;
        frameTooltipCustomer->show();
    } else if (choice == u"Driver Info"_s) {
        // The driver rows have fixed places, so the height follows from the bottom of the last row
        // with 75 twips to spare.
        c = lblTooltipDriverPassport1->y() * TwipsPerPixel + lblTooltipDriverPassport1->height() * TwipsPerPixel + 75;
        // The driver page reads the current booking and not the bar, so the booking of b has to be
        // loaded before the tip is built. SelectBar does that.
        const clsReservation& r = *m_currentReservation;
        lblTooltipDriver1->setText(r.DriverDesc(0));
        lblTooltipDriverLic1->setText(r.DriverLicence(0));
        lblTooltipDriverID1->setText(r.DriverIDNum(0));
        lblTooltipDriverPassport1->setText(r.DriverPassport(0));
        // Measured after the texts are set. The left edge of a value is included, as the captions
        // take up the room before it.
        for (QLabel* l : {lblTooltipDriver1, lblTooltipDriverLic1, lblTooltipDriverID1, lblTooltipDriverPassport1})
            w = std::max(w, l->x() * TwipsPerPixel + fitTwips(l).width());
        frameTooltipDriver->show();
    }
    const QSize size(px(w + 360), px(c + 30));
    // The tip and both pages get the same size, with a margin of 360 by 30 twips. This comes
    // before the placing, which needs the final width and height.
    frameTooltip->resize(size);
    frameTooltipCustomer->resize(size);
    frameTooltipDriver->resize(size);
    PlaceHoverTip(x, b);
}

void frmGridItem::PlaceHoverTip(std::int32_t x, std::int32_t b)
{
    const QRect bar = BarRect(b);
    // The bar's position is relative to the grid, while the tip is placed within the form. The
    // grid's corner is therefore passed along in twips to bridge the two.
    const QPoint grid = frameGrid->mapTo(this, QPoint(0, 0)) * TwipsPerPixel;
    const QPoint at = HoverTipPosition(bar.x(), bar.y(), bar.height(), x, grid, frameTooltip->width() * TwipsPerPixel,
                                       frameTooltip->height() * TwipsPerPixel);
    frameTooltip->move(px(at.x()), px(at.y()));
    frameTooltip->show();
    frameTooltip->raise();
}

void frmGridItem::HideTooltip()
{
    // The tip may not exist yet when this is called, hence the test.
    if (frameTooltip)
        frameTooltip->hide();
}

void frmGridItem::RefreshHoverTip()
{
    if (!IsBarInView(m_currentButton))
        return;
    const std::int32_t b = m_currentButton;
    // Makes the bar look new to the mouse handler, which then loads the booking again and rebuilds
    // the tip. With the number left in place it would merely move the old tip.
    m_currentButton = 0;
    lblButton_MouseMove(b, Qt::NoButton, 0, 0);
}

// --- Mouse handling ---

std::int32_t frmGridItem::BarAt(QPoint twips) const
{
    // During a stretch the bar being stretched gets the mouse wherever the pointer is. Otherwise
    // the drag would be lost as soon as the pointer left the bar or crossed another one.
    if (m_stretchBar > 0)
        return m_stretchBar;
    // The last drawn is on top.
    for (auto it = m_drawn.rbegin(); it != m_drawn.rend(); ++it)
        if (BarShown(*it) && BarRect(*it).contains(twips))
            return *it;
    return 0;
}

void frmGridItem::frameGrid_MouseMove(Qt::MouseButtons, std::int32_t, std::int32_t)
{
    // Drops the highlight and the tip but leaves m_currentButton alone. The panel keeps its
    // details, and returning to the same bar does not load its booking again.
    if (m_selectedBar != 0) {
        m_selectedBar = 0;
        frameGrid->update();
    }
    HideTooltip();
}

// A press on the empty grid starts nothing: no booking is made by dragging over empty cells.
void frmGridItem::frameGrid_MouseDown(Qt::MouseButton, std::int32_t, std::int32_t) {}

// The centre of the mouse handling: it selects a bar on entering it, carries a running stretch
// along, or decides whether the pointer may start one. The x is counted in twips from the left
// edge of the bar.
void frmGridItem::lblButton_MouseMove(std::int32_t b, Qt::MouseButtons buttons, std::int32_t x, std::int32_t y)
{
    const QRect rect = BarRect(b);
    // While a press that counts as one on the grid is held, moves go to the grid handler with x
    // turned into a grid position. The bar below is neither selected nor stretched.
    if (m_pressOnGrid) {
        frameGrid_MouseMove(buttons, rect.x() + x, rect.y());
        return;
    }
    if (b != m_currentButton) {
        // The booking is loaded only on entering another bar, not at each move within it. When
        // that fails the bar may have been removed, so the method must leave before it takes a
        // reference to it.
        if (!SelectBar(b))
            return;
        BuildHoverTip(x, b);
        m_currentButton = b;
    }
    ChartBookingBar& bar = m_bars.Bar(b);
    // At least 1, because the width is used as a divisor.
    const std::int32_t columnWidth = std::max<std::int32_t>(1, m_geo.ColumnWidth());
    if ((buttons & Qt::LeftButton) && m_stretchPointer && m_stretchBar == b) {
        if (m_stretchWidth != x) {
            if (x <= 0) {
                // A pointer at or left of the bar's start leaves a sliver of width 1. If it is
                // released there, endStretch makes it one day.
                m_stretchWidth = 1;
            } else if (WithinChartRange(bar.StartColumn, x, columnWidth, m_geo.TotalDays())) {
                m_stretchWidth = x;
                // Counts whole columns while dragging: at 600 twips per column, x = 1500 gives 2.
                // The final number of days is set on release by SnapBarToGrid.
                bar.DaysShown = static_cast<std::int16_t>(x / columnWidth);
                // Past the right edge of the visible panel the chart scrolls on by one step, so
                // that the drag can go further than what is in view.
                if (rect.x() + x > m_geo.PanelWidth())
                    hScroll1->setValue(hScroll1->value() + 1);
            } else {
                // Holds the width to the last column the chart can offer. With 31 days and a bar
                // starting at column 10, that is 20 columns.
                m_stretchWidth = (m_geo.TotalDays() - 1 - bar.StartColumn) * columnWidth;
                ui::prompts().msgBox(u"You have reached the limit of the grid's scope"_s, ui::vbInformation);
                // The stretch is ended as if the button had been released at the limit. The method
                // returns at once because the release can redraw the bars, after which the
                // reference to this one should not be used.
                lblButton_MouseUp(b, Qt::LeftButton, m_stretchWidth, y);
                return;
            }
            frameGrid->update();
        }
    } else if (!(buttons & Qt::LeftButton)) {
        const clsReservation& r = *m_currentReservation;
        // Looked at only while the left button is up. The pointer found here is what the next
        // press relies on, so it must not change in the middle of a drag.
        if (MayStretch(r.InvoiceNum(), r.GroupNumber(), BusinessType(), bar.Colour)) {
            m_stretchPointer = qb::ShowsStretchPointer(x, rect.width(), bar.Colour);
            frameGrid->setCursor(m_stretchPointer ? Qt::SizeHorCursor : Qt::ArrowCursor);
        } else {
            m_stretchPointer = false;
            frameGrid->unsetCursor();
        }
    }
    if (m_selectedBar != b)
        HighlightBooking(b);
    PlaceHoverTip(x, b);
}

void frmGridItem::lblButton_MouseDown(std::int32_t b, Qt::MouseButton button, std::int32_t x, std::int32_t)
{
    // A press can arrive without a move before it. The move handler is then called first to load
    // the booking and build the tip; if the bar is still not current afterwards, the selection
    // failed and the press is dropped.
    if (m_currentButton != b)
        lblButton_MouseMove(b, Qt::NoButton, 0, 0);
    if (m_currentButton != b)
        return;
    HighlightBooking(b);
    if (button == Qt::RightButton) {
        // Set before the menu opens, so that the commands chosen from it find the shift of the
        // current user. Without a user it is emptied.
        CurrentShiftNumber() = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
        ShowBookingMenu(b);
        return;
    }
    ChartBookingBar& bar = m_bars.Bar(b);
    const std::int32_t columnWidth = std::max<std::int32_t>(1, m_geo.ColumnWidth());
    if (m_stretchPointer) {
        // From here on BarAt returns this bar, and the move handler treats moves with the left
        // button held as a stretch.
        m_stretchBar = b;
        m_stretchWidth = x;
        bar.DaysShown = static_cast<std::int16_t>(x / columnWidth);
        frameGrid->update();
    } else if (button == Qt::LeftButton && Overlap() > 0 && x >= BarRect(b).width() - columnWidth * Overlap()) {
        // A press in the overlap tail counts as a press on the grid, which starts nothing.
        m_pressOnGrid = true;
        // Where overlap is allowed, the last columns of a bar may be shared. With one column of
        // 600 and a bar 3000 wide, presses from x = 2400 onwards count as presses on the grid.
        const QRect rect = BarRect(b);
        frameGrid_MouseDown(button, rect.x() + x, rect.y());
    }
}

void frmGridItem::lblButton_MouseUp(std::int32_t b, Qt::MouseButton button, std::int32_t x, std::int32_t)
{
    if (m_pressOnGrid) {
        // Cleared before the button is looked at, so the flag does not outlast the release,
        // whichever button it was.
        m_pressOnGrid = false;
        return;
    }
    if (button != Qt::LeftButton || !m_stretchPointer || m_stretchBar != b)
        return;
    endStretch(b, x);
}

void frmGridItem::lblButton_DblClick(std::int32_t b)
{
    // Opens the details of the current bar. With the stretch pointer showing, a double click is
    // taken as part of stretching and opens nothing.
    if (!m_stretchPointer && b == m_currentButton)
        mnuButtonContext_Click(MenuViewDetails);
}

// Turns the dragged width into a new departure date and saves it. The place is checked twice:
// against the bars of this chart first, then by SaveUnlessOverlapping when the booking is written.
void frmGridItem::endStretch(std::int32_t b, std::int32_t x)
{
    ChartBookingBar& bar = m_bars.Bar(b);
    const std::int32_t columnWidth = std::max<std::int32_t>(1, m_geo.ColumnWidth());
    // Takes the width kept by the move handler rather than x, because that one is held within the
    // chart. It must be read before it is reset below.
    const std::int16_t days = x <= 0 ? std::int16_t{1} : SnapBarToGrid(m_stretchWidth, columnWidth);
    // The stretch is over before any message box or save. While a box is open, BarAt would
    // otherwise go on sending the mouse to this bar.
    m_stretchBar = 0;
    m_stretchWidth = 0;
    bar.DaysShown = days;
    clsReservation& r = *m_currentReservation;
    const QString plural = CaptionWord(&clsCaptions::ReservationCaptionPlural, u"Reservations"_s);
    if (!IsPlaceFree(m_bars, b, bar.ItemCode, bar.StartColumn, days, Overlap(), StatusTable()[0].Colour)) {
        ui::prompts().msgBox(plural + u" may not overlap."_s, ui::vbInformation);
        // The booking object has not been changed yet, so the bar can be put back from its dates.
        restoreStoredSpan(b);
    } else {
        // The departure is the last day covered, hence the minus 1. On a chart starting on 1
        // March, a bar at column 4 stretched to 3 days covers 5, 6 and 7 March and departs on the
        // 7th.
        const DateTime departure = DateTime::fromDate(m_geo.Range().FirstAvailableDate.addDays(bar.StartColumn + days - 1));
        const StretchedDates s = StretchDates(r.ArrivalDate(), r.DepartureDate(), r.DurationCharged(), departure);
        r.setDepartureDate(s.Departure);
        r.setDurationCharged(s.DurationCharged);
        const std::shared_ptr<clsParameters>& p = Parameters();
        r.setWebUpdate(p && p->KestraOnlineBookings() ? u"U"_s : u"Y"_s);
        r.setNBW(u"N"_s);
        // A new duration is priced again by the business type.
        if (BusinessType() == business::EquipmentHire || BusinessType() == business::PropertyManagement) {
            // Held in a local variable because the price calculation may change it, and the result
            // is stored back afterwards. The dates and charged duration must be set before this,
            // since the price is worked out from them.
            std::int32_t calculation = r.PriceCalculation();
            r.setItemPrice(CalculateReservationPrice(r.ItemCode(), r.Category(), r.ArrivalDate(), r.DurationCharged(),
                                                     calculation, r.TaxCode(),
                                                     static_cast<std::int16_t>(std::nearbyint(r.QtyMain().toDouble())),
                                                     !r.UseQtyPrice()));
            r.setPriceCalculation(calculation);
        } else if (BusinessType() == business::VehicleHire) {
            UpdateVehicleExtras(r.DurationCharged());
        }
        // Kept from before the save, so that the error and refusal paths can name the booking
        // whatever has happened to the object.
        const std::int32_t number = r.BookingNumber();
        std::int32_t refused = 0;
        try {
            // The booking, its costs and its sub-hire change together or not at all.
            db::TransactionGuard guard(CompanyConnection());
            // Anything but 0 means the booking was refused. Its costs and its sub-hire are touched
            // only after it has been accepted.
            refused = SaveUnlessOverlapping(r);
            if (refused == 0) {
                if (BusinessType() == business::VehicleHire)
                    r.AddCosts().Save(number);
                if (r.SubhireNum() != 0) {
                    // Writes the new dates through an object of its own. The sub-hire is therefore
                    // loaded afresh below, so that CalculateSubHire works on what was just saved
                    // and does not write the old dates back.
                    UpdateSubhireFromBooking(r.SubhireNum(), r.ItemCode(), r.ArrivalDate(), r.DepartureDate());
                    clsSubhire subhire;
                    subhire.LoadFromId(r.SubhireNum());
                    if (subhire.Number() != 0) {
                        CalculateSubHire(subhire, r);
                        subhire.Save(0);
                    }
                }
            }
            guard.commit();
        } catch (...) {
            // The changes in memory were not stored, so the booking and its bar are read back
            // before the error is passed on.
            r.setBookingNumber(number);
            LoadBookingBar(number);
            throw;
        }
        // Handled after the block of the transaction has ended, so the transaction is not held
        // open while the user is told.
        if (refused != 0) {
            // Another booking of the item, or this one, was saved elsewhere.
            overlapRefused(number);
        } else {
            RedrawBookingBars(true);
        }
    }
    HighlightBooking(m_currentButton);
}

void frmGridItem::UpdateSubhireFromBooking(std::int32_t s, const QString& itemCode, const DateTime& start,
                                           const DateTime& end)
{
    clsSubhire subhire;
    subhire.LoadFromId(s);
    // Zero needs its own test: a sub-hire that was not found also has number 0 and would then
    // match s.
    if (subhire.Number() != s || s == 0)
        return;
    subhire.setDateStart(start);
    subhire.setDateEnd(end);
    // The item and supplier are left alone unless the booking has moved to another item. In
    // property management the supplier comes from the item, so it follows the new one; other
    // business types keep the supplier they had.
    if (subhire.OwnItem() != itemCode) {
        subhire.setOwnItem(itemCode);
        if (BusinessType() == business::PropertyManagement) {
            clsItem item;
            item.LoadFromId(itemCode);
            if (!item.Code().isEmpty() && item.Code() == itemCode)
                subhire.setSupplierCode(item.SupplierCode());
        }
    }
    subhire.Save(0);
}

// Fits the insurance and the free kilometres to a new charged duration. It changes the booking in
// memory only; endStretch saves the booking and its cost lines afterwards.
void frmGridItem::UpdateVehicleExtras(Currency chargedDays)
{
    clsReservation& r = *m_currentReservation;
    clsItem item;
    item.LoadFromId(r.ItemCode());
    // A cost line may have no rate, which is tested before its code. The first line with the
    // insurance rate of the item takes the charged days as its quantity, and later ones are not
    // looked at.
    for (const AddCostPtr& line : r.AddCosts())
        if (line->Rate() && line->Rate()->Code() == item.RateInsurance()) {
            line->setQty(chargedDays);
            break;
        }
    clsCategory category;
    // The allowance is per day: 200 free kilometres over 3 charged days give 600. A category
    // without an allowance leaves the booking's figure as it was.
    if (category.LoadFromId(r.Category()) && category.FreeKM() > 0)
        r.setKMFree(static_cast<std::int32_t>(std::nearbyint((Currency::fromInt(category.FreeKM()) * chargedDays).toDouble())));
}

void frmGridItem::restoreStoredSpan(std::int32_t b)
{
    ChartBookingBar& bar = m_bars.Bar(b);
    const clsReservation& r = *m_currentReservation;
    // Both ends count, so 1 is added: a stay from the 5th to the 7th gives a difference of 2 and 3
    // days on the chart. This matches the minus 1 in endStretch.
    std::int32_t days = static_cast<std::int32_t>(r.ArrivalDate().date().daysTo(r.DepartureDate().date())) + 1;
    std::int32_t start = m_geo.DayIndex(r.ArrivalDate().date());
    // A booking that began before the chart is cut at its left edge. With a start of -2 and 5
    // days, 3 days remain from column 0; one that ended before the chart comes to 0 and not below.
    if (start < 0) {
        days = std::max(0, days + start);
        start = 0;
    }
    bar.StartColumn = start;
    bar.DaysShown = static_cast<std::int16_t>(days);
    RedrawBookingBars(true);
}

} // namespace qb
