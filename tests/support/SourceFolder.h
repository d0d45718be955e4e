#pragma once

#include <filesystem>

/// The root of the checkout, for tests that read fixtures or run tools.
std::filesystem::path SourceFolder();
