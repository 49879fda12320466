/*
 * Asks for one value in a modal window and keeps it as text in m_text. The constructor loads the
 * defaults, and the setters for type, prompt, text and title then update the member and its
 * control together. Accept checks the entry by type and range before copying it to m_text, while
 * cancelling empties m_text. Form_Resize places the controls by the width; showEvent sets the
 * height, which depends on the store row.
 */
#include "controls/frmInput.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "controls/Pictures.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmInput>() = nullptr; });

constexpr int EntryLeft = 1320;
constexpr int EntryTop = 120;
constexpr int EntryHeight = 315;
constexpr int UpDownWidth = 255;
constexpr int ButtonTop = 600;
constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 375;
constexpr int WindowHeight = 1140;
// The store row, when a caller shows it, sits under the entry box and moves the buttons down.
constexpr int StoreTop = EntryTop + EntryHeight + 60;
// Added to the button top and the window height alike: with 375 the buttons go from 600 to 975 and
// the window from 1140 to 1515.
constexpr int StoreRow = EntryHeight + 60;

QToolButton* arrow(QWidget* parent, Qt::ArrowType type)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    // An arrow takes no focus, so the cursor stays in the entry box. Held down, it repeats clicked
    // and so keeps stepping.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

// Both ends belong to the range: with 1 to 10, 10 passes and 11 does not. Whole numbers go through
// toInt32 first, and an entry whose conversion raises an Error counts as out of range.
bool InputWithinRange(std::int32_t inputType, const QString& accepted, Currency min, Currency max)
{
    try {
        const Variant entry(accepted);
        const Currency value = inputType == inputtype::WholeNumber ? Currency::fromInt(entry.toInt32()) : entry.toCurrency();
        return value >= min && value <= max;
    } catch (const Error&) {
        return false;
    }
}

QString InputRangeText(Currency min, Currency max)
{
    return QStringLiteral("The field value must range between ") + Variant(min).toString() + QStringLiteral(" and ")
        + Variant(max).toString() + QStringLiteral(".");
}

frmInput::frmInput(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInput"));
    setModal(true);

    lblInput = new QLabel(this);
    lblInput->setObjectName(QStringLiteral("lblInput"));
    txtInput = new TextBox(this);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    txtInput->onGotFocus = [this] { txtInput_GotFocus(); };
    udInput = new QWidget(this);
    udInput->setObjectName(QStringLiteral("udInput"));
    auto* arrows = new QVBoxLayout(udInput);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    QToolButton* up = arrow(udInput, Qt::UpArrow);
    QToolButton* down = arrow(udInput, Qt::DownArrow);
    arrows->addWidget(up);
    arrows->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { step(1); });
    connect(down, &QToolButton::clicked, this, [this] { step(-1); });

    btnAccept = new QPushButton(QStringLiteral("Accept"), this);
    btnAccept->setObjectName(QStringLiteral("btnAccept"));
    btnAccept->setDefault(true);
    btnAccept->setAutoDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // With autoDefault on, Cancel would take over as the default button whenever it has the focus,
    // and Enter would cancel.
    btnCancel->setAutoDefault(false);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    lblInput2 = new QLabel(QStringLiteral("Multi-Store :"), this);
    lblInput2->setObjectName(QStringLiteral("lblInput2"));
    txtMultiStoreCode = new TextBox(this);
    txtMultiStoreCode->setObjectName(QStringLiteral("txtMultiStoreCode"));
    btnMultiStore = new QPushButton(this);
    btnMultiStore->setObjectName(QStringLiteral("btnMultiStore"));
    btnMultiStore->setIcon(Picture(QStringLiteral("Search")));
    connect(btnMultiStore, &QPushButton::clicked, this, [this] { btnMultiStore_Click(); });
    // Hidden explicitly, so they stay off when the window is shown unless a caller shows them.
    // storeShown() goes by txtMultiStoreCode alone.
    for (QWidget* w : std::initializer_list<QWidget*>{lblInput2, txtMultiStoreCode, btnMultiStore})
        w->hide();

    lblInput->setGeometry(px(120), px(EntryTop + 45), px(EntryLeft - 180), px(EntryHeight - 60));
    lblInput2->setGeometry(px(120), px(StoreTop + 45), px(EntryLeft - 180), px(EntryHeight - 60));
    txtMultiStoreCode->setGeometry(px(EntryLeft), px(StoreTop), px(900), px(EntryHeight));
    btnMultiStore->setGeometry(px(EntryLeft + 960), px(StoreTop), px(EntryHeight), px(EntryHeight));
    txtInput->move(px(EntryLeft), px(EntryTop));
    for (QPushButton* button : {btnAccept, btnCancel})
        button->resize(px(ButtonWidth), px(ButtonHeight));
    resize(px(3000), px(WindowHeight));
    // Loaded with the defaults when made: the caller's setters come after.
    Form_Load();
    SetFirstSize(*this);
}

