/*
 * Runs the choice of payment method for one order, from the method list to the write into the
 * order. Form_Load styles the window, fills the button grid and opens the panel that matches the
 * order's present payment type. A tap on a method either accepts straight away or opens a panel,
 * whose search button fills its labels from a picker. Those labels are the working state: Panels()
 * reads their text back, both to decide whether Accept is enabled and to hand the choice to
 * PaymentMethodChoice::ApplyPaymentMethod. The order itself is changed only in that last step.
 */
#include "restaurant/windows/frmRestSetPaymentMethod.h"

#include "restaurant/windows/TouchLook.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "items/clsItem.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "customers/clsCustomer.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int Margin = 12;
constexpr int TitleHeight = 60;
constexpr int ButtonWidth = 150;
constexpr int ButtonHeight = 70;
constexpr int RowHeight = 30;
// Values start right of the heading column, at Margin + HeadingWidth = 12 + 190 = 202.
constexpr int HeadingWidth = 190;

// With fill false the label does not paint its own background, so the colour of the frame behind
// it shows through and back has no visible effect.
void paint(QLabel* label, std::int32_t back, std::int32_t fore, bool fill = true)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, vbColourToQColor(back));
    p.setColor(QPalette::WindowText, vbColourToQColor(fore));
    label->setPalette(p);
    label->setAutoFillBackground(fill);
}

// The object name matters beyond styling: LayoutPanel looks headings up by it, so a renamed
// heading would no longer be placed.
QLabel* label(QWidget* parent, const char* name, const QString& caption = QString())
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setFamily(u"Arial"_s);
    f.setPointSize(11);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QWidget* frame(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Gives an empty account when the Pastel parameters are not loaded, so callers need no null check.
QString pastelCashSalesAccount() { return PastelParameters() ? PastelParameters()->CashSalesAcc() : QString(); }

} // namespace

