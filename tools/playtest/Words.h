#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace playtest {

/// One line of a script, taken apart from the left; what is missing or malformed throws Failure.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return mRest.empty(); }
    bool NextIsNumber() const;

    /// A word, or a text in double quotes with its quotes.
    std::string_view Word();
    /// A quoted text, or a path, which may hold spaces and so runs up to a number or the end.
    std::string_view Target();
    /// A word that must be one of `choices`.
    std::string_view Choice(std::initializer_list<std::string_view> choices);
    /// A word without any quotes round it.
    std::string_view Key();
    double Number();
    double Seconds();
    /// All that is left, without any quotes round it.
    std::string_view Text();
    /// Fails when anything is left.
    void End() const;

private:
    std::string_view mRest;
};

}  // namespace playtest