void frmInput::setInputType(std::int32_t type)
{
    m_inputType = type;
    applyType();
}

void frmInput::applyType()
{
    switch (m_inputType) {
    case inputtype::Text:
    case inputtype::WholeNumber:
        txtInput->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        udInput->setVisible(m_inputType == inputtype::WholeNumber);
        break;
    case inputtype::Amount:
        txtInput->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        udInput->setVisible(false);
        break;
    default: break;   // stored only
    }
}

void frmInput::setPrompt(const QString& prompt)
{
    m_prompt = prompt;
    lblInput->setText(prompt);
}

void frmInput::setText(const QString& text)
{
    m_text = text;
    txtInput->setText(text);
}

void frmInput::setTitle(const QString& title)
{
    m_title = title;
    setWindowTitle(title);
}

void frmInput::setWidth(std::int32_t twips)
{
    resize(px(twips), height());
    // A window not yet shown gets its resize event only when it is, so the controls are placed by
    // a direct call.
    Form_Resize();
}

void frmInput::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    setTitle(m_title);
    setPrompt(m_prompt);
    setText(m_text);
    applyType();
}

// The focus leads to txtInput_GotFocus, which selects the text, so typing replaces the suggested
// value.
void frmInput::Form_Activate() { txtInput->setFocus(Qt::OtherFocusReason); }

void frmInput::Form_Resize()
{
    // At 3000 twips wide, Cancel starts at 1710, Accept at 480 and the arrows at 2190, which
    // leaves the box 2190 - 1320 = 870. The arrows' place is kept free even when they are hidden.
    const int w = Width();
    const int buttonTop = ButtonTop + (storeShown() ? StoreRow : 0);
    btnCancel->move(px(w - 1290), px(buttonTop));
    btnAccept->move(px(w - 2520), px(buttonTop));
    const int upDownLeft = w - 810;
    udInput->setGeometry(px(upDownLeft), px(EntryTop), px(UpDownWidth), px(EntryHeight));
    txtInput->resize(std::max(0, px(upDownLeft - EntryLeft)), px(EntryHeight));
}

void frmInput::txtInput_GotFocus() { SelectAllText(*txtInput); }

void frmInput::btnMultiStore_Click()
{
    frmSelectAgent list;
    list.ItemType = QStringLiteral("MultiStore");
    list.ShowModal();
    if (!list.Code.isEmpty())
        txtMultiStoreCode->setText(list.Code);
}

void frmInput::btnAccept_Click()
{
    bool valid = false;
    switch (m_inputType) {
    case inputtype::Text: valid = true; break;
    case inputtype::WholeNumber: valid = ValidateNumberBox(*txtInput); break;
    case inputtype::Amount: valid = ValidateAmountBox(*txtInput); break;
    default: return;   // never valid
    }
    if (!valid)
        return;
    // The minimum and maximum are ignored for text. A number out of range keeps the window open
    // for another try.
    if (m_inputType != inputtype::Text && !InputWithinRange(m_inputType, txtInput->text(), m_min, m_max)) {
        ui::prompts().msgBox(InputRangeText(m_min, m_max), ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Invalid Input"));
        txtInput->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_text = txtInput->text();
    QDialog::accept();
}

void frmInput::btnCancel_Click()
{
    m_text.clear();
    // The base is named because reject() is overridden to come here; a plain reject() would call
    // itself without end.
    QDialog::reject();
}

// Escape and the title bar's close button arrive at reject(), so they clear m_text just as the
// button does.
void frmInput::reject() { btnCancel_Click(); }

void frmInput::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

// isVisible() would be false until the window is on screen, but Form_Resize can ask before that;
// isVisibleTo tells whether the box will show along with the window.
bool frmInput::storeShown() const { return txtMultiStoreCode->isVisibleTo(this); }

void frmInput::showEvent(QShowEvent* event)
{
    resize(width(), px(WindowHeight + (storeShown() ? StoreRow : 0)));
    QDialog::showEvent(event);
    // Waits for the event loop, so the focus is set after this event is done; the call is dropped
    // if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmInput::step(int by)
{
    // Whole steps within the range; an entry that is no number starts from the range's low end.
    const auto low = static_cast<std::int64_t>(Variant(m_min).toInt32());
    const auto high = static_cast<std::int64_t>(Variant(m_max).toInt32());
    std::int64_t value = low;
    try {
        // A failed conversion leaves value at low, without the step: in a range of 1 to 10, up on
        // abc gives 1, and up on 10 gives 11, cut back to 10.
        value = Variant(txtInput->text()).toInt32() + by;
    } catch (const Error&) {
    }
    // std::clamp is undefined when its upper bound is below the lower one, so a reversed range
    // falls back to low.
    txtInput->setText(QString::number(std::clamp(value, low, std::max(low, high))));
}

} // namespace qb
