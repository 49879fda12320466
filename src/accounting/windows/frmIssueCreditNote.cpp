/*
 * Lets the user choose an end date for one booking and, if wanted, an amount to credit, then hands
 * both to NoticeCreditNote, which does the actual work. ShowIssueCreditNote drives it in a fixed
 * order: Form_Load sets captions and colours, setReservation creates m_notice and fills the
 * fields, and then the window is shown. The constructor places the widgets by hand in pixels, so
 * placeButtons has to move the buttons and resize the window when the amount frame appears. Until
 * setReservation has run there is no m_notice and Accept does nothing.
 */
#include "accounting/windows/frmIssueCreditNote.h"

#include "bookings/clsReservation.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Pixel sizes for the hand-placed layout. The constructor and placeButtons both use FrameHeight,
// ButtonHeight and Margin, so a change here moves the two together.
constexpr int Margin = 12;
constexpr int HeadingWidth = 130;
constexpr int ValueWidth = 240;
constexpr int RowHeight = 26;
constexpr int FrameHeight = 44;
constexpr int ButtonHeight = 28;
// The gap the amount frame takes below the check box, as the window was drawn.
const int FrameGap = px(200);

// Returns the same pointer in its own type, so a widget can be created, named and stored in one
// expression. It takes no ownership: the parent given to the widget deletes it.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

void showFailure(const QString& text) { ui::prompts().msgBox(text, ui::vbCritical); }

} // namespace

