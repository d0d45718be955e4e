#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

constexpr long kMostRedirects = 5;

class CurlCall final : public HttpCall {
public:
    explicit CurlCall(const HttpRequest& request) : mMaxBodyBytes(request.maxBodyBytes) {
        curl_easy_setopt(mEasy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(mEasy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(mEasy, CURLOPT_NOBODY, long(request.method == HttpRequest::Method::Head));
        curl_easy_setopt(mEasy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(mEasy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(mEasy, CURLOPT_TIMEOUT_MS, std::max(1L, long(request.timeoutSeconds * 1000)));
        curl_easy_setopt(mEasy, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(mEasy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(mEasy, CURLOPT_WRITEFUNCTION, &CurlCall::Receive);
        curl_easy_setopt(mEasy, CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(mMulti, mEasy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    ~CurlCall() override {
        curl_multi_remove_handle(mMulti, mEasy);
        curl_easy_cleanup(mEasy);
        curl_multi_cleanup(mMulti);
    }

    const HttpResponse* Poll() override {
        if (!mDone) {
            int count = 0;
            if (curl_multi_perform(mMulti, &count) != CURLM_OK) {
                Finish(CURLE_FAILED_INIT);
            } else if (const CURLMsg* message = curl_multi_info_read(mMulti, &count)) {
                Finish(message->data.result);
            }
        }
        return mDone ? &mResponse : nullptr;
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& call = *static_cast<CurlCall*>(self);
        if (call.mResponse.body.size() + count > call.mMaxBodyBytes) return 0;
        call.mResponse.body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode result) {
        mDone = true;
        if (result != CURLE_OK) {
            mResponse = {.error = result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        mResponse.status = status;
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(mEasy, CURLH_HEADER, -1, header));) {
            std::string name = header->name;
            for (char& c : name) c = std::tolower(static_cast<unsigned char>(c));
            mResponse.headers[name] = header->value;
        }
    }

    CURL* mEasy = curl_easy_init();
    CURLM* mMulti = curl_multi_init();
    std::size_t mMaxBodyBytes;
    HttpResponse mResponse;
    bool mDone = false;
};

}  // namespace

std::unique_ptr<HttpCall> CurlHttp::Send(const HttpRequest& request) { return std::make_unique<CurlCall>(request); }

}  // namespace platform
