/*
 * Shows the outcome of a contract update in a small scrolling window: one message for the group
 * invoice and one row per booking line. ShowGroupUpdateResults drives it, calling Form_Load, then
 * Fill, then the modal showing. Three nested widgets do the scrolling: picScroll is the fixed view
 * that clips, picInvoiceMessages is the taller content moved behind it, and picGroupReservations
 * holds the rows. Fill sizes the content from the number of rows, and the scroll bar's range
 * follows from that size.
 */
#include "accounting/windows/frmGroupUpdateErrors.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsGroupUpdate.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Sizes in pixels. The window comes to 8 + 520 + 17 + 8 = 553 wide and 8 + 260 + 8 = 276 high.
constexpr int Margin = 8;
constexpr int ViewWidth = 520;
constexpr int ViewHeight = 260;
constexpr int NumberWidth = 120;
constexpr int MessageWidth = 360;
constexpr int RowHeight = 20;
constexpr int ScrollWidth = 17;
const QString Success = u"Successfully updated."_s;

// An empty message means that the update raised no error, so the success text takes its place.
QString messageOr(const QString& message) { return message.isEmpty() ? Success : message; }

QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y, int width)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(x, y, width, RowHeight);
    return l;
}

// A child widget does not paint its own window colour by default, so the palette needs the
// automatic fill to show.
void paleYellow(QWidget& w)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

} // namespace

// Builds the fixed layout with one designed row, which Fill uses for the first booking line. The
// scroll bar is a child of the window and not of the view, so it stays put while the content
// moves.
frmGroupUpdateErrors::frmGroupUpdateErrors(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmGroupUpdateErrors"_s);
    setWindowTitle(u"Group Update Result"_s);
    picScroll = new QWidget(this);
    picScroll->setObjectName(u"picScroll"_s);
    picScroll->setGeometry(Margin, Margin, ViewWidth, ViewHeight);
    picInvoiceMessages = new QWidget(picScroll);
    picInvoiceMessages->setObjectName(u"picInvoiceMessages"_s);
    const int contentWidth = ViewWidth - 4;
    picInvoiceMessages->setGeometry(0, 0, contentWidth, ViewHeight);
    lblGroupInvoice = label(picInvoiceMessages, u"lblGroupInvoice"_s, u"Group Invoice :"_s, Margin, Margin, NumberWidth);
    lblGroupInvoiceMessage = label(picInvoiceMessages, u"lblGroupInvoiceMessage"_s, u"Group Invoice Message"_s,
                                   Margin + NumberWidth + 8, Margin, MessageWidth);
    lblGroupReservationsInvoices = label(picInvoiceMessages, u"lblGroupReservationsInvoices"_s,
                                         u"Reservation Invoices :"_s, Margin, Margin + RowHeight + 12,
                                         NumberWidth + 60);
    picGroupReservations = new QWidget(picInvoiceMessages);
    picGroupReservations->setObjectName(u"picGroupReservations"_s);
    // The rows begin at 8 + 2 * 20 + 20 = 68 within the content, below the two heading lines.
    picGroupReservations->setGeometry(Margin, Margin + 2 * RowHeight + 20, contentWidth - 2 * Margin, RowHeight);
    lblGroupReservationBookingNumber.push_back(
        label(picGroupReservations, u"lblGroupReservationBookingNumber"_s, u"Booking Number"_s, 0, 0, NumberWidth));
    lblGroupReservationInvoiceMessage.push_back(label(picGroupReservations, u"lblGroupReservationInvoiceMessage"_s,
                                                      u"Group Reservation Invoice Message"_s, NumberWidth + 8, 0,
                                                      MessageWidth));
    vsSroll = new QScrollBar(Qt::Vertical, this);
    vsSroll->setObjectName(u"vsSroll"_s);
    vsSroll->setGeometry(Margin + ViewWidth, Margin, ScrollWidth, ViewHeight);
    connect(vsSroll, &QScrollBar::valueChanged, this, [this] { vsSroll_Change(); });
    setFixedSize(Margin + ViewWidth + ScrollWidth + Margin, Margin + ViewHeight + Margin);
}

