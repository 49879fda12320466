/*
 * Builds a modal message box whose layout is worked out in twips on each load and turned into
 * pixels as the widgets are placed. ShowModal runs Form_Load, which measures the prompt, picks the
 * buttons and stacks the heights, and then hands the box to showModal. Every way of closing stores
 * PosMsgResult before the dialog ends, and ShowModal returns that value. The prompt, title, button
 * and picture fields are read during the load, so they must be set before ShowModal.
 */
#include "controls/frmPOSDialogBox.h"

#include "controls/ModalHook.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <array>

namespace qb {

namespace {

const globals::ResetRegistrar resetHook([] { modalHook<frmPOSDialogBox>() = nullptr; });

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->resize(px(frmPOSDialogBox::ButtonWidth), px(frmPOSDialogBox::ButtonHeight));
    // Push buttons in a dialog are auto-default unless told otherwise, which would let Enter press
    // one that does not have the focus.
    button->setAutoDefault(false);
    button->hide();
    return button;
}

} // namespace

frmPOSDialogBox::frmPOSDialogBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPOSDialogBox"));
    setModal(true);

    txtPrompt = new QTextEdit(this);
    txtPrompt->setObjectName(QStringLiteral("txtPrompt"));
    txtPrompt->setReadOnly(true);
    txtPrompt->setLineWrapMode(QTextEdit::WidgetWidth);
    // Scroll bars or a frame would narrow the text area. Without them, and with no document
    // margin, the prompt wraps at the full PromptWidth, which is what wrappedLineCount assumes;
    // change both places together.
    txtPrompt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtPrompt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtPrompt->setFrameShape(QFrame::NoFrame);
    txtPrompt->document()->setDocumentMargin(0);
    QFont bold = txtPrompt->font();
    bold.setBold(true);
    txtPrompt->setFont(bold);
    QPalette face = txtPrompt->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    txtPrompt->setPalette(face);
    txtPrompt->setGeometry(px(PromptLeft), px(PromptTop), px(PromptWidth), px(LineHeight));

    ImgMsgBoxStyle = new QLabel(this);
    ImgMsgBoxStyle->setObjectName(QStringLiteral("ImgMsgBoxStyle"));
    ImgMsgBoxStyle->setGeometry(px(240), px(PromptTop), 32, 32);

    QStyle* style = QApplication::style();
    // These keys must match the names in Form_Load's table: a key missing from the map yields a
    // null icon, and no picture would appear.
    ImageListMsgStyle.insert(QStringLiteral("Exclamation"), style->standardIcon(QStyle::SP_MessageBoxWarning));
    ImageListMsgStyle.insert(QStringLiteral("Information"), style->standardIcon(QStyle::SP_MessageBoxInformation));
    ImageListMsgStyle.insert(QStringLiteral("QuestionMark"), style->standardIcon(QStyle::SP_MessageBoxQuestion));
    ImageListMsgStyle.insert(QStringLiteral("Critical"), style->standardIcon(QStyle::SP_MessageBoxCritical));

    btnYes = makeButton(this, "btnYes", "Yes");
    btnNo = makeButton(this, "btnNo", "No");
    btnOk = makeButton(this, "btnOk", "Ok");
    btnCancel = makeButton(this, "btnCancel", "Cancel");
    connect(btnYes, &QPushButton::clicked, this, &frmPOSDialogBox::btnYes_Click);
    connect(btnNo, &QPushButton::clicked, this, &frmPOSDialogBox::btnNo_Click);
    connect(btnOk, &QPushButton::clicked, this, &frmPOSDialogBox::btnOk_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPOSDialogBox::btnCancel_Click);
    SetFirstSize(*this);
}

// Lays the prompt out in a scratch document with the prompt box's font, margin and width, then
// adds up the wrapped lines of each paragraph. The count therefore does not depend on whether the
// widget itself has been laid out yet.
int frmPOSDialogBox::wrappedLineCount() const
{
    QTextDocument doc;
    doc.setDefaultFont(txtPrompt->font());
    doc.setDocumentMargin(0);
    doc.setPlainText(PosPrompt);
    doc.setTextWidth(px(PromptWidth));
    doc.documentLayout()->documentSize();   // lays the text out
    int lines = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 1;
    // An empty prompt still reserves the height of one line.
    return std::max(lines, 1);
}

