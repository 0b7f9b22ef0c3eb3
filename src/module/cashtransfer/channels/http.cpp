/*
 * Posts one text over HTTP with libcurl and hands back the body of the answer. Everything that is
 * not a 2xx answer ends as an HttpError, with advice for the dealer where the cause is a known
 * one. The buffers for the request, the answer and the error text are locals that libcurl reaches
 * through pointers while the request runs.
 */
#include "module/cashtransfer/channels/http.h"

#include "platform/base/text.h"

#include <curl/curl.h>

namespace cashtransfer {
namespace {

// libcurl takes a return value other than the number of bytes offered as a failure and aborts. The
// unnamed size is always 1, so count is already in bytes. A long answer arrives in several calls,
// hence the append.
size_t Collect(char* bytes, size_t, size_t count, void* answer)
{
    static_cast<QByteArray*>(answer)->append(bytes, qsizetype(count));
    return count;
}

// An unlisted status gives an empty text, which makes Explanation fall back on the message.
QString AdviceFor(long status)
{
    static const QHash<long, QString> advice = {{404, "404 服务器找不到给定的资源！"},
                                                {400, "400 错误的请求！"},
                                                {500, "500 服务器内部错误！"},
                                                {408, "408 请求超时！"}};
    return advice.value(status);
}

} // namespace

QString HttpPost(const QString& url, const QString& mediaType, const QString& body, std::chrono::milliseconds timeout)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> client(curl_easy_init(), curl_easy_cleanup);
    if (!client)
        throw HttpError(curl_easy_strerror(CURLE_FAILED_INIT), {});

    // The empty "Expect" keeps the client from asking first, and from asking again when the server dislikes that.
    curl_slist* lines = nullptr;
    // curl_slist_append copies the line, so the temporary bytes may go at the end of each round.
    for (const QString& line :
         {Text("Content-Type: {};charset=UTF-8", mediaType), Text("Accept: {}", mediaType), QString("Expect:")})
        lines = curl_slist_append(lines, line.toUtf8());
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(lines, curl_slist_free_all);

    // libcurl does not copy POSTFIELDS, so these bytes must outlive the request. The URL, in
    // contrast, is copied when it is set and may be a temporary.
    const QByteArray request = body.toUtf8();
    QByteArray answer;
    char reason[CURL_ERROR_SIZE] = "";
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(client.get(), option, value); };
    set(CURLOPT_URL, url.trimmed().toUtf8().constData());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    set(CURLOPT_PROXY, "");
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_POSTFIELDS, request.constData());
    set(CURLOPT_POSTFIELDSIZE, long(request.size()));
    set(CURLOPT_TIMEOUT_MS, long(timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &Collect);
    set(CURLOPT_WRITEDATA, &answer);
    set(CURLOPT_ERRORBUFFER, reason);

    if (const CURLcode code = curl_easy_perform(client.get()); code != CURLE_OK)
        throw HttpError(*reason ? reason : curl_easy_strerror(code),
                        code == CURLE_COULDNT_CONNECT ? "服务器拒绝连接,请检查连接地址配置！" : "");
    long status = 0;
    curl_easy_getinfo(client.get(), CURLINFO_RESPONSE_CODE, &status);
    // Whole-number division accepts 200 to 299. A redirect such as 302 gives 3 and raises, as it
    // is not followed.
    if (status / 100 != 2)
        throw HttpError(Text("HTTP {}", status), AdviceFor(status));
    return QString::fromUtf8(answer);
}

} // namespace cashtransfer
