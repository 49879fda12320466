/*
 * Looks up what the user typed under the chosen kind of number and leaves a booking number or an
 * item code in m_searchForNumber. Kinds are plain texts composed from the caption words, and
 * btnSearch_Click tells them apart by composing the same texts again, so both places must agree. A
 * kind with one answer ends in finish(), which hides the window; the four supplier kinds fill the
 * list through ListSubhiresBy and wait for a row, whose booking goes to FindOnGrid instead. The
 * seams must be installed before a dialog is built, because the constructor fills the kinds once.
 */
#include "controls/frmFind.h"

#include "accounting/PastelRecordset.h"
#include "controls/ListView.h"
#include "controls/Pictures.h"
#include "controls/SubhireWindows.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <algorithm>

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

void notFound(const QString& text) { ui::prompts().msgBox(text, ui::vbExclamation, u"Not Found"_s); }

// In twips, 15 to the pixel, so the results start at 1230 / 15 = 82 pixels. SetDialogHeight also
// takes it as the height above which the results are shown.
constexpr int ResultsTop = 1230;
// Also compared in lvResult_Click to recognise the placeholder row, so both places must use this
// one constant.
const QString NoRecords = u"No records found"_s;

} // namespace

namespace {
FindDialogSeams g_seams;
const globals::ResetRegistrar resetSeams([] { g_seams = {}; });
} // namespace

FindDialogSeams& findDialogSeams() { return g_seams; }

frmFind::frmFind(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmFind"_s);
    setWindowTitle(u"Find"_s);
    if (const auto& c = Captions()) {
        m_reservation = c->ReservationCaption();
        m_customer = c->CustomerCaption();
        m_supplier = c->SupplierCaption();
        m_item = c->ItemCaption();
        m_subhire = c->SubhireCaption();
        m_tag = c->TagCaption();
        m_serial = c->serialNumber();
    }
    auto* lblWhat = new QLabel(u"Search By"_s, this);
    lblWhat->setObjectName(u"lblWhat"_s);
    lblWhat->setGeometry(8, 8, 120, 20);
    cboSearchBy = new QComboBox(this);
    cboSearchBy->setObjectName(u"cboSearchBy"_s);
    cboSearchBy->setGeometry(130, 8, 300, 22);
    lblDesc = new QLabel(this);
    lblDesc->setObjectName(u"lblDesc"_s);
    lblDesc->setGeometry(8, 40, 120, 20);
    txtSearchNumber = new QLineEdit(this);
    txtSearchNumber->setObjectName(u"txtSearchNumber"_s);
    txtSearchNumber->setGeometry(130, 40, 200, 22);
    btnSearch = new QPushButton(u"Search"_s, this);
    btnSearch->setObjectName(u"btnSearch"_s);
    btnSearch->setGeometry(340, 40, 90, 24);
    btnSearch->setEnabled(false);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setGeometry(340, 70, 90, 24);
    btnBrowse = new QPushButton(this);
    btnBrowse->setObjectName(u"btnBrowse"_s);
    btnBrowse->setGeometry(334, 40, 22, 22);
    btnBrowse->hide();
    lblResultsHeader = new QLabel(u"Search Results"_s, this);
    lblResultsHeader->setObjectName(u"lblResultsHeader"_s);
    lblResultsHeader->setGeometry(8, ResultsTop / 15, 200, 18);
    lvResult = new ListView(this);
    lvResult->setObjectName(u"lvResult"_s);
    lvResult->setGeometry(8, ResultsTop / 15 + 20, 430, 140);
    btnFindOnGrid = new QPushButton(this);
    btnFindOnGrid->setObjectName(u"btnFindOnGrid"_s);
    btnFindOnGrid->resize(225 / 15, 225 / 15);
    btnFindOnGrid->hide();
    for (QPushButton* b : {btnBrowse, btnFindOnGrid})
        b->setIcon(Picture(u"Search"_s));
    resize(446, 1550 / 15);
    SetDialogHeight(1550);

    // activated fires only for a choice by the user. Code that sets the index, such as selectKind,
    // has to call cboSearchBy_Click itself.
    connect(cboSearchBy, &QComboBox::activated, this, [this] { cboSearchBy_Click(); });
    connect(txtSearchNumber, &QLineEdit::textChanged, this, [this] { txtSearchNumber_Change(); });
    connect(txtSearchNumber, &QLineEdit::returnPressed, this, [this] { btnSearch_Click(); });
    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearch_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowse_Click(); });
    connect(btnFindOnGrid, &QPushButton::clicked, this, [this] { btnFindOnGrid_Click(); });
    connect(lvResult, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lvResult_Click(lvResult->indexOfTopLevelItem(item) + 1); });
    // Comes last because it runs cboSearchBy_Click, which writes to the label, the number box and
    // the browse button; they must exist by now.
    FillSearchKinds();
}