// Creates every child widget once; texts that depend on settings, the colours and the method
// buttons wait for Form_Load. Qt's parent ownership frees the children with the window.
frmRestSetPaymentMethod::frmRestSetPaymentMethod(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmRestSetPaymentMethod"_s);
    setWindowTitle(u"Payment Method"_s);
    btnMain = BackButton(this);
    frameDescription = frame(this, "frameDescription");
    lblDescription = label(frameDescription, "lblDescription", u"SELECT PAYMENT METHOD"_s);
    lblPaymentDescription = label(frameDescription, "lblPaymentDescription");
    picMain = frame(this, "picMain");
    framePaymentMethods = frame(picMain, "framePaymentMethods");
    bgPaymentMethods = new ctlTSButtonGrid(framePaymentMethods);
    bgPaymentMethods->setObjectName(u"bgPaymentMethods"_s);

    frameOnAccount = frame(picMain, "frameOnAccount");
    lblAccountCustomerCode = label(frameOnAccount, "lblAccountCustomerCode");
    lblAccountCustomerDescription = label(frameOnAccount, "lblAccountCustomerDescription");
    // Index 0 to 4 becomes lblAddress1 to lblAddress5. The name bytes are a temporary that lives
    // until the call ends, which is enough because label() copies them into a QString.
    for (int i = 0; i < 5; ++i)
        lblAddress[i] = label(frameOnAccount, QStringLiteral("lblAddress%1").arg(i + 1).toLatin1().constData());
    lblTel = label(frameOnAccount, "lblTel");
    lblCell = label(frameOnAccount, "lblCell");
    lblEmail = label(frameOnAccount, "lblEmail");

    frameInHouse = frame(picMain, "frameInHouse");
    lblReservationNumberH = label(frameInHouse, "lblReservationNumberH");
    lblReservationNumber = label(frameInHouse, "lblReservationNumber");
    lblItemCodeH = label(frameInHouse, "lblItemCodeH");
    lblItemCode = label(frameInHouse, "lblItemCode");
    // Headings with a fixed caption get no member; they are reached later through findChildren for
    // colouring and by name for placing.
    label(frameInHouse, "lblItemDescriptionH", u"Description :"_s);
    lblItemDescription = label(frameInHouse, "lblItemDescription");
    lblInHouseCustomerCodeH = label(frameInHouse, "lblInHouseCustomerCodeH");
    lblInHouseCustomerCode = label(frameInHouse, "lblInHouseCustomerCode");
    label(frameInHouse, "lblInHouseCustomerDescriptionH", u"Description :"_s);
    lblInHouseCustomerDescription = label(frameInHouse, "lblInHouseCustomerDescription");
    lblMemberStatus = label(frameInHouse, "lblMemberStatus");

    frameInHouseGroup = frame(picMain, "frameInHouseGroup");
    label(frameInHouseGroup, "lblGroupNumberH", u"Group Number :"_s);
    lblGroupNumber = label(frameInHouseGroup, "lblGroupNumber");
    label(frameInHouseGroup, "lblGroupDescriptionH", u"Group Description :"_s);
    lblGroupDescription = label(frameInHouseGroup, "lblGroupDescription");
    label(frameInHouseGroup, "lblGroupCustomerCodeH", u"Customer Code :"_s);
    lblGroupCustomerCode = label(frameInHouseGroup, "lblGroupCustomerCode");
    label(frameInHouseGroup, "lblGroupCustomerDescriptionH", u"Customer Description :"_s);
    lblGroupCustomerDescription = label(frameInHouseGroup, "lblGroupCustomerDescription");

    // The headings of the account panel, in its designed look.
    const std::pair<const char*, const char*> accountHeadings[] = {
        {"lblAccountCustomerCodeH", "Customer Code :"}, {"lblAccountCustomerDescriptionH", "Description :"},
        {"lblAddressH", "Address :"},                   {"lblTelH", "Telephone :"},
        {"lblCellH", "Cellphone :"},                    {"lblEmailH", "Email :"}};
    for (const auto& [name, caption] : accountHeadings)
        label(frameOnAccount, name, QString::fromLatin1(caption));

    // This button and Accept start as children of the window and are moved into whichever panel
    // ShowPanel opens, so one pair serves all three panels.
    btnPaymentMethod = TouchButton(this, "btnPaymentMethod", u"Payment Methods"_s, touch::Green, touch::White, true,
                                   ButtonWidth, ButtonHeight);
    btnAccept = TouchButton(this, "btnAccept", u"Accept"_s, touch::Red, touch::White, true, ButtonWidth, ButtonHeight);
    btnGetCustomerCode = TouchButton(frameOnAccount, "btnGetCustomerCode", QString(), touch::Green, touch::White, true, 60, 50);
    btnGetReservationNumber =
        TouchButton(frameInHouse, "btnGetReservationNumber", QString(), touch::Green, touch::White, true, 60, 50);
    btnGetGroupNumber = TouchButton(frameInHouseGroup, "btnGetGroupNumber", QString(), touch::Green, touch::White, true, 60, 50);

    // The index sent by the grid is used directly as the payment method number, so the order of
    // the buttons must match the cases in bgPaymentMethods_ItemClick.
    connect(bgPaymentMethods, &ctlTSButtonGrid::ItemClick, this, &frmRestSetPaymentMethod::bgPaymentMethods_ItemClick);
    connect(btnPaymentMethod, &ctlTSButton::Click, this, &frmRestSetPaymentMethod::btnPaymentMethod_Click);
    connect(btnAccept, &ctlTSButton::Click, this, &frmRestSetPaymentMethod::btnAccept_Click);
    connect(btnGetCustomerCode, &ctlTSButton::Click, this, &frmRestSetPaymentMethod::btnGetCustomerCode_Click);
    connect(btnGetReservationNumber, &ctlTSButton::Click, this, &frmRestSetPaymentMethod::btnGetReservationNumber_Click);
    connect(btnGetGroupNumber, &ctlTSButton::Click, this, &frmRestSetPaymentMethod::btnGetGroupNumber_Click);
    // Only sets the starting size. Qt delivers the resize event when the window is first shown,
    // and resizeEvent then places the children.
    resize(800, 600);
}

// Needs the order to be set already. The order of the steps counts: styling disables Accept, which
// ShowCurrentMethod may enable again, and the buttons must exist before the current one can be
// highlighted.
void frmRestSetPaymentMethod::Form_Load()
{
    // Clears the result of an earlier run, so a window that is loaded again and then closed does
    // not report the old acceptance.
    m_accepted = false;
    ApplyMethodWindowStyle();
    LoadMethodButtons();
    ShowCurrentMethod();
}

