/*
 * Sends finished messages through one libcurl handle that lives as long as the object. The
 * constructor starts the library once and creates the handle. Each Send sets the options, runs the
 * transfer while readMessage supplies the message, and turns a failure into text for the user.
 * Because the handle is kept, libcurl can reuse its connection, and options stay set from one call
 * to the next.
 */
#include "statements/SmtpTransport.h"

#include <QRegularExpression>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Marks how far a message has been read. It only points to the message, which must stay alive
// until the transfer ends.
struct Upload {
    const QByteArray* data = nullptr;
    qsizetype offset = 0;
};

// libcurl calls this repeatedly, and each call goes on from the stored offset. With a buffer of
// 16384 bytes, a message of 40000 goes out as 16384, 16384 and 7232 bytes. Returning 0 means the
// end of the data.
size_t readMessage(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const qsizetype left = upload->data->size() - upload->offset;
    const qsizetype n = std::min<qsizetype>(left, static_cast<qsizetype>(size * count));
    if (n <= 0)
        return 0;
    std::memcpy(buffer, upload->data->constData() + upload->offset, static_cast<size_t>(n));
    upload->offset += n;
    return static_cast<size_t>(n);
}

// Global start-up must not run twice at the same time, so call_once makes other threads wait for
// the first.
void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

class RecipientList {
public:
    explicit RecipientList(const QStringList& to)
    {
        // curl_slist_append copies the text, so the temporary address may vanish after the call.
        for (const QString& a : to)
            m_list = curl_slist_append(m_list, ("<" + a.toUtf8() + ">").constData());
    }
    ~RecipientList() { curl_slist_free_all(m_list); }
    // The destructor frees the list, so a copy would free it a second time.
    RecipientList(const RecipientList&) = delete;
    RecipientList& operator=(const RecipientList&) = delete;
    curl_slist* get() const { return m_list; }

private:
    curl_slist* m_list = nullptr;
};

} // namespace

SmtpTransport::SmtpTransport(EmailServerSettings server) : m_server(std::move(server))
{
    initialiseOnce();
    m_curl = curl_easy_init();
}

SmtpTransport::~SmtpTransport()
{
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

QByteArray SmtpTransport::Url(const EmailServerSettings& server)
{
    QByteArray host = server.Host.trimmed().toUtf8();
    if (host.contains(':') && !host.startsWith('['))
        host = '[' + host + ']';
    return (server.Security == SmtpSecurity::Tls ? "smtps://" : "smtp://") + host + ':' +
           QByteArray::number(server.Port);
}

QString SmtpTransport::Send(const QString& from, const QStringList& to, const QByteArray& message)
{
    auto* curl = static_cast<CURL*>(m_curl);
    if (!curl)
        return u"The mail library could not be started."_s;
    const QByteArray url = Url(m_server);
    const QByteArray user = m_server.User.toUtf8();
    const QByteArray password = m_server.Password.toUtf8();
    const QByteArray mailFrom = "<" + from.toUtf8() + ">";
    RecipientList recipients(to);
    Upload upload{&message, 0};
    char error[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    // A server that stops answering ends the message after a minute, not never.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    // CURLUSESSL_ALL makes the transfer fail when encryption cannot be had, instead of going on in
    // plain text.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     m_server.Security == SmtpSecurity::None ? static_cast<long>(CURLUSESSL_NONE)
                                                             : static_cast<long>(CURLUSESSL_ALL));
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode result = curl_easy_perform(curl);
    // The handle outlives these buffers: let go of every pointer into them.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, static_cast<curl_slist*>(nullptr));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
    curl_easy_setopt(curl, CURLOPT_READDATA, static_cast<void*>(nullptr));
    if (result == CURLE_OK)
        return {};
    // Stays 0 when the server never replied, and then no reply number is added below.
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    // How long the attempt took tells the user nothing, and would make one reason many.
    QString text = QString::fromUtf8(error).remove(QRegularExpression(u" after [0-9]+ ms"_s)).trimmed();
    // An empty result means success, so a failure without its own message takes libcurl's general
    // text for the error.
    if (text.isEmpty())
        text = QString::fromUtf8(curl_easy_strerror(result));
    if (code >= 400)
        text += u" (server reply "_s + QString::number(code) + u")"_s;
    return text;
}

} // namespace qb