frmFind::~frmFind()
{
    // The combo box is still alive here, since Qt deletes child widgets in the base destructor,
    // after this body. An exception that escaped a destructor would end the program.
    try {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        // Stores the text, not the index, because the positions vary with the business type and
        // the seams.
        ini.WriteValue(u"Find"_s, u"SearchByField"_s, cboSearchBy->currentText());
    } catch (const std::exception&) {
        // An unwritable settings file only forgets the kind.
    }
}

QString frmFind::customerHistoryKind() const { return m_customer + u" History"_s; }

void frmFind::SetDialogHeight(int twips)
{
    // The height is the whole window's, title bar and borders included (their allowance before the
    // window has a frame is a usual caption's).
    const int framed = frameGeometry().height() - geometry().height();
    // Without a frame yet, 405 twips (27 pixels) are assumed. A request of 1550 then leaves 1145,
    // not more than 1230, so the results hide; 3975 leaves 3570 and shows them.
    const int frame = framed > 0 ? framed * 15 : 405;
    const bool results = ResultsTop < twips - frame;
    lblResultsHeader->setVisible(results);
    lvResult->setVisible(results);
    if (!results)
        btnFindOnGrid->hide();
    // Never shorter than the controls it shows: a frame allowance larger than this desktop's
    // would cut the bottom row.
    int content = 0;
    // isHidden() asks whether a child was hidden explicitly, so this works before the window is on
    // screen, when isVisible() would be false for every child. With the results shown the list
    // ends at pixel 242, which makes content 248 and overrules 3570 / 15 = 238.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden() && child != btnFindOnGrid)
            content = std::max(content, child->geometry().bottom() + 1 + 6);
    resize(width(), std::max((twips - frame) / 15, content));
}

void frmFind::FillSearchKinds()
{
    QStringList kinds{m_reservation + u" Number"_s};
    switch (BusinessType()) {
    case business::DudivuraHire:
        kinds << m_serial;
        break;
    case business::SelfStorage:
        kinds << m_tag + u" Number"_s;
        break;
    case business::VehicleHire:
        kinds << u"Rental Agreement Number"_s << m_serial;
        break;
    default:
        break;
    }
    // The customer history needs the customer browser and the booking-history window.
    const FindDialogSeams& seams = findDialogSeams();
    if (seams.BrowseCustomers && seams.ShowCustomerHistory)
        kinds << customerHistoryKind();
    kinds << m_supplier + u" Invoice Number"_s << m_supplier + u" Reservation Number"_s
          << m_supplier + u' ' + m_item + u' ' + m_serial << m_supplier + u" Order Number"_s
          << u"Work Order - Supplier Invoice Number"_s << m_subhire + u" Number"_s << m_customer + u" Invoice Number"_s;
    cboSearchBy->addItems(kinds);
    cboSearchBy->setCurrentIndex(0);
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    // A saved kind that is not in the list is refused and leaves the first one selected. The call
    // below then sets up the box for whichever kind is current.
    selectKind(ini.ReadValue(u"Find"_s, u"SearchByField"_s));
    cboSearchBy_Click();
}