void frmRestSetPaymentMethod::ApplyMethodWindowStyle()
{
    FillBack(frameDescription, touch::Grey);
    paint(lblDescription, touch::Grey, touch::Black, false);
    paint(lblPaymentDescription, touch::Grey, touch::Black, false);
    lblPaymentDescription->hide();
    FillBack(picMain, touch::BandBlue);
    // The captions may be absent; the headings then show only their fixed part, such as " Code :".
    const clsCaptions* c = Captions().get();
    lblReservationNumberH->setText((c ? c->ReservationCaption() : QString()) + u" # :"_s);
    lblItemCodeH->setText((c ? c->ItemCaption() : QString()) + u" Code :"_s);
    lblInHouseCustomerCodeH->setText((c ? c->CustomerCaption() : QString()) + u" Code :"_s);
    for (QWidget* f : {frameOnAccount, frameInHouse, frameInHouseGroup})
        FillBack(f, touch::BandBlue);
    // Going through the children by type also catches the headings that have no member of their
    // own.
    for (QLabel* l : frameInHouse->findChildren<QLabel*>())
        paint(l, touch::BandBlue, touch::White, false);
    // Has to follow the loop above, which would otherwise turn this filled grey box back into
    // plain text on blue.
    paint(lblReservationNumber, touch::Grey, touch::White);
    for (QLabel* l : frameInHouseGroup->findChildren<QLabel*>())
        paint(l, touch::Grey, touch::White);
    for (QLabel* l : frameOnAccount->findChildren<QLabel*>())
        paint(l, touch::BandBlue, touch::White, false);
    bgPaymentMethods->setBackColor(touch::BandBlue);
    bgPaymentMethods->setForeColor(touch::White);
    bgPaymentMethods->setPadding(0);
    const QIcon search = Picture(u"Search"_s);
    for (ctlTSButton* b : {btnGetCustomerCode, btnGetReservationNumber, btnGetGroupNumber})
        b->setPicture(search.pixmap(32, 32));
    // Nothing is known to be chosen yet; ShowPanel or one of the search handlers enables it.
    btnAccept->setEnabled(false);
}

// Clearing first keeps a second Form_Load from adding the methods twice. The membership caption is
// passed along, empty when there are no POS parameters.
void frmRestSetPaymentMethod::LoadMethodButtons()
{
    bgPaymentMethods->Clear();
    const QString caption = POSParameter() ? POSParameter()->MembershipCaption1() : QString();
    for (const QString& c : PaymentMethodChoice::MethodCaptions(caption))
        AddMethodButton(c);
}

void frmRestSetPaymentMethod::AddMethodButton(const QString& caption)
{
    touch::ButtonLook look;
    look.caption = caption;
    look.fontSize = 8;
    bgPaymentMethods->AddButton(LookButton(look));
}

// Fills the labels of a panel before opening it, because ShowPanel judges from their text whether
// Accept can be enabled. An order that already has a complete choice can therefore be accepted
// again without a new search.
void frmRestSetPaymentMethod::ShowCurrentMethod()
{
    // Dereferenced without a check, so setTransaction must have been given an order.
    const clsTransaction& o = *mobjTransaction;
    mlngPaymentMethod = o.PaymentType();
    switch (mlngPaymentMethod) {
    case 1:
        ShowAccountCustomer(o.CustCode());
        ShowOnAccountPanel();
        break;
    case 2:
        ShowBooking(o.BookingNum());
        ShowInHousePanel();
        break;
    case 3:
        // The contract, its booking and the guest as the order holds them.
        lblReservationNumber->setText(QString::number(o.BookingNum()));
        // The guest is taken from the order because ShowGroup fills in only the contract's number
        // and description.
        lblGroupCustomerCode->setText(o.CustCode());
        lblGroupCustomerDescription->setText(o.CustCode() + u" - "_s + GetCustomerDescription(o.CustCode()));
        ShowGroup(o.GroupNum());
        ShowInHouseGroupPanel();
        break;
    case 0:
    // Types 0 and 4 have no panel of their own, so the list is shown with the present method
    // highlighted.
    case 4: ShowMethodList(); break;
    default: break;
    }
    HighlightMethodButton(mlngPaymentMethod);
}

