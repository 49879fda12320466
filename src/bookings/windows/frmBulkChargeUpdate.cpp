/*
 * Runs a two-step dialog that puts one charge on many bookings: a criteria panel first, then a
 * result grid. Apply turns the criteria into a clsBulkChargeUpdate, which the dialog owns in
 * m_update, and swaps the panels. Edits in the grid go straight into the charge lines of that
 * object, so Update only has to save it, and Report reads the same object once it has been saved.
 * The radio buttons set m_filter, which decides both the pick list for the range and the builder
 * that Apply calls. No handler leads back from the results to the criteria, so another range needs
 * a new window.
 */
#include "bookings/windows/frmBulkChargeUpdate.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsBulkChargeUpdate.h"
#include "bookings/clsReportBulkUpdate.h"
#include "bookings/clsReservation.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
// Indexed by m_filter, so the order must match the radio buttons and the switch in btnApply_Click:
// 0 customer category, 1 item category, 2 item area, 3 item code.
const char16_t* const kPickKinds[] = {u"CustomerCategories", u"Category", u"Areas", u"Item"};

// Takes a pointer to a caption getter so that the null check on Captions() sits in one place.
// Without captions the word is empty and a label such as the rate code one reads just " Code".
QString word(const QString& (clsCaptions::*caption)() const)
{
    return Captions() ? ((*Captions()).*caption)() : QString();
}

// The routine name leads the message, so a failed Apply can be told from a failed Update.
void showError(const QString& routine, const Error& e)
{
    ui::prompts().msgBox(routine + u": Error "_s + QString::number(e.number()) + u" - "_s + e.description(),
                         ui::vbExclamation, Title);
}

} // namespace