QStringList frmFind::Kinds() const
{
    QStringList out;
    for (int i = 0; i < cboSearchBy->count(); ++i)
        out << cboSearchBy->itemText(i);
    return out;
}

bool frmFind::selectKind(const QString& text)
{
    const int index = cboSearchBy->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    cboSearchBy->setCurrentIndex(index);
    cboSearchBy_Click();
    return true;
}

void frmFind::cboSearchBy_Click()
{
    const QString kind = cboSearchBy->currentText();
    QString prompt = kind;
    if (kind == m_serial || kind == m_supplier + u' ' + m_item + u' ' + m_serial)
        prompt = m_item + u' ' + m_serial;
    else if (kind == m_supplier + u" Invoice Number"_s)
        prompt = u"Invoice Number"_s;
    else if (kind == m_supplier + u" Reservation Number"_s)
        prompt = u"Reservation Number"_s;
    else if (kind == m_supplier + u" Order Number"_s)
        prompt = u"Order Number"_s;
    // The work-order kind leaves the box as the kind before it set it.
    if (kind == u"Work Order - Supplier Invoice Number"_s)
        return;
    const bool history = kind == customerHistoryKind();
    if (history)
        prompt = m_customer + u" Code"_s;
    lblDesc->setText(prompt);
    // Clearing a filled box also reaches txtSearchNumber_Change, which switches Search off, so a
    // number typed for one kind is not searched under another.
    txtSearchNumber->clear();
    // A customer code is browsed for, not typed. btnBrowse_Click puts it into the locked box, and
    // that text change enables Search.
    txtSearchNumber->setEnabled(!history);
    btnBrowse->setVisible(history);
}

void frmFind::txtSearchNumber_Change() { btnSearch->setEnabled(!txtSearchNumber->text().isEmpty()); }

// On false btnSearch_Click returns at once and the window stays open; the rejected text is left
// selected with the focus on it, so typing replaces it.
bool frmFind::numericCheck()
{
    if (Variant(txtSearchNumber->text()).isNumeric())
        return true;
    txtSearchNumber->selectAll();
    ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbInformation,
                         u"Incorrect Value"_s);
    txtSearchNumber->setFocus();
    return false;
}

// Accepted means only that the search ended, not that it found something, so a caller has to look
// at the result. A window that is not modal is just hidden.
void frmFind::finish()
{
    m_hidden = true;
    hide();
    if (isModal())
        done(QDialog::Accepted);
}

// Takes the first field of the first row and ignores further matches. A miss shows the message and
// leaves m_searchForNumber as it was; the window closes either way.
void frmFind::firstOrMessage(const QString& sql, const QString& message)
{
    const db::RecordsetPtr rs = readOnly(sql);
    if (rs->eof())
        notFound(message);
    else
        m_searchForNumber = NzTyped(rs->field(0).value(), u"STRING"_s).toString();
    rs->close();
    finish();
}