// Handles a tap on a method. A panel that still holds an earlier choice is just shown again; its
// picker opens by itself only while the label tested here is empty.
void frmRestSetPaymentMethod::bgPaymentMethods_ItemClick(std::int16_t index)
{
    // Stored before anything else, since both ShowPanel and btnAccept_Click work from this field
    // and not from the index.
    mlngPaymentMethod = index;
    const QString membership = POSParameter() ? POSParameter()->MembershipCashAcc1() : QString();
    switch (index) {
    // Cash needs no further details, so the tap itself completes the choice and closes the window.
    case 0: btnAccept_Click(); break;
    case 1:
        ShowOnAccountPanel();
        // The panel is opened first, so it is what the waiter sees behind the picker, and what
        // remains if the picker is cancelled.
        if (lblAccountCustomerCode->text().isEmpty())
            btnGetCustomerCode_Click();
        break;
    case 2:
        ShowInHousePanel();
        if (lblReservationNumber->text().isEmpty())
            btnGetReservationNumber_Click();
        break;
    case 3:
        ShowInHouseGroupPanel();
        // The group's booking number is kept in the in-house panel's label, the same one that
        // Panels() reads for both methods.
        if (lblReservationNumber->text().isEmpty())
            btnGetGroupNumber_Click();
        break;
    case 4:
        // PaymentMethodChoice decides from the membership cash account whether this tap is enough;
        // if not, the method is only highlighted.
        if (PaymentMethodChoice::AcceptsAtOnce(index, membership))
            btnAccept_Click();
        break;
    default: break;
    }
    // All buttons go back to grey before the tapped one turns green, so at most one stays
    // highlighted.
    ResetMethodButtons();
    HighlightMethodButton(index);
}

void frmRestSetPaymentMethod::ResetMethodButtons()
{
    bgPaymentMethods->hide();
    for (std::int16_t i = 0; i < bgPaymentMethods->Count(); ++i) {
        bgPaymentMethods->Item(i)->setBackColor(touch::Grey);
        bgPaymentMethods->Item(i)->setForeColor(touch::Black);
    }
    // This does not bring the list back over an open panel: ShowPanel hid framePaymentMethods, and
    // a child of a hidden parent stays invisible.
    bgPaymentMethods->show();
}

void frmRestSetPaymentMethod::HighlightMethodButton(std::int32_t index)
{
    // A payment type that has no button, for instance 4 when only four buttons were added, is
    // ignored instead of reaching past the end of the grid.
    if (index < 0 || index >= bgPaymentMethods->Count())
        return;
    bgPaymentMethods->Item(static_cast<std::int16_t>(index))->setBackColor(touch::LightGreen);
    bgPaymentMethods->Item(static_cast<std::int16_t>(index))->setForeColor(touch::Black);
}

void frmRestSetPaymentMethod::ShowMethodList()
{
    lblDescription->show();
    lblPaymentDescription->hide();
    // Hidden explicitly because the two buttons belong to the window itself until a panel has been
    // opened, so hiding the panels would not cover them.
    btnPaymentMethod->hide();
    btnAccept->hide();
    framePaymentMethods->show();
    frameInHouse->hide();
    frameOnAccount->hide();
    frameInHouseGroup->hide();
}

// Shows one panel in place of the method list and of the other panels. mlngPaymentMethod and the
// panel's labels must be up to date before the call, since the state of Accept is derived from
// them.
void frmRestSetPaymentMethod::ShowPanel(QWidget* panel, const QString& caption)
{
    lblDescription->hide();
    lblPaymentDescription->setText(caption);
    lblPaymentDescription->show();
    framePaymentMethods->hide();
    for (QWidget* other : {frameOnAccount, frameInHouse, frameInHouseGroup})
        if (other != panel)
            other->hide();
    // Changing the parent makes Qt hide a widget and move it to the new parent's origin, so the
    // move has to come before LayoutPanel and the show() calls below.
    btnPaymentMethod->setParent(panel);
    btnAccept->setParent(panel);
    LayoutPanel(panel);
    btnPaymentMethod->show();
    // An empty panel opens with Accept disabled; the search handlers enable it once something was
    // picked.
    btnAccept->setEnabled(IsMethodSelectionComplete());
    btnAccept->show();
    panel->show();
}

