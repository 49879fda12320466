/*
 * Moves one supplier's bank details between a form and a clsBankExport object. LoadBankDetails
 * comes first: it fills the two lists, remembers the supplier and puts the stored values into the
 * boxes. Leaving a box pads and checks its text, and ValidateBankDetails checks again what a save
 * depends on. SaveBankDetails writes what the boxes hold without checking it, so
 * ValidateBankDetails has to pass before it. With chkElectronicPayment unticked nothing is
 * checked, and the save only clears the electronic payment.
 */
#include "statements/windows/SupplierBankDetails.h"

#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/clsBankExport.h"
#include "core/modGeneral/Validation.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int16_t SupplierParty = 0;
constexpr int TransactionCodeLength = 7;
constexpr int BranchDigits = 6;
constexpr int AccountDigits = 19;
const QString NoTransactionCode = QStringLiteral("0000000");

// "9" becomes "10": the digits as text, so that no length limits them.
QString incremented(QString digits)
{
    // Carries from the right: "199" turns both nines into 0 and then the 1 into 2, giving "200".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    // Reached when all digits were nines, as "99" has become "00" and gives "100", or when the
    // text was empty, so that ".7" rounds to "1".
    return u'1' + digits;
}

// A number shown with at least `width` digits, a fraction rounded away from zero. A plain
// decimal is worked on as text: through a double, a 19-digit account number would lose digits.
QString zeroFilled(const QString& text, int width)
{
    const RegionalSettings& r = regional();
    QString t = TrimBlanks(text);
    // Were both separators the same character, removing it would take the decimal point away too
    // and turn 12.5 into 125.
    if (r.thousandsSeparator != r.decimalSeparator)
        t.remove(r.thousandsSeparator);
    bool negative = false;
    qsizetype at = 0;
    if (at < t.size() && (t[at] == u'-' || t[at] == u'+'))
        negative = t[at++] == u'-';
    const qsizetype wholeStart = at;
    while (at < t.size() && t[at].isDigit())
        ++at;
    QString whole = t.mid(wholeStart, at - wholeStart);
    QString fraction;
    if (at < t.size() && t[at] == r.decimalSeparator) {
        const qsizetype fractionStart = ++at;
        while (at < t.size() && t[at].isDigit())
            ++at;
        fraction = t.mid(fractionStart, at - fractionStart);
    }
    // The whole text must have been read, with a digit on at least one side of the separator.
    // "12x" stops at the x and goes on to the Variant test below.
    if (at == t.size() && !(whole.isEmpty() && fraction.isEmpty())) {
        // The first decimal alone decides: with width 6, "-12.5" becomes "13" here and "-000013"
        // in the end, while "12.49" stays at 12.
        if (!fraction.isEmpty() && fraction[0] >= u'5')
            whole = incremented(whole);
        while (whole.size() > 1 && whole[0] == u'0')
            whole.remove(0, 1);
        // "-0.4" rounds to zero and must not come out with a minus sign. For ".4" the whole part
        // is still empty here, and the padding alone makes the zeros.
        if (whole.isEmpty() || whole == u"0"_s)
            negative = false;
        return (negative ? u"-"_s : QString()) + whole.rightJustified(width, u'0');
    }
    // Other forms that read as numbers (an exponent, hexadecimal) go through a double.
    const Variant v(t);
    if (!v.isNumeric())
        return text;
    const double rounded = std::round(v.toDouble());
    // 9e18 lies just below the largest qint64, about 9.22e18, so the cast below is defined. A
    // larger value is handed back as typed.
    if (!std::isfinite(rounded) || std::fabs(rounded) >= 9e18)
        return text;
    const auto n = static_cast<qint64>(rounded);
    return (n < 0 ? u"-"_s : QString()) + QString::number(n < 0 ? -n : n).rightJustified(width, u'0');
}

// Blank or unreadable text counts as 0, which ValidateBankDetails reports as not populated.
double numberIn(const QString& text)
{
    const Variant v(text);
    return !TrimBlanks(text).isEmpty() && v.isNumeric() ? v.toDouble() : 0.0;
}

// Clamped before the cast, because converting a double outside the 32-bit range is undefined:
// 3000000000 becomes 2147483647.
std::int32_t wholeNumberIn(const QString& text)
{
    const double n = std::round(numberIn(text));
    return static_cast<std::int32_t>(std::clamp(n, double{std::numeric_limits<std::int32_t>::min()},
                                                double{std::numeric_limits<std::int32_t>::max()}));
}

TextBox* box(QWidget* parent, const QString& name, int maxLength, int minWidth)
{
    auto* b = new TextBox(parent);
    b->setObjectName(name);
    b->setMaxLength(maxLength);
    b->setMinimumWidth(minWidth);
    return b;
}

QComboBox* list(QWidget* parent, const QString& name, int minWidth)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMinimumWidth(minWidth);
    return c;
}

