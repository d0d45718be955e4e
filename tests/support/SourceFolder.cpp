/*
 * Returns the path that the build defines as QUENDLE_SOURCE.
 */
#include "support/SourceFolder.h"

std::filesystem::path SourceFolder() { return QUENDLE_SOURCE; }