// Copies the texts of all three panels, hidden ones included, which is why the method number is
// always passed along with the result.
MethodPanels frmRestSetPaymentMethod::Panels() const
{
    MethodPanels p;
    p.AccountCustomerCode = lblAccountCustomerCode->text();
    p.ReservationNumber = lblReservationNumber->text();
    p.InHouseCustomerCode = lblInHouseCustomerCode->text();
    p.GroupNumber = lblGroupNumber->text();
    p.GroupCustomerCode = lblGroupCustomerCode->text();
    return p;
}

bool frmRestSetPaymentMethod::IsMethodSelectionComplete() const
{
    return PaymentMethodChoice::IsMethodSelectionComplete(mlngPaymentMethod, Panels());
}

// Reached from the Accept button and also directly from a method tap that needs no panel. The
// order is written before m_accepted is set, so the flag never announces a choice that was not
// applied.
void frmRestSetPaymentMethod::btnAccept_Click()
{
    ApplyPaymentMethod();
    m_accepted = true;
    hide();
    // Ends a modal exec() with the Accepted result.
    done(QDialog::Accepted);
}

// Collects the settings the rule needs and leaves the writing to PaymentMethodChoice. Missing POS
// parameters give an empty membership account, and no current user gives branch 0.
void frmRestSetPaymentMethod::ApplyPaymentMethod()
{
    const QString membership = POSParameter() ? POSParameter()->MembershipCashAcc1() : QString();
    const std::int32_t branch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    // The cash sales account is looked up for cash only; every other method passes an empty one.
    const QString cashSales = mlngPaymentMethod == PaymentMethodChoice::Cash ? pastelCashSalesAccount() : QString();
    PaymentMethodChoice::ApplyPaymentMethod(mlngPaymentMethod, Panels(), *mobjTransaction, cashSales, membership, branch);
}

void frmRestSetPaymentMethod::btnGetCustomerCode_Click()
{
    const QString code = PickAccountCustomer();
    // Leaving the picker without a usable customer keeps the one already shown and the present
    // state of Accept.
    if (code.isEmpty())
        return;
    ShowAccountCustomer(code);
    btnAccept->setEnabled(true);
}

// Returns an empty code in three cases: no customer browser is installed, nothing was chosen, or
// the chosen customer is inactive.
QString frmRestSetPaymentMethod::PickAccountCustomer()
{
    if (!mainWindowTargets().showCustomerBrowser)
        return QString();
    // The browser lives only for this call and its answer is read from its fields afterwards, so
    // the installed hook must not return before the choice is made.
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.EnableIsInactive = false;
    mainWindowTargets().showCustomerBrowser(browser);
    if (browser.Number.isEmpty())
        return QString();
    // An inactive customer is refused here with a message, before the code can reach the panel and
    // from there the order.
    if (browser.IsInactive) {
        ui::prompts().msgBox(u"Inactive Customers can not be selected. Change the customer "_s +
                                 u"to active before selecting."_s,
                             ui::vbInformation, u"Quellbay"_s);
        return QString();
    }
    return browser.Number;
}

void frmRestSetPaymentMethod::ShowAccountCustomer(const QString& code)
{
    clsCustomer customer;
    customer.LoadFromId(code);
    // Written even if no customer record loads, because this label is what Panels() passes on as
    // the account.
    lblAccountCustomerCode->setText(code);
    if (customer.Number().isEmpty())
        return;
    lblAccountCustomerDescription->setText(customer.Description());
    for (std::int16_t i = 0; i < 5; ++i)
        lblAddress[i]->setText(customer.Address(i));
    lblTel->setText(customer.Telephone());
    lblCell->setText(customer.CellPhone());
    lblEmail->setText(customer.email());
}

void frmRestSetPaymentMethod::btnGetReservationNumber_Click()
{
    const std::int32_t number = PickBooking();
    // 0 stands for no booking chosen; the panel then stays as it was.
    if (number == 0)
        return;
    ShowBooking(number);
    btnAccept->setEnabled(true);
}