// The order matters towards the end: radFilter_Click(0) rearranges m_optionsLayout and the range
// panel, so both must exist before it runs, and the text signals are connected by then so that the
// Apply state follows the boxes.
frmBulkChargeUpdate::frmBulkChargeUpdate(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmBulkChargeUpdate"_s);
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Bulk Charge Update"_s);
    auto box = [](QWidget* owner, const char* name, bool enabled) {
        auto* b = new TextBox(owner);
        b->setObjectName(QString::fromLatin1(name));
        b->setEnabled(enabled);
        return b;
    };
    auto button = [](QWidget* owner, const char* name, const QString& text) {
        auto* b = new QPushButton(text, owner);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto label = [](QWidget* owner, const char* name, const QString& text) {
        auto* l = new QLabel(text, owner);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const QString rateWord = word(&clsCaptions::RateCaption);
    const QString itemWord = word(&clsCaptions::ItemCaption);
    const QString customerWord = word(&clsCaptions::CustomerCaption);
    const QString categoryWord = word(&clsCaptions::CategoryCaption);

    picCriteria = new QWidget(this);
    picCriteria->setObjectName(u"picCriteria"_s);
    // Boxes created disabled cannot be typed in; the pickers fill them, so a code and its
    // description change together. The amount is the one box the user types into.
    txtRateCode = box(picCriteria, "txtRateCode", false);
    txtRateDescription = box(picCriteria, "txtRateDescription", false);
    btnSelectRate = button(picCriteria, "btnSelectRate", QString());
    txtRateAmount = box(picCriteria, "txtRateAmount", true);
    txtRateAmount->setText(u"0.00"_s);
    cboMonth = new QComboBox(picCriteria);
    cboMonth->setObjectName(u"cboMonth"_s);
    cboYear = new QComboBox(picCriteria);
    cboYear->setObjectName(u"cboYear"_s);
    const QString optionTexts[] = {customerWord + u" "_s + categoryWord, itemWord + u" "_s + categoryWord,
                                   itemWord + u" "_s + u" Area "_s + u" "_s + categoryWord, itemWord + u" Code"_s};
    // The index i is the filter kind itself: it is captured by the click connection below and ends
    // up in m_filter.
    for (int i = 0; i < 4; ++i) {
        radFilter[static_cast<std::size_t>(i)] = new QRadioButton(optionTexts[i], picCriteria);
        radFilter[static_cast<std::size_t>(i)]->setObjectName(u"radFilter"_s + QString::number(i));
    }
    // This panel gets no fixed cell in the criteria grid; radFilter_Click places it under the
    // chosen option.
    picFromToCriteria = new QWidget(picCriteria);
    picFromToCriteria->setObjectName(u"picFromToCriteria"_s);
    txtFromCode = box(picFromToCriteria, "txtFromCode", false);
    txtFromDescription = box(picFromToCriteria, "txtFromDescription", false);
    btnSelectFrom = button(picFromToCriteria, "btnSelectFrom", QString());
    txtToCode = box(picFromToCriteria, "txtToCode", false);
    txtToDescription = box(picFromToCriteria, "txtToDescription", false);
    btnSelectTo = button(picFromToCriteria, "btnSelectTo", QString());
    auto* range = new QGridLayout(picFromToCriteria);
    range->addWidget(label(picFromToCriteria, "lblFromCode", u"From Code"_s), 0, 0);
    range->addWidget(txtFromCode, 0, 1);
    range->addWidget(btnSelectFrom, 0, 2);
    range->addWidget(label(picFromToCriteria, "lblFromDescription", u"From Description"_s), 1, 0);
    range->addWidget(txtFromDescription, 1, 1);
    range->addWidget(label(picFromToCriteria, "lblToCode", u"To Code"_s), 2, 0);
    range->addWidget(txtToCode, 2, 1);
    range->addWidget(btnSelectTo, 2, 2);
    range->addWidget(label(picFromToCriteria, "lblToDescription", u"To Description"_s), 3, 0);
    range->addWidget(txtToDescription, 3, 1);
    btnApply = button(picCriteria, "btnApply", u"Apply"_s);
    // Apply starts disabled because the rate, From and To codes are all empty; updateApplyEnabled
    // turns it on.
    btnApply->setEnabled(false);

    auto* criteria = new QGridLayout(picCriteria);
    criteria->addWidget(label(picCriteria, "lblRateCode", rateWord + u" Code"_s), 0, 0);
    criteria->addWidget(txtRateCode, 0, 1);
    criteria->addWidget(btnSelectRate, 0, 2);
    criteria->addWidget(label(picCriteria, "lblRateDescription", rateWord + u" Description"_s), 1, 0);
    criteria->addWidget(txtRateDescription, 1, 1, 1, 2);
    criteria->addWidget(label(picCriteria, "lblRateAmount", u"Amount"_s), 2, 0);
    criteria->addWidget(txtRateAmount, 2, 1);
    criteria->addWidget(label(picCriteria, "lblSelectPeriod", u"Select Period"_s), 3, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(cboMonth);
    period->addWidget(cboYear);
    criteria->addLayout(period, 3, 1, 1, 2);
    // Left empty here and filled by radFilter_Click, which needs a layout of its own that it can
    // empty and rebuild without disturbing the other criteria rows.
    m_optionsLayout = new QVBoxLayout;
    criteria->addLayout(m_optionsLayout, 4, 0, 1, 3);
    auto* criteriaButtons = new QHBoxLayout;
    criteriaButtons->addStretch();
    criteriaButtons->addWidget(btnApply);
    criteria->addLayout(criteriaButtons, 5, 0, 1, 3);

    picResult = new QWidget(this);
    picResult->setObjectName(u"picResult"_s);
    lblRate = label(picResult, "lblRate", QString());
    lblPeriod = label(picResult, "lblPeriod", QString());
    cfgReservations = new ctlFlexGrid(picResult);
    cfgReservations->setObjectName(u"cfgReservations"_s);
    btnUpdate = button(picResult, "btnUpdate", u"Update"_s);
    btnReport = button(picResult, "btnReport", u"Report"_s);
    btnReport->setEnabled(false);
    auto* result = new QGridLayout(picResult);
    result->addWidget(label(picResult, "lblRateH", u"Rate"_s), 0, 0);
    result->addWidget(lblRate, 0, 1);
    result->addWidget(label(picResult, "lblPeriodH", u"Period"_s), 1, 0);
    result->addWidget(lblPeriod, 1, 1);
    result->addWidget(cfgReservations, 2, 0, 1, 2);
    // An empty slot at the end of the result buttons, where btnApply_Click puts the Close button.
    m_resultButtons = new QVBoxLayout;
    auto* resultButtons = new QHBoxLayout;
    resultButtons->addStretch();
    resultButtons->addWidget(btnUpdate);
    resultButtons->addWidget(btnReport);
    resultButtons->addLayout(m_resultButtons);
    result->addLayout(resultButtons, 3, 0, 1, 2);
    picResult->hide();

    // One Close button serves both panels. It starts beside Apply and moves to the result panel
    // later, as a child of a hidden panel cannot be seen.
    btnClose = button(picCriteria, "btnClose", u"Close"_s);
    criteriaButtons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picCriteria);
    layout->addWidget(picResult);

    for (QPushButton* b : {btnSelectRate, btnSelectFrom, btnSelectTo})
        b->setIcon(Picture(u"Search"_s));
    for (QWidget* panel : {picCriteria, picResult}) {
        panel->setAutoFillBackground(true);
        panel->setBackgroundRole(QPalette::Button);
    }
    for (int m = 1; m <= 12; ++m)
        cboMonth->addItem(regional().locale.monthName(m, QLocale::LongFormat));
    const QDate today = clock::today();
    // Offers last year, this year and next year, so index 1 is always the current one: in 2024 the
    // list is 2023, 2024, 2025. Month indexes start at 0, hence the minus one below.
    for (int y = today.year() - 1; y <= today.year() + 1; ++y)
        cboYear->addItem(QString::number(y));
    cboMonth->setCurrentIndex(today.month() - 1);
    cboYear->setCurrentIndex(1);

    connect(btnSelectRate, &QPushButton::clicked, this, [this] { btnSelectRate_Click(); });
    connect(btnSelectFrom, &QPushButton::clicked, this, [this] { btnSelectFrom_Click(); });
    connect(btnSelectTo, &QPushButton::clicked, this, [this] { btnSelectTo_Click(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApply_Click(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdate_Click(); });
    connect(btnReport, &QPushButton::clicked, this, [this] { btnReport_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    // textChanged also fires when code sets the text, which is needed here because these boxes are
    // disabled and change only through setText and clear.
    for (TextBox* b : {txtRateCode, txtFromCode, txtToCode})
        connect(b, &QLineEdit::textChanged, this, [this] { updateApplyEnabled(); });
    // The validator returns true for an acceptable amount while the box expects a cancel flag, so
    // the result is inverted.
    txtRateAmount->onValidate = [this](bool& cancel) { cancel = !txtRateAmount_Validate(); };
    // clicked fires for the user's clicks but not for setChecked, so radFilter_Click can check its
    // own button without calling itself again.
    for (int i = 0; i < 4; ++i)
        connect(radFilter[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { radFilter_Click(i); });
    connect(cfgReservations, &ctlFlexGrid::CellChange, this, [this] { cfgReservations_CellChange(); });

    SetFirstSize(*this);
    // The grid: one heading row, five columns sized as shares of its width.
    cfgReservations->setRowHeightMin(285);
    cfgReservations->setAppearance(0);
    cfgReservations->setBorderStyle(0);
    cfgReservations->setRows(1);
    cfgReservations->setFixedRows(1);
    cfgReservations->setFixedCols(0);
    cfgReservations->setCols(5);
    const std::pair<QString, int> columns[] = {{itemWord, 30},
                                               {customerWord, 30},
                                               {word(&clsCaptions::ReservationCaption) + u" Number"_s, 10},
                                               {u"Qty"_s, 5},
                                               {u"Amount"_s, 18}};
    const std::int16_t alignments[] = {1, 1, 1, 4, 7};
    // The shares add up to 93, not 100, which leaves part of the width free. At the minimum of
    // 9000 the columns get 2700, 2700, 900, 450 and 1620, together 8370.
    const std::int32_t width = std::max(cfgReservations->Width(), 9000);
    for (int c = 0; c < 5; ++c) {
        cfgReservations->setColWidth(c, static_cast<std::int32_t>(std::lround(width / 100.0 * columns[c].second)));
        cfgReservations->setColAlignment(c, alignments[c]);
        cfgReservations->setTextMatrix(0, c, columns[c].first);
        // Only quantity and amount can be edited, the same two columns that
        // cfgReservations_CellChange writes back.
        cfgReservations->setColEdit(c, c >= 3);
    }
    // setChecked does not raise clicked, so the handler is called directly to set the filter and
    // lay out the options.
    radFilter[0]->setChecked(true);
    radFilter_Click(0);
}

// Defined here and not in the header because unique_ptr needs the complete clsBulkChargeUpdate to
// delete it, and the header only declares that class.
frmBulkChargeUpdate::~frmBulkChargeUpdate() = default;

// Switches the filter kind. The old range is cleared first because its codes belong to another
// pick list; that also disables Apply until a new range is picked.
void frmBulkChargeUpdate::radFilter_Click(int index)
{
    m_filter = index;
    for (TextBox* b : {txtFromCode, txtFromDescription, txtToCode, txtToDescription})
        b->clear();
    // The options one below the other, the range panel directly below the chosen one.
    while (m_optionsLayout->count() > 0)
        m_optionsLayout->takeAt(0);
    for (int i = 0; i < 4; ++i) {
        m_optionsLayout->addWidget(radFilter[static_cast<std::size_t>(i)]);
        if (i == index)
            m_optionsLayout->addWidget(picFromToCriteria);
    }
    radFilter[static_cast<std::size_t>(index)]->setChecked(true);
}

// Only the three codes count. Descriptions may be empty, and the amount has a check of its own.
void frmBulkChargeUpdate::updateApplyEnabled()
{
    btnApply->setEnabled(!txtRateCode->text().isEmpty() && !txtFromCode->text().isEmpty() &&
                         !txtToCode->text().isEmpty());
}

// An empty code means nothing was chosen, and the previous rate and amount stay as they were.
void frmBulkChargeUpdate::btnSelectRate_Click()
{
    frmSelectAgent picker(this);
    picker.ItemType = u"Rate"_s;
    showModal(picker);
    if (picker.Code.isEmpty())
        return;
    txtRateCode->setText(picker.Code);
    txtRateDescription->setText(picker.Description);
    // The price of the charge is only a proposal that the user can overwrite. A numeric price is
    // shown with two decimals, 12.5 as 12.50, and anything else becomes 0.00.
    txtRateAmount->setText(Variant(picker.PriceItem).isNumeric() ? Variant(picker.PriceItem).toCurrency().toFixed(2)
                                                                 : u"0.00"_s);
}

// Shared by both range buttons, so From and To always come from the list of the current filter
// kind.
std::pair<QString, QString> frmBulkChargeUpdate::pickRange()
{
    frmSelectAgent picker(this);
    picker.ItemType = QString::fromUtf16(kPickKinds[m_filter]);
    showModal(picker);
    return {picker.Code, picker.Description};
}

void frmBulkChargeUpdate::btnSelectFrom_Click()
{
    const auto [code, description] = pickRange();
    if (code.isEmpty())
        return;
    // Keeps From from passing To, comparing the codes as text. With To at "M", picking "T" does
    // not swap the ends: From becomes "M" as well, and the range shrinks to one code.
    if (!txtToCode->text().isEmpty() && code > txtToCode->text().trimmed()) {
        txtFromCode->setText(txtToCode->text());
        txtFromDescription->setText(txtToDescription->text());
    } else {
        txtFromCode->setText(code);
        txtFromDescription->setText(description);
    }
}

void frmBulkChargeUpdate::btnSelectTo_Click()
{
    const auto [code, description] = pickRange();
    if (code.isEmpty())
        return;
    // The mirror case: a To code before From is replaced by From. With From at "F", picking "B"
    // gives the range "F" to "F".
    if (!txtFromCode->text().isEmpty() && code < txtFromCode->text()) {
        txtToCode->setText(txtFromCode->text());
        txtToDescription->setText(txtFromDescription->text());
    } else {
        txtToCode->setText(code);
        txtToDescription->setText(description);
    }
}

bool frmBulkChargeUpdate::txtRateAmount_Validate() { return ValidateAmountBox(*txtRateAmount); }

// Builds the bookings into a local object and hands it to m_update only on success, so after an
// error the criteria panel stays open with its input and no half-built update is kept.
void frmBulkChargeUpdate::btnApply_Click()
{
    setCursor(Qt::WaitCursor);
    auto update = std::make_unique<clsBulkChargeUpdate>();
    const auto month = static_cast<std::int16_t>(cboMonth->currentIndex() + 1);
    const auto year = static_cast<std::int16_t>(cboYear->currentText().toInt());
    const Variant amountText(txtRateAmount->text());
    // Text that is not numeric counts as a zero amount here instead of stopping the build.
    const Currency amount = amountText.isNumeric() ? amountText.toCurrency() : Currency();
    const QString from = txtFromCode->text();
    const QString to = txtToCode->text();
    const QString rate = txtRateCode->text();
    try {
        switch (m_filter) {
        case 0:
            // Customer categories are passed as numbers, so the codes are converted; the other
            // three kinds pass them as text.
            update->CreateBulkChargeReservationsBtwnCustomerCategories(Variant(from).toInt16(), Variant(to).toInt16(),
                                                                       month, year, rate, amount);
            break;
        case 1:
            update->CreateBulkChargeReservationsBtwnItemCategories(from, to, month, year, rate, amount);
            break;
        case 2:
            update->CreateBulkChargeReservationsBtwnItemAreas(from, to, month, year, rate, amount);
            break;
        default:
            update->CreateBulkChargeReservationsBtwnItemCode(from, to, month, year, rate, amount);
            break;
        }
    } catch (const Error& e) {
        // This path returns early, so the wait cursor has to be reset here, before the message
        // appears.
        unsetCursor();
        showError(u"btnApply_Click"_s, e);
        return;
    }
    m_update = std::move(update);
    FillGrid();
    lblRate->setText(txtRateCode->text() + u" - "_s + txtRateDescription->text());
    lblPeriod->setText(cboMonth->currentText() + u" "_s + cboYear->currentText());
    // setParent hides a widget, so the explicit show is needed. The move must also come with the
    // hiding of picCriteria, or the results would have no Close button.
    btnClose->setParent(picResult);
    m_resultButtons->addWidget(btnClose);
    btnClose->show();
    picCriteria->hide();
    picResult->show();
    unsetCursor();
}

// Adds one row per entry in the order of the collection. CellChange depends on this: grid row 1 is
// entry 1, with the heading in row 0. The booking and the charge line of an entry must exist; the
// item may be missing and then leaves its cell empty.
void frmBulkChargeUpdate::FillGrid()
{
    for (const auto& entry : *m_update) {
        cfgReservations->AddItem(QString());
        const std::int32_t row = cfgReservations->Rows() - 1;
        clsReservation& booking = *entry->Reservation();
        const auto& item = booking.Item();
        cfgReservations->setTextMatrix(row, 0, item ? item->Description() : QString());
        // The report names a booking without a customer the same way.
        cfgReservations->setTextMatrix(row, 1,
                                       entry->Customer() ? entry->Customer()->Description() : u"Customer not found."_s);
        cfgReservations->setTextMatrix(row, 2, QString::number(booking.BookingNumber()));
        cfgReservations->setTextMatrix(row, 3, entry->AddCost()->Qty().toString());
        cfgReservations->setTextMatrix(row, 4, entry->AddCost()->Amount().toFixed(2));
    }
}

// Writes an edited cell back into the charge line, so that Save sees it. Before Apply has
// succeeded there is no update and the event is ignored.
void frmBulkChargeUpdate::cfgReservations_CellChange()
{
    if (!m_update)
        return;
    const std::int32_t row = cfgReservations->SelectedRow();
    const std::int32_t col = cfgReservations->SelectedCol();
    // Rejects the heading row and any row without an entry, as the row number is used directly as
    // the position in the collection.
    if (row < 1 || row > m_update->Count())
        return;
    const Variant text(cfgReservations->TextMatrix(row, col));
    // Text that is not a number leaves the charge line unchanged.
    if (!text.isNumeric())
        return;
    clsAddCost& line = *m_update->Item(static_cast<std::int16_t>(row))->AddCost();
    if (col == 3) {
        // Quantities are whole numbers. nearbyint rounds halves to the even neighbour in the
        // default rounding mode, so 2.5 gives 2 and 3.5 gives 4. The amount cell is then rewritten
        // from the line, so it shows what the line holds after the change.
        line.setQty(Currency::fromInt(static_cast<std::int64_t>(std::nearbyint(text.toDouble()))));
        cfgReservations->setTextMatrix(row, 4, line.Amount().toFixed(2));
    } else if (col == 4) {
        line.setAmount(text.toCurrency());
    }
}

// Saves the lines with the edits made in the grid. If Save throws, the error is shown and the
// report button is not enabled; m_update stays, so the user can try again.
void frmBulkChargeUpdate::btnUpdate_Click()
{
    if (!m_update)
        return;
    setCursor(Qt::WaitCursor);
    try {
        m_update->Save();
    } catch (const Error& e) {
        unsetCursor();
        showError(u"btnUpdate_Click"_s, e);
        return;
    }
    unsetCursor();
    ui::prompts().msgBox(u"Update successful."_s, ui::vbInformation, Title);
    btnReport->setEnabled(true);
}

void frmBulkChargeUpdate::btnReport_Click()
{
    if (!m_update)
        return;
    clsReportBulkUpdate().GenerateReport(*m_update);
    // Allows one report per save: the button stays off until Update succeeds again.
    btnReport->setEnabled(false);
}

void frmBulkChargeUpdate::btnClose_Click() { accept(); }

// The window lives on the stack for as long as the modal call runs, so an update that was not
// saved is dropped with it on return.
void OpenBulkChargeUpdate(QWidget* parent)
{
    frmBulkChargeUpdate window(parent);
    showModal(window);
}

} // namespace qb