// Adds each row at a running y, starting at 12 and growing by 26, so the check box lands at 148
// and the amount frame at 174. A new row above them shifts all that follows, and placeButtons
// still fits because it reads the frame's position.
frmIssueCreditNote::frmIssueCreditNote(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmIssueCreditNote"_s);
    setWindowTitle(u"Give Notice"_s);
    const int valueX = Margin + HeadingWidth + 8;
    // Takes the member pointer by reference and fills it in, so each call both creates the label
    // and sets the field. The label is 4 pixels shorter than the row, which leaves a gap between
    // rows.
    auto row = [&](QLabel*& heading, const char* headingName, const QString& text, int y) {
        heading = named(new QLabel(text, this), headingName);
        heading->setGeometry(Margin, y, HeadingWidth, RowHeight - 4);
    };
    auto value = [&](QLabel*& label, const char* name, int y) {
        label = named(new QLabel(this), name);
        label->setGeometry(valueX, y, ValueWidth, RowHeight - 4);
    };
    int y = Margin;
    row(lblResNumberH, "lblResNumberH", u"Reservation Number"_s, y);
    value(lblResNum, "lblResNum", y);
    y += RowHeight;
    row(lblItemCodeH, "lblItemCodeH", u"Item Code"_s, y);
    value(lblItemCode, "lblItemCode", y);
    y += RowHeight;
    row(lblCustomerH, "lblCustomerH", u"Customer"_s, y);
    value(lblCustomer, "lblCustomer", y);
    y += RowHeight;
    row(lblDateStartH, "lblDateStartH", u"Date Start "_s, y);
    value(lblDateStart, "lblDateStart", y);
    y += RowHeight;
    row(lblDateEndH, "lblDateEndH", u"Date End "_s, y);
    dpDateEnd = named(new QDateEdit(this), "dpDateEnd");
    dpDateEnd->setCalendarPopup(true);
    dpDateEnd->setDisplayFormat(u"dd MMMM yyyy"_s);
    // The picker is 4 pixels taller than the labels and starts 2 pixels higher, which centres it
    // on its heading.
    dpDateEnd->setGeometry(valueX, y - 2, 170, RowHeight);
    y += RowHeight + 6;
    chkIssueCreditNote = named(new QCheckBox(u"Issue Credit Note"_s, this), "chkIssueCreditNote");
    chkIssueCreditNote->setGeometry(Margin, y, 200, RowHeight - 4);
    y += RowHeight;

    frameCreditNoteAmount = named(new QFrame(this), "frameCreditNoteAmount");
    frameCreditNoteAmount->setGeometry(Margin, y, HeadingWidth + 8 + ValueWidth, FrameHeight);
    // Without auto fill Qt would not paint the palette's Window colour, and the colours Form_Load
    // sets on the two frames would not show.
    frameCreditNoteAmount->setAutoFillBackground(true);
    shpCreditNoteAmountBG = named(new QFrame(frameCreditNoteAmount), "shpCreditNoteAmountBG");
    shpCreditNoteAmountBG->setGeometry(4, 4, frameCreditNoteAmount->width() - 8, FrameHeight - 8);
    shpCreditNoteAmountBG->setAutoFillBackground(true);
    // The label and the box sit on the shape, which gives them the status colour around them.
    lblAmountH = named(new QLabel(u"Amount (Incl)"_s, shpCreditNoteAmountBG), "lblAmountH");
    lblAmountH->setGeometry(6, 7, HeadingWidth - 10, RowHeight - 4);
    txtAmount = named(new TextBox(shpCreditNoteAmountBG), "txtAmount");
    txtAmount->setGeometry(HeadingWidth + 4, 5, 120, RowHeight);
    txtAmount->setAlignment(Qt::AlignRight);
    txtAmount->setText(u"0.00"_s);
    // Starts hidden to match the unticked check box. The buttons below are therefore placed over
    // the frame's area, at y + 4.
    frameCreditNoteAmount->hide();

    btnAccept = named(new QPushButton(u"Accept"_s, this), "btnAccept");
    btnCancel = named(new QPushButton(u"Cancel"_s, this), "btnCancel");
    // Push buttons in a QDialog are auto-default, so Enter in the amount box could otherwise press
    // Accept.
    for (QPushButton* b : {btnAccept, btnCancel})
        b->setAutoDefault(false);
    btnAccept->setGeometry(valueX + ValueWidth - 2 * 90 - 8, y + 4, 90, ButtonHeight);
    btnCancel->setGeometry(valueX + ValueWidth - 90, y + 4, 90, ButtonHeight);
    setFixedSize(valueX + ValueWidth + Margin, y + 4 + ButtonHeight + Margin);

    // toggled also fires when code changes the box, so the frame and the button positions follow
    // either way.
    connect(chkIssueCreditNote, &QCheckBox::toggled, this, [this] { chkIssueCreditNote_Click(); });
    txtAmount->onGotFocus = [this] { txtAmount_GotFocus(); };
    txtAmount->onValidate = [this](bool& cancel) { txtAmount_Validate(cancel); };
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

frmIssueCreditNote::~frmIssueCreditNote() = default;

// Applies what depends on the running program: the caption words, the window icon and the status
// colour. The constructor's texts stand until this has run.
void frmIssueCreditNote::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    lblResNumberH->setText(CaptionWord(&clsCaptions::ReservationCaption, u"Reservation"_s) + u" Number"_s);
    lblItemCodeH->setText(CaptionWord(&clsCaptions::ItemCaption, u"Item"_s) + u" Code"_s);
    lblCustomerH->setText(CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s));
    lblAmountH->setText(NoticeCreditNote::AmountCaption());
    QPalette face = frameCreditNoteAmount->palette();
    face.setColor(QPalette::Window, palette().color(QPalette::Button));
    frameCreditNoteAmount->setPalette(face);
    QPalette fill = shpCreditNoteAmountBG->palette();
    const QColor onNotice = vbColourToQColor(StatusColour(u"O"_s));
    fill.setColor(QPalette::Window, onNotice);
    // The caption stays readable on whatever colour the status table gives.
    fill.setColor(QPalette::WindowText, onNotice.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    shpCreditNoteAmountBG->setPalette(fill);
}

// Replaces any earlier m_notice, so the texts, the date limits and a later Accept all work on the
// booking given last.
void frmIssueCreditNote::setReservation(clsReservation& r)
{
    m_notice = std::make_unique<NoticeCreditNote>(r);
    lblResNum->setText(QString::number(r.BookingNumber()));
    lblItemCode->setText(r.ItemCode());
    lblCustomer->setText(m_notice->CustomerText());
    lblDateStart->setText(m_notice->DateStartText());
    // The upper limit is raised to the earliest end when the latest end falls before it, so the
    // range is never reversed. The date set next is then held to that single day.
    dpDateEnd->setDateRange(m_notice->EarliestEnd(), std::max(m_notice->EarliestEnd(), m_notice->LatestEnd()));
    dpDateEnd->setDate(m_notice->LatestEnd());
}