void frmFind::btnSearch_Click()
{
    // The columns go as well as the rows, since AddResultColumns adds its headers only to a list
    // with fewer than four.
    lvResult->clear();
    lvResult->setColumnCount(0);
    btnFindOnGrid->hide();
    const QString kind = cboSearchBy->currentText();
    const QString typed = txtSearchNumber->text();
    // Free-text kinds keep the user's wildcards; the text only reaches SQL quoted.
    const QString like = SqlString(typed);
    if (kind == m_reservation + u" Number"_s) {
        if (!numericCheck())
            return;
        FindReservation(Variant(typed).toInt32());
        // FindReservation sets no number when the booking is missing, its item is kept off the
        // grid or the user declines. The window closes in those cases too.
        if (!m_searchForNumber.isEmpty())
            m_showReservationDetails = true;
        finish();
    } else if (kind == u"Rental Agreement Number"_s) {
        if (!numericCheck())
            return;
        firstOrMessage(u"SELECT BookingNumber FROM Bookings WHERE RANumber = "_s + SqlNumber(Variant(typed).toInt32()),
                       u"Rental Agreement Number not found."_s);
    } else if (kind == m_serial) {
        firstOrMessage(u"SELECT Code FROM Item WHERE Registration LIKE "_s + like, m_serial + u" not found"_s);
    } else if (kind == m_tag + u" Number"_s) {
        if (!numericCheck())
            return;
        // The entry must be numeric, yet it is compared as text with LIKE, unlike the rental
        // agreement's number.
        firstOrMessage(u"SELECT ResNum FROM TagAllocation WHERE TagNum LIKE "_s + like, m_tag + u" not found"_s);
    } else if (kind == customerHistoryKind()) {
        // Called without a test: FillSearchKinds lists this kind only when the function was
        // installed, and calling an empty std::function would throw.
        const std::int32_t chosen = findDialogSeams().ShowCustomerHistory(typed);
        // Cancelled: the window stays open with the code.
        if (chosen == 0) {
            m_searchForNumber.clear();
            return;
        }
        m_searchForNumber = QString::number(chosen);
        finish();
    } else if (kind == m_supplier + u" Invoice Number"_s) {
        // One supplier number can belong to several bookings, so the matches are listed and
        // finish() waits for the user's pick.
        ListSubhiresBy(u"InvNum"_s);
    } else if (kind == m_supplier + u" Reservation Number"_s) {
        ListSubhiresBy(u"ReservationNum"_s);
    } else if (kind == m_supplier + u' ' + m_item + u' ' + m_serial) {
        ListSubhiresBy(u"SerialNum"_s);
    } else if (kind == m_supplier + u" Order Number"_s) {
        ListSubhiresBy(u"OrderNum"_s);
    } else if (kind == u"Work Order - Supplier Invoice Number"_s) {
        firstOrMessage(u"SELECT ItemID FROM WorkOrderHeader WHERE PNNum LIKE "_s + like,
                       m_supplier + u" Invoice Number not found."_s);
    } else if (kind == m_subhire + u" Number"_s) {
        if (!numericCheck())
            return;
        const std::int32_t subhire = Variant(typed).toInt32();
        firstOrMessage(u"SELECT BookingNumber FROM Bookings WHERE SubhireNum = "_s + SqlNumber(subhire),
                       m_subhire + u" Number not found"_s);
        if (!m_searchForNumber.isEmpty())
            ShowSubhire(subhire);
    } else if (kind == m_customer + u" Invoice Number"_s) {
        // An exact match on the trimmed entry, without wildcards. Bookings on ZGR codes are left
        // out, the same codes FindReservation refuses to show.
        firstOrMessage(u"SELECT BookingNumber FROM Bookings WHERE ItemCode NOT LIKE 'ZGR%' AND InvoiceNum = "_s +
                           SqlString(typed.trimmed()),
                       m_customer + u" Invoice Number not found."_s);
    }
}

