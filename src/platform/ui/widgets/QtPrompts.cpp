#include "platform/ui/widgets/QtPrompts.h"

#include "platform/ui/widgets/VbColour.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QPushButton>
#include <QStandardPaths>

#include <memory>

namespace qb::ui {

namespace {

// Windows offers no way out of a Yes/No or Abort/Retry/Ignore box but its buttons; Qt would
// treat No or Abort as the Escape button.
class NoEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

QMessageBox::StandardButton standardButton(int vbAnswer)
{
    switch (vbAnswer) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QWidget* owner() { return QApplication::activeWindow(); }

// The system breaks lines with CR LF; a label shows a lone CR as a glyph.
QString lines(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

} // namespace

// Room that a title bar takes beside its text: the icon, the close box and the borders.
constexpr int TitleButtonsRoom = 120;

QMessageBox* QtPrompts::buildMessageBox(const MessageBoxRequest& request, QWidget* parent)
{
    auto* box = new QMessageBox(parent);
    box->setWindowTitle(request.title);
    // The system's messages are plain text; a value quoted in one must not turn into markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(lines(request.text));
    box->setIcon(qtIcon(request.style.icon));
    const std::vector<int> answers = request.style.answers();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        QPushButton* button = box->addButton(standardButton(answers[i]));
        if (static_cast<int>(i) == request.style.defaultButton)
            box->setDefaultButton(button);
    }
    if (std::optional<int> esc = request.style.escapeAnswer())
        box->setEscapeButton(box->button(standardButton(*esc)));
    else
        box->installEventFilter(new NoEscape(box));
    // A short message would make the box narrower than its title ("Qu... ay"); the window manager
    // needs room for the title's text beside its own buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int titleRoom = box->fontMetrics().horizontalAdvance(request.title) + TitleButtonsRoom;
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

int QtPrompts::answerFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return vbOK;
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Abort: return vbAbort;
    case QMessageBox::Retry: return vbRetry;
    case QMessageBox::Ignore: return vbIgnore;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return 0;
    }
}

QColor QtPrompts::fromVbColour(std::int32_t colour)
{
    if (static_cast<std::uint32_t>(colour) & 0xFF000000u)
        return QColor();   // a system colour or no colour at all
    return vbColourToQColor(colour);
}

std::int32_t QtPrompts::toVbColour(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return static_cast<std::int32_t>(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

int QtPrompts::showMessageBox(const MessageBoxRequest& request)
{
    std::unique_ptr<QMessageBox> box(buildMessageBox(request, owner()));
    box->exec();
    const int answer = answerFor(box->standardButton(box->clickedButton()));
    if (answer != 0)
        return answer;
    return request.style.escapeAnswer().value_or(request.style.defaultAnswer());
}

std::optional<QString> QtPrompts::showInputBox(const InputBoxRequest& request)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(request.title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(lines(request.prompt));
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(request.defaultText);
    if (request.hidden)
        dialog.setTextEchoMode(QLineEdit::Password);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

namespace {

QString runFileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(owner());
    dialog.setWindowTitle(!request.title.isEmpty()
                              ? request.title
                              : (save ? QStringLiteral("Save As") : QStringLiteral("Open")));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode((request.flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & cdlOFNOverwritePrompt));
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const qsizetype index = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                                    ? request.filterIndex - 1
                                    : 0;
        dialog.selectNameFilter(filters[index]);
    }
    if (!request.initialFolder.isEmpty())
        dialog.setDirectory(request.initialFolder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QString QtPrompts::showOpenFile(const FileDialogRequest& request)
{
    return runFileDialog(request, false);
}

QString QtPrompts::showSaveFile(const FileDialogRequest& request)
{
    return runFileDialog(request, true);
}

QString QtPrompts::showFolder(const FolderRequest& request)
{
    QFileDialog dialog(owner(), request.title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setDirectory(!request.initialFolder.isEmpty()
                            ? request.initialFolder
                            : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

std::optional<std::int32_t> QtPrompts::showColour(std::int32_t initial)
{
    QColorDialog dialog(owner());
    const QColor start = fromVbColour(initial);
    if (start.isValid())
        dialog.setCurrentColor(start);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return toVbColour(dialog.selectedColor());
}

} // namespace qb::ui
