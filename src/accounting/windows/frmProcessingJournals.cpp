/*
 * Lays out a manual journal form by hand and carries its values to the rules that check and post
 * it. The two sides run in parallel through two-element arrays, where index 0 is the debit side
 * and 1 the credit side. Form_Load has to follow construction and the setting of
 * openReportHistory. Changing an account type clears that side's account, picking an account can
 * fill its item codes, and btnAccept_Click gathers everything through Entry(), checks it, posts it
 * and resets the form. Handlers for picking and posting run inside guarded(), which turns their
 * errors into a message box.
 */
#include "accounting/windows/frmProcessingJournals.h"

#include "controls/ControlHelpers.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int Margin = 12;
constexpr int LabelWidth = 170;
// Fields start after the margin, the label column and a gap of 6: 12 + 170 + 6 = 188.
constexpr int FieldX = Margin + LabelWidth + 6;
constexpr int RowHeight = 26;
constexpr int RowStep = 32;
constexpr int WideWidth = 380;
constexpr int ButtonWidth = 30;
constexpr std::int32_t PropertyManagement = 32;
constexpr std::int32_t SelfStorage = 4;
constexpr int RemarksLength = 255;

// Names one control of a pair by its side, so base txtAccount with index 1 gives txtAccount(1).
QString indexed(const char* base, int index)
{
    return QString::fromLatin1(base) + u'(' + QString::number(index) + u')';
}

QDate todayDate()
{
    return clock::now().date();
}

void critical(const QString& text, const QString& title)
{
    ui::prompts().msgBox(text, ui::vbCritical, title);
}

} // namespace