// Works from the frame's y, not from the buttons' present place, so repeated calls do not add up.
// With the frame at 174 the buttons sit at 178 when unticked, and at 222 plus FrameGap when
// ticked. The window height follows, since its size is fixed.
void frmIssueCreditNote::placeButtons()
{
    const int shift = chkIssueCreditNote->isChecked() ? FrameHeight + FrameGap : 0;
    const int top = frameCreditNoteAmount->y() + 4 + shift;
    btnAccept->move(btnAccept->x(), top);
    btnCancel->move(btnCancel->x(), btnAccept->y());
    setFixedSize(width(), top + ButtonHeight + Margin);
}

void frmIssueCreditNote::chkIssueCreditNote_Click()
{
    frameCreditNoteAmount->setVisible(chkIssueCreditNote->isChecked());
    placeButtons();
}

void frmIssueCreditNote::txtAmount_GotFocus() { SelectAllText(*txtAmount); }

// Only ever sets cancel to true; when the amount passes, the flag stays as the caller gave it.
void frmIssueCreditNote::txtAmount_Validate(bool& cancel)
{
    if (!ValidateAmountBox(*txtAmount))
        cancel = true;
}

// Checks the amount, asks about the import, then calls NoticeCreditNote::Accept once. A failed
// amount check returns early and keeps the window open.
void frmIssueCreditNote::btnAccept_Click()
{
    if (!m_notice)
        return;
    // A typed amount is checked before it is used, as leaving the box would.
    if (chkIssueCreditNote->isChecked() && !txtAmount->runValidate())
        return;
    // Stays false when the box is unticked or the user answers No. Accept still runs then with the
    // chosen end date, only without a credit note.
    bool credit = false;
    if (chkIssueCreditNote->isChecked())
        credit = ui::prompts().msgBox(u"Kestra is about to import this credit note into Pastel.\r\n\r\nDo you wish to continue ?"_s,
                                      ui::vbYesNo | ui::vbQuestion, u"Import Credit Note"_s) == ui::vbYes;
    try {
        QString error;
        QString number;
        // The amount is passed even when credit is false, so the flag alone tells Accept whether
        // one is wanted. Outcomes other than Refused and Credited show no message.
        const NoticeCreditNote::Outcome outcome = m_notice->Accept(
            dpDateEnd->date(), credit, Currency::fromDouble(txtAmount->text().toDouble()), error, number);
        if (outcome == NoticeCreditNote::Outcome::Refused)
            showFailure(u"The following error occurred while attempting to "_s +
                        CaptionWord(&clsCaptions::UpdateCaption, u"Update"_s).toLower() + u" the credit note :\r\n"_s +
                        error);
        else if (outcome == NoticeCreditNote::Outcome::Credited)
            ui::prompts().msgBox(u"Credit note import was successful."_s, ui::vbInformation,
                                 u"Credit Note Import Successful"_s);
    } catch (const Error& e) {
        // Both handlers turn the exception into a message, because Qt does not support exceptions
        // leaving a slot.
        showFailure(e.description());
    } catch (const std::exception& e) {
        showFailure(QString::fromUtf8(e.what()));
    }
    hide();
}

void frmIssueCreditNote::btnCancel_Click() { hide(); }

void frmIssueCreditNote::closeEvent(QCloseEvent* event)
{
    // Ignoring the event stops Qt from closing the window itself; hiding it is all that happens,
    // and the object lives on until ShowIssueCreditNote returns.
    event->ignore();
    hide();
}

// The window is a local object, so it must outlive the modal call and is destroyed on return. The
// booking is held by reference and has to stay alive for the whole call.
void ShowIssueCreditNote(clsReservation& reservation)
{
    frmIssueCreditNote window(ProgramMainWindow());
    window.Form_Load();
    window.setReservation(reservation);
    showModal(window);
}

} // namespace qb