// Goes from the booking to its item code and from there to the item's flags. The number is handed
// back at once if the item is shown on the grid, otherwise only after the user has agreed to put
// the item back.
void frmFind::FindReservation(std::int32_t number)
{
    const db::RecordsetPtr booking =
        readOnly(u"SELECT ItemCode FROM Bookings WHERE BookingNumber = "_s + SqlNumber(number));
    // Booking number 0 counts as not found even if such a row exists.
    if (booking->eof() || number == 0) {
        booking->close();
        notFound(m_reservation + u" not found"_s);
        return;
    }
    const QString code = NzTyped(booking->field(0).value(), u"STRING"_s).toString();
    booking->close();
    const db::RecordsetPtr item =
        readOnly(u"SELECT Code, Disposed, ShowOnGrid, IsLinkCode FROM Item WHERE Code = "_s + SqlString(code));
    const bool known = !item->eof();
    // known is tested first because an empty recordset has no row to read; a missing item then has
    // all three flags false.
    const bool disposed = known && NzTyped(item->value(u"Disposed"_s), u"BOOLEAN"_s).toBool();
    const bool shown = known && NzTyped(item->value(u"ShowOnGrid"_s), u"BOOLEAN"_s).toBool();
    const bool linkCode = known && NzTyped(item->value(u"IsLinkCode"_s), u"BOOLEAN"_s).toBool();
    item->close();
    if (code.startsWith(u"ZGR"_s) || linkCode) {
        ui::prompts().msgBox(u"LCHV not shown on Grid"_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    const QString reservation = m_reservation.toLower();
    const QString itemWord = m_item.toLower();
    QString question;
    // Disposed is tested before shown, so an item with both flags set still brings up the
    // question.
    if (disposed)
        question = u"The "_s + reservation + u" you are searching for was made on a "_s + itemWord +
                   u" that is marked as disposed \r\nand not shown on the grid. Do you wish to show the "_s + itemWord +
                   u" on the grid ?"_s;
    else if (shown) {
        m_searchForNumber = QString::number(number);
        return;
    } else
        question = u"The "_s + reservation + u" you are searching for was made on a "_s + itemWord +
                   u" that is not shown on the grid. Do you wish to show the "_s + itemWord + u" on the grid ?"_s;
    if (ui::prompts().msgBox(question, ui::vbQuestion | ui::vbYesNo) != ui::vbYes)
        return;
    QString sql = u"UPDATE Item SET Disposed = False, ShowOnGrid = True"_s;
    const std::shared_ptr<clsParameters>& p = Parameters();
    const QString now = SqlDateTime(clock::now());
    // A slave sets ToSyncMaster and stamps the time, a master only stamps it, and an installation
    // that is neither leaves those columns alone.
    if (p && p->SyncSlave())
        sql += u", ToSyncMaster = True, ChangeTimeStamp = "_s + now;
    else if (p && p->SyncMaster())
        sql += u", ChangeTimeStamp = "_s + now;
    ExecuteCompanySql(sql + u" WHERE Code = "_s + SqlString(code));
    // Lifts the window above the top of the screen before the chart reloads, so that it does not
    // cover it: a height of 100 gives y = -(100 + 6) = -106.
    move(x(), -(height() + 100 / 15));
    if (RefreshChart)
        RefreshChart();
    m_searchForNumber = QString::number(number);
}

void frmFind::AddResultColumns()
{
    // Called for each row, but after a cleared list only the first call gets past this test and
    // adds the five headers.
    if (lvResult->columnCount() >= 4)
        return;
    lvResult->AddColumnHeader(m_reservation.left(3) + u" Num"_s, 950);
    lvResult->AddColumnHeader(m_supplier + u" Code"_s, 1300);
    lvResult->AddColumnHeader(m_supplier + u" Description"_s, 2050);
    lvResult->AddColumnHeader(u"Date Start"_s, 1150);
    lvResult->AddColumnHeader(u"Date End"_s, 1150);
    btnFindOnGrid->move((1030 - 225) / 15, btnFindOnGrid->y());
}

// column is pasted into the SQL as it stands, so it must be a fixed column name such as the four
// btnSearch_Click passes, not typed text. The inner join gives one row per matching booking, and a
// sub-hire without a booking does not appear.
void frmFind::ListSubhiresBy(const QString& column)
{
    setCursor(Qt::WaitCursor);
    const db::RecordsetPtr rs = readOnly(
        u"SELECT Bookings.BookingNumber, Subhires.SupplierCode, Bookings.ArrivalDate, Bookings.DepartureDate FROM "
        u"Bookings INNER JOIN Subhires ON Bookings.SubhireNum = Subhires.Number WHERE Subhires."_s +
        column + u" LIKE "_s + SqlString(txtSearchNumber->text()));
    // The suppliers of the linked package (or of the company database), read once. A supplier
    // code is a key: it matches only itself, without regard to case, whatever it holds.
    static const clsPastelFields companyNames;
    const clsPastelFields& f = PastelFields() ? *PastelFields() : companyNames;
    QHash<QString, QString> names;
    PastelRecordset suppliers;
    suppliers.setPastelInterface(UsePastelInterface());
    suppliers.OpenRS(u"SELECT "_s + f.SuppCode() + u", "_s + f.SuppDesc() + u" FROM SupplierMaster ORDER BY "_s +
                     f.SuppCode());
    for (; !suppliers.Eof(); suppliers.MoveNext()) {
        const QString key = NzTyped(suppliers.GetFields(f.SuppCode()), u"STRING"_s).toString().toCaseFolded();
        // The first name in code order wins: abc01 and ABC01 share the key abc01, so the second of
        // them is skipped.
        if (!names.contains(key))
            names.insert(key, NzTyped(suppliers.GetFields(f.SuppDesc()), u"STRING"_s).toString());
    }
    suppliers.CloseRS();
    bool any = false;
    const QString shortDate = regional().shortDateFormat;
    for (; !rs->eof(); rs->moveNext()) {
        AddResultColumns();
        any = true;
        const QString supplier = NzTyped(rs->field(1).value(), u"STRING"_s).toString();
        const auto name = names.constFind(supplier.toCaseFolded());
        // btnFindOnGrid_Click turns this text back into a number, so the first column must stay
        // the booking number.
        ListItem* row = lvResult->AddListItem(NzTyped(rs->field(0).value(), u"STRING"_s).toString());
        row->setSubItems(1, supplier);
        row->setSubItems(2, name == names.constEnd() ? m_supplier + u" Not Found"_s : *name);
        row->setSubItems(3, NzTyped(rs->field(2).value(), u"DATE"_s).toDate().date().toString(shortDate));
        row->setSubItems(4, NzTyped(rs->field(3).value(), u"DATE"_s).toDate().date().toString(shortDate));
    }
    rs->close();
    if (!any) {
        if (column == u"ReservationNum"_s)
            lvResult->AddColumnHeader(u"Search Results"_s, 6620);
        lvResult->AddListItem(NoRecords);
    }
    unsetCursor();
    SetDialogHeight(3975);
}

void frmFind::lvResult_Click(int row)
{
    ListItem* item = lvResult->ListItems(row);
    if (!item || item->Text() == NoRecords)
        return;
    lvResult->setSelectedItem(item);
    const QRect at = lvResult->visualItemRect(item);
    // The row's rectangle is relative to the list's viewport, so the offsets of the list and of
    // the viewport are added to get dialog coordinates. With the list at 102, the viewport 24 down
    // and the row at 17, the button goes to 102 + 24 + 17 + 3 = 146.
    btnFindOnGrid->move(btnFindOnGrid->x(), lvResult->y() + lvResult->viewport()->y() + at.top() + 50 / 15);
    btnFindOnGrid->show();
    btnFindOnGrid->raise();
}

void frmFind::btnFindOnGrid_Click()
{
    const ListItem* item = lvResult->SelectedItem();
    if (!item)
        return;
    // The booking goes straight to the chart; m_searchForNumber is not touched. Without a callback
    // the window just closes.
    if (FindOnGrid)
        FindOnGrid(Variant(item->Text()).toInt32());
    finish();
}

void frmFind::btnBrowse_Click()
{
    // An empty answer clears the box and so disables Search. Without a customer browser the click
    // does nothing.
    if (const auto& browse = findDialogSeams().BrowseCustomers)
        txtSearchNumber->setText(browse().trimmed());
}

void frmFind::ShowSubhire(std::int32_t subhireNumber)
{
    if (subhireNumber != 0)
        OpenSubhireWindow(subhireNumber, this);
}

void frmFind::btnCancel_Click()
{
    // A number found earlier must not be taken for an answer after Cancel. Unlike finish(), this
    // path does not set m_hidden.
    m_searchForNumber.clear();
    reject();
}

} // namespace qb
