#pragma once

#include <stdexcept>

/// A malformed table or a missing required row; the message names the table and the row.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