void frmPOSDialogBox::Form_Load()
{
    if (QWidget* main = parentWidget())
        setWindowIcon(main->windowIcon());

    txtPrompt->setPlainText(PosPrompt);
    QTextCursor cursor = txtPrompt->textCursor();
    cursor.movePosition(QTextCursor::End);
    txtPrompt->setTextCursor(cursor);

    m_lineCount = wrappedLineCount();
    setWindowTitle(PosMsgTitle.isEmpty() ? ui::applicationTitle() : PosMsgTitle);

    placeButtons();

    // Each figure builds on the one before. For two lines the prompt is 460 twips high, the
    // buttons start at 120 + 460 + 150 = 730 and the window is 730 + 825 + 630 = 2185 high.
    m_promptHeight = m_lineCount * LineHeight;
    m_buttonTop = PromptTop + m_promptHeight + 150;
    m_windowHeight = m_buttonTop + ButtonHeight + 630;
    txtPrompt->setGeometry(px(PromptLeft), px(PromptTop), px(PromptWidth), px(m_promptHeight));
    // Only the top changes here; the left edges were set by placeButtons.
    for (QPushButton* button : {btnYes, btnNo, btnOk, btnCancel})
        button->move(button->x(), px(m_buttonTop));
    setFixedSize(px(WindowWidth), px(m_windowHeight));

    static const std::array<const char*, 4> keys{"Exclamation", "Information", "QuestionMark", "Critical"};
    m_pictureKey.clear();
    ImgMsgBoxStyle->clear();
    // Picture numbers start at 1 and the table at 0, so 3 picks keys[2], "QuestionMark". Any other
    // number leaves the label blank and the key empty.
    if (PosMsgPicture >= 1 && PosMsgPicture <= 4) {
        m_pictureKey = QString::fromLatin1(keys[static_cast<std::size_t>(PosMsgPicture - 1)]);
        ImgMsgBoxStyle->setPixmap(ImageListMsgStyle.value(m_pictureKey).pixmap(32, 32));
    }
}

// Shows the buttons chosen by PosMsgButton and sets their left edges, keeping each button's
// current top because Form_Load moves them down afterwards.
void frmPOSDialogBox::placeButtons()
{
    std::vector<QPushButton*> set;
    switch (PosMsgButton) {
    case 0: set = {btnOk}; break;
    case 1: set = {btnOk, btnCancel}; break;
    case 3: set = {btnYes, btnNo, btnCancel}; break;
    case 4: set = {btnYes, btnNo}; break;
    default: break;
    }
    // Emptied on each load so that ButtonLeft answers -1 for a button shown by an earlier load but
    // hidden now.
    m_buttonLeft.clear();
    for (QPushButton* button : {btnYes, btnNo, btnOk, btnCancel})
        button->hide();
    // From the right edge leftwards: 250 twips from the edge, 300 between buttons.
    int left = WindowWidth;
    // The set is listed left to right and walked backwards. For Yes, No, Cancel this gives Cancel
    // 5430 - 1720 = 3710, No 3710 - 1770 = 1940 and Yes 1940 - 1770 = 170.
    for (auto it = set.rbegin(); it != set.rend(); ++it) {
        left = (it == set.rbegin()) ? WindowWidth - (ButtonWidth + 250) : left - (ButtonWidth + 300);
        m_buttonLeft.insert(*it, left);
        (*it)->move(px(left), (*it)->y());
        (*it)->show();
    }
}

int frmPOSDialogBox::ButtonLeft(const QPushButton* button) const
{
    return m_buttonLeft.value(button, -1);
}

std::int16_t frmPOSDialogBox::ShowModal()
{
    Form_Load();
    showModal(*this);
    return PosMsgResult;
}

// The result is stored first, because accept ends the modal run and ShowModal reads the field
// straight after it.
void frmPOSDialogBox::finish(std::int16_t result)
{
    PosMsgResult = result;
    QDialog::accept();
}

void frmPOSDialogBox::btnYes_Click() { finish(6); }
void frmPOSDialogBox::btnNo_Click() { finish(7); }
void frmPOSDialogBox::btnOk_Click() { finish(1); }
void frmPOSDialogBox::btnCancel_Click() { finish(2); }
void frmPOSDialogBox::Form_QueryUnload() { reject(); }

// The Cancel button closes through accept but this path through QDialog::reject, so the dialog's
// own result code differs between them; PosMsgResult is 2 either way and is the value to test.
void frmPOSDialogBox::reject()
{
    // The close box (and Escape, which Qt sends the same way).
    PosMsgResult = 2;
    QDialog::reject();
}

// The active window becomes the parent, which also gives the box its icon in Form_Load; with no
// active window the icon is left alone.
std::int16_t POSMessageBox(const QString& prompt, std::int16_t picture, std::int16_t buttons)
{
    frmPOSDialogBox box(QApplication::activeWindow());
    box.PosMsgButton = buttons;
    box.PosMsgPicture = picture;
    box.PosPrompt = prompt;
    return box.ShowModal();
}

} // namespace qb
