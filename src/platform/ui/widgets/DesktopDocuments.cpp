#include "platform/ui/widgets/DesktopDocuments.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <exception>
#include <optional>

namespace qb::desktop {

using namespace Qt::StringLiterals;

namespace {

// The program that asks the desktop: the one named for the tests, else xdg-open on a desktop
// whose windows Qt would hand to it. Empty: Qt's own way, whose answer is to be believed.
QString desktopOpener()
{
    const QString named = qEnvironmentVariable("QB_DESKTOP_OPENER");
    if (!named.isEmpty())
        return named;
    // Qt starts xdg-open detached on these and reports success whatever xdg-open then finds, so
    // it is run here, where its exit code is seen.
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb"_s || platform.startsWith(u"wayland"_s))
        return QStandardPaths::findExecutable(u"xdg-open"_s);
    return {};
}

// The page as the file holds it now: a later report may replace the file before the desktop has
// answered.
std::optional<QString> readPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

QDialog* pageWindow(const QString& html, const QString& path)
{
    QWidget* over = QApplication::activeModalWidget();
    auto* window = new QDialog(over ? over : QApplication::activeWindow());
    window->setObjectName(u"frmPageView"_s);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowFlag(Qt::WindowMaximizeButtonHint);
    window->setModal(over != nullptr);

    auto* page = new QTextBrowser(window);
    page->setObjectName(u"txtPage"_s);
    page->setOpenLinks(false);
    page->document()->setMetaInformation(QTextDocument::DocumentUrl,
                                         QUrl::fromLocalFile(QFileInfo(path).absolutePath() + u"/"_s).toString());
    page->setHtml(html);
    const QString title = page->documentTitle().trimmed();
    window->setWindowTitle(title.isEmpty() ? QFileInfo(path).fileName() : title);

    auto* close = new QPushButton(u"Close"_s, window);
    close->setObjectName(u"cmdClose"_s);
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, window, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(page);
    layout->addLayout(buttons);

    QSize size(900, 700);
    if (const QScreen* screen = window->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    window->resize(size);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

bool isPage(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
    return suffix == u"html"_s || suffix == u"htm"_s;
}

} // namespace

QUrl documentUrl(const QString& pathOrAddress)
{
    const QUrl url(pathOrAddress);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    QString path = pathOrAddress;
    path.replace(u'\\', u'/');
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

void handToDesktop(const QUrl& url, std::function<void()> refused)
{
    const QString opener = desktopOpener();
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            refused();
        return;
    }
    // Not waited for: the desktop's program may run as long as its window is open.
    auto* process = new QProcess(qApp);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, refused](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            refused();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, refused](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        refused();
    });
    process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
}

void showDocument(const QString& pathOrAddress)
{
    try {
        const QUrl url = documentUrl(pathOrAddress);
        std::function<void()> refused = [] {};
        if (isPage(url)) {
            if (const std::optional<QString> html = readPage(url.toLocalFile()))
                refused = [html = *html, path = url.toLocalFile()] {
                    try {
                        pageWindow(html, path);
                    } catch (const std::exception&) {
                        // Nothing more can be shown.
                    }
                };
        }
        handToDesktop(url, std::move(refused));
    } catch (const std::exception&) {
        // Showing a document never fails its caller.
    }
}

QDialog* showPageWindow(const QString& path)
{
    const std::optional<QString> html = readPage(path);
    return html ? pageWindow(*html, path) : nullptr;
}

} // namespace qb::desktop
