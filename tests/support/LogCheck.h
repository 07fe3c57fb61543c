#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace sprout {

// A logged error or warning fails the test, unless it was announced here beforehand. An announced one may come any
// number of times, but must come before the test ends. `fragment` is any part of the line.
void ExpectError(std::string fragment, std::source_location where = std::source_location::current());
void ExpectWarning(std::string fragment, std::source_location where = std::source_location::current());
// For play at random, whose warnings cannot be foretold: from now to the end of the test, warnings pass unannounced.
void AllowWarnings();

// How many lines of any level this test has logged with `fragment` in them.
int CountLogged(std::string_view fragment);

// Called once, by main.
void InstallLogCheck();

}  // namespace sprout
