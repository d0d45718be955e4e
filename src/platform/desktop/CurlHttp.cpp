/*
 * Carries out HTTP requests through libcurl, which is loaded at run time. Send fetches the
 * function table; without it the caller gets a call that has already failed, otherwise a CurlCall
 * with an easy and a multi handle of its own. The transfer advances as the caller keeps polling,
 * and body bytes arrive in Receive meanwhile. Finish runs at most once, from the constructor or
 * from Poll, and settles the response.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "platform/desktop/LateLibrary.h"

namespace platform {
namespace {

constexpr long kMostRedirects = 5;
constexpr auto kLibrary = "libcurl.so.4";
constexpr auto kSchemes = "http,https";

/// libcurl, opened with the first request: it brings two dozen libraries of its own, and most starts ask nothing.
struct Curl {
    // decltype merely names the types declared by curl.h, so these members create no link-time
    // need for libcurl.
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_nextheader) easy_nextheader;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_cleanup) multi_cleanup;

    /// Null when the library or one of its functions is missing.
    static const Curl* Library() { return LoadLibraryTable<Curl>(kLibrary, Find); }

private:
    static void Find(LateLibrary& library, Curl& curl) {
        library.Find(curl.easy_init, "curl_easy_init");
        library.Find(curl.easy_setopt, "curl_easy_setopt");
        library.Find(curl.easy_getinfo, "curl_easy_getinfo");
        library.Find(curl.easy_nextheader, "curl_easy_nextheader");
        library.Find(curl.easy_strerror, "curl_easy_strerror");
        library.Find(curl.easy_cleanup, "curl_easy_cleanup");
        library.Find(curl.multi_init, "curl_multi_init");
        library.Find(curl.multi_add_handle, "curl_multi_add_handle");
        library.Find(curl.multi_perform, "curl_multi_perform");
        library.Find(curl.multi_info_read, "curl_multi_info_read");
        library.Find(curl.multi_remove_handle, "curl_multi_remove_handle");
        library.Find(curl.multi_cleanup, "curl_multi_cleanup");
    }
};

/// A request that cannot be made because there is no libcurl.
class UnmadeCall final : public HttpCall {
public:
    const HttpResponse* Poll() override { return &mResponse; }

private:
    HttpResponse mResponse{.error = std::string(kLibrary) + " cannot be loaded"};
};

// One transfer. libcurl holds a pointer to this object for Receive, so it must stay at its address
// until the destructor has released the handles.
class CurlCall final : public HttpCall {
public:
    CurlCall(const Curl& curl, const HttpRequest& request, const char* redirectSchemes)
        : mCurl(curl), mEasy(curl.easy_init()), mMulti(curl.multi_init()), mMaxBodyBytes(request.maxBodyBytes) {
        // libcurl copies string options, so the request need not outlive the constructor.
        mCurl.easy_setopt(mEasy, CURLOPT_URL, request.url.c_str());
        mCurl.easy_setopt(mEasy, CURLOPT_PROTOCOLS_STR, kSchemes);
        // Limits redirects separately from the first address, which may use either scheme.
        mCurl.easy_setopt(mEasy, CURLOPT_REDIR_PROTOCOLS_STR, redirectSchemes);
        mCurl.easy_setopt(mEasy, CURLOPT_NOBODY, long(request.method == HttpRequest::Method::Head));
        mCurl.easy_setopt(mEasy, CURLOPT_FOLLOWLOCATION, 1L);
        mCurl.easy_setopt(mEasy, CURLOPT_MAXREDIRS, kMostRedirects);
        // Zero would mean no time limit to libcurl, so a timeout such as 0.0004 s, which truncates
        // to 0 ms, is raised to 1 ms.
        mCurl.easy_setopt(mEasy, CURLOPT_TIMEOUT_MS, std::max(1L, long(request.timeoutSeconds * 1000)));
        // Keeps libcurl from using signals for time-outs, which would affect the whole process.
        mCurl.easy_setopt(mEasy, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        mCurl.easy_setopt(mEasy, CURLOPT_QUICK_EXIT, 1L);
        mCurl.easy_setopt(mEasy, CURLOPT_WRITEFUNCTION, &CurlCall::Receive);
        mCurl.easy_setopt(mEasy, CURLOPT_WRITEDATA, this);
        // The multi interface reports errors of its own type, so a general CURLcode stands in for
        // them, here and in Poll.
        if (mCurl.multi_add_handle(mMulti, mEasy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    ~CurlCall() override {
        // libcurl wants the easy handle detached before it is cleaned up, and the multi handle
        // cleaned up last.
        mCurl.multi_remove_handle(mMulti, mEasy);
        mCurl.easy_cleanup(mEasy);
        mCurl.multi_cleanup(mMulti);
    }

    const HttpResponse* Poll() override {
        if (!mDone) {
            int count = 0;
            if (mCurl.multi_perform(mMulti, &count) != CURLM_OK) {
                Finish(CURLE_FAILED_INIT);
            } else if (const CURLMsg* message = mCurl.multi_info_read(mMulti, &count)) {
                Finish(message->data.result);
            }
        }
        // The pointer refers to a member, so it is good for as long as this call exists.
        return mDone ? &mResponse : nullptr;
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& call = *static_cast<CurlCall*>(self);
        // Returning less than `count` makes libcurl abort with CURLE_WRITE_ERROR, which ErrorText
        // words as an oversized reply. With a limit of 65536 and 65000 bytes held, a block of 1000
        // is refused whole.
        if (call.mResponse.body.size() + count > call.mMaxBodyBytes) return 0;
        call.mResponse.body.append(bytes, count);
        return count;
    }

    std::string ErrorText(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return "the reply is too large";
        long redirects = 0;
        mCurl.easy_getinfo(mEasy, CURLINFO_REDIRECT_COUNT, &redirects);
        // Without a redirect, the scheme of the request's own address is at fault, and libcurl's
        // text says enough.
        if (result == CURLE_UNSUPPORTED_PROTOCOL && redirects > 0)
            return "a redirect leads to a scheme it may not follow";
        return mCurl.easy_strerror(result);
    }

    void Finish(CURLcode result) {
        mDone = true;
        if (result != CURLE_OK) {
            // Replaces the whole response, so a failed request shows status 0 and no part of a
            // body that had begun to arrive.
            mResponse = {.error = ErrorText(result)};
            return;
        }
        // A reply such as 404 gets here too: to libcurl the transfer succeeded, so `error` stays
        // empty and the status tells the rest.
        long status = 0;
        mCurl.easy_getinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        mResponse.status = status;
        // The -1 selects the last request of a redirect chain, so headers of the redirects
        // themselves are left out.
        for (curl_header* header = nullptr; (header = mCurl.easy_nextheader(mEasy, CURLH_HEADER, -1, header));) {
            std::string name = header->name;
            for (char& c : name) c = std::tolower(static_cast<unsigned char>(c));
            // When a name occurs several times, the last value wins.
            mResponse.headers[name] = header->value;
        }
    }

    // The table must outlive the call, whose destructor still uses it.
    const Curl& mCurl;
    CURL* mEasy;
    CURLM* mMulti;
    std::size_t mMaxBodyBytes;
    HttpResponse mResponse;
    bool mDone = false;
};

}  // namespace

const char* RedirectSchemes(std::string_view url) {
    std::string scheme(url.substr(0, url.find(':')));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Both results are string literals, so the caller may keep the pointer.
    return scheme == "https" ? "https" : kSchemes;
}

std::unique_ptr<HttpCall> CurlHttp::Send(const HttpRequest& request) {
    return Send(request, RedirectSchemes(request.url));
}

std::unique_ptr<HttpCall> CurlHttp::Send(const HttpRequest& request, const char* redirectSchemes) {
    const Curl* curl = Curl::Library();
    if (!curl) return std::make_unique<UnmadeCall>();
    return std::make_unique<CurlCall>(*curl, request, redirectSchemes);
}

}  // namespace platform