std::int32_t frmRestSetPaymentMethod::PickBooking()
{
    frmSelectAgent pick(this);
    pick.ItemType = u"POS Accounts"_s;
    pick.ShowModal();
    // The picker is modal, so its Code is final here; LabelNumber turns that text into the number
    // the callers test against 0.
    return PaymentMethodChoice::LabelNumber(pick.Code);
}

void frmRestSetPaymentMethod::ShowBooking(std::int32_t number)
{
    // Emptied first, so the category of a booking shown before cannot remain when the new one does
    // not load.
    lblMemberStatus->clear();
    clsReservation booking;
    booking.LoadFromId(number);
    lblReservationNumber->setText(QString::number(number));
    if (booking.BookingNumber() == 0)
        return;
    // A booking may come without an item, in which case there is nothing to read the code and
    // description from.
    if (const auto& item = booking.Item()) {
        lblItemCode->setText(item->Code());
        lblItemDescription->setText(item->Description());
    }
    lblInHouseCustomerCode->setText(booking.ClientCode());
    lblInHouseCustomerDescription->setText(GetCustomerDescription(booking.ClientCode()));
    lblMemberStatus->setText(booking.CustomerCategory());
}

// Two pickers in a row: first the hire contract, then one of its bookings. Cancelling the first
// changes nothing.
void frmRestSetPaymentMethod::btnGetGroupNumber_Click()
{
    const std::int32_t group = PickGroup();
    if (group == 0)
        return;
    // Must be set before PickGroupBooking, which reads the group from this label to limit its
    // list.
    lblGroupNumber->setText(QString::number(group));
    const std::int32_t booking = PickGroupBooking();
    lblReservationNumber->setText(QString::number(booking));
    ShowGroup(group);
    // The contract alone is not enough to enable Accept here; a booking has to be picked as well.
    if (booking != 0)
        btnAccept->setEnabled(true);
}

std::int32_t frmRestSetPaymentMethod::PickGroup()
{
    frmSelectAgent pick(this);
    pick.ItemType = u"GroupInHouse"_s;
    pick.ShowModal();
    return PaymentMethodChoice::LabelNumber(pick.Code);
}

// Besides returning the booking it fills in the guest labels from the chosen row, so the caller
// need not load the booking for them. With nothing chosen it returns 0 and leaves those labels
// alone.
std::int32_t frmRestSetPaymentMethod::PickGroupBooking()
{
    frmSelectAgent pick(this);
    pick.GroupNumber = PaymentMethodChoice::LabelNumber(lblGroupNumber->text());
    pick.ItemType = u"GroupBookings"_s;
    pick.ShowModal();
    const std::int32_t number = PaymentMethodChoice::LabelNumber(pick.Code);
    if (number == 0)
        return 0;
    // Without a selected row the number is still returned and only the guest labels keep their
    // text.
    if (const ListItem* row = pick.SelectedItem()) {
        lblGroupCustomerCode->setText(row->SubItems(2));
        lblGroupCustomerDescription->setText(row->SubItems(2) + u" - "_s + row->SubItems(3));
    }
    return number;
}

void frmRestSetPaymentMethod::ShowGroup(std::int32_t number)
{
    clsGroupReservation contract;
    contract.LoadFromId(number);
    lblGroupNumber->setText(QString::number(number));
    // The number is shown in any case, the description only when the contract was found.
    if (contract.Number() != 0)
        lblGroupDescription->setText(contract.Description());
}

