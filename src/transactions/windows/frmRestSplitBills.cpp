/*
 * Runs a touch keyboard dialog that collects one short line of text. The constructor wires each
 * key to bgButtons_ItemClick with its index; the caller then sets Prompt and UserInput and calls
 * Form_Load to show them. While the dialog is open the typed text is kept in lblInput, and
 * UserInput is written when Accept or Cancel closes it. The character keys go off at the length
 * limit and come back with backspace.
 */
#include "transactions/windows/frmRestSplitBills.h"
#include "platform/ui/SymbolGlyphs.h"

#include "controls/WindowSize.h"
#include "controls/ControlHelpers.h"
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString keyCaption(int index)
{
    if (index < 10)
        return QString::number(index);
    // Index 10 gives a and index 35 gives z.
    if (index < 36)
        return QString(QChar(u'a' + (index - 10)));
    switch (index) {
    case 36: return u"_"_s;
    case 37: return symbolGlyph(u"Marlett"_s, u'3');   // a left-pointing triangle
    case 38: return u"Cancel"_s;
    default: return u"Accept"_s;
    }
}

} // namespace

frmRestSplitBills::frmRestSplitBills(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmRestSplitBills"_s);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(u"QDialog { background-color: rgb(0, 78, 152); } QLabel { color: white; }"_s);
    auto* main = new QVBoxLayout(this);
    auto* frameTop = new QWidget(this);
    frameTop->setObjectName(u"frameTop"_s);
    auto* top = new QVBoxLayout(frameTop);
    lblPrompt = new QLabel(frameTop);
    lblPrompt->setObjectName(u"lblPrompt"_s);
    lblPrompt->setAlignment(Qt::AlignCenter);
    lblPrompt->setFont(QFont(u"Arial"_s, 10, QFont::Bold));
    lblInput = new QLabel(frameTop);
    lblInput->setObjectName(u"lblInput"_s);
    lblInput->setAlignment(Qt::AlignCenter);
    lblInput->setFont(QFont(u"Arial"_s, 10));
    top->addStretch();
    top->addWidget(lblPrompt);
    top->addWidget(lblInput);
    main->addWidget(frameTop, 1);

    auto* frameBottom = new QWidget(this);
    frameBottom->setObjectName(u"bgButtons"_s);
    // The keys touch (the grid has no padding), so that ten of them fit across a 1024-pixel screen.
    main->setContentsMargins(12, 10, 12, 10);
    auto* grid = new QGridLayout(frameBottom);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int i = 0; i < KeyCount; ++i) {
        auto* key = new QPushButton(keyCaption(i), frameBottom);
        key->setObjectName(u"key"_s + QString::number(i));
        key->setFont(QFont(u"Arial"_s, (i == 36 || i == 37) ? 20 : 10, QFont::Bold));
        key->setMinimumSize(96, 100);
        key->setStyleSheet(u"background-color: rgb(160, 160, 164);"_s);
        // Touching a key leaves the keyboard focus where it was.
        key->setFocusPolicy(Qt::NoFocus);
        // Ten keys to a row: key 36 lands in row 3, column 6, so 40 keys fill four rows.
        grid->addWidget(key, i / 10, i % 10);
        connect(key, &QPushButton::clicked, this, [this, i] { bgButtons_ItemClick(i); });
        m_keys.push_back(key);
    }
    main->addWidget(frameBottom);
    setWindowIcon(MainWindowIcon());
    SetFirstSize(*this);
}

void frmRestSplitBills::Form_Load()
{
    lblPrompt->setText(Prompt);
    lblInput->setText(UserInput);
    // A preset that already fills the limit leaves no room, so the keys start switched off.
    if (lblInput->text().size() == MaxLength)
        SetCharacterKeysEnabled(false);
}

QString frmRestSplitBills::InputText() const { return lblInput->text(); }

void frmRestSplitBills::SetCharacterKeysEnabled(bool enabled)
{
    // Keys 0 to 36 are those that add a character; backspace, Cancel and Accept stay usable at the
    // limit.
    for (int i = 0; i < 37; ++i)
        m_keys[static_cast<std::size_t>(i)]->setEnabled(enabled);
}

void frmRestSplitBills::append(const QString& text)
{
    // A disabled key cannot be pressed; a call from code is held to the same limit.
    if (lblInput->text().size() >= MaxLength)
        return;
    lblInput->setText(lblInput->text() + text);
    if (lblInput->text().size() == MaxLength)
        SetCharacterKeysEnabled(false);
}

void frmRestSplitBills::bgButtons_ItemClick(int index)
{
    switch (index) {
    case 36:
        // The caption of this key is an underscore but it types a blank, so it cannot go through
        // keyCaption as the letters do.
        append(u" "_s);
        break;
    case 37: {
        QString text = lblInput->text();
        // Tested before the chop, because a full text is what switched the keys off; going from 20
        // to 19 characters makes room again.
        if (text.size() == MaxLength)
            SetCharacterKeysEnabled(true);
        if (!text.isEmpty())
            text.chop(1);
        lblInput->setText(text);
        break;
    }
    case 38:
        // POSInputPrompt reads UserInput and not the dialog result, so an empty text is how it
        // learns of the cancelling.
        UserInput.clear();
        hide();
        done(QDialog::Rejected);
        break;
    case 39:
        UserInput = lblInput->text();
        hide();
        done(QDialog::Accepted);
        break;
    default:
        if (index >= 0 && index < 36)
            append(keyCaption(index));
        break;
    }
}

} // namespace qb