// Never an index the list does not have: the save writes the position back.
void selectPosition(QComboBox& list, int position)
{
    list.setCurrentIndex(position >= 0 && position < list.count() ? position : 0);
}

} // namespace

// Builds the boxes and wires their events; the lists stay empty and no row is read until
// LoadBankDetails.
SupplierBankDetails::SupplierBankDetails(QWidget* parent) : QWidget(parent), m_bank(std::make_unique<clsBankExport>())
{
    setObjectName(u"SupplierBankDetails"_s);
    chkElectronicPayment = new QCheckBox(u"Use Electronic Payment / Save Bank Details"_s, this);
    chkElectronicPayment->setObjectName(u"chkElectronicPayment"_s);
    txtTransactionCode = box(this, u"txtTransactionCode"_s, TransactionCodeLength, 90);
    cboMethodOfPayment = list(this, u"cboMethodOfPayment"_s, 180);
    cboAccountType = list(this, u"cboAccountType"_s, 180);
    txtBranchNumber = box(this, u"txtBranchNumber"_s, BranchDigits, 90);
    txtAccountNumber = box(this, u"txtAccountNumber"_s, AccountDigits, 200);
    txtAccountName = box(this, u"txtAccountName"_s, 20, 200);
    txtUserReference = box(this, u"txtUserReference"_s, 0, 200);

    auto* grid = new QGridLayout(this);
    grid->addWidget(chkElectronicPayment, 0, 0, 1, 3);
    const std::pair<QString, QWidget*> rows[] = {
        {u"Transaction Code: *"_s, txtTransactionCode}, {u"Method of Payment:"_s, cboMethodOfPayment},
        {u"Account Type:"_s, cboAccountType},           {u"Branch Number: *"_s, txtBranchNumber},
        {u"Account Number: *"_s, txtAccountNumber},     {u"Account Name: *"_s, txtAccountName},
        {u"User Reference:"_s, txtUserReference},
    };
    // Row 0 holds the tick box. The seven fields take rows 1 to 7 and the note row 8; the stretch
    // falls on the empty row 9, which gathers the spare height at the bottom.
    int row = 1;
    for (const auto& [caption, field] : rows) {
        auto* l = new QLabel(caption, this);
        l->setBuddy(field);
        grid->addWidget(l, row, 0, Qt::AlignRight);
        grid->addWidget(field, row++, 1, Qt::AlignLeft);
    }
    grid->addWidget(new QLabel(u"Mandatory Fields *"_s, this), row++, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);

    for (TextBox* b : {txtTransactionCode, txtBranchNumber, txtAccountNumber, txtAccountName, txtUserReference})
        b->onGotFocus = [b] { SelectAllText(*b); };
    for (TextBox* b : {txtTransactionCode, txtAccountName, txtUserReference})
        connect(b, &QLineEdit::textChanged, this, [b](const QString& text) {
            // setText emits textChanged again, but the nested call finds the text already in
            // capitals and goes no deeper.
            const QString upper = text.toUpper();
            if (upper != text)
                b->setText(upper);
            b->setCursorPosition(static_cast<int>(upper.size()));
        });
    txtTransactionCode->onValidate = [this](bool& cancel) { txtTransactionCode_Validate(cancel); };
    txtBranchNumber->onValidate = [this](bool& cancel) { numberBox_Validate(*txtBranchNumber, BranchDigits, cancel); };
    txtAccountNumber->onValidate = [this](bool& cancel) {
        numberBox_Validate(*txtAccountNumber, AccountDigits, cancel);
    };
}

// Defined here, where clsBankExport is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
SupplierBankDetails::~SupplierBankDetails() = default;

// Works on a copy, so a refused code stays in the box as typed; the padded form is written back
// only once the code is found to be free.
void SupplierBankDetails::txtTransactionCode_Validate(bool& cancel)
{
    QString code = txtTransactionCode->text();
    clsBankExport::FormatTransactionCode(code);
    if (transactionCodeTaken(code)) {
        ui::prompts().msgBox(u"Transaction code already exists."_s, ui::vbCritical | ui::vbOKOnly);
        txtTransactionCode->selectAll();
        cancel = true;
        return;
    }
    txtTransactionCode->setText(code);
}

bool SupplierBankDetails::transactionCodeTaken(const QString& code) const
{
    // Seven zeros is no code yet: it is never anyone's.
    return code != NoTransactionCode && clsBankExport::TransactionCodeExists(code, m_supplierCode, SupplierParty);
}

void SupplierBankDetails::numberBox_Validate(TextBox& box, int digits, bool& cancel)
{
    // Sets cancel either way, and pads only text that has passed: the branch number "1234" becomes
    // "001234".
    cancel = !ValidateNumberBox(box);
    if (!cancel)
        box.setText(zeroFilled(box.text(), digits));
}

