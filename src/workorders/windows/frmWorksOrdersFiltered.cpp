/*
 * Collects the filter for a work-order report, checks it and has WorksOrdersFilteredPage write a
 * page that is then opened. Each apply box enables its own group of controls, and Filter copies
 * the controls into one plain structure, which btnAccept_Click tests before anything is written.
 * The technician is held twice, as text in the box and as m_techCode; only the picker sets the
 * code, and typing clears it. Form_Load has to run after construction, because it sets the dates
 * and brings the groups in line with their apply boxes.
 */
#include "workorders/windows/frmWorksOrdersFiltered.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/Twips.h"
#include "controls/frmSelectAgent.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Registers a function that sets this window's modal hook back to null, so a hook installed for
// one run does not outlast a reset.
const globals::ResetRegistrar reset([] { modalHook<frmWorksOrdersFiltered>() = nullptr; });

// The window uses fixed positions instead of layouts. Coordinates are in twips, 1440 to the inch,
// and go through px(); at 96 dots per inch 120 twips are 8 pixels.
template <class W> W* place(W* widget, const QString& name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// Captions, object names, chkStatus and the filter's statuses share one order by index. A status
// added or moved in one has to change in the others, or a tick would filter by a different status.
constexpr const char* kStatusCaptions[] = {"New",       "Quotation", "Quotation Accepted", "Workshop",
                                           "Completed", "Invoiced",  "Cancelled",          "Cash Outstanding"};
constexpr const char* kStatusNames[] = {"chkWONew",       "chkWOQuote",    "chkWOQuoteAccept", "chkWOWorkshop",
                                        "chkWOCompleted", "chkWOInvoiced", "chkWOCancelled",   "chkWOOutstanding"};

void warn(const QString& message) { ui::prompts().msgBox(message, ui::vbExclamation | ui::vbOKOnly, ui::applicationTitle()); }

} // namespace