void frmGroupUpdateErrors::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    for (QWidget* w : {static_cast<QWidget*>(this), picScroll, picInvoiceMessages, picGroupReservations})
        paleYellow(*w);
    // Slightly see-through, as the result floats over the chart.
    setWindowOpacity(230.0 / 255.0);
}

// Writes the messages and adds a pair of labels for each line after the first. It expects a fresh
// window, because those labels are appended on each call, and a result whose Group() is not null.
void frmGroupUpdateErrors::Fill(const clsGroupUpdate& result)
{
    lblGroupInvoiceMessage->setText(messageOr(result.GroupInvoiceErrorMessage()));
    collReservations& lines = result.Group()->Reservations();
    const int n = lines.Count();
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            // The designed row sits at 0, so the third line (i = 2) lands at 2 * 20 = 40.
            QLabel* number = label(picGroupReservations, u"lblGroupReservationBookingNumber"_s, QString(), 0,
                                   lblGroupReservationInvoiceMessage[0]->y() + i * RowHeight, NumberWidth);
            QLabel* message = label(picGroupReservations, u"lblGroupReservationInvoiceMessage"_s, QString(),
                                    NumberWidth + 8, number->y(), MessageWidth);
            lblGroupReservationBookingNumber.push_back(number);
            lblGroupReservationInvoiceMessage.push_back(message);
        }
        const auto ui = static_cast<std::size_t>(i);
        // The lines count from 1 but the error messages from 0, hence i + 1 here and plain i
        // below.
        lblGroupReservationBookingNumber[ui]->setText(QString::number(lines.Item(static_cast<std::int16_t>(i + 1))->BookingNumber()));
        lblGroupReservationInvoiceMessage[ui]->setText(
            messageOr(result.GroupReservationErrorMessage(static_cast<std::int16_t>(i))));
        // Brings back the designed row if it was hidden, and shows labels added to a window
        // already on screen, which Qt would otherwise leave hidden.
        lblGroupReservationBookingNumber[ui]->show();
        lblGroupReservationInvoiceMessage[ui]->show();
    }
    // A contract without lines shows no designed row.
    if (n == 0) {
        lblGroupReservationBookingNumber[0]->hide();
        lblGroupReservationInvoiceMessage[0]->hide();
    }
    // The designed row is always in the vector, so back() has an element even without lines.
    const QLabel* last = lblGroupReservationBookingNumber.back();
    picGroupReservations->resize(picGroupReservations->width(), n == 0 ? 0 : last->y() + last->height());
    // The content is at least as high as the view, so its colour fills the view. Twelve lines give
    // 68 + 240 = 308.
    picInvoiceMessages->resize(picInvoiceMessages->width(),
                               std::max(picScroll->height(), picGroupReservations->y() + picGroupReservations->height()));
    setUpScrollBar();
}

// Sets the range to the part of the content that does not fit. Twelve lines give 308 - 260 = 48;
// nine give 248 - 260 = -12, so the bar is hidden. It must run after the rows are sized.
void frmGroupUpdateErrors::setUpScrollBar()
{
    vsSroll->setMinimum(0);
    const int d = picGroupReservations->y() + picGroupReservations->height() - picScroll->height();
    if (d < 1) {
        vsSroll->hide();
        vsSroll->setMaximum(0);
    } else {
        vsSroll->setMaximum(d);
        vsSroll->show();
    }
    vsSroll->setSingleStep(5);
    vsSroll->setPageStep(picScroll->height());
}

// Scrolling down moves the content up, hence the minus sign.
void frmGroupUpdateErrors::vsSroll_Change() { picInvoiceMessages->move(0, -vsSroll->value()); }

void frmGroupUpdateErrors::closeEvent(QCloseEvent* event)
{
    // Refusing the event keeps Qt from closing the window itself; hiding is enough, as the caller
    // owns the object.
    event->ignore();
    hide();
}

void ShowGroupUpdateResults(const clsGroupUpdate& result)
{
    // Lives on the stack, so the window and its labels are gone when the function returns.
    frmGroupUpdateErrors window(ProgramMainWindow());
    window.Form_Load();
    window.Fill(result);
    showModal(window);
}

} // namespace qb
