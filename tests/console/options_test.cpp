// The command line grammar: options with and without values, a subcommand and its own
// options, and every way arguments can be wrong.
#include "console/options.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using console::Arguments;
using console::CommandRule;
using console::OptionRule;

constexpr OptionRule global[] = {{"help"}, {"version"}};
constexpr OptionRule yagiOptions[] = {{"frequency", true}, {"csv"}};
constexpr CommandRule commands[] = {{"yagi", yagiOptions}};

Arguments parse(const std::vector<const char*>& args) {
  return console::parseArguments(args, global, commands);
}

TEST(ParseArguments, GoodCommandLines) {
  struct Case {
    std::vector<const char*> args;
    std::string command;
    std::map<std::string, std::string> options;
  };
  const Case cases[] = {
      {{}, "", {}},
      {{"--help"}, "", {{"help", ""}}},
      {{"--version", "--help"}, "", {{"help", ""}, {"version", ""}}},
      {{"--"}, "", {}},
      {{"yagi", "--frequency", "432"}, "yagi", {{"frequency", "432"}}},
      {{"--help", "yagi", "--frequency=1296", "--csv"},
       "yagi",
       {{"help", ""}, {"frequency", "1296"}, {"csv", ""}}},
      {{"yagi", "--frequency", "--csv"}, "yagi", {{"frequency", "--csv"}}},  // a value as given
  };
  for (const Case& c : cases) {
    Arguments parsed = parse(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.command, c.command);
    std::map<std::string, std::string> options(parsed.options.begin(), parsed.options.end());
    EXPECT_EQ(options, c.options);
  }
}

TEST(ParseArguments, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<const char*> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"-h"}, "unknown option '-h'"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"title"}, "unknown subcommand 'title'"},
      {{"-"}, "unknown subcommand '-'"},
      {{"--", "--help"}, "unexpected argument '--help'"},
      {{"yagi", "432"}, "unexpected argument '432'"},
      {{"yagi", "yagi"}, "unexpected argument 'yagi'"},
      {{"--frequency", "432", "yagi"}, "unknown option '--frequency'"},  // yagi's, after it
      {{"yagi", "--frequency"}, "option '--frequency' needs a value"},
      {{"--\x1b[2J"}, "unknown option '--\\x1b[2J'"},  // never an escape sequence as it is
      {{"--help", "stray", "--version"}, "unknown subcommand 'stray'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(parse(c.args).error, c.error);
  }
  // A program without subcommands has no use for any word.
  EXPECT_EQ(console::parseArguments(std::vector<const char*>{"title"}, global).error,
            "unexpected argument 'title'");
}

}  // namespace
