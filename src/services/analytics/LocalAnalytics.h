#pragma once

#include <filesystem>
#include <vector>

#include "platform/Device.h"
#include "services/analytics/Analytics.h"

/// Writes sessions and events as JSON lines to a file that never leaves the machine, and only after consent.
class LocalAnalytics final : public Analytics {
public:
    /// In the storage folder.
    static constexpr const char* kFile = "analytics.jsonl";
    /// A file that would grow past this loses its older half.
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    explicit LocalAnalytics(platform::Device& device) : mDevice(device) {}

    void Initialize() override { StartSession(); }
    void SetUserId(const std::string& id) override;
    void StartSession() override;
    void EndSession() override;
    void Retention(const std::string& name, const std::optional<std::string>& parameter) override;
    void FirstTimeExperience(const std::string& name, const std::optional<std::string>& parameter) override;
    /// There is no server to send notices, so the request is only recorded.
    void ShowNoticePopup(const std::string& space) override { Record("notice", space); }
    void ResumeLiveOperations() override {}

private:
    struct Entry {
        platform::DateTime time;
        std::string kind;
        std::optional<std::string> name;
        std::optional<std::string> parameter;
    };

    void Record(const std::string& kind, const std::optional<std::string>& name = {},
                const std::optional<std::string>& parameter = {});
    void WriteEntries();
    void Append(const std::string& line) const;

    platform::Device& mDevice;
    std::string mUserId;
    bool mInSession = false;
    /// Entries wait here until the user id is known.
    std::vector<Entry> mEntries;
};