// Fits the panel to picMain and stacks its rows from the top. In a window 800 wide the panel is
// 776, so values are 776 - 202 - 12 - 70 = 492 wide and the search button starts at 202 + 492 + 6
// = 700. The shared buttons must already be children of this panel, since their positions are
// relative to it.
void frmRestSetPaymentMethod::LayoutPanel(QWidget* panel)
{
    panel->setGeometry(0, 0, picMain->width(), picMain->height());
    int y = Margin;
    const int valueLeft = Margin + HeadingWidth;
    // The 70 keeps room for the search button, which is 60 wide and stands 6 away from the value.
    // The lower limit of 0 avoids a negative width while the panel is still very narrow.
    const int valueWidth = std::max(0, panel->width() - valueLeft - Margin - 70);
    // Headings and their values in rows, in the order they were made.
    const auto row = [&](const char* heading, QLabel* value) {
        if (QLabel* h = panel->findChild<QLabel*>(QString::fromLatin1(heading)))
            h->setGeometry(Margin, y, HeadingWidth - 6, RowHeight - 4);
        value->setGeometry(valueLeft, y, valueWidth, RowHeight - 4);
        y += RowHeight;
    };
    // The order of the calls in each branch is the order on the screen, because every row moves y
    // down by RowHeight.
    if (panel == frameOnAccount) {
        row("lblAccountCustomerCodeH", lblAccountCustomerCode);
        // Uses the fixed top of the first row and not y, which has already moved on to the next
        // one.
        btnGetCustomerCode->move(valueLeft + valueWidth + 6, Margin - 10);
        row("lblAccountCustomerDescriptionH", lblAccountCustomerDescription);
        // The heading is asked for on the first of the five address rows only.
        for (int i = 0; i < 5; ++i)
            row(i == 0 ? "lblAddressH" : "", lblAddress[i]);
        row("lblTelH", lblTel);
        row("lblCellH", lblCell);
        row("lblEmailH", lblEmail);
    } else if (panel == frameInHouse) {
        row("lblReservationNumberH", lblReservationNumber);
        btnGetReservationNumber->move(valueLeft + valueWidth + 6, Margin - 10);
        row("lblItemCodeH", lblItemCode);
        row("lblItemDescriptionH", lblItemDescription);
        row("lblInHouseCustomerCodeH", lblInHouseCustomerCode);
        row("lblInHouseCustomerDescriptionH", lblInHouseCustomerDescription);
        row("", lblMemberStatus);
    } else {
        row("lblGroupNumberH", lblGroupNumber);
        btnGetGroupNumber->move(valueLeft + valueWidth + 6, Margin - 10);
        row("lblGroupDescriptionH", lblGroupDescription);
        row("lblGroupCustomerCodeH", lblGroupCustomerCode);
        row("lblGroupCustomerDescriptionH", lblGroupCustomerDescription);
    }
    // Measured from the bottom edge: a panel 504 high puts the buttons at 504 - 12 - 70 = 422,
    // below the ten account rows, which end at 12 + 10 * 30 = 312.
    const int bottom = panel->height() - Margin - ButtonHeight;
    btnPaymentMethod->move(Margin, bottom);
    btnAccept->move(panel->width() - Margin - ButtonWidth, bottom);
}

void frmRestSetPaymentMethod::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Covers the whole window but stays behind the rest, because it was created first and Qt
    // stacks later siblings above earlier ones.
    btnMain->setGeometry(rect());
    frameDescription->setGeometry(Margin, Margin, width() - 2 * Margin, TitleHeight);
    lblDescription->setGeometry(Margin, 0, frameDescription->width() - 2 * Margin, TitleHeight);
    // Both titles share one place, as only one of them is shown at a time.
    lblPaymentDescription->setGeometry(lblDescription->geometry());
    // Takes what is left under the title with a margin on each side: 800 by 600 gives 776 by 504,
    // starting at 12, 84.
    picMain->setGeometry(Margin, 2 * Margin + TitleHeight, width() - 2 * Margin, height() - 3 * Margin - TitleHeight);
    framePaymentMethods->setGeometry(0, 0, picMain->width(), picMain->height());
    bgPaymentMethods->setGeometry(0, 0, picMain->width(), picMain->height());
    // One method a row, as wide as the panel.
    bgPaymentMethods->setItemWidth(static_cast<std::int16_t>(std::min(picMain->width() * 15, 32000)));
    bgPaymentMethods->setItemHeight(1165);
    // A panel opened by Form_Load before the window is on screen does not count as visible yet.
    // The test on Accept's parent catches it, so it gets its real size here.
    for (QWidget* panel : {frameOnAccount, frameInHouse, frameInHouseGroup})
        if (panel->isVisible() || btnAccept->parent() == panel)
            LayoutPanel(panel);
}

} // namespace qb