frmWorksOrdersFiltered::frmWorksOrdersFiltered(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmWorksOrdersFiltered"_s);
    setModal(true);
    setWindowTitle(u"Workorder Report Filtered"_s);

    chkApplyDate = place(new QCheckBox(u"Apply Date Filter"_s, this), u"chkApplyDate"_s, 120, 120, 3000, 285);
    lblDateStart = place(new QLabel(u"Start Date"_s, this), u"lblDateStart"_s, 360, 525, 1100, 285);
    dtStart = place(new QDateTimeEdit(this), u"dtStart"_s, 1500, 480, 2600, 345);
    lblDateEnd = place(new QLabel(u"End Date"_s, this), u"lblDateEnd"_s, 360, 945, 1100, 285);
    dtEnd = place(new QDateTimeEdit(this), u"dtEnd"_s, 1500, 900, 2600, 345);
    // Both pickers show the date without a time, but their values still carry one; btnAccept_Click
    // allows for that.
    for (QDateTimeEdit* d : {dtStart, dtEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }

    chkApplyTech = place(new QCheckBox(u"Apply Technician Filter"_s, this), u"chkApplyTech"_s, 120, 1440, 3000, 285);
    lblTech = place(new QLabel(u"Technician"_s, this), u"lblTech"_s, 360, 1845, 1100, 285);
    txtTech = place(new QLineEdit(this), u"txtTech"_s, 1500, 1800, 2600, 345);
    btnBrowse = place(new QPushButton(this), u"btnBrowse"_s, 4160, 1785, 420, 375);

    chkApplyType = place(new QCheckBox(u"Apply Type Filter"_s, this), u"chkApplyType"_s, 120, 2340, 3000, 285);
    chkInternal = place(new QCheckBox(u"Internal"_s, this), u"chkInternal"_s, 360, 2700, 1300, 285);
    chkExternal = place(new QCheckBox(u"External"_s, this), u"chkExternal"_s, 1800, 2700, 1300, 285);
    chkSupplier = place(new QCheckBox(u"Supplier"_s, this), u"chkSupplier"_s, 3240, 2700, 1300, 285);

    chkApplyStatus = place(new QCheckBox(u"Apply Status Filter"_s, this), u"chkApplyStatus"_s, 120, 3180, 3000, 285);
    // Fills two columns row by row: the remainder of i by 2 gives the column, the quotient the
    // row. For i = 5 that is left 360 + 2200 = 2560 and top 3540 + 2 * 360 = 4260.
    for (std::size_t i = 0; i < chkStatus.size(); ++i)
        chkStatus[i] = place(new QCheckBox(QString::fromLatin1(kStatusCaptions[i]), this), QString::fromLatin1(kStatusNames[i]),
                             360 + static_cast<int>(i % 2) * 2200, 3540 + static_cast<int>(i / 2) * 360, 2100, 285);

    lblOrderBy = place(new QLabel(u"Order By"_s, this), u"lblOrderBy"_s, 120, 5085, 1100, 285);
    cboOrderBy = place(new QComboBox(this), u"cboOrderBy"_s, 1500, 5040, 2600, 345);
    // The position in this list is what the filter carries as orderBy, 0 for the number up to 4
    // for the status, so reordering the texts changes the meaning of the index.
    cboOrderBy->addItems({u"WO #"_s, u"Date"_s, u"Technician"_s, u"Type"_s, u"Status"_s});
    btnAccept = place(new QPushButton(u"Accept"_s, this), u"btnAccept"_s, 3360, 5580, 1215, 420);

    connect(chkApplyDate, &QCheckBox::clicked, this, [this] { chkApplyDate_Click(); });
    connect(chkApplyTech, &QCheckBox::clicked, this, [this] { chkApplyTech_Click(); });
    connect(chkApplyType, &QCheckBox::clicked, this, [this] { chkApplyType_Click(); });
    connect(chkApplyStatus, &QCheckBox::clicked, this, [this] { chkApplyStatus_Click(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowse_Click(); });
    // textChanged also fires when code sets the text, unlike textEdited. btnBrowse_Click therefore
    // raises m_choosing around its own setText.
    connect(txtTech, &QLineEdit::textChanged, this, [this] { txtTech_Change(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    setFixedSize(px(4720), px(6180));
}

// Start and end get the same moment, a range of one day that passes the check in btnAccept_Click.
// The four click handlers are called directly, since no click has happened yet to set the enabled
// state.
void frmWorksOrdersFiltered::Form_Load()
{
    btnBrowse->setIcon(Picture(u"Search"_s));
    setWindowIcon(MainWindowIcon());
    const QDateTime now = clock::now().toQDateTime();
    dtStart->setDateTime(now);
    dtEnd->setDateTime(now);
    cboOrderBy->setCurrentIndex(0);
    chkApplyDate_Click();
    chkApplyTech_Click();
    chkApplyType_Click();
    chkApplyStatus_Click();
}

// Switching a filter off disables its controls but keeps their values, so switching it on again
// brings back the earlier choice. The other three apply handlers work the same way.
void frmWorksOrdersFiltered::chkApplyDate_Click()
{
    dtStart->setEnabled(chkApplyDate->isChecked());
    dtEnd->setEnabled(chkApplyDate->isChecked());
}

void frmWorksOrdersFiltered::chkApplyTech_Click()
{
    txtTech->setEnabled(chkApplyTech->isChecked());
    btnBrowse->setEnabled(chkApplyTech->isChecked());
}

void frmWorksOrdersFiltered::chkApplyType_Click()
{
    for (QCheckBox* c : {chkInternal, chkExternal, chkSupplier})
        c->setEnabled(chkApplyType->isChecked());
}

void frmWorksOrdersFiltered::chkApplyStatus_Click()
{
    for (QCheckBox* c : chkStatus)
        c->setEnabled(chkApplyStatus->isChecked());
}

void frmWorksOrdersFiltered::btnBrowse_Click()
{
    frmSelectAgent picker(this);
    picker.ItemType = u"ServiceAgent"_s;
    showModal(picker);
    // An empty code means nothing was picked, and the earlier technician stays.
    if (picker.Code.isEmpty())
        return;
    // setText calls txtTech_Change before it returns. The flag keeps that call from treating the
    // picked name as typed, and the code is stored once the text is in place.
    m_choosing = true;
    txtTech->setText(picker.Description);
    m_choosing = false;
    m_techCode = picker.Code;
}

void frmWorksOrdersFiltered::txtTech_Change()
{
    // A typed name is no choice: the technician chosen earlier no longer stands.
    if (!m_choosing)
        m_techCode.clear();
}

// Copies values of switched-off groups too, so a reader has to look at the apply flag before using
// the values beside it.
WorksOrdersFilter frmWorksOrdersFiltered::Filter() const
{
    WorksOrdersFilter f;
    f.applyDate = chkApplyDate->isChecked();
    f.dateStart = DateTime::fromQDateTime(dtStart->dateTime());
    f.dateEnd = DateTime::fromQDateTime(dtEnd->dateTime());
    f.applyTech = chkApplyTech->isChecked();
    f.techCode = m_techCode;
    f.applyType = chkApplyType->isChecked();
    f.types = {chkInternal->isChecked(), chkExternal->isChecked(), chkSupplier->isChecked()};
    f.applyStatus = chkApplyStatus->isChecked();
    for (std::size_t i = 0; i < chkStatus.size(); ++i)
        f.statuses[i] = chkStatus[i]->isChecked();
    f.orderBy = cboOrderBy->currentIndex();
    return f;
}

// Stops at the first failed check with one message and leaves the window open for correction. The
// checks look only at groups that are switched on.
void frmWorksOrdersFiltered::btnAccept_Click()
{
    const WorksOrdersFilter f = Filter();
    // Compares days without times. A start at 15:00 and an end at 09:00 on the same day is
    // accepted.
    if (f.applyDate && f.dateEnd.date() < f.dateStart.date()) {
        warn(u"Please Select a Valid Date or turn the Date Filter Off!"_s);
        return;
    }
    // A name that was typed and not picked leaves text in the box but no code, and is refused
    // here.
    if (f.applyTech && (txtTech->text().isEmpty() || m_techCode.isEmpty())) {
        warn(u"Please Select a Technician or turn the Technician Filter Off!"_s);
        return;
    }
    if (f.applyType && !(f.types[0] || f.types[1] || f.types[2])) {
        warn(u"Please Select a Type or turn the Type Filter Off!"_s);
        return;
    }
    if (f.applyStatus && std::none_of(f.statuses.begin(), f.statuses.end(), [](bool b) { return b; })) {
        warn(u"Please Select a Status or turn the Status Filter Off!"_s);
        return;
    }
    if (!f.applyDate && !f.applyTech && !f.applyType && !f.applyStatus &&
        ui::prompts().msgBox(u"No Filters Applied, are you sure you wish to continue?\nPlease note that this may take a "
                             u"while on larger Datasets."_s,
                             ui::vbExclamation | ui::vbYesNo, ui::applicationTitle()) == ui::vbNo)
        return;
    try {
        // WritePage sets the row count through this reference. With 0 rows the message comes first
        // and the page is opened all the same.
        std::int32_t rows = 0;
        const QString path = WorksOrdersFilteredPage::WritePage(f, rows);
        if (rows == 0)
            ui::prompts().msgBox(u"No Records Found"_s, ui::vbInformation, ui::applicationTitle());
        OpenDocument(path);
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             ui::applicationTitle());
    }
}

// The window lives on the stack for this one call, so filters and the chosen technician start
// afresh the next time it is opened.
void OpenWorksOrdersFiltered(QWidget* parent)
{
    frmWorksOrdersFiltered window(parent);
    window.Form_Load();
    showModal(window);
}

} // namespace qb
