#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/Files.h"

/// The highest number reported under each name, kept in a file.
class BestRecords {
public:
    explicit BestRecords(std::filesystem::path file) : mFile(std::move(file)) {}

    std::map<std::string, std::int64_t> All() const;
    /// False when a new best could not be written.
    bool Report(const std::string& name, std::int64_t value) const;

private:
    std::filesystem::path mFile;
};