void SupplierBankDetails::LoadBankDetails(const QString& supplierCode)
{
    // Filled on the first load only, as a second fill would double the entries. The stored value
    // is the position and not the number in the caption, so "6 = Sub - Share" is kept as 4, and
    // reordering the entries would change what stored rows mean.
    if (cboAccountType->count() == 0) {
        cboAccountType->addItems(
            {u"1 = Current"_s, u"2 = Savings"_s, u"3 = Transmission"_s, u"4 = Bond"_s, u"6 = Sub - Share"_s});
        cboMethodOfPayment->addItem(u"2 = Bank Transfer"_s);
    }
    m_supplierCode = TrimBlanks(supplierCode);
    m_bank->setSupplierOrCustomer(SupplierParty);
    m_bank->setSupplierCustomerCode(m_supplierCode);
    m_bank->PopulateProps();

    QString code = m_bank->TransactionCode();
    txtTransactionCode->setText(TrimBlanks(clsBankExport::FormatTransactionCode(code)));
    selectPosition(*cboMethodOfPayment, m_bank->PaymentMethod());
    selectPosition(*cboAccountType, m_bank->AccountType());
    txtBranchNumber->setText(zeroFilled(QString::number(m_bank->BranchNumber()), BranchDigits));
    txtAccountNumber->setText(TrimBlanks(zeroFilled(m_bank->AccountNumber(), AccountDigits)));
    txtAccountName->setText(TrimBlanks(m_bank->AccountName()));
    txtUserReference->setText(TrimBlanks(m_bank->UserReference()));
    chkElectronicPayment->setChecked(m_bank->ElectronicPayment());
}

bool SupplierBankDetails::ValidateBankDetails()
{
    // Without electronic payment the boxes are not saved, so gaps in them do not matter.
    if (!chkElectronicPayment->isChecked())
        return true;
    // Saved straight from the code box, the code is padded and checked as leaving the box does.
    QString code = txtTransactionCode->text();
    clsBankExport::FormatTransactionCode(code);
    txtTransactionCode->setText(code);
    TextBox* field = nullptr;
    QString message;
    auto icon = ui::vbExclamation;
    // The checks form one chain, so a single message is shown, for the first field that fails.
    // Seven zeros are tested before the clash, since transactionCodeTaken answers false for them.
    if (code == NoTransactionCode) {
        field = txtTransactionCode;
        message = u"Mandatory Field Transaction Code not populated."_s;
    } else if (transactionCodeTaken(code)) {
        field = txtTransactionCode;
        message = u"Transaction code already exists."_s;
        icon = ui::vbCritical;
    } else if (numberIn(txtAccountNumber->text()) <= 0) {
        field = txtAccountNumber;
        message = u"Mandatory Field Account Number not populated."_s;
    } else if (numberIn(txtBranchNumber->text()) <= 0) {
        field = txtBranchNumber;
        message = u"Mandatory Field Branch Number not populated."_s;
    } else if (TrimBlanks(txtAccountName->text()).isEmpty()) {
        field = txtAccountName;
        message = u"Mandatory Field Account Name not populated."_s;
    }
    if (!field)
        return true;
    ui::prompts().msgBox(message, icon | ui::vbOKOnly);
    // The tab has to be in front before the field can take the focus; showTab may also be unset.
    if (showTab)
        showTab();
    field->setFocus(Qt::OtherFocusReason);
    SelectAllText(*field);
    return false;
}

void SupplierBankDetails::SaveBankDetails(const QString& supplierCode)
{
    // Taken from the caller and not from m_supplierCode, which is empty when the details were
    // loaded for a new supplier.
    const QString code = TrimBlanks(supplierCode);
    if (!chkElectronicPayment->isChecked()) {
        // A row left paid electronically would go on being paid by the bank file.
        clsBankExport::ClearElectronicPayment(code, SupplierParty);
        return;
    }
    m_bank->setSupplierOrCustomer(SupplierParty);
    m_bank->setSupplierCustomerCode(code);
    m_bank->setAccountName(txtAccountName->text());
    m_bank->setAccountNumber(txtAccountNumber->text());
    m_bank->setTransactionCode(txtTransactionCode->text());
    m_bank->setUserReference(txtUserReference->text());
    // currentIndex is -1 while a list is empty, so LoadBankDetails must have filled both lists
    // before a save.
    m_bank->setAccountType(static_cast<std::int16_t>(cboAccountType->currentIndex()));
    m_bank->setPaymentMethod(static_cast<std::int16_t>(cboMethodOfPayment->currentIndex()));
    m_bank->setBranchNumber(wholeNumberIn(txtBranchNumber->text()));
    m_bank->setElectronicPayment(true);
    m_bank->SaveProps();
}

void SupplierBankDetails::ClearBoxes()
{
    for (TextBox* b : {txtTransactionCode, txtBranchNumber, txtAccountNumber, txtAccountName, txtUserReference})
        b->clear();
    chkElectronicPayment->setChecked(false);
}

} // namespace qb