frmProcessingJournals::frmProcessingJournals(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmProcessingJournals"_s);
    setWindowTitle(u"Processing Journals"_s);
    const auto label = [this](QLabel*& member, const QString& name, const QString& text, int y, int x = Margin) {
        member = new QLabel(text, this);
        member->setObjectName(name);
        member->setGeometry(x, y + 3, LabelWidth - (x - Margin), RowHeight - 4);
    };
    const auto searchButton = [this](QPushButton*& member, const QString& name, int x, int y) {
        member = new QPushButton(this);
        member->setObjectName(name);
        member->setGeometry(x, y, ButtonWidth, RowHeight);
        member->setAutoDefault(false);
    };
    int y = Margin;
    label(lblDate, u"lblDate"_s, u"Date :"_s, y);
    dpJournalDate = new QDateEdit(this);
    dpJournalDate->setObjectName(u"dpJournalDate"_s);
    dpJournalDate->setCalendarPopup(true);
    dpJournalDate->setDisplayFormat(u"dd MMMM yyyy"_s);
    dpJournalDate->setGeometry(FieldX, y, 170, RowHeight);
    y += RowStep;
    label(lblEntryType, u"lblEntryType"_s, u"Entry Type For Journal :"_s, y);
    txtEntryType = new TextBox(this);
    txtEntryType->setObjectName(u"txtEntryType"_s);
    txtEntryType->setLocked(true);
    txtEntryType->setGeometry(FieldX, y, WideWidth - ButtonWidth - 4, RowHeight);
    searchButton(btnEntryType, u"btnEntryType"_s, FieldX + WideWidth - ButtonWidth, y);
    y += RowStep;
    label(lblDescription, u"lblDescription"_s, u"Description :"_s, y);
    txtDescription = new TextBox(this);
    txtDescription->setObjectName(u"txtDescription"_s);
    txtDescription->setMaxLength(36);
    txtDescription->setGeometry(FieldX, y, WideWidth, RowHeight);
    y += RowStep;
    label(lblAmount, u"lblAmount"_s, u"Amount :"_s, y);
    txtAmount = new TextBox(this);
    txtAmount->setObjectName(u"txtAmount"_s);
    txtAmount->setAlignment(Qt::AlignRight);
    txtAmount->setText(u"0.00"_s);
    txtAmount->setGeometry(FieldX, y, 130, RowHeight);
    lblInclusive = new QLabel(u"(Inclusive)"_s, this);
    lblInclusive->setObjectName(u"lblInclusive"_s);
    lblInclusive->setGeometry(FieldX + 138, y + 3, 100, RowHeight - 4);
    y += RowStep + 8;

    QFont heading = font();
    heading.setBold(true);
    // Both sides share one layout pass. Each takes 26 + 32 + 32 + 40 = 130 pixels, so the pair
    // moves y from 148 to 408.
    for (int i = 0; i < 2; ++i) {
        QLabel*& title = i == 0 ? lblDebitAccount : lblCreditAccount;
        title = new QLabel(i == 0 ? u"Debit Account :"_s : u"Credit Account :"_s, this);
        title->setObjectName(i == 0 ? u"lblDebitAccount"_s : u"lblCreditAccount"_s);
        title->setFont(heading);
        title->setGeometry(Margin, y, LabelWidth, RowHeight - 4);
        y += RowHeight;
        const std::size_t s = static_cast<std::size_t>(i);
        label(lblAccountType[s], indexed("lblAccountType", i), u"Account Type : "_s, y, Margin + 16);
        auto* types = new QComboBox(this);
        types->setObjectName(indexed("cboAccountType", i));
        types->addItems(JournalAccountTypeLetters());
        types->setGeometry(FieldX, y, 60, RowHeight);
        cboAccountType[s] = types;
        txtAccount[s] = new TextBox(this);
        txtAccount[s]->setObjectName(indexed("txtAccount", i));
        txtAccount[s]->setLocked(true);
        txtAccount[s]->setGeometry(FieldX + 66, y, WideWidth - 66 - ButtonWidth - 4, RowHeight);
        searchButton(btnAccount[s], indexed("btnAccount", i), FieldX + WideWidth - ButtonWidth, y);
        y += RowStep;
        label(lblTaxType[s], indexed("lblTaxType", i), u"Tax Type : "_s, y, Margin + 16);
        cboTaxType[s] = new QComboBox(this);
        cboTaxType[s]->setObjectName(indexed("cboTaxType", i));
        cboTaxType[s]->setGeometry(FieldX, y, WideWidth, RowHeight);
        y += RowStep;
        label(lblItemCode[s], indexed("lblItemCode", i), u"Item Code : "_s, y, Margin + 16);
        cboItemCode[s] = new QComboBox(this);
        cboItemCode[s]->setObjectName(indexed("cboItemCode", i));
        cboItemCode[s]->setGeometry(FieldX, y, 200, RowHeight);
        cboItemCode[s]->setEnabled(false);
        lblItemCode[s]->setEnabled(false);
        y += RowStep + 8;
    }
    label(lblRemarks, u"lblRemarks"_s, u"Remarks :"_s, y);
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(u"txtRemarks"_s);
    txtRemarks->setGeometry(FieldX, y, WideWidth, 70);
    y += 70 + 14;
    lblHistory = new QLabel(u"View History"_s, this);
    lblHistory->setObjectName(u"lblHistory"_s);
    lblHistory->setGeometry(Margin, y + 5, 90, RowHeight - 4);
    btnViewHistory = new QPushButton(u"View Journal History"_s, this);
    btnViewHistory->setObjectName(u"btnViewHistory"_s);
    btnViewHistory->setGeometry(Margin + 94, y, 190, 30);
    btnAccept = new QPushButton(u"Update"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setGeometry(FieldX + WideWidth - 90, y, 90, 30);
    btnAccept->setGeometry(FieldX + WideWidth - 186, y, 90, 30);
    for (QPushButton* b : {btnViewHistory, btnAccept, btnCancel})
        b->setAutoDefault(false);
    // Positions are absolute and nothing reflows, so the size is fixed: 188 + 380 + 12 = 580 wide
    // and 492 + 30 + 12 = 534 high.
    setFixedSize(FieldX + WideWidth + Margin, y + 30 + Margin);

    // activated comes from the user's pick alone, so code that sets an index must call
    // cboAccountType_Click itself. The lambdas capture i by value because the loop variable is
    // gone when the signal arrives.
    for (int i = 0; i < 2; ++i) {
        connect(cboAccountType[static_cast<std::size_t>(i)], &QComboBox::activated, this,
                [this, i] { guarded([&] { cboAccountType_Click(i); }); });
        connect(btnAccount[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { btnAccount_Click(i); }); });
    }
    connect(btnEntryType, &QPushButton::clicked, this, [this] { guarded([&] { btnEntryType_Click(); }); });
    connect(dpJournalDate, &QDateEdit::dateChanged, this, [this] { guarded([&] { dpJournalDate_Change(); }); });
    txtAmount->onGotFocus = [this] { SelectAllText(*txtAmount); };
    txtAmount->onValidate = [this](bool& cancel) { txtAmount_Validate(cancel); };
    connect(txtRemarks, &QPlainTextEdit::textChanged, this, [this] {
        // The remarks column holds 255 characters.
        const QString text = txtRemarks->toPlainText();
        // setPlainText emits textChanged again, but the second pass sees 255 characters and stops.
        // It also puts the cursor at the start, so it's moved to the end to let typing go on
        // there.
        if (text.size() > RemarksLength) {
            txtRemarks->setPlainText(text.left(RemarksLength));
            txtRemarks->moveCursor(QTextCursor::End);
        }
    });
    connect(btnAccept, &QPushButton::clicked, this, [this] { guarded([&] { btnAccept_Click(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnViewHistory, &QPushButton::clicked, this, [this] { guarded([&] { btnViewHistory_Click(); }); });
}

frmProcessingJournals::~frmProcessingJournals() = default;

// Error is caught first so its own description() is shown; other standard exceptions give what(),
// and anything else thrown passes through. The caller gets no sign that work failed, so steps that
// depend on its success must go inside the same call.
void frmProcessingJournals::guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Error& e) {
        critical(e.description(), u"Error Occured"_s);
    } catch (const std::exception& e) {
        critical(QString::fromUtf8(e.what()), u"Error Occured"_s);
    }
}

void frmProcessingJournals::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    for (QPushButton* b : {btnAccount[0], btnAccount[1], btnEntryType, btnViewHistory})
        b->setIcon(Picture(u"Search"_s));
    for (int i = 0; i < 2; ++i) {
        cboAccountType[static_cast<std::size_t>(i)]->setCurrentIndex(0);
        // Index changes from code don't emit activated, so each side is put through its handler to
        // clear the account and set the item list's state.
        cboAccountType_Click(i);
        lblItemCode[static_cast<std::size_t>(i)]->setText(CaptionWord(&clsCaptions::ItemCaption, u"Item"_s) + u" :"_s);
    }
    {
        // Blocked so that setting today's date doesn't run dpJournalDate_Change and fill the item
        // lists during loading.
        const QSignalBlocker quiet(dpJournalDate);
        dpJournalDate->setDate(todayDate());
    }
    // Decided once here, so openReportHistory must be set before Form_Load for the button to be
    // usable.
    btnViewHistory->setEnabled(static_cast<bool>(openReportHistory));
    // A tax table that cannot be read is shown and the lists keep the table as it stood.
    guarded([] { RebuildJournalTaxTable(); });
    fillTaxLists();
}

// The entries come from the tax table as it stands, so Form_Load rebuilds that first. With no
// entries the index is -1, and Entry() then reads an empty tax type.
void frmProcessingJournals::fillTaxLists()
{
    const QStringList entries = JournalTaxTypeEntries();
    for (QComboBox* list : cboTaxType) {
        list->clear();
        list->addItems(entries);
        list->setCurrentIndex(entries.isEmpty() ? -1 : 0);
    }
}

// An account belongs to its type, so changing the type drops it. The item list is only enabled or
// greyed here; its entries are left alone.
void frmProcessingJournals::cboAccountType_Click(int index)
{
    const std::size_t s = static_cast<std::size_t>(index);
    txtAccount[s]->clear();
    const bool items = JournalItemListEnabled(cboAccountType[s]->currentIndex(), BusinessType());
    lblItemCode[s]->setEnabled(items);
    cboItemCode[s]->setEnabled(items);
}

// Opens the picker that fits the side's type letter and writes the pick as code, dash and
// description. A picker that comes back with no code leaves the account as it was.
void frmProcessingJournals::btnAccount_Click(int index)
{
    const std::size_t s = static_cast<std::size_t>(index);
    const QString letter = cboAccountType[s]->currentText();
    if (letter == u"G"_s) {
        frmSelectAgent pick(this);
        pick.ItemType = u"Accounts"_s;
        pick.ShowModal();
        if (!pick.Code.isEmpty())
            txtAccount[s]->setText(pick.Code + u" - "_s + pick.Description);
    } else if (letter == u"C"_s) {
        if (!mainWindowTargets().showCustomerBrowser)
            return;
        frmCustomersKestra browser(this);
        browser.Search = true;
        browser.EnableIsInactive = BusinessType() == SelfStorage;
        mainWindowTargets().showCustomerBrowser(browser);
        if (!browser.Number.isEmpty()) {
            txtAccount[s]->setText(browser.Number + u" - "_s + browser.Description);
            // Must follow the setText above, since the items are looked up by the code in that
            // box.
            fillCustomerItems(index);
        }
    } else if (letter == u"S"_s) {
        frmSuppliersKestra& suppliers = GetSupplierForm();
        suppliers.Search = true;
        // The supplier form is held by reference and outlives this call, so an earlier Number must
        // be cleared or a cancelled pick would look like a new choice.
        suppliers.Number.clear();
        ShowSupplierList(suppliers);
        if (!suppliers.Number.isEmpty()) {
            txtAccount[s]->setText(suppliers.Number + u" - "_s + suppliers.Description);
            if (BusinessType() == PropertyManagement) {
                cboItemCode[s]->clear();
                cboItemCode[s]->addItems(SupplierItems(suppliers.Number));
                cboItemCode[s]->setCurrentIndex(0);
            }
        }
        suppliers.hide();
    }
}

// Refills one side's item codes, keeping the selected one where the new list still has it. A date
// change runs this for both sides, so other account types are handled too: they get a lone None
// entry with nothing selected, which Entry() reads as empty text.
void frmProcessingJournals::fillCustomerItems(int index)
{
    const std::size_t s = static_cast<std::size_t>(index);
    QComboBox* list = cboItemCode[s];
    const QString remembered = list->currentText();
    list->clear();
    if (cboAccountType[s]->currentIndex() != journal_account::Customer) {
        list->addItem(u"None"_s);
        list->setCurrentIndex(-1);
        return;
    }
    const QStringList items = CustomerItemsOnHire(TextBeforeBlank(txtAccount[s]->text()), dpJournalDate->date());
    list->addItems(items);
    // If the old item is third in the new list, kept is 2 and it stays selected; if it's gone,
    // indexOf gives -1 and the first entry is taken.
    const int kept = items.indexOf(remembered);
    list->setCurrentIndex(kept >= 0 ? kept : 0);
}

void frmProcessingJournals::btnEntryType_Click()
{
    frmSelectAgent pick(this);
    pick.ItemType = u"JournalEntryTypes"_s;
    pick.ShowModal();
    if (!pick.Code.isEmpty())
        txtEntryType->setText(pick.Code + u" - "_s + pick.Description);
}

void frmProcessingJournals::dpJournalDate_Change()
{
    fillCustomerItems(0);
    fillCustomerItems(1);
}

void frmProcessingJournals::txtAmount_Validate(bool& cancel)
{
    if (!ValidateAmountBox(*txtAmount))
        cancel = true;
}

// Copies both sides without judging them. The account type goes as its list index, the amount as
// text, and itemEnabled tells the rules whether the item code was open for choice.
ManualJournalEntry frmProcessingJournals::Entry() const
{
    ManualJournalEntry e;
    e.date = dpJournalDate->date();
    e.entryType = txtEntryType->text();
    e.description = txtDescription->text();
    e.amount = txtAmount->text();
    e.remarks = txtRemarks->toPlainText();
    for (std::size_t s = 0; s < 2; ++s) {
        e.accountType[s] = cboAccountType[s]->currentIndex();
        e.account[s] = txtAccount[s]->text();
        e.taxType[s] = cboTaxType[s]->currentText();
        e.itemCode[s] = cboItemCode[s]->currentText();
        e.itemEnabled[s] = cboItemCode[s]->isEnabled();
    }
    return e;
}

void frmProcessingJournals::btnAccept_Click()
{
    using Field = JournalEntryProblem::Field;
    const ManualJournalEntry entry = Entry();
    if (const std::optional<JournalEntryProblem> problem = CheckJournalEntry(entry)) {
        critical(problem->message, u"Required Field"_s);
        QWidget* focus = txtEntryType;
        // The problem names its field, so the focus goes to the control the user has to fill in.
        switch (problem->field) {
        case Field::EntryType: focus = txtEntryType; break;
        case Field::DebitAccount: focus = txtAccount[0]; break;
        case Field::CreditAccount: focus = txtAccount[1]; break;
        case Field::Description: focus = txtDescription; break;
        case Field::Amount: focus = txtAmount; break;
        }
        focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!ValidateAmountBox(*txtAmount)) {
        txtAmount->setFocus(Qt::OtherFocusReason);
        return;
    }
    ManualJournalOutcome outcome;
    try {
        // Entry() is read again, so the journal carries the amount box as it stands after
        // validation rather than the copy taken above.
        outcome = PostManualJournal(Entry());
    } catch (...) {
        // The rethrow lets guarded() show the error. The form is already reset by then, so the
        // entry has to be typed again.
        clearEntry();
        throw;
    }
    for (const QString& message : outcome.messages)
        critical(message, u"Error Occured"_s);
    clearEntry();
}

// Makes the form ready for a new journal. txtEntryType isn't touched, so the chosen entry type
// carries over to the next one.
void frmProcessingJournals::clearEntry()
{
    for (int i = 0; i < 2; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        cboAccountType[s]->setCurrentIndex(0);
        cboAccountType_Click(i);
        txtAccount[s]->clear();
        if (cboTaxType[s]->count() > 0)
            cboTaxType[s]->setCurrentIndex(0);
        cboItemCode[s]->clear();
    }
    {
        // A date change let through here would refill the item lists just cleared.
        const QSignalBlocker quiet(dpJournalDate);
        dpJournalDate->setDate(todayDate());
    }
    txtDescription->clear();
    txtAmount->setText(u"0.00"_s);
    txtRemarks->clear();
}

void frmProcessingJournals::btnCancel_Click()
{
    hide();
}

void frmProcessingJournals::btnViewHistory_Click()
{
    if (openReportHistory)
        openReportHistory(5);
}

} // namespace qb
